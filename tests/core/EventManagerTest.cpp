/*
 * Checks three ways of passing calls between objects: named events with a queue for the next
 * frame, an observer list, and a component found or made on demand. The event functions are static
 * but work through the component that the fixture places in the world. Most cases change a list of
 * listeners while it is being walked, or let an owner disappear before the event fires.
 */
#include "core/EventManager.h"

#include "core/MissionTargets.h"
#include "core/Singleton.h"
#include "core/Subject.h"
#include "support/WorldTest.h"

namespace game {
namespace {

struct EventManagerTest : engine::WorldTest {
    auto Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    Ref<EventManager> bus = Object::Create("Bus")->AddComponent<EventManager>();
    engine::Tracked owner;
    std::string heard;
};

TEST_F(EventManagerTest, CallsListenersInOrderAndSkipsThoseWhoseOwnerIsGone) {
    const auto screen = Object::Create("Screen");
    auto plain = std::make_unique<engine::Tracked>();
    EventManager::StartListening("Ping", owner, Note('a'));
    EventManager::StartListening("Ping", screen, Note('b'));
    EventManager::StartListening("Ping", plain.get(), Note('c'));
    // The same owner may listen twice and is then called twice. The first firing adds "abca", the
    // second "aa" once two owners are gone, and the third nothing, because one StopListening
    // removes both entries.
    EventManager::StartListening("Ping", owner, Note('a'));
    EventManager::TriggerEvent("Ping");
    EventManager::TriggerEvent("Unheard");
    screen->DestroyNow();
    plain.reset();
    EventManager::TriggerEvent("Ping");
    EventManager::StopListening("Ping", &owner);
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, "abcaaa");
}

TEST_F(EventManagerTest, AListenerAddedDuringDeliveryWaitsForTheNextFiring) {
    EventManager::StartListening("Ping", owner, [&] { EventManager::StartListening("Ping", owner, Note('n')); });
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, "");
    // This firing adds another listener as well, which again has to wait, so only one "n" is
    // heard.
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, "n");
}

TEST_F(EventManagerTest, DrainsItsQueueInOneStepPastAFault) {
    EventManager::AddEventNextFrame(owner, [&] { EventManager::AddEventNextFrame(owner, Note('c')); });
    EventManager::AddEventNextFrame(owner, [] { throw std::runtime_error("broken"); });
    EventManager::AddEventNextFrame(owner, Note('b'));
    EXPECT_EQ(heard, "");
    Tick();
    // The "c" was queued while the queue was being emptied and still ran in the same tick, after
    // the event that threw.
    EXPECT_EQ(heard, "bc");
    Tick();
    // A second tick adds no error, so the event that threw has left the queue.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(EventManagerTest, DoesNothingWithoutABus) {
    bus->GetObject().DestroyNow();
    EventManager::StartListening("Ping", owner, Note('a'));
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, "");
}

struct Counter : Observer {
    void onNotify(MissionTargetID, std::string_view info) override {
        heard += info;
        // The hook runs in the middle of a notification, which lets a test change the subject's
        // list while it is being walked.
        if (then) then();
    }

    std::string heard;
    std::function<void()> then;
};

TEST(Subject, SurvivesObserversThatChangeTheList) {
    Subject subject;
    Counter first, late;
    subject.addObserver(first);
    first.then = [&] { subject.addObserver(late); };
    subject.Notify(MissionTargetID::KILLED_ENEMY, "1");
    // By now late is on the list behind first, so clearing the list has to stop a delivery that is
    // already under way.
    first.then = [&] { subject.clearObserver(); };
    subject.Notify(MissionTargetID::KILLED_ENEMY, "2");
    EXPECT_EQ(first.heard, "12");
    EXPECT_EQ(late.heard, "");
}

struct Flags : Singleton<Flags> {};
using SingletonTest = engine::WorldTest;

TEST_F(SingletonTest, TakesTheScenesComponentOrMakesALastingOne) {
    const auto placed = Object::Create("Placed")->AddComponent<Flags>();
    EXPECT_EQ(Flags::Instance(), placed);
    // With the placed component gone, the next Instance call has to make a new object, one that
    // outlives scene changes.
    m_World->DestroySceneObjects();
    EXPECT_EQ(Flags::Instance()->GetObject().Name(), "[]");
    EXPECT_TRUE(Flags::Instance()->GetObject().IsKeptAcrossScenes());
}

}  // namespace
}  // namespace game
