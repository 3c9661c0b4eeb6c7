/*
 * Fills a list from the address book and sends invitations from its rows. Show starts a read,
 * UIParser turns the entries into contacts and passes them to the REST service, and SetAddressBook
 * builds rows from the answer or, when that request fails, from the local contacts. isReading
 * keeps a second Show from starting another read while one is running. The rows are kept in
 * friends, and the filter merely shows or hides them.
 */
#include "social/contacts/SearchFriendsPage.h"

#include <algorithm>
#include <climits>

#include "backend/rest/AwsNetworkRequestManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/base/Unicode.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/TextEntry.h"
#include "shell/core/GameEventsManager.h"
#include "social/device/VoxelBustersManager.h"

namespace vandoria {
namespace {

/// The service's answer, with the address book's entries put back by phone number. Empty when it is unreadable.
SerializableAddressBook ReadAnswer(const std::string& answer, const SerializableAddressBook& local) {
    auto book = TryFromJson<SerializableAddressBook>(answer, JsonDialect::Plain).value_or(SerializableAddressBook());
    for (Contact& contact : book.contacts) {
        // Contacts without a number share the empty string, so the search would give each of them
        // the entry of the first local contact that has none.
        if (contact.phone.empty()) continue;
        // Describe leaves the entry out of the JSON, so it can come only from the local book.
        const auto same = std::ranges::find(local.contacts, contact.phone, &Contact::phone);
        if (same != local.contacts.end()) contact.iAddressBookContact = same->iAddressBookContact;
    }
    return book;
}

void SendInvitation(const Contact& contact) {
    GameEventsManager::Instance()->OnAddressBookSendFriendRequestButtonTap();
    const std::string& link = PlayFabAuthManager::Instance()->UserData->ReferralInviteLink;
    VoxelBustersManager::Instance().SendTextMessage(
        contact, "Hey " + contact.name + " let's play together at Vandoria Soccer! \n " + link);
}

}  // namespace

void SearchFriendsPage::Show() {
    Page::Show();
    loadingText->Object().SetActive(friends.empty());
    // The exchange runs only when there are no rows, and marks the read as started in the same
    // step. An address book that yielded no rows is read again at the next Show.
    if (!friends.empty() || std::exchange(isReading, true)) return;
    const Callback<> failed(this, [this] { isReading = false; });
    VoxelBustersManager::Instance().GetAddressBook({this, &SearchFriendsPage::UIParser}, false, failed, failed);
}

void SearchFriendsPage::OnEnable() {
    startingLoadingText = loadingText->GetText();
    filterBox->SetText("");
    filterBox->onValueChanged.Add(this, &SearchFriendsPage::FilterFriendList);
}

void SearchFriendsPage::OnDisable() {
    // The listener goes before the field is emptied, and the explicit call below brings all rows
    // back.
    filterBox->onValueChanged.Clear();
    filterBox->SetText("");
    FilterFriendList("");
    ResetLoadingText();
}

void SearchFriendsPage::FilterFriendList(const std::string& filterText) {
    // Blank text becomes the empty string, which every name contains, so all rows show. Otherwise
    // both sides are in lower case: "AN" finds "Dana" and "Ivan".
    const std::string wanted = Trim(filterText).empty() ? "" : Unicode::ToLowerCase(filterText);
    for (const Ref<FriendUIElement>& row : friends) {
        row->Object().SetActive(Contains(Unicode::ToLowerCase(row->GetFriendName()), wanted));
    }
}

void SearchFriendsPage::AddLoadingText(const std::string& inText) {
    loadingText->SetText(loadingText->GetText() + inText);
}

void SearchFriendsPage::ResetLoadingText() {
    loadingText->SetText(startingLoadingText);
}

// Each callback holds its own copy of the local book, because the answer can come after this
// method has returned.
void SearchFriendsPage::UIParser(const std::vector<device::AddressBookEntry>& contacts) {
    SerializableAddressBook local;
    for (const device::AddressBookEntry& entry : contacts) local.contacts.push_back(Contact::From(entry));
    AwsNetworkRequestManager::Instance()->Contacts(
        local.Serialize(),
        {this, [this, local](const std::string& answer) { SetAddressBook(ReadAnswer(answer, local)); }},
        {this, [this, local] { SetAddressBook(local); }});
}

void SearchFriendsPage::SetAddressBook(const SerializableAddressBook& book) {
    isReading = false;
    for (const Contact& contact : book.contacts) {
        // Contact::From joins the two names with a space, so an entry with neither arrives as " "
        // and not as an empty string.
        if (!Trim(contact.name).empty()) AddRow(contact);
    }
    endLineSpacer->Object().SetSiblingIndex(INT_MAX);
    loadingText->Object().SetActive(friends.empty());
    // OnEnable stores whatever text it finds as the starting text. A late answer that wrote here
    // after OnDisable would make this message the loading text of the next visit.
    if (friends.empty() && IsLive()) loadingText->SetText(Term("There is nobody to invite in your address book."));
}

void SearchFriendsPage::AddRow(const Contact& contact) {
    FriendUIElement& row =
        FriendUIElement::InstantiateUIFriend(contactRow, FriendsContainer->Object(), contact.name,
                                             "Has <color=#FAC20E>" + contact.count + "</color> Friends On Vandoria!",
                                             {this, [contact] { SendInvitation(contact); }});
    row.SetContact(contact);
    row.SetFriendImage();
    friends.emplace_back(&row);
}

}  // namespace vandoria
