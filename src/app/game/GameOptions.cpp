/*
 * Declares the game's settings, reads them from the command line and the profile's file, and
 * checks the window size. The fields of GameOptions hold the defaults until a setting replaces
 * them, and the size travels as one text that is split into width and height at the end.
 */
#include "app/game/GameOptions.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"

namespace vandoria {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// Writes both sides even when it returns false. "1280x720" passes; "1280" gives 1280 for both
// sides but fails on the count of parts; "1280xabc" gives a height of 0, which is below the
// minimum.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::vector<std::string> sides = Split(text, 'x');
    width = ParseInt(sides.front()).value_or(0);
    height = ParseInt(sides.back()).value_or(0);
    return sides.size() == 2 && std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide;
}

std::string Environment(const char* name) {
    const char* const value = std::getenv(name);
    // A string must not be built from a null pointer, so an unset variable reads as empty.
    return value ? value : "";
}

}  // namespace

// An empty XDG_DATA_HOME counts as unset. With "/data" the result is "/data/vandoria"; without it,
// a HOME of "/home/me" gives "/home/me/.local/share/vandoria".
std::string GameOptions::DefaultProfile() {
    const std::string data = Environment("XDG_DATA_HOME");
    return (data.empty() ? Environment("HOME") + "/.local/share" : data) + "/vandoria";
}

std::optional<int> GameOptions::Parse(Settings& settings, int argc, const char* const* argv) {
    // Made from the present fields, so that a size nobody sets comes back through ParseSize
    // unchanged.
    std::string size = fmt::format("{}x{}", width, height);
    settings.Add("profile", profile, "The folder of one player's device; its settings.ini may hold any of these");
    settings.Add("server", server, "HOST:PORT of a vandoria-server; without it the services run inside the game");
    settings.Add("trust", trustedCertificates, "A PEM file of the certificates to trust for an https:// server");
    settings.Add("size", size, "The window's WIDTHxHEIGHT");
    settings.Add("link", link, "A link to open the game with, or to pass to the one that is running");
    settings.Add("contact-email", contact.email, "Where the winners of an event are told to write");
    settings.Add("title-id", title.id, "The game's id at the backend, for the e-mail login panel");
    settings.Add("development-keys", developmentKeys, "Turns on the keyboard shortcuts that cheat and debug");
    settings.Add("link-handler", linkHandler,
                 "Makes the game, on this profile, the user's handler of vandoria:// links at each start");
    device.DeclareSettings(settings);
    media.DeclareSettings(settings);
    analytics.DeclareSettings(settings);
    streaming.DeclareSettings(settings);

    // The path is given as a function, so it is worked out from the profile as it stands when the
    // parser asks for it.
    if (const auto exitCode = settings.Parse(argc, argv, [this] { return profile + "/settings.ini"; })) return exitCode;
    if (ParseSize(size, width, height)) return std::nullopt;
    fmt::print(stderr, "--size: expected WIDTHxHEIGHT, each from {} to {}\n", kSmallestSide, kLargestSide);
    return EXIT_FAILURE;
}

}  // namespace vandoria
