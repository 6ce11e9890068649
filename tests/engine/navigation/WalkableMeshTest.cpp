#include "engine/navigation/WalkableMesh.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float kClearance = 0.4f;
constexpr float kReach = 1;

/// An upright box seen from above, at the height of its top.
Footprint Box(Vec3 centre, float width, float depth) {
    const float x = width / 2, z = depth / 2;
    return {centre + Vec3(-x, 0, -z), centre + Vec3(-x, 0, z), centre + Vec3(x, 0, z), centre + Vec3(x, 0, -z)};
}

/// A square floor cut by walls of random lengths, so that it falls into islands, with pillars standing about.
std::unique_ptr<WalkableMesh> MazeRoom(uint64_t seed, float size, int walls, int pillars) {
    RandomStream random(seed);
    const Footprint floors[] = {Box(Vec3(0), size, size)};
    std::vector<Footprint> obstacles;
    const float half = size / 2;
    for (int i = 0; i < walls; ++i) {
        const Vec3 at(random.Range(-half, half), 0, random.Range(-half, half));
        const float length = random.Range(size / 4, size * 1.5f);
        obstacles.push_back(i % 2 == 0 ? Box(at, 0.3f, length) : Box(at, length, 0.3f));
    }
    for (int i = 0; i < pillars; ++i)
        obstacles.push_back(Box({random.Range(-half, half), 0, random.Range(-half, half)}, 1, 1));
    return WalkableMesh::Build(floors, obstacles, kClearance);
}

int PolygonCount(WalkableMesh& mesh) {
    const dtMeshTile* tile = std::as_const(mesh.Detour()).getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

// The islands answer as a search does: between spots of one island, of two, and from a spot to itself, on meshes
// small enough for islands and on one that is searched as before.
TEST(WalkableMeshTest, AnswersWhetherAPathExistsAsTheSearchDoes) {
    constexpr int kSpots = 60;
    struct Room {
        uint64_t seed;
        float size;
        int walls, pillars;
    };
    // The last is finer than the islands serve.
    const Room rooms[] = {{1, 40, 4, 4},   {2, 40, 8, 10},  {3, 40, 12, 20},
                          {4, 60, 16, 60}, {5, 60, 20, 40}, {6, 80, 10, 200}};
    int reached = 0, missed = 0, bigMeshes = 0;
    for (const auto& [seed, size, walls, pillars] : rooms) {
        const auto mesh = MazeRoom(seed, size, walls, pillars);
        ASSERT_TRUE(mesh) << seed;
        if (PolygonCount(*mesh) > 256) ++bigMeshes;

        RandomStream random(seed * 7919);
        std::vector<WalkableMesh::Spot> spots;
        while (std::ssize(spots) < kSpots) {
            const Vec3 point(random.Range(-size / 2, size / 2), 0, random.Range(-size / 2, size / 2));
            if (const auto spot = mesh->Nearest(point, kReach)) spots.push_back(*spot);
        }
        for (const auto& from : spots) {
            for (const auto& to : spots) {
                const bool searched = mesh->FindPath(from, to).isComplete;
                ASSERT_EQ(mesh->HasPath(from, to), searched)
                    << "room " << seed << " with " << PolygonCount(*mesh) << " polygons, from (" << from.position.x
                    << ", " << from.position.z << ") to (" << to.position.x << ", " << to.position.z << ")";
                ++(searched ? reached : missed);
            }
        }
    }
    // Both answers are asked for, and the room that is searched as before is among them.
    EXPECT_GT(missed, 1000);
    EXPECT_GT(reached, 1000);
    EXPECT_EQ(bigMeshes, 1);
}

}  // namespace
}  // namespace engine
