/*
 * Checks a footballer built from his template: the look he takes from a customization record, the
 * uniform he wears in a match and the actions of his animator. The look tests write to the record
 * and call Init, which applies it and writes the indices it chose back into the same record. They
 * then read either the record or the textures and props of the figure.
 */
#include "match/appearance/BodyMesh.h"
#include "match/appearance/PropMesh.h"
#include "match/connection/PunManager.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/engine/scene/Template.h"
#include "scenes/figure/Footballer.h"
#include "scenes/looks/Looks.h"
#include "shell/state/GlobalGameManager.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

// The figure must come first among the members, because the other three are references into it.
class FootballerTest : public EngineTest {
protected:
    size_t PropsShown() const { return figure.Object().GetAllInChildren<PropMesh>().size(); }

    static Footballer& Build(SceneObject& object) { return BuildFootballer(object); }

    Footballer& figure = Template<Footballer>{"Figure", Build}.Instantiate();
    Customizer& custom = *figure.customizer;
    Animator& animator = *figure.animator;
    CharacterGfx& gfx = custom.customization;
};

TEST_F(FootballerTest, IndicesWrapAroundAndAreWrittenBack) {
    // The material is 7 past the number of kits and comes back as 7. The sleeves are asked for 0
    // but take the shirt's material.
    gfx = {.body{{4, static_cast<int>(looks::kKits.size()) + 7}, {0, 0}, {0, 0}}, .hair{9, 10}, .Sleeves{0, 0}};
    gfx.awaynumber = {0, 109};
    custom.Init(false);
    EXPECT_EQ(gfx.body[0].Material, 7);
    EXPECT_EQ(gfx.Sleeves.Material, 7);
    EXPECT_EQ(gfx.hair.type, 1);
    EXPECT_EQ(gfx.hair.Material, 2);
    EXPECT_EQ(PropsShown(), 2u);
    // The number 109 is past the pictures too, and ends at index 9.
    EXPECT_EQ(custom.bmesh->numbermesh->materials[0].texture, custom.bmesh->numbers[9].texture);
}

TEST_F(FootballerTest, ARecordThatNamesNothingLeavesHisLook) {
    const TexturePtr kit = custom.bmesh->renderer->materials[0].texture;
    // Negative indices are not wrapped. In the second record the shirt's 3 would fit, but the -1
    // after it is enough to leave the kit as it was.
    const CharacterGfx records[] = {{.body = {}}, {.body{{1, 3}, {0, -1}, {0, 0}}, .hair{2, -5}}};
    for (const CharacterGfx& record : records) {
        gfx = record;
        custom.Init(false);
        EXPECT_EQ(custom.bmesh->renderer->materials[0].texture, kit);
        EXPECT_EQ(PropsShown(), 2u);
    }
}

TEST_F(FootballerTest, HeWearsHisTeamsUniformOnlyInAMatchOrWhenAskedTo) {
    // Four ids in a row let the number worn tell which uniform was picked: for team(10), 10 is
    // home, 11 away, 12 the home keeper and 13 the away keeper.
    const auto team = [](int firstId) {
        const auto info = std::make_shared<TeamInfo>();
        info->teamuniformID = firstId;
        info->teamuniform2ID = firstId + 1;
        info->teamKeeperID = firstId + 2;
        info->teamKeeper2ID = firstId + 3;
        return info;
    };
    const auto worn = [&](bool local, bool home, bool keeper) {
        // Init overwrites this, so it is set anew each time. 20 is no team's id, and finding it
        // afterwards means that no uniform was put on.
        gfx.body[0].Material = 20;
        custom.isLocal = local;
        custom.isHome = home;
        custom.Init(keeper);
        return gfx.body[0].Material;
    };
    // Static, because the fixture and its engine are torn down only after the locals of the test
    // are gone.
    static device::DeviceInfo phone;
    engine.Provide<device::DeviceInfo>(phone);
    auto& game = CreateObject("Game").Add<GlobalGameManager>();
    game.teamOwned = {team(0)};
    game.opponentTeam = team(10);
    EXPECT_EQ(worn(true, true, false), 20);

    // The presence of this component is what makes it a match; the same call gave 20 just before.
    CreateObject("Match").Add<PunManager>();
    EXPECT_EQ(worn(true, true, false), 0);
    EXPECT_EQ(worn(false, false, false), 11);
    EXPECT_EQ(worn(false, false, true), 13);
    custom.UseLocalShirtSet = true;
    // The figure is still the opponent's away keeper, but is now dressed from the local player's
    // team, in its first keeper uniform: 0 + 2.
    EXPECT_EQ(worn(false, false, true), 2);
    // This wins over UseLocalShirtSet, which is still on.
    custom.useOriginals = true;
    EXPECT_EQ(worn(false, false, true), 20);
}

TEST_F(FootballerTest, EveryActionStartsAtOnceAndEndsInARun) {
    const struct {
        const char* trigger;
        float height;
        const char* state;
    } cases[] = {{"Shoot", 0, "Kick"},      {"ReleaseShoot", 0.6f, "Volley"},
                 {"Slide", 0, "Slide"},     {"Dive", 0, "Dive"},
                 {"Fall", 0, "Fall"},       {"Stun", 0, "Stun"},
                 {"victory", 0, "Victory"}, {"defeatAndDraw", 0, "Sulk"}};
    // The speed stays set for all the cases and is what makes Run the state to fall back to.
    animator.SetFloat("speed", 75);
    for (const auto& [trigger, height, state] : cases) {
        animator.SetFloat("Height", height);
        animator.SetTrigger(trigger);
        RunFrames(1);
        EXPECT_EQ(animator.CurrentState(), state);
        // Together with the frame above, this is the longest that an action may last. The next
        // case starts from the run that this one ended in.
        RunFor(2.9f);
        EXPECT_EQ(animator.CurrentState(), "Run") << trigger;
    }
}

}  // namespace
}  // namespace vandoria
