#pragma once

#include "backend/Records.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// A panel for the backend's own e-mail accounts. It remembers the last login that worked, and repeats it on its first
/// frame.
class PlayFabLogin : public Component {
public:
    /// The setting for a backend client that has no title id.
    struct DefaultTitle {
        std::string id = "144";
    };

    void GetUserEmail(const std::string& value) { userEmail = value; }
    void GetUserPassword(const std::string& value) { userPassword = value; }
    void GetUsername(const std::string& value) { username = value; }
    void OnClickLogin();
    void OnRegisterClick();

    Ref<SceneObject> loginPanel;

private:
    void OnFirstFrame() override;
    /// Remembers what the entries hold now, once the backend has taken it.
    Callback<const LoginResult&> Remembering(const char* logLine);

    std::string userEmail, userPassword, username;
};

}  // namespace vandoria
