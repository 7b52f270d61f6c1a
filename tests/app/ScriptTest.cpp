#include "app/Script.h"
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using pairwell::Script;
using pairwell::ScriptInput;
using pairwell::ScriptRunner;
using pairwell::platform::Vector2;

TEST(ScriptParse, ReadsEveryCommandWithCommentsAndBlankLines)
{
    const auto result = Script::Parse("# a test\n"
                                      "wait 30              # frames\n"
                                      "\n"
                                      "tap 540 960\r\n"
                                      "down 300 900\n"
                                      "\tmove 420.5 900\n"
                                      "up 420 900\n"
                                      "back\n"
                                      "background\n"
                                      "foreground\n"
                                      "screenshot out.png\n"
                                      "quit",
                                      "script.txt");
    ASSERT_FALSE(result.error) << *result.error;
    using K = Script::Kind;
    const std::vector<K> kinds = {K::Wait, K::Tap, K::Down, K::Move, K::Up, K::Back,
                                  K::Background, K::Foreground, K::Screenshot, K::Quit};
    ASSERT_EQ(result.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(result.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(result.commands[0].frames, 30);
    EXPECT_EQ(result.commands[1].line, 4);
    EXPECT_FLOAT_EQ(result.commands[3].position.x, 420.5f);
    EXPECT_FLOAT_EQ(result.commands[3].position.y, 900.0f);
    EXPECT_EQ(result.commands[8].file, "out.png");
}

TEST(ScriptParse, EveryMalformedLineIsNamedWithItsNumber)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\ntap 540\n", "script.txt:2: tap needs two numbers"},
        {"tap 540 960 3", "script.txt:1: tap needs two numbers"},
        {"tap x 960", "script.txt:1: tap needs two numbers"},
        {"tap 1e3 960", "script.txt:1: tap needs two numbers"},
        {"tap 540 nan", "script.txt:1: tap needs two numbers"},
        {"tap 1081 960", "script.txt:1: tap is outside the 1080 x 1920 screen"},
        {"tap -1 960", "script.txt:1: tap is outside the 1080 x 1920 screen"},
        {"down 1 2\n\n# c\ndown 3 4", "script.txt:4: down needs the pointer up first"},
        {"down 1 2\ntap 3 4", "script.txt:2: tap needs the pointer up first"},
        {"move 1 2", "script.txt:1: move needs the pointer held down (down first)"},
        {"up 1 2", "script.txt:1: up needs the pointer held down (down first)"},
        {"down 1 2\nup 1 2\nup 1 2", "script.txt:3: up needs the pointer held down (down first)"},
        {"move 1", "script.txt:1: move needs two numbers"},
        {"wait", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"wait -1", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"wait 2.5", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"wait 100000001", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"wait 99999999999999999999", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"wait 1 2", "script.txt:1: wait needs a number of frames from 0 to 100000000"},
        {"back now", "script.txt:1: back takes no arguments"},
        {"background 1", "script.txt:1: background takes no arguments"},
        {"foreground x", "script.txt:1: foreground takes no arguments"},
        {"quit 0", "script.txt:1: quit takes no arguments"},
        {"screenshot", "script.txt:1: screenshot needs one file name ending in .png"},
        {"screenshot a.jpg", "script.txt:1: screenshot needs one file name ending in .png"},
        {"screenshot a b.png", "script.txt:1: screenshot needs one file name ending in .png"},
        {"jump 1 2", "script.txt:1: unknown command jump"},
        {"TAP 1 2", "script.txt:1: unknown command TAP"},
    };
    for (const Case& c : cases) {
        const auto result = Script::Parse(c.text, "script.txt");
        ASSERT_TRUE(result.error) << c.text;
        EXPECT_EQ(*result.error, c.message);
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(ScriptParse, EmptyScriptHasNoCommands)
{
    for (const char* text : {"", "\n\n", "# only a comment\n   \t\n"}) {
        const auto result = Script::Parse(text, "s");
        EXPECT_FALSE(result.error);
        EXPECT_TRUE(result.commands.empty());
    }
}

// Writes down what the script did, one entry per frame.
class RecordingInput : public ScriptInput {
public:
    void PointerDown(Vector2 p) override { Add("down", p); }
    void PointerMove(Vector2 p) override { Add("move", p); }
    void PointerUp(Vector2 p) override { Add("up", p); }
    void BackKey() override { Add("back"); }
    void Background() override { Add("background"); }
    void Foreground() override { Add("foreground"); }
    bool Screenshot(const std::string& file) override
    {
        Add("screenshot " + file);
        return file != "fail.png";
    }
    void Quit() override { Add("quit"); }

    void Add(const std::string& what) { m_Log.push_back("f" + std::to_string(m_Frame) + " " + what); }
    void Add(const std::string& what, Vector2 p)
    {
        Add(what + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }

    int m_Frame = 0;
    std::vector<std::string> m_Log;
};

class ScriptRunnerPlay : public ::testing::Test {
protected:
    // Runs the script for that many frames, drawing after each.
    void Play(const char* text, int frames)
    {
        const auto parsed = Script::Parse(text, "s");
        ASSERT_FALSE(parsed.error);
        m_Runner = std::make_unique<ScriptRunner>(parsed.commands, m_Input);
        for (m_Input.m_Frame = 0; m_Input.m_Frame < frames; ++m_Input.m_Frame) {
            m_Runner->Step();
            m_Runner->AfterDraw();
        }
    }

    RecordingInput m_Input;
    std::unique_ptr<ScriptRunner> m_Runner;
};

TEST_F(ScriptRunnerPlay, PlaysCommandsFrameByFrame)
{
    Play("wait 2\n"
         "tap 540 960\n"
         "background\n"
         "foreground\n"
         "down 1080 0\n"
         "move 0 1920\n"
         "screenshot a.png\n"
         "up 0 1920\n"
         "wait 0\n"
         "back\n"
         "quit\n"
         "back\n",
         12);
    const std::vector<std::string> expected = {
        "f2 down 540,960", "f3 up 540,960", "f4 background", "f4 foreground", "f4 down 1080,0",
        "f5 move 0,1920",  "f6 up 0,1920",  "f6 screenshot a.png", "f7 back", "f8 quit",
    };
    EXPECT_EQ(m_Input.m_Log, expected);
    EXPECT_TRUE(m_Runner->Finished());
    EXPECT_FALSE(m_Runner->Failed());
}

TEST_F(ScriptRunnerPlay, ReportsAScreenshotThatCouldNotBeSaved)
{
    Play("screenshot fail.png\nscreenshot ok.png\n", 2);
    EXPECT_EQ(m_Input.m_Log, (std::vector<std::string>{"f0 screenshot fail.png", "f0 screenshot ok.png"}));
    EXPECT_TRUE(m_Runner->Failed());
}

TEST_F(ScriptRunnerPlay, IsNotFinishedWhileWaiting)
{
    Play("wait 5\n", 4);
    EXPECT_FALSE(m_Runner->Finished());
    m_Runner->Step();
    EXPECT_TRUE(m_Runner->Finished());
}

} // namespace
