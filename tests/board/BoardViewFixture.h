#pragma once

#include "board/CellItem.h"
#include "board/LineItem.h"
#include "data/PlayerDataModule.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "rules/LineData.h"
#include "shell/EventManager.h"
#include "support/PlatformFixture.h"

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::boardtest {

using namespace pairwell::platform;

// What the cells asked of the board, and what it answers: the board's side of the callbacks,
// scripted per test.
struct BoardAnswers {
    CellCheckType click = CellCheckType::None;
    SwipeType pressEnter = SwipeType::None; // to a pointer-down
    SwipeType enter = SwipeType::None;      // to a held pointer entering
    CellCheckType press = CellCheckType::None;

    std::vector<std::string> calls;

    void Init(LineItem& line, GameMode mode, ScrollRect* scroll = nullptr)
    {
        line.Init(
            mode, scroll,
            [this](CellData* cell) {
                calls.push_back(Describe("click", cell));
                return click;
            },
            [this](CellData* cell, bool isDown) {
                calls.push_back(Describe(isDown ? "down" : "enter", cell));
                return isDown ? pressEnter : enter;
            },
            [this](CellData* cell) { calls.push_back(Describe("pressStart", cell)); },
            [this](CellData* cell) {
                calls.push_back(Describe("press", cell));
                return press;
            });
    }

    static std::string Describe(const char* what, const CellData* cell)
    {
        return cell == nullptr ? std::string(what) + " none"
                               : std::string(what) + " " + std::to_string(cell->m_Pos.x) + "-" +
                                     std::to_string(cell->m_Pos.y);
    }
};

// Counts the raises of one event name and keeps the last payload list.
struct EventProbe {
    explicit EventProbe(std::string name) : m_Name(std::move(name))
    {
        EventManager::Instance().RegisterEvent(m_Name, {this, &EventProbe::Heard});
    }
    ~EventProbe()
    {
        if (EventManager::CheckInstance())
            EventManager::Instance().RemoveEvent(m_Name, {this, &EventProbe::Heard});
    }
    EventProbe(const EventProbe&) = delete;
    EventProbe& operator=(const EventProbe&) = delete;

    void Heard(const EventInfo& info)
    {
        ++count;
        values = info.ValueList.value_or(std::vector<std::any>{});
    }

    int count = 0;
    std::vector<std::any> values;

private:
    std::string m_Name;
};

// A root layer laid out in 1080 x 1920 units on a 540 x 960 null screen, a memory preference
// store, and one row view under the layer's centre.
class BoardViewTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        SortingLayers::Reset();
        UiSystem::Install(&m_Renderer);
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        m_Layer = GameObject::Create<RectTransform>("Board");
        m_Layer->AddComponent<Canvas>();
        m_Scaler = m_Layer->AddComponent<CanvasScaler>();
        m_Layer->AddComponent<GraphicRaycaster>();
    }

    void TearDown() override
    {
        PlatformFixture::TearDown();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        PlayerPrefs::Uninstall();
        UiSystem::Uninstall();
    }

    // A row view at the layer's centre, initialised with the scripted board.
    LineItem* MakeLine(GameMode mode, ScrollRect* scroll = nullptr)
    {
        LineItem* line = LineItem::Create(m_Layer);
        auto* rect = static_cast<RectTransform*>(line->transform());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        board.Init(*line, mode, scroll);
        return line;
    }

    // A cell of a shown model row: row index 3, "1 2 3 4 5 6 7 8 9".
    CellItem* MakeCell(GameMode mode = GameMode::Classic, int column = 4)
    {
        m_Line = MakeLine(mode);
        m_Line->Show(&row, 0, nullptr, nullptr, nullptr, false);
        RunFrames(1);
        return m_Line->GetCell(column);
    }

    static Vector2 LabelPos(const CellItem& cell) { return cell.m_TextRect->anchoredPosition(); }
    static float LabelScale(const CellItem& cell) { return cell.m_TextRect->localScale().x; }
    static float LabelAngle(const CellItem& cell) { return cell.m_TextRect->localEulerAngles().z; }
    static Color LabelColor(const CellItem& cell) { return cell.m_Text->color; }
    static float BgScale(const CellItem& cell) { return cell.m_BgImage->transform()->localScale().x; }
    static bool Shown(const GameObject* object) { return object != nullptr && object->activeSelf(); }
    static bool RingShown(const CellItem& cell) { return Shown(cell.m_SwapRect->gameObject()); }
    static bool FrameShown(const CellItem& cell) { return Shown(cell.m_CheckedObj); }
    static bool IconShown(const CellItem& cell) { return Shown(cell.m_PropImage->gameObject()); }

    static void ExpectColor(Color actual, Color expected, const std::string& what)
    {
        constexpr float Tolerance = 0.02f;
        EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
        EXPECT_NEAR(actual.a, expected.a, Tolerance) << what;
    }

    // Whole frames of 1/60 s covering seconds.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    BoardAnswers board;
    LineData row{3, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    LineItem* m_Line = nullptr;
    GameObject* m_Layer = nullptr;
    CanvasScaler* m_Scaler = nullptr;
    NullRenderer m_Renderer{{540, 960}};
};

} // namespace pairwell::boardtest
