/*
 * Starts Device on a temporary data folder with chosen settings, then checks the machine facts,
 * the stored identifiers and the advertising answer that arrives some frames later. The fixture
 * collects log lines, so a test can look for a message or make sure an identifier was not written
 * there. Frames are stepped by running the Tasks phase by hand. Device and the log sink are shared
 * by the whole process, which is why the fixture puts both back. The DataFolder tests at the end
 * work without the fixture.
 */
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/StoredIdentifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pairwell::platform;
namespace fs = std::filesystem;

class DeviceFacts : public ::testing::Test {
protected:
    DeviceFacts()
        : m_Folder(pairwell::test::MakeTempFolder("pairwell_device"))
    {
        // The line is copied into a string, because a string_view does not own its text.
        m_PreviousSink = Log::SetSink([this](LogLevel, std::string_view line) { m_Log.emplace_back(line); });
    }
    ~DeviceFacts() override
    {
        // Device is reset while the sink and folder are still there. The sink captures this
        // fixture, so it has to be replaced before m_Log is destroyed.
        Device::Reset();
        Log::SetSink(std::move(m_PreviousSink));
        fs::remove_all(m_Folder);
    }

    // Called again within a test, this stands for a new run of the app, on the same folder or
    // another one.
    void StartIn(const fs::path& folder, DeviceSettings settings = {}) { Device::Start(std::move(settings), folder); }

    struct Answer {
        std::string id;
        bool tracking;
        std::string error;
    };
    // Frames until the advertising answer arrives, and the answer.
    std::pair<int, std::optional<Answer>> AwaitAdvertisingId()
    {
        std::optional<Answer> answer;
        Device::RequestAdvertisingIdentifier(
            [&](const std::string& id, bool tracking, const std::string& error) { answer = Answer{id, tracking, error}; });
        int frames = 0;
        // The count includes the frame that brings the answer, since frames goes up before the
        // condition is tested again: a delay of 4 returns 4. After 100 frames without an answer
        // the optional comes back empty.
        for (; !answer && frames < 100; ++frames)
            FrameHooks::Run(FramePhase::Tasks);
        return {frames, answer};
    }

    bool Logged(const std::string& text) const
    {
        for (const auto& line : m_Log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    fs::path m_Folder;
    std::vector<std::string> m_Log;
    Log::Sink m_PreviousSink;
};

TEST_F(DeviceFacts, DescribesThisMachineAsADesktop)
{
    StartIn(m_Folder);
    // The default settings describe the machine running the tests, so this expectation holds on
    // Linux only.
    EXPECT_EQ(Device::Platform(), DevicePlatform::Linux);
    EXPECT_EQ(Device::PlatformName(), "Linux");
    EXPECT_FALSE(Device::IsMobile());
    EXPECT_EQ(Device::AppVersion(), PAIRWELL_VERSION);
    EXPECT_EQ(Device::AppIdentifier(), "com.pairwell.game");
    EXPECT_FALSE(Device::DeviceModel().empty());
}

TEST_F(DeviceFacts, SettingsActAsAPhone)
{
    struct Case {
        DevicePlatform platform;
        const char* name;
        bool mobile;
    };
    const Case cases[] = {{DevicePlatform::Android, "Android", true},
                          {DevicePlatform::IOS, "IOS", true},
                          {DevicePlatform::Windows, "Windows", false}};
    for (const Case& c : cases) {
        DeviceSettings settings;
        settings.platform = c.platform;
        settings.deviceModel = "Pixel 7";
        settings.appIdentifier = "com.pairwell.test";
        // Device is started again without a Reset, so each set of settings has to replace the one
        // before it completely.
        StartIn(m_Folder, settings);
        EXPECT_EQ(Device::Platform(), c.platform);
        EXPECT_EQ(Device::PlatformName(), c.name);
        EXPECT_EQ(Device::IsMobile(), c.mobile);
        EXPECT_EQ(Device::DeviceModel(), "Pixel 7");
        EXPECT_EQ(Device::AppIdentifier(), "com.pairwell.test");
    }
}

TEST_F(DeviceFacts, ScreenSizeKeepsTheLastValidSize)
{
    StartIn(m_Folder);
    Device::SetScreenSize(720, 1280);
    // A zero width rejects the whole pair: the height stays 1280 and does not become 900.
    Device::SetScreenSize(0, 900);
    EXPECT_EQ(Device::ScreenWidth(), 720);
    EXPECT_EQ(Device::ScreenHeight(), 1280);
}

TEST_F(DeviceFacts, DeviceIdentifierIsStablePerDataFolderAndNeverLogged)
{
    StartIn(m_Folder / "a");
    const std::string first = Device::DeviceUniqueIdentifier();
    EXPECT_TRUE(StoredIdentifier::IsValid(first));
    // A second start on the same folder has to find the stored identifier, while folder "b" has
    // none yet and gets a new one.
    StartIn(m_Folder / "a");
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), first);
    StartIn(m_Folder / "b");
    const std::string other = Device::DeviceUniqueIdentifier();
    EXPECT_NE(other, first);
    const auto [frames, answer] = AwaitAdvertisingId();
    ASSERT_TRUE(answer);
    // The advertising identifier was requested as well, so the log is searched for all three
    // values.
    for (const std::string& id : {first, other, answer->id})
        EXPECT_FALSE(Logged(id));
}

TEST_F(DeviceFacts, AdvertisingIdentifierArrivesFramesLaterAndStaysTheSame)
{
    DeviceSettings settings;
    settings.advertisingIdDelayFrames = 4;
    StartIn(m_Folder, settings);
    const auto [frames, answer] = AwaitAdvertisingId();
    ASSERT_TRUE(answer);
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(StoredIdentifier::IsValid(answer->id));
    // The two identifiers are separate values, so one cannot be used to learn the other.
    EXPECT_NE(answer->id, Device::DeviceUniqueIdentifier());
    EXPECT_TRUE(answer->tracking);
    EXPECT_EQ(answer->error, "");

    StartIn(m_Folder, settings);
    // The restart uses the same folder, so the advertising identifier must survive it too.
    EXPECT_EQ(AwaitAdvertisingId().second->id, answer->id);
}

TEST_F(DeviceFacts, AdvertisingIdentifierCanBeUnavailableOrUntracked)
{
    DeviceSettings unavailable;
    unavailable.advertisingIdAvailable = false;
    StartIn(m_Folder, unavailable);
    // An unavailable identifier still produces an answer, with an error text and an empty id, so
    // callers are not left waiting.
    auto answer = AwaitAdvertisingId().second;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "");
    EXPECT_FALSE(answer->tracking);
    EXPECT_EQ(answer->error, "advertising identifier unavailable");

    DeviceSettings untracked;
    untracked.trackingEnabled = false;
    StartIn(m_Folder, untracked);
    answer = AwaitAdvertisingId().second;
    ASSERT_TRUE(answer);
    // With tracking off the request still succeeds and gives an id; only the flag tells the caller
    // about the choice.
    EXPECT_FALSE(answer->id.empty());
    EXPECT_FALSE(answer->tracking);
}

TEST_F(DeviceFacts, PendingAnswersAreDroppedOnReset)
{
    StartIn(m_Folder);
    bool answered = false;
    Device::RequestAdvertisingIdentifier([&](const std::string&, bool, const std::string&) { answered = true; });
    // No frame has run yet, so the request is still pending here and its callback must not fire in
    // the frames that follow.
    Device::Reset();
    for (int i = 0; i < 10; ++i)
        FrameHooks::Run(FramePhase::Tasks);
    EXPECT_FALSE(answered);
}

TEST_F(DeviceFacts, StoredIdentifierReplacesWhatIsNotAnIdentifier)
{
    fs::create_directories(m_Folder);
    const fs::path file = m_Folder / "device_id";
    // The cases are an empty file, a wrong shape, 36 hex digits without dashes, and the right
    // shape with one letter, g, that is not a hex digit.
    const char* contents[] = {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF0123",
                              "01234567-89ab-cdef-0123-456789abcdeg"};
    for (const char* text : contents) {
        // The temporary stream truncates the file, removing the last round's identifier, and
        // closes at the end of the statement, so the text is on disk before it is read.
        std::ofstream(file) << text;
        const std::string id = StoredIdentifier::LoadOrCreate(file);
        EXPECT_TRUE(StoredIdentifier::IsValid(id)) << text;
        // The second call returns the same value only if the first one wrote its replacement to
        // the file.
        EXPECT_EQ(StoredIdentifier::LoadOrCreate(file), id) << text;
    }
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::others_read), fs::perms::none);
}

TEST_F(DeviceFacts, UnwritableFolderStillGivesAnIdentifierForThisRun)
{
    fs::create_directories(m_Folder);
    std::ofstream(m_Folder / "blocker") << "a file where a folder should be";
    // A regular file stands where the folder should be, so the write fails even for a user whom
    // permissions would not stop.
    const std::string id = StoredIdentifier::LoadOrCreate(m_Folder / "blocker" / "device_id");
    EXPECT_TRUE(StoredIdentifier::IsValid(id));
    EXPECT_TRUE(Logged("cannot write"));
    EXPECT_FALSE(Logged(id));
}

TEST(DataFolderDefault, FollowsTheXdgRules)
{
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An empty, missing or relative first value falls back to the home folder; only an absolute
    // one is used.
    const Case cases[] = {
        {"/data", "/home/p", "/data/pairwell"},
        {"", "/home/p", "/home/p/.local/share/pairwell"},
        {nullptr, "/home/p", "/home/p/.local/share/pairwell"},
        {"relative/dir", "/home/p", "/home/p/.local/share/pairwell"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "null");
    // With neither value given, only the last path component is fixed, so just that is compared.
    EXPECT_EQ(DataFolder::Resolve(nullptr, nullptr).filename(), "pairwell");
}

TEST(DataFolderDefault, SetPathOverridesAndEnsureCreates)
{
    const fs::path folder = pairwell::test::MakeTempFolder("pairwell_datafolder") / "nested";
    DataFolder::SetPath(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(fs::is_directory(folder));
    // The path set above holds for the whole process, so it is undone before other tests run.
    DataFolder::UseDefault();
    EXPECT_NE(DataFolder::Path(), folder);
    fs::remove_all(folder.parent_path());
}

} // namespace
