#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

class Simulation;

/// Steps the colliders and bodies that are switched on, and tells their objects what they touch.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Add(RigidBody& body);
    Simulation& GetSimulation() { return *m_Simulation; }
    /// Brings every volume up to date, as a ray needs.
    void SyncColliders();
    /// Orders colliders the same way in every run.
    static uint64_t Rank(const Collider& collider) { return collider.m_Serial; }

private:
    /// A collider for as long as it stays switched on.
    struct Presence {
        Collider* Get() const;

        Ref<Collider> collider;
        uint64_t serial;
    };
    struct Contact {
        std::pair<uint64_t, uint64_t> Key() const { return {older.serial, newer.serial}; }

        Presence older;
        Presence newer;
        Vec3 point;
        Vec3 normal;  ///< Towards the older.
    };
    enum class Change { Began, Lasted, Ended };

    void Step();
    void CollectContacts();
    void ReportContacts();
    static void Report(const Contact& contact, Change change);
    static void Tell(Object& listener, const Collision& collision, bool isTrigger, Change change);

    std::unique_ptr<Simulation> m_Simulation;
    std::vector<Presence> m_Colliders;
    std::vector<Ref<RigidBody>> m_Bodies;
    std::vector<Contact> m_Contacts;  ///< Both in the order of their keys.
    std::vector<Contact> m_LastContacts;
    uint64_t m_LastSerial = 0;
};

}  // namespace engine
