/*
 * Maps a benchmark's name from the command line to the function that measures it, runs that one
 * and prints its figures. An exception ends it with a message on standard error and exit code 1.
 */
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "Benchmarks.h"
#include "app/game/Allocator.h"

int main(int argc, char** argv) {
    using namespace vandoria::bench;
    vandoria::CapAllocatorArenas();
    // Left empty unless given, because the default depends on the benchmark: 30 for soak, 1,100
    // for relay.
    std::optional<int> matches;
    std::string share;
    // The last two entries capture by reference, so they read the options after parsing. The keys
    // also serve as the list of names that are accepted.
    const std::map<std::string, std::function<Figures()>> benchmarks = {
        {"server", MeasureServer},
        {"siege", MeasureSiege},
        {"sweep", MeasureSweep},
        {"simulation", MeasureSimulation},
        {"rollback", MeasureRollback},
        {"frame", MeasureFrame},
        {"soak", [&] { return MeasureSoak(matches.value_or(30)); }},
        {"relay", [&] { return MeasureRelay(matches.value_or(1'100), share); }},
    };

    CLI::App app("Runs one benchmark and prints its figures as a JSON object.", "vandoria-bench");
    std::string name;
    app.add_option("NAME", name, "The benchmark to run")->required()->check(CLI::IsMember(benchmarks));
    app.add_option("--matches", matches,
                   "The matches that soak plays one after the other (30), or that relay asks for at once (1,100)")
        ->check(CLI::PositiveNumber);
    // The relay benchmark's players, in processes of their own.
    app.add_option("--share", share)->group("");
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // The JSON stays on one line, which the relay benchmark relies on when it reads its
        // children's figures.
        std::cout << benchmarks.at(name)().dump() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "vandoria-bench: " << error.what() << '\n';
        return 1;
    }
}
