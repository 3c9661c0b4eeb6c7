/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace vandoria {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vandoria-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error of a failed removal, which would otherwise throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace vandoria
