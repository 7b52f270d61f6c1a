#include "BoardViewFixture.h"

#include "board/CellShapes.h"
#include "data/GameDefine.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/PointerEventData.h"
#include "shell/BGCanvas.h"
#include "shell/EventNames.h"
#include "shell/Random.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

namespace pairwell {
namespace {

using namespace boardtest;

constexpr float Near = 0.01f;

class CellItemTest : public BoardViewTest {
protected:
    void TearDown() override
    {
        Resources::Unregister(TenPassPath);
        BoardViewTest::TearDown();
    }

    static void Click(CellItem& cell, bool dragging = false)
    {
        PointerEventData data;
        data.dragging = dragging;
        cell.OnPointerClick(data);
    }
    static void Down(CellItem& cell)
    {
        PointerEventData data;
        cell.OnPointerDown(data);
    }
    static void Enter(CellItem& cell)
    {
        PointerEventData data;
        cell.OnPointerEnter(data);
    }
    static void Exit(CellItem& cell)
    {
        PointerEventData data;
        cell.OnPointerExit(data);
    }

    CellData& Model(int column = 4) { return row.m_CellDataArray[static_cast<std::size_t>(column)]; }

    // The cell of column 4 shown cleared, as after its pair was found.
    CellItem* ClearedCell()
    {
        Model().m_IsFind = true;
        return MakeCell();
    }

    // A sky whose moon has turned `cycles` whole times since the app started.
    void SkyWithEnergy(int cycles)
    {
        BGCanvas::Build();
        Time::Advance(static_cast<float>(cycles) * 1680.0f + 1.0f);
        RunFrames(1);
    }

    void RegisterTenPassPanel()
    {
        Resources::Register(TenPassPath, [](GameObject* parent) {
            GameObject* root = GameObject::Create<RectTransform>("TenPassPanel", parent);
            root->AddComponent<UIBase>();
            return root;
        });
    }

    static constexpr const char* TenPassPath = "UI/Panel/TenPassPanel";
};

// A seed whose first draw from [0, 100) satisfies the test.
std::uint64_t SeedDrawing(const std::function<bool(int)>& wanted)
{
    for (std::uint64_t seed = 1;; ++seed) {
        Random::Seed(seed);
        if (wanted(Random::Range(0, 100))) {
            Random::Seed(seed);
            return seed;
        }
    }
}

// ---- rewards ----

TEST_F(CellItemTest, ThePlacingTapDoesNotCollectThePropTheNextOneDoesAndFliesItToItsButton)
{
    CellItem* cell = ClearedCell();
    EventProbe fly(EventNames::AddPropNumAni);
    const int before = PlayerDataModule::Instance().GetPropNum(PropType::Hint);
    cell->RewardProp(PropType::Hint);
    EXPECT_EQ(Model().m_FindType, FindType::Hint);

    Click(*cell); // the tap that cleared the pair
    Exit(*cell);  // every release ends with the pointer leaving the cell
    RunFrames(Frames(0.5f));
    EXPECT_EQ(Model().m_FindType, FindType::Hint);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Hint), before);
    EXPECT_TRUE(IconShown(*cell));

    Click(*cell);
    Exit(*cell);
    EXPECT_EQ(Model().m_FindType, FindType::None);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Hint), before + 1);
    RunFrames(Frames(0.15f));
    EXPECT_EQ(fly.count, 0) << "the icon first grows to 0.8";
    EXPECT_GT(cell->m_PropImage->transform()->localScale().x, 0.6f);
    RunFrames(Frames(0.15f) + 1);
    ASSERT_EQ(fly.count, 1);
    ASSERT_EQ(fly.values.size(), 3u);
    EXPECT_EQ(std::any_cast<PropType>(fly.values[0]), PropType::Hint);
    const Vector3 at = std::any_cast<Vector3>(fly.values[1]);
    EXPECT_NEAR(at.x, cell->GetWorldPosition().x, Near);
    EXPECT_NEAR(at.y, cell->GetWorldPosition().y, Near);
    EXPECT_EQ(std::any_cast<int>(fly.values[2]), 1);
    EXPECT_FALSE(IconShown(*cell));

    Click(*cell);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Hint), before + 1) << "collected once only";
}

TEST_F(CellItemTest, LeavingTheCellAfterThePlacingTapLetsTheNextTapCollect)
{
    CellItem* cell = ClearedCell();
    const int before = PlayerDataModule::Instance().GetPropNum(PropType::Undo);
    cell->RewardProp(PropType::Undo);
    Exit(*cell);
    Click(*cell);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Undo), before + 1);
}

TEST_F(CellItemTest, ThePropIconPopsInToItsScale)
{
    CellItem* cell = ClearedCell();
    cell->RewardProp(PropType::Swap);
    EXPECT_EQ(cell->m_PropImage->sprite, cell->m_PropSprites[2]);
    EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.0f, Near);
    RunFrames(Frames(0.25f));
    EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.6f * Easing::Evaluate(Ease::OutBack, 0.5f), Near);
    RunFrames(Frames(0.25f));
    EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.6f, Near);
    EXPECT_EQ(cell->m_PropImage->rectTransform()->sizeDelta().x, cell->m_PropSprites[2]->nativeSize().x);
}

struct EggCase {
    const char* name;
    bool dragSetting;
    int moonCycles;
    float pressSeconds;
    bool drawBelowTwenty;
    bool dragged;
    bool eggFound;
};

void PrintTo(const EggCase& c, std::ostream* out)
{
    *out << c.name;
}

class EggPress : public CellItemTest, public ::testing::WithParamInterface<EggCase> {};

TEST_P(EggPress, AClearedCellHeldHalfASecondRollsTheEggOnlyWithEnergyAndALuckyDraw)
{
    const EggCase& c = GetParam();
    PlayerDataModule::Instance().SetDragState(c.dragSetting);
    SkyWithEnergy(c.moonCycles);
    CellItem* cell = ClearedCell();
    SeedDrawing([&](int r) { return (r < 20) == c.drawBelowTwenty; });

    Down(*cell);
    RunFrames(Frames(c.pressSeconds) + 1);
    if (c.dragged) {
        PointerEventData data;
        cell->OnBeginDrag(data);
        RunFrames(Frames(0.3f));
    }
    Click(*cell);

    EXPECT_EQ(Model().m_FindType == FindType::Egg, c.eggFound);
    EXPECT_EQ(IconShown(*cell), c.eggFound);
    if (c.eggFound) {
        EXPECT_EQ(BGCanvas::Instance()->GetMonthEnergy(), c.moonCycles - 1) << "one energy used";
        RunFrames(Frames(0.5f));
        EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.45f, Near);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EggPress,
    ::testing::Values(EggCase{"LongPressLuckyDraw", true, 1, 0.5f, true, false, true},
                      EggCase{"ShortPress", true, 1, 0.4f, true, false, false},
                      EggCase{"UnluckyDraw", true, 1, 0.5f, false, false, false},
                      EggCase{"NoMoonCycleYet", true, 0, 0.5f, true, false, false},
                      EggCase{"DragSettingOff", false, 1, 0.5f, true, false, false},
                      EggCase{"DraggedBeforeHalfASecond", true, 1, 0.3f, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellItemTest, AnEggRollThatFindsNothingShakesTheNumber)
{
    SkyWithEnergy(0);
    CellItem* cell = ClearedCell();
    Down(*cell);
    RunFrames(Frames(0.5f) + 1);
    Click(*cell);
    RunFrames(3);
    EXPECT_GT(std::abs(LabelAngle(*cell)), 1.0f);
    RunFrames(Frames(0.5f));
    EXPECT_NEAR(LabelAngle(*cell), 0.0f, Near);
}

struct EggOpening {
    int lowest, highest;
    PropType prop;
};

TEST_F(CellItemTest, AnEggOpensIntoAPropByTheDrawAndTheNextTapCollectsIt)
{
    const EggOpening cases[] = {{0, 39, PropType::Undo},
                                {40, 69, PropType::Hint},
                                {70, 89, PropType::Swap},
                                {90, 99, PropType::Shuffle}};
    for (const EggOpening& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.prop));
        Model().m_IsFind = true;
        Model().m_FindType = FindType::Egg;
        CellItem* cell = MakeCell();
        EXPECT_EQ(cell->m_PropImage->sprite, cell->m_PropSprites[CellItem::EggSpriteIndex]);
        const int before = PlayerDataModule::Instance().GetPropNum(c.prop);
        SeedDrawing([&](int r) { return r >= c.lowest && r <= c.highest; });
        Click(*cell);
        EXPECT_EQ(Model().m_FindType, static_cast<FindType>(static_cast<int>(c.prop) + 1));
        EXPECT_EQ(cell->m_PropImage->sprite, cell->m_PropSprites[static_cast<std::size_t>(c.prop)]);
        Click(*cell);
        EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(c.prop), before + 1);
        GameObject::Destroy(m_Line->gameObject());
        RunFrames(1);
    }
}

TEST_F(CellItemTest, TheMoonFliesToTheCellAndItsCollectionOpensTheSeasonPass)
{
    RegisterTenPassPanel();
    GameObject* creater = GameObject::Create<RectTransform>("MoonCreater", m_Layer);
    creater->SetTag("MoonCreater");
    static_cast<RectTransform*>(creater->transform())->SetAnchoredPosition({0.0f, 700.0f});
    CellItem* cell = ClearedCell();

    cell->RewardTenPass();
    EXPECT_EQ(Model().m_FindType, FindType::TenPass);
    ASSERT_EQ(creater->childCount(), 1);
    WeakRef<GameObject> moon = creater->GetChild(0);
    RunFrames(Frames(0.8f));
    EXPECT_NEAR(moon->transform()->localScale().x, 0.0f, Near) << "waits 0.8 s";
    RunFrames(Frames(0.5f) + 1);
    EXPECT_NEAR(moon->transform()->localScale().x, 1.0f, Near);
    EXPECT_EQ(moon->parent(), cell->gameObject()) << "hangs under the cell for the last stretch";
    EXPECT_FALSE(IconShown(*cell));
    RunFrames(Frames(0.4f) + 1);
    EXPECT_FALSE(moon) << "the flying moon is gone once it landed";
    EXPECT_TRUE(IconShown(*cell));
    EXPECT_EQ(cell->m_PropImage->sprite, cell->m_PropSprites[CellItem::TenPassSpriteIndex]);
    EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.9f, Near);

    Click(*cell); // the placing tap
    EXPECT_EQ(Model().m_FindType, FindType::TenPass);
    Click(*cell);
    EXPECT_EQ(Model().m_FindType, FindType::None);
    RunFrames(Frames(0.15f));
    EXPECT_NEAR(cell->m_PropImage->transform()->localScale().x, 0.9f * (1.0f - Easing::Evaluate(Ease::InBack, 0.5f)),
                Near);
    RunFrames(Frames(0.15f) + 1);
    EXPECT_FALSE(IconShown(*cell));
    const auto& open = UIManager::Instance().openWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), "TenPassPanel"), open.end());
}

TEST_F(CellItemTest, AViewRecycledDuringAMoonFlightShowsNoMoon)
{
    GameObject* creater = GameObject::Create<RectTransform>("MoonCreater", m_Layer);
    creater->SetTag("MoonCreater");
    CellItem* cell = ClearedCell();
    cell->RewardTenPass();
    ASSERT_EQ(creater->childCount(), 1);
    WeakRef<GameObject> moon = creater->GetChild(0);
    RunFrames(Frames(0.5f));

    // The board takes the row view back, as it does for a row scrolled away, and shows an empty row in it.
    m_Line->m_LineData = nullptr;
    m_Line->m_ShowIndex = -1;
    for (CellItem* each : m_Line->m_List)
        each->m_CellData = nullptr;
    m_Line->Show(5);
    RunFrames(Frames(2.0f));
    EXPECT_FALSE(moon) << "the moon still flies to a view that shows another row";
    EXPECT_FALSE(IconShown(*cell));
}

TEST_F(CellItemTest, AMoonWithoutItsLaunchPlaceStartsUnderTheCell)
{
    CellItem* cell = ClearedCell();
    const int children = cell->gameObject()->childCount();
    cell->RewardTenPass();
    EXPECT_EQ(cell->gameObject()->childCount(), children + 1);
    RunFrames(Frames(1.7f) + 3);
    EXPECT_EQ(cell->gameObject()->childCount(), children) << "the flying moon is gone once it landed";
    EXPECT_TRUE(IconShown(*cell));
}

// ---- colours ----

struct ColourCase {
    const char* name;
    GameMode mode;
    bool cleared;
    Color expected;
};

TEST_F(CellItemTest, NumberColoursFollowTheModeAndClearedNumbersAreFaint)
{
    // Row 3, column 4 holds a 5.
    const ColourCase cases[] = {
        {"Classic by row", GameMode::Classic, false, GameDefine::GetClassicColor(3)},
        {"Dynamic by digit", GameMode::Dynamic, false, GameDefine::GetNumColor(5)},
        {"Survival by digit", GameMode::Survival, false, GameDefine::GetNumColor(5)},
        {"Tutorial as row 0", GameMode::Guide, false, GameDefine::GetClassicColor(0)},
        {"Cleared", GameMode::Dynamic, true, CellItem::PairColor},
    };
    for (const ColourCase& c : cases) {
        Model().m_IsFind = c.cleared;
        CellItem* cell = MakeCell(c.mode);
        EXPECT_EQ(cell->m_Text->text(), "5") << c.name;
        ExpectColor(LabelColor(*cell), c.expected, c.name);
        GameObject::Destroy(m_Line->gameObject());
        RunFrames(1);
    }
    ExpectColor(CellItem::PairColor, Color(163 / 255.0f, 227 / 255.0f, 106 / 255.0f, 51 / 255.0f), "pair colour");
}

TEST_F(CellItemTest, AnEmptyCellOrAValueOutOfRangeShowsNoNumber)
{
    Model(2).m_Value = 0;
    Model(3).m_Value = 12;
    MakeCell();
    EXPECT_EQ(m_Line->GetCell(2)->m_Text->text(), "");
    EXPECT_FALSE(m_Line->GetCell(2)->m_IsShowText);
    EXPECT_EQ(m_Line->GetCell(3)->m_Text->text(), "");
    m_Line->GetCell(4)->Show();
    EXPECT_EQ(m_Line->GetCell(4)->m_Text->text(), "");
    EXPECT_EQ(m_Line->GetCell(4)->cellData(), nullptr);
}

// ---- animations ----

struct AnimationCase {
    const char* name;
    GameMode mode;
    std::function<void(CellItem&)> play;
    float at;
    std::function<float(const CellItem&)> read;
    float expected;
};

float ScaleOf(const CellItem& cell)
{
    return cell.m_TextRect->localScale().x;
}
float AlphaOf(const CellItem& cell)
{
    return cell.m_Text->color.a;
}
// The label's centre above its place in the cell, whatever its pivot.
float LabelY(const CellItem& cell)
{
    const RectTransform& label = *cell.m_TextRect;
    return label.anchoredPosition().y + (0.5f - label.pivot().y) * label.rect().h - cell.m_TextStartPos.y;
}
float LabelX(const CellItem& cell)
{
    return cell.m_TextRect->anchoredPosition().x;
}
float BackgroundScale(const CellItem& cell)
{
    return cell.m_BgImage->transform()->localScale().x;
}
float GreenOf(const CellItem& cell)
{
    return cell.m_Text->color.g;
}

TEST_F(CellItemTest, EveryAnimationRunsAtItsTimingAndEasing)
{
    const float shown = GameDefine::GetClassicColor(3).a;
    const float pairGreen = CellItem::PairColor.g;
    const float showGreen = GameDefine::GetClassicColor(3).g;
    const auto eased = [](Ease ease, float t) { return Easing::Evaluate(ease, t); };
    const float defaultHalf = eased(TweenManager::DefaultEase(), 0.5f);
    const AnimationCase cases[] = {
        {"tap grows", GameMode::Classic, [](CellItem& c) { c.PlayTapAnim(); }, 0.1f, ScaleOf,
         1.0f + 0.2f * eased(Ease::OutCubic, 0.5f)},
        {"tap at its peak", GameMode::Classic, [](CellItem& c) { c.PlayTapAnim(); }, 0.2f, ScaleOf, 1.2f},
        {"tap back at 0.4", GameMode::Classic, [](CellItem& c) { c.PlayTapAnim(); }, 0.4f, ScaleOf, 1.0f},
        {"add fades in", GameMode::Classic, [](CellItem& c) { c.ShowAddAni(true); }, 0.25f, AlphaOf,
         shown * defaultHalf},
        {"add done", GameMode::Classic, [](CellItem& c) { c.ShowAddAni(true); }, 0.5f, AlphaOf, shown},
        {"drop starts lifted", GameMode::Classic, [](CellItem& c) { c.PlayDropAni(2, true); }, 0.0f, LabelY, 228.0f},
        {"drop eases in", GameMode::Classic, [](CellItem& c) { c.PlayDropAni(2, true); }, 0.15f, LabelY,
         228.0f * (1.0f - eased(Ease::InCubic, 0.5f))},
        {"rise starts below", GameMode::Classic, [](CellItem& c) { c.PlayDropAni(1, false); }, 0.0f, LabelY, -114.0f},
        {"rise eases out", GameMode::Classic, [](CellItem& c) { c.PlayDropAni(1, false); }, 0.15f, LabelY,
         -114.0f * (1.0f - eased(Ease::OutCubic, 0.5f))},
        {"drop lands", GameMode::Classic, [](CellItem& c) { c.PlayDropAni(2, true); }, 0.3f, LabelY, 0.0f},
        {"shuffle hidden", GameMode::Classic, [](CellItem& c) { c.ShuffleShow(); }, 0.3f, ScaleOf, 0.0f},
        {"shuffle growing back", GameMode::Classic, [](CellItem& c) { c.ShuffleShow(); }, 0.5f, ScaleOf,
         eased(Ease::OutBack, 0.2f / 0.4f)},
        {"shuffle shown", GameMode::Classic, [](CellItem& c) { c.ShuffleShow(); }, 0.7f, ScaleOf, 1.0f},
        {"shuffle alpha back", GameMode::Classic, [](CellItem& c) { c.ShuffleShow(); }, 0.6f, AlphaOf, shown},
        {"undo add fades out", GameMode::Classic, [](CellItem& c) { c.UndoAdd(); }, 0.5f, AlphaOf, 0.0f},
        {"undo pair start", GameMode::Classic, [](CellItem& c) { c.UndoPairStart(); }, 0.0f, GreenOf, pairGreen},
        {"undo pair colours back", GameMode::Classic,
         [](CellItem& c) {
             c.UndoPairStart();
             c.UndoPair();
         },
         0.3f, GreenOf, showGreen},
        {"survival undo pair hides", GameMode::Survival, [](CellItem& c) { c.UndoPair(); }, 0.0f, ScaleOf, 0.0f},
        {"survival undo pair grows", GameMode::Survival,
         [](CellItem& c) {
             c.UndoPair();
             c.UndoPair2();
         },
         0.3f, ScaleOf, 1.0f},
        {"pair fades to faint", GameMode::Classic, [](CellItem& c) { c.FindPair(); }, 0.3f, GreenOf, pairGreen},
        {"survival pair shrinks", GameMode::Survival, [](CellItem& c) { c.FindPair(); }, 0.3f, ScaleOf, 0.0f},
        {"revive removes", GameMode::Survival, [](CellItem& c) { c.ReviveRemove(); }, 0.3f, ScaleOf, 0.0f},
        {"row clear shrinks tile", GameMode::Classic, [](CellItem& c) { c.ShowFindLineAni(0.5f); }, 0.25f,
         BackgroundScale, 1.0f - defaultHalf},
        {"row clear done", GameMode::Classic, [](CellItem& c) { c.ShowFindLineAni(0.5f); }, 0.5f, BackgroundScale,
         0.0f},
        {"row back from 0", GameMode::Classic, [](CellItem& c) { c.UndoShow(0.4f); }, 0.0f, BackgroundScale, 0.0f},
        {"row back done", GameMode::Classic, [](CellItem& c) { c.UndoShow(0.4f); }, 0.4f, BackgroundScale, 1.0f},
        {"swap starts offset", GameMode::Classic, [](CellItem& c) { c.SwapCellValue({228.0f, -114.0f}); }, 0.0f,
         LabelX, 228.0f},
        {"swap halfway", GameMode::Classic, [](CellItem& c) { c.SwapCellValue({228.0f, -114.0f}); }, 0.3f, LabelX,
         228.0f * (1.0f - defaultHalf)},
        {"swap home", GameMode::Classic, [](CellItem& c) { c.SwapCellValue({228.0f, -114.0f}); }, 0.6f, LabelY, 0.0f},
        {"guide rises", GameMode::Classic, [](CellItem& c) { c.GuideHintSelect(true); }, 0.3f, LabelY, 10.0f},
        {"guide comes down", GameMode::Classic, [](CellItem& c) { c.GuideHintSelect(true); }, 1.1f, LabelY, 0.0f},
        {"guide loops", GameMode::Classic, [](CellItem& c) { c.GuideHintSelect(true); }, 1.4f, LabelY, 10.0f},
    };
    for (const AnimationCase& c : cases) {
        Model().m_IsFind = false;
        CellItem* cell = MakeCell(c.mode);
        c.play(*cell);
        RunFrames(Frames(c.at));
        EXPECT_NEAR(c.read(*cell), c.expected, 0.02f) << c.name;
        GameObject::Destroy(m_Line->gameObject());
        RunFrames(1);
    }
}

// A pair look given while another look of the label still runs is the one the label keeps.
TEST_F(CellItemTest, APairClearedDuringAnotherLabelLookEndsFaint)
{
    struct Case {
        const char* what;
        std::function<void(CellItem&)> before;
        float after;
    };
    const Case cases[] = {
        {"the fade-in of Add", [](CellItem& c) { c.ShowAddAni(true); }, 0.05f},
        {"the colour of an undone pair",
         [](CellItem& c) {
             c.UndoPairStart();
             c.UndoPair();
         },
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellItem* cell = MakeCell();
        Model().m_IsFind = false;
        c.before(*cell);
        RunFrames(Frames(c.after));
        Model().m_IsFind = true;
        cell->FindPair();
        RunFrames(Frames(1.0f));
        EXPECT_NEAR(cell->m_Text->color.a, CellItem::PairColor.a, Near);
    }
}

TEST_F(CellItemTest, GuideHintRocksTheDigitOnItsFootWithoutMovingIt)
{
    CellItem* cell = MakeCell();
    cell->GuideHintSelect(true);
    EXPECT_EQ(cell->m_TextRect->pivot().y, 0.0f);
    EXPECT_NEAR(LabelY(*cell), 0.0f, Near) << "the digit stays where it was";
    RunFrames(Frames(0.3f) + 6);
    EXPECT_GT(std::abs(LabelAngle(*cell)), 1.0f) << "shakes after rising";
    RunFrames(Frames(0.5f));
    EXPECT_NEAR(LabelAngle(*cell), 0.0f, Near);

    cell->GuideHintSelect(true); // already playing: the loop goes on
    EXPECT_TRUE(cell->m_TextSequence != nullptr);
    cell->GuideHintSelect(false);
    EXPECT_EQ(cell->m_TextSequence, nullptr);
    EXPECT_EQ(cell->m_TextRect->pivot().y, 0.5f);
    EXPECT_NEAR(cell->m_TextRect->anchoredPosition().y, cell->m_TextStartPos.y, Near);
}

TEST_F(CellItemTest, SelectingACellWhoseGuideHintPlaysStopsTheGuideHint)
{
    EventProbe stop(EventNames::StopGuideHint);
    CellItem* cell = MakeCell();
    cell->CellChecked();
    EXPECT_EQ(stop.count, 0);
    cell->GuideHintSelect(true);
    cell->CellChecked();
    EXPECT_EQ(stop.count, 1);
    EXPECT_TRUE(FrameShown(*cell));
}

TEST_F(CellItemTest, TravellingLabelsDrawAboveTheOtherCellsUntilTheyLand)
{
    CellItem* cell = MakeCell();
    cell->PlayDropAni(1, true);
    RunFrames(1);
    const auto* layer = cell->m_TextRect->gameObject()->GetComponent<Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting);
    EXPECT_EQ(layer->sortingLayerName, "UI");
    EXPECT_EQ(layer->sortingOrder, 1);
    RunFrames(Frames(0.3f) + 1);
    EXPECT_EQ(cell->m_TextRect->gameObject()->GetComponent<Canvas>(), nullptr);
}

TEST_F(CellItemTest, TheSwapRingTurnsOnceASecondAndStopsWhenTheSwapLands)
{
    CellItem* cell = MakeCell();
    board.click = CellCheckType::SwapChecked;
    Click(*cell);
    EXPECT_TRUE(RingShown(*cell));
    EXPECT_TRUE(FrameShown(*cell));
    RunFrames(15);
    EXPECT_NEAR(std::fmod(LabelAngle(*cell), 360.0f), 0.0f, Near) << "the ring turns, not the number";
    const float quarter = cell->m_SwapRect->localEulerAngles().z;
    EXPECT_NEAR(std::abs(std::remainder(quarter, 360.0f)), 90.0f, 0.5f);
    RunFrames(45);
    EXPECT_NEAR(std::remainder(cell->m_SwapRect->localEulerAngles().z, 360.0f), 0.0f, 0.5f);

    cell->SwapCellValue({114.0f, 0.0f});
    EXPECT_FALSE(FrameShown(*cell));
    EXPECT_TRUE(RingShown(*cell));
    RunFrames(Frames(0.6f) + 1);
    EXPECT_FALSE(RingShown(*cell));
}

TEST_F(CellItemTest, APairPlaysTheSparksAndTakesTheHintLookOff)
{
    CellItem* cell = MakeCell();
    cell->HintSelect(true);
    EXPECT_EQ(cell->m_BgImage->sprite, cell->m_HintSprite);
    ExpectColor(cell->m_BgImage->color, Theme::Cell::HintTile, "gold hint tile");
    cell->FindPair();
    EXPECT_EQ(cell->m_BgImage->sprite, cell->m_CommonSprite);
    ExpectColor(cell->m_BgImage->color, Theme::Cell::Tile, "common tile");
    EXPECT_TRUE(cell->m_ItemParticle->isPlaying());
}

// ---- pointer ----

enum class Step { Down, Enter, Exit, Click, Wait };

struct PointerCase {
    const char* name;
    enum Kind { Open, Cleared, Empty } kind;
    bool dragSetting;
    std::vector<Step> steps;
    CellCheckType click;
    SwipeType pressEnter;
    CellCheckType press;
    std::vector<std::string> calls;
    bool frame;
    bool ring;
    int stopRaised;
    int startRaised;
};

void PrintTo(const PointerCase& c, std::ostream* out)
{
    *out << c.name;
}

class PointerAnswers : public CellItemTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerAnswers, TheCellAsksTheBoardAndShowsItsAnswer)
{
    const PointerCase& c = GetParam();
    PlayerDataModule::Instance().SetDragState(c.dragSetting);
    Model().m_IsFind = c.kind == PointerCase::Cleared;
    if (c.kind == PointerCase::Empty)
        Model().m_Value = 0;
    CellItem* cell = MakeCell();
    board.click = c.click;
    board.pressEnter = c.pressEnter;
    board.enter = c.pressEnter;
    board.press = c.press;
    EventProbe stop(EventNames::GameStopPressCoroutine);
    EventProbe start(EventNames::GameStartPressMode);

    for (Step step : c.steps) {
        switch (step) {
        case Step::Down: Down(*cell); break;
        case Step::Enter: Enter(*cell); break;
        case Step::Exit: Exit(*cell); break;
        case Step::Click: Click(*cell); break;
        case Step::Wait: RunFrames(Frames(0.1f) + 1); break;
        }
    }
    EXPECT_EQ(board.calls, c.calls);
    EXPECT_EQ(FrameShown(*cell), c.frame);
    EXPECT_EQ(RingShown(*cell), c.ring);
    EXPECT_EQ(stop.count, c.stopRaised);
    EXPECT_EQ(start.count, c.startRaised);
}

using S = Step;
using C = CellCheckType;
using W = SwipeType;
constexpr auto Open = PointerCase::Open;
constexpr auto Cleared = PointerCase::Cleared;
constexpr auto Empty = PointerCase::Empty;

INSTANTIATE_TEST_SUITE_P(
    Table, PointerAnswers,
    ::testing::Values(
        PointerCase{"TapNone", Open, true, {S::Click}, C::None, W::None, C::None, {"click 3-4"}, false, false, 1, 0},
        PointerCase{"TapChecked", Open, true, {S::Click}, C::Checked, W::None, C::None, {"click 3-4"}, true, false, 1, 0},
        PointerCase{"TapUnCheck", Open, true, {S::Click, S::Click}, C::UnCheck, W::None, C::None,
                    {"click 3-4", "click 3-4"}, false, false, 2, 0},
        PointerCase{"TapChecked2", Open, true, {S::Click}, C::Checked2, W::None, C::None, {"click 3-4"}, false, false, 1, 0},
        PointerCase{"TapSwapChecked", Open, true, {S::Click}, C::SwapChecked, W::None, C::None, {"click 3-4"}, true, true, 1, 0},
        PointerCase{"TapSwapChecked2", Open, true, {S::Click}, C::SwapChecked2, W::None, C::None, {"click 3-4"}, false, true, 1, 0},
        PointerCase{"TapSwapUnCheck", Open, true, {S::Click}, C::SwapUnCheck, W::None, C::None, {"click 3-4"}, false, false, 1, 0},
        PointerCase{"TapOnEmptyCell", Empty, true, {S::Click}, C::Checked, W::None, C::None, {}, false, false, 1, 0},
        PointerCase{"TapOnClearedCell", Cleared, true, {S::Click}, C::Checked, W::None, C::None, {}, false, false, 1, 0},
        PointerCase{"DownCanStartThenPressMode", Open, true, {S::Down, S::Wait}, C::None, W::CanStart, C::None,
                    {"down 3-4", "pressStart 3-4"}, false, false, 0, 0},
        PointerCase{"PressModeSwallowsTheTap", Open, true, {S::Down, S::Wait, S::Click}, C::Checked, W::CanStart,
                    C::None, {"down 3-4", "pressStart 3-4"}, false, false, 0, 0},
        PointerCase{"DownFindPairSwallowsTheTap", Open, true, {S::Down, S::Click}, C::Checked, W::FindPair, C::None,
                    {"down 3-4"}, false, false, 0, 0},
        PointerCase{"DownCantStart", Open, true, {S::Down, S::Wait}, C::None, W::CantStart, C::None, {"down 3-4"}, false,
                    false, 0, 0},
        PointerCase{"DownWithDragOffOnlyTaps", Open, false, {S::Down, S::Wait, S::Click}, C::Checked, W::CanStart,
                    C::None, {"click 3-4"}, true, false, 1, 0},
        PointerCase{"DownOnClearedStopsThePress", Cleared, true, {S::Down}, C::None, W::CanStart, C::None, {}, false,
                    false, 1, 0},
        PointerCase{"EnterHorizontalChecked", Open, true, {S::Enter}, C::None, W::Horizontal, C::Checked,
                    {"enter 3-4", "press 3-4"}, true, false, 0, 1},
        PointerCase{"EnterCantStartChecked2SwallowsTheTap", Open, true, {S::Enter, S::Click}, C::Checked, W::CantStart,
                    C::Checked2, {"enter 3-4", "press 3-4"}, false, false, 0, 0},
        PointerCase{"EnterCheckedSwallowsTheTap", Open, true, {S::Enter, S::Click}, C::UnCheck, W::CantStart,
                    C::Checked, {"enter 3-4", "press 3-4"}, true, false, 0, 0},
        PointerCase{"EnterVerticalStopsThePress", Open, true, {S::Enter}, C::None, W::Vertical, C::Checked,
                    {"enter 3-4"}, false, false, 1, 0},
        PointerCase{"EnterNone", Open, true, {S::Enter}, C::None, W::None, C::Checked, {"enter 3-4"}, false, false, 0, 0},
        PointerCase{"EnterWithDragOff", Open, false, {S::Enter}, C::None, W::Horizontal, C::Checked, {}, false, false, 0, 0},
        PointerCase{"EnterOnEmptyStopsThePress", Empty, true, {S::Enter}, C::None, W::Horizontal, C::Checked, {}, false,
                    false, 1, 0},
        PointerCase{"ExitChangesNothing", Open, true, {S::Exit}, C::None, W::None, C::None, {}, false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellItemTest, StopPressCancelsAPendingPressAndStartPressStartsOnlyThePendingCell)
{
    MakeCell();
    CellItem* pending = m_Line->GetCell(4);
    CellItem* other = m_Line->GetCell(5);
    board.pressEnter = SwipeType::CanStart;
    Down(*pending);
    EventManager::Instance().TriggerEvent(EventNames::GameStartPressMode);
    EXPECT_EQ(board.calls, (std::vector<std::string>{"down 3-4", "pressStart 3-4"}));
    EXPECT_TRUE(pending->m_IsPress);
    EXPECT_FALSE(other->m_IsPress);

    board.calls.clear();
    Down(*pending);
    EventManager::Instance().TriggerEvent(EventNames::GameStopPressCoroutine);
    RunFrames(Frames(0.2f));
    EXPECT_EQ(board.calls, (std::vector<std::string>{"down 3-4"}));
    EXPECT_FALSE(pending->m_IsPress);
}

TEST_F(CellItemTest, ADraggedTapIsSwallowed)
{
    CellItem* cell = MakeCell();
    board.click = CellCheckType::Checked;
    Click(*cell, true);
    EXPECT_TRUE(board.calls.empty());
    EXPECT_FALSE(FrameShown(*cell));
}

// A flick: the finger moves past the drag threshold and lifts before the press delay is over.
TEST_F(CellItemTest, APressEndsWithItsPointer)
{
    struct Flick {
        const char* name;
        Vector2 move; // reference units
    };
    CellItem* cell = MakeCell();
    board.pressEnter = SwipeType::CanStart;
    for (const Flick& c : {Flick{"short vertical", {0, 30}}, Flick{"short along the row", {30, 0}}, Flick{"still", {0, 0}}}) {
        SCOPED_TRACE(c.name);
        board.calls.clear();
        RunFrames(1);
        const Vector2 press{540.0f, 960.0f};
        PointerInput::Down(PointerInput::ReferenceToWindow(press));
        RunFrames(1);
        PointerInput::Move(PointerInput::ReferenceToWindow(press + c.move));
        RunFrames(1);
        PointerInput::Up(PointerInput::ReferenceToWindow(press + c.move));
        RunFrames(Frames(0.3f));
        const bool started = std::find(board.calls.begin(), board.calls.end(), "pressStart 3-4") != board.calls.end();
        EXPECT_FALSE(started) << "the press started after the finger lifted";
        EXPECT_FALSE(cell->m_IsPress);
        EXPECT_FALSE(cell->m_CheckDragTask.IsRunning());
    }
}

// ---- drags, measured in reference units on any window ----

struct DragCase {
    const char* name;
    Vector2 screen;
    float match;
    Vector2 move; // reference units
    bool swipe;
    bool scroll;
};

void PrintTo(const DragCase& c, std::ostream* out)
{
    *out << c.name;
}

class DragDirection : public CellItemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragDirection, SwipesAlongTheRowAndScrollsAcrossItInReferenceUnits)
{
    const DragCase& c = GetParam();
    UiSystem::SetScreenSize(c.screen);
    m_Scaler->matchWidthOrHeight = c.match;
    CellItem* cell = MakeCell();
    board.pressEnter = SwipeType::CanStart;
    EventProbe stop(EventNames::GameStopPressCoroutine);
    (void)cell;
    RunFrames(1);

    const Vector2 press{540.0f, 960.0f};
    PointerInput::Down(PointerInput::ReferenceToWindow(press));
    RunFrames(1);
    ASSERT_EQ(board.calls, (std::vector<std::string>{"enter 3-4", "down 3-4"})) << "the press lands on the middle cell";
    PointerInput::Move(PointerInput::ReferenceToWindow(press + c.move));
    RunFrames(1);

    const bool swiped = std::find(board.calls.begin(), board.calls.end(), "pressStart 3-4") != board.calls.end();
    EXPECT_EQ(swiped, c.swipe) << "within 0.1 s of the press";
    EXPECT_EQ(stop.count > 0, c.scroll);
    PointerInput::Up(PointerInput::ReferenceToWindow(press + c.move));
    RunFrames(1);
    UiSystem::SetScreenSize(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DragDirection,
    ::testing::Values(DragCase{"PhoneSwipe41", {540, 960}, 0.0f, {41, 0}, true, false},
                      DragCase{"PhoneShortDrag39", {540, 960}, 0.0f, {39, 0}, false, false},
                      DragCase{"PhoneScroll61", {540, 960}, 0.0f, {0, 61}, false, true},
                      DragCase{"PhoneSmallVertical59", {540, 960}, 0.0f, {0, 59}, false, false},
                      DragCase{"FullHdSwipe41", {1080, 1920}, 0.0f, {41, 0}, true, false},
                      DragCase{"SquareByHeightSwipe41", {1080, 1080}, 1.0f, {41, 0}, true, false},
                      DragCase{"SquareByHeightShort39", {1080, 1080}, 1.0f, {39, 0}, false, false},
                      DragCase{"WideBlendScroll61", {1600, 900}, 0.5f, {0, 61}, false, true},
                      DragCase{"WideBlendSmallVertical59", {1600, 900}, 0.5f, {0, 59}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pairwell
