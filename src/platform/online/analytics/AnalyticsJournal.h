#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vandoria {
class WallClock;
}

namespace vandoria::online {

struct AnalyticsParameter {
    std::string name;
    std::variant<int, double, std::string> value;
};

/// Their order is kept, and a name may come twice.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Appends an analytics client's reports to a file that only its owner may read, one JSON object a line:
///
///     {"time":"2026-12-26T13:14:46.250Z","type":"event","name":"COIN","parameters":[["Spent",-50],["Gained",0]]}
///
/// The file is made with the first report, so that a client that reports nothing leaves nothing behind. A file that
/// cannot be written is logged once and never disturbs the game.
class AnalyticsJournal {
public:
    /// A file that has grown past this is set aside at the next start, under its name followed by ".1".
    static constexpr size_t kMaxBytes = 4 << 20;

    /// Keeps nothing.
    AnalyticsJournal() = default;
    /// The clock must outlive this.
    AnalyticsJournal(std::string path, const WallClock& clock);

    void Write(std::string_view type, std::string_view name = {}, const AnalyticsParameters& parameters = {});
    bool IsBroken() const { return gaveUp; }

private:
    bool Open();
    void GiveUp();

    std::string path;
    const WallClock* clock = nullptr;
    std::shared_ptr<std::FILE> file;
    bool gaveUp = false;
};

}  // namespace vandoria::online
