#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vandoria {

/// A program's settings. Each is declared once, with its help text, on the variable that holds its default; it can
/// then be given as `--name VALUE` or as a `name = VALUE` line of the settings file.
class Settings {
public:
    explicit Settings(const std::string& description);
    ~Settings();

    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help);
    /// A switch: `--name` turns it on, `--name=false` off.
    void Add(const std::string& name, bool& value, const std::string& help);

    /// Fills the variables; the command line holds over the file. `settingsFile` is asked for the file's path once the
    /// command line has been read, and the file need not exist. When the program should stop, after `--help` or a
    /// mistake, this prints why and returns the exit code: 0 after `--help`, 1 after a mistake. Numbers are read in
    /// decimal, so that 010 is 10.
    std::optional<int> Parse(int argc, const char* const* argv, const std::function<std::string()>& settingsFile = {});

private:
    std::unique_ptr<CLI::App> parser;
};

}  // namespace vandoria
