#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Settings.h"
#include "server/ServiceOptions.h"

namespace vandoria::server {

/// The tables of docs/SERVICES.md that list the limits: the front's and the players', and the relay's.
enum class LimitTable { Front, Relay };

/// A setting that bounds what the services give, declared once: `--help`, the check at start and the documentation's
/// tables all come from it.
struct Limit {
    std::string_view setting;
    std::variant<int*, bool*, std::string*> value;
    LimitTable table = LimitTable::Front;
    /// A number must be at least this, since a lower one would refuse everyone or lift the limit: `lower` says how.
    int least = 1;
    std::string_view lower = {};
    /// When `least` is 0: what 0 means.
    std::string_view zero = {};
    /// A count of threads or connections must be at most this, since each takes what the machine has only so much
    /// of: `higher` says what.
    int most = std::numeric_limits<int>::max();
    std::string_view higher = {};
    /// What the setting is, for `--help`; then why its default is what it is.
    std::string_view help;
    std::string_view why = {};
};

/// Every limit, bound to its field of `options`. A new limit is one more entry here.
std::vector<Limit> Limits(ServiceOptions& options);

/// Declares every limit as a setting; its help says its least value, and what 0 means where 0 is allowed.
void DeclareLimits(Settings& settings, ServiceOptions& options);

/// Throws, naming the setting and saying why, when a limit is below its least value or above its most.
void CheckLimits(const ServiceOptions& options);

/// One of the documentation's tables, with the default, the least value and the why of each limit in it.
std::string RenderLimits(LimitTable table);

}  // namespace vandoria::server
