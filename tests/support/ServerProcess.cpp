/*
 * Runs the server as a child process and measures whether acknowledged writes survive its sudden
 * death. Start spawns the program with its output on a pipe and reads the address from the first
 * line; Kill ends and reaps it, and Restart does both on the same port. CountLostWrites starts a
 * server on one folder again and again and compares the coins found with those promised before the
 * kill.
 */
#include "support/ServerProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace vandoria {

const char* ServerProgram() {
    const char* other = std::getenv("VANDORIA_SERVER");
    return other && *other ? other : VANDORIA_SERVER;
}

namespace {

constexpr int kWritesAtOnce = 8;

// Reads byte by byte so as to take nothing beyond the line; the end of the pipe also ends it,
// which gives an empty line if nothing was written.
std::string ReadLine(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

/// Each write adds a coin. Returns how many were acknowledged.
int WriteUntilKilled(TestPlayer& player, ServerProcess& server, int writesBeforeKill) {
    int acknowledged = 0;
    TestPlayer::Backend::Success<online::BalanceResult> again;
    const auto write = [&] { player.backend.AddCurrency(online::kCoins, 1, again, {}); };
    // Each acknowledgement starts the next write, so eight chains run at once. Failures start
    // nothing, so after the kill the chains die out and Settle can return. Acknowledgements that
    // still arrive after the kill are counted too.
    again = {Lifetime::Forever(), [&](const online::BalanceResult&) {
                 if (++acknowledged == writesBeforeKill) server.Kill();
                 write();
             }};
    for (int i = 0; i < kWritesAtOnce; ++i) write();
    player.Settle();
    if (acknowledged < writesBeforeKill) throw std::runtime_error("the server stopped taking writes");
    return acknowledged;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& stateFolder, std::vector<std::string> settings,
                             const std::string& listen)
    : folder(stateFolder), settings(std::move(settings)) {
    Start(listen);
}

void ServerProcess::Restart() {
    Kill();
    Start(origin.substr(origin.rfind('/') + 1));
}

void ServerProcess::Start(const std::string& listen) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    // Streams are restreamed to receivers on this machine.
    const char* program = ServerProgram();
    std::vector<const char*> arguments = {program,    "--data",       folder.c_str(),
                                          "--listen", listen.c_str(), "--any-stream-host"};
    for (const std::string& setting : settings) arguments.push_back(setting.c_str());
    arguments.push_back(nullptr);
    if (posix_spawn(&process, program, &actions, nullptr, const_cast<char**>(arguments.data()), environ)) {
        process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child now holds the only writing end, so ReadLine sees the end of the pipe if the child
    // dies silently; with this copy open it would wait forever.
    close(output[1]);
    const std::string announcement = ReadLine(output[0]);
    close(output[0]);

    origin = announcement.substr(announcement.rfind(' ') + 1);
    if (origin.empty()) {
        Kill();
        throw std::runtime_error("vandoria-server did not start");
    }
}

void ServerProcess::Kill() {
    // Must come first: kill with process 0 would signal the whole process group of the test.
    if (process == 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

int CountLostWrites(int kills, int writesBeforeKill) {
    const TemporaryFolder folder;
    // Coins that no match has earned are refused otherwise.
    WriteFileAtomically(folder / "settings.ini", "believe-clients = true\n");
    int promised = 0;
    int lost = 0;
    for (int round = 0;; ++round) {
        ServerProcess server(folder.Path());
        TestPlayer player(server.Origin(), "writer");
        const int coins = player.Balance(online::kCoins);
        // With 60 coins promised and 58 found, 2 are lost. Writes that landed without an
        // acknowledgement can make coins exceed promised, which must not offset a loss.
        lost += std::max(0, promised - coins);
        // The last round only counts, so two kills take three servers.
        if (round == kills) return lost;
        promised = coins + WriteUntilKilled(player, server, writesBeforeKill);
    }
}

}  // namespace vandoria
