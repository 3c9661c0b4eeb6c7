#include "platform/base/Strings.h"
#include "server/Features.h"
#include "server/api/Api.h"

namespace vandoria::server {

namespace {

constexpr size_t kLargestAddressBook = 1 << 20;

struct Contact {
    std::string phone;
    std::string name;
    std::string email;
    std::string count;

    void Describe(JsonCursor& json) { json("phone", phone)("name", name)("email", email)("count", count); }
};

struct AddressBook {
    std::vector<Contact> contacts;

    void Describe(JsonCursor& json) { json("contacts", contacts); }
};

int CountFriendsOf(Call& call, const std::string& email) {
    constexpr Sql kCount =
        "SELECT count(DISTINCT friend) FROM friends WHERE player IN "
        "(SELECT id FROM players WHERE contact_email = ?1 UNION SELECT player FROM passwords WHERE email = ?1)";
    return email.empty() ? 0 : call.db.Value<int>(kCount, email).value();
}

/// Gives the book back with each contact's number of friends in the game. Nothing of it is kept.
Response CountFriends(Call& call, const Request& request) {
    if (request.body.size() > kLargestAddressBook) throw TooLarge();
    auto book = FromJson<AddressBook>(request.body);
    for (Contact& contact : book.contacts) {
        contact.count = std::to_string(CountFriendsOf(call, ToLower(Trim(contact.email))));
    }
    return {ToJson(book)};
}

}  // namespace

void ServeContacts(Api& api) {
    api.ServeRest("POST", "/contacts", CountFriends);
}

}  // namespace vandoria::server
