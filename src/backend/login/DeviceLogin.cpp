#include "backend/login/DeviceLogin.h"

#include "backend/login/StoredCustomId.h"
#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/device/services/SecretGuid.h"

namespace vandoria {
namespace {

using online::IdKind;

const std::string& DeviceId() {
    return Service<device::DeviceInfo>().uniqueId;
}

std::string CustomIdFrom(const std::string& unique) {
    return fmt::format("VDR-{0}", unique);
}

std::string NewCustomId() {
    return CustomIdFrom(device::SecretGuid());
}

void Login(IdKind kind, const std::string& id, LoginCallback onSuccess, ErrorCallback onError) {
    Backend().Login({.kind = kind, .id = id, .info = PlayFabAuthManager::LOGIN_INFO_REQUEST_PARAMS}, onSuccess,
                    onError);
}

void LoginByStoredId(const std::string& fallback, LoginCallback onSuccess, ErrorCallback onError) {
    if (!StoredCustomId::Read()) StoredCustomId::Write(fallback);
    Login(IdKind::Custom, *StoredCustomId::Read(), onSuccess, onError);
}

}  // namespace

void PhoneLogin::AnonymousLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) {
    if (StoredCustomId::Read()) return CustomIDLogin(onLoginSuccess, onPlayFabError);
    Login(deviceKind, DeviceId(), Linking(onLoginSuccess), onPlayFabError);
}

void PhoneLogin::CustomIDLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) {
    LoginByStoredId(FallbackCustomId(), Linking(onLoginSuccess), onPlayFabError);
}

LoginCallback PhoneLogin::Linking(LoginCallback onLoginSuccess) {
    return {onLoginSuccess.Life(), [this, onLoginSuccess](const LoginResult& result) {
                const std::optional<AccountInfo>& account = result.payload.accountInfo;
                if (StoredCustomId::Read()) {
                    Backend().LinkId({.kind = deviceKind, .id = DeviceId(), .force = true}, {}, {});
                } else if (account && account->customId.empty()) {
                    LinkNewCustomId();
                }
                onLoginSuccess(result);
            }};
}

void PhoneLogin::LinkNewCustomId() {
    const std::string id = NewCustomId();
    const auto linked = [id] {
        StoredCustomId::Write(id);
        Log::Info("Link successfull ");
    };
    const auto failed = [](const BackendError& error) { Log::Error("error on linking {}", error.message); };
    Backend().LinkId({.kind = IdKind::Custom, .id = id, .force = true}, {this, linked}, {this, failed});
}

std::string PlayFabAndroid::FallbackCustomId() const {
    return CustomIdFrom(DeviceId());
}

std::string PlayFabIOS::FallbackCustomId() const {
    return NewCustomId();
}

void PlayFabEditor::AnonymousLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) {
    Log::Info("{}", StoredCustomId::Read() ? "saved id is " : "newly Generated id is ");
    CustomIDLogin(onLoginSuccess, onPlayFabError);
}

void PlayFabEditor::CustomIDLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) {
    LoginByStoredId(NewCustomId(), onLoginSuccess, onPlayFabError);
}

IPlayFabLogin& CurrentPlayFabDevice::Instance() {
    return Static<PlayFabAndroid>();
}

}  // namespace vandoria
