#include <algorithm>
#include <map>

#include <fmt/core.h>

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

/// Every address is looked up in one statement, so that a large book holds the database for moments only.
std::map<std::string, std::string> CountFriendsOf(Call& call, const std::vector<std::string>& emails) {
    constexpr Sql kCount =
        "WITH wanted (email) AS (SELECT DISTINCT value FROM json_each(?) WHERE value != ''), "
        "owners (email, player) AS (SELECT email, id FROM wanted JOIN players ON contact_email = email "
        "UNION SELECT wanted.email, player FROM wanted JOIN passwords ON passwords.email = wanted.email) "
        "SELECT owners.email, count(DISTINCT friend) FROM owners JOIN friends ON friends.player = owners.player "
        "GROUP BY owners.email";
    std::map<std::string, std::string> counts;
    for (auto& [email, count] : call.db.Rows<std::string, int>(kCount, ToJson(emails))) {
        counts.emplace(std::move(email), std::to_string(count));
    }
    return counts;
}

/// Gives the book back with each contact's number of friends in the game. Nothing of it is kept.
Response CountFriends(Call& call, const Request& request) {
    if (request.body.size() > kLargestAddressBook) throw TooLarge();
    // Reading and writing a large book takes longer than matching it, and needs no database.
    auto book = call.transaction.Aside([&] { return FromJson<AddressBook>(request.body); });
    const int most = call.world.options.access.mostContacts;
    if (book.contacts.size() > static_cast<size_t>(std::max(most, 0))) {
        throw Refusal(Status::TooLarge, "TooManyContacts",
                      fmt::format("An address book may hold {} contacts at most", most));
    }
    std::vector<std::string> emails;
    for (const Contact& contact : book.contacts) emails.push_back(ToLower(Trim(contact.email)));
    const std::map<std::string, std::string> counts = CountFriendsOf(call, emails);
    for (size_t i = 0; i < book.contacts.size(); ++i) {
        const auto count = counts.find(emails[i]);
        book.contacts[i].count = count == counts.end() ? "0" : count->second;
    }
    return {call.transaction.Aside([&] { return ToJson(book); })};
}

}  // namespace

void ServeContacts(Api& api) {
    api.ServeRest("POST", "/contacts", CountFriends, kLargestAddressBook);
}

}  // namespace vandoria::server
