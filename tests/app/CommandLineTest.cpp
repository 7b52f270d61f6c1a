/*
 * Covers the command line at two levels. The first tests hand argument lists to the parser and
 * look at the options or the exact error text it returns. The SceneOption tests start the built
 * program through a shell in a folder of its own, then read its exit code and the files it wrote.
 * The parser reports a problem through an optional error, so each test checks that before it
 * trusts the options or prints the message.
 */
#include "app/CommandLine.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using pairwell::CommandLine;

// Lets a test pass a braced list. The views point at string literals, so they stay valid after the
// vector is gone.
CommandLine::Result Parse(std::vector<std::string_view> args)
{
    return CommandLine::Parse(args);
}

TEST(CommandLine, DefaultsWithoutArguments)
{
    const auto result = Parse({});
    ASSERT_FALSE(result.error);
    const auto& o = result.options;
    // Options that were not given stay unset, which keeps a missing seed apart from a seed of 0;
    // width and height always hold a number.
    EXPECT_FALSE(o.dataDir);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.offscreen);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.script);
    EXPECT_FALSE(o.screenshot);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, ReadsEveryOptionInBothForms)
{
    // Mixes a value in the next argument with a value after an equals sign. The seed is the
    // largest unsigned 64-bit number, which a signed or floating-point parse would not return
    // intact.
    const auto result = Parse({"--data-dir", "/tmp/pw", "--seed=18446744073709551615", "--size", "1080x1920",
                               "--offscreen", "--frames=30", "--script", "in.txt", "--screenshot", "out.png"});
    ASSERT_FALSE(result.error) << *result.error;
    const auto& o = result.options;
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/pw"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, std::filesystem::path("in.txt"));
    EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"-h"}).options.help);
}

TEST(CommandLine, EveryMalformedOptionIsNamed)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    // Some rows sit right at a limit. The second to last digit group of the long seed is one past
    // the 64-bit maximum, so it must be refused and not wrap to 0; 0x960 is a width of zero, not a
    // hexadecimal number; .png has an ending but no name. The last row shows that a valid option
    // earlier does not hide a bad one later.
    const Case cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"-x"}, "unknown option -x"},
        {{"game.txt"}, "unexpected argument game.txt"},
        {{"--seed"}, "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--size", "540x"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--size", "540x960x2"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--size", "99999x960"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--size"}, "--size needs WIDTHxHEIGHT in pixels, like 540x960"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "ten"}, "--frames needs a whole number of at least 1"},
        {{"--frames"}, "--frames needs a whole number of at least 1"},
        {{"--script"}, "--script needs a file"},
        {{"--script="}, "--script needs a file"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png"},
        {{"--screenshot", ".png"}, "--screenshot needs a file name ending in .png"},
        {{"--screenshot"}, "--screenshot needs a file name ending in .png"},
        {{"--offscreen=yes"}, "--offscreen takes no value"},
        {{"--frames", "5", "--bogus"}, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.args);
        // Stops here when there is no error, since the next line reads the optional.
        ASSERT_TRUE(result.error) << c.message;
        EXPECT_EQ(*result.error, c.message);
    }
}

TEST(CommandLine, UsageListsEveryOption)
{
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--data-dir", "--seed", "--size", "--offscreen", "--frames", "--script", "--screenshot",
                               "--scene", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLine, SceneTakesExactlyTheNamesOfTheGamesScenes)
{
    for (const char* name : {"Home", "Game", "DynamicGame", "SurvivalGame", "Guide", "FirstGame"}) {
        const auto result = Parse({"--scene", name});
        ASSERT_FALSE(result.error) << name << ": " << *result.error;
        EXPECT_EQ(result.options.scene, name);
    }
    EXPECT_FALSE(Parse({}).options.scene);
    // Names must match exactly: a small letter, a trailing space or an empty value is refused, and
    // so are plausible names outside the list.
    for (std::string_view bad : {"home", "Loading", "Classic", "Home ", ""}) {
        const auto result = Parse({"--scene", bad});
        ASSERT_TRUE(result.error) << bad;
        EXPECT_EQ(*result.error, "--scene needs one of Home, Game, DynamicGame, SurvivalGame, Guide, FirstGame") << bad;
    }
}

// The program itself, as a player's shell starts it.
class SceneOption : public ::testing::Test {
protected:
    int Run(const std::string& arguments)
    {
        // The two variables before the program's name apply to this one process and let it run
        // without a display or sound. The arguments go in as written, so the shell splits them at
        // spaces. Each run overwrites out.txt and err.txt.
        const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                                    PAIRWELL_BINARY_DIR + "/pairwell --data-dir " + (m_Folder / "data").string() +
                                    " " + arguments + " >" + (m_Folder / "out.txt").string() + " 2>" +
                                    (m_Folder / "err.txt").string();
        const int status = std::system(command.c_str());
        // The result of system is a wait status, and an exit code can be taken from it only after
        // a normal exit. A program ended by a signal gives -1, which no exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) const
    {
        // A file that does not exist reads as an empty string, so a search in it finds nothing and
        // the test fails there.
        std::ifstream in(m_Folder / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // New for each test, so the program starts without saved data, as for a new player.
    pairwell::test::TempFolder m_Folder{"pairwell_scene_option"};
};

TEST_F(SceneOption, ABadSceneNameIsRefusedWithAUsageError)
{
    EXPECT_EQ(Run("--offscreen --scene Nowhere"), 2);
    // The program puts its own name before the parser's message; only the start of the list is
    // compared.
    EXPECT_NE(Read("err.txt").find("pairwell: --scene needs one of Home, Game"), std::string::npos) << Read("err.txt");
}

TEST_F(SceneOption, ANewPlayerSentHomeSeesTheHomeScreen)
{
    // The 20 frames give the home screen time to appear before its contents are dumped to ui.json.
    std::ofstream(m_Folder / "look.txt") << "wait 20\ndump " << (m_Folder / "ui.json").string() << "\nquit\n";
    ASSERT_EQ(Run("--offscreen --scene Home --script " + (m_Folder / "look.txt").string()), 0) << Read("err.txt");
    const std::string ui = Read("ui.json");
    for (const char* shown : {"ClassicMode", "DynamicMode", "SurvivalMode", "Total : 0"})
        EXPECT_NE(ui.find(shown), std::string::npos) << shown;
}

} // namespace
