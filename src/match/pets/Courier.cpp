/*
 * Runs a pet that rests near the hero, sets off for loot or after him, and collects what it
 * touches. The state machine alternates between two states: `OnIdleExecute` leaves rest when an
 * item is in sight or the hero is too far off, and `PickTarget` goes back to it when neither
 * holds. `CourierFly` keeps these states but replaces the way of moving and of finding items. Two
 * trigger components complete the path of an item: the magnet draws it in, and the collision one
 * hands it to `PickUpItem`, which pays out by type.
 */
#include "match/pets/Courier.h"

#include "config/PetRecords.h"
#include "core/IngameEntityManager.h"
#include "core/SoundManager.h"
#include "core/Utilss.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Animator.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/items/Loot.h"
#include "match/items/MiscItem.h"

namespace game {
namespace {

constexpr float kTenths = 10;
constexpr float kIdleRange = 3;
constexpr float kStartRadius = 0.5f;
constexpr float kStartDelay = 1;
constexpr float kEffectTime = 1;
constexpr float kWalkTurnSpeed = 500;
constexpr float kFlyTurnSpeed = 1000;
constexpr float kAcceleration = 1000;
constexpr float kFlyVision = 9999999;

Vec3 HeroPosition() { return IngameManager::Instance()->CurrentCharacter()->Position(); }

/// Empty also for one that someone else took in this step.
Ref<IngameItem> ItemOf(Collider& other) {
    return other.HasTag("Item") && other.IsActive() ? other.GetComponent<IngameItem>() : nullptr;
}

// These are the types that `PickUpItem` pays out, and the two lists must agree: a type added only
// here would be taken off the field without a reward, and one added only there would not be
// collected on touch.
bool IsLoot(IngameItemType type) {
    using enum IngameItemType;
    return type == GOLD || type == MISC || type == RECIPE || type == EQUIPMENT || type == FOOD || type == GADIUM;
}

}  // namespace

const State<Courier> Courier::CourierGlobalState{nullptr, &Courier::OnRunning, nullptr, Handles::Everything};
const State<Courier> Courier::CourierWaitState{nullptr, nullptr, nullptr, Handles::MoveOrders};
const State<Courier> Courier::CourierIdleState{&Courier::OnIdleStart, &Courier::OnIdleExecute, nullptr};
const State<Courier> Courier::CourierMovingState{&Courier::OnMovingStart, &Courier::OnMovingExecute, nullptr};

void Courier::Describe(Fields<Courier>& fields) {
    fields.Inherit<Creature>();
    fields("m_Effect", &Courier::m_Effect);
}

void Courier::Init(CourierDataConfig& data) {
    // The animator and the agent are fetched before the change to idle below, because `Rest` uses
    // both.
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    InitNavMesh();
    m_StateMachine = StateMachine<Courier>(*this);
    m_StateMachine.SetCurrentState(CourierWaitState);
    m_StateMachine.SetGlobalState(CourierGlobalState);
    m_StateMachine.ChangeState(CourierIdleState);
    // The config holds tenths: a speed of 35 becomes 3.5 units per second.
    m_Speed = data.m_Speed / kTenths;
    m_Vision = data.m_Vision / kTenths;
}

void Courier::InitNavMesh() {
    m_AI = GetComponent<engine::NavAgent>();
    // A courier may have no agent; the methods that use `m_AI` check for it.
    if (!m_AI) return;
    m_AI->SetAngularSpeed(kWalkTurnSpeed);
    m_AI->SetStoppingDistance(0);
    m_AI->SetAcceleration(kAcceleration);
}

void Courier::SetPosition() {
    AIDisableToMove();
    SetPosition(Utilss::AIRandomLocation(HeroPosition(), kStartRadius));
}

void Courier::EachFrame() {
    m_StateMachine.Update();
    m_Effect->SetActive(m_TimeShowEffect > 0);
    if (m_TimeShowEffect > 0) m_TimeShowEffect -= Time::Delta();
}

void Courier::Rest(std::string_view animation) {
    AIDisableToMove();
    // This pause does not run down during the rest. `Hesitate` counts it in the moving state, so
    // each departure after a rest begins with the full delay.
    delayFollow = kStartDelay;
    if (m_Animator) m_Animator->SetTrigger(animation);
}

void Courier::OnIdleExecute() {
    if (FindNearestItem(m_Vision) || !IsPlayerInRangeIdle()) m_StateMachine.ChangeState(CourierMovingState);
}

void Courier::OnMovingStart() { AIEnableToMove(); }

void Courier::OnMovingExecute() {
    if (!Hesitate("run") && PickTarget()) AIMoveToTarget(m_TargetingPos);
}

// The call that uses up the pause starts the animation but still answers true, so movement begins
// one frame later. After that the first line returns at once, and the animation is triggered once
// per pause.
bool Courier::Hesitate(std::string_view animation) {
    if (delayFollow <= 0) return false;
    delayFollow -= Time::Delta();
    if (delayFollow <= 0 && m_Animator) m_Animator->SetTrigger(animation);
    return true;
}

bool Courier::PickTarget() {
    const Ref<IngameItem> item = FindNearestItem(m_Vision);
    // Loot outranks the hero: while an item is found the courier keeps going, even with the hero
    // beside it.
    m_TargetingPos = item ? item->Position() : GetTargetPlayer();
    if (item || !IsPlayerInRangeIdle()) return true;
    m_StateMachine.ChangeState(CourierIdleState);
    return false;
}

Ref<IngameItem> Courier::FindNearestItem(float vision) const {
    return IngameEntityManager::Instance()->GetNearestItem(Position(), vision);
}

void Courier::AIEnableToMove() {
    if (m_AI) m_AI->SetEnabled(true);
}

void Courier::AIDisableToMove() {
    if (m_AI) m_AI->SetEnabled(false);
}

void Courier::AIMoveToTarget(Vec3 target) {
    if (!m_AI) return;
    // Being put beside the hero in mid-walk switches the agent off.
    AIEnableToMove();
    m_AI->SetSpeed(m_Speed);
    m_AI->SetDestination(target);
}

// Stays at the courier's present height. `CourierFly` moves straight to this point and would
// otherwise sink or climb to the hero's level.
Vec3 Courier::GetTargetPlayer() const { return engine::WithY(HeroPosition(), Position().y); }

// Height counts in this distance: a courier 2 units above the hero is in range only up to about
// 2.2 units away across the ground.
bool Courier::IsPlayerInRangeIdle() const { return engine::Distance(Position(), HeroPosition()) <= kIdleRange; }

void Courier::PickUpItem(IngameItem& ii) {
    switch (ii.m_ItemType) {
        case IngameItemType::GOLD: EarnGold(ii.GetAmount(), 0); break;
        // The cast throws if an item marked MISC is not a `MiscItem`, so the mark and the class
        // must match.
        case IngameItemType::MISC: EarnPackage(dynamic_cast<MiscItem&>(ii).m_Item); break;
        case IngameItemType::FOOD: EarnFood(ii.GetAmount().ToInt()); break;
        case IngameItemType::GADIUM: EarnGadium(WithPremiumBonus(ii.GetAmount())); break;
        case IngameItemType::RECIPE:
            EarnRecipe(static_cast<RecipeType>(ii.m_Value), static_cast<CharacterType>(ii.m_Value2));
            ShowEffectOn(*this, kLootEffect);
            break;
        case IngameItemType::EQUIPMENT:
            EarnEquipment(ii.m_Value, static_cast<EquipmentType>(ii.m_Value2));
            ShowEffectOn(*this, kLootEffect);
            break;
        // Other types earn nothing but still reach the sound and the effect below; `IsLoot` keeps
        // them out when the call comes from a touch.
        default: break;
    }
    SoundManager::Instance()->PickUpItem(ii.m_ItemType);
    // Sets the time rather than adding to it, so several items in quick succession show the effect
    // until one second after the last.
    m_TimeShowEffect = kEffectTime;
}

void CourierFly::OnIdleStart() {
    Log::Info("Start OnIdleStart");
    Rest("flyidle");
}

void CourierFly::OnMovingStart() { Log::Info("Start Follow Character"); }

void CourierFly::OnMovingExecute() {
    if (Hesitate("fly")) return;
    // The turn goes by the target of the previous frame, since `PickTarget` runs afterwards.
    // Height is dropped to keep the courier level, and a zero offset is passed over because it
    // gives no direction to face.
    if (const Vec3 offset = engine::Flat(m_TargetingPos - Position()); offset != Vec3(0)) {
        SetRotation(engine::RotateTowards(Rotation(), engine::LookRotation(offset), kFlyTurnSpeed * Time::Delta()));
    }
    if (PickTarget()) SetPosition(engine::MoveTowards(Position(), m_TargetingPos, m_Speed * Time::Delta()));
}

// Ignores the range it is given, so the vision from the config has no effect on a flying courier.
Ref<IngameItem> CourierFly::FindNearestItem(float) const {
    return IngameEntityManager::Instance()->GetNearestItemTransform(Position(), kFlyVision);
}

void CourierTriggerCollision::Describe(Fields<CourierTriggerCollision>& fields) {
    fields("m_Character", &CourierTriggerCollision::m_Character);
}

void CourierTriggerCollision::WhenTriggerEntered(Collider& other) {
    const Ref<IngameItem> item = ItemOf(other);
    if (!item || !IsLoot(item->m_ItemType)) return;
    m_Character->PickUpItem(*item);
    // `ItemOf` turns down inactive objects, so an item touched again after this is not paid out
    // twice.
    item->Deactive();
}

void CourierPickUpMagnet::WhenTriggerEntered(Collider& other) {
    const Ref<IngameItem> item = ItemOf(other);
    if (!item) return;
    if (IsLoot(item->m_ItemType)) {
        // Only pulls the item in; the reward waits until `CourierTriggerCollision` is touched.
        item->Absorb(&GetObject());
    } else if (item->m_ItemType != IngameItemType::GEAR) {
        item->walkCouriercanPick = false;
    }
}

}  // namespace game
