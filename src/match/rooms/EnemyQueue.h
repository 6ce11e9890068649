#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

/// The waves of a wave room: one enemy for each.
struct EnemyQueue {
    static void Describe(Fields<EnemyQueue>& fields) { fields("enemyQueue", &EnemyQueue::enemyQueue); }

    std::vector<Template> enemyQueue;
};

/// So many enemies of a stock kind.
struct EnemyForQueue {
    enum class EnemyEnum { Spider, Rat, Wasp, Spider2, Wasp2 };

    static void Describe(Fields<EnemyForQueue>& fields) {
        fields("Enemy", &EnemyForQueue::Enemy);
        fields("amount", &EnemyForQueue::amount);
    }

    EnemyEnum Enemy = EnemyEnum::Spider;
    int amount = 0;
};

/// So many enemies of a template.
struct EnemyForQueue2 {
    Template Enemy;
    int amount = 0;
};

/// A designer's tool that puts a queue together, in memory.
class EnemyQueueBuilder : public Component {
public:
    static void Describe(Fields<EnemyQueueBuilder>& fields) {
        fields("Enemies", &EnemyQueueBuilder::Enemies);
        fields("EQ", &EnemyQueueBuilder::EQ);
        fields("EnemyType", &EnemyQueueBuilder::EnemyType);
        fields("QueueID", &EnemyQueueBuilder::QueueID);
        fields.Operation("AddEnemytoQueue", &EnemyQueueBuilder::AddEnemytoQueue);
        fields.Operation("ClearList", &EnemyQueueBuilder::ClearList);
    }

    void AddEnemytoQueue(int enemy) { EQ.enemyQueue.push_back(EnemyType.at(enemy)); }
    void ClearList() { EQ.enemyQueue.clear(); }
    EnemyQueue BuildAsset() const { return EQ; }

private:
    std::vector<EnemyForQueue> Enemies;
    EnemyQueue EQ;
    std::vector<Template> EnemyType;
    float QueueID = 0;
};

class EnemySpawnQueue : public Component {};

}  // namespace game
