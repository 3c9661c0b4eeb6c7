#pragma once

#include <memory>
#include <string>

#include "server/ServiceOptions.h"
#include "server/api/Outages.h"

namespace vandoria::server {

/// Everything the game talks to, served on threads of its own from construction to destruction.
/// Any thread may call its methods.
class Services {
public:
    /// Throws, naming the culprit, when a limit is below its least value, or a data file, the state folder, the
    /// certificate or the address is of no use, or when the process may not open as many files as the limits need.
    /// It raises the process's own limit of open files that far.
    explicit Services(ServiceOptions options);
    ~Services();

    /// Such as "http://127.0.0.1:40123", with the port that was picked.
    const std::string& Origin() const;
    int Port() const;

    /// Whether `token` was issued to this player and is still good.
    bool VerifyRelayToken(const std::string& playerId, const std::string& token) const;

    /// Holds over the title-data file from the next login on.
    void SetTitleData(const std::string& key, const std::string& value);
    /// Makes chosen requests fail, and counts them all.
    Outages& PlannedOutages();

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace vandoria::server
