/*
 * Reads text commands line by line, turns each into calls on the driver and writes one JSON object
 * back. The parsing helpers take words off the front of the remaining text and throw on bad input;
 * `Answer` turns those exceptions, and the driver's own, into an answer with `ok` false. A failed
 * command therefore does not end the session, but it does make the final result false.
 */
#include "drive/Commands.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"

namespace vandoria {
namespace {

/// Takes the first word off the text.
std::string NextWord(std::string& text) {
    // Without a blank, `find` gives `npos` and the whole text is the word, which leaves `text`
    // empty.
    const size_t end = std::min(text.find(' '), text.size());
    std::string word = text.substr(0, end);
    text = std::string(Trim(std::string_view(text).substr(end)));
    return word;
}

float NextNumber(std::string& text) {
    const std::optional<double> number = ParseDouble(NextWord(text));
    if (!number) throw std::runtime_error("expected a number");
    return static_cast<float>(*number);
}

Vec2 NextPoint(std::string& text) {
    // Read in a statement of its own, so x is plainly taken off the text before y.
    const float x = NextNumber(text);
    return {x, NextNumber(text)};
}

bool Either(const std::string& word, const std::string& yes, const std::string& no) {
    if (word != yes && word != no) throw std::runtime_error("expected " + yes + " or " + no);
    return word == yes;
}

// What follows the kind is taken whole, so page names and texts may contain blanks.
void Wait(Driver& driver, std::string rest) {
    const std::string kind = NextWord(rest);
    if (kind == "page") return driver.WaitForPage(rest);
    if (kind == "scene") return driver.WaitForScene(rest);
    if (kind == "text") return driver.WaitForText(rest);
    if (kind == "control") return driver.WaitForControl(rest);
    throw std::runtime_error("expected page, scene, text or control");
}

void Tap(Driver& driver, std::string rest) {
    const std::vector<std::string> words = Split(rest, ' ');
    // `tap 120 48` is a point, while `tap Play Button` is a name. Two words that both parse as
    // numbers are never looked up as a control.
    const bool isPoint = words.size() == 2 && ParseDouble(words[0]) && ParseDouble(words[1]);
    isPoint ? driver.Tap(NextPoint(rest)) : driver.Tap(rest);
}

void Drag(Driver& driver, std::string rest) {
    // The start must come off the text before the end does: `drag 10 20 300 20` goes from (10, 20)
    // to (300, 20).
    const Vec2 from = NextPoint(rest);
    driver.Drag(from, NextPoint(rest));
}

/// A key's name may have blanks in it.
void Key(Driver& driver, const std::string& rest) {
    // Splitting at the last blank keeps the earlier ones in the name: `key left shift down`
    // presses `left shift`.
    const size_t last = rest.rfind(' ');
    if (last == std::string::npos) throw std::runtime_error("expected a key, then down or up");
    driver.Key(rest.substr(0, last), Either(rest.substr(last + 1), "down", "up"));
}

void Act(Driver& driver, const std::string& command, std::string rest) {
    if (command == "run") return driver.Run(NextNumber(rest));
    if (command == "wait") return Wait(driver, rest);
    if (command == "tap") return Tap(driver, rest);
    if (command == "drag") return Drag(driver, rest);
    if (command == "type") return driver.Type(rest);
    if (command == "key") return Key(driver, rest);
    if (command == "link") return driver.OpenLink(rest);
    if (command == "focus") return driver.SetFocus(Either(rest, "on", "off"));
    if (command == "autoplay") return driver.SetAutoplay(Either(rest, "on", "off"));
    if (command == "shot") return driver.Shoot(rest);
    throw std::runtime_error("there is no command " + command);
}

Json Describe(const std::string& name, const Area& area) {
    const glm::ivec2 corner = glm::round(area.min);
    const glm::ivec2 size = glm::round(area.Size());
    return {{"name", name}, {"x", corner.x}, {"y", corner.y}, {"w", size.x}, {"h", size.y}};
}

Json Describe(const Sight& sight) {
    Json controls = Json::array();
    for (const TappableControl& control : sight.controls) {
        controls.push_back(Describe(control.name, control.area));
        controls.back()["label"] = control.label;
    }
    Json hints = Json::array();
    for (const ShownCallout& hint : sight.hints) {
        hints.push_back(Describe(hint.name, hint.area));
        // The key is present only for a hint that points at something; its value is an array of
        // whole x and y.
        if (hint.pointsAt) hints.back()["points_at"] = {std::lround(hint.pointsAt->x), std::lround(hint.pointsAt->y)};
    }
    return {{"ok", true},           {"time", sight.time},   {"scene", sight.scene}, {"page", sight.page},
            {"popup", sight.popup}, {"texts", sight.texts}, {"controls", controls}, {"hints", hints}};
}

Json Answer(Driver& driver, std::string line) {
    try {
        // Comparing counts blames a command only for exceptions reported while it ran, not for
        // those of earlier commands.
        const int exceptionsBefore = ReportedExceptions();
        const std::string command = NextWord(line);
        // Answered here because it returns a description; the commands in `Act` have nothing to
        // report but success.
        if (command == "see") return Describe(driver.See());
        Act(driver, command, line);
        if (ReportedExceptions() > exceptionsBefore)
            throw std::runtime_error("an exception reached the engine; see the log");
        return {{"ok", true}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allWell = true;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines get no answer, so a caller that pairs answers with lines must not count
        // them.
        if (Trim(line).empty()) continue;
        const Json answer = Answer(driver, std::string(Trim(line)));
        allWell = allWell && answer["ok"].get<bool>();
        // Invalid UTF-8 in a text is replaced, where the default handler would throw. `endl`
        // flushes, so a program that waits for the answer before its next command is not left
        // hanging.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    // The total also takes in exceptions reported before the first command, which no single answer
    // shows.
    return allWell && ReportedExceptions() == 0;
}

}  // namespace vandoria
