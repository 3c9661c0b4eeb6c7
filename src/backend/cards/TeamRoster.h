#pragma once

#include "backend/cards/CardInfo.h"
#include "backend/cards/TeamInfo.h"

namespace vandoria {

/// The four cards that the player takes into a match: goalkeeper, defender, support and sniper.
class TeamRoster {
public:
    static constexpr size_t kSize = 4;

    /// One that the inventory lacks is empty.
    using Instances = std::vector<std::optional<ItemInstance>>;

    TeamRoster() = default;
    explicit TeamRoster(const std::vector<ItemInstance>& teamCards);

    /// Takes the inventory's present state of each card. The callbacks run only when the roster is sent.
    void UpdateTeam(Instances newCards, bool sendToPlayfab, Callback<> OnSuccess = {}, Callback<> OnError = {});
    /// Card i goes to position i. A position whose card is null or not owned stays as it was.
    void UpdateTeam(const Cards& newCards, bool sendToPlayfab, Callback<> OnSuccess = {}, Callback<> OnError = {});

    /// Puts one card at that position and leaves the others.
    void Field(size_t position, CardPtr card, bool sendToPlayfab, Callback<> OnSuccess = {}, Callback<> OnError = {});
    Members teamMembers() const;

    Instances itemInstances;
};

}  // namespace vandoria
