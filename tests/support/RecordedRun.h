#pragma once

// One run of the program in a child process, recorded frame by frame: either a script played
// back, or a scripted player that plays a list of actions and writes the script it played.

#include "ForkedChild.h"
#include "GameProbe.h"
#include "ScriptedPlayer.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pairwell::test {

class RecordedRun {
public:
    std::vector<GameProbe::Frame> frames; // index = completed frame
    std::string script;                   // what the player played; empty for a script run
    std::vector<ScriptedPlayer::Mark> marks;
    std::string error;                    // the player's, or how the run ended badly
    int exitCode = -1;

    // Plays the actions on the data folder as it is (prepare it first).
    static RecordedRun Play(const std::filesystem::path& dataDir, const std::vector<ScriptedPlayer::Action>& actions)
    {
        return Run([&](ForkedChild::Writer& out) {
            ScriptedPlayer player(actions);
            player.Install();
            const int code = RunRecording(GameProbe::Options(dataDir), out);
            out.Send("S" + player.Script());
            out.Send("M" + EncodeMarks(player.Marks()));
            if (!player.Error().empty())
                out.Send("E" + player.Error());
            return code;
        });
    }

    // Runs a script file on the data folder as it is.
    static RecordedRun Replay(const std::filesystem::path& dataDir, const std::filesystem::path& scriptFile)
    {
        return Run([&](ForkedChild::Writer& out) {
            CommandLine::Options options = GameProbe::Options(dataDir);
            options.script = scriptFile;
            return RunRecording(std::move(options), out);
        });
    }

    static void WriteScript(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

    const GameProbe::Frame& Last() const
    {
        static const GameProbe::Frame none;
        return frames.empty() ? none : frames.back();
    }

private:
    static RecordedRun Run(const ForkedChild::Body& body)
    {
        RecordedRun run;
        ForkedChild child = ForkedChild::Start(body);
        if (!child.Started()) {
            run.error = "the child could not be started";
            return run;
        }
        while (std::optional<std::string> message = child.Next())
            run.Take(*message);
        const int status = child.Wait();
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (run.exitCode != 0 && run.error.empty())
            run.error = fmt::format("the program ended with status {}", status);
        return run;
    }

    static int RunRecording(CommandLine::Options options, ForkedChild::Writer& out)
    {
        GameProbe::EachFrame([&out](long long frame) { out.Send("F" + GameProbe::Capture(frame).Encode()); });
        return GameProbe::RunProgram(std::move(options));
    }

    void Take(const std::string& message)
    {
        if (message.empty())
            return;
        const std::string body = message.substr(1);
        switch (message[0]) {
        case 'F': frames.push_back(GameProbe::Frame::Decode(body)); break;
        case 'S': script = body; break;
        case 'M': marks = DecodeMarks(body); break;
        case 'E': error = body; break;
        default: break;
        }
    }

    static std::string EncodeMarks(const std::vector<ScriptedPlayer::Mark>& marks)
    {
        std::string text;
        for (const ScriptedPlayer::Mark& mark : marks)
            text += fmt::format("{} {} {} {}\n", static_cast<int>(mark.move), mark.first, mark.last, mark.scriptEnd);
        return text;
    }

    static std::vector<ScriptedPlayer::Mark> DecodeMarks(const std::string& text)
    {
        std::vector<ScriptedPlayer::Mark> marks;
        std::istringstream in(text);
        int move = 0;
        ScriptedPlayer::Mark mark{ScriptedPlayer::Move::Pair};
        while (in >> move >> mark.first >> mark.last >> mark.scriptEnd) {
            mark.move = static_cast<ScriptedPlayer::Move>(move);
            marks.push_back(mark);
        }
        return marks;
    }
};

} // namespace pairwell::test
