#pragma once

#include "shell/pages/Page.h"
#include "social/friends/FriendUIElement.h"

namespace vandoria {

class Rect;
class TextEntry;

/// Lists the address book, with each contact's number of friends in the game, and invites them by text message.
class SearchFriendsPage : public Page {
public:
    /// Reads the address book, unless there are rows or a read is under way.
    void Show() override;

    void FilterFriendList(const std::string& filterText);
    void AddLoadingText(const std::string& inText);
    void ResetLoadingText();
    void ManageObjActivation(SceneObject& inObj, bool isActive) { inObj.SetActive(isActive); }

    Template<FriendUIElement> contactRow;
    Ref<Rect> FriendsContainer;
    Ref<Rect> endLineSpacer;
    Ref<TextEntry> filterBox;
    Ref<Text> loadingText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UIParser(const std::vector<device::AddressBookEntry>& contacts);
    void SetAddressBook(const SerializableAddressBook& book);
    void AddRow(const Contact& contact);

    std::string startingLoadingText;
    std::vector<Ref<FriendUIElement>> friends;
    bool isReading = false;
};

}  // namespace vandoria
