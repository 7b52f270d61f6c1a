#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace pairwell::testsupport {

namespace {

// The program's output goes straight to a file: a pipe could fill up and stall it.
bool RedirectOutput(posix_spawn_file_actions_t& actions, const std::filesystem::path& file)
{
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    return posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file.c_str(), flags, 0644) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

// The exit status, or none while it still runs past the limit (it is then killed).
bool WaitFor(pid_t pid, std::chrono::seconds limit, int& status)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0 || std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

ChildProcess::Result ChildProcess::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                       const std::filesystem::path& outputFile, std::chrono::seconds limit,
                                       const std::filesystem::path& workingFolder)
{
    Result result;
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    pid_t pid = 0;
    result.started = RedirectOutput(actions, outputFile) &&
                     (workingFolder.empty() ||
                      posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str()) == 0) &&
                     ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!result.started)
        return result;

    int status = 0;
    result.timedOut = !WaitFor(pid, limit, status);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.output = ReadAll(outputFile);
    return result;
}

} // namespace pairwell::testsupport
