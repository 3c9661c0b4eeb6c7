/*
 * Converts footballer records to and from JSON text, and works out the match value of a stat and
 * the two-line form of a name.
 */
#include "backend/cards/SoccerInformations.h"

#include "platform/base/IndentedJson.h"
#include "platform/base/Strings.h"

namespace vandoria {

// Inside the parentheses each name means the parameter, which hides the member it initialises.
SoccerStats::SoccerStats(std::string Name, std::string Surname, std::string Lastname, sim::PlayerType spType, int Speed,
                         int Dribling, int Power, int Tackling, int Goalkeeping)
    : Name(std::move(Name)),
      Surname(std::move(Surname)),
      Lastname(std::move(Lastname)),
      spType(spType),
      Speed(Speed),
      Dribling(Dribling),
      Power(Power),
      Tackling(Tackling),
      Goalkeeping(Goalkeeping) {}

SoccerStats SoccerStats::ReadFromDatabase(std::string_view json) {
    return FromJson<SoccerStats>(json, JsonDialect::Plain);
}

std::string SoccerStats::ExtractJson(const SoccerStats& stats, bool prettyprint) {
    return ToPlainJson(stats, prettyprint);
}

float SoccerStats::InGameValue(float stat, int maxStat, int minStat, float maxInGame, float minInGame) {
    // Both ranges are passed with the maximum first, which gives the same line as minimum first.
    // With stats 0 to 100 and match values 2 to 10, a 75 gives (75 - 100) / (0 - 100) = 0.25, then
    // 0.25 * (2 - 10) + 10 = 8. maxStat and minStat must differ, as their difference is the
    // divisor.
    return ExtensionMethods::Remap(stat, static_cast<float>(maxStat), static_cast<float>(minStat), maxInGame,
                                   minInGame);
}

void SoccerStats::Describe(JsonCursor& json) {
    json("Name", Name)("Surname", Surname)("Lastname", Lastname)("spType", spType)("Speed", Speed);
    json("Dribling", Dribling)("Power", Power)("Tackling", Tackling)("Goalkeeping", Goalkeeping);
}

SoccerInformations SoccerInformations::Parse(std::string_view json) {
    return FromJson<SoccerInformations>(json, JsonDialect::Plain);
}

std::string SoccerInformations::ExtractSoccerInfosJson(const SoccerInformations& information, bool prettyprint) {
    return ToPlainJson(information, prettyprint);
}

std::string SoccerInformations::NameReturn(std::string_view name) {
    std::string shown;
    // The separator is chosen while shown is still empty for the first word. "One Two Three"
    // becomes "One", a line break, then "Two Three " with a trailing space.
    for (const std::string& word : Split(name, ' ')) shown += word + (shown.empty() ? '\n' : ' ');
    return shown;
}

}  // namespace vandoria
