/*
 * Screens an address, then passes it to the `Launch` of the derived class, which starts a desktop
 * program or records the address. `Open` trims and checks first, and `OpenStorePage` goes through
 * it too, so no address reaches `Launch` unchecked. A true result from the desktop version means
 * only that the program was started, not that it could show the address.
 */
#include "platform/device/services/AddressOpener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
constexpr char kStorePage[] = "market://details?id=";

bool IsSafe(std::string_view address) {
    const auto begins = [&](std::string_view scheme) {
        // `substr` stops at the end of a short address, which then simply fails to match.
        return EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    return std::ranges::any_of(kSchemes, begins) &&
           std::ranges::none_of(address, [](unsigned char byte) { return std::iscntrl(byte); });
}

/// Returns 0 or an error number. A browser outlives the game, so it must not inherit our sockets and files.
int Spawn(pid_t& child, std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Standard error stays open, so the program's messages still appear; every descriptor from 3
    // upwards is closed in the child.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // Looks the program up in `PATH`, and returns the error number itself instead of setting
    // `errno`.
    const int fault = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    return fault;
}

// Collects the child's exit status, without which it would remain a zombie while the game runs. A
// wait interrupted by a signal is taken up again.
void Reap(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

bool AddressOpener::Open(std::string_view address) {
    address = Trim(address);
    if (IsSafe(address)) return Launch(ReplaceAll(address, " ", "%20"));
    Log::Warning("Refused to open an address that is not one of the web, mail or the app store");
    return false;
}

bool AddressOpener::OpenStorePage(std::string_view package) {
    // The name is encoded because it becomes a value in the address's query.
    return Open(kStorePage + PercentEncode(package));
}

bool DesktopAddressOpener::Launch(const std::string& address) {
    pid_t child = 0;
    if (const int fault = Spawn(child, program, address)) {
        Log::Warning("Cannot open an address with {}: {}", program, std::generic_category().message(fault));
        return false;
    }
    // The opener may run for as long as the browser does.
    std::thread(Reap, child).detach();
    return true;
}

bool RecordingAddressOpener::Launch(const std::string& address) {
    opened.push_back(address);
    return true;
}

}  // namespace vandoria::device
