#pragma once

#include "backend/cards/CharacterGfx.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class BodyMesh;
class PropMesh;
enum class SocketBody;

/// Makes the figure below it look as an appearance record says.
class Customizer : public Component {
public:
    /// Applies `customization`, in the team's uniform, and writes back what is worn. Where the record names nothing
    /// that the figure has, the rest keeps its look. Throws when the figure has no body.
    void Init(bool isKeeper);
    /// Puts one prop or none on each socket.
    void SetupCharacter(CharacterGfx& gfx);

    std::string ExtractViewJSON(bool prettyprint) const;
    void Reset();

    CharacterGfx customization;
    /// A record that takes the place of `customization` whenever the figure is enabled.
    std::string customJson;
    /// Draws a face and hair at every `Init`, from what `bmesh` offers.
    bool randomize = false;

    /// Wears the home uniform of the player's team, or with `useOriginals` the one that the record names.
    bool UseLocalShirtSet = false;
    bool useOriginals = false;
    bool isHome = false;
    bool isLocal = false;
    bool iskeeper = false;

    /// The variation in use.
    Ref<BodyMesh> bmesh;

protected:
    void OnEnable() override;

private:
    using Props = std::vector<Ref<PropMesh>>;

    void FindParts();
    Props PropsOf(SocketBody socket) const;
    void Randomize();
    void ChooseUniform();
    void ChooseBody();

    // Each is false when its slot names a material that the prop cannot have.
    bool SetupHair(CharacterGfx& gfx);
    bool SetupBeard(CharacterGfx& gfx);
    bool SetupEyebrows(CharacterGfx& gfx);
    bool SetupGloves(CharacterGfx& gfx);
    bool SetupGlasses(CharacterGfx& gfx);
    bool SetupShirtProps(CharacterGfx& gfx);
    bool SetupHats(CharacterGfx& gfx);
    bool SetupSleeves(CharacterGfx& gfx);
    bool SetupTatoo(CharacterGfx& gfx);
    bool SetupNameProp(CharacterGfx& gfx);

    std::vector<Ref<BodyMesh>> bmeshVariarions;
    Props hairs, beards, eyebrows, tatoo, namemesh, sleeves, gloves, glasses, shirtProps, hats;
};

}  // namespace vandoria
