#pragma once

#include "backend/Records.h"
#include "platform/online/wire/Operations.h"

namespace vandoria {

using LoginCallback = Callback<const LoginResult&>;

/// Logs the device in without asking the player anything, making an account when there is none.
class IPlayFabLogin {
public:
    virtual ~IPlayFabLogin() = default;

    /// By the stored custom id, else by the device's own.
    virtual void AnonymousLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) = 0;
    /// By the stored custom id, making and storing one first when there is none.
    virtual void CustomIDLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) = 0;
};

/// After a login, ties the device and the account together, so that later starts log in by a custom id.
class PhoneLogin : public IPlayFabLogin, public Owner {
public:
    void AnonymousLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) override;
    void CustomIDLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) override;

protected:
    explicit PhoneLogin(online::IdKind deviceKind) : deviceKind(deviceKind) {}

private:
    virtual std::string FallbackCustomId() const = 0;
    LoginCallback Linking(LoginCallback onLoginSuccess);
    void LinkNewCustomId();

    online::IdKind deviceKind;
};

class PlayFabAndroid final : public PhoneLogin {
public:
    PlayFabAndroid() : PhoneLogin(online::IdKind::AndroidDevice) {}

private:
    std::string FallbackCustomId() const override;
};

class PlayFabIOS final : public PhoneLogin {
public:
    PlayFabIOS() : PhoneLogin(online::IdKind::IosDevice) {}

private:
    std::string FallbackCustomId() const override;
};

/// Knows custom ids only, and links nothing.
class PlayFabEditor final : public IPlayFabLogin {
public:
    void AnonymousLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) override;
    void CustomIDLogin(LoginCallback onLoginSuccess, ErrorCallback onPlayFabError) override;
};

namespace CurrentPlayFabDevice {

IPlayFabLogin& Instance();

}  // namespace CurrentPlayFabDevice
}  // namespace vandoria
