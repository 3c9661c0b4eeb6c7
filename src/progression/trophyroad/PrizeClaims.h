#pragma once

#include <set>

#include "platform/base/Callback.h"
#include "progression/trophyroad/TrophyRoad.h"

namespace vandoria {

using PrizePtr = std::shared_ptr<TrophyPrize>;

/// Sees to it that a prize is given once. It is a `Static`, so a claim ends well even if its page has gone by then.
class PrizeClaims : public Owner {
public:
    struct Listeners {
        /// The prize has been given and is marked.
        Callback<> onGranted;
        /// The backend has the claimed list, too.
        Callback<> onWritten;
    };

    /// Asks the backend for the prize. After a failure it can be claimed again.
    void Claim(const PrizePtr& prize, Listeners listeners);
    bool IsUnderWay(const PrizePtr& prize) const { return underWay.contains(prize); }

    /// Takes up the claims that the device kept because they could not be written, and writes them.
    void WriteUnsaved();

private:
    void Record(const PrizePtr& prize, Callback<> onWritten);
    void Write(Callback<> onWritten);

    std::set<PrizePtr> underWay;
};

}  // namespace vandoria
