#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

/// Obtains access to the gallery and to the address book, and then opens the list of contacts.
class ConnectContactsPage : public Page {
public:
    /// Starts over when it is asking already.
    void ConnectContacts();

    std::string normalTarget = "SearchFriendsPage";

private:
    Task AskForPermissions();
    void RequestMedia();
    void RequestAddressBook();
    /// Until the player has answered, and has left the pop-up or the settings that a refusal led to.
    Task AwaitAnswer(const bool& checked);

    bool addressChecked = false;
    bool mediaChecked = false;
    TaskHandle PermissionCO;
};

}  // namespace vandoria
