#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

class BaseMap;
class SpawnPoint;

enum class RoomType { WAVE_ROOM, NORMAL_ROOM, BOSS_ROOM };

/// One fight of a level. It counts its kills, and is cleared by the one that leaves no enemy alive or still to come.
class Room : public Component {
public:
    static void Describe(Fields<Room>& fields);

    /// The room must be active.
    virtual void Init();
    virtual bool IsGoodToPass() const { return false; }
    virtual bool IsOverEnemy() const { return false; }
    virtual bool IsAllSpawnDone() const;
    virtual void MarkKill(int amount);
    int GetKillAmount() const { return m_CurrentKillAmount; }
    /// The most enemies that its spawn points send in, once `Init` has set them for the difficulty.
    int GetEnemyAmount() const;

    void OpenGate();
    void HideGate();
    Ref<Object> GetRoomGate() const;
    /// The first of equally near ones; empty when all have spawned.
    Ref<Object> GetNearestUnSpawnedPoint(const Object& character) const;
    std::vector<Ref<SpawnPoint>> GetUnSpawnedPoint() const;
    Vec3 GetSpawnPos() const { return m_StartPoint->Position(); }
    Vec3 GetEndPos() const { return m_EndPoint->Position(); }
    Template GetBakedLightPrefab() const;
    bool IsUsingMapLight() const;
    Ref<Object> GetCameraStand() const;

protected:
    virtual void OnRunning() { m_Time += Time::Delta(); }

    float m_Time = 0;                            ///< Seconds since `Init`.
    std::vector<Ref<SpawnPoint>> m_SpawnPoints;  ///< The active ones of the spawn group.
    int m_RequiredKillAmount = 0;
    int m_CurrentKillAmount = 0;

private:
    void EachFrame() override;

    bool m_IsCleared = false;
    int m_ID = 0;
    RoomType m_RoomType = RoomType::NORMAL_ROOM;
    Ref<Object> m_StartPoint;
    Ref<Object> m_EndPoint;
    Ref<BaseMap> m_BaseMap;
    Ref<Object> m_SpawnGroup;
};

/// A room that also wants as many kills as its spawn points announce.
class RoomNormal : public Room {
public:
    void Init() override;
};

class RoomBoss : public Room {};

/// A trigger that takes the hero to the campaign's next room, cleared or not.
class RoomEndPoint : public Component {
    void WhenTriggerEntered(Collider& other) override;
};

/// Marks the object that holds rooms.
class RoomManager : public Component {};

}  // namespace game
