#include "platform/rtc/link/HostPins.h"

#include <map>
#include <mutex>

#include <gio/gio.h>

#include "platform/base/Strings.h"

namespace vandoria::rtc {
namespace {

struct Pins {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> addresses;
};

Pins& ThePins() {
    static Pins pins;
    return pins;
}

/// The system's resolver, whose type ours derives from, and to which it leaves every name that is not pinned.
GResolverClass* system = nullptr;

bool Fits(GInetAddress* address, GResolverNameLookupFlags flags) {
    const GSocketFamily family = g_inet_address_get_family(address);
    if (flags & G_RESOLVER_NAME_LOOKUP_FLAGS_IPV4_ONLY) return family == G_SOCKET_FAMILY_IPV4;
    if (flags & G_RESOLVER_NAME_LOOKUP_FLAGS_IPV6_ONLY) return family == G_SOCKET_FAMILY_IPV6;
    return true;
}

/// False when the name is not pinned; else the addresses, which may be none.
bool FindPinned(const char* host, GResolverNameLookupFlags flags, GList*& found) {
    Pins& pins = ThePins();
    const std::scoped_lock lock(pins.mutex);
    const auto pinned = pins.addresses.find(ToLower(host));
    if (pinned == pins.addresses.end()) return false;
    found = nullptr;
    for (const std::string& text : pinned->second) {
        GInetAddress* address = g_inet_address_new_from_string(text.c_str());
        if (address && Fits(address, flags)) {
            found = g_list_append(found, address);
        } else if (address) {
            g_object_unref(address);
        }
    }
    return true;
}

void SetNotFound(GError** error, const char* host) {
    g_set_error(error, G_RESOLVER_ERROR, G_RESOLVER_ERROR_NOT_FOUND, "No address of %s may be used", host);
}

GList* LookUp(GResolver* resolver, const gchar* host, GResolverNameLookupFlags flags, GCancellable* cancellable,
              GError** error) {
    GList* found = nullptr;
    if (!FindPinned(host, flags, found)) {
        return system->lookup_by_name_with_flags(resolver, host, flags, cancellable, error);
    }
    if (!found) SetNotFound(error, host);
    return found;
}

GList* LookUpPlainly(GResolver* resolver, const gchar* host, GCancellable* cancellable, GError** error) {
    return LookUp(resolver, host, G_RESOLVER_NAME_LOOKUP_FLAGS_DEFAULT, cancellable, error);
}

void LookUpLater(GResolver* resolver, const gchar* host, GResolverNameLookupFlags flags, GCancellable* cancellable,
                 GAsyncReadyCallback callback, gpointer data) {
    GList* found = nullptr;
    if (!FindPinned(host, flags, found)) {
        return system->lookup_by_name_with_flags_async(resolver, host, flags, cancellable, callback, data);
    }
    GTask* task = g_task_new(resolver, cancellable, callback, data);
    g_task_set_source_tag(task, reinterpret_cast<gpointer>(&LookUpLater));
    if (found) {
        g_task_return_pointer(task, found, reinterpret_cast<GDestroyNotify>(g_resolver_free_addresses));
    } else {
        g_task_return_new_error(task, G_RESOLVER_ERROR, G_RESOLVER_ERROR_NOT_FOUND, "No address of %s may be used",
                                host);
    }
    g_object_unref(task);
}

void LookUpPlainlyLater(GResolver* resolver, const gchar* host, GCancellable* cancellable, GAsyncReadyCallback callback,
                        gpointer data) {
    LookUpLater(resolver, host, G_RESOLVER_NAME_LOOKUP_FLAGS_DEFAULT, cancellable, callback, data);
}

GList* Finish(GResolver* resolver, GAsyncResult* result, GError** error) {
    if (g_task_is_valid(result, resolver) &&
        g_task_get_source_tag(G_TASK(result)) == reinterpret_cast<gpointer>(&LookUpLater)) {
        return static_cast<GList*>(g_task_propagate_pointer(G_TASK(result), error));
    }
    return system->lookup_by_name_with_flags_finish(resolver, result, error);
}

void InitClass(gpointer typeClass, gpointer) {
    system = static_cast<GResolverClass*>(g_type_class_peek_parent(typeClass));
    GResolverClass* resolver = G_RESOLVER_CLASS(typeClass);
    resolver->lookup_by_name = LookUpPlainly;
    resolver->lookup_by_name_async = LookUpPlainlyLater;
    resolver->lookup_by_name_finish = Finish;
    resolver->lookup_by_name_with_flags = LookUp;
    resolver->lookup_by_name_with_flags_async = LookUpLater;
    resolver->lookup_by_name_with_flags_finish = Finish;
}

/// Derives from the type of the system's resolver, so that addresses, services and records are looked up as ever.
void InstallResolver() {
    GResolver* original = g_resolver_get_default();
    const GType parent = G_OBJECT_TYPE(original);
    g_object_unref(original);
    GTypeQuery query;
    g_type_query(parent, &query);
    GTypeInfo info{};
    info.class_size = static_cast<guint16>(query.class_size);
    info.class_init = InitClass;
    info.instance_size = static_cast<guint16>(query.instance_size);
    const GType type = g_type_register_static(parent, "VandoriaPinningResolver", &info, GTypeFlags(0));
    GResolver* pinning = G_RESOLVER(g_object_new(type, nullptr));
    g_resolver_set_default(pinning);
    g_object_unref(pinning);
}

}  // namespace

void PinHost(const std::string& host, const std::vector<std::string>& addresses) {
    static std::once_flag installed;
    std::call_once(installed, InstallResolver);
    Pins& pins = ThePins();
    const std::scoped_lock lock(pins.mutex);
    pins.addresses[ToLower(host)] = addresses;
}

}  // namespace vandoria::rtc
