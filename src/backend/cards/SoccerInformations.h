#pragma once

#include "backend/cards/CharacterGfx.h"
#include "simulation/records/Types.h"

namespace vandoria {

/// A footballer at level 1.
struct SoccerStats {
    std::string Name;
    std::string Surname;
    std::string Lastname;
    sim::PlayerType spType = sim::PlayerType::GoalKeeper;
    int Speed = 0;
    int Dribling = 0;
    int Power = 0;
    int Tackling = 0;
    int Goalkeeping = 0;

    SoccerStats() = default;
    SoccerStats(std::string Name, std::string Surname, std::string Lastname, sim::PlayerType spType, int Speed = 1,
                int Dribling = 1, int Power = 1, int Tackling = 1, int Goalkeeping = 1);

    /// Throws `JsonError`.
    static SoccerStats ReadFromDatabase(std::string_view json);
    static std::string ExtractJson(const SoccerStats& stats, bool prettyprint);
    /// Maps a stat from the scale of the cards onto that of the match.
    static float InGameValue(float stat, int maxStat, int minStat, float maxInGame, float minInGame);

    void Describe(JsonCursor& json);
};

/// Speed, dribbling, power, tackling and goalkeeping; entry L - 2 is the value at card level L.
struct PlayerLevels {
    std::vector<int> sp, db, pw, tk, gk;

    void Describe(JsonCursor& json) { json("sp", sp)("db", db)("pw", pw)("tk", tk)("gk", gk); }
};

/// The custom data of a footballer's card.
struct SoccerInformations {
    SoccerStats stats;
    CharacterGfx gfx;
    PlayerLevels levels;

    /// Reads a catalogue item's `CustomData`. Throws `JsonError`.
    static SoccerInformations Parse(std::string_view json);
    static std::string ExtractSoccerInfosJson(const SoccerInformations& information, bool prettyprint);
    /// The name as cards show it: the first word on a line of its own.
    static std::string NameReturn(std::string_view name);

    void Describe(JsonCursor& json) { json("stats", stats)("gfx", gfx)("levels", levels); }
};

namespace ExtensionMethods {

/// Maps [from1, to1] onto [from2, to2], without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace ExtensionMethods
}  // namespace vandoria
