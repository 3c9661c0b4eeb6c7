#include "backend/login/StoredCustomId.h"

#include "platform/device/services/CredentialStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

void ForgetPlainCopy() {
    Service<Preferences>().DeleteKey(StoredCustomId::prefsKeys);
    Service<Preferences>().Save();
}

}  // namespace

std::optional<std::string> StoredCustomId::Read() {
    const Preferences& preferences = Service<Preferences>();
    if (preferences.HasKey(prefsKeys)) Write(preferences.GetString(prefsKeys));
    return Service<device::CredentialStore>().Get(prefsKeys);
}

void StoredCustomId::Write(const std::string& id) {
    Service<device::CredentialStore>().Set(prefsKeys, id);
    ForgetPlainCopy();
}

void StoredCustomId::Forget() {
    Service<device::CredentialStore>().Remove(prefsKeys);
    ForgetPlainCopy();
}

}  // namespace vandoria
