#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/api/Call.h"

namespace vandoria::server {

/// All that a player has of one catalogue item.
struct Stack {
    const online::CatalogItem* item = nullptr;
    std::string instanceId;
    int copies = 0;
    int level = 1;

    online::ItemInstance ToInstance() const;
};

/// A player's items and balances. What would overdraw or overflow is refused.
class Inventory {
public:
    explicit Inventory(Call& call) : Inventory(call, call.player) {}
    Inventory(Call& call, std::string player) : call(call), player(std::move(player)) {}

    int Balance(const std::string& currency) const;
    /// These two return the new balance.
    int Credit(const std::string& currency, int amount) const;
    int Charge(const std::string& currency, int amount) const;
    void Credit(const online::Amounts& amounts) const;

    /// In the order they were got. What the catalogues no longer hold is kept, but left out.
    std::vector<Stack> Stacks() const;
    std::optional<Stack> FindByItem(const std::string& itemId) const;
    /// Refuses an id that is not one of this player's.
    Stack RequireInstance(const std::string& instanceId) const;

    /// Unpacks the item's bundle too. A store's wrapping is not kept, and teams and collectibles do not stack.
    void Grant(const online::CatalogItem& item, int copies = 1) const;
    /// The same by its id in the main catalogue; refuses an unknown one.
    void Grant(const std::string& itemId, int copies = 1) const;
    /// Writes a changed stack back. One without copies is removed.
    void Save(const Stack& stack) const;

    std::vector<online::ItemInstance> Instances() const;
    online::InventoryResult Snapshot() const;

private:
    int ChangeBalance(const std::string& currency, int change) const;
    void Keep(const online::CatalogItem& item, int copies) const;

    Call& call;
    std::string player;
};

/// Refuses a sum that does not fit.
int CheckedSum(int a, int b);

}  // namespace vandoria::server
