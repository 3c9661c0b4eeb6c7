/*
 * Checks how a VMSingleton is found, created, woken and lost, using one plain manager and one that
 * names a template. Instance() is the way in throughout: it takes a placed component first, and
 * otherwise makes one, unless the last one was destroyed.
 */
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "shell/core/VMSingleton.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

struct Plain : VMSingleton<Plain> {
    void OnAwake() override { ++awakenings; }
    int awakenings = 0;
};

struct Templated : VMSingleton<Templated> {
    static constexpr PrefabAttribute kPrefab{"Managers/Recipe"};
    void OnAwake() override { isPersistent = true; }
};

using ManagersTest = EngineTest;

TEST_F(ManagersTest, OneThatHasNotStartedIsFoundAndWokenOnce) {
    // Asks for the manager while the scene is still being created. The name "placed" shows that no
    // temporary object was made, and the count of 1 that the early request and the normal start do
    // not both wake it.
    struct EarlyBird : Component {
        void OnCreate() override { Plain::Instance(); }
    };
    Instantiate("scene", nullptr, [](SceneObject& root) {
        root.Add<EarlyBird>();
        root.AddChild("placed").Add<Plain>();
    });
    EXPECT_EQ(Plain::Instance()->Name(), "placed");
    EXPECT_EQ(Plain::Instance()->awakenings, 1);
}

TEST_F(ManagersTest, ADuplicateGoesQuietlyButADestroyedManagerIsNotMadeAgain) {
    const Ref<Plain> first = Plain::Instance();
    EXPECT_EQ(first->Name(), "Temp Plain");
    const Ref<Plain> duplicate = CreateObject("duplicate").Add<Plain>();
    RunFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Plain::Instance(), first);

    first->Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(Plain::Instance());
    CreateObject("successor").Add<Plain>();
    EXPECT_EQ(Plain::Instance()->Name(), "successor");
}

TEST_F(ManagersTest, AMissingTemplateIsTriedAgainAndAPersistentManagerOutlivesItsScene) {
    const LogCapture log;
    Service<Scenes>().Register("Empty", [](SceneObject&) {});
    Service<Scenes>().LoadNow("Empty");
    // Fails because no template is registered yet. The failure must not be remembered, since the
    // same call succeeds after the registration below.
    EXPECT_FALSE(Templated::Instance());
    EXPECT_TRUE(log.Has("Problem during the creation of Templated"));

    Service<Templates>().Register("Managers/Recipe", [](SceneObject& object) { object.Add<Templated>(); });
    EXPECT_EQ(Templated::Instance()->Name(), "Templated");
    // Creates a manager that is not persistent, so that the next load has one to remove.
    Plain::Instance();
    Service<Scenes>().LoadNow("Empty");
    EXPECT_TRUE(Templated::Exist());
    EXPECT_FALSE(Plain::Exist());
}

}  // namespace
}  // namespace vandoria
