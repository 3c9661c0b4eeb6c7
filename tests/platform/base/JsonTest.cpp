/*
 * Reads JSON texts into a small struct and writes them back in two dialects, comparing the result
 * with what each should keep, convert or refuse.
 */
#include <gtest/gtest.h>

#include "platform/base/Json.h"

namespace vandoria {
namespace {

struct Card {
    std::string name = "none";
    int level = 1;
    std::optional<std::vector<float>> stats;

    // One description serves both reading and writing, and its order is the order of the output.
    void Describe(JsonCursor& json) { json("name", name)("level", level)("stats", stats); }
};

std::string Reread(std::string_view text, JsonDialect dialect) {
    const auto card = TryFromJson<Card>(text, dialect);
    return card ? ToJson(*card, dialect) : "refused";
}

TEST(JsonTest, TheDialectsDifferInNamesConversionsAndNulls) {
    const std::string plainDefault = R"({"name":"none","level":1,"stats":[]})";
    const struct {
        std::string text, plain, serializer;
    } cases[] = {
        {R"({"stats":[0.66],"level":3,"more":1})", R"({"name":"none","level":3,"stats":[0.66]})",
         R"({"name":"none","level":3,"stats":[0.66]})"},
        {R"({"NAME":7,"level":"4"})", plainDefault, R"({"name":"7","level":4,"stats":null})"},
        {R"({"name":null,"stats":null})", plainDefault, R"({"name":"none","level":1,"stats":null})"},
        {R"({"level":[]})", plainDefault, "refused"},
        {R"({"level":2147483648})", plainDefault, "refused"},
        {R"({"level":1e999})", "refused", "refused"},
        {"[1]", "refused", "refused"},
        {"", "refused", "refused"},
        {R"({"more":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "refused", "refused"},
    };
    // Plain ignores "NAME" and keeps the default level for "4" or an empty list, where Serializer
    // matches, converts or refuses. Both refuse 1e999, a root that is no object, and nesting
    // 100000 deep even under an unknown name. The messages show only 40 characters because of that
    // last text.
    for (const auto& [text, plain, serializer] : cases) {
        EXPECT_EQ(Reread(text, JsonDialect::Plain), plain) << text.substr(0, 40);
        EXPECT_EQ(Reread(text, JsonDialect::Serializer), serializer) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace vandoria
