/*
 * Starts ffmpeg as a child process and lets a test poll for its end without blocking.
 */
#pragma once

#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Strings.h"

namespace vandoria::rtc {

/// A run of ffmpeg, killed when this goes. Each blank separates two arguments, except in `last`.
class Tool {
public:
    Tool(const std::string& arguments, const std::vector<std::string>& last) {
        // The fixed options keep ffmpeg off the test's input, overwrite files without asking and
        // print fatal errors only.
        std::vector<std::string> words = Split("ffmpeg -nostdin -y -loglevel fatal " + arguments, ' ');
        words.insert(words.end(), last.begin(), last.end());
        std::vector<char*> pointers;
        // The pointers lead into `words`, which must not change from here until the spawn; argv
        // has to end with a null pointer.
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        if (posix_spawnp(&process, "ffmpeg", nullptr, nullptr, pointers.data(), environ)) {
            throw std::runtime_error("ffmpeg is not installed");
        }
    }
    Tool(const Tool&) = delete;

    ~Tool() {
        if (HasEnded()) return;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    bool HasEnded() {
        // waitpid returns 0 while the child runs. Once it has been reaped, its number may go to
        // another process, so `process` becomes 0 and is neither waited for nor killed again. The
        // exit status is dropped: an end doesn't mean success, so check the output files.
        if (process != 0 && waitpid(process, nullptr, WNOHANG) != 0) process = 0;
        return process == 0;
    }

private:
    pid_t process = 0;
};

}  // namespace vandoria::rtc
