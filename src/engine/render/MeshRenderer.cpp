/*
 * Expands a tree of mesh parts into `AddMesh` calls. `AddTo` repeats a part round the holder's y
 * axis and mirrors it if asked, `AddGrid` lays out the copies along the axes, and a group hands
 * the matrix of each copy to its own parts as their holder.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float kUsualBevel = 0.12f;  ///< Of a box's thinnest side.
constexpr float kWidestUsualBevel = 0.08f;
constexpr float kFaintestBevel = 0.015f;  ///< Anything finer costs triangles and cannot be seen.
constexpr float kUsualRingWall = 0.1f;    ///< Of its width.

float Least(Vec3 v) { return std::min({v.x, v.y, v.z}); }

}  // namespace

void MeshPart::Describe(Fields<MeshPart>& fields) {
    fields.Inherit<Material>();
    fields("shape", &MeshPart::shape);
    fields("size", &MeshPart::size);
    fields("at", &MeshPart::at);
    fields("turn", &MeshPart::turn);
    fields("bevel", &MeshPart::bevel);
    fields("taper", &MeshPart::taper);
    fields("mirror", &MeshPart::mirror);
    fields("around", &MeshPart::around);
    fields("count", &MeshPart::count);
    fields("step", &MeshPart::step);
    fields("parts", &MeshPart::parts);
}

void MeshPart::AddTo(RenderQueue& queue, const Mat4& holder, Color tint) const {
    for (int i = 0; i < around; ++i) {
        const Mat4 turned = i == 0 ? holder : holder * glm::mat4_cast(AngleAxis(360.f * i / around, kUp));
        AddGrid(queue, turned, tint);
        if (mirror) AddGrid(queue, glm::scale(turned, {-1, 1, 1}), tint);
    }
}

void MeshPart::AddGrid(RenderQueue& queue, const Mat4& holder, Color tint) const {
    Mat4 toWorld = glm::scale(turn == kZero ? holder : holder * glm::mat4_cast(Euler(turn)), size);
    const Form form{shape, WorldBevel(toWorld), taper};
    const glm::ivec3 copies(count);
    // Centres the grid on `at`: three copies 2 apart sit at -2, 0 and 2 from it. A count of 0 on
    // one axis draws nothing.
    const Vec3 first = at - step * (count - 1.f) / 2.f;
    for (int i = 0; i < copies.x * copies.y * copies.z; ++i) {
        const Vec3 cell(i % copies.x, i / copies.x % copies.y, i / (copies.x * copies.y));
        // Only the translation differs between copies, so the bevel above holds for all of them.
        // Going through `holder` keeps `turn` and `size` from affecting `at` and `step`.
        toWorld[3] = holder * Vec4(first + step * cell, 1);
        if (!parts) {
            queue.AddMesh(form, toWorld, *this, tint);
            continue;
        }
        for (const MeshPart& part : *parts) part.AddTo(queue, toWorld, tint * color);
    }
}

float MeshPart::WorldBevel(const Mat4& toWorld) const {
    const Vec3 worldSize{Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))};
    if (shape == Shape::ring) return worldSize.x * (bevel ? *bevel / std::abs(size.x) : kUsualRingWall);
    // Dividing by `size` leaves the holder's scale: a side of 2 that is 6 long in the world turns
    // a bevel of 0.1 into 0.3. Under an uneven scale the least one counts.
    if (bevel) return *bevel * Least(worldSize / glm::abs(size));
    // A thinnest side of 0.5 gives 0.06, one of 1 meets the cap of 0.08, and one of 0.1 gives
    // 0.012, which is dropped as too faint.
    const float usual = std::min(Least(worldSize) * kUsualBevel, kWidestUsualBevel);
    return shape == Shape::box && usual >= kFaintestBevel ? usual : 0;
}

}  // namespace engine
