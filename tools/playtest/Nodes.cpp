/*
 * Finds active scene objects by name or path ending, walking the whole tree from the current
 * world's roots. An inactive object hides its entire subtree from the search.
 */
#include "playtest/Nodes.h"

#include "engine/scene/World.h"

namespace playtest {
namespace {

using engine::Object;

// Matches from the right: for "PopupWin/BtnClose" the object must be BtnClose, which leaves
// "PopupWin/" and sends "PopupWin" to its parent. The slash test stops "BtnClose" from answering
// to "MyBtnClose".
bool GoesBy(const Object& object, std::string_view node) {
    if (!node.ends_with(object.Name())) return false;
    node.remove_suffix(object.Name().size());
    if (node.empty()) return true;
    return node.ends_with('/') && object.Parent() && GoesBy(*object.Parent(), node.substr(0, node.size() - 1));
}

void Collect(std::span<Object* const> objects, std::string_view node, std::vector<Object*>& found) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (GoesBy(*object, node)) found.push_back(object);
        Collect(object->Children(), node, found);
    }
}

}  // namespace

std::vector<Object*> FindNodes(std::string_view node) {
    std::vector<Object*> found;
    Collect(engine::World::Current().Roots(), node, found);
    return found;
}

bool IsShown(std::string_view node) { return !FindNodes(node).empty(); }

}  // namespace playtest
