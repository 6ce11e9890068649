/*
 * Checks the game's content against its code. Two tests load the templates, scenes and sprites;
 * the third asks whether the registered game classes sit on templates that the shipped game can
 * reach. For that it collects the template and scene texts, follows the names quoted in them from
 * a set of starting points, then loads the content and notes which classes its objects hold. A
 * class that is left over must stand in one of two exception tables, and those entries are checked
 * as well, so that an outdated excuse fails too.
 */
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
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
        // Skipping a name here leaves out its whole subtree, since the recursion below is not
        // reached for it.
        if (name == "Base" || name == "parts") continue;
        // The first level has no parent to join; doing so anyway would give "/UI" in place of
        // "UI".
        const std::string path = folder.empty() ? name : folder + "/" + name;
        folders.push_back(path);
        // A folder comes before its own subfolders: "A" holding "B" gives "A", then "A/B".
        std::ranges::copy(FoldersUnder(root, path), std::back_inserter(folders));
    }
    return folders;
}

// States no expectation of its own, so a failure has to come from the loading itself.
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

/// The game's classes that only the developer scenes hold, and why the shipped game has no place for them.
const std::map<std::string, std::string, std::less<>> kOnlyForDevelopers = {
    {"CraftRecipe", "the legacy crafting screen holds it, and the older screens stand in the developer scenes"},
    {"UI_Images", "a holder of the legacy weapon screens, which stand in the developer scenes"},
    {"WeaponSlot", "a holder of the legacy weapon screens, which stand in the developer scenes"},
    {"SPDroneLaser",
     "it aims through the pointer and reads developer keys, which a finger on the joystick cannot serve"},
    {"SelfDestruct",
     "nothing that a battle makes takes itself away after a time: effects go back to their pools, and "
     "the banners and notices are removed by the code that shows them"},
    {"AutoDestroy",
     "nothing that a battle makes takes itself away after a time: effects go back to their pools, and "
     "the banners and notices are removed by the code that shows them"},
};

/// The folders whose templates the code finds by names that it makes, and how; the last two with their subfolders.
const std::map<std::string, std::string, std::less<>> kFoundByCode = {
    {"UI", "the screens, by their ids"},
    {"UI/UIWorldMap", "the world maps, by world"},
    {"WorldConfig", "the levels, by number"},
    {"Endless/", "the endless mode's settings, and its rooms by world"},
    {"BossMode/", "the boss mode's settings, and its arenas by number"},
};

// An entry that ends in a slash covers its folder and all below it, while any other must equal the
// template's own folder. "UI/UIWorldMap/3" matches the entry "UI/UIWorldMap", "UI/parts/x" matches
// none, and "Endless/Rooms/1" matches through "Endless/".
bool IsFoundByCode(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    return std::ranges::any_of(kFoundByCode, [&](const auto& found) {
        // The slash is put back before the comparison so that a template directly in "Endless"
        // matches "Endless/", while a folder named "EndlessOld" does not.
        return found.first.ends_with('/') ? (folder + "/").starts_with(found.first) : folder == found.first;
    });
}

/// The text of every template by its path, a set's members each by their own, and of every scene by its file.
std::map<std::string, std::string, std::less<>> TemplateTexts() {
    std::map<std::string, std::string, std::less<>> texts;
    // Held in a std::function because the lambda calls itself for the inner folders, which one
    // declared with `auto` could not do by its own name.
    const std::function<void(const std::string&)> addFolder = [&](const std::string& folder) {
        for (const std::string& file : Content::List("templates/" + folder)) {
            const std::string text = Content::Read("templates/" + folder + "/" + file).value_or("");
            // Tested before the plain ending, because a set's file ends in ".json" as well.
            if (file.ends_with(".set.json")) {
                const Json members = ParseJson(text);
                // The set's file name drops out of the path: a member "Rat" of a set in the folder
                // "Enemies" is kept as "Enemies/Rat", just like a template with a file of its own.
                for (const auto& [name, member] : members.items()) texts[folder + "/" + name] = member.dump();
            } else if (file.ends_with(".json")) {
                // Cuts off the five characters of ".json", so that the key is the name by which
                // other texts refer to the template.
                texts[folder + "/" + file.substr(0, file.size() - 5)] = text;
            }
        }
        for (const std::string& inner : Content::ListFolders("templates/" + folder)) addFolder(folder + "/" + inner);
    };
    for (const std::string& folder : Content::ListFolders("templates")) addFolder(folder);
    // Scenes keep their full file name, and the "scenes/" in front tells them apart from templates
    // in the searches below.
    for (const std::string& scene : Content::List("scenes"))
        texts["scenes/" + scene] = *Content::Read("scenes/" + scene);
    return texts;
}

/// The templates that a text names, one by one or as the templates of a folder ("Enemies/*").
std::vector<std::string> NamedIn(const std::string& text, const std::map<std::string, std::string, std::less<>>& all) {
    // Works on the raw text without parsing it, so keys and values are both tried, and the lookup
    // below drops what names no template. It is static so that the pattern is compiled once, not
    // at each call.
    static const std::regex quoted(R"re("([^"\\]+)")re");
    std::vector<std::string> named;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (name.ends_with("/*")) {
            std::ranges::copy(Templates::List(name.substr(0, name.size() - 2)), std::back_inserter(named));
        } else if (all.contains(name) && !name.starts_with("scenes/")) {
            // Scenes are in `all` too, but naming one does not reach it; they enter the search as
            // starting points.
            named.push_back(name);
        }
    }
    return named;
}

/// The templates that the starting texts reach, through those that they and the tables name.
std::set<std::string, std::less<>> Reached(const std::map<std::string, std::string, std::less<>>& texts,
                                           const std::function<bool(const std::string&)>& isStart) {
    // A search by worklist: `reached` remembers the paths seen so far, and `waiting` holds those
    // whose text is still to be read. A path is queued when it is first seen and not again, so
    // templates that name each other cannot keep the loop running.
    std::vector<std::string> waiting;
    for (const auto& [path, text] : texts) {
        if (isStart(path)) waiting.push_back(path);
    }
    std::set<std::string, std::less<>> reached(waiting.begin(), waiting.end());
    const auto reach = [&](const std::string& text) {
        for (const std::string& name : NamedIn(text, texts)) {
            if (reached.insert(name).second) waiting.push_back(name);
        }
    };
    // The tables are read whatever the starting points are, so what they name is reached for the
    // shipped game and for the developer scenes alike.
    for (const std::string& table : Content::List("tables")) reach(Content::Read("tables/" + table).value_or(""));
    while (!waiting.empty()) {
        // Moved out before the pop, as `reach` may add to the vector and a reference into it would
        // no longer hold.
        const std::string path = std::move(waiting.back());
        waiting.pop_back();
        // `at` throws for a path that TemplateTexts did not collect, so a name from a folder
        // listing has to be written just like the keys there.
        reach(texts.at(path));
    }
    return reached;
}

/// The developer scenes, which the shipped game never enters.
bool IsDeveloperScene(const std::string& path) { return path.starts_with("scenes/Dev"); }

// Goes through the object and all its descendants. The set keeps a class once, however many
// objects carry it.
void AddClassesOf(const Object& object, std::set<std::string, std::less<>>& classes) {
    for (const auto& component : object.Components()) classes.insert(component->Class().name);
    for (const Object* child : object.Children()) AddClassesOf(*child, classes);
}

TEST_F(ContentTest, EveryClassOfTheGameServesOnATemplateThatIsUsed) {
    Content::DropOverlays();
    std::set<std::string, std::less<>> unplaced;
    {
        // Each record has a block of its own, so this one has ended before the next begins.
        Registry::Record game;
        game::RegisterComponents();
        unplaced.insert(game.Names().begin(), game.Names().end());
    }
    {
        Registry::Record dev;
        game::RegisterDevComponents();
        // Developer classes are taken out here, so the checks below ask nothing of them.
        for (const std::string& name : dev.Names()) unplaced.erase(name);
    }
    // The erasing does two jobs: it excuses the class from needing a template, and a count of 0 in
    // place of 1 exposes an entry whose class is not among those left.
    for (const auto& [name, reason] : kNeedsNoTemplate)
        EXPECT_EQ(unplaced.erase(name), 1u) << name << " is no longer the game's";
    // These stay in `unplaced` for now, because `place` skips names that are not in it and still
    // has to note where the developer scenes hold them.
    for (const auto& [name, reason] : kOnlyForDevelopers) EXPECT_TRUE(unplaced.contains(name)) << name;

    const auto texts = TemplateTexts();
    // The search for the shipped game starts at the scenes that are not the developers', and at
    // the templates whose names the code puts together and no text has to mention.
    const auto shipped = Reached(texts, [](const std::string& path) {
        return path.starts_with("scenes/") ? !IsDeveloperScene(path) : IsFoundByCode(path);
    });
    // A template can be in both sets; `place` asks about the shipped one first, so it then counts
    // as shipped.
    const auto developers = Reached(texts, IsDeveloperScene);

    std::set<std::string, std::less<>> placed, placedForDevelopers;
    // A template serves where the shipped game can reach it; one that only the developer scenes reach serves nobody.
    const auto place = [&](const Object& holder, const std::string& path) {
        const bool isShipped = shipped.contains(path);
        std::set<std::string, std::less<>> classes;
        AddClassesOf(holder, classes);
        for (const std::string& name : classes) {
            // An excused class on a shipped template needs its excuse no longer, so the tables
            // have to shrink as the content grows.
            if (isShipped && (kNeedsNoTemplate.contains(name) || kOnlyForDevelopers.contains(name)))
                ADD_FAILURE() << path << " holds " << name << ": take it off the exceptions";
            // Passes over the names that this test does not ask about, such as the developer
            // classes and the excused ones erased above.
            if (!unplaced.contains(name)) continue;
            if (isShipped) {
                // Noted here and erased from `unplaced` after all the content has been seen.
                // Erasing at once would make the line above skip the class on later templates, and
                // one that nothing uses would go unreported.
                placed.insert(name);
            } else if (developers.contains(path)) {
                placedForDevelopers.insert(name);
            } else {
                ADD_FAILURE() << path << " holds " << name << ", but nothing uses it";
            }
        }
    };
    // Bases count where they are taken in.
    for (const std::string& folder : FoldersUnder("templates")) {
        for (const std::string& path : Templates::List(folder)) {
            // A path that loads to nothing is passed over.
            if (const Template loaded = Templates::Load(path)) place(*loaded, path);
        }
    }
    for (const std::string& scene : Content::List("scenes"))
        place(*Templates::LoadFile("scenes/" + scene), "scenes/" + scene);
    for (const std::string& name : placed) unplaced.erase(name);
    for (const auto& [name, reason] : kOnlyForDevelopers) {
        // An excuse holds if something that the developer scenes reach, or such a scene itself,
        // carries the class. The name is then erased either way, so that the last loop does not
        // report it a second time.
        EXPECT_TRUE(placedForDevelopers.contains(name)) << name << " is in no developer scene";
        unplaced.erase(name);
    }
    // What remains has neither a place nor an excuse. Each name fails by itself, so one run lists
    // them all.
    for (const std::string& name : unplaced) ADD_FAILURE() << name << " is on no template that the shipped game uses";
}

}  // namespace
}  // namespace engine
