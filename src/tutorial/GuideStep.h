#pragma once

#include "rules/FindType.h"
#include "rules/LinkType.h"
#include "tutorial/GuideFunc.h"

#include <string>

namespace pairwell {

// One step of a lesson: its message, how many pairs it asks for, what else it teaches and the
// link and value rules the board is narrowed to meanwhile.
struct GuideStep {
    int m_Index = 0;
    // May hold rich-text colour and size tags.
    std::string m_Message;
    int m_TargetNum = 0;
    // Before the last pair the player is told it is their turn.
    bool m_NeedYourTurn = false;
    GuideFunc m_GuideFunc = GuideFunc::None;
    LinkType m_LinkType = LinkType::None;
    MergeType m_MergeType = MergeType::Freedom;
};

} // namespace pairwell
