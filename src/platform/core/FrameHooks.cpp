/*
 * Keeps one process-wide list of callbacks, each tagged with a phase, and calls those of a phase
 * in the order they were added.
 */
#include "platform/core/FrameHooks.h"

#include <algorithm>

namespace pairwell::platform {

std::vector<FrameHooks::Entry>& FrameHooks::Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

int FrameHooks::Add(FramePhase phase, Hook hook)
{
    static int nextId = 1;
    Entries().push_back({nextId, phase, std::move(hook)});
    return nextId++;
}

void FrameHooks::Remove(int id)
{
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
}

void FrameHooks::Run(FramePhase phase)
{
    // Hooks run from a copy, because one that calls Add or Remove would change the vector under
    // the loop.
    std::vector<Entry> snapshot;
    for (const auto& e : Entries())
        if (e.phase == phase)
            snapshot.push_back(e);
    for (const auto& e : snapshot)
        e.hook();
}

void FrameHooks::RunAll()
{
    Run(FramePhase::Input);
    RunAfter(FramePhase::Input);
}

void FrameHooks::RunAfter(FramePhase phase)
{
    // The + 1 leaves out the given phase: after Layout come Draw, Commit and Destroy.
    for (int p = static_cast<int>(phase) + 1; p <= static_cast<int>(FramePhase::Destroy); ++p)
        Run(static_cast<FramePhase>(p));
}

} // namespace pairwell::platform
