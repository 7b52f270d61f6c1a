#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/FontFace.h"

namespace pairwell {

// The look of the game in one place: every view reads its colours, sizes and fonts from here,
// so the style changes in one edit. Sizes are reference units (1080 x 1920).
// The colours of the numbers themselves are design data and stay in GameDefine: by row in
// Classic (GameDefine::GetClassicColor), by digit in Dynamic and Survival
// (GameDefine::GetNumColor); the faint cleared number is the cell view's m_PairColor.
class Theme {
public:
    using Color = platform::Color;
    using Vector2 = platform::Vector2;
    using FontFace = platform::FontFace;

    // The night sky behind everything.
    struct Sky {
        static constexpr Color Top = Color::FromHex(0x11163AFF, true);
        static constexpr Color Bottom = Color::FromHex(0x3A2870FF, true);
        static constexpr Color Cloud = Color::FromHex(0xA9A3D633, true);
        static constexpr Color Star = Color::FromHex(0xFFFFFFD0, true);
        static constexpr int StarCount = 28;
        static constexpr float StarMinSize = 4.0f;
        static constexpr float StarMaxSize = 9.0f;
        // One twinkle, dim to bright and back.
        static constexpr float StarTwinkleTime = 2.4f;
        static constexpr float StarMinAlpha = 0.25f;
        // In the game-like scenes the stars gather in this band below the top edge, above the
        // board.
        static constexpr float GameStarBand = 340.0f;
    };

    // The moon of the game icon.
    struct Moon {
        static constexpr Color Lit = Color::FromHex(0xF6EDC4FF, true);
        static constexpr Color Mare = Color::FromHex(0xD9CFA6FF, true);
        // Brightness and opacity left in the dark part of the disc: opaque, so no star of the
        // sky behind shows through the moon.
        static constexpr float ShadowBrightness = 0.15f;
        static constexpr float ShadowAlpha = 1.0f;
        static constexpr Color Glow = Color::FromHex(0xF6EDC41F, true);
        static constexpr Color Sparkle = Color::FromHex(0xFFF6D8FF, true);
        static constexpr float HomeSize = 300.0f;
        static constexpr float GameSize = 140.0f;
        // In the game-like scenes the moon hangs left of the score, below the corner button,
        // clear of the score, the pills and the board wherever it swings (x from the middle,
        // drop from the top edge).
        static constexpr Vector2 GameSpot{-390.0f, 250.0f};
        // The glow reaches this far beyond the disc, as a share of its diameter.
        static constexpr float GlowScale = 2.2f;
        // The moon swings on an arc of this radius around a centre below it.
        static constexpr float ArcRadius = 160.0f;
        // Pixels of the drawn moon picture (stretched to its size on screen).
        static constexpr int PicturePixels = 256;
    };

    // The board grid: rows of nine 110-unit tiles, 114 units apart, filling 1044 units across.
    struct Board {
        static constexpr int Columns = 9;
        static constexpr float Width = 1044.0f;
        static constexpr float CellPitch = 114.0f;
        static constexpr float CellSize = 110.0f;
        static constexpr float RowSpacing = CellPitch - CellSize;
        static constexpr float ColumnSpacing = (Width - Columns * CellSize) / (Columns - 1);
    };

    // One cell of the board.
    struct Cell {
        static constexpr Color Tile = Color::FromHex(0x4A4A8A59, true);
        static constexpr float CornerRadius = 18.0f;
        static constexpr Color SelectFrame = Color::FromHex(0xF2F2FFFF, true);
        static constexpr float SelectFrameWidth = 6.0f;
        static constexpr Color HintTile = Color::FromHex(0xA8833AE6, true);
        static constexpr Color SwapRing = Color::FromHex(0x7FE3FFFF, true);
        static constexpr float SwapRingWidth = 7.0f;
        // The turning arc covers this share of a full turn and turns once per period.
        static constexpr float SwapRingArc = 0.7f;
        static constexpr float SwapRingTurnTime = 1.2f;
        static constexpr FontFace NumberFont = FontFace::Bold;
        static constexpr float NumberSize = 72.0f;
        // A reward sits small in the top right corner of its cell.
        static constexpr float RewardIconSize = 40.0f;
        static constexpr Vector2 RewardIconOffset{-22.0f, -22.0f};
        static constexpr Vector2 RewardIconAnchor{1.0f, 1.0f};
        static constexpr Color RewardBadge = Color::FromHex(0x5C5C9AB0, true);
    };

    // Heads-up display: white text on the sky.
    struct Hud {
        static constexpr Color Text = Color::White();
        static constexpr Color SubText = Color::FromHex(0xFFFFFFCC, true);
        static constexpr Color Pill = Color::FromHex(0x2C2F5AD9, true);
        static constexpr FontFace ScoreFont = FontFace::Bold;
        static constexpr float ScoreSize = 150.0f;
        static constexpr FontFace InfoFont = FontFace::Regular;
        static constexpr float InfoSize = 44.0f;
        static constexpr float PillHeight = 76.0f;
        static constexpr Color MultiplierPill = Color::FromHex(0xE0AE2AFF, true);
        static constexpr Color MultiplierText = Color::FromHex(0x2A2340FF, true);
        // The top bar hangs from the screen's top edge: the corner buttons and the two pills
        // between them on the top row, the score below them. Drops are from the top edge to
        // a centre, x from the middle of the screen.
        static constexpr float TopRowDrop = 94.0f;
        static constexpr float CornerX = 420.0f;
        static constexpr float InfoX = 150.0f;
        static constexpr Vector2 InfoPill{270.0f, PillHeight};
        static constexpr float InfoIconSize = 40.0f;
        static constexpr float InfoIconInset = 44.0f;
        static constexpr float ScoreDrop = 225.0f;
        // Six digits wide; the moon hangs left of it and the pass bonus right of it.
        static constexpr Vector2 ScoreBox{500.0f, ScoreSize * 1.1f};
        // The pairs-left number with its word after it.
        static constexpr const char* PairsWord = "left";
        static constexpr float PairsWordGap = 12.0f;
        static constexpr Vector2 PairsValueBox{90.0f, PillHeight};
        static constexpr Vector2 PairsWordBox{90.0f, PillHeight};
        static constexpr char32_t TimeGlyph = 0xe192;  // schedule
        static constexpr char32_t PairsGlyph = 0xe5ca; // check
        // The flying point texts.
        static constexpr float PointsSize = InfoSize * 1.5f;
        static constexpr Vector2 PointsBox{300.0f, 90.0f};
    };

    // Round icon buttons, the bottom bar and count badges.
    struct Button {
        // No tap target is smaller than this.
        static constexpr float MinTarget = 120.0f;
        static constexpr float RoundSize = 136.0f;
        static constexpr float PropSize = 136.0f;
        static constexpr float AddSize = 184.0f;
        static constexpr float IconSize = 64.0f;
        static constexpr float AddIconSize = 96.0f;
        static constexpr Color Fill = Color::FromHex(0x3A3D6EE6, true);
        static constexpr Color Rim = Color::FromHex(0xFFFFFF2A, true);
        static constexpr float RimWidth = 3.0f;
        static constexpr Color Icon = Color::White();
        static constexpr FontFace LabelFont = FontFace::Regular;
        static constexpr float LabelSize = 40.0f;
        static constexpr Color Label = Color::FromHex(0xFFFFFFD0, true);
        static constexpr Color Badge = Color::FromHex(0xF0474FFF, true);
        static constexpr float BadgeSize = 58.0f;
        static constexpr float BadgeTextSize = 36.0f;
        static constexpr Color BarFill = Color::FromHex(0x1A1B3CE0, true);
        static constexpr float BarHeight = 340.0f;
        // The bar's buttons and names keep this much more above its lower edge: room for the
        // gesture bar of a phone without buttons.
        static constexpr float GestureMargin = 40.0f;
        static constexpr float BarRadius = 60.0f;
        // Button slots of the bar, this far apart; the Swap glow rings its button.
        static constexpr float SlotSpacing = 210.0f;
        static constexpr float GlowSize = PropSize + 40.0f;
        // While a Swap or Hint mask is up the buttons under it are dimmed, as a window dims.
        static constexpr Color MaskDim = Color::FromHex(0x05061499, true);
        // Pressed buttons darken to this tint.
        static constexpr Color Pressed = Color::FromHex(0xC8C8C8FF, true);
    };

    // The one accent colour of a main action: an orange to pink gradient, top to bottom.
    struct Accent {
        static constexpr Color Top = Color::FromHex(0xFF8A3DFF, true);
        static constexpr Color Bottom = Color::FromHex(0xFF5A86FF, true);
        // A flat stand-in where a gradient cannot be drawn (texts, thin frames).
        static constexpr Color Flat = Color::FromHex(0xFF7360FF, true);
    };

    // Windows: rounded cards with a soft shadow over a dimmed screen.
    struct Window {
        static constexpr Color Dim = Color::FromHex(0x05061499, true);
        static constexpr Color Card = Color::FromHex(0x2B2C5CF5, true);
        static constexpr Color CardRim = Color::FromHex(0xFFFFFF24, true);
        static constexpr Color Shadow = Color::FromHex(0x00000066, true);
        static constexpr float ShadowSpread = 36.0f;
        static constexpr float CardRadius = 48.0f;
        static constexpr float CardWidth = 920.0f;
        static constexpr float Padding = 56.0f;
        static constexpr FontFace TitleFont = FontFace::Bold;
        static constexpr float TitleSize = 64.0f;
        static constexpr FontFace BodyFont = FontFace::Regular;
        static constexpr float BodySize = 44.0f;
        static constexpr Color Title = Color::White();
        static constexpr Color Body = Color::FromHex(0xFFFFFFD0, true);
        static constexpr float ActionHeight = 136.0f;
        static constexpr float ActionRadius = 68.0f;
        // The short message strip near the top of the screen.
        static constexpr Color Strip = Color::FromHex(0x1E2233E6, true);
        static constexpr Vector2 StripSize{960.0f, 150.0f};
        static constexpr float StripRadius = 40.0f;
        static constexpr float StripTextSize = 46.0f;
        static constexpr float StripTextInset = 40.0f;
    };

    // The loading screen before the first scene.
    struct Loading {
        static constexpr FontFace TitleFont = FontFace::Bold;
        static constexpr float TitleSize = 170.0f;
        static constexpr Color Title = Color::White();
    };

    // Code points of the Material Icons font used by the game.
    struct Glyph {
        static constexpr char32_t Undo = 0xe166;
        static constexpr char32_t Shuffle = 0xe043;
        static constexpr char32_t SwapHoriz = 0xe8d4;
        static constexpr char32_t Lightbulb = 0xe0f0;
        static constexpr char32_t Add = 0xe145;
        static constexpr char32_t Pause = 0xe034;
        static constexpr char32_t ShoppingCart = 0xe8cc;
        static constexpr char32_t Settings = 0xe8b8;
        static constexpr char32_t BarChart = 0xe26b;
        static constexpr char32_t PlayArrow = 0xe037;
        static constexpr char32_t Block = 0xe14b;
        static constexpr char32_t Close = 0xe5cd;
        static constexpr char32_t Home = 0xe88a;
        static constexpr char32_t Replay = 0xe042;
        static constexpr char32_t Egg = 0xeacc;
        static constexpr char32_t Star = 0xe838;
        // The four props in PropType order: Undo, Shuffle, Swap, Hint.
        static constexpr char32_t Props[4] = {Undo, Shuffle, SwapHoriz, Lightbulb};
        // The glyph of a prop by its PropType value; Undo's for a value outside the four.
        static constexpr char32_t Prop(int propType) { return propType >= 0 && propType < 4 ? Props[propType] : Undo; }
    };

    // Drawing order of the layers, low to high.
    struct Order {
        static constexpr int Background = -100;
    };

    // ---- Cell and row views: values the cell views add ----
    struct CellView {
        // Reward icons in a cell's corner: warm gold, like the Hint tile but bright.
        static constexpr Color RewardIcon = Color::FromHex(0xFFD166FF, true);
        static constexpr char32_t MoonGlyph = 0xe3a8; // brightness_3, a crescent
        // Sparks of a cleared pair and of a cleared row.
        static constexpr Color PairSpark = Color::FromHex(0xFFF3C4FF, true);
        static constexpr Color LineSpark = Color::FromHex(0xBFD8FFFF, true);
        // The swap ring turns inside the selection frame, clear of its corners.
        static constexpr float SwapRingDiameter = 90.0f;
    };
    // ---- end of the cell and row view values ----

    // ---- Game dialogs and end-of-game panels: values the game windows add ----
    struct GameWindow {
        static constexpr float CardWidth = 880.0f;
        static constexpr float PanelCardHeight = 1240.0f;
        // A card keeps at least this much of the screen around it; one too large shrinks, but
        // never so far that its buttons (136 units) get smaller than a finger.
        static constexpr float ScreenMargin = 40.0f;
        static constexpr float MinFitScale = Button::MinTarget / 136.0f;
        static constexpr float ButtonWidth = 680.0f;
        static constexpr float ButtonGap = 40.0f;
        static constexpr float ButtonIconSize = 64.0f;
        // A little over a finger, so a card shrunk to fit a short screen keeps it one.
        static constexpr float CloseButtonSize = 136.0f;
        static constexpr float CloseIconSize = 60.0f;
        // The secondary actions beside the one accent action.
        static constexpr Color Secondary = Color::FromHex(0x44467EFF, true);
        static constexpr Color SecondaryText = Color::FromHex(0xFFFFFFE6, true);
        // The score on a result card, large and bold.
        static constexpr float ScoreSize = 150.0f;
        static constexpr float StatLabelSize = 42.0f;
        static constexpr float StatValueSize = 52.0f;
        static constexpr float StatRowHeight = 96.0f;
        static constexpr Color StatRow = Color::FromHex(0x1C1D46B0, true);
        // The rays behind a result card's top.
        static constexpr int LightRays = 12;
        static constexpr float LightSize = 1100.0f;
        static constexpr float LightRayWidth = 90.0f;
        static constexpr Color LightRay = Color::FromHex(0xFFE6A022, true);
        static constexpr Color LightGlow = Color::FromHex(0xFFD98A40, true);
        // The new-best badge: warm gold with dark text.
        static constexpr Color BadgeFill = Color::FromHex(0xFFC94AFF, true);
        static constexpr Color BadgeText = Color::FromHex(0x2A2340FF, true);
        static constexpr Vector2 BadgeSize{120.0f, 56.0f};
        static constexpr float BadgeTextSize = 34.0f;
        static constexpr float BadgeOffsetX = 20.0f;
        // The mode picture of the new-game question.
        static constexpr float ModeIconSize = 180.0f;
        // The first-game gift: box, lid, ribbon and the props that come out.
        static constexpr Color GiftDim = Color::FromHex(0x050614E0, true);
        static constexpr Vector2 GiftBoxSize{380.0f, 300.0f};
        static constexpr Vector2 GiftLidSize{430.0f, 110.0f};
        static constexpr float GiftRibbonWidth = 70.0f;
        static constexpr Color GiftBox = Color::FromHex(0xFF6F7DFF, true);
        static constexpr Color GiftLid = Color::FromHex(0xFF8A3DFF, true);
        static constexpr Color GiftRibbon = Color::FromHex(0xFFD166FF, true);
        static constexpr float GiftPropSize = 130.0f;
        static constexpr float GiftPropGap = 30.0f;
        static constexpr float TapLabelSize = 60.0f;
        // Material Icons of the game windows.
        static constexpr char32_t CheckGlyph = 0xe5ca;
        static constexpr char32_t VideoGlyph = 0xe63a;    // ondemand_video
        static constexpr char32_t TrophyGlyph = 0xea23;   // emoji_events
        static constexpr char32_t ClassicGlyph = 0xe242;  // format_list_numbered
        static constexpr char32_t DynamicGlyph = 0xeb40;  // casino
        static constexpr char32_t SurvivalGlyph = 0xe176; // waves
        static constexpr char32_t GuideGlyph = 0xe80c;    // school
    };
    // ---- end of the game window values ----

    // ---- Home screen: values the home screen adds ----
    struct Home {
        static constexpr FontFace TitleFont = FontFace::Bold;
        static constexpr float TitleSize = 170.0f;
        static constexpr float TitleHeight = TitleSize * 1.2f;
        // The moon, the title and the mode entries stand as one column between the corner
        // buttons and the bottom row: the column starts StackTop below the top edge and ends
        // StackBottom above the lower edge. The moon keeps these gaps at least; on a short
        // screen it shrinks (to MinMoonSize at most) before anything else does, and on a
        // tall one the room left over is shared around the column.
        static constexpr float StackTop = 210.0f;
        static constexpr float StackBottom = 300.0f;
        static constexpr float MoonGap = 20.0f;
        static constexpr float TitleGap = 40.0f;
        static constexpr float MinMoonSize = 150.0f;
        static constexpr Vector2 ModeSize{860.0f, 210.0f};
        static constexpr float ModeSpacing = 40.0f;
        static constexpr float ModeRadius = 44.0f;
        static constexpr Color ModeCard = Color::FromHex(0x4F4D85A8, true);
        static constexpr float ModeInset = 60.0f;
        static constexpr float ModeNameSize = 66.0f;
        static constexpr float ModeTotalSize = 42.0f;
        static constexpr float PlaySize = 132.0f;
        static constexpr float PlayIconSize = 72.0f;
        // The running total of each mode in its own colour: Classic, Dynamic, Survival.
        static constexpr Color ClassicTotal = Color::FromHex(0xC6E06EFF, true);
        static constexpr Color DynamicTotal = Color::FromHex(0xFFCB5CFF, true);
        static constexpr Color SurvivalTotal = Color::FromHex(0xF59BCBFF, true);
        // Corner buttons, their centres inset from the screen's corner.
        static constexpr Vector2 CornerInset{96.0f, 132.0f};
        static constexpr float CornerButtonSize = 124.0f;
        static constexpr Vector2 NoAdsSize{290.0f, 120.0f};
        static constexpr Vector2 NoAdsPill{280.0f, 88.0f};
        static constexpr Color NoAdsIcon = Color::FromHex(0xF0474FFF, true);
        static constexpr float NoAdsTextSize = 44.0f;
        // The shop and statistics buttons at the bottom, their centres this far above the
        // lower edge, with their labels below (clear of a gesture bar).
        static constexpr float BottomButtonLift = 200.0f;
        static constexpr float BottomButtonGap = 320.0f;
        static constexpr float BottomLabelDrop = 96.0f;
        static constexpr Color ButtonFill = Color::FromHex(0x3F3D72D0, true);
    };
    // ---- end of the home screen values ----
    // ---- Prop buttons: values the prop buttons add ----
    struct Prop {
        // The slot is centred on its round button; every name of the bar sits on one line
        // below the buttons, whatever their size. Heights are from the bar's middle.
        static constexpr Vector2 SlotSize{180.0f, 230.0f};
        static constexpr float ButtonY = 28.0f;
        static constexpr float LabelY = -118.0f;
        static constexpr float NameY = LabelY - ButtonY;
        static constexpr Vector2 NameBox{200.0f, 50.0f};
        // The count badge sits on the button's top right rim.
        static constexpr Vector2 BadgeOffset{48.0f, 48.0f};
        // A disabled button: the same disc dimmed by its button, the icon faded, the badge grey.
        static constexpr Color DisabledIcon = Color::FromHex(0xFFFFFF80, true);
        static constexpr float DisabledDiscAlpha = 0.4f;
        static constexpr Color BadgeDisabled = Color::FromHex(0x8B82A6FF, true);
        // Pixels of the drawn discs (stretched to their size on screen).
        static constexpr int DiscPixels = 256;
        // The Add label is bold white, like the accent action it names.
        static constexpr FontFace AddLabelFont = FontFace::Bold;
        static constexpr Color AddLabel = Color::White();
        // Add more: a green badge with a plus where the count would be.
        static constexpr Color AddMoreFill = Color::FromHex(0x3CC68AFF, true);
        static constexpr float AddMoreIconSize = 44.0f;
        static constexpr float FlyIconSize = 96.0f;
    };
    // ---- end of the prop button values ----
    // ---- Game scenes: values the board area of the game scenes adds ----
    struct GameScene {
        // The board starts this far from the top of the screen, below the score and its pills.
        static constexpr float BoardTop = 350.0f;
        // Free space between the board and the bottom bar.
        static constexpr float BoardGap = 20.0f;
        // The pass owner's point bonus sits right of the score, clear of the moon, the shop and
        // the pass button.
        static constexpr Vector2 BonusBadgePosition{305.0f, -Hud::ScoreDrop};
    };
    // ---- end of the game scene values ----
    // ---- Season pass: values the season pass screens add ----
    struct Pass {
        // The panel: a tall card between the screen's edges, its title block on top.
        static constexpr float CardWidth = 1010.0f;
        static constexpr float CardTopMargin = 70.0f;
        static constexpr float CardBottomMargin = 50.0f;
        static constexpr float TitleHeight = 250.0f;
        static constexpr float SeasonSize = 70.0f;
        static constexpr float CountdownSize = 40.0f;
        static constexpr Color Countdown = Color::FromHex(0xFFD166FF, true);
        // The level progress: two level discs with the bar between them.
        static constexpr float ProgressHeight = 190.0f;
        static constexpr float LevelDiscSize = 104.0f;
        static constexpr float LevelTextSize = 48.0f;
        static constexpr Vector2 BarSize{560.0f, 34.0f};
        static constexpr Color BarBack = Color::FromHex(0x16173CFF, true);
        static constexpr Color BarFill = Color::FromHex(0xFFC94AFF, true);
        static constexpr float ExpTextSize = 34.0f;
        static constexpr Vector2 GetPassSize{300.0f, 120.0f};
        // The track names above the rows.
        static constexpr float HeaderHeight = 80.0f;
        static constexpr float HeaderSize = 40.0f;
        // One level row: the free slot left, the star in the middle, the pass slot right.
        static constexpr float RowHeight = 230.0f;
        static constexpr Vector2 SlotSize{380.0f, 200.0f};
        static constexpr float SlotX = 250.0f;
        static constexpr float SlotRadius = 36.0f;
        static constexpr Color FreeSlot = Color::FromHex(0x3D3F7CFF, true);
        static constexpr Color PassSlot = Color::FromHex(0x5A3F7EFF, true);
        static constexpr Color PassSlotRim = Color::FromHex(0xFFC94A80, true);
        // Slots with nothing to claim darken towards this by its opacity.
    static constexpr Color LockedShade = Color::FromHex(0x10112C8C, true);
        static constexpr float PictureHeight = 140.0f;
        static constexpr float CountSize = 40.0f;
        static constexpr float StarSize = 96.0f;
        static constexpr Color StarAhead = Color::FromHex(0x6F6FA8FF, true);
        static constexpr Color StarReached = Color::FromHex(0xFFD166FF, true);
        static constexpr float StarLevelSize = 34.0f;
        static constexpr Color StarLevelAhead = Color::White();
        static constexpr Color StarLevelReached = Color::FromHex(0x2A2340FF, true);
        static constexpr float LineWidth = 10.0f;
        static constexpr Color Line = Color::FromHex(0xFFD166B0, true);
        static constexpr Color LineAhead = Color::FromHex(0x6F6FA850, true);
        static constexpr float MarkSize = 64.0f;
        static constexpr Color Collected = Color::FromHex(0x3CC68AFF, true);
        static constexpr Color Lock = Color::FromHex(0xFFFFFFCC, true);
        static constexpr float BadgeSize = 54.0f;
        static constexpr Color Badge = Color::FromHex(0xF0474FFF, true);
        // The marker between the reached rows and the rest.
        static constexpr float MarkerHeight = 70.0f;
        static constexpr Color Marker = Color::FromHex(0xFF7360FF, true);
        static constexpr float MarkerTextSize = 34.0f;
        // The extra row below the thirty levels.
        static constexpr Vector2 ExtraSize{880.0f, 320.0f};
        static constexpr float ExtraTextSize = 34.0f;
        static constexpr float ExtraIconSize = 140.0f;
        // The preview bubble and the claim popup.
        static constexpr float BubbleWidth = 460.0f;
        static constexpr float BubbleLineHeight = 72.0f;
        static constexpr float BubbleTextSize = 38.0f;
        static constexpr float BubbleIconSize = 52.0f;
        static constexpr Color Bubble = Color::FromHex(0x1C1D46F5, true);
        static constexpr Vector2 PopupSize{820.0f, 760.0f};
        static constexpr Vector2 PopupCell{340.0f, 110.0f};
        static constexpr float PopupTextSize = 46.0f;
        static constexpr float PopupIconSize = 76.0f;
        static constexpr float PopupDimAlpha = 0.8f;
        // The prop colours of the reward pictures: Undo, Shuffle, Swap, Hint.
        static constexpr Color UndoDisc = Color::FromHex(0x3BB3A6FF, true);
        static constexpr Color ShuffleDisc = Color::FromHex(0x8E6CF0FF, true);
        static constexpr Color SwapDisc = Color::FromHex(0x3A9BE8FF, true);
        static constexpr Color HintDisc = Color::FromHex(0xE8A93AFF, true);
        // The three box sizes: body and lid colours.
        static constexpr Color BoxSmall = Color::FromHex(0x5C8DF0FF, true);
        static constexpr Color BoxMedium = Color::FromHex(0xB36CF0FF, true);
        static constexpr Color BoxLarge = Color::FromHex(0xFF6F7DFF, true);
        static constexpr Color BoxRibbon = Color::FromHex(0xFFD166FF, true);
        // The pass button of the game screens: right of the score, below the shop button and above
        // the board, across from the moon (x from the middle, drop from the top edge).
        static constexpr Vector2 ButtonSize{150.0f, 150.0f};
        static constexpr Vector2 ButtonPosition{456.0f, 242.0f};
        static constexpr float ButtonDisc = 96.0f;
        static constexpr Vector2 ButtonBar{126.0f, 22.0f};
        static constexpr float ButtonLevelSize = 46.0f;
        static constexpr Color ButtonDiscFill = Color::FromHex(0x5A3F7EFF, true);
        // Dialogs of the pass.
        static constexpr float DialogIconSize = 180.0f;
        static constexpr float PriceSize = 56.0f;
        // Material Icons of the pass.
        static constexpr char32_t LockGlyph = 0xe897;
        static constexpr char32_t CheckGlyph = 0xe86c;  // check_circle
        static constexpr char32_t StarGlyph = 0xe838;
        static constexpr char32_t PassGlyph = 0xe7af;   // workspace_premium
        static constexpr char32_t TimerGlyph = 0xe425;
        static constexpr char32_t GiftGlyph = 0xe8f6;   // card_giftcard
        static constexpr char32_t EggGlyph = 0xeacc;
        static constexpr char32_t MarkerGlyph = 0xe3a8; // the moon of the board
    };
    // ---- end of the season pass values ----
    // ---- Guide board: values the tutorials' board adds ----
    struct GuideBoard {
        // The pointing hand: a white touch_app glyph whose fingertip rests on the cell.
        static constexpr char32_t HandGlyph = 0xe913;
        static constexpr float HandSize = 150.0f;
        // The fingertip within the glyph, from its bottom left.
        static constexpr Vector2 HandFingertip{0.48f, 0.75f};
        // The hand's dark twin, a little below and right of it, as its shadow.
        static constexpr Color HandShadow = Color::FromHex(0x05061499, true);
        static constexpr Vector2 HandShadowOffset{7.0f, -10.0f};
        // A cleared row fades while its sparks fly, then its view goes back to the pool.
        static constexpr float RowFadeTime = 0.3f;
        static constexpr float RowBurstTime = 0.6f;
    };
    // ---- end of the guide board values ----
    // ---- Guide scene: values the guided tutorial adds ----
    struct Guide {
        // The highlighted words of the lessons' messages carry their own colour tags.
        static constexpr Color Highlight = Color::FromHex(0xEDB523FF, true);
        static constexpr char32_t BackGlyph = 0xe5c4; // arrow_back
        // The pairs-left pill at the top centre, hanging from the top edge.
        static constexpr Vector2 PairsPosition{0.0f, -Hud::TopRowDrop};
        // The lesson (its message right above its board) stands between this drop from the
        // top edge, below the back button and the moon, and the bottom bar.
        static constexpr float LessonTop = Moon::GameSpot.y + Moon::GameSize / 2.0f + 10.0f;
        static constexpr Vector2 MessageBox{980.0f, 300.0f};
        static constexpr float MessageSize = 56.0f;
        static constexpr FontFace MessageFont = FontFace::Bold;
        // The board's four rows.
        static constexpr int ShownRows = 4;
        // The message layer: a card in the middle of a dimmed screen, the tap label below it.
        static constexpr Vector2 MaskCardSize{900.0f, 460.0f};
        static constexpr float MaskCardY = 40.0f;
        static constexpr float MaskTextSize = 58.0f;
        static constexpr float MaskTextInset = 70.0f;
        static constexpr float TapLabelY = -340.0f;
        static constexpr float TapLabelSize = 56.0f;
        static constexpr Color TapLabel = Color::FromHex(0xFFFFFFE6, true);
        // The flying step icon: a round badge around the button's glyph.
        static constexpr float FuncIconSize = 120.0f;
        static constexpr float FuncGlyphSize = 76.0f;
        static constexpr Color FuncIconFill = Color::FromHex(0xFF7360FF, true);
    };
    // ---- end of the guide scene values ----
    // ---- First game: values the first-game tutorial adds ----
    struct FirstGame {
        static constexpr char32_t BackGlyph = 0xe5c4; // arrow_back
        // The message right above the board, below the score and the moon; its texts carry
        // their own sizes and colours.
        static constexpr float LessonTop = Guide::LessonTop;
        static constexpr Vector2 MessageBox{1000.0f, 350.0f};
        static constexpr float MessageSize = 50.0f;
        static constexpr FontFace MessageFont = FontFace::Bold;
    };
    // ---- end of the first game values ----
    // ---- Shop and offers: values the shop and its windows add ----
    struct Shop {
        // The full-screen shop: a top bar hanging from the top edge, the list below it.
        static constexpr float TopBarHeight = 220.0f;
        static constexpr float TitleSize = 72.0f;
        static constexpr float BackButtonSize = 124.0f;
        static constexpr float BackIconSize = 64.0f;
        static constexpr float ListWidth = 1000.0f;
        static constexpr float ListBottomMargin = 40.0f;
        static constexpr float RowGap = 28.0f;
        static constexpr float SectionGap = 24.0f;
        static constexpr float SectionTitleHeight = 80.0f;
        static constexpr float SectionTitleSize = 46.0f;
        static constexpr float DividerHeight = 4.0f;
        static constexpr Color Divider = Color::FromHex(0xFFFFFF1F, true);
        // Opaque: the software renderer copies opaque pixels instead of blending them.
        static constexpr Color Row = Color::FromHex(0x34356AFF, true);
        // One colour and few sizes of row: their tinted pictures then stay within the renderer's
        // budget of baked copies, and scrolling never falls back to modulated drawing.
        static constexpr Color SpecialRow = Row;
        static constexpr float RowRadius = 40.0f;
        static constexpr float PassRowHeight = 300.0f;
        static constexpr float NoAdsRowHeight = 220.0f;
        static constexpr float PackRowHeight = 220.0f;
        static constexpr float VideoRowHeight = 220.0f;
        static constexpr float BundleRowHeight = 480.0f;
        // A prop picture sits on a disc of its own colour, faint.
        static constexpr float PropDisc = 150.0f;
        static constexpr float PropIconSize = 92.0f;
        static constexpr float PropDiscAlpha = 0.22f;
        static constexpr float CountSize = 84.0f;
        static constexpr float TypeSize = 42.0f;
        static constexpr float RowTitleSize = 54.0f;
        static constexpr float RowInfoSize = 38.0f;
        static constexpr Vector2 PriceButton{270.0f, 124.0f};
        static constexpr float PriceSize = 48.0f;
        static constexpr float PriceInset = 40.0f;
        // The "_2" and "_3" badges: a warm seal in the row's corner.
        static constexpr float BadgeSize = 84.0f;
        static constexpr Color Badge = Color::FromHex(0xFFC94AFF, true);
        static constexpr Color PassIcon = Color::FromHex(0xFFD166FF, true);
        static constexpr Color NoAdsIcon = Color::FromHex(0xF0474FFF, true);
        // Bundle rows: the gift on the left, the counts in a column, the price under them.
        static constexpr float BundleIconSize = 220.0f;
        static constexpr float BundleTextScale = 0.62f;
        static constexpr float BundleTextBase = 52.0f;
        static constexpr Color BundleIconColors[3] = {Color::FromHex(0xFF8A3DFF, true), Color::FromHex(0xB955FFFF, true),
                                                      Color::FromHex(0x3CC68AFF, true)};
        // Offers and confirmations: cards over the dimmed screen.
        static constexpr float OfferCardWidth = 920.0f;
        static constexpr Vector2 SaleTile{400.0f, 500.0f};
        static constexpr float SaleTileGap = 24.0f;
        static constexpr float SaleTextScale = 0.55f;
        static constexpr float SaleTextBase = 50.0f;
        static constexpr float RewardCountSize = 96.0f;
        static constexpr float RewardDisc = 220.0f;
        static constexpr float RewardIconSize = 130.0f;
        static constexpr float PsItemSize = 300.0f;
        // The free props of the pause window.
        static constexpr Vector2 FreeRow{760.0f, 220.0f};
        static constexpr float FreeTextSize = 64.0f;
        static constexpr Vector2 FreeButton{220.0f, 124.0f};
        // Material Icons of the shop.
        static constexpr char32_t BackGlyph = 0xe5c4;      // arrow_back
        static constexpr char32_t PassGlyph = 0xe3a8;      // brightness_3, the moon
        static constexpr char32_t VideoGlyph = 0xe63a;     // ondemand_video
        static constexpr char32_t GiftGlyph = 0xe8f6;      // card_giftcard
        static constexpr char32_t RedeemGlyph = 0xe8b1;    // redeem
        static constexpr char32_t OfferGlyph = 0xe54e;     // local_offer
        static constexpr char32_t BadgeGlyphs[2] = {0xe031, 0xe8d0}; // new_releases, stars
        static constexpr char32_t CalendarGlyph = 0xe8df;  // today
    };
    // ---- end of the shop values ----
    // ---- Settings, statistics and the mode cards: values these windows add ----
    struct Settings {
        static constexpr Vector2 CardSize{900.0f, 1240.0f};
        static constexpr float TitleY = 520.0f;
        // A row of the card: icon, label and, on the right, its switch or chips.
        static constexpr Vector2 RowSize{780.0f, 124.0f};
        static constexpr float RowPitch = 150.0f;
        static constexpr float FirstRowY = 330.0f;
        static constexpr float RowIconX = -320.0f;
        static constexpr float RowIconSize = 60.0f;
        static constexpr float LabelX = -250.0f;
        static constexpr float LabelWidth = 330.0f;
        // The switch: a target of at least a finger's size around its track.
        static constexpr Vector2 SwitchSize{180.0f, 124.0f};
        static constexpr float SwitchX = 290.0f;
        static constexpr Vector2 TrackSize{150.0f, 84.0f};
        static constexpr float HandleSize = 66.0f;
        static constexpr Color TrackOff = Color::FromHex(0x1C1D46FF, true);
        static constexpr Color Handle = Color::White();
        // The chips of the How to play row, one per explained mode.
        static constexpr Vector2 ChipSize{180.0f, 120.0f};
        static constexpr float ChipGap = 16.0f;
        static constexpr float ChipTextSize = 36.0f;
        // The two legal pages side by side at the bottom.
        static constexpr Vector2 LegalSize{370.0f, 124.0f};
        static constexpr float LegalGap = 40.0f;
        static constexpr char32_t MusicGlyph = 0xe405;   // music_note
        static constexpr char32_t SoundGlyph = 0xe050;   // volume_up
        static constexpr char32_t DragGlyph = 0xe913;    // touch_app
        static constexpr char32_t HowToGlyph = 0xe8fd;   // help_outline
        static constexpr char32_t TermsGlyph = 0xe873;   // description
        static constexpr char32_t PrivacyGlyph = 0xe32a; // security
    };
    struct ModeData {
        static constexpr Vector2 CardSize{1000.0f, 1320.0f};
        static constexpr float TitleY = 560.0f;
        static constexpr float TotalCaptionY = 465.0f;
        static constexpr float TotalY = 375.0f;
        static constexpr float TotalSize = 100.0f;
        static constexpr float CaptionSize = 36.0f;
        // The window onto the strip of pages, the pages and the step between them.
        static constexpr Vector2 ViewSize{1000.0f, 840.0f};
        static constexpr float ViewY = -95.0f;
        static constexpr Vector2 PageSize{740.0f, 820.0f};
        static constexpr float PageSpacing = 50.0f;
        static constexpr Color Page = Color::FromHex(0x3A3B72FF, true);
        static constexpr Color PageRim = Color::FromHex(0xFFFFFF30, true);
        static constexpr float PageRadius = 40.0f;
        static constexpr float PageIconY = 320.0f;
        static constexpr float PageIconSize = 110.0f;
        // The five figures of a page, top to bottom.
        static constexpr float FirstFigureY = 160.0f;
        static constexpr float FigurePitch = 122.0f;
        static constexpr Vector2 FigureSize{640.0f, 106.0f};
        static constexpr float FigureLabelSize = 38.0f;
        static constexpr float FigureValueSize = 64.0f;
        static constexpr float FigureIconSize = 48.0f;
        // The dots under the pages: the shown mode's dot larger and white.
        static constexpr float DotsY = -570.0f;
        static constexpr float DotGap = 56.0f;
        static constexpr float DotOnSize = 24.0f;
        static constexpr float DotOffSize = 20.0f;
        static constexpr float DotOffShade = 0.6f;
        static constexpr float DotTime = 0.1f;
        static constexpr char32_t DoneGlyph = 0xe877;     // done_all
        static constexpr char32_t BestGlyph = 0xea23;     // emoji_events
        static constexpr char32_t FastestGlyph = 0xe425;  // timer
        static constexpr char32_t TotalTimeGlyph = 0xe88b; // hourglass_empty
        static constexpr char32_t PairsGlyph = 0xe157;    // link
    };
    struct ModeIntro {
        static constexpr float CardWidth = 880.0f;
        static constexpr float CardHeight = 820.0f;
        static constexpr float IconY = 290.0f;
        static constexpr float IconSize = 130.0f;
        static constexpr float TitleY = 180.0f;
        static constexpr float LinesY = -45.0f;
        static constexpr Vector2 LinesBox{760.0f, 340.0f};
        static constexpr float LineSize = 42.0f;
        static constexpr float PlayY = -310.0f;
    };
    // ---- end of the settings, statistics and mode card values ----
    // ---- Consent window: values the consent window adds ----
    struct ConsentWindow {
        static constexpr float CardHeight = 1040.0f;
        static constexpr float BoxSize = 132.0f;     // the whole row takes the finger
        static constexpr float MarkBoxSize = 72.0f;  // the drawn box
        static constexpr float MarkRadius = 16.0f;
        static constexpr float MarkSize = 60.0f;
        static constexpr char32_t PrivacyGlyph = 0xe32a; // security
        static constexpr char32_t CheckGlyph = 0xe5ca;   // check
        static constexpr Color BoxFill = Color::FromHex(0x1C1D46FF, true);
        static constexpr Color BoxRim = Color::FromHex(0xFFFFFF66, true);
    };
    // ---- end of the consent window values ----
};

} // namespace pairwell
