#pragma once

#include <set>

#include "backend/Records.h"

namespace vandoria {

/// The random drops that are paid for and not yet granted. The device keeps them, by player, so that a failed grant
/// loses nothing. It is a `Static`.
class OwedDrops : public Owner {
public:
    struct Drop {
        /// Tells two drops of one item apart.
        std::string id;
        std::string itemId;
        /// The DisplayName of what was bought.
        std::string bundleName;

        void Describe(JsonCursor& json) { json("id", id)("itemId", itemId)("bundleName", bundleName); }
    };

    /// Draws one of `itemIds`, which must not be empty.
    void Draw(const std::vector<std::string>& itemIds, const std::string& bundleName);
    /// Asks for each drop that is not being asked for already.
    void Collect(Callback<const Drop&> onGranted, Callback<> onFailed);

private:
    std::set<std::string> underWay;
};

}  // namespace vandoria
