/*
 * Changes the object tree from inside engine callbacks and checks that hook order, references and
 * the tree itself hold. A probe component reports each moment of its life to one shared script,
 * and the tests swap that script to decide what happens there. First come single deeds at chosen
 * moments, then faults, stale references and scene teardown, and finally random damage under many
 * seeds. The script is taken away before a test clears the scene, so the cleanup itself runs
 * undisturbed.
 */
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Witness;

/// What every `Witness` does at each moment of its life.
struct Script {
    // May be empty, in which case the moments pass without effect.
    std::function<void(Witness&, std::string_view moment)> act;
    // Goes up at creation and down at destruction, so a value above zero after a teardown means
    // that some witness missed its end.
    int witnessesAlive = 0;
};

/// Goes through every kind of callback, and checks on the way that the engine keeps its promises about their order.
class Witness : public Component {
public:
    // The moments at which a test may interfere. "disabled" and "destroyed" are left out, since
    // they are what the deeds bring about.
    static constexpr const char* kMoments[] = {"created", "enabled", "started", "step",   "frame",
                                               "after",   "routine", "tween",   "tweened"};

    std::string scratch = std::string(100, 'x');  ///< On the heap, so that the sanitizer sees a use after its end.

private:
    void WhenCreated() override {
        // The exchange sets the flag and checks its old value in one go, so a second call of the
        // hook fails. The other hooks do the same, and all set their flags before `Act`, which may
        // end this component.
        EXPECT_FALSE(std::exchange(m_Created, true));
        ++Use<Script>().witnessesAlive;
        Act("created");
    }
    void WhenEnabled() override {
        EXPECT_TRUE(m_Created && !m_Destroyed && IsActive());
        EXPECT_FALSE(std::exchange(m_Enabled, true));
        // Two ticks long, so that both the update and the completion occur within the five ticks
        // of a test.
        Tween::Scale(GetObject(), 2, 2 * Time::kTick)
            .OwnedBy(this)
            .OnUpdate([this] { Act("tween"); })
            .OnComplete([this] { Act("tweened"); });
        // Tween and routine are started before `Act`, so a deed done in "enabled" has to stop them
        // as well.
        StartRoutine(Loop());
        Act("enabled");
    }
    void WhenStarted() override {
        EXPECT_TRUE(m_Enabled);
        EXPECT_FALSE(std::exchange(m_Started, true));
        Act("started");
    }
    void EachStep() override { ActOncePerTick("step", m_LastStep); }
    void EachFrame() override { ActOncePerTick("frame", m_LastFrame); }
    void AfterFrame() override { ActOncePerTick("after", m_LastAfter); }
    void WhenDisabled() override {
        EXPECT_TRUE(std::exchange(m_Enabled, false));
        Act("disabled");
    }
    void WhenDestroyed() override {
        EXPECT_TRUE(m_Created && !m_Enabled);
        EXPECT_FALSE(std::exchange(m_Destroyed, true));
        --Use<Script>().witnessesAlive;
        Act("destroyed");
    }

    // One routine awaits another, so a deed in "routine" ends the component while two coroutines
    // are suspended on one another.
    Routine Loop() {
        while (true) co_await Pass();
    }
    Routine Pass() {
        co_await NextFrame();
        EXPECT_TRUE(IsActive() && !m_Destroyed);
        Act("routine");
    }

    void ActOncePerTick(const char* moment, int64_t& lastTick) {
        EXPECT_TRUE(m_Enabled && m_Started && IsActive());
        // The frame must be later than that of the last call, so running twice in one tick fails.
        EXPECT_LT(std::exchange(lastTick, Time::Frame()), Time::Frame());
        Act(moment);
    }
    void Act(std::string_view moment) {
        if (const auto& act = Use<Script>().act) act(*this, moment);
        // Written after the script returns, when the component may already have been destroyed:
        // its memory has to last until the running callback is over.
        scratch.back() = 'y';
    }

    bool m_Created = false, m_Enabled = false, m_Started = false, m_Destroyed = false;
    int64_t m_LastStep = 0, m_LastFrame = 0, m_LastAfter = 0;
};

class HazardTest : public WorldTest {
protected:
    HazardTest() {
        Register<Witness>();
        // A "Family" holds three witnesses, two on its root and one on the child, and "Street"
        // holds two families, so six.
        Define(
            "Family",
            R"({"components": {"Witness": {}, "Witness:2": {}}, "children": {"Child": {"components": {"Witness": {}}}}})");
        Content::Put("scenes/Street.json", R"({"children": {"A": {"base": "Family"}, "B": {"base": "Family"}}})");
    }
    // Runs before the base class is torn down, and drops a script that may still refer to locals
    // of the finished test.
    ~HazardTest() override { Use<Script>().act = nullptr; }

    static Ref<Object> Spawn(std::string name) {
        const Ref<Object> object = Object::Create(std::move(name));
        object->AddComponent<Witness>();
        return object;
    }

    /// Has "Victim" do something at that moment, once, and returns the moments that it goes through afterwards.
    std::vector<std::string> AfterDoing(std::string_view when, void (*deed)(Witness&)) {
        std::vector<std::string> later;
        bool isDone = false;
        int neighbourFrames = 0;
        // Once the deed is done, what the victim goes through is recorded. Tween moments count
        // only if the component is gone, for then they should not have come at all.
        Use<Script>().act = [&](Witness& self, std::string_view moment) {
            if (self.GetObject().Name() != "Victim") {
                neighbourFrames += moment == "frame";
            } else if (isDone) {
                // A tween outlasts its target's deactivation.
                if (!moment.starts_with("tween") || !Ref(self)) later.emplace_back(moment);
            } else if (moment == when) {
                isDone = true;
                deed(self);
            }
        };
        // The victim stands between two others, so a deed that upsets the engine's list while it
        // is being walked would skip or repeat a neighbour.
        for (const char* name : {"Before", "Victim", "After"}) Spawn(name);
        Tick(5);
        EXPECT_TRUE(isDone);
        // Two neighbours with one frame in each of five ticks make 10.
        EXPECT_EQ(neighbourFrames, 2 * 5);
        // Taken away before the scene is cleared, or the cleanup would be recorded as well.
        Use<Script>().act = nullptr;
        m_World->DestroySceneObjects();
        return later;
    }
};

TEST_F(HazardTest, AnObjectMayEndItselfInAnyCallback) {
    for (const std::string moment : Witness::kMoments) {
        SCOPED_TRACE(moment);
        std::vector<std::string> expected;
        // In "created" the component is not enabled yet, so there is nothing to disable.
        if (moment != "created") expected.push_back("disabled");
        EXPECT_EQ(AfterDoing(moment, [](Witness& self) { self.SetActive(false); }), expected);
        // Destroying goes through the same steps as deactivating, with one more at the end. For
        // "created" that leaves "destroyed" alone.
        expected.push_back("destroyed");
        EXPECT_EQ(AfterDoing(moment, [](Witness& self) { self.GetObject().DestroyNow(); }), expected);
        EXPECT_EQ(AfterDoing(moment, [](Witness& self) { self.DestroyComponentNow(); }), expected);
    }
}

TEST_F(HazardTest, AFaultEndsOneCallbackAndNamesTheObject) {
    for (const char* moment : Witness::kMoments) {
        SCOPED_TRACE(moment);
        // Using an empty `Ref` throws. A later "frame" shows that the fault ended that one
        // callback and not the component.
        EXPECT_THAT(AfterDoing(moment, [](Witness&) { Ref<Object>()->SetActive(true); }), testing::Contains("frame"));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::ContainsRegex("Victim.*missing or destroyed")));
    }
}

TEST_F(HazardTest, AStaleRefStaysEmptyWhenItsSlotIsUsedAgain) {
    const Ref<Object> object = Spawn("Old");
    const Ref<Witness> component = object->GetComponent<Witness>();
    object->DestroyNow();
    Tick();
    // A hundred new objects make it likely that the old slots are taken again; the stale
    // references must not come to point at the newcomers.
    for (int i = 0; i < 100; ++i) Spawn("New");
    EXPECT_FALSE(object || component || Ref<Component>(component));
    EXPECT_THROW(component->IsActive(), std::runtime_error);
}

TEST_F(HazardTest, WhatATeardownMakesGoesWithTheOldScene) {
    Scenes::Load("Street");
    const Ref<Object> other = Object::Find("B");
    // While the first street is torn down, this adds an object and destroys a sibling that is
    // waiting for its own turn. "A" carries two witnesses, so it can run twice, and `other` is
    // tested first.
    Use<Script>().act = [&](Witness& self, std::string_view moment) {
        if (moment != "destroyed" || self.GetObject().Name() != "A") return;
        Spawn("Debris");
        if (other) other->DestroyNow();
    };
    Scenes::Load("Street");
    EXPECT_FALSE(Object::Find("Debris"));
    // The six of the new street and no more: "Debris" would make seven.
    EXPECT_EQ(Use<Script>().witnessesAlive, 6);
}

/// Does something drastic, at random, to any object.
class Vandal {
public:
    explicit Vandal(uint64_t seed) : m_Random(seed) {}

    void operator()(Witness& self, std::string_view moment) {
        // Every witness is noted at its creation, whether or not the vandal strikes then.
        if (moment == "created") m_Known.push_back(self);
        // The upper end of `Range` is excluded, so 0 to 99 are drawn and 20 of them lead to a
        // strike.
        if (m_Random.Range(0, 100) >= kPercentOfCallbacks || m_Depth >= kDeepestNesting) return;
        // A strike sets off further callbacks that come back in here. The depth ends that chain at
        // four.
        ++m_Depth;
        Strike(Choose(self), Choose(self).GetObject());
        --m_Depth;
    }

private:
    static constexpr int kPercentOfCallbacks = 20;
    static constexpr int kDeepestNesting = 4;
    static constexpr size_t kCrowd = 40;

    Witness& Choose(Witness& self) {
        // Empties out references to witnesses that have died, so what is picked below is alive.
        std::erase(m_Known, nullptr);
        return m_Known.empty() || m_Random.Range(0, 3) == 0
                   ? self
                   : *m_Known[m_Random.Range(0, static_cast<int>(m_Known.size()))];
    }

    void Strike(Witness& victim, Object& other) {
        Object& object = victim.GetObject();
        // A loose limit, looked at before the addition: a "Family" brings three, so 39 can become
        // 42.
        const bool hasRoom = m_Known.size() < kCrowd;
        // Draws 0 to 13. The 13 falls to `default`, which loads the scene in one of 20 cases,
        // because doing so wipes out everything else.
        switch (m_Random.Range(0, 14)) {
            case 0: return object.DestroyNow();
            // A delay of 0, 1 or 2 ticks.
            case 1: return object.Destroy(m_Random.Range(0, 3) * Time::kTick);
            case 2: return victim.DestroyComponentNow();
            case 3: return object.SetActive(false);
            case 4: return object.SetActive(true);
            case 5: return victim.SetEnabled(!victim.IsEnabled());
            // An object cannot go beneath its own descendant, which would close a loop, so it
            // becomes a root instead.
            case 6: return object.SetParent(other.IsUnder(object) ? nullptr : &other);
            case 7: return object.SetParent(nullptr);
            case 8: return victim.StopAllRoutines();
            case 9: return object.SetAsFirstSibling();
            case 10:
                if (hasRoom) object.AddComponent<Witness>();
                return;
            case 11:
                if (hasRoom) Instantiate(Templates::Load("Family"), &other);
                return;
            case 12:
                if (hasRoom) Instantiate(Templates::Load("Family"));
                return;
            default:
                if (m_Random.Range(0, 20) == 0) Scenes::Load("Street");
        }
    }

    RandomStream m_Random;
    std::vector<Ref<Witness>> m_Known;
    int m_Depth = 0;
};

void ExpectConsistent(std::span<Object* const> objects, const Object* parent) {
    for (Object* object : objects) {
        // `ASSERT_TRUE` returns from this call alone, which keeps a dead object from being read
        // below.
        ASSERT_TRUE(Ref(object));
        EXPECT_EQ(object->Parent(), parent);
        // Active means switched on itself and beneath an active parent; the recursion carries this
        // down from the roots.
        EXPECT_EQ(object->IsActive(), object->IsActiveSelf() && (!parent || parent->IsActive()));
        for (const auto& component : object->Components()) {
            EXPECT_EQ(component->IsActiveAndEnabled(), object->IsActive() && component->IsEnabled())
                << component->DebugName();
        }
        ExpectConsistent(object->Children(), object);
    }
}

TEST_F(HazardTest, NoMixOfChangesFromInsideCallbacksBreaksTheHookOrderOrTheTree) {
    // Stops at the first failing seed, which the trace names, so that run can be repeated by
    // itself.
    for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // A new vandal for each seed, with no witnesses known from the round before.
        Use<Script>().act = Vandal(seed);
        for (int tick = 0; tick < 30 && !HasFailure(); ++tick) {
            // A fresh street at ticks 0, 10 and 20, so there is something left to damage.
            if (tick % 10 == 0) Scenes::Load("Street");
            Tick();
            ExpectConsistent(m_World->Roots(), nullptr);
        }
        Use<Script>().act = nullptr;
        m_World->DestroySceneObjects();
        // With the script gone nothing new is made during the teardown, so each creation must have
        // met its destruction.
        EXPECT_EQ(Use<Script>().witnessesAlive, 0);
    }
}

}  // namespace
}  // namespace engine
