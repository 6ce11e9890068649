/*
 * Runs the physics phase: prunes the lists, syncs colliders, lets bodies hand over their
 * velocities, steps the simulation and reports what changed. Contacts are found by comparing this
 * step's sorted list with the last one. The serial given out by each Add ties the parts together,
 * as it identifies a collider's entry, orders each pair and forms the sort key.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

Collider* PhysicsWorld::Presence::Get() const {
    Collider* present = collider;
    // A collider that is added again has a new serial, so entries made under the old one count as
    // gone.
    return present && present->m_Serial == serial ? present : nullptr;
}

PhysicsWorld::PhysicsWorld() : m_Simulation(std::make_unique<Simulation>()) {
    World::Current().On(Phase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    collider.m_Serial = ++m_LastSerial;
    m_Colliders.push_back({collider, collider.m_Serial});
}

void PhysicsWorld::Add(RigidBody& body) {
    // The flag keeps a body from being listed twice when it is switched off and on between two
    // steps.
    if (!std::exchange(body.m_IsListed, true)) m_Bodies.push_back(body);
}

void PhysicsWorld::SyncColliders() {
    std::erase_if(m_Colliders, [](const Presence& presence) { return !presence.Get(); });
    for (const Presence& presence : m_Colliders) presence.collider->Sync(*this);
}

void PhysicsWorld::Step() {
    // The assignment inside the test is intended: a dropped body is also unmarked, so its next Add
    // lists it again.
    std::erase_if(m_Bodies, [](RigidBody* body) { return !body || !(body->m_IsListed = body->IsActiveAndEnabled()); });
    SyncColliders();
    for (RigidBody* body : m_Bodies) body->BeforeStep(Time::Delta());
    CollectContacts();
    // Bodies take over the results before any listener is told, so hooks see where this step left
    // them.
    for (RigidBody* body : m_Bodies) body->AfterStep();
    ReportContacts();
}

void PhysicsWorld::CollectContacts() {
    std::swap(m_Contacts, m_LastContacts);
    m_Contacts.clear();
    for (const Simulation::Touch& touch : m_Simulation->Step(Time::Delta())) {
        Collider& first = touch.first->Owner();
        Collider& second = touch.second->Owner();
        Contact contact{{first, first.m_Serial}, {second, second.m_Serial}, touch.point, touch.normal};
        // With serials 7 and 3 the two swap places, and the flipped normal still points towards
        // the older, 3.
        if (first.m_Serial > second.m_Serial) contact = {contact.newer, contact.older, touch.point, -touch.normal};
        m_Contacts.push_back(contact);
    }
    std::ranges::sort(m_Contacts, {}, &Contact::Key);
    // A pair may be returned twice; sorting has made duplicates adjacent, which is all that unique
    // removes.
    m_Contacts.erase(std::ranges::unique(m_Contacts, {}, &Contact::Key).begin(), m_Contacts.end());
}

// Walks both sorted lists in step. If the last keys were (1,2) and (1,5) and the new ones are
// (1,5) and (2,3), then (1,2) ended, (1,5) lasted and (2,3) began.
void PhysicsWorld::ReportContacts() {
    auto last = m_LastContacts.begin();
    for (const Contact& contact : m_Contacts) {
        while (last != m_LastContacts.end() && last->Key() < contact.Key()) Report(*last++, Change::Ended);
        const bool hasLasted = last != m_LastContacts.end() && last->Key() == contact.Key();
        if (hasLasted) ++last;
        Report(contact, hasLasted ? Change::Lasted : Change::Began);
    }
    while (last != m_LastContacts.end()) Report(*last++, Change::Ended);
}

void PhysicsWorld::Report(const Contact& contact, Change change) {
    Collider* older = contact.older.Get();
    Collider* newer = contact.newer.Get();
    if (!older || !newer) return;
    const bool isTrigger = older->IsTrigger() || newer->IsTrigger();
    // Solid contacts are told once, when they begin; just triggers hear of lasting and ending.
    if (!isTrigger && change != Change::Began) return;

    const auto tellSide = [&](const Collider& own, const Collision& collision) {
        Tell(own.GetObject(), collision, isTrigger, change);
        const RigidBody* body = own.m_Body;
        // A body on another object hears the contact too, while one on the collider's own object
        // has already been told.
        if (body && &body->GetObject() != &own.GetObject()) Tell(body->GetObject(), collision, isTrigger, change);
    };
    tellSide(*older, {*newer, contact.point, contact.normal});
    tellSide(*newer, {*older, contact.point, -contact.normal});
}

void PhysicsWorld::Tell(Object& listener, const Collision& collision, bool isTrigger, Change change) {
    if (!isTrigger) return Hooks::Collided(listener, collision);
    switch (change) {
        case Change::Began: return Hooks::TriggerEntered(listener, collision.other);
        case Change::Lasted: return Hooks::TriggerStayed(listener, collision.other);
        case Change::Ended: return Hooks::TriggerLeft(listener, collision.other);
    }
}

}  // namespace engine
