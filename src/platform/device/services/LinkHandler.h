#pragma once

#include <string>

namespace vandoria::device {

/// The scheme of the game's own links.
inline constexpr char kLinkScheme[] = "vandoria";

/// Where a desktop looks for what opens a kind of link.
struct DesktopFolders {
    /// Holds the user's desktop entries.
    std::string applications;
    /// The list of the user's default applications.
    std::string defaults;

    /// Those of the user who runs the program.
    static DesktopFolders OfUser();
};

/// The desktop entry that starts the game on that profile with a link, which the game hands to the one that is
/// running there, if any.
std::string DesktopEntry(const std::string& executable, const std::string& profile);

/// Makes the game the user's handler of its links: it writes its desktop entry and makes it the default for the
/// scheme, and leaves every other default as it was. Throws when a file cannot be written.
void RegisterLinkHandler(const DesktopFolders& folders, const std::string& executable, const std::string& profile);

}  // namespace vandoria::device
