#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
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

}  // namespace
}  // namespace engine
