#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "engine/base/Content.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"
#include "playtest/SameAsEnglish.h"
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

/// What every language shows as English, and the screens that show it. In a text, "{}" stands for a number, and "*"
/// alone for any text at that place.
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
    // The sign-in button keeps the sign-in service's own words in every language.
    {"/BtnSignIn/", "Sign In"},
    {"/BtnSignIn/", "Sign Out"},
    // The gift calendar numbers its days in English, and the online rewards name themselves so.
    {"/Days/", "Day {}"},
    {"/OnlineRewards/Frame/Ribbon/", "ONLINE REWARD"},
    {"/OnlineRewards/Frame/Body/Online/", "Online Time: {}:{}:{}"},
    // An item's level, wherever its tile stands.
    {"/Level/", "Lv {}"},
    // The worlds, the bosses and the drones go by English names.
    {"/", "Abandoned Lab"},
    {"/", "Lava World"},
    {"/", "Brutal Desert"},
    {"/", "Ice River"},
    {"/", "Coming Soon..."},
    {"/BossName/", "Boss {}"},
    {"/PopupSelectDrone/", "Drone {}"},
    {"/PopupSelectDrone/", "Description Drone {}"},
    // The equipment and the couriers are named in their tables, once for every language.
    {"/PopupItemDetails/Frame/Ribbon/Title/", "*"},
    {"/PopupFuse/Frame/Body/Subject/Name/", "*"},
    {"/CourierName/", "*"},
    // Each language is named in its own words.
    {"/Languages/", "*"},
    // A ranking shows the names that the players gave themselves.
    {"/RankRow/Player/", "*"},
    // Countdowns in days, hours, minutes and seconds, and the age of a letter.
    {"/", "{}H:{}M:{}S"},
    {"/", "{}D:{}H:{}M:{}S"},
    {"/Letter/Age/", "{}s ago"},
    {"/Letter/Age/", "{}m ago"},
    {"/Letter/Age/", "{}h ago"},
    {"/Letter/Age/", "{}d ago"},
    {"/Letter/Age/", "{}mth ago"},
    {"/Letter/Age/", "{}y ago"},
    // The offers count their VIP points and their discount in English.
    {"/Points/", "{} VIP POINT"},
    {"/Percent/", "{}% OFF"},
    // What a purchase grants is headed so.
    {"/PanelReward/Frame/Ribbon/", "Purchase Success"},
};

/// Whether the text is the pattern, with a number in place of each "{}".
bool IsLike(std::string_view text, std::string_view pattern) {
    if (pattern == "*") return true;
    const size_t hole = pattern.find("{}");
    if (hole == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, hole))) return false;
    text.remove_prefix(hole);
    const size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0) return false;
    return IsLike(text.substr(std::min(digits, text.size())), pattern.substr(hole + 2));
}

bool IsShared(std::string_view path, std::string_view text) {
    return std::ranges::any_of(kSharedTexts, [&](const auto& shared) {
        return IsLike(text, shared.text) && fmt::format("/{}/", path).find(shared.within) != std::string::npos;
    });
}

std::string InCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

/// A name, and a number with or without its unit, are the same in every language.
bool HasWords(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) >= 2;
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

/// The heroes' names, in capitals: a name is the same in every language.
const std::set<std::string>& Names() {
    static const std::set<std::string> names = [] {
        std::set<std::string> heroes;
        using enum game::CharacterType;
        for (const auto hero : {LARZ, HANK, FENRIR, ADA})
            heroes.insert(InCapitals(game::GameData::GetCharacterName(hero)));
        return heroes;
    }();
    return names;
}

std::string TableOf(game::LANGUAGE_ID language) {
    for (const game::LanguageInfo& info : game::GameData::Instance()->GetLanguageList()) {
        if (info.languageID == language) return info.fileName;
    }
    return "EN";
}

/// The texts, in capitals, that show English in another language: those of the English table, and those that a
/// template writes out in place of naming a text of the table, unless the language rightly says the same.
const std::set<std::string>& EnglishTexts(game::LANGUAGE_ID language) {
    static std::map<game::LANGUAGE_ID, std::set<std::string>> known;
    const auto [found, isNew] = known.try_emplace(language);
    std::set<std::string>& texts = found->second;
    if (!isNew) return texts;
    AddTemplateTexts("templates", texts);
    const auto english = game::ReadTableFile(game::TextsPath("EN"));
    for (const game::TableRow& row : english) texts.insert(InCapitals(row.Text("Text")));
    for (const game::TableRow& row : english) {
        if (IsSameAsEnglish(TableOf(language), row.Whole("ID"))) texts.erase(InCapitals(row.Text("Text")));
    }
    for (const std::string& name : Names()) texts.erase(name);
    std::erase_if(texts, [](const std::string& text) { return !HasWords(text); });
    return texts;
}

/// Whether the text has words once the words that the language rightly shares with English are taken out, as "Level"
/// from "Level 38/40" in German.
bool HasOwnWords(const std::string& text, game::LANGUAGE_ID language) {
    static std::map<game::LANGUAGE_ID, std::vector<std::string>> known;
    const auto [found, isNew] = known.try_emplace(language);
    if (isNew) {
        for (const game::TableRow& row : game::ReadTableFile(game::TextsPath("EN"))) {
            if (IsSameAsEnglish(TableOf(language), row.Whole("ID"))) found->second.push_back(row.Text("Text"));
        }
        // The longest first, so that no shorter one takes a piece of it.
        std::ranges::sort(found->second, std::greater<>{}, &std::string::size);
    }
    std::string rest = InCapitals(text);
    for (const std::string& same : found->second) rest = Replace(rest, InCapitals(same), " ");
    return HasWords(rest);
}

/// What the English tour showed at each of its `legible` lines, so that another language's tour sees every English
/// text, however it was made: from the table, from a template, or written or formatted in code.
struct EnglishRecord {
    std::string file;
    int checks = 0;  ///< The `legible` lines so far.
    bool isRead = false;
    std::vector<std::multimap<std::string, std::string>> shown;  ///< By check, the texts at each path.
};

EnglishRecord& Record() {
    static EnglishRecord record;
    return record;
}

void English(Playtest&, const Line& line) { Record() = {.file = line.Word(0)}; }

std::string OnRecordLine(std::string_view text) { return Replace(Replace(text, "\\", "\\\\"), "\n", "\\n"); }

/// The texts that English showed at this check, by path; none without a record.
const std::multimap<std::string, std::string>* EnglishShown(int check) {
    EnglishRecord& record = Record();
    if (record.file.empty()) return nullptr;
    if (!record.isRead) {
        record.isRead = true;
        std::ifstream file(record.file);
        if (!file) throw Failure(fmt::format("there is no English record in {}", record.file));
        for (std::string entry; std::getline(file, entry);) {
            const auto parts = Split(entry, '\t');
            const auto index = static_cast<size_t>(ParseInt(parts[0]).value_or(0));
            if (record.shown.size() <= index) record.shown.resize(index + 1);
            if (parts.size() == 3) record.shown[index].emplace(parts[1], parts[2]);
        }
    }
    // Else a shorter English tour would let the rest of this one pass unseen.
    if (static_cast<size_t>(check) >= record.shown.size()) {
        throw Failure(fmt::format("the English tour in {} did not come this far", record.file));
    }
    return &record.shown[check];
}

bool WasShown(const std::multimap<std::string, std::string>* shown, const std::string& path, std::string_view text) {
    if (!shown) return false;
    const auto [first, last] = shown->equal_range(path);
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == OnRecordLine(text); });
}

void Legible(Playtest&, const Line& line) {
    const double share = line.Number(0, kLegibleShare);
    const auto language = game::GameData::Instance()->GetCurrentLanguage();
    const bool isEnglish = language == game::LANGUAGE_ID::EN;
    const int check = Record().checks++;
    std::ofstream record;
    if (isEnglish && !Record().file.empty()) {
        record.open(Record().file, check == 0 ? std::ios::trunc : std::ios::app);
        record << check << '\n';
    }
    const auto* englishShown = isEnglish ? nullptr : EnglishShown(check);
    std::set<std::string> english;
    if (!isEnglish) english = EnglishTexts(language);
    // A letter shows the words that its sender wrote, in whatever language he wrote them.
    std::set<std::string> written;
    for (const auto& mail : game::ProfileManager::MyProfile().GetMails()) {
        written.insert(InCapitals(mail->title));
        written.insert(InCapitals(mail->description));
        if (mail->rewardPackage) written.insert(InCapitals(mail->rewardPackage->m_Name));
    }
    std::vector<std::string> faults;
    const auto roots = line.Count() > 1 ? FindNodes(line.Word(1)) : ScreenRoots();
    if (roots.empty()) throw Failure(fmt::format("{} is not shown", line.Word(1)));
    for (const Object* root : roots) {
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->GetColor().a <= 0) continue;
            const std::string path = text->GetObject().Path();
            const std::string& words = text->GetText();
            if (record.is_open()) record << check << '\t' << path << '\t' << OnRecordLine(words) << '\n';
            const double shown = text->ShownSize() / text->FontSize();
            const bool isEnglishHere = !isEnglish && HasOwnWords(words, language) &&
                                       !written.contains(InCapitals(words)) && !Names().contains(InCapitals(words)) &&
                                       (english.contains(InCapitals(words)) || WasShown(englishShown, path, words));
            if (text->CutsWords()) {
                faults.push_back(fmt::format("{} breaks a word of \"{}\"", path, OnOneLine(*text)));
            } else if (shown < share) {
                faults.push_back(
                    fmt::format("{} shows \"{}\" at {:.0f}% of its size", path, OnOneLine(*text), 100 * shown));
            } else if (isEnglishHere && !IsShared(path, words)) {
                faults.push_back(fmt::format("{} shows \"{}\" in English", path, OnOneLine(*text)));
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

/// A file's path as the game's messages give it: breakable after any of its folders.
std::string BreakablePath(std::string_view path) {
    std::string breakable;
    for (size_t at = 0; at < path.size(); ++at) {
        breakable += path[at];
        // Not after the root: a lone "/" would end the line before.
        if (path[at] == '/' && at > 0) AppendUtf8(breakable, TextLayout::kBreakHere);
    }
    return breakable;
}

void Message(Playtest& test, const Line& line) {
    std::vector<std::string> sentences;
    for (int index = 1; index < line.Count(); ++index) {
        const auto parts = Split(line.Word(index), '=');
        const auto id = ParseInt(parts.front());
        if (!id || game::GameText(*id).empty()) throw Failure(fmt::format("{} names no text", parts.front()));
        sentences.push_back(parts.size() > 1 ? Format(game::GameText(*id), BreakablePath(parts[1]))
                                             : game::GameText(*id));
    }
    const auto title = ParseInt(line.Word(0));
    if (!title) throw Failure("the title is a text's id");
    game::GUIManager::Instance()->ShowMessage(game::PopupMessageType::OK, game::GameText(*title), Join(sentences, " "));
    test.Tick();
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"expect NODE TEXT", "fails unless that node, or one below it, shows exactly that text", Expect},
        {"tree [NODE]", "prints the interface's shown nodes and texts, or those of one node", Tree},
        {"legible [SHARE] [NODE]",
         "fails if a shown text, or one at that node, breaks a word, has shrunk below that share of its size (0.6), "
         "or, "
         "in another language, is the English one",
         Legible},
        {"english FILE",
         "from here on, `legible` in English writes what it shows into that file, and in another language also fails "
         "on "
         "a text that English showed in the same place",
         English, Command::Needs::Nothing},
        {"message TITLE TEXT",
         "opens the message box with the texts of those ids, one after another; ID=PATH fills a file's path into one",
         Message},
        {"show TEMPLATE", "puts an interface template on top of the screen, for a shot", Show},
    };
}

}  // namespace playtest
