#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace vandoria {

/// The program that a ServerProcess starts. `VANDORIA_SERVER` names another, so that a benchmark can measure an
/// earlier build beside this one with the same load.
const char* ServerProgram();

/// `vandoria-server` as a child process on a free loopback port. It is killed without warning when this goes.
class ServerProcess {
public:
    /// `settings` are more of its command line, such as {"--workers", "4"}. Returns once it has said where it
    /// listens: on `listen`, or on a free port.
    explicit ServerProcess(const std::string& stateFolder, std::vector<std::string> settings = {},
                           const std::string& listen = "127.0.0.1:0");
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Kill(); }

    const std::string& Origin() const { return origin; }
    pid_t Pid() const { return process; }
    void Kill();
    /// Kills it if it runs, and starts it again on the same folder and port, so that clients find it where it was.
    void Restart();

private:
    void Start(const std::string& listen);

    std::string folder;
    std::vector<std::string> settings;
    pid_t process = 0;
    std::string origin;
};

/// Kills a server in the middle of a stream of writes, `kills` times over, and counts the acknowledged writes that are
/// missing afterwards.
int CountLostWrites(int kills, int writesBeforeKill);

}  // namespace vandoria
