#include <iostream>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "Benchmarks.h"

int main(int argc, char** argv) {
    using namespace vandoria::bench;
    const std::map<std::string, Figures (*)()> benchmarks = {
        {"server", MeasureServer},
        {"simulation", MeasureSimulation},
        {"rollback", MeasureRollback},
        {"frame", MeasureFrame},
    };

    CLI::App app("Runs one benchmark and prints its figures as a JSON object.", "vandoria-bench");
    std::string name;
    app.add_option("NAME", name, "The benchmark to run")->required()->check(CLI::IsMember(benchmarks));
    CLI11_PARSE(app, argc, argv);

    try {
        std::cout << benchmarks.at(name)().dump() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "vandoria-bench: " << error.what() << '\n';
        return 1;
    }
}
