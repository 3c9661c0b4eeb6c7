/*
 * Extends the friend row with a second button, and builds it from a record or from plain names by
 * reusing the base class's setup for everything but that button.
 */
#pragma once

#include "platform/ui/controls/Button.h"
#include "social/friends/FriendUIElement.h"

namespace vandoria {

/// The row of a friend request: the first button accepts it and the second rejects it.
class FriendUIElementInvitation : public FriendUIElement {
public:
    // The labels fill in later, when the record's refresh answers, but both buttons have their
    // actions on return. Showing presence on such a row would replace the first action, since
    // SetOnlineStateButton clears that button's listeners; the second button is not touched by it.
    static FriendUIElementInvitation& InstantiateUIFriendInv(const Template<FriendUIElementInvitation>& rowTemplate,
                                                             SceneObject& parent, Record friendData,
                                                             Callback<> firstAction, Callback<> secondAction) {
        FriendUIElementInvitation& row = rowTemplate.Instantiate(&parent);
        row.Bind(std::move(friendData), std::move(firstAction));
        row.secondButton->onClick.Add(std::move(secondAction));
        return row;
    }

    // No record is attached, so FriendData() stays null and calls that refresh the record must not
    // be made on this row.
    static FriendUIElementInvitation& InstantiateUIFriendInv(const Template<FriendUIElementInvitation>& rowTemplate,
                                                             SceneObject& parent, const std::string& userName,
                                                             const std::string& teamName, Callback<> firstAction,
                                                             Callback<> secondAction) {
        FriendUIElementInvitation& row = rowTemplate.Instantiate(&parent);
        row.SetFrienData(userName, teamName, std::move(firstAction));
        row.SetPrestigeScore(0);
        row.secondButton->onClick.Add(std::move(secondAction));
        return row;
    }

    Ref<Button> secondButton;
};

}  // namespace vandoria
