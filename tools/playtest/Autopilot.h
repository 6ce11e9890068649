#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "playtest/RoomMap.h"

namespace playtest {

class Playtest;

/// Plays a match as a careful player would, by the joystick alone: it keeps a line of fire at a safe distance, steps
/// out of the way of whatever moves towards it, gathers the loot and takes the gate, or the end point of a room with
/// nobody in it.
class Autopilot {
public:
    enum class Outcome { won, fell, playing };

    /// `eachTick` looks on after every tick of the match.
    static Outcome Play(Playtest& test, double seconds, const std::function<void()>& eachTick = {});

private:
    using Vec3 = engine::Vec3;

    struct Hazard {
        Vec3 position;
        Vec3 velocity;
        float radius;
    };

    struct Sighting {
        engine::Ref<engine::Tracked> collider;  ///< Empty once it is gone, when another may have its address.
        Vec3 position;
    };

    /// The joystick's axes for the next few ticks.
    engine::Vec2 Steer();
    void LookAround();
    std::optional<Vec3> FightFrom(Vec3 hero) const;
    std::optional<Vec3> NextLoot(Vec3 hero) const;
    std::optional<Vec3> WayOn(Vec3 hero) const;
    std::optional<Vec3> WayTo(Vec3 hero, Vec3 place) const;
    /// A trap that keeps him from getting on is dashed through.
    void WatchHeadway(Vec3 hero, bool isUnderWay);
    float Danger(Vec3 hero, Vec3 end, float speed) const;

    engine::Ref<engine::Tracked> m_Room;
    std::optional<RoomMap> m_Map;
    double m_ClearedTime = 0;
    std::vector<Hazard> m_Hazards;
    std::map<const void*, Sighting> m_LastSeen;  ///< Only looked up, so its order decides nothing.
    Vec3 m_Heading;
    Vec3 m_Milestone{0};  ///< Where he last made headway.
    double m_MilestoneTime = 0;
    double m_DashEndTime = 0;
};

}  // namespace playtest
