/*
 * Reads whole files, replaces files atomically and finds the game's folders. A write goes to a
 * draft beside the target, is forced to disk and only then renamed over it, so the name never
 * leads to half a file.
 */
#include "platform/base/Files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace vandoria {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// The nearest folder above the program that holds the game's assets or data.
std::filesystem::path FindRoot() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // From "/opt/game/bin/app" this tries /opt/game/bin, /opt/game, /opt and then "/", where no
    // relative part is left. If the link cannot be read, the path is empty and the loop does not
    // run.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets", ignored) || fs::is_directory(folder / "data", ignored)) return folder;
    }
    return ".";
}

std::string UnderRoot(std::string_view folder, std::string_view name) {
    static const std::filesystem::path root = FindRoot();
    return root / folder / name;
}

bool WriteDurably(int descriptor, std::string_view contents) {
    const File file(fdopen(descriptor, "wb"), &std::fclose);
    // Empty contents skip `fwrite`, which would return 0 and look like a failure. `fflush` must
    // come before `fsync`, which knows nothing of bytes still in the stream's buffer.
    return file && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;

    std::string contents;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
    // `fread` returns 0 at the end and on an error alike; only this tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    // The draft shares the target's folder, and so its file system, as `rename` needs. `mkstemp`
    // fills in the six X's and creates the file for its owner alone.
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor >= 0 && WriteDurably(descriptor, contents) && std::rename(draft.c_str(), path.c_str()) == 0) return;

    // Taken before the clean-up, which may change `errno`.
    const int fault = errno;
    if (descriptor >= 0) std::remove(draft.c_str());
    throw std::system_error(fault, std::generic_category(), "cannot write " + path);
}

std::string AssetPath(std::string_view name) {
    return UnderRoot("assets", name);
}

std::string DataPath(std::string_view name) {
    return UnderRoot("data", name);
}

}  // namespace vandoria
