/*
 * Pins down when the hooks of a component run and what ends with an object: tasks, tweens,
 * listeners and pending replies. Diarist components write each hook into one shared Diary, and the
 * tests compare its text, which fixes the order across objects as well as the calls themselves.
 * TakeDiary empties it, so checks build on each other and must be read in sequence. The remaining
 * tests cover scene changes, the choice of the main camera and the arithmetic of nested
 * transforms.
 */
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/time/Tween.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

struct Diary {
    std::string text;
};

// Hands over the text and leaves an empty one, so each check sees only what was noted since the
// last call.
std::string TakeDiary() {
    return std::exchange(Static<Diary>().text, {});
}

struct Diarist : Component {
    void Note(std::string_view what) { Static<Diary>().text += fmt::format("{}.{} ", Name(), what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Task NoteLater() {
        co_await Seconds(1);
        Note("task");
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowActivity) {
    SceneObject& parent = Instantiate("a", nullptr, [](SceneObject& object) {
        object.Add<Diarist>();
        object.AddChild("b").Add<Diarist>().Object().SetActive(false);
        // No hook has run yet: they wait until the function that furnishes the object has
        // returned.
        EXPECT_EQ(TakeDiary(), "");
    });
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "a.create a.enable a.first ");

    // Being inactive from the start, b gets its create hook only now. Destroy disables both
    // objects at once but leaves the destroy hooks to the next frame, and b goes without a first
    // frame because it did not live to see one.
    parent.FindChild("b")->SetActive(true);
    parent.Destroy();
    EXPECT_EQ(TakeDiary(), "b.create b.enable a.disable b.disable ");
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "a.destroy b.destroy ");
}

TEST_F(SceneTest, DestroyingAnObjectDropsItsTaskTweenListenerAndReply) {
    Event<> event;
    const Ref<Diarist> diarist = CreateObject("a").Add<Diarist>();
    // The raw pointer names the owner of each callback and is also what the lambda uses. It
    // dangles once the object is gone, so a callback that still ran would touch freed memory.
    Diarist* const raw = diarist.Get();
    diarist->Run(diarist->NoteLater());
    Scale(diarist->Object(), Vec3(2), 1).OnComplete({raw, [raw] { raw->Note("tween"); }});
    event.Add(raw, [raw] { raw->Note("listener"); });
    const Callback<> reply(raw, [raw] { raw->Note("reply"); });

    // Stops halfway, while the task and the tween, both one second long, are still pending.
    RunFor(0.5f);
    diarist->Object().Destroy();
    RunFrames(1);
    // Throws away the notes of the destruction itself, so that anything found later comes from a
    // callback that outlived its owner.
    TakeDiary();
    event();
    engine.Post(reply);
    RunFor(1);
    EXPECT_FALSE(diarist);
    EXPECT_EQ(TakeDiary(), "");
}

TEST_F(SceneTest, AHeldLoadReplacesAllButThePersistentObjects) {
    Scenes& scenes = Service<Scenes>();
    scenes.Register("Old", [](SceneObject& root) {
        root.AddChild("old").Add<Diarist>();
        root.AddChild("kept").Add<Diarist>();
    });
    scenes.Register("New", [](SceneObject& root) { root.AddChild("new").Add<Diarist>(); });
    scenes.LoadNow("Old");
    Diarist* const kept = FindByName("kept")->Get<Diarist>();
    kept->Object().MakePersistent();
    scenes.onActiveChanged.Add(kept, [kept](const Scene& from, const Scene& to) { kept->Note(from.name + to.name); });

    // Scenes are numbered in the order of their registration, so 1 is "New".
    const auto load = scenes.LoadAsync(1);
    // While activation is withheld the load halts at kReady, however many frames pass, and the old
    // scene stays.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    TakeDiary();

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    // The old scene is torn down before the new one is created. Listeners hear of the change after
    // the new objects are enabled but before their first frame. The persistent object gets no hook
    // at all.
    EXPECT_EQ(TakeDiary(), "old.disable old.destroy new.create new.enable kept.OldNew new.first ");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsHook) {
    struct Faulty : Component {
        void OnCreate() override { throw std::runtime_error("broken"); }
    };
    const LogCapture log;
    // Both components sit on the same object, so the second one shows that the failed hook did not
    // stop its neighbour.
    Instantiate("a", nullptr, [](SceneObject& object) { object.Add<Faulty>().Object().Add<Diarist>(); });
    EXPECT_EQ(TakeDiary(), "a.create a.enable ");
    EXPECT_TRUE(log.Has("Faulty on a: broken"));
}

TEST_F(SceneTest, TheMainCameraFollowsTheCamerasLivesWithoutASearch) {
    SceneObject& rig = CreateObject("rig");
    Camera& main = rig.AddChild("main").Add<Camera>();
    Camera& other = CreateObject("other").Add<Camera>();
    // Taken after the objects are set up. The equal count at the end shows that finding the main
    // camera never searched the scene.
    const uint64_t searches = SceneSearches();
    // The steps build on each other, so their order matters. A null expectation means that there
    // is no main camera at that point.
    const struct {
        const char* step;
        std::function<void()> change;
        const Camera* expected;
    } steps[] = {
        {"untagged", [] {}, nullptr},
        {"tagged", [&] { main.Object().tag = Camera::kMainTag; }, &main},
        {"disabled", [&] { main.SetEnabled(false); }, nullptr},
        {"enabled", [&] { main.SetEnabled(true); }, &main},
        {"its parent inactive", [&] { rig.SetActive(false); }, nullptr},
        {"its parent active", [&] { rig.SetActive(true); }, &main},
        {"the tag moved", [&] { std::swap(main.Object().tag, other.Object().tag); }, &other},
        {"that one destroyed", [&] { other.Object().Destroy(); }, nullptr},
    };
    for (const auto& [step, change, expected] : steps) {
        change();
        RunFrames(1);
        EXPECT_EQ(Camera::Main(), expected) << step;
    }
    EXPECT_EQ(SceneSearches(), searches);
}

TEST_F(SceneTest, PlacesComposeThroughParents) {
    SceneObject& parent = CreateObject("parent");
    parent.localRotation = Euler({0, 90, 0});
    parent.localScale = Vec3(2);
    SceneObject& child = parent.AddChild("child");
    child.SetPosition({4, 0, 0});
    // Dividing x 4 by the scale of 2 leaves 2, and undoing the quarter turn, which takes z to x,
    // puts it on z.
    EXPECT_LT(glm::distance(child.localPosition, Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({40, -90, 10})), Vec3(40, -90, 10)), 1e-3f);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
}

}  // namespace
}  // namespace vandoria
