/*
 * Measures how many matches one relay can carry when it is asked for more than it has room for.
 * The parent starts a server and 16 copies of this program, and gives each a range of match
 * numbers through `--share`. A child logs its players in, prints "ready", waits for a line on its
 * input, plays, and prints its figures as one line of JSON. The parent waits for all the children
 * to be ready before it says "go", then adds up their figures and takes the server's processor
 * time and peak memory from /proc.
 */
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <list>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Benchmarks.h"
#include "RelayPlayer.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

// The children are started with this process's own environment.
extern char** environ;

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;

/// Each plays its share of the matches, both sides of each, on threads of its own.
constexpr int kProcesses = 16;
// With 16 processes this makes 64 playing threads in all.
constexpr int kThreadsPerProcess = 4;

/// Its players all share loopback, so one address must hold them all: of these settings, it gives those that the server
/// knows, so that a build from before a limit can be measured beside this one.
const std::vector<std::pair<std::string, std::string>> kLifted = {{"--accounts-per-address-hourly", "1000000"},
                                                                  {"--relay-connections-per-address", "3072"},
                                                                  {"--relay-rooms-per-address", "2048"}};

// Reads the program's help and keeps the settings that appear in it, as names and values in turn,
// ready for a command line. When the help cannot be read, the list is empty.
std::vector<std::string> SettingsKnownTo(const std::string& program) {
    std::string help;
    if (std::FILE* output = popen((program + " --help").c_str(), "r")) {
        std::array<char, 4096> chunk{};
        while (std::fgets(chunk.data(), chunk.size(), output)) help += chunk.data();
        pclose(output);
    }
    std::vector<std::string> settings;
    for (const auto& [name, value] : kLifted) {
        // The blank after the name keeps a longer setting that begins the same way from counting
        // as this one.
        if (help.find(name + " ") != std::string::npos) settings.insert(settings.end(), {name, value});
    }
    return settings;
}

struct Match {
    Match(const std::string& origin, int number)
        : home(Access(origin, number, 0), number, 0, RoomName(number)),
          away(Access(origin, number, 1), number, 1, RoomName(number)) {}

    // Both sides build the same name from the number, and so ask for the same room.
    static std::string RoomName(int number) { return fmt::format("match {}", number); }

    static online::RelaySettings Access(const std::string& origin, int number, int slot) {
        return TestPlayer(origin, fmt::format("device {} {}", number, slot)).RelayAccess();
    }

    // Must be asked before WasHeld: a refused match was not held either, but it does not count as
    // lost.
    bool WasTaken() const { return !home.Refusal() && !away.Refusal(); }
    bool WasHeld() const { return home.WasServed(kLeastTicks) && away.WasServed(kLeastTicks); }

    RelayPlayer home;
    RelayPlayer away;
};

/// A player's tick counts as late when it comes two ticks after the one before: then the players' processes, not the
/// relay, would be what falls behind.
struct Pace {
    // Atomic, because the playing threads of a process share one Pace.
    std::atomic<int> ticks = 0;
    std::atomic<int> late = 0;
};

void PlayAll(std::list<Match>& matches, Pace& pace) {
    const double lateSeconds = 2 * std::chrono::duration<double>(kTickTime).count();
    PlayInRealTime(kPlayTime, [&](double seconds) {
        ++pace.ticks;
        // Adds 1 when more than two tick times went by since the last tick, otherwise 0.
        pace.late += seconds > lateSeconds;
        for (Match& match : matches) {
            match.home.Play(seconds);
            match.away.Play(seconds);
        }
    });
}

/// A child started with `--share`: makes its matches, says so, waits for the word, then plays them all at once.
Figures PlayShare(const std::string& origin, int first, int count) {
    std::array<std::list<Match>, kThreadsPerProcess> groups;
    for (int number = first; number < first + count; ++number) {
        groups[number % kThreadsPerProcess].emplace_back(origin, number);
    }
    // Flushes as well: into a pipe the word could stay in the buffer while the parent waits for
    // it.
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    Pace pace;
    {
        // The threads are joined at the end of this block, so the counts and matches below are
        // final.
        std::vector<std::jthread> threads;
        for (auto& group : groups) threads.emplace_back(PlayAll, std::ref(group), std::ref(pace));
    }
    Figures figures = {
        {"held", 0}, {"refused", 0}, {"lost", 0}, {"ticks", pace.ticks.load()}, {"late", pace.late.load()}};
    for (const auto& group : groups) {
        for (const Match& match : group) {
            // Each match gets one kind, tried in this order: refused if either side was turned
            // away, held if both were served enough ticks, otherwise lost.
            const char* kind = !match.WasTaken() ? "refused" : match.WasHeld() ? "held" : "lost";
            figures[kind] = figures[kind].get<int>() + 1;
        }
    }
    return figures;
}

/// This program again, on the other end of two pipes.
struct Child {
    // Sets up a pipe for each direction, starts the program with its standard input and output on
    // them, and keeps the other two ends as streams.
    Child(const std::string& share) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe for a player's process");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The child drops the parent's ends. If it kept the writing end of its own input, it could
        // not see that input end.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe");
        const char* arguments[] = {self.c_str(), "relay", "--share", share.c_str(), nullptr};
        const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the child's ends, since a writing end kept here would hide the end of
        // the child's output.
        close(input[0]);
        close(output[1]);
        if (failed) throw std::runtime_error("a player's process did not start");
        toChild = fdopen(input[1], "w");
        fromChild = fdopen(output[0], "r");
    }

    ~Child() {
        // Closes both streams before the wait, then collects the child so that no zombie is left.
        std::fclose(toChild);
        std::fclose(fromChild);
        waitpid(pid, nullptr, 0);
    }

    // Blocks until the child has written a line, and keeps its line break. An empty string means
    // that the output ended.
    std::string ReadLine() const {
        std::array<char, 4096> line{};
        return std::fgets(line.data(), line.size(), fromChild) ? std::string(line.data()) : "";
    }

    void Say(const char* word) const {
        std::fputs(word, toChild);
        // Without this the word would stay in the stream's buffer, and the child would go on
        // waiting.
        std::fflush(toChild);
    }

    pid_t pid = 0;
    std::FILE* toChild = nullptr;
    std::FILE* fromChild = nullptr;
};

/// User and system time of a process so far, in seconds.
double CpuSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The fields after the name, which may hold blanks; the times are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    // Leaves the stream just before the user time, with the system time after it.
    for (int i = 0; i < 11; ++i) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives the peak resident size in kilobytes, so 204800 becomes 200. A process
        // without such a line gives 0.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace

Figures MeasureRelay(int matchesAsked, const std::string& share) {
    // A share marks a child. It holds the server's origin, the first match number and the count,
    // parted by blanks.
    if (!share.empty()) {
        std::string origin;
        int first = 0;
        int count = 0;
        std::istringstream(share) >> origin >> first >> count;
        return PlayShare(origin, first, count);
    }
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path(), SettingsKnownTo(ServerProgram()));
    std::list<Child> children;
    for (int process = 0; process < kProcesses; ++process) {
        // Rounds down at both ends of the range, so the shares join without gaps and add up to the
        // number asked for. Of 1,100 matches, process 0 takes 68 from number 0 and process 1 takes
        // 69 from number 68.
        const int first = process * matchesAsked / kProcesses;
        const int count = (process + 1) * matchesAsked / kProcesses - first;
        children.emplace_back(fmt::format("{} {} {}", server.Origin(), first, count));
    }
    for (const Child& child : children) {
        // Also fails when a child ended early, because its line is then empty.
        if (child.ReadLine() != "ready\n") throw std::runtime_error("a player's process failed");
    }
    // Taken after all logins, so that their cost does not count towards the relay's.
    const double cpuBefore = CpuSeconds(server.Pid());
    const auto start = std::chrono::steady_clock::now();
    for (const Child& child : children) child.Say("go\n");

    Figures figures = {{"matches_asked", matchesAsked}, {"matches_held", 0}, {"refused", 0}, {"lost", 0}};
    int ticks = 0;
    int late = 0;
    for (const Child& child : children) {
        // Waits for the child to finish playing. An empty line from one that died is no JSON and
        // makes the parse throw.
        const Figures share = Figures::parse(child.ReadLine());
        figures["matches_held"] = figures["matches_held"].get<int>() + share["held"].get<int>();
        figures["refused"] = figures["refused"].get<int>() + share["refused"].get<int>();
        figures["lost"] = figures["lost"].get<int>() + share["lost"].get<int>();
        ticks += share["ticks"].get<int>();
        late += share["late"].get<int>();
    }
    // Rounds to three decimals: 3 late of 2,000 ticks give 0.002. The lower bound of 1 avoids a
    // division by zero.
    figures["players_late_tick_share"] = std::round(1000.0 * late / std::max(ticks, 1)) / 1000;
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Processor seconds for each second played: 15 in 10 seconds are 1.5 cores. The server must
    // still be running here, as its /proc entry goes with it.
    figures["relay_cpu_cores"] = std::round((CpuSeconds(server.Pid()) - cpuBefore) / played * 100) / 100;
    figures["relay_peak_rss_mb"] = PeakMegabytes(server.Pid());
    return figures;
}

}  // namespace vandoria::bench
