/*
 * Writes each report as one line of JSON and flushes it at once. Write opens the file on first use
 * through Open, which first moves an overgrown file aside. The first failure leads to GiveUp,
 * after which this journal drops its reports without trying again.
 */
#include "platform/online/analytics/AnalyticsJournal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace vandoria::online {
namespace {

void SetAsideWhenFull(const std::string& path) {
    struct stat status;
    // A failed stat, as for a file that does not exist yet, leaves nothing to set aside.
    if (stat(path.c_str(), &status) != 0 || static_cast<size_t>(status.st_size) <= AnalyticsJournal::kMaxBytes) return;
    std::rename(path.c_str(), (path + ".1").c_str());
}

Json Pairs(const AnalyticsParameters& parameters) {
    Json pairs = Json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        // Arrays of name and value keep the order and repeated names, which an object's keys would
        // not.
        std::visit([&](const auto& value) { pairs.push_back(Json::array({parameter.name, value})); }, parameter.value);
    }
    return pairs;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::string filePath, const WallClock& clock)
    : path(std::move(filePath)), clock(&clock) {}

bool AnalyticsJournal::Open() {
    if (file) return true;
    // A default journal has no clock and stops here silently, without counting as broken.
    if (gaveUp || !clock) return false;
    SetAsideWhenFull(path);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (std::FILE* const opened = descriptor < 0 ? nullptr : fdopen(descriptor, "a")) {
        // Copies made after opening share this stream, and the last to let go closes it.
        file.reset(opened, [](std::FILE* stream) { std::fclose(stream); });
        return true;
    }
    GiveUp();
    return false;
}

void AnalyticsJournal::Write(std::string_view type, std::string_view name, const AnalyticsParameters& parameters) {
    if (!Open()) return;
    Json report{{"time", FormatIsoTime(clock->Now())}, {"type", type}};
    if (!name.empty()) report["name"] = name;
    if (!parameters.empty()) report["parameters"] = Pairs(parameters);

    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw on them.
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (std::fputs(line.c_str(), file.get()) == EOF || std::fflush(file.get()) == EOF) GiveUp();
}

void AnalyticsJournal::GiveUp() {
    // Logged before the file is closed, as closing may change errno.
    Log::Warning("Cannot write analytics to {}: {}", path, std::strerror(errno));
    file.reset();
    gaveUp = true;
}

}  // namespace vandoria::online
