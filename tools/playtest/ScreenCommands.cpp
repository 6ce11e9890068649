#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"
#include "engine/base/Content.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"
#include "profile/Mail.h"
#include "profile/ProfileManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kShownOrder = 1000;  ///< Above the game's screens, below an open drop-down.
/// Below this share of its size, a text that had to shrink to fit reads as cramped.
constexpr double kLegibleShare = 0.6;

// As the player reads it: on one line, without the invisible marks where it may break.
std::string OnOneLine(const Text& text) { return Replace(Replace(text.GetText(), "\n", " "), "\u200B", ""); }

void Expect(Playtest&, const Line& line) {
    const std::string wanted = line.Count() == 2 ? line.Word(1) : line.Rest(1);
    const auto nodes = FindNodes(line.Word(0));
    if (nodes.empty()) throw Failure(fmt::format("{} is not shown", line.Word(0)));
    std::vector<std::string> shown;
    for (const Object* node : nodes) {
        for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) {
            if (text->IsEnabled() && shown.emplace_back(OnOneLine(*text)) == wanted) return;
        }
    }
    throw Failure(fmt::format("it shows \"{}\"", Join(shown, "\", \"")));
}

std::string Describe(const Object& object) {
    std::string words = object.Name();
    if (const auto button = object.GetComponent<Button>()) words += button->IsInteractable() ? " [tap]" : " [disabled]";
    if (const auto text = object.GetComponent<Text>()) words += fmt::format(" \"{}\"", OnOneLine(*text));
    return words;
}

void PrintNode(Playtest& test, const Object& object, size_t depth) {
    if (!object.IsActive()) return;
    test.Print(std::string(2 * depth, ' ') + Describe(object));
    for (const Object* child : object.Children()) PrintNode(test, *child, depth + 1);
}

std::vector<Object*> ScreenRoots() {
    std::vector<Object*> roots;
    for (const Object* root : World::Current().Roots()) {
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->IsActive() && canvas->IsRoot() && !canvas->IsInWorld()) roots.push_back(&canvas->GetObject());
        }
    }
    return roots;
}

void Tree(Playtest& test, const Line& line) {
    for (const Object* root : line.Count() > 0 ? FindNodes(line.Word(0)) : ScreenRoots()) PrintNode(test, *root, 0);
}

/// The English texts that every language shows as they are, and the screens that show them.
constexpr struct {
    std::string_view within, text;
} kSharedTexts[] = {
    // The quit prompt writes its own texts, and they are English in every language.
    {"/ExitPrompt/", "QUIT GAME"},
    {"/ExitPrompt/", "Do You Want To Quit Game ?"},
    {"/ExitPrompt/", "Cancle"},
    {"/ExitPrompt/", "Yes"},
    // An item's rarity shows by its own name, in the details and the fusing of items.
    {"/Rarity/", "COMMON"},
    {"/Rarity/", "RARE"},
    {"/Rarity/", "EPIC"},
    {"/Rarity/", "LEGEND"},
};

bool IsShared(std::string_view path, std::string_view text) {
    return std::ranges::any_of(kSharedTexts, [&](const auto& shared) {
        return text == shared.text && fmt::format("/{}/", path).find(shared.within) != std::string::npos;
    });
}

std::string InCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

/// The strings that a template writes out as they are: its texts and a dropdown's options, and what it lets into the
/// texts of those it builds on, in a list or not.
void AddWrittenTexts(const Json& json, bool isText, std::set<std::string>& texts) {
    if (json.is_string() && isText) texts.insert(InCapitals(json.get<std::string>()));
    if (json.is_array()) {
        for (const Json& element : json) AddWrittenTexts(element, isText, texts);
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        AddWrittenTexts(value, isText || key == "text" || key == "options" || key == "let", texts);
    }
}

void AddTemplateTexts(const std::string& folder, std::set<std::string>& texts) {
    for (const std::string& file : Content::List(folder)) {
        if (!file.ends_with(".json")) continue;
        if (const auto json = Content::Read(folder + "/" + file)) AddWrittenTexts(ParseJson(*json), false, texts);
    }
    for (const std::string& subfolder : Content::ListFolders(folder)) AddTemplateTexts(folder + "/" + subfolder, texts);
}

/// The texts, in capitals, that show English in another language: those of the English table, and those that a
/// template writes out in place of naming a text of the table, unless the language's own table has them too.
const std::set<std::string>& EnglishTexts(game::LANGUAGE_ID language) {
    static std::map<game::LANGUAGE_ID, std::set<std::string>> known;
    const auto [found, isNew] = known.try_emplace(language);
    std::set<std::string>& texts = found->second;
    if (!isNew) return texts;
    AddTemplateTexts("templates", texts);
    const auto english = game::ReadTableFile(game::TextsPath("EN"));
    for (const game::TableRow& row : english) texts.insert(InCapitals(row.Text("Text")));
    // What the language's own table says, whether or not English says the same.
    for (const game::TableRow& row : english) texts.erase(InCapitals(game::GameText(row.Whole("ID"))));
    // A name, and a number with or without its unit, are the same in every language.
    using enum game::CharacterType;
    for (const auto hero : {LARZ, HANK, FENRIR, ADA}) texts.erase(InCapitals(game::GameData::GetCharacterName(hero)));
    std::erase_if(texts, [](const std::string& text) {
        return std::ranges::count_if(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) < 2;
    });
    return texts;
}

void Legible(Playtest&, const Line& line) {
    const double share = line.Number(0, kLegibleShare);
    const auto language = game::GameData::Instance()->GetCurrentLanguage();
    std::set<std::string> english;
    if (language != game::LANGUAGE_ID::EN) english = EnglishTexts(language);
    // A letter shows the words that its sender wrote, in whatever language he wrote them.
    for (const auto& mail : game::ProfileManager::MyProfile().GetMails()) {
        english.erase(InCapitals(mail->title));
        english.erase(InCapitals(mail->description));
    }
    std::vector<std::string> faults;
    for (const Object* root : ScreenRoots()) {
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->GetColor().a <= 0) continue;
            const double shown = text->ShownSize() / text->FontSize();
            if (text->CutsWords()) {
                faults.push_back(fmt::format("{} breaks a word of \"{}\"", text->GetObject().Path(), OnOneLine(*text)));
            } else if (shown < share) {
                faults.push_back(fmt::format("{} shows \"{}\" at {:.0f}% of its size", text->GetObject().Path(),
                                             OnOneLine(*text), 100 * shown));
            } else if (english.contains(InCapitals(text->GetText())) &&
                       !IsShared(text->GetObject().Path(), text->GetText())) {
                faults.push_back(fmt::format("{} shows \"{}\" in English", text->GetObject().Path(), OnOneLine(*text)));
            }
        }
    }
    if (!faults.empty()) throw Failure(Join(faults, "; "));
}

void Show(Playtest& test, const Line& line) {
    const Template original = Templates::Load(line.Word(0));
    if (!original) throw Failure("that names no template");
    const Ref<Object> canvas = Object::Create("ShownCanvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(kShownOrder);
    Instantiate(original, canvas.Get())->SetActive(true);
    test.Tick();
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"expect NODE TEXT", "fails unless that node, or one below it, shows exactly that text", Expect},
        {"tree [NODE]", "prints the interface's shown nodes and texts, or those of one node", Tree},
        {"legible [SHARE]",
         "fails if a shown text breaks a word, has shrunk below that share of its size (0.6), or, in another language, "
         "is the English one",
         Legible},
        {"show TEMPLATE", "puts an interface template on top of the screen, for a shot", Show},
    };
}

}  // namespace playtest
