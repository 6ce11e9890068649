#include <map>
#include <set>

#include "Game.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using ContentTest = WorldTest;

/// Every folder under `root`, by its path from there, but for those that hold pieces which cannot stand alone.
std::vector<std::string> FoldersUnder(const std::string& root, const std::string& folder = "") {
    std::vector<std::string> folders;
    for (const std::string& name : Content::ListFolders(root + "/" + folder)) {
        if (name == "Base" || name == "parts") continue;
        const std::string path = folder.empty() ? name : folder + "/" + name;
        folders.push_back(path);
        std::ranges::copy(FoldersUnder(root, path), std::back_inserter(folders));
    }
    return folders;
}

TEST_F(ContentTest, EveryTemplateAndSceneLoads) {
    for (const std::string& folder : FoldersUnder("templates")) Templates::LoadAll(folder);
    for (const std::string& scene : Content::List("scenes")) Templates::LoadFile("scenes/" + scene);
}

TEST_F(ContentTest, EverySpriteHasASize) {
    for (const std::string& folder : FoldersUnder("sprites")) {
        Content::Put("list.json", fmt::format(R"("{}/*")", folder));
        for (const Sprite& sprite : Data::FromFile("list.json").As<std::vector<Sprite>>()) {
            EXPECT_GT(sprite.Size().x, 0) << sprite.Path();
        }
    }
}

/// The game's classes that no shipped template needs to hold, and why.
const std::map<std::string, std::string, std::less<>> kNeedsNoTemplate = {
    {"AnalysticManager", "made on an object of its own the first time it is asked for"},
    {"RewardAdsManager", "made on an object of its own the first time it is asked for"},
    {"TutorialManager", "made on an object of its own the first time a hint is tried"},
    {"IngameItem", "the base of the pick-ups, which are placed as their own kinds"},
    {"MiscItem", "the base of the coins, which are placed as their own kinds"},
    {"PopupInventory", "a menu page stands for that screen, which has no template of its own"},
    {"PopupLevel", "a menu page stands for that screen, which has no template of its own"},
    {"PopupMission", "a menu page stands for that screen, which has no template of its own"},
    {"PanelMainButton", "the tab bar replaced the strip of buttons that it served"},
    {"EnemyQueueBuilder", "a designer's tool; the rooms list their enemies themselves"},
    {"UIItemLevel", "a drawing aid of the content editor; in the running game it does nothing"},
    {"BloodScaller", "it fits a picture to an orthographic main camera, and the game's cameras see in perspective"},
    {"ConfigWorld", "nothing in the game asks for it: a world's levels are all fixed"},
    {"Pickup", "nothing in the game asks for it"},
    {"HealthP", "nothing in the game asks for it: it only logs what touches it"},
    {"CorePowerItem", "nothing in the game asks for it: no drop rule makes one"},
    {"IngameGear", "nothing in the game asks for it: a gear's bare model, which cannot be picked up"},
    {"UIRoom", "nothing in the game asks for it"},
    {"UIEffectGold", "nothing in the game asks for it"},
    {"AttackBooster", "no drop rule makes one, and the hero gains nothing from an attack pick-up"},
    {"PowerBooster", "no drop rule makes one: the power booster that enemies drop is the EnergyBooster"},
    {"CamWorld", "our world chooser pages through flat world cards, and we set no camera over the worlds to glide"},
    {"UIHeroIcon", "nothing sets one up: the hero rows take the selector entry, and the hero chooser its own icon"},
    {"UIPanelCharacter", "nothing sets one up: every screen shows the hero through the studio's preview"},
    {"UIEndGameHeroDetails", "nothing sets one up: the result popups show the hero card, which plays the level-up"},
    {"UIItemSlot", "nothing sets one up: the crafting tab and the fuse popup keep slots of their own"},
    {"fly", "nothing in our scenes drifts off on its own, and it moves its object at a fixed step each frame"},
    {"UIItemScrollView", "it only holds tiles fixed on its template, and each of our tile lists is made at run time"},
};

/// The folders whose templates the code finds by names that it makes, and how; the last two with their subfolders.
const std::map<std::string, std::string, std::less<>> kFoundByCode = {
    {"UI", "the screens, by their ids"},
    {"UI/UIWorldMap", "the world maps, by world"},
    {"WorldConfig", "the levels, by number"},
    {"Endless/", "the endless mode's settings, and its rooms by world"},
    {"BossMode/", "the boss mode's settings, and its arenas by number"},
};

bool IsFoundByCode(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    return std::ranges::any_of(kFoundByCode, [&](const auto& found) {
        return found.first.ends_with('/') ? (folder + "/").starts_with(found.first) : folder == found.first;
    });
}

/// Every file under a content folder, at any depth, by its path from the content root.
void AddFilesUnder(const std::string& folder, std::vector<std::string>& files) {
    for (const std::string& name : Content::List(folder)) files.push_back(folder + "/" + name);
    for (const std::string& name : Content::ListFolders(folder)) AddFilesUnder(folder + "/" + name, files);
}

void AddClassesOf(const Object& object, std::set<std::string, std::less<>>& classes) {
    for (const auto& component : object.Components()) classes.insert(component->Class().name);
    for (const Object* child : object.Children()) AddClassesOf(*child, classes);
}

/// Whether another file names the template, or takes in its whole folder.
bool IsUsed(const std::string& path, const std::map<std::string, std::string>& texts) {
    const std::string named = fmt::format(R"("{}")", path);
    const std::string folder = fmt::format(R"("{}/*")", path.substr(0, path.rfind('/')));
    return std::ranges::any_of(texts, [&](const auto& file) {
        return file.second.find(named) != std::string::npos || file.second.find(folder) != std::string::npos;
    });
}

TEST_F(ContentTest, EveryClassOfTheGameServesOnATemplateThatIsUsed) {
    Content::DropOverlays();
    std::set<std::string, std::less<>> unplaced;
    {
        Registry::Record game;
        game::RegisterComponents();
        unplaced.insert(game.Names().begin(), game.Names().end());
    }
    {
        Registry::Record dev;
        game::RegisterDevComponents();
        for (const std::string& name : dev.Names()) unplaced.erase(name);
    }
    for (const auto& [name, reason] : kNeedsNoTemplate)
        EXPECT_EQ(unplaced.erase(name), 1u) << name << " is no longer the game's";

    std::vector<std::string> files;
    for (const char* folder : {"templates", "scenes", "tables"}) AddFilesUnder(folder, files);
    std::map<std::string, std::string> texts;
    for (const std::string& file : files) texts[file] = Content::Read(file).value_or("");

    std::set<std::string, std::less<>> placed;
    const auto place = [&](const Object& holder, const std::string& path, bool isUsed) {
        std::set<std::string, std::less<>> classes;
        AddClassesOf(holder, classes);
        for (const std::string& name : classes) {
            if (isUsed && kNeedsNoTemplate.contains(name))
                ADD_FAILURE() << path << " holds " << name << ": take it off the exceptions";
            if (!unplaced.contains(name)) continue;
            if (!isUsed) ADD_FAILURE() << path << " holds " << name << ", but nothing uses it";
            placed.insert(name);
        }
    };
    // Bases count where they are taken in.
    for (const std::string& folder : FoldersUnder("templates")) {
        for (const std::string& path : Templates::List(folder)) {
            if (const Template loaded = Templates::Load(path))
                place(*loaded, path, IsFoundByCode(path) || IsUsed(path, texts));
        }
    }
    for (const std::string& scene : Content::List("scenes"))
        place(*Templates::LoadFile("scenes/" + scene), scene, true);
    for (const std::string& name : placed) unplaced.erase(name);
    for (const std::string& name : unplaced) ADD_FAILURE() << name << " is on no shipped template";
}

}  // namespace
}  // namespace engine
