#include "engine/base/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kShownOrder = 1000;  ///< Above the game's screens, below an open drop-down.
/// Below this share of its size, a text that had to shrink to fit reads as cramped.
constexpr double kLegibleShare = 0.6;

std::string OnOneLine(const Text& text) { return Replace(text.GetText(), "\n", " "); }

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

void Legible(Playtest&, const Line& line) {
    const double share = line.Number(0, kLegibleShare);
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
        {"legible [SHARE]", "fails if a shown text breaks a word, or has shrunk below that share of its size (0.6)",
         Legible},
        {"show TEMPLATE", "puts an interface template on top of the screen, for a shot", Show},
    };
}

}  // namespace playtest
