/*
 * Turns the program's arguments into options or a single complaint. The argc/argv overload drops
 * the program name and passes the rest to the other one, which splits each argument into a name
 * and perhaps a value, finds the name in a fixed table and calls that row's setter. A setter
 * checks its value and writes it to the options; the text it returns on refusal becomes the error
 * and ends the parse.
 */
#include "app/CommandLine.h"

#include "app/NumberText.h"
#include "shell/LoadController.h"

#include <functional>
#include <map>

namespace pairwell {

namespace {

using Options = CommandLine::Options;
// Applies a value to the options; returns the complaint when the value does not fit.
using Setter = std::function<std::optional<std::string>(Options&, std::string_view)>;

// One row of the option table. takesValue decides whether Parse may use up the next argument; the
// setter of a flag is called with an empty text, which it ignores.
struct Option {
    bool takesValue;
    Setter set;
};

std::optional<std::string> SetSize(Options& options, std::string_view text)
{
    const auto x = text.find('x');
    // Without an "x" the position is npos, and both substr calls would give the whole text, since
    // npos + 1 wraps to 0: "540" would pass as 540x540. Hence the test before each side.
    const auto width = x == std::string_view::npos ? std::nullopt : NumberText::Integer<int>(text.substr(0, x));
    const auto height = x == std::string_view::npos ? std::nullopt : NumberText::Integer<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > CommandLine::MaxSide
        || *height > CommandLine::MaxSide)
        return "--size needs WIDTHxHEIGHT in pixels, like 540x960";
    // Written only after both sides have passed, so a refused size leaves the earlier width and
    // height together.
    options.width = *width;
    options.height = *height;
    return std::nullopt;
}

std::optional<std::string> SetScene(Options& options, std::string_view text)
{
    if (!LoadController::SceneNamed(text)) {
        std::string names;
        // The list is built from the known scenes, so the complaint follows when a scene is added.
        // The separator is left out while the list is still empty.
        for (Scene scene : LoadController::Scenes)
            names += (names.empty() ? "" : ", ") + std::string(SceneName(scene));
        return "--scene needs one of " + names;
    }
    options.scene = std::string(text);
    return std::nullopt;
}

const std::map<std::string_view, Option>& Table()
{
    // Built once, at the first call, and shared after that, so an iterator from one call can be
    // compared with end() from another. The keys are views of string literals, which last as long
    // as the program.
    static const std::map<std::string_view, Option> table = {
        {"--data-dir", {true, [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (v.empty())
                 return "--data-dir needs a folder";
             o.dataDir = std::filesystem::path(v);
             return std::nullopt;
         }}},
        {"--seed", {true, [](Options& o, std::string_view v) -> std::optional<std::string> {
             o.seed = NumberText::Integer<std::uint64_t>(v);
             // Tests whether a number was read, not its value, so a seed of 0 is accepted.
             if (!o.seed)
                 return "--seed needs a whole number from 0 to 18446744073709551615";
             return std::nullopt;
         }}},
        {"--size", {true, SetSize}},
        {"--scene", {true, SetScene}},
        {"--offscreen", {false, [](Options& o, std::string_view) -> std::optional<std::string> {
             o.offscreen = true;
             return std::nullopt;
         }}},
        {"--frames", {true, [](Options& o, std::string_view v) -> std::optional<std::string> {
             o.frames = NumberText::Integer<long long>(v);
             if (!o.frames || *o.frames < 1)
                 return "--frames needs a whole number of at least 1";
             return std::nullopt;
         }}},
        {"--script", {true, [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (v.empty())
                 return "--script needs a file";
             o.script = std::filesystem::path(v);
             return std::nullopt;
         }}},
        {"--screenshot", {true, [](Options& o, std::string_view v) -> std::optional<std::string> {
             // The comparison is case-sensitive, so "shot.PNG" is refused. A bare ".png" is
             // refused as well, because the path library takes it as a name without an extension.
             if (std::filesystem::path(v).extension() != ".png" || std::filesystem::path(v).stem().empty())
                 return "--screenshot needs a file name ending in .png";
             o.screenshot = std::filesystem::path(v);
             return std::nullopt;
         }}},
        {"--help", {false, [](Options& o, std::string_view) -> std::optional<std::string> {
             o.help = true;
             return std::nullopt;
         }}},
    };
    return table;
}

// Every option with a value refuses an empty one, and that complaint says what it needs.
std::string MissingValue(const Option& option, std::string_view name)
{
    // The setter is tried on throwaway options just to get its complaint, so the real ones stay
    // untouched: a final "--data-dir" gives "--data-dir needs a folder".
    Options scratch;
    return option.set(scratch, "").value_or(std::string(name) + " needs a value");
}

} // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string_view>& args)
{
    Result result;
    // The first error ends the loop and later arguments are not looked at. An option given twice
    // is applied twice, so the last value wins.
    for (std::size_t i = 0; i < args.size() && !result.error; ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--script=a=b.txt" gives the value "a=b.txt". "--script="
        // gives an empty value, which is still a value: the next argument is not taken in its
        // place. A name with a single dash is not split.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "-h")
            name = "--help";
        const auto found = Table().find(name);
        if (found == Table().end()) {
            result.error = name.starts_with("-") ? "unknown option " + std::string(name)
                                                 : "unexpected argument " + std::string(name);
        } else if (!found->second.takesValue) {
            // Even "--offscreen=" is refused, as the test is whether an "=" was there and not
            // whether text followed it.
            if (inlineValue)
                result.error = std::string(name) + " takes no value";
            else
                result.error = found->second.set(result.options, "");
        } else if (inlineValue) {
            result.error = found->second.set(result.options, *inlineValue);
        } else if (i + 1 >= args.size()) {
            result.error = MissingValue(found->second, name);
        } else {
            // The next argument is taken as the value whatever it looks like, even with leading
            // dashes, and the increment keeps the loop from reading it again as an option.
            result.error = found->second.set(result.options, args[++i]);
        }
    }
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv)
{
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program name; an argc of 0 or 1 gives an empty list and so the
    // default options. The views point into argv, which must stay valid during the parse.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage()
{
    // Written by hand, apart from the table: a new option, another default size or a new scene has
    // to be entered here too.
    return "usage: pairwell [--data-dir DIR] [--seed N] [--size WxH] [--scene NAME]\n"
           "                [--offscreen] [--frames N] [--script FILE] [--screenshot FILE.png] [--help]\n"
           "\n"
           "  --data-dir DIR         where the player's data is kept\n"
           "                         (default $XDG_DATA_HOME/pairwell or ~/.local/share/pairwell)\n"
           "  --seed N               seed of the game's random numbers\n"
           "  --size WxH             window or offscreen size in pixels (default 540x960)\n"
           "  --scene NAME           after loading, open this scene instead of home (or the first\n"
           "                         game of a new player): Home, Game, DynamicGame, SurvivalGame,\n"
           "                         Guide or FirstGame\n"
           "  --offscreen            draw without a display; every frame lasts exactly 1/60 s\n"
           "  --frames N             quit after N frames\n"
           "  --script FILE          input to play, one command a line, coordinates in 1080x1920 units:\n"
           "                         wait N | tap X Y | down X Y | move X Y | up X Y | back |\n"
           "                         background | foreground | screenshot FILE.png |\n"
           "                         dump FILE.json | quit\n"
           "                         (dump writes the active UI objects as JSON: name, rect\n"
           "                         [left, top, width, height] in 1080x1920 units, interactable,\n"
           "                         text, children)\n"
           "  --screenshot FILE.png  save the last frame when the program ends\n";
}

} // namespace pairwell
