// Plays one bot-against-bot match and compares every tick with a recording, so that builds for other processors and
// with other options can be held to the same frames. It needs nothing but the standard library.

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "simulation/practice/PracticeMatch.h"

namespace {

using namespace vandoria;

constexpr std::int32_t kSeed = 1;
constexpr int kMarksPerLine = 20;

/// The low 16 bits of each tick's checksum, from tick 0, and then the whole checksum of the last.
using Recording = std::vector<std::uint64_t>;

Recording Play() {
    sim::PracticeMatch match = sim::PracticeMatch::BetweenBots(kSeed);
    Recording marks;
    for (; !match.IsOver(); match.Step()) marks.push_back(lockstep::Checksum(match.frame) & 0xFFFF);
    marks.push_back(lockstep::Checksum(match.frame));
    return marks;
}

int Fail(const std::string& message) {
    std::cerr << "vandoria-replay: " << message << '\n';
    return 1;
}

int Record(const std::string& path) {
    std::ofstream file(path);
    file << std::hex << std::setfill('0');
    int written = 0;
    for (const std::uint64_t mark : Play()) {
        if (written > 0) file << (written % kMarksPerLine == 0 ? '\n' : ' ');
        file << std::setw(4) << mark;
        ++written;
    }
    return file << std::endl ? 0 : Fail("cannot write " + path);
}

int Check(const std::string& path) {
    std::ifstream file(path);
    if (!file) return Fail("cannot read " + path);
    const Recording recorded(std::istream_iterator<std::uint64_t>(file >> std::hex), {});
    const Recording played = Play();
    if (played != recorded) {
        const auto tick = std::ranges::mismatch(played, recorded).in1 - played.begin();
        return Fail("tick " + std::to_string(tick) + " differs; if the rules were meant to change, use --record");
    }
    std::cout << played.size() - 1 << " ticks agree, ending on " << std::hex << played.back() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && !arguments[0].starts_with('-')) return Check(arguments[0]);
    if (arguments.size() == 2 && arguments[0] == "--record") return Record(arguments[1]);

    const bool asked = arguments.size() == 1 && arguments[0] == "--help";
    (asked ? std::cout : std::cerr) << "Usage: vandoria-replay [--record] FILE\n"
                                       "Checks a bot match against the checksums in FILE, or records them there.\n";
    return asked ? 0 : 2;
}
