#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "playtest/Nodes.h"
#include "support/MenuTest.h"

namespace game {
namespace {

PlayerProfile& Player() { return ProfileManager::MyProfile(); }

int Gems() { return Player().GetGem(); }
int Energy() { return Player().GetCurrentEnergy(); }

/// A button that shows its price on it. Whatever it writes there is what a tap must take.
struct PricedButton {
    const char* name;
    int (*held)();             ///< The currency that it takes.
    void (*prepare)();         ///< Shapes the player, before the menu opens.
    const char* reach;         ///< The script lines from the dashboard to the button.
    const char* button;        ///< The tap that pays.
    const char* paid;          ///< The lines after the tap, until the price is surely taken.
    bool (*fall)() = nullptr;  ///< Run in every tick after `reach` until it holds.
};

void PrintTo(const PricedButton& button, std::ostream* out) { *out << button.name; }

void HoldNoBoxes() { Player().nb = Player().eb = 0; }
void SpendEnergy() { Player().ConsumeEnergy(Energy()); }
void OpenTheModes() { Player().lv = 18; }
bool HeroFalls() {
    const auto hero = IngameManager::Instance()->CurrentCharacter();
    hero->OnDamaged(1e9, {}, {});
    return hero->IsDead();
}

constexpr const char* kMatchStarts = "until PopupLoading 0; gone PopupLoading; until PanelIngame";
constexpr const char* kRevealEnds = "wait 1";

const PricedButton kButtons[] = {
    {"EnergyRefill", Gems, SpendEnergy, "tap BtnEnergy", "Body/BtnGem", "wait 0"},
    {"Level", Energy, [] {}, "tap BtnBattle", "BtnPlay", kMatchStarts},
    {"Endless", Energy, OpenTheModes, "tap BtnEndless", "BtnPlay", kMatchStarts},
    {"BossMode", Energy, OpenTheModes, "tap BtnBossMode", "BtnPlay", kMatchStarts},
    {"Revive", Gems, [] { Player().lv = 1; }, "match CAMPAIGN 1 2 NORMAL", "BtnGemRevive", "wait 0", HeroFalls},
    {"NormalBox", Gems, HoldNoBoxes, "tap BtnBox; tap NormalCard/Model", "BtnOpenNormal", kRevealEnds},
    {"EpicBox", Gems, HoldNoBoxes, "tap BtnBox; tap BtnViewEpic", "BtnOpenEpic", kRevealEnds},
    {"TenNormalBoxes", Gems, HoldNoBoxes, "tap BtnBox; tap NormalCard/Model", "BtnBuyTenNormal", "tap Yes"},
    {"TenEpicBoxes", Gems, HoldNoBoxes, "tap BtnBox; tap BtnViewEpic", "BtnBuyTenEpic", "tap Yes"},
};

class ShownPricesTest : public MenuTest, public testing::WithParamInterface<PricedButton> {};

TEST_P(ShownPricesTest, ATapTakesThePriceThatTheButtonShows) {
    const PricedButton& priced = GetParam();
    m_Game.Allow("Out Of Coin");
    Player().cc = 10000;
    priced.prepare();
    Play(std::string("menu; ") + priced.reach);
    if (priced.fall) {
        ASSERT_TRUE(m_Game.WaitUntil(priced.fall, 10));
        Play(fmt::format("until {}", priced.button));
    }

    const auto nodes = playtest::FindNodes(priced.button);
    ASSERT_FALSE(nodes.empty());
    const auto label = nodes.front()->Descendant("Price");
    ASSERT_TRUE(label && label->IsActive()) << "the button shows no price";
    const std::string shown = label->GetComponent<engine::Text>()->GetText();
    ASSERT_FALSE(shown.empty());

    const int before = priced.held();
    Play(fmt::format("tap {}; {}", priced.button, priced.paid));
    EXPECT_EQ(std::to_string(before - priced.held()), shown);
}

INSTANTIATE_TEST_SUITE_P(Menus, ShownPricesTest, testing::ValuesIn(kButtons), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
