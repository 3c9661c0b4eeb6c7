/*
 * Turns an appearance record into a visible figure. Init gathers the parts below the object, may
 * draw random looks, settles the uniform, picks one body to be dressed, and then fills the sockets
 * with props. All these steps share `customization` and write back into it, so their order
 * matters: the uniform has to be known before the body and the sleeves read it. Props and bodies
 * are picked by their position in the gathered lists, wrapped around.
 */
#include "match/appearance/Customizer.h"

#include "match/appearance/BodyMesh.h"
#include "match/appearance/PropMesh.h"
#include "match/connection/PunManager.h"
#include "platform/base/IndentedJson.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

using enum CharacterGfx::BodySlot;

constexpr int kRandomHairColours = 8;
constexpr int kRandomNumbers = 12;

template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Service<Random>().Range(0, static_cast<int>(list.size()));
}

// Keepers have kits of their own, one for home and one for away: an away keeper gets
// `teamKeeper2ID`.
int UniformOf(const TeamInfo& team, bool home, bool keeper) {
    if (keeper) return home ? team.teamKeeperID : team.teamKeeper2ID;
    return home ? team.teamuniformID : team.teamuniform2ID;
}

std::string UniformsAsJson(const TeamInfo& team) {
    return ToPlainJson(std::map<std::string, int>{{"teamID", team.teamID},
                                                  {"teamuniformID", team.teamuniformID},
                                                  {"teamuniform2ID", team.teamuniform2ID},
                                                  {"teamKeeperID", team.teamKeeperID},
                                                  {"teamKeeper2ID", team.teamKeeper2ID}});
}

/// False, with the socket left as it was, when the prop has no such material.
bool SetupSocket(const std::vector<Ref<PropMesh>>& props, PropVariation& slot, int materialId) {
    const int count = static_cast<int>(props.size());
    // Any negative type becomes -1, which stands for no prop. Otherwise it wraps: with 4 props,
    // type 6 becomes 2. Without props there is nothing to divide by, and the type is kept.
    slot.type = slot.type < 0 ? -1 : count > 0 ? slot.type % count : slot.type;
    if (slot.type >= 0 && count > 0) {
        // The prop is asked before any other is hidden, because a refusal must leave the socket's
        // present look alone.
        const std::optional<int> used = props[slot.type]->SetupComp(materialId);
        if (!used) return false;
        slot.Material = *used;
    }
    for (int i = 0; i < count; ++i) {
        // At type -1 no index matches, so every prop of the socket is hidden.
        if (i != slot.type) props[i]->Object().SetActive(false);
    }
    return true;
}

bool SetupSocket(const std::vector<Ref<PropMesh>>& props, PropVariation& slot) {
    return SetupSocket(props, slot, slot.Material);
}

}  // namespace

void Customizer::OnEnable() {
    // The record has to be read before Init, which works on `customization`.
    if (!customJson.empty()) customization = FromJson<CharacterGfx>(customJson, JsonDialect::Plain);
    Init(iskeeper);
}

void Customizer::Init(bool isKeeper) {
    iskeeper = isKeeper;
    FindParts();
    // The later steps index `body` by slot without checking, so a record with too few entries ends
    // here, before any look is changed.
    if (customization.body.size() < kBodySlots) return;
    if (randomize) Randomize();
    ChooseUniform();
    ChooseBody();
    bmesh->SetupComp(customization);
    SetupCharacter(customization);
}

void Customizer::FindParts() {
    // Inactive ones must be found too: ChooseBody and SetupSocket switch off what is not worn, and
    // the next Init has to be able to choose it again.
    bmeshVariarions = Object().GetAllInChildren<BodyMesh>(Inactive::Include);
    hairs = PropsOf(SocketBody::hair);
    beards = PropsOf(SocketBody::beard);
    eyebrows = PropsOf(SocketBody::eyebrows);
    tatoo = PropsOf(SocketBody::tatoo);
    namemesh = PropsOf(SocketBody::nameprop);
    sleeves = PropsOf(SocketBody::sleeves);
    gloves = PropsOf(SocketBody::gloves);
    glasses = PropsOf(SocketBody::glasses);
    shirtProps = PropsOf(SocketBody::shirtprop);
    hats = PropsOf(SocketBody::hat);
}

Customizer::Props Customizer::PropsOf(SocketBody socket) const {
    Props props = Object().GetAllInChildren<PropMesh>(Inactive::Include);
    // What remains keeps its order, and a slot's `type` is an index into that order.
    std::erase_if(props, [socket](const Ref<PropMesh>& prop) { return prop->socket != socket; });
    return props;
}

void Customizer::Randomize() {
    Random& random = Service<Random>();
    CharacterGfx& gfx = customization;
    // The uniform is not drawn by chance. ChooseUniform runs next and may replace this index.
    gfx.body[kUniform].Material = 1;
    gfx.body[kSkin].Material = RandomIndex(bmesh->skins);
    gfx.body[kShoes].Material = RandomIndex(bmesh->shoes);
    gfx.eyes.Material = RandomIndex(bmesh->eyes);
    gfx.mouth.Material = RandomIndex(bmesh->mouths);
    gfx.hair = {RandomIndex(hairs), random.Range(0, kRandomHairColours)};
    gfx.beard = {RandomIndex(beards), random.Range(0, kRandomHairColours)};
    // Eyebrows take the colour just drawn for the hair, so the hair must come first.
    gfx.eyebrows = {RandomIndex(eyebrows), gfx.hair.Material};
    gfx.brand.Material = 1;
    gfx.number.Material = random.Range(0, kRandomNumbers);
}

void Customizer::ChooseUniform() {
    const Ref<GlobalGameManager> game = GlobalGameManager::IfExists();
    const TeamPtr selected = game ? game->selectedTeam() : nullptr;
    // Without a selected team the record keeps the uniform it names.
    if (!selected) return;
    Log::Info("Local team has uniform id {}", selected->teamuniformID);
    if (game->opponentTeam) Log::Info("remote team has uniform id {}", game->opponentTeam->teamuniformID);

    // A reference, so that assigning to it changes the record itself.
    int& uniform = customization.body[kUniform].Material;
    if (UseLocalShirtSet) {
        if (!useOriginals) uniform = UniformOf(*selected, true, iskeeper);
        // Returns with `useOriginals` too, so that neither the opponent's team nor `isHome` can
        // alter a local shirt.
        return;
    }
    if (!PunManager::Exist()) return;
    // A figure that is not local wears the opponent's kit, or the selected team's as long as no
    // opponent is set.
    const TeamInfo& team = isLocal || !game->opponentTeam ? *selected : *game->opponentTeam;
    Log::Info("[customization] team{}", UniformsAsJson(team));
    uniform = UniformOf(team, isHome, iskeeper);
    Log::Info("[local custom]uniform final id:{}", uniform);
}

void Customizer::ChooseBody() {
    // This also keeps the remainder below from dividing by zero.
    if (bmeshVariarions.empty()) throw std::runtime_error("the figure " + Name() + " has no body variation");
    for (const Ref<BodyMesh>& variation : bmeshVariarions) variation->Object().SetActive(false);
    // A negative type counts as 0, and larger ones wrap: with 3 variations, type 5 picks the one
    // at index 2. All were switched off above, and BodyMesh::SetupComp switches the chosen one on
    // again.
    bmesh = bmeshVariarions[std::max(customization.body[kUniform].type, 0) % bmeshVariarions.size()];
}

void Customizer::SetupCharacter(CharacterGfx& gfx) {
    if (gfx.body.empty()) return;
    // The chain stops at the first socket that refuses its material, so the sockets after it are
    // not touched.
    const bool complete = SetupHair(gfx) && SetupBeard(gfx) && SetupEyebrows(gfx) && SetupGloves(gfx) &&
                          SetupGlasses(gfx) && SetupShirtProps(gfx) && SetupHats(gfx) && SetupSleeves(gfx) &&
                          SetupTatoo(gfx) && SetupNameProp(gfx);
    // SetupSocket has stored the sleeves' index as wrapped to the variations of the prop. This
    // restores the uniform's own: with uniform 5 and 3 sleeve variations, the sleeves wear 2 and
    // the record says 5.
    if (complete) gfx.Sleeves.Material = gfx.body[kUniform].Material;
}

bool Customizer::SetupHair(CharacterGfx& gfx) {
    return SetupSocket(hairs, gfx.hair);
}

bool Customizer::SetupBeard(CharacterGfx& gfx) {
    return SetupSocket(beards, gfx.beard);
}

bool Customizer::SetupEyebrows(CharacterGfx& gfx) {
    return SetupSocket(eyebrows, gfx.eyebrows);
}

bool Customizer::SetupGloves(CharacterGfx& gfx) {
    return SetupSocket(gloves, gfx.gloves);
}

bool Customizer::SetupGlasses(CharacterGfx& gfx) {
    return SetupSocket(glasses, gfx.glasses);
}

bool Customizer::SetupShirtProps(CharacterGfx& gfx) {
    return SetupSocket(shirtProps, gfx.shirtProps);
}

bool Customizer::SetupHats(CharacterGfx& gfx) {
    return SetupSocket(hats, gfx.hats);
}

bool Customizer::SetupSleeves(CharacterGfx& gfx) {
    // Sleeves are coloured by the uniform's index and not by their own, so that they match the
    // shirt.
    return SetupSocket(sleeves, gfx.Sleeves, gfx.body[kUniform].Material);
}

bool Customizer::SetupTatoo(CharacterGfx& gfx) {
    return SetupSocket(tatoo, gfx.tatoos);
}

bool Customizer::SetupNameProp(CharacterGfx& gfx) {
    // The away name is used only for a figure that is not at home and whose away slot is not -1.
    return SetupSocket(namemesh, isHome || gfx.awaynameProp.type == -1 ? gfx.nameProp : gfx.awaynameProp);
}

std::string Customizer::ExtractViewJSON(bool prettyprint) const {
    return ToPlainJson(customization, prettyprint);
}

void Customizer::Reset() {
    Log::Info("Reset");
}

}  // namespace vandoria
