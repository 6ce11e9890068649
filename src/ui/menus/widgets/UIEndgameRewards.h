#pragma once

#include "config/ItemPackage.h"
#include "core/MiniPool.h"

namespace game {

class UIItemReward;

/// Why a reward of a match was given, or raised.
enum class RewardTag { None, FirstClear, Win, Premium };

/// A reward's tile with its tag.
class UIEndgameReward : public Component {
public:
    static void Describe(Fields<UIEndgameReward>& fields);

    void Setup(const ItemPackage& ip, RewardTag type);

private:
    Ref<UIItemReward> m_UIItemReward;
    Ref<Object> m_TextFirstTime, m_TextWinLevelReward, m_ImagePremium;
};

/// The rewards at the end of a match.
class UIEndgameRewards : public Component {
public:
    static void Describe(Fields<UIEndgameRewards>& fields);
    static RewardTag TagOf(const ItemPackage& reward);

    void Setup(const ItemPackages& rewards);

private:
    Ref<Object> m_UIRewardParent;
    Template m_UIRewardPrefab;
    MiniPool<UIEndgameReward> m_UIRewards;
};

}  // namespace game
