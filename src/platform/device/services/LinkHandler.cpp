#include "platform/device/services/LinkHandler.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

constexpr char kEntryName[] = "vandoria.desktop";
constexpr char kDefaultsSection[] = "[Default Applications]";

std::string Environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

std::string UserFolder(const char* variable, const char* underHome) {
    const std::string set = Environment(variable);
    return set.empty() ? Environment("HOME") + underHome : set;
}

/// An argument of the entry's command. It is quoted only when it must be, since the simplest openers read a command
/// as plain words: then what the quotes do not hold is escaped, and all is escaped again as a value of the entry's
/// file, which reads a backslash as an escape.
std::string Argument(const std::string& text) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string escaped;
    for (const char c : text) escaped += c == '%' ? std::string("%%") : std::string(1, c);
    if (text.find_first_of(kReserved) == std::string::npos) return escaped;

    std::string quoted = "\"";
    for (const char c : escaped) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return ReplaceAll(quoted + "\"", "\\", "\\\\");
}

/// A value of the entry's file holds no line break.
std::string OneLine(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), "\n", " "), "\r", " ");
}

}  // namespace

DesktopFolders DesktopFolders::OfUser() {
    return {UserFolder("XDG_DATA_HOME", "/.local/share") + "/applications",
            UserFolder("XDG_CONFIG_HOME", "/.config") + "/mimeapps.list"};
}

std::string DesktopEntry(const std::string& executable, const std::string& profile) {
    return fmt::format(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Vandoria\n"
        "Comment=Four-a-side arcade soccer\n"
        "Exec={} --profile {} --link %u\n"
        "Terminal=false\n"
        "NoDisplay=true\n"
        "MimeType=x-scheme-handler/{};\n",
        OneLine(Argument(executable)), OneLine(Argument(profile)), kLinkScheme);
}

void RegisterLinkHandler(const DesktopFolders& folders, const std::string& executable, const std::string& profile) {
    std::filesystem::create_directories(folders.applications);
    const std::string entry = folders.applications + "/" + kEntryName;
    if (ReadFile(entry) != DesktopEntry(executable, profile))
        WriteFileAtomically(entry, DesktopEntry(executable, profile));

    // Our line goes into the section of defaults, in place of any other handler's of the scheme.
    const std::string ours = fmt::format("x-scheme-handler/{}=", kLinkScheme);
    const std::string before = ReadFile(folders.defaults).value_or("");
    std::vector<std::string> lines = Split(before, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::erase_if(lines, [&](const std::string& line) { return Trim(line).starts_with(ours); });
    auto section = std::ranges::find_if(lines, [](const std::string& line) { return Trim(line) == kDefaultsSection; });
    if (section == lines.end()) {
        if (!lines.empty()) lines.emplace_back();
        lines.emplace_back(kDefaultsSection);
        section = lines.end() - 1;
    }
    lines.insert(section + 1, ours + kEntryName);
    const std::string after = Join(lines, "\n") + "\n";
    if (after == before) return;
    std::filesystem::create_directories(std::filesystem::path(folders.defaults).parent_path());
    WriteFileAtomically(folders.defaults, after);
}

}  // namespace vandoria::device
