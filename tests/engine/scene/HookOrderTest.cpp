/*
 * Fixes the order in which the engine calls its hooks, by having components write into a shared
 * diary that the tests compare as one string. One kind of component notes the stages of a tick,
 * the other the steps of an object's life under the object's name. Reading the diary also empties
 * it, so each comparison covers what happened since the one before.
 */
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Diary = std::vector<std::string>;

void Note(std::string entry) { Use<Diary>().push_back(std::move(entry)); }

class LifeDiarist : public Component {
    void Write(const char* hook) { Note(GetObject().Name() + "." + hook); }
    void WhenCreated() override { Write("created"); }
    void WhenEnabled() override { Write("enabled"); }
    void WhenStarted() override { Write("started"); }
    void WhenDisabled() override { Write("disabled"); }
    void WhenDestroyed() override { Write("destroyed"); }
};

class TickDiarist : public Component {
    void WhenCreated() override {
        // Each loop runs without end and notes its entry whenever its wait is over, which shows
        // where in the tick routines resume.
        StartRoutine(Loop(EndOfFrame(), "end-of-frame"));
        StartRoutine(Loop(NextFrame(), "routine"));
    }
    void WhenStarted() override { Note("started"); }
    void EachStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void WhenDestroyed() override { Note("destroyed"); }

    static Routine Loop(Wait wait, const char* entry) {
        while (true) {
            co_await wait;
            Note(entry);
        }
    }
};

class HookOrderTest : public WorldTest {
protected:
    HookOrderTest() {
        Register<LifeDiarist, TickDiarist>();
        Define("Life", R"({"components": {"LifeDiarist": {}}})");
    }

    /// What was noted since the last call.
    static std::string Noted() { return Join(std::exchange(Use<Diary>(), {}), " "); }
};

TEST_F(HookOrderTest, ATickRunsItsStagesInOrderAndDoesNotStepAtTimeScaleZero) {
    for (const EnumEntry& phase : EnumEntries<Phase>()) {
        // Each phase notes its own name, so capitalized words in the expected text are phases and
        // the others are hooks.
        m_World->On(static_cast<Phase>(phase.value), [phase] { Note(std::string(phase.name)); });
    }
    const Ref<Object> object = Make(R"({"components": {"TickDiarist": {}}})");
    Tick();
    EXPECT_EQ(Noted(),
              "Input Network SceneLoad started step Physics frame routine Agents Animation Tweens after LateTweens "
              "Layout end-of-frame Commit");

    // At scale zero both "step" and "Physics" drop out, while frames, routines and tweens keep
    // their places.
    Time::SetScale(0);
    // `Destroy` waits: the object still gets its frame and its end of frame, and goes just before
    // "Commit".
    object->Destroy();
    Tick();
    EXPECT_EQ(Noted(),
              "Input Network SceneLoad frame routine Agents Animation Tweens after LateTweens Layout end-of-frame "
              "destroyed Commit");
}

TEST_F(HookOrderTest, AnObjectWakesOnlyWhenItsParentsDoAndStartsOnce) {
    // "Never" is switched off itself, so waking the parent does not reach it. It is not created,
    // and so not destroyed either.
    const Ref<Object> parent =
        Make(R"({"active": false, "children": {"A": {"base": "Life"}, "Never": {"base": "Life", "active": false}}})");
    Tick();
    EXPECT_EQ(Noted(), "");

    parent->SetActive(true);
    // On and off again with no tick between: the object is created and enabled at once, but
    // starting waits for a tick and does not come.
    parent->SetActive(false);
    Tick();
    EXPECT_EQ(Noted(), "A.created A.enabled A.disabled");

    // The first waking tick starts the object; the second time round it is enabled without
    // starting again.
    for (const char* expected : {"A.enabled A.started A.disabled", "A.enabled A.disabled"}) {
        parent->SetActive(true);
        Tick(2);
        parent->SetActive(false);
        EXPECT_EQ(Noted(), expected);
    }
    parent->DestroyNow();
    EXPECT_EQ(Noted(), "A.destroyed");
}

TEST_F(HookOrderTest, AHeldSceneChangeDestroysThenCreatesThenAnnouncesThenStarts) {
    Content::Put("scenes/First.json", R"({"children": {"Old": {"base": "Life"}, "Kept": {"base": "Life"}}})");
    // "Z" stands before "A" to show that creation follows the file and not the alphabet.
    Content::Put("scenes/Second.json", R"({"children": {"Z": {"base": "Life"}, "A": {"base": "Life"}}})");
    Scenes::Load("First");
    const Ref<Object> kept = Object::Find("Kept");
    kept->KeepAcrossScenes();
    Scenes::Activated().Add(kept, [] { Note(Scenes::ActiveName()); });
    const auto load = Scenes::LoadAsync("Second");
    // The load gets as far as it can and then waits, however many ticks pass.
    load->allowActivation = false;
    Tick(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    // Throws away the notes of the first scene.
    Noted();

    load->allowActivation = true;
    Tick();
    // "Kept" is missing from the text, since it goes through the change without any hook. "Second"
    // comes from the announcement, after the new objects are enabled and before they start.
    EXPECT_EQ(Noted(), "Old.disabled Old.destroyed Z.created Z.enabled A.created A.enabled Second Z.started A.started");
}

}  // namespace
}  // namespace engine
