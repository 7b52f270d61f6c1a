#include "app/App.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DataFolder.h"
#include "platform/resources/JsonValue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/ButtonTouchEffect.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using pairwell::Script;
using pairwell::ScriptInput;
using pairwell::ScriptRunner;
using pairwell::UiDump;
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
        {"tap 540 -961", "script.txt:1: tap is above or below every screen (y from -960 to 2880)"},
        {"down 540 2881", "script.txt:1: down is above or below every screen (y from -960 to 2880)"},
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
        {"dump", "script.txt:1: dump needs one file name ending in .json"},
        {"dump ui.txt", "script.txt:1: dump needs one file name ending in .json"},
        {"dump a b.json", "script.txt:1: dump needs one file name ending in .json"},
        {"dump .json", "script.txt:1: dump needs one file name ending in .json"},
    };
    for (const Case& c : cases) {
        const auto result = Script::Parse(c.text, "script.txt");
        ASSERT_TRUE(result.error) << c.text;
        EXPECT_EQ(*result.error, c.message);
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(ScriptParse, DumpTakesOneJsonFile)
{
    const auto result = Script::Parse("wait 1\ndump out/ui.json # the tree\n", "s");
    ASSERT_FALSE(result.error) << *result.error;
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[1].kind, Script::Kind::Dump);
    EXPECT_EQ(result.commands[1].file, "out/ui.json");
    EXPECT_EQ(result.commands[1].line, 2);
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
    bool Dump(const std::string& file) override
    {
        Add("dump " + file);
        return file != "fail.json";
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
        m_Runner = std::make_unique<ScriptRunner>(parsed.commands, m_Input, "s");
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
        "f5 move 0,1920",  "f6 screenshot a.png", "f6 up 0,1920", "f7 back", "f8 quit",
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

// A dump or screenshot shows the frame of the command before it, before the next one's input.
TEST_F(ScriptRunnerPlay, DumpsShowTheFrameOfTheCommandBefore)
{
    Play("wait 1\ndump a.json\ntap 10 20\nscreenshot b.png\ndump c.json\n", 4);
    // The tap's release takes frame 2: the last two are saved once it is drawn.
    const std::vector<std::string> expected = {"f1 dump a.json", "f1 down 10,20", "f2 up 10,20", "f3 screenshot b.png",
                                               "f3 dump c.json"};
    EXPECT_EQ(m_Input.m_Log, expected);
    EXPECT_FALSE(m_Runner->Failed());
}

TEST_F(ScriptRunnerPlay, AFileThatCannotBeWrittenIsNamedWithItsLineAndFailsTheRun)
{
    pairwell::testsupport::LogCapture log;
    Play("wait 0\ndump fail.json\n# then\nscreenshot fail.png\ndump ok.json\n", 2);
    EXPECT_TRUE(log.Contains("s:2: dump fail.json could not be saved", pairwell::platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("s:4: screenshot fail.png could not be saved", pairwell::platform::LogLevel::Error));
    EXPECT_FALSE(log.Contains("ok.json", pairwell::platform::LogLevel::Error));
    EXPECT_EQ(m_Input.m_Log.back(), "f0 dump ok.json");
    EXPECT_TRUE(m_Runner->Failed());
}

TEST_F(ScriptRunnerPlay, IsNotFinishedWhileWaiting)
{
    Play("wait 5\n", 4);
    EXPECT_FALSE(m_Runner->Finished());
    m_Runner->Step();
    EXPECT_TRUE(m_Runner->Finished());
}

using namespace pairwell::platform;

RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size)
{
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

GameObject* AddButton(const char* name, GameObject* parent, Vector2 position)
{
    GameObject* button = GameObject::Create<RectTransform>(name, parent);
    Place(button, {0.5f, 0.5f}, position, {300, 150});
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    GameObject* label = GameObject::Create<RectTransform>("Label", button);
    label->AddComponent<Text>()->SetText("Play");
    label->GetComponent<Text>()->raycastTarget = false;
    return button;
}

// One layer that takes input: a centred play button with a label, a top bar with a marked-up
// title, a decoration, buttons under a see-through group, a locked group and a disabled button,
// and an object that is switched off.
void BuildDumpScene(Scene&)
{
    GameObject* layer = GameObject::Create<RectTransform>("HudCanvas");
    layer->AddComponent<Canvas>();
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<GraphicRaycaster>();
    AddButton("PlayBtn", layer, {0, 0});
    GameObject* bar = GameObject::Create<RectTransform>("TopBar", layer);
    Place(bar, {0.5f, 1.0f}, {0, -100}, {400, 120});
    auto* title = bar->AddComponent<Text>();
    title->SetText("<color=#FFCC00>Score</color> 12");
    title->raycastTarget = false;
    GameObject* decor = GameObject::Create<RectTransform>("Decor", layer);
    decor->AddComponent<Image>()->raycastTarget = false;
    GameObject* passive = GameObject::Create<RectTransform>("Passive", layer);
    passive->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    AddButton("PassiveBtn", passive, {0, 300});
    GameObject* locked = GameObject::Create<RectTransform>("Locked", layer);
    locked->AddComponent<CanvasGroup>()->interactable = false;
    AddButton("LockedBtn", locked, {0, 500});
    AddButton("DisabledBtn", layer, {0, -300})->GetComponent<Button>()->SetInteractable(false);
    AddButton("HiddenBtn", layer, {0, -600})->SetActive(false);
    // Turned off through its touch effect, which keeps listening for the press itself.
    AddButton("TouchOffBtn", layer, {0, -450})->AddComponent<pairwell::ButtonTouchEffect>()->SetEnable(false);
}

const UiDump::Node* FindNode(const UiDump::Node& node, const std::string& name)
{
    if (node.name == name)
        return &node;
    for (const auto& child : node.children)
        if (const UiDump::Node* found = FindNode(child, name))
            return found;
    return nullptr;
}

class UiDumpTest : public pairwell::testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        BuildDumpScene(SceneManager::GetActiveScene());
    }
    void TearDown() override
    {
        UiSystem::SetScreenSize(std::nullopt);
        PlatformFixture::TearDown();
    }

    const UiDump::Node& Node(const std::string& name)
    {
        const UiDump::Node* found = FindNode(m_Root, name);
        static const UiDump::Node missing;
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : missing;
    }

    UiDump::Node m_Root;
};

struct RectCase {
    const char* name;
    RectF at540x960;
    RectF at1200x1920; // wider: the layer follows the width, so the screen shows less height
};

TEST_F(UiDumpTest, RectanglesAreInReferenceUnitsWhereAScriptedTapLands)
{
    const RectCase cases[] = {
        {"Screen", {0, 0, 1080, 1920}, {0, 96, 1080, 1728}},
        {"HudCanvas", {0, 0, 1080, 1920}, {0, 96, 1080, 1728}},
        {"PlayBtn", {390, 885, 300, 150}, {390, 885, 300, 150}},
        {"TopBar", {340, 100, 400, 120}, {340, 196, 400, 120}},
    };
    for (const Vector2 screen : {Vector2{540, 960}, Vector2{1200, 1920}}) {
        UiSystem::SetScreenSize(screen);
        m_Root = UiDump::Collect();
        for (const RectCase& c : cases) {
            const RectF expected = screen.x == 540 ? c.at540x960 : c.at1200x1920;
            const RectF r = Node(c.name).rect;
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(static_cast<int>(screen.x)));
            EXPECT_NEAR(r.x, expected.x, 0.01f);
            EXPECT_NEAR(r.y, expected.y, 0.01f);
            EXPECT_NEAR(r.w, expected.w, 0.01f);
            EXPECT_NEAR(r.h, expected.h, 0.01f);
        }
        // A tap at the centre of the dumped rectangle hits the button.
        const RectF play = Node("PlayBtn").rect;
        const Vector2 window = PointerInput::ReferenceToWindow(play.center());
        GameObject* hit = UiSystem::Raycast({window.x, screen.y - window.y});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), "PlayBtn");
    }
}

TEST_F(UiDumpTest, OnlyWhatWouldTakeATapIsInteractable)
{
    m_Root = UiDump::Collect();
    const std::pair<const char*, bool> cases[] = {
        {"PlayBtn", true},      {"Label", false},      {"TopBar", false},     {"Decor", false},
        {"PassiveBtn", false},  {"LockedBtn", false},  {"DisabledBtn", false}, {"HudCanvas", false},
        {"TouchOffBtn", false},
    };
    for (const auto& [name, interactable] : cases)
        EXPECT_EQ(Node(name).interactable, interactable) << name;
    EXPECT_EQ(FindNode(m_Root, "HiddenBtn"), nullptr) << "switched-off objects are left out";
    // The same layer without a raycaster takes no input at all.
    GameObject::Find("HudCanvas")->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    m_Root = UiDump::Collect();
    EXPECT_FALSE(Node("PlayBtn").interactable);
}

TEST_F(UiDumpTest, JsonNamesEveryObjectWithItsTextOnlyWhereOneIsShown)
{
    std::string error;
    const auto json = JsonValue::Parse(UiDump::ToJson(UiDump::Collect()), &error);
    ASSERT_TRUE(json) << error;
    EXPECT_EQ((*json)["name"].AsString(), "Screen");
    const JsonValue layer = (*json)["children"][0];
    EXPECT_EQ(layer["name"].AsString(), "HudCanvas");
    EXPECT_FALSE(layer.Has("text"));
    const JsonValue play = layer["children"][0];
    EXPECT_EQ(play["name"].AsString(), "PlayBtn");
    EXPECT_TRUE(play["interactable"].AsBool());
    ASSERT_EQ(play["rect"].Size(), 4u);
    EXPECT_DOUBLE_EQ(play["rect"][0].AsDouble(), 390.0);
    EXPECT_DOUBLE_EQ(play["rect"][1].AsDouble(), 885.0);
    EXPECT_EQ(play["children"][0]["text"].AsString(), "Play");
    const JsonValue bar = layer["children"][1];
    EXPECT_EQ(bar["text"].AsString(), "Score 12") << "markup is not shown";
    EXPECT_EQ(bar["children"].Size(), 0u);
}

TEST_F(UiDumpTest, NamesAreWrittenSafely)
{
    GameObject::Find("Decor")->SetName("Odd \"name\"\\\n\x01");
    const auto json = JsonValue::Parse(UiDump::ToJson(UiDump::Collect()));
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["children"][0]["children"][2]["name"].AsString(), "Odd \"name\"\\\n\x01");
}

TEST_F(UiDumpTest, AFileThatCannotBeWrittenIsReported)
{
    pairwell::testsupport::LogCapture log;
    EXPECT_FALSE(UiDump::Write("/nonexistent-dir/ui.json"));
    EXPECT_TRUE(log.Contains("/nonexistent-dir/ui.json", LogLevel::Error));
    const pairwell::test::TempFolder folder("pairwell_dump");
    const std::string path = (folder / "ui.json").string();
    ASSERT_TRUE(UiDump::Write(path));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(JsonValue::Parse(text));
}

TEST(ScriptDump, TheProgramWritesTheDumpAndFailsOnAPathItCannotWrite)
{
    const pairwell::test::TempFolder folder("pairwell_dump_run");
    SceneManager::Register("DumpScene", BuildDumpScene);
    pairwell::CommandLine::Options options;
    options.offscreen = true;
    options.dataDir = folder / "data";
    options.script = folder / "script.txt";
    const std::string good = (folder / "ui.json").string();
    std::ofstream(*options.script) << "wait 2\ndump " << good << "\n\ndump /nonexistent-dir/ui.json\nquit\n";
    pairwell::testsupport::LogCapture log;
    int code = 0;
    {
        pairwell::App app(options);
        code = app.Run("DumpScene");
    }
    DataFolder::UseDefault();
    EXPECT_EQ(code, pairwell::App::ExitFailure);
    EXPECT_TRUE(log.Contains("script.txt:4: dump /nonexistent-dir/ui.json could not be saved", LogLevel::Error));
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = JsonValue::Parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_EQ((*json)["children"][0]["children"][0]["name"].AsString(), "PlayBtn");
    // The default window is 540 x 960, laid out in 1080 x 1920 units.
    EXPECT_DOUBLE_EQ((*json)["children"][0]["children"][0]["rect"][0].AsDouble(), 390.0);
}

} // namespace
