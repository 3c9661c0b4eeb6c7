#include <csignal>
#include <cstdio>

#include <malloc.h>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "server/Limits.h"
#include "server/Services.h"

namespace vandoria {
namespace {

void DeclareSettings(Settings& settings, server::ServiceOptions& options) {
    settings.Add("data", options.stateFolder, "The folder of the database, its key, the log and the outbox");
    settings.Add("listen", options.listen, "HOST:PORT to listen on; port 0 picks a free one");
    settings.Add("game-data", options.gameDataFolder, "The folder of the title data, catalogues, tables and pictures");
    settings.Add("certificate", options.certificate, "A PEM certificate chain; with it the server speaks HTTPS");
    settings.Add("private-key", options.privateKey, "The PEM key of the certificate");
    settings.Add("public-origin", options.publicOrigin, "How links in mails begin, such as https://example.org");
    settings.Add("signalling-key", options.signallingKey, "A key that clients must show to chat or to stream");
    settings.Add("country", options.country, "The country code given as every player's location");
    server::DeclareLimits(settings, options);
}

void ServeUntilStopped(const server::ServiceOptions& options) {
    // Blocked before any thread exists, so that they all leave these signals to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Services services(options);
    Log::OpenFile(options.stateFolder + "/server.log");
    Log::Info("Listening on {}", services.Origin());
    fmt::print("Listening on {}\n", services.Origin());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace vandoria

int main(int argc, char** argv) {
    using namespace vandoria;
    // Bodies and answers of megabytes come and go on every worker. Left to itself, the allocator raises its threshold
    // for mapping a block of its own to the largest block freed, and then keeps every thread's freed blocks: with
    // uploads at full speed the process held three times its budget. A fixed threshold gives each back at once.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);

    server::ServiceOptions options{.stateFolder = "vandoria-server-data", .listen = "127.0.0.1:7460"};
    Settings settings("Vandoria's online services, for several players.");
    DeclareSettings(settings, options);
    if (const auto exitCode = settings.Parse(argc, argv, [&] { return options.stateFolder + "/settings.ini"; })) {
        return *exitCode;
    }

    try {
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vandoria-server: {}\n", error.what());
        return 1;
    }
}
