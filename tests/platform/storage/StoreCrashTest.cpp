#include "platform/storage/SqlitePrefsStore.h"

#include "StoreFile.h"
#include "StoreTestFolder.h"
#include "platform/core/FrameHooks.h"
#include "platform/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pairwell::platform {
namespace {

using testing::StoreFile;
using testing::StoreTestFolder;

// The keys one frame writes together; any mix of two frames is a fault.
struct FrameValues {
    std::int32_t frame;
    std::int32_t score;
    float ratio;
    std::string saved; // about 150 KB
    std::string tag;
    bool odd;          // "odd" exists only on odd frames
};

FrameValues ValuesOf(std::int32_t frame)
{
    std::string saved(150 * 1024, ' ');
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = static_cast<char>('A' + (i + static_cast<std::size_t>(frame) * 31) % 58);
    return {frame, frame * 7 + 1, static_cast<float>(frame) * 0.25f, std::move(saved), "t" + std::to_string(frame),
            frame % 2 == 1};
}

void WriteFrame(std::int32_t frame)
{
    FrameValues v = ValuesOf(frame);
    PlayerPrefs::SetInt("frame", v.frame);
    PlayerPrefs::SetString("saved", v.saved);
    PlayerPrefs::SetInt("score", v.score);
    PlayerPrefs::SetFloat("ratio", v.ratio);
    PlayerPrefs::SetString("tag", v.tag);
    if (v.odd)
        PlayerPrefs::SetInt("odd", frame);
    else
        PlayerPrefs::DeleteKey("odd");
}

// The child: continues from what is stored, one frame after another, and reports each frame
// once its commit returned.
[[noreturn]] void RunWriter(const std::filesystem::path& dataDir, int reportFd)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PlayerPrefs::Install(std::make_unique<SqlitePrefsStore>(dataDir));
    for (std::int32_t frame = PlayerPrefs::GetInt("frame") + 1;; ++frame) {
        WriteFrame(frame);
        FrameHooks::Run(FramePhase::Commit);
        if (::write(reportFd, &frame, sizeof frame) != sizeof frame)
            ::_exit(2);
    }
}

std::optional<std::int32_t> LastReported(int fd)
{
    std::optional<std::int32_t> last;
    std::int32_t frame = 0;
    while (::read(fd, &frame, sizeof frame) == sizeof frame)
        last = frame;
    return last;
}

// Empty when the store holds exactly one frame's values; otherwise what is wrong.
std::string CheckOneFrame(const SqlitePrefsStore& store, std::int32_t frame)
{
    if (frame == 0)
        return store.Find("saved") == nullptr ? "" : "values without a frame number";
    FrameValues want = ValuesOf(frame);
    auto get = [&](const char* key) { return store.Find(key); };
    if (!get("score") || std::get<std::int32_t>(*get("score")) != want.score)
        return "score";
    if (!get("ratio") || std::get<float>(*get("ratio")) != want.ratio)
        return "ratio";
    if (!get("saved") || std::get<std::string>(*get("saved")) != want.saved)
        return "saved";
    if (!get("tag") || std::get<std::string>(*get("tag")) != want.tag)
        return "tag";
    if ((get("odd") != nullptr) != want.odd)
        return "odd";
    return "";
}

TEST(StoreCrash, AKilledWriterLeavesTheLastCommittedFrameOrTheOneBefore)
{
    StoreTestFolder folder;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterUs(0, 25000);
    std::int32_t stored = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunWriter(folder.Path(), fds[1]);
        }
        ::close(fds[1]);
        // The kill lands while frames are being written, however slow the start-up (sanitizers,
        // a busy machine): wait for the first committed frame, then a random instant more.
        std::int32_t first = 0;
        ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "kill " << kill;
        ::usleep(static_cast<useconds_t>(killAfterUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        std::optional<std::int32_t> reported = LastReported(fds[0]).value_or(first);
        ::close(fds[0]);

        {
            StoreFile file(folder.Database());
            ASSERT_TRUE(file.IsOpen()) << "kill " << kill;
            ASSERT_EQ(file.Query("PRAGMA integrity_check"), "ok") << "kill " << kill;
        }
        SqlitePrefsStore store(folder.Path());
        const PrefValue* frameValue = store.Find("frame");
        std::int32_t frame = frameValue != nullptr ? std::get<std::int32_t>(*frameValue) : 0;
        // A frame whose commit finished but was not reported yet may be there too.
        std::int32_t committed = reported.value_or(stored);
        ASSERT_TRUE(frame == committed || frame == committed + 1)
            << "kill " << kill << ": frame " << frame << " after frame " << committed << " was committed";
        ASSERT_EQ(CheckOneFrame(store, frame), "") << "kill " << kill << ": a mix of frames at frame " << frame;
        stored = frame;
    }
    // Every run committed at least one frame before its kill.
    EXPECT_GE(stored, 200);
}

} // namespace
} // namespace pairwell::platform
