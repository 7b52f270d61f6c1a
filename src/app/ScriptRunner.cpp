#include "app/ScriptRunner.h"

#include "platform/core/Log.h"

namespace pairwell {

ScriptRunner::ScriptRunner(std::vector<Script::Command> commands, ScriptInput& input, std::string sourceName)
    : m_Commands(std::move(commands)), m_Input(input), m_SourceName(std::move(sourceName))
{
}

void ScriptRunner::Step()
{
    if (m_PendingUp) {
        m_Input.PointerUp(*m_PendingUp);
        m_PendingUp.reset();
        return;
    }
    if (m_WaitLeft > 0) {
        --m_WaitLeft;
        return;
    }
    while (m_Next < m_Commands.size())
        if (Run(m_Commands[m_Next++]))
            return;
}

bool ScriptRunner::Run(const Script::Command& command)
{
    using Kind = Script::Kind;
    switch (command.kind) {
    case Kind::Wait:
        m_WaitLeft = command.frames;
        if (m_WaitLeft == 0)
            return false;
        --m_WaitLeft;
        return true;
    case Kind::Tap:
        m_Input.PointerDown(command.position);
        m_PendingUp = command.position;
        return true;
    case Kind::Down: m_Input.PointerDown(command.position); return true;
    case Kind::Move: m_Input.PointerMove(command.position); return true;
    case Kind::Up: m_Input.PointerUp(command.position); return true;
    case Kind::Back: m_Input.BackKey(); return true;
    case Kind::Background: m_Input.Background(); return false;
    case Kind::Foreground: m_Input.Foreground(); return false;
    case Kind::Screenshot:
    case Kind::Dump:
        if (m_Drawn)
            Save(command);
        else
            m_Saves.push_back(command);
        return false;
    case Kind::Quit:
        m_Input.Quit();
        m_Next = m_Commands.size();
        return true;
    }
    return false;
}

void ScriptRunner::AfterDraw()
{
    m_Drawn = true;
    for (const Script::Command& command : m_Saves)
        Save(command);
    m_Saves.clear();
}

void ScriptRunner::Save(const Script::Command& command)
{
    const bool dump = command.kind == Script::Kind::Dump;
    if (dump ? m_Input.Dump(command.file) : m_Input.Screenshot(command.file))
        return;
    platform::Log::Error("{}:{}: {} {} could not be saved", m_SourceName, command.line, dump ? "dump" : "screenshot",
                         command.file);
    m_Failed = true;
}

bool ScriptRunner::Finished() const
{
    return m_Next >= m_Commands.size() && m_WaitLeft == 0 && !m_PendingUp && m_Saves.empty();
}

} // namespace pairwell
