#include "platform/base/Settings.h"

#include <CLI/CLI.hpp>

#include "platform/base/Strings.h"

namespace vandoria {
namespace {

/// A number is read in decimal, leading zeros and all: the parser alone takes 010 for an octal 8 and 0x10 for 16.
std::string ReadDecimal(std::string& text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) return "should be a whole number in decimal, from -2147483648 to 2147483647, not " + text;
    text = std::to_string(*number);
    return {};
}

}  // namespace

Settings::Settings(const std::string& description) : parser(std::make_unique<CLI::App>(description)) {
    parser->option_defaults()->always_capture_default();
    parser->allow_config_extras(CLI::config_extras_mode::error);
}

Settings::~Settings() = default;

void Settings::Add(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option("--" + name, value, help);
}

void Settings::Add(const std::string& name, int& value, const std::string& help) {
    parser->add_option("--" + name, value, help)->transform(CLI::Validator(ReadDecimal, ""));
}

void Settings::Add(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag("--" + name, value, help);
}

std::optional<int> Settings::Parse(int argc, const char* const* argv,
                                   const std::function<std::string()>& settingsFile) {
    std::string path;
    try {
        parser->parse(argc, argv);
        if (!settingsFile) return std::nullopt;
        path = settingsFile();
        parser->set_config("--settings", path)->group("");
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        if (!path.empty()) std::cerr << path << ": ";
        // Whatever the mistake, a script that starts the program sees the one code of failure.
        return parser->exit(error) == 0 ? 0 : 1;
    }
}

}  // namespace vandoria
