#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pairwell::testsupport {

// Runs another program to its end, as a shell would, with its standard output and error
// together in one text. A run that outlives its time limit is killed, so a hung program fails
// its test instead of stalling the suite.
class ChildProcess {
public:
    struct Result {
        bool started = false;
        int exitCode = -1; // when it exited
        int signal = 0;    // when a signal ended it
        bool timedOut = false;
        std::string output;

        bool ExitedWith(int code) const { return started && signal == 0 && !timedOut && exitCode == code; }
    };

    // The program starts in workingFolder, or in this process's folder when it is empty.
    static Result Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& outputFile, std::chrono::seconds limit,
                      const std::filesystem::path& workingFolder = {});
};

} // namespace pairwell::testsupport
