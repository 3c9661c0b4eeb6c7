/*
 * Searches the JSON files under the data directory for picture keys and checks that each has its
 * file under content.
 */
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "platform/base/Files.h"

namespace vandoria {
namespace {

TEST(Pictures, EveryKeyInTheDataHasBeenPainted) {
    const std::regex contentKey(R"([\w/]+\.(png|jpg))");
    int keys = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataPath(""))) {
        if (file.path().extension() != ".json") continue;
        const std::string text = ReadFile(file.path()).value();
        for (std::sregex_iterator key(text.begin(), text.end(), contentKey), end; key != end; ++key, ++keys) {
            EXPECT_TRUE(std::filesystem::exists(DataPath("content/" + key->str()))) << key->str() << " in " << file;
        }
    }
    // Without this, a missing match or an empty directory would let the test pass without a single
    // check.
    EXPECT_GT(keys, 0);
}

}  // namespace
}  // namespace vandoria
