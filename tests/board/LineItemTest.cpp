#include "BoardViewFixture.h"

#include "data/GameDefine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/PointerEventData.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

namespace pairwell {
namespace {

using namespace boardtest;

constexpr float Near = 0.01f;

class LineItemTest : public BoardViewTest {
protected:
    static float RowY(const LineItem& line) { return static_cast<const RectTransform*>(line.transform())->anchoredPosition().y; }

    static bool IsDescendant(const GameObject* object, const GameObject* root)
    {
        for (; object != nullptr; object = object->parent())
            if (object == root)
                return true;
        return false;
    }
};

// ---- building and naming ----

TEST_F(LineItemTest, InitMakesNineCellsOnePitchApartEachWithItsOwnParts)
{
    const auto templ = LineItem::CreateTemplate();
    LineItem* line = GameObject::Instantiate(*templ, m_Layer)->GetComponent<LineItem>();
    board.Init(*line, GameMode::Classic);
    ASSERT_EQ(line->m_List.size(), 9u);
    EXPECT_EQ(line->m_List[0], line->m_CellTemplate);
    for (int column = 0; column < 9; ++column) {
        const CellItem* cell = line->GetCell(column);
        ASSERT_NE(cell, nullptr);
        const auto* rect = static_cast<const RectTransform*>(cell->transform());
        EXPECT_NEAR(rect->anchoredPosition().x, (column - 4) * 114.0f, Near);
        EXPECT_EQ(rect->sizeDelta().x, 110.0f);
        EXPECT_TRUE(IsDescendant(cell->m_Text->gameObject(), cell->gameObject())) << column;
        EXPECT_TRUE(IsDescendant(cell->m_BgImage->gameObject(), cell->gameObject())) << column;
        EXPECT_TRUE(IsDescendant(cell->m_PropImage->gameObject(), cell->gameObject())) << column;
    }
    EXPECT_EQ(static_cast<const RectTransform*>(line->transform())->sizeDelta().x, Theme::Board::Width);
    EXPECT_EQ(line->GetCell(9), nullptr);
    EXPECT_EQ(line->GetCell(-1), nullptr);
}

TEST_F(LineItemTest, RowsAndCellsAreNamedAfterTheRowTheyShow)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->Show(&row, 0, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(line->gameObject()->name(), "Line 3");
    EXPECT_EQ(line->GetCell(5)->gameObject()->name(), "Cell 3-5");
    LineData other(12, {1, 1});
    line->Show(&other, 9, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(line->gameObject()->name(), "Line 12");
    EXPECT_EQ(line->GetCell(0)->gameObject()->name(), "Cell 12-0");
}

// ---- placing ----

struct PlaceCase {
    GameMode mode;
    int showIndex;
    float y;
};

TEST_F(LineItemTest, RowsHangFromTheTopOrStackFromTheBottomInSurvival)
{
    const PlaceCase cases[] = {{GameMode::Classic, 0, -4.0f},
                               {GameMode::Classic, 3, -346.0f},
                               {GameMode::Dynamic, 10, -1144.0f},
                               {GameMode::Survival, 0, 4.0f},
                               {GameMode::Survival, 2, 232.0f}};
    for (const PlaceCase& c : cases) {
        LineItem* line = MakeLine(c.mode);
        line->SetShowIndex(c.showIndex);
        EXPECT_NEAR(RowY(*line), c.y, Near) << static_cast<int>(c.mode) << " " << c.showIndex;
        EXPECT_NEAR(line->GetIndexPosY(), c.y, Near);
    }
}

TEST_F(LineItemTest, MoveGlidesToTheNewPlaceInAThirdOfASecondAndPlacingWaitsForIt)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->SetShowIndex(4);
    line->Move(2);
    RunFrames(9);
    const float half = Easing::Evaluate(TweenManager::DefaultEase(), 0.5f);
    EXPECT_NEAR(RowY(*line), -460.0f + (460.0f - 232.0f) * half, 0.05f);
    line->SetShowIndex(7); // while moving: the move finishes
    RunFrames(9);
    EXPECT_NEAR(RowY(*line), -232.0f, Near);
    line->SetShowIndex(7);
    EXPECT_NEAR(RowY(*line), -802.0f, Near);
    line->Move(7);
    EXPECT_FALSE(TweenManager::IsTweening(line->transform())) << "same index: no move";
}

// ---- showing rows ----

TEST_F(LineItemTest, TheSelectedHintAndGuideCellsAreFoundByPosition)
{
    LineItem* line = MakeLine(GameMode::Classic);
    // Copies stand for the board's own cell objects: positions count, not identity.
    CellData first = row.m_CellDataArray[1];
    std::vector<CellData> hintCells{row.m_CellDataArray[2], CellData({7, 7}, 3, false, FindType::None)};
    std::vector<CellData> guideCells{CellData({0, 0}, 1, false, FindType::None), row.m_CellDataArray[6]};
    std::vector<CellData*> hint{&hintCells[0], &hintCells[1]};
    std::vector<CellData*> guide{&guideCells[0], &guideCells[1]};
    line->Show(&row, 0, &first, &hint, &guide, false);
    RunFrames(1);
    for (int column = 0; column < 9; ++column) {
        const CellItem& cell = *line->GetCell(column);
        EXPECT_EQ(FrameShown(cell), column == 1) << column;
        EXPECT_EQ(cell.m_BgImage->sprite == cell.m_HintSprite, column == 2) << column;
        EXPECT_EQ(cell.m_TextSequence != nullptr, column == 6) << column;
    }
    const std::vector<CellData*> none;
    line->Show(&row, 0, nullptr, &none, nullptr, false);
    EXPECT_EQ(line->GetCell(2)->m_BgImage->sprite, line->GetCell(2)->m_CommonSprite);
}

TEST_F(LineItemTest, ARowViewReusedForAnotherRowShowsNoneOfTheOldLooks)
{
    LineItem* line = MakeLine(GameMode::Classic);
    row.m_CellDataArray[6].m_IsFind = true;
    row.m_CellDataArray[6].m_FindType = FindType::Undo;
    row.m_CellDataArray[0].m_IsFind = true;
    std::vector<CellData*> hint{&row.m_CellDataArray[2], &row.m_CellDataArray[3]};
    std::vector<CellData*> guide{&row.m_CellDataArray[4], &row.m_CellDataArray[5]};
    line->Show(&row, 0, &row.m_CellDataArray[1], &hint, &guide, false);
    board.click = CellCheckType::SwapChecked;
    PointerEventData tap;
    line->GetCell(7)->OnPointerClick(tap);
    line->GetCell(8)->PlayTapAnim();
    line->GetCell(0)->ShuffleShow();
    line->GetCell(6)->RewardTenPass();
    line->GetCell(5)->PlayDropAni(3, true);
    line->ShowFindLineAni({}, 0.5f);
    RunFrames(8);
    ASSERT_TRUE(IconShown(*line->GetCell(6)));
    ASSERT_TRUE(RingShown(*line->GetCell(7)));

    LineData next(8, {4, 4, 4, 4, 4, 4, 4, 4, 4});
    line->Show(&next, 5, nullptr, nullptr, nullptr, false);
    const auto expectClean = [&](const char* when) {
        for (int column = 0; column < 9; ++column) {
            SCOPED_TRACE(std::string(when) + " column " + std::to_string(column));
            const CellItem& cell = *line->GetCell(column);
            EXPECT_FALSE(FrameShown(cell));
            EXPECT_FALSE(RingShown(cell));
            EXPECT_FALSE(IconShown(cell));
            EXPECT_EQ(cell.m_BgImage->sprite, cell.m_CommonSprite);
            ExpectColor(cell.m_BgImage->color, Theme::Cell::Tile, "tile");
            EXPECT_NEAR(BgScale(cell), 1.0f, Near);
            EXPECT_EQ(cell.m_TextSequence, nullptr);
            EXPECT_FALSE(TweenManager::IsTweening(cell.m_TextRect));
            EXPECT_NEAR(LabelScale(cell), 1.0f, Near);
            EXPECT_NEAR(LabelAngle(cell), 0.0f, Near);
            EXPECT_NEAR(LabelPos(cell).x, cell.m_TextStartPos.x, Near);
            EXPECT_NEAR(LabelPos(cell).y, cell.m_TextStartPos.y, Near);
            EXPECT_EQ(cell.m_TextRect->pivot().y, 0.5f);
            EXPECT_EQ(cell.m_Text->text(), "4");
            ExpectColor(LabelColor(cell), GameDefine::GetClassicColor(8), "label colour");
            EXPECT_EQ(cell.cellData(), &next.m_CellDataArray[static_cast<std::size_t>(column)]);
            EXPECT_EQ(cell.m_TextRect->gameObject()->GetComponent<Canvas>(), nullptr);
        }
    };
    RunFrames(1);
    expectClean("at once");
    RunFrames(120);
    expectClean("after two seconds");
    EXPECT_EQ(line->GetCell(6)->gameObject()->childCount(), line->GetCell(5)->gameObject()->childCount())
        << "no moon left in flight";
    EXPECT_EQ(next.m_CellDataArray[6].m_FindType, FindType::None) << "the old reward stays with the old row";
    EXPECT_EQ(row.m_CellDataArray[6].m_FindType, FindType::TenPass);
}

TEST_F(LineItemTest, AnEmptyRowIsShownOnceAtItsIndex)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->Show(&row, 0, nullptr, nullptr, nullptr, false);
    line->Show(6);
    EXPECT_EQ(line->lineData(), nullptr);
    EXPECT_NEAR(RowY(*line), -688.0f, Near);
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(line->GetCell(column)->m_Text->text(), "") << column;
    line->GetCell(0)->CellChecked();
    line->Show(6);
    EXPECT_TRUE(FrameShown(*line->GetCell(0))) << "already showing that empty row: nothing happens";
    line->Show(7);
    EXPECT_FALSE(FrameShown(*line->GetCell(0)));
}

TEST_F(LineItemTest, AddFillsTheEmptyPlacesAtTheEndWithTheAddAnimation)
{
    LineItem* line = MakeLine(GameMode::Classic);
    LineData partial(2, {1, 2, 3, 4, 5});
    line->Show(&partial, 2, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(line->m_RemainCellNum, 4);
    partial.SetRemainCellValue({6, 7, 8});
    EXPECT_FALSE(line->SetRemianCellData());
    EXPECT_EQ(line->m_RemainCellNum, 1);
    for (int column = 5; column <= 7; ++column) {
        EXPECT_EQ(line->GetCell(column)->m_Text->text(), std::to_string(column + 1));
        EXPECT_NEAR(line->GetCell(column)->m_Text->color.a, 0.0f, Near) << "fades in";
    }
    EXPECT_EQ(line->GetCell(8)->m_Text->text(), "");
    EXPECT_NEAR(line->GetCell(4)->m_Text->color.a, 1.0f, Near) << "cells shown before stay";
    RunFrames(31);
    EXPECT_NEAR(line->GetCell(6)->m_Text->color.a, GameDefine::GetClassicColor(2).a, Near);

    partial.SetRemainCellValue({9});
    EXPECT_FALSE(line->SetRemianCellData());
    EXPECT_EQ(line->GetCell(8)->m_Text->text(), "9");
    EXPECT_TRUE(line->SetRemianCellData()) << "a full row has nothing to fill";
    EXPECT_EQ(line->m_RemainCellNum, 0);
}

TEST_F(LineItemTest, UndoingAnAddFadesTheCellsThatLostTheirNumbers)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->Show(&row, 0, nullptr, nullptr, nullptr, false);
    row.UndoAdd(6);
    line->UndoAdd();
    EXPECT_EQ(line->m_RemainCellNum, row.GetRemainNum());
    RunFrames(31);
    for (int column = 0; column < 9; ++column) {
        const CellItem& cell = *line->GetCell(column);
        const bool emptied = !row.m_CellDataArray[static_cast<std::size_t>(column)].HasValue();
        EXPECT_EQ(cell.m_Text->color.a < 0.01f, emptied) << column;
        EXPECT_EQ(cell.cellData() == nullptr, emptied) << column;
    }
}

TEST_F(LineItemTest, AClearedRowShrinksItsTilesAndIsHandedBackAfterItsTime)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->Show(&row, 0, nullptr, nullptr, nullptr, false);
    LineItem* handedBack = nullptr;
    line->ShowFindLineAni([&](LineItem* item) { handedBack = item; }, 0.4f);
    EXPECT_TRUE(line->m_LineParticle->isPlaying());
    RunFrames(23);
    EXPECT_EQ(handedBack, nullptr);
    RunFrames(2);
    EXPECT_EQ(handedBack, line);
    for (int column = 0; column < 9; ++column)
        EXPECT_NEAR(BgScale(*line->GetCell(column)), 0.0f, Near);
    line->UndoShow(0.3f);
    RunFrames(19);
    EXPECT_NEAR(BgScale(*line->GetCell(4)), 1.0f, Near);
}

struct SwapCase {
    GameMode mode;
    int lineDiffer, columnDiffer;
    Vector2 start;
};

TEST_F(LineItemTest, ASwappedNumberStartsFromItsPartnersPlace)
{
    const SwapCase cases[] = {{GameMode::Classic, 1, 2, {228.0f, -114.0f}},
                              {GameMode::Dynamic, -2, -1, {-114.0f, 228.0f}},
                              {GameMode::Survival, 1, 2, {228.0f, 114.0f}}};
    for (const SwapCase& c : cases) {
        LineItem* line = MakeLine(c.mode);
        line->Show(&row, 0, nullptr, nullptr, nullptr, false);
        line->SwapCellValue(3, c.lineDiffer, c.columnDiffer);
        EXPECT_NEAR(LabelPos(*line->GetCell(3)).x, c.start.x, Near);
        EXPECT_NEAR(LabelPos(*line->GetCell(3)).y, c.start.y, Near);
        RunFrames(37);
        EXPECT_NEAR(LabelPos(*line->GetCell(3)).x, 0.0f, Near);
    }
}

TEST_F(LineItemTest, RequestsByColumnReachTheirCellAndColumnsOutsideTheRowAreIgnored)
{
    LineItem* line = MakeLine(GameMode::Classic);
    line->Show(&row, 0, nullptr, nullptr, nullptr, false);
    line->CellChecked(2);
    EXPECT_TRUE(FrameShown(*line->GetCell(2)));
    line->PairFailure(2);
    EXPECT_FALSE(FrameShown(*line->GetCell(2)));
    line->HintSelect(5, true);
    EXPECT_EQ(line->GetCell(5)->m_BgImage->sprite, line->GetCell(5)->m_HintSprite);
    const Vector3 at = line->FindPair(5);
    EXPECT_NEAR(at.x, line->GetCellPosition(5).x, Near);
    EXPECT_NEAR(at.x, line->GetCell(5)->GetWorldPosition().x, Near);
    EXPECT_EQ(line->GetCell(5)->m_BgImage->sprite, line->GetCell(5)->m_CommonSprite) << "a pair takes the hint off";

    line->UndoPair(9);
    line->UndoPairStart(12);
    line->UndoPair2(-1);
    line->CellChecked(9);
    line->RewardProp(9, PropType::Hint);
    SUCCEED() << "nothing outside columns 0 to 8 is touched";
    for (int column = 0; column < 9; ++column)
        EXPECT_NE(line->GetCell(column)->m_Text->color, CellItem::PairColor) << column;
}

// ---- what a player sees ----

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* out)
{
    *out << s.width << "x" << s.height;
}

class BoardScreenshot : public LineItemTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        LineItemTest::SetUp();
        const ScreenSize size = GetParam();
        m_Screen = SdlRenderer::CreateOffscreen(size.width, size.height);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        m_Scale = static_cast<float>(size.width) / 1080.0f;
    }
    void TearDown() override
    {
        LineItemTest::TearDown();
        m_Screen.reset();
    }

    // The night sky behind the board, as the game's background draws it.
    Image* MakeBackground()
    {
        auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Sky", m_Layer)->transform());
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->sprite = Sprite::Gradient(Theme::Sky::Top, Theme::Sky::Bottom);
        image->raycastTarget = false;
        return image;
    }

    static std::string Folder()
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    // Layout units about the layer's centre (y up) to screen pixels (y down).
    Color Pixel(Vector2 layout) const
    {
        const ScreenSize size = GetParam();
        const int x = static_cast<int>(static_cast<float>(size.width) / 2.0f + layout.x * m_Scale);
        const int y = static_cast<int>(static_cast<float>(size.height) / 2.0f - layout.y * m_Scale);
        return m_Pixels.Get(x, y);
    }
    // Centre of a cell of the hand-built board: four rows hanging from y = 228.
    static Vector2 CellCentre(int rowIndex, int column)
    {
        return {(static_cast<float>(column) - 4.0f) * 114.0f, 228.0f - 4.0f - 55.0f - 114.0f * rowIndex};
    }
    // The brightest green over the middle of a cell, where its digit is drawn.
    float DigitGreen(int rowIndex, int column) const
    {
        float best = 0.0f;
        const Vector2 c = CellCentre(rowIndex, column);
        for (float dx = -20.0f; dx <= 20.0f; dx += 2.0f)
            for (float dy = -28.0f; dy <= 28.0f; dy += 2.0f)
                best = std::max(best, Pixel({c.x + dx, c.y + dy}).g);
        return best;
    }
    // Share of points on a circle of the cell that have the swap ring's colour.
    float RingShare(int rowIndex, int column, float radius) const
    {
        const Vector2 c = CellCentre(rowIndex, column);
        int hits = 0;
        constexpr int Samples = 72;
        for (int i = 0; i < Samples; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / Samples;
            const Color p = Pixel({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
            if (p.b > 0.55f && p.g > 0.45f && p.r < 0.5f)
                ++hits;
        }
        return static_cast<float>(hits) / Samples;
    }

    std::unique_ptr<SdlRenderer> m_Screen;
    Bitmap m_Pixels;
    float m_Scale = 0.5f;
};

Color Over(Color under, Color top)
{
    Color c = Color::Lerp(under, top, top.a);
    c.a = 1.0f;
    return c;
}

TEST_P(BoardScreenshot, TheBoardShowsSelectionHintClearedNumbersARewardAndTheSwapRing)
{
    MakeBackground();
    RectTransform* rows = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Rows", m_Layer)->transform());
    rows->SetSizeDelta({Theme::Board::Width, 4 * 114.0f});
    std::vector<LineData> data;
    data.emplace_back(0, std::initializer_list<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    data.emplace_back(1, std::initializer_list<std::int32_t>{1, 1, 1, 2, 1, 3, 1, 4, 1});
    data.emplace_back(2, std::initializer_list<std::int32_t>{5, 1, 6, 1, 7, 1, 8, 1, 9});
    data.emplace_back(3, std::initializer_list<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 1});
    data[0].m_CellDataArray[0].m_IsFind = true;
    data[0].m_CellDataArray[8].m_IsFind = true;
    data[1].m_CellDataArray[1].m_IsFind = true;
    data[2].m_CellDataArray[8].m_IsFind = true;
    data[2].m_CellDataArray[8].m_FindType = FindType::Hint;
    std::vector<CellData*> hint{&data[2].m_CellDataArray[5], &data[3].m_CellDataArray[5]};
    std::vector<LineItem*> lines;
    for (int i = 0; i < 4; ++i) {
        LineItem* line = LineItem::Create(rows->gameObject());
        board.Init(*line, GameMode::Classic);
        line->Show(&data[static_cast<std::size_t>(i)], i, i == 1 ? &data[1].m_CellDataArray[3] : nullptr, &hint,
                   nullptr, false);
        lines.push_back(line);
    }
    board.click = CellCheckType::SwapChecked;
    PointerEventData tap;
    lines[3]->GetCell(2)->OnPointerClick(tap);
    RunFrames(40);
    ASSERT_TRUE(m_Screen->SaveScreenshot(Folder() + "/board_" + std::to_string(GetParam().width) + ".png"));
    m_Pixels = m_Screen->ReadPixels();

    const Color skyAtRow0 = Pixel({-534.0f, CellCentre(0, 0).y});
    const Vector2 corner{-40.0f, -40.0f}; // inside a tile, away from its digit
    constexpr float Tolerance = 10.0f / 255.0f;
    const auto expectNear = [&](Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
    };
    expectNear(Pixel(CellCentre(0, 3) + corner), Over(skyAtRow0, Theme::Cell::Tile), "dark translucent tile");
    const Color skyAtRow2 = Pixel({-534.0f, CellCentre(2, 0).y});
    expectNear(Pixel(CellCentre(2, 5) + corner), Over(skyAtRow2, Theme::Cell::HintTile), "gold hint tile");
    // The selection frame runs along the tile's edge.
    const Color frame = Pixel(CellCentre(1, 3) + Vector2{0.0f, 55.0f - Theme::Cell::SelectFrameWidth / 2.0f});
    EXPECT_GT(std::min({frame.r, frame.g, frame.b}), 0.85f) << "crisp light frame";
    // Open digits are bright, cleared ones faint but there.
    const float open = DigitGreen(0, 3);
    const float cleared = DigitGreen(0, 0);
    const float tileGreen = Pixel(CellCentre(0, 0) + corner).g;
    EXPECT_GT(open, 0.6f);
    EXPECT_LT(cleared, open * 0.6f);
    EXPECT_GT(cleared, tileGreen + 0.04f) << "a cleared digit stays readable";
    // The reward icon sits in the top right corner of its cell, warm gold.
    const Vector2 iconAt = CellCentre(2, 8) + Vector2{55.0f, 55.0f} + Theme::Cell::RewardIconOffset;
    float bestGold = 0.0f;
    for (float dx = -14.0f; dx <= 14.0f; dx += 2.0f)
        for (float dy = -14.0f; dy <= 14.0f; dy += 2.0f) {
            const Color p = Pixel(iconAt + Vector2{dx, dy});
            bestGold = std::max(bestGold, std::min(p.r, p.g) - p.b);
        }
    EXPECT_GT(bestGold, 0.3f) << "gold reward icon";
    // The swap ring: an arc round the chosen cell, not a full circle.
    const float share = RingShare(3, 2, Theme::CellView::SwapRingDiameter / 2.0f - 0.5f - Theme::Cell::SwapRingWidth / 2.0f);
    EXPECT_GT(share, 0.3f);
    EXPECT_LT(share, 0.9f);
    EXPECT_EQ(RingShare(3, 3, Theme::CellView::SwapRingDiameter / 2.0f - 4.0f), 0.0f) << "no ring on the other cells";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardScreenshot, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

} // namespace
} // namespace pairwell
