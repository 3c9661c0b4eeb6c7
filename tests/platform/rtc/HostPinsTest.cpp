/*
 * Checks that pinning a host name makes GLib's default resolver answer with the given addresses,
 * for blocking lookups, asynchronous ones and a real socket connection. The helpers turn GLib's
 * address lists into strings and free them, so the tests compare plain texts. Pins apply to the
 * whole process, and the test relies on this by replacing an earlier pin near its end.
 */
#include <gio/gio.h>
#include <gmock/gmock.h>

#include "platform/rtc/link/HostPins.h"

namespace vandoria::rtc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes over the list and frees it with its addresses. A null list, as a failed lookup returns,
// gives an empty result.
std::vector<std::string> Texts(GList* addresses) {
    std::vector<std::string> texts;
    for (GList* entry = addresses; entry; entry = entry->next) {
        gchar* text = g_inet_address_to_string(G_INET_ADDRESS(entry->data));
        texts.emplace_back(text);
        g_free(text);
    }
    g_resolver_free_addresses(addresses);
    return texts;
}

std::vector<std::string> LookUp(const char* host, GResolverNameLookupFlags flags) {
    GResolver* resolver = g_resolver_get_default();
    GList* found = g_resolver_lookup_by_name_with_flags(resolver, host, flags, nullptr, nullptr);
    g_object_unref(resolver);
    return Texts(found);
}

/// As a connection looks it up: on a thread of the main context, one family at a time.
std::vector<std::string> LookUpLater(const char* host, GResolverNameLookupFlags flags) {
    // The default resolver comes with a new reference, which is given back below.
    GResolver* resolver = g_resolver_get_default();
    GList* found = nullptr;
    bool done = false;
    // The callback must be a plain function without captures, so it reaches the local variables
    // through this struct. They stay alive because the function does not return until done is set.
    struct Answer {
        GList*& found;
        bool& done;
    } answer{found, done};
    g_resolver_lookup_by_name_with_flags_async(
        resolver, host, flags, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto& answer = *static_cast<Answer*>(data);
            answer.found = g_resolver_lookup_by_name_with_flags_finish(G_RESOLVER(source), result, nullptr);
            answer.done = true;
        },
        &answer);
    while (!done) g_main_context_iteration(nullptr, true);
    g_object_unref(resolver);
    return Texts(found);
}

TEST(HostPins, APinnedNameLeadsToItsCheckedAddressesAloneAndOthersAsBefore) {
    // Pinned in mixed case and looked up in lower case, since host names ignore case. Names under
    // "invalid" are reserved and never resolve in public DNS, so an answer can come only from the
    // pin.
    PinHost("Ingest.Pinned.Invalid", {"203.0.113.7", "2001:db8::7"});
    const auto all = G_RESOLVER_NAME_LOOKUP_FLAGS_DEFAULT, ipv4 = G_RESOLVER_NAME_LOOKUP_FLAGS_IPV4_ONLY,
               ipv6 = G_RESOLVER_NAME_LOOKUP_FLAGS_IPV6_ONLY;
    EXPECT_THAT(LookUp("ingest.pinned.invalid", all), ElementsAre("203.0.113.7", "2001:db8::7"));
    EXPECT_THAT(LookUpLater("ingest.pinned.invalid", ipv4), ElementsAre("203.0.113.7"));
    EXPECT_THAT(LookUpLater("ingest.pinned.invalid", ipv6), ElementsAre("2001:db8::7"));

    // A connection by the name, as the restreamer makes one, reaches the pinned address.
    GSocketService* receiver = g_socket_service_new();
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    // Port 0 lets the system choose a free port, which is read back from the bound address.
    GSocketAddress* wanted = g_inet_socket_address_new(loopback, 0);
    GSocketAddress* bound = nullptr;
    g_socket_listener_add_address(G_SOCKET_LISTENER(receiver), wanted, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP,
                                  nullptr, &bound, nullptr);
    const guint16 port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    // The listener holds its own references to what it needs, so these can go before the
    // connection is made.
    for (gpointer object :
         {static_cast<gpointer>(loopback), static_cast<gpointer>(wanted), static_cast<gpointer>(bound)})
        g_object_unref(object);
    PinHost("receiver.pinned.invalid", {"127.0.0.1"});
    GSocketClient* client = g_socket_client_new();
    GError* error = nullptr;
    // Nothing has to accept the connection: the system completes the handshake for a listening
    // socket, so this blocking call returns without the main loop running.
    GSocketConnection* connection =
        g_socket_client_connect_to_host(client, "receiver.pinned.invalid", port, nullptr, &error);
    EXPECT_NE(connection, nullptr) << (error ? error->message : "");
    if (connection) g_object_unref(connection);
    if (error) g_error_free(error);
    g_object_unref(client);
    g_object_unref(receiver);

    // An empty list replaces the earlier addresses and leaves the name with none at all.
    PinHost("ingest.pinned.invalid", {});
    EXPECT_THAT(LookUpLater("ingest.pinned.invalid", all), IsEmpty());
    EXPECT_THAT(LookUpLater("other.invalid", all), IsEmpty());
    // A name that was not pinned still takes the ordinary way. Asking for IPv4 alone keeps the
    // IPv6 loopback out of the answer.
    EXPECT_THAT(LookUp("localhost", ipv4), ElementsAre("127.0.0.1"));
}

}  // namespace
}  // namespace vandoria::rtc
