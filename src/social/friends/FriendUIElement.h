#pragma once

#include "platform/engine/scene/Template.h"
#include "social/contacts/Contact.h"
#include "social/requests/FriendUIData.h"

namespace vandoria {

class Button;
class Text;
class UIImageFitter;

/// A row that shows a friend with his presence, or a contact of the address book, and has one button.
class FriendUIElement : public Component {
public:
    using Record = std::shared_ptr<FriendUIData>;

    /// Its labels are written when the record has been read again.
    static FriendUIElement& InstantiateUIFriend(const Template<FriendUIElement>& rowTemplate, SceneObject& parent,
                                                Record friendData, Callback<> action);
    static FriendUIElement& InstantiateUIFriend(const Template<FriendUIElement>& rowTemplate, SceneObject& parent,
                                                const std::string& userName, const std::string& teamName,
                                                Callback<> action);

    void SetFrienData(const std::string& userName, const std::string& teamName, Callback<> action);
    void SetPlayFabID(std::string id) { playFabID = std::move(id); }
    void SetPrestigeScore(int score);
    void SetContact(Contact contact) { contactReference = std::move(contact); }
    /// Loads the contact's photo from the address book.
    void SetFriendImage();

    /// Reads the friend's record again and shows it, with his presence.
    void RequestMyFriendInGameState();
    void SetMyFriendInGameState(const PlayfabInGameState& playfabInGameState, float considerOnlineSinceLastSeen);
    void SetOnlineStateButton(const std::string& friendStatusDisplay, Colour btnColor, const std::string& btnText,
                              Callback<> btnListener);

    /// Whether all of it is on the screen.
    bool IsVisible() const;
    const std::string& GetFriendName() const;
    const std::string& GetTeamName() const;
    const Contact& GetContactReference() const { return contactReference; }
    const std::string& PlayFabID() const { return playFabID; }
    const Record& FriendData() const { return friendUIData; }
    int PrestigeScore() const { return prestigeScore; }

    Ref<Text> FriendName;
    Ref<Text> TeamName;
    Ref<UIImageFitter> FriendImage;
    Ref<Button> firstButton;
    /// Optional.
    Ref<Text> Prestige;
    /// Holds a plate and a text. Only a friend's row needs it.
    Ref<SceneObject> FriendStatusDisplay;
    std::string AvatarURL;

protected:
    void Bind(Record friendData, Callback<> action);

private:
    void OnEnable() override { LoadAvatar(); }
    void LoadAvatar();
    void ShowRecord();
    void Invite();
    void Notify();

    Contact contactReference;
    int prestigeScore = 0;
    std::string playFabID;
    Record friendUIData;
    bool avatarRetrieved = false;
};

}  // namespace vandoria
