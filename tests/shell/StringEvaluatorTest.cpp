/*
 * Checks which e-mail addresses are accepted, with the domain turned into its ASCII form, and how
 * passwords are scored.
 */
#include <gtest/gtest.h>

#include "shell/forms/StringEvaluator.h"

namespace vandoria::StringEvaluator {
namespace {

TEST(StringEvaluator, TakesOnlyWellFormedAddressesAndSpellsTheirDomainInAscii) {
    EXPECT_TRUE(CheckEmail("a@b.c").first);
    EXPECT_EQ(CheckEmail("ada@bücher.de"), std::pair(true, std::string("ada@xn--bcher-kva.de")));
    for (const char* address : {"", "   ", "a@b", "a b@c.d", "a@b@c.d", "@b.c", "a@b..c"}) {
        EXPECT_FALSE(CheckEmail(address).first) << address;
    }
}

TEST(StringEvaluator, ScoresLengthAndVariety) {
    // "Abcdef1!" gets 1 as a base and 1 each for eight characters, a capital, a digit and a
    // symbol. "Abcdefghi1!" has 11, over the limit of 10, and drops to 0.
    const std::pair<const char*, int> cases[] = {{"abcdef", 1}, {"abcde1", 2},   {"abcdefgh", 2},   {"abcde+=", 1},
                                                 {"abcde£", 2}, {"Abcdef1!", 5}, {"Abcdefghi1!", 0}};
    for (const auto& [password, score] : cases) EXPECT_EQ(GetStringStrength(password, 10, 5, 8), score) << password;
}

}  // namespace
}  // namespace vandoria::StringEvaluator
