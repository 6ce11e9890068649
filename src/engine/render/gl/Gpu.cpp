/*
 * Draws a queue in a fixed order: solid meshes with depth, then flat things and translucent
 * meshes, which test depth but do not write it. Meshes go out as instanced batches, their shapes
 * built on first use. Upload packs flat things into one shared pair of buffers, from which they
 * are drawn by ranges of indices until the next upload replaces them. DrawSolids has to come
 * before DrawSeeThrough, as it sets the light for both. Each draw call also feeds a count of
 * triangles that decides when a software renderer is flushed.
 */
#include "engine/render/gl/Gpu.h"

#include <algorithm>
#include <string_view>

#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

struct Attribute {
    int size;
    GLenum type;
    size_t offset;
};

// The order is the shader's: the first entry goes to location 0 of kMeshVertex, the last to
// location 3.
constexpr Attribute kShapeAttributes[] = {{3, GL_FLOAT, offsetof(ShapeVertex, position)},
                                          {3, GL_FLOAT, offsetof(ShapeVertex, normal)},
                                          {4, GL_FLOAT, offsetof(ShapeVertex, inset)},
                                          {2, GL_FLOAT, offsetof(ShapeVertex, uv)}};
// These follow at locations 4 to 10. An attribute holds at most four numbers, so each of the three
// rows takes one of its own.
constexpr Attribute kInstanceAttributes[] = {{4, GL_FLOAT, offsetof(MeshInstance, rows)},
                                             {4, GL_FLOAT, offsetof(MeshInstance, rows) + sizeof(Vec4)},
                                             {4, GL_FLOAT, offsetof(MeshInstance, rows) + 2 * sizeof(Vec4)},
                                             {4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, color)},
                                             {4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, flash)},
                                             {4, GL_FLOAT, offsetof(MeshInstance, bevel)},
                                             {4, GL_FLOAT, offsetof(MeshInstance, uvTransform)}};
constexpr Attribute kFlatAttributes[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {2, GL_FLOAT, offsetof(Vertex, uv)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};

/// Software GL draws nothing of what it is given until it is told to start, or must finish. Told now and then, its
/// threads draw while the rest is given.
constexpr int64_t kTrianglesPerFlush = 7500;
/// A card that draws in tiles would instead write out every tile of the picture, with all its samples, and read it
/// back in to go on: only a software renderer is told to start early.
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
/// A flat triangle is larger than most of a model's, and blended.
constexpr int kFlatTriangleWeight = 6;
/// Smaller draw calls of flat things let a driver that is told to start early start on some sooner.
constexpr int kFlatVerticesPerCall = 1500;

enum class Step { PerVertex, PerInstance };

// Records the attributes in the vertex array that is bound, so the caller binds its layout first.
// Bytes are normalised, so that 255 reaches the shader as 1.0. A divisor of 1 moves on once for
// each instance instead of each vertex.
void SetAttributes(const gl::Buffer& buffer, int stride, std::span<const Attribute> attributes, Step step) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = step == Step::PerInstance ? std::size(kShapeAttributes) : 0;
    for (const auto& [size, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, step == Step::PerInstance);
    }
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Gpu::Gpu()
    : m_PlainMeshes(shaders::kMeshVertex, shaders::kPlainMeshFragment),
      m_TexturedMeshes(shaders::kMeshVertex, shaders::kTexturedMeshFragment),
      m_Flats(shaders::kFlatVertex, shaders::kFlatFragment) {
    glBindVertexArray(m_FlatLayout);
    SetAttributes(m_FlatVertices, sizeof(Vertex), kFlatAttributes, Step::PerVertex);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // This suits premultiplied colours: alpha 1 replaces what is there, while alpha 0 adds to it,
    // so that a red of 0.3 over 0.5 gives 0.8.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString answers null when it fails, and a string_view must not be made from null.
    const std::string_view name = renderer ? renderer : "";
    m_StartsEarly = std::ranges::any_of(
        kSoftwareRenderers, [&](std::string_view software) { return name.find(software) != std::string_view::npos; });
}

void Gpu::BeginFrame() {
    m_DrawCalls = 0;
    m_WaitingTriangles = 0;
    // Copies are found by the texture's address. A new texture may get the address of one that is
    // gone, and would be taken for it if the entry stayed.
    std::erase_if(m_Textures, [](const auto& entry) { return entry.second.original.expired(); });
}

void Gpu::Draw(const RenderQueue& queue, const Lighting& lighting) {
    DrawSolids(queue, lighting);
    const std::pair<DrawList, DrawList> flats = queue.SortFlats();
    Upload(flats);
    DrawSeeThrough(queue, flats);
}

// The uniforms stay set in both programs afterwards, and the translucent meshes of DrawSeeThrough
// are lit by them.
void Gpu::DrawSolids(const RenderQueue& queue, const Lighting& lighting) {
    for (const gl::Program* program : {&m_PlainMeshes, &m_TexturedMeshes}) {
        program->Use(queue.Eye().Matrix());
        program->Set("towardsEye", -queue.Eye().Forward());
        program->Set("towardsLight", lighting.towardsLight);
        program->Set("key", Rgb(lighting.key));
        program->Set("sky", Rgb(lighting.sky));
        program->Set("ground", Rgb(lighting.ground));
    }
    glEnable(GL_DEPTH_TEST);
    DrawMeshes(queue, false);
    glDisable(GL_DEPTH_TEST);
}

void Gpu::DrawSeeThrough(const RenderQueue& queue, const std::pair<DrawList, DrawList>& flats) {
    const auto& [under, over] = flats;
    glEnable(GL_DEPTH_TEST);
    // See-through things are hidden by solid ones but never by each other, so the order of the
    // three draws below decides what lies on top. Writing has to be on again at the end, as
    // clearing the depth buffer obeys this mask too.
    glDepthMask(GL_FALSE);
    DrawUploaded(under, queue.Eye(), 0);
    DrawMeshes(queue, true);
    // Both lists share one index buffer, with an index for each vertex: if the first has 12
    // vertices, the second starts at index 12.
    DrawUploaded(over, queue.Eye(), static_cast<int>(under.Vertices().size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void Gpu::DrawMeshes(const RenderQueue& queue, bool translucent) {
    glEnable(GL_CULL_FACE);
    // Floors go after the rest of the solid meshes, so that the depth test spares them wherever something stands.
    const auto isSoonerThanFloors = [&](const MeshBatchKey& key) { return translucent || key.shape != Shape::plane; };
    // Solid meshes take two passes, planes last. Of translucent ones the first pass takes all, and
    // the second finds none.
    for (const bool sooner : {true, false}) {
        for (const auto& [key, instances] : queue.Meshes()) {
            if (key.isTranslucent == translucent && isSoonerThanFloors(key) == sooner) DrawBatch(queue, key, instances);
        }
    }
    // A solid batch without a texture leaves blending off, but the flat things count on it.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void Gpu::DrawBatch(const RenderQueue& queue, const MeshBatchKey& key, std::span<const MeshInstance> instances) {
    (key.isTranslucent || key.texture ? glEnable : glDisable)(GL_BLEND);
    (key.texture ? m_TexturedMeshes : m_PlainMeshes).Use(queue.Eye().Matrix());
    if (key.texture) Bind(*key.texture);
    const Mesh& mesh = MeshOf(key);
    glBindVertexArray(mesh.layout);
    // Every batch refills the same buffer. The layouts refer to it by name, so they read the new
    // instances without being set up again.
    gl::Fill<MeshInstance>(GL_ARRAY_BUFFER, m_Instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, instances.size());
    ++m_DrawCalls;
    // A mesh of 36 indices with 100 instances counts as 12 * 100 = 1200 triangles.
    PassOn(mesh.indexCount / 3 * std::ssize(instances));
}

void Gpu::PassOn(int64_t triangles) {
    m_WaitingTriangles += triangles;
    if (m_WaitingTriangles >= kTrianglesPerFlush) StartDrawing();
}

void Gpu::StartDrawing() {
    m_WaitingTriangles = 0;
    if (m_StartsEarly) glFlush();
}

void Gpu::Draw(const DrawList& list, const View& view) {
    if (list.Vertices().empty()) return;
    Upload(list);
    DrawUploaded(list, view, 0);
}

void Gpu::DrawUploaded(const DrawList& list, const View& view, int firstIndex) {
    for (const DrawList::Entry& entry : list.Entries()) {
        // Entries with other content are passed over.
        if (const auto* triangles = std::get_if<DrawList::Triangles>(&entry.content)) {
            Draw({triangles->texture, firstIndex + triangles->firstVertex, triangles->vertexCount}, view);
        }
    }
}

void Gpu::Upload(const DrawList& list) {
    m_FlatCorners.clear();
    m_FlatIndices.clear();
    AddCorners(list.Vertices());
    FillFlatBuffers();
}

void Gpu::Upload(const std::pair<DrawList, DrawList>& flats) {
    m_FlatCorners.clear();
    m_FlatIndices.clear();
    AddCorners(flats.first.Vertices());
    AddCorners(flats.second.Vertices());
    FillFlatBuffers();
}

void Gpu::AddCorners(std::span<const Vertex> vertices) {
    // A quad comes as two triangles with two corners in common. Each corner is given once, which spares the driver
    // a third of the vertices; there is an index for each of the list's vertices, so its ranges hold.
    const auto isSame = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    for (size_t i = 0; i < vertices.size();) {
        // Corners of earlier quads and lists come first in the buffer, so each index is counted
        // from here.
        const auto first = static_cast<uint32_t>(m_FlatCorners.size());
        if (i + 6 <= vertices.size() && isSame(vertices[i + 3], vertices[i]) &&
            isSame(vertices[i + 4], vertices[i + 2])) {
            // With four corners stored already, a quad adds the indices 4 5 6 4 6 7: six for its
            // six vertices, though only four corners are new.
            for (const size_t corner : {0, 1, 2, 5}) m_FlatCorners.push_back(vertices[i + corner]);
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) m_FlatIndices.push_back(first + corner);
            i += 6;
        } else {
            // Also the odd few at the end of a list that is not all triangles: the draw call leaves them out.
            const size_t count = std::min<size_t>(3, vertices.size() - i);
            for (uint32_t corner = 0; corner < count; ++corner) {
                m_FlatCorners.push_back(vertices[i + corner]);
                m_FlatIndices.push_back(first + corner);
            }
            i += count;
        }
    }
}

void Gpu::FillFlatBuffers() {
    // The binding of an index buffer belongs to the vertex array. Without this line, the fill
    // below would replace the indices of whichever mesh layout was bound last.
    glBindVertexArray(m_FlatLayout);
    gl::Fill<Vertex>(GL_ARRAY_BUFFER, m_FlatVertices, m_FlatCorners, GL_STREAM_DRAW);
    gl::Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_FlatIndexBuffer, m_FlatIndices, GL_STREAM_DRAW);
}

void Gpu::Draw(const DrawList::Triangles& triangles, const View& view) {
    m_Flats.Use(view.Matrix());
    Bind(*triangles.texture);
    glBindVertexArray(m_FlatLayout);
    // Any other would only pay for more calls.
    const int perCall = m_StartsEarly ? kFlatVerticesPerCall : std::max(triangles.vertexCount, 1);
    // Full calls of 1500 vertices hold whole triangles, so none is split: 3600 vertices go as
    // 1500, 1500 and 600.
    for (int first = 0; first < triangles.vertexCount; first += perCall) {
        const int count = std::min(perCall, triangles.vertexCount - first);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((triangles.firstVertex + first) * sizeof(uint32_t)));
        ++m_DrawCalls;
        // A full call counts as 500 * 6 = 3000, so from a count of 0 the third one passes 7500 and
        // causes a flush.
        PassOn(count / 3 * kFlatTriangleWeight);
    }
}

const Gpu::Mesh& Gpu::MeshOf(const MeshBatchKey& key) {
    const bool isTextured = key.texture != nullptr;
    Mesh& mesh = m_Meshes[{key.shape, key.isBevelled, key.isCoarse, isTextured}];
    // A count of 0 marks a mesh that the lookup has just added and that is still to be built. The
    // reference stays good while the map grows, as std::map does not move its entries.
    if (mesh.indexCount > 0) return mesh;
    const ShapeGeometry geometry = BuildShape(key.shape, key.isBevelled, key.isCoarse, isTextured);
    mesh.indexCount = std::ssize(geometry.indices);
    // Bound before the fills, so that this layout is the one that keeps the index buffer and the
    // attributes.
    glBindVertexArray(mesh.layout);
    gl::Fill<ShapeVertex>(GL_ARRAY_BUFFER, mesh.vertices, geometry.vertices, GL_STATIC_DRAW);
    gl::Fill<uint16_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, geometry.indices, GL_STATIC_DRAW);
    SetAttributes(mesh.vertices, sizeof(ShapeVertex), kShapeAttributes, Step::PerVertex);
    SetAttributes(m_Instances, sizeof(MeshInstance), kInstanceAttributes, Step::PerInstance);
    return mesh;
}

void Gpu::Bind(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    const auto [entry, isNew] = m_Textures.try_emplace(&texture);
    TextureCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        copy.original = texture.weak_from_this();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        // GL's default filter expects mipmaps, and without them the texture would be sampled as
        // black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    } else {
        // Only the changes listed since the last bind are sent, as whole rows: with 5 listed and 3
        // seen, the last two. The list must not shrink, or the subspan would start past its end.
        for (const auto& [firstRow, rows] : texture.Changes().subspan(copy.changesSeen)) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            &bitmap.At(0, firstRow));
        }
    }
    // A new copy took the pixels as they are now, so it counts all changes so far as seen.
    copy.changesSeen = texture.Changes().size();
}

}  // namespace engine
