#pragma once

#include "backend/Records.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class Graphic;
class Text;
class TextEntry;

/// The form for an event that needs the player's address. To open it, set `onSucces` and activate its object.
class ContactMailPage : public Component {
public:
    /// Runs once the address is stored.
    static inline Callback<> onSucces;

    void OnEmailChange(const std::string& value);
    /// Grants both consents.
    void OnSubmit();
    void CloseMe() { Object().SetActive(false); }

    Ref<TextEntry> mail;
    Ref<Graphic> mailfieldimg;
    Ref<Text> errormail;

private:
    void OnEnable() override;
    void OnError(const BackendError& error);

    std::string datestring;
};

}  // namespace vandoria
