#pragma once

// The season pass windows over a real window layer (see FlowWindowTest), registered by name,
// with a profile at a chosen level and the offer already seen unless a test wants it.

#include "data/PlayerDataModule.h"
#include "flow/FlowWindowFixture.h"
#include "pass/PassExtraItem.h"
#include "pass/PassInfoItem.h"
#include "pass/PassWindows.h"
#include "pass/TenPassItem.h"
#include "pass/TenPassPanel.h"
#include "pass/TenPassShowGetReward.h"
#include "pass/TenPassShowReward.h"
#include "board/RemindMark.h"
#include "platform/ui/Slider.h"
#include "shell/ButtonTouchEffect.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace pairwell::passtest {

using namespace flowtest;

class PassWindowTest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        PassWindows::RegisterTemplates();
    }

    void TearDown() override
    {
        PassWindows::UnregisterTemplates();
        FlowWindowTest::TearDown();
    }

    static PlayerDataModule& Profile() { return PlayerDataModule::Instance(); }

    // The season at a level, the offer seen (so it does not cover the panel).
    static void AtLevel(int level, int exp = 0, bool offerSeen = true)
    {
        Profile().SetTenPassCurrentLevel(level);
        Profile().SetTenPassCurrentExp(exp);
        Profile().SetTenPassCurrentIsShowPass(offerSeen);
    }

    // The panel, opened and past its first frame.
    static TenPassPanel* OpenPanel()
    {
        auto* panel = dynamic_cast<TenPassPanel*>(Manager().ShowUI(TenPassPanel::Name));
        EXPECT_NE(panel, nullptr);
        RunFrames(1);
        return panel;
    }

    static GameObject* Row(TenPassPanel* panel, int index)
    {
        return Find(panel->gameObject(), fmt::format("PassInfoItem {}", index));
    }

    static TenPassItem* Slot(TenPassPanel* panel, int index, bool isPass)
    {
        GameObject* slot = Find(Row(panel, index), isPass ? "PassItem" : "FreeItem");
        return slot != nullptr ? slot->GetComponent<TenPassItem>() : nullptr;
    }

    // What a slot shows: which of its three marks is up.
    static PassRewardState Shown(const PassSlotMarks& marks)
    {
        if (marks.m_CollectedObj->activeSelf())
            return PassRewardState::Awarded;
        if (marks.m_LockObj->activeSelf())
            return PassRewardState::Locked;
        EXPECT_TRUE(marks.m_RemindMark->isPlaying()) << "a claimable slot bobs its badge";
        return PassRewardState::Unlocked;
    }

    static int Count(const std::vector<std::string>& reports, const std::string& event)
    {
        return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                              [&](const std::string& line) { return line.rfind(event, 0) == 0; }));
    }

    // Lets a window's opening or closing animation end.
    static void Settle() { RunFrames(40); }
};

} // namespace pairwell::passtest
