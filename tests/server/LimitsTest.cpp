#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <sys/wait.h>

#include "server/Limits.h"
#include "server/ServerTest.h"
#include "support/LoopbackCaller.h"

namespace vandoria::server {
namespace {

struct Ending {
    int exitCode = -1;
    std::string output;
};

/// Runs vandoria-server on a fresh folder until it stops. One that starts serving is stopped after 20 seconds, so that
/// a test of a refusal fails rather than waits.
Ending RunServer(const std::string& arguments) {
    const TemporaryFolder folder;
    const std::string command = fmt::format("timeout 20 '{}' --data '{}' --listen 127.0.0.1:0 {} 2>&1", VANDORIA_SERVER,
                                            folder / "state", arguments);
    FILE* pipe = popen(command.c_str(), "r");
    Ending ending;
    char buffer[4096];
    for (size_t read = 0; (read = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) ending.output.append(buffer, read);
    const int status = pclose(pipe);
    ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ending;
}

std::vector<Limit> NumbersOf(ServiceOptions& options) {
    std::vector<Limit> numbers = Limits(options);
    std::erase_if(numbers, [](const Limit& limit) { return !std::holds_alternative<int*>(limit.value); });
    return numbers;
}

TEST(Limits, TheServerRefusesToStartWithAValueThatRefusesEveryoneOrLiftsALimit) {
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--waiting-requests 0", "--waiting-requests is 0, but should be at least 1: "},
        {"--password-checks 0", "--password-checks is 0, but should be at least 1: "},
        {"--relay-burst-bytes 0", "--relay-burst-bytes is 0, but should be at least 65536: "},
        {"--relay-connections-per-address -5", "--relay-connections-per-address is -5, but should be at least 1: "},
        {"--most-contacts -1", "--most-contacts is -1, but should be at least 1: "},
        {"--relay-bytes-per-second 0", "--relay-bytes-per-second is 0, but should be at least 16384: "},
        {"--waiting-password-checks -1", "--waiting-password-checks is -1, but should be at least 0: it is a count"},
        {"--workers 40000", "--workers is 40000, but should be at most 1024: "},
        {"--handshake-threads 40000", "--handshake-threads is 40000, but should be at most 64: "},
        {"--connections 2147483647", "--connections is 2147483647, but should be at most 500000: "},
        // In decimal, not the octal 53.
        {"--password-checks 065", "--password-checks is 65, but should be at most 64: "},
        {"--workers 0x10", "--workers: should be a whole number"},
        {"--workers 2147483648", "--workers: should be a whole number"},
    };
    for (const auto& [arguments, says] : cases) {
        const Ending ending = RunServer(arguments);
        EXPECT_EQ(ending.exitCode, 1) << arguments;
        EXPECT_THAT(ending.output, HasSubstr(says)) << arguments;
    }
}

/// Whether the limits are refused with `setting` at `value`, by name and with the reason.
void ExpectRefused(const std::string_view setting, int value, std::string_view reason) {
    ServiceOptions changed;
    const std::vector<Limit> numbers = NumbersOf(changed);
    *std::get<int*>(std::ranges::find(numbers, setting, &Limit::setting)->value) = value;
    try {
        CheckLimits(changed);
        ADD_FAILURE() << setting << " is taken at " << value;
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), StartsWith(fmt::format("--{} is {}", setting, value)));
        EXPECT_THAT(error.what(), EndsWith(reason));
    }
}

TEST(Limits, EachNumberOutsideItsBoundsIsRefusedByNameAndDefaultsAndLeastValuesServe) {
    EXPECT_NO_THROW(CheckLimits(ServiceOptions()));
    ServiceOptions options;
    for (const Limit& limit : NumbersOf(options)) {
        ExpectRefused(limit.setting, limit.least - 1, limit.lower);
        if (!limit.higher.empty()) ExpectRefused(limit.setting, limit.most + 1, limit.higher);
    }

    TestServices services;
    for (const Limit& limit : NumbersOf(services.options)) *std::get<int*>(limit.value) = limit.least;
    services.Start();
    const LoopbackCaller caller("127.0.0.1", services->Origin(), std::chrono::seconds(20));
    EXPECT_EQ(caller.Post("/api/ping", "{}").status, 200);
    TestPlayer ann{services->Origin(), "ann's phone"};
    EXPECT_FALSE(ann.Id().empty());
}

TEST(Limits, HelpSaysTheBoundsOfEveryNumber) {
    const Ending help = RunServer("--help");
    ASSERT_EQ(help.exitCode, 0);
    ServiceOptions options;
    for (const Limit& limit : Limits(options)) {
        // Up to the next setting, as a long name puts its help on a line of its own.
        const size_t at = help.output.find(fmt::format("--{} ", limit.setting));
        ASSERT_NE(at, std::string::npos) << limit.setting;
        const std::string line = help.output.substr(at, help.output.find("\n  --", at) - at);
        EXPECT_THAT(line, HasSubstr(std::string(limit.help))) << limit.setting;
        if (std::holds_alternative<int*>(limit.value)) {
            EXPECT_THAT(line, HasSubstr(fmt::format("(at least {}", limit.least))) << limit.setting;
            const std::string most = limit.higher.empty() ? "" : fmt::format(", at most {}", limit.most);
            EXPECT_THAT(line, HasSubstr(most)) << limit.setting;
        }
    }
}

/// The lines of a file, and where each of its limit tables is among them.
class Documentation {
public:
    explicit Documentation(std::string path) : path(std::move(path)) {
        std::ifstream file(this->path);
        for (std::string line; std::getline(file, line);) lines.push_back(line + "\n");
    }

    /// The table after `heading`, as one text.
    std::string TableAfter(const std::string& heading) const {
        const auto [first, last] = Table(heading);
        std::string table;
        for (size_t i = first; i < last; ++i) table += lines[i];
        return table;
    }

    void ReplaceTable(const std::string& heading, const std::string& table) {
        const auto [first, last] = Table(heading);
        std::vector<std::string> rows = Lines(table);
        lines.erase(lines.begin() + static_cast<ptrdiff_t>(first), lines.begin() + static_cast<ptrdiff_t>(last));
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(first), rows.begin(), rows.end());
        std::ofstream file(path);
        for (const std::string& line : lines) file << line;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) result.push_back(line + "\n");
        return result;
    }

private:
    std::pair<size_t, size_t> Table(const std::string& heading) const {
        size_t first = std::ranges::find(lines, heading + "\n") - lines.begin();
        while (first < lines.size() && !lines[first].starts_with("|")) ++first;
        size_t last = first;
        while (last < lines.size() && lines[last].starts_with("|")) ++last;
        return {first, last};
    }

    std::string path;
    std::vector<std::string> lines;
};

/// `VANDORIA_WRITE_LIMITS=1` writes the tables as they should be instead.
TEST(Limits, TheDocumentationListsEachLimitAsDeclared) {
    const std::pair<std::string, LimitTable> tables[] = {
        {"### Limits", LimitTable::Front}, {"### What one connection, address and player may take", LimitTable::Relay}};
    Documentation services(VANDORIA_DOCS "/SERVICES.md");
    for (const auto& [heading, table] : tables) {
        const std::string rendered = RenderLimits(table);
        if (std::getenv("VANDORIA_WRITE_LIMITS")) services.ReplaceTable(heading, rendered);
        const std::vector<std::string> written = Documentation::Lines(services.TableAfter(heading));
        const std::vector<std::string> wanted = Documentation::Lines(rendered);
        for (size_t row = 0; row < std::max(written.size(), wanted.size()); ++row) {
            const std::string is = row < written.size() ? written[row] : "nothing\n";
            const std::string shouldBe = row < wanted.size() ? wanted[row] : "nothing\n";
            if (is == shouldBe) continue;
            ADD_FAILURE() << "docs/SERVICES.md, under \"" << heading << "\", row " << row + 1 << " is\n"
                          << is << "but should be\n"
                          << shouldBe << "(VANDORIA_WRITE_LIMITS=1 writes it)";
        }
    }
}

}  // namespace
}  // namespace vandoria::server
