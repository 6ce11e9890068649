#pragma once

#include <map>

#include "engine/render/RenderQueue.h"
#include "engine/render/gl/GlObjects.h"

namespace engine {

/// Turns meshes and triangles into draw calls, and keeps the card's copies of shapes and textures.
class Gpu {
public:
    Gpu();

    /// Forgets the textures that are gone, and counts draw calls anew.
    void BeginFrame();
    int DrawCalls() const { return m_DrawCalls; }

    /// Draws all of a queue, with depth, into the bound target's viewport.
    void Draw(const RenderQueue& queue, const Lighting& lighting);
    /// Lights the meshes of a queue, and draws its solid ones: only their edges need multisampling.
    void DrawSolids(const RenderQueue& queue, const Lighting& lighting);
    /// Gives the driver both lists of a queue's flat things, as it sorts them. That can be done while it still draws
    /// the solid meshes.
    void Upload(const std::pair<DrawList, DrawList>& flats);
    /// Draws the rest of the queue, the see-through things, over a picture that holds the depth of its solid meshes.
    /// `flats` are its flat things, as uploaded last.
    void DrawSeeThrough(const RenderQueue& queue, const std::pair<DrawList, DrawList>& flats);
    /// Draws a list that holds only triangles.
    void Draw(const DrawList& list, const View& view);

    /// Has a driver that would otherwise wait for the end of the frame start drawing what it was given.
    void StartDrawing();

    /// For a list whose triangles are drawn one entry at a time.
    void Upload(const DrawList& list);
    void Draw(const DrawList::Triangles& triangles, const View& view);

private:
    struct Mesh {
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        int indexCount = 0;
    };
    struct TextureCopy {
        gl::TextureName name;
        std::weak_ptr<const Texture> original;
        size_t changesSeen = 0;
    };

    /// Adds the corners and indices of some triangles to those that go to the driver next.
    void AddCorners(std::span<const Vertex> vertices);
    void FillFlatBuffers();
    /// Draws the triangles of a list that was uploaded from index `firstIndex` on.
    void DrawUploaded(const DrawList& list, const View& view, int firstIndex);
    void DrawMeshes(const RenderQueue& queue, bool translucent);
    void DrawBatch(const RenderQueue& queue, const MeshBatchKey& key, std::span<const MeshInstance> instances);
    const Mesh& MeshOf(const MeshBatchKey& key);
    void Bind(const Texture& texture);
    /// Counts the triangles given to the driver, and has it start drawing them now and then.
    void PassOn(int64_t triangles);

    gl::Program m_PlainMeshes;
    gl::Program m_TexturedMeshes;
    gl::Program m_Flats;
    gl::Buffer m_Instances;
    gl::Buffer m_FlatVertices;
    gl::Buffer m_FlatIndexBuffer;
    std::vector<Vertex> m_FlatCorners;    ///< Of the lists that were uploaded last, each once.
    std::vector<uint32_t> m_FlatIndices;  ///< One for each of its vertices.
    gl::VertexArray m_FlatLayout;
    std::map<std::tuple<Shape, bool, bool, bool>, Mesh> m_Meshes;  ///< By shape, bevel, coarseness and texture.
    std::map<const Texture*, TextureCopy> m_Textures;
    int m_DrawCalls = 0;
    int64_t m_WaitingTriangles = 0;  ///< Given to the driver since it was last told to start.
    bool m_StartsEarly = false;      ///< Whether the driver gains from being told to start.
};

}  // namespace engine
