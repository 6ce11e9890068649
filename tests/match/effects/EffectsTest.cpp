/*
 * Takes effects from the prefab pool, or builds small objects from JSON, lets time run and checks
 * how they look, move and end. A pooled effect that has ended is only inactive, so a test can
 * still ask it, and a later spawn may hand out the same object. Range tests put the effects next
 * to a shooter and targets; the motion tests need no more than a bare world.
 */
#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/effects/EffectTextDamaged.h"
#include "match/effects/Motions.h"
#include "match/effects/OrbAura.h"
#include "match/effects/ThunderEffect.h"
#include "support/RangeTest.h"

namespace game {
namespace {

class EffectsTest : public RangeTest {
protected:
    // The prefab must carry a Kind on its top object, as no child is searched.
    template <class Kind>
    static Ref<Kind> Put(std::string_view name) {
        return PrefabManager::Instance()->SpawnPool(name)->GetComponent<Kind>();
    }
};

// The type picks the colour, and only a critical is larger. A damage as small as 0.2 shows no text
// at all.
TEST_F(EffectsTest, ADamageNumberShowsHowTheHitCame) {
    const struct {
        double damage;
        DamageType type;
        const char *text, *color;
        float scale;
    } cases[] = {{312, DamageType::CRITICAL, "-312", "#f00", 1.3f},
                 {148, DamageType::NORMAL, "-148", "#fff", 1},
                 {12'340'000, DamageType::ICE, "-12.34M", "#00cfff", 1},
                 {0.2, DamageType::POISON, "", "#b25fff", 1}};
    for (const auto& [damage, type, text, color, scale] : cases) {
        const auto number = Put<EffectTextDamaged>("Effect_TextDamaged");
        number->SetTextDamage(damage, type);
        const auto label = number->GetComponentInChildren<engine::Text>();
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->GetColor(), Color::Parse(color)) << text;
        EXPECT_EQ(number->GetObject().LocalScale().x, scale) << text;
        RunFor(0.55f);
        EXPECT_FALSE(number->IsActive());
    }
}

TEST_F(EffectsTest, AnEffectWhoseOwnerIsGoneReturnsToItsPool) {
    const auto sparkle = Put<Effect>("Effect_PickupEnergyUp");
    const auto flames = Put<EffectBind>("Effect_Fire");
    sparkle->SetFollow(m_Shooter);
    flames->SetOwner(m_Shooter);
    flames->SetBindingPoint(&m_Shooter->GetObject());
    m_Shooter->SetPosition({4, 0, 0});
    Tick(2);
    EXPECT_EQ(sparkle->Position().x, 4);
    EXPECT_EQ(flames->Position().x, 4);

    m_Shooter->GetObject().DestroyNow();
    Tick();
    // Inactive, not destroyed: had the two gone with their owner, the pool would lose them.
    EXPECT_FALSE(sparkle->IsActive());
    EXPECT_FALSE(flames->IsActive());
}

// The first use is cut off at 5.5 seconds, in mid-fade. In its second use the mark must still be
// at full opacity at 4.9 and gone by 6.1, which a fade left running from the first would spoil.
TEST_F(EffectsTest, ABloodMarksFadeDoesNotReachItsNextUse) {
    GameManager::Instance()->SetBloodType(BloodLifeType::AUTO_DEACTIVE);
    const auto pools = PrefabManager::Instance();
    const auto mark = pools->SpawnBloodPool(engine::kZero);
    const auto opacity = [&] { return mark->GetComponent<engine::SpriteRenderer>()->GetColor().a; };
    const float full = opacity();
    RunFor(5.5f);
    EXPECT_LT(opacity(), full);

    pools->DespawnBlood();
    // Only the same mark coming back tests the reuse.
    ASSERT_EQ(pools->SpawnBloodPool(engine::kZero), mark);
    RunFor(4.9f);
    EXPECT_TRUE(mark->IsActive());
    EXPECT_EQ(opacity(), full);
    RunFor(1.2f);
    EXPECT_FALSE(mark->IsActive());
}

// The target stands 2 from the owner. Off, the aura passes 1.8 seconds without a hit; on, the same
// time gives two.
TEST_F(EffectsTest, AnAuraCirclesItsOwnerAndHurtsOnlyWhileItIsOn) {
    m_Shooter->SetPosition({10, 0, 0});
    const auto target = PutTarget(12, 0);
    const auto aura = Put<OrbAura>("FireAura");
    aura->Setup(25, &m_Shooter->GetObject());
    RunFor(1.8f);
    EXPECT_THAT(target->hits, testing::IsEmpty());

    aura->Active(true);
    RunFor(1.8f);
    EXPECT_THAT(target->hits, testing::ElementsAre(25, 25));
}

// The haze is stretched by length over 3.5, so 3.5 gives 1 and 7 gives 2. SetUp sizes it at once,
// while a later move of an end needs ticks to show.
TEST_F(EffectsTest, ABoltFollowsBothItsEnds) {
    const auto target = PutTarget(3.5f, 0);
    const auto bolt = Put<ThunderEffect>("Lightning");
    bolt->SetUp(&m_Shooter->GetObject(), &target->GetObject());
    EXPECT_FLOAT_EQ(bolt->GetObject().Child("Haze")->LocalScale().x, 1);

    target->SetPosition({0, 0, 7});
    Tick(2);
    EXPECT_FLOAT_EQ(bolt->GetObject().Child("Haze")->LocalScale().x, 2);
    EXPECT_EQ(bolt->GetComponent<engine::LineRenderer>()->Points().at(1), target->Position());
}

using MotionsTest = engine::WorldTest;

TEST_F(MotionsTest, TweensSwingAndTimersRemove) {
    const auto once = Make(
        R"({ "glow": {}, "components": { "FloatTween": { "duration": 2 }, "SelfDestruct": { "selfdestruct_in": 0 } } })");
    const auto swinging = Make(R"({ "glow": {}, "components": { "FloatTween": { "duration": 2, "pinpong": true },
        "ScaleTween": { "to": 3, "duration": 2 }, "Rotate": {}, "SelfDestruct": {} } })");
    const auto brief = Make(R"({ "components": { "AutoDestroy": {} } })");
    // With 2 seconds each way, 3.5 seconds leave the swing 1.5 seconds on its way back, at 1 -
    // 0.75 = 0.25. The scale, between 1 and 3, is then 1 + 2 x 0.25 = 1.5, and a turn of 100
    // degrees a second is at 350.
    RunFor(3.5f);
    EXPECT_EQ(once->GetComponent<FloatTween>()->value(), 1);
    EXPECT_NEAR(swinging->GetComponent<FloatTween>()->value(), 0.25f, 0.03f);
    EXPECT_NEAR(swinging->LocalScale().x, 1.5f, 0.06f);
    EXPECT_NEAR(swinging->EulerAngles().y, 350, 2);
    EXPECT_FALSE(brief);

    // A self-destruct time of 0 means never; the default ends the object between 3.5 and 4.1
    // seconds.
    RunFor(0.6f);
    EXPECT_TRUE(once);
    EXPECT_FALSE(swinging);
}

TEST_F(MotionsTest, EachRoomKitsSunTurnsItsLight) {
    for (const std::string& path : engine::Templates::List("Kits")) {
        SCOPED_TRACE(path);
        const auto kit = engine::Instantiate(engine::Templates::Load(path));
        const Ref<Object> sun = kit->Child("Sun");
        const auto light = kit->GetComponentInChildren<engine::Light>();
        ASSERT_TRUE(sun && light);
        // The light takes the sun's direction in a tick, so each change needs one before the
        // check.
        Tick();
        EXPECT_LT(engine::Distance(light->GetLighting().towardsLight, -sun->Forward()), 1e-5f);
        // Lit from above and in front, as the rooms are seen.
        EXPECT_GT(light->GetLighting().towardsLight.y, 0.5f);
        sun->SetEulerAngles({30, 200, 0});
        Tick();
        EXPECT_LT(engine::Distance(light->GetLighting().towardsLight, -sun->Forward()), 1e-5f);
        kit->DestroyNow();
    }
}

// The light sits on the turning object itself, below it and above it; each time the load fails
// with exactly one error.
TEST_F(MotionsTest, ALightCannotBeTurnedByItsOwnObjectOrOneAboveIt) {
    for (const char* sun : {R"({ "light": {}, "components": { "DirectionalLightShader": { "dirLight": "#" } } })",
                            R"({ "components": { "DirectionalLightShader": { "dirLight": "#Lamp" } },
                                 "children": { "Lamp": { "light": {} } } })",
                            R"({ "light": {}, "children": { "Sun": {
                                 "components": { "DirectionalLightShader": { "dirLight": "#.." } } } } })"}) {
        Define("Test/Sun", sun);
        EXPECT_FALSE(engine::Templates::Load("Test/Sun")) << sun;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("dirLight must stand apart")));
        m_World.emplace();
    }
}

}  // namespace
}  // namespace game
