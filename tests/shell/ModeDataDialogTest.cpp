#include "shell/ModeDataDialog.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ModeDataItem.h"
#include "shell/SettingsFixture.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::PointerInput;
using platform::Vector2;
using settingstest::SettingsTest;

// The middle of the page in view, in reference units from the top left.
constexpr Vector2 PageMiddle{540.0f, 1000.0f};
constexpr float ScreenMiddleX = 540.0f;

class ModeDataDialogTest : public SettingsTest {
protected:
    void OpenStatistics()
    {
        Launch();
        Open("DataBtn");
        ASSERT_NE(Window(), nullptr);
    }

    static ModeDataDialog* Window()
    {
        return dynamic_cast<ModeDataDialog*>(UIManager::Instance().GetUI(ModeDataDialog::Name));
    }

    // A finger moved across the page in even steps, one a frame, then lifted.
    static void Swipe(float dx, int frames)
    {
        PointerInput::Down(PointerInput::ReferenceToWindow(PageMiddle));
        RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            PointerInput::Move(PointerInput::ReferenceToWindow(PageMiddle + Vector2{dx * static_cast<float>(i) / frames, 0}));
            RunFrames(1);
        }
        PointerInput::Up(PointerInput::ReferenceToWindow(PageMiddle + Vector2{dx, 0}));
        RunFrames(30); // the slide into place
    }

    // The modes of the pages from left to right as the screen shows them.
    static std::vector<GameMode> ShownLeftToRight()
    {
        std::vector<std::pair<float, GameMode>> pages;
        for (const auto& ref : Window()->m_ModeItemList) {
            const auto node = Find(ref->gameObject()->name());
            if (node)
                pages.emplace_back(node->rect.center().x, ref->ShownMode());
        }
        std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<GameMode> modes;
        for (const auto& page : pages)
            modes.push_back(page.second);
        return modes;
    }

    // The mode of the page whose middle is the screen's.
    static std::optional<GameMode> ModeInView()
    {
        for (const auto& ref : Window()->m_ModeItemList)
            if (const auto node = Find(ref->gameObject()->name());
                node && std::fabs(node->rect.center().x - ScreenMiddleX) < 1.0f)
                return ref->ShownMode();
        return std::nullopt;
    }

    static std::string Title()
    {
        const auto window = Find(ModeDataDialog::Name);
        const auto title = window ? Find(*window, "TitleText") : std::nullopt;
        return title ? title->text.value_or("") : "<no title>";
    }

    // The dot that is white and large.
    static int CurrentDot()
    {
        int current = -1;
        const auto& points = Window()->m_Points;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i]->color == platform::Color::White() &&
                points[i]->rectTransform()->sizeDelta().x == Theme::ModeData::DotOnSize)
                current = current == -1 ? static_cast<int>(i) : -2;
        return current;
    }

    void ExpectShowing(GameMode mode, const char* title)
    {
        EXPECT_EQ(ModeInView(), mode);
        EXPECT_EQ(Window()->m_Index, static_cast<int>(mode));
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(CurrentDot(), static_cast<int>(mode));
        const std::vector<GameMode> row = ShownLeftToRight();
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(static_cast<int>(row[0]), (static_cast<int>(mode) + 2) % 3) << "left of " << title;
        EXPECT_EQ(static_cast<int>(row[2]), (static_cast<int>(mode) + 1) % 3) << "right of " << title;
    }
};

TEST_F(ModeDataDialogTest, OpensOnClassicWithSurvivalToItsLeftAndDynamicToItsRight)
{
    OpenStatistics();
    EXPECT_EQ(ShownLeftToRight(), (std::vector<GameMode>{GameMode::Survival, GameMode::Classic, GameMode::Dynamic}));
    ExpectShowing(GameMode::Classic, "CLASSIC MODE");
}

TEST_F(ModeDataDialogTest, ItsFieldsAppearInTheDumpUnderTheirNames)
{
    OpenStatistics();
    const auto window = Find(ModeDataDialog::Name);
    ASSERT_TRUE(window.has_value());
    for (const char* name : {"CloseBtn", "TitleText", "TotalScoreText", "PageParent", "Points", "DoneNumText",
                             "BestScoreText", "FastestTimeText", "TotalTimeText", "TotalPairNumText"})
        EXPECT_TRUE(Find(*window, name).has_value()) << name;
}

TEST_F(ModeDataDialogTest, ThreeSwipesInOneDirectionComeBackToClassic)
{
    struct Case {
        float dx;
        std::vector<std::pair<GameMode, const char*>> shown;
    };
    const Case cases[] = {
        {-600.0f, {{GameMode::Dynamic, "DYNAMIC MODE"}, {GameMode::Survival, "SURVIVAL MODE"}, {GameMode::Classic, "CLASSIC MODE"}}},
        {600.0f, {{GameMode::Survival, "SURVIVAL MODE"}, {GameMode::Dynamic, "DYNAMIC MODE"}, {GameMode::Classic, "CLASSIC MODE"}}},
    };
    OpenStatistics();
    for (const Case& c : cases)
        for (const auto& [mode, title] : c.shown) {
            SCOPED_TRACE(title);
            Swipe(c.dx, 20);
            ExpectShowing(mode, title);
        }
}

TEST_F(ModeDataDialogTest, AShortFastFlickTurnsThePageAndTheSameMoveMadeSlowlySpringsBack)
{
    struct Case {
        const char* name;
        float dx;
        int frames;
        GameMode shown;
    };
    // In a row on one window: each case starts where the one before left the carousel.
    const Case cases[] = {
        {"slow to the left", -200.0f, 60, GameMode::Classic},
        {"fast to the left", -200.0f, 4, GameMode::Dynamic},
        {"slow to the right", 200.0f, 60, GameMode::Dynamic},
        {"fast to the right", 200.0f, 4, GameMode::Classic},
        {"fast to the right again", 200.0f, 4, GameMode::Survival},
    };
    OpenStatistics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Swipe(c.dx, c.frames);
        EXPECT_EQ(ModeInView(), c.shown);
        EXPECT_EQ(Window()->m_Index, static_cast<int>(c.shown));
        EXPECT_EQ(CurrentDot(), static_cast<int>(c.shown));
    }
}

TEST_F(ModeDataDialogTest, DraggingHalfAPageSelectsTheNextModeBeforeTheFingerIsLifted)
{
    OpenStatistics();
    PointerInput::Down(PointerInput::ReferenceToWindow(PageMiddle));
    RunFrames(1);
    for (int i = 1; i <= 40; ++i) {
        PointerInput::Move(PointerInput::ReferenceToWindow(PageMiddle - Vector2{500.0f * i / 40.0f, 0}));
        RunFrames(1);
    }
    RunFrames(10);
    EXPECT_EQ(Title(), "DYNAMIC MODE");
    EXPECT_EQ(CurrentDot(), static_cast<int>(GameMode::Dynamic));
    PointerInput::Up(PointerInput::ReferenceToWindow(PageMiddle - Vector2{500.0f, 0}));
    RunFrames(30);
    ExpectShowing(GameMode::Dynamic, "DYNAMIC MODE");
}

TEST_F(ModeDataDialogTest, ADragThatStartsDuringTheSlideIsIgnored)
{
    OpenStatistics();
    ModeDataDialog* dialog = Window();
    dialog->OnDragStart();
    dialog->OnDragEnd(-400.0f); // a turn to the next page: the strip slides for 0.2 s
    ASSERT_TRUE(dialog->m_IsAutoMove);
    dialog->OnDragStart();
    dialog->OnDragKeep(-400.0f);
    dialog->OnDragEnd(-400.0f);
    RunFrames(30);
    ExpectShowing(GameMode::Dynamic, "DYNAMIC MODE");
}

TEST_F(ModeDataDialogTest, APageShowsTheModesFiguresAndTotalScore)
{
    const auto key = [](const char* format) { return GameDefine::ModeKey(format, GameMode::Classic); };
    PlayerPrefsUtil::SetInt(key(GameDefine::ModeDoneNumKey), 4);
    PlayerPrefsUtil::SetInt(key(GameDefine::HighestScoreKey), 1234);
    PlayerPrefsUtil::SetInt(key(GameDefine::FastestTimeKey), 75);
    PlayerPrefsUtil::SetInt(key(GameDefine::TotalTimeKey), 3725);
    PlayerPrefsUtil::SetInt(key(GameDefine::TotalPairNumKey), 56);
    PlayerPrefsUtil::SetInt(key(GameDefine::TotalScoreKey), 98765);
    PlayerPrefsUtil::SetInt(GameDefine::ModeKey(GameDefine::TotalScoreKey, GameMode::Dynamic), 321);
    OpenStatistics();
    const ModeDataItem* classic = Window()->m_ModeItemList[1].Get();
    ASSERT_EQ(classic->ShownMode(), GameMode::Classic);
    EXPECT_EQ(classic->m_DoneNumText->text(), "4");
    EXPECT_EQ(classic->m_BestScoreText->text(), "1234");
    EXPECT_EQ(classic->m_FastestTimeText->text(), "01:15");
    EXPECT_EQ(classic->m_TotalTimeText->text(), "01:02:05");
    EXPECT_EQ(classic->m_TotalPairNumText->text(), "56");
    EXPECT_EQ(Find("TotalScoreText")->text, "98765");
    const ModeDataItem* dynamic = Window()->m_ModeItemList[2].Get();
    EXPECT_EQ(dynamic->m_FastestTimeText->text(), "00:00") << "no completed game yet";
    EXPECT_EQ(dynamic->m_DoneNumText->text(), "0");
    Swipe(-600.0f, 20);
    EXPECT_EQ(Find("TotalScoreText")->text, "321");
}

TEST(ModeDataItemTest, TimesReadAsMinutesAndSecondsWithHoursOnlyFromOneHour)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
        {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ModeDataItem::FormatTime(seconds), text) << seconds;
}

} // namespace
} // namespace pairwell
