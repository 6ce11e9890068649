/*
 * Collects entries in drawing order and copies triangle vertices into one shared array, which
 * `Triangles` entries address by range. Textures, cameras and objects are kept as pointers, so
 * they must outlive the list's use.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    const std::array vertices{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    AddTriangles(texture, vertices);
}

void DrawList::AddTriangles(const Texture& texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    Triangles* open = m_Entries.empty() ? nullptr : std::get_if<Triangles>(&m_Entries.back().content);
    // Only the last entry may grow, as its vertices end the array and the drawing order must hold.
    // Two quads in a row with one texture and clip make one entry of 12 vertices.
    if (open && open->texture == &texture && m_Entries.back().clip == m_Clip) {
        open->vertexCount += std::ssize(vertices);
    } else {
        m_Entries.push_back(
            {Triangles{&texture, static_cast<int>(m_Vertices.size()), static_cast<int>(vertices.size())}, m_Clip});
    }
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddPicture(const Camera& camera, Rect area, float alpha) {
    m_Entries.push_back({Picture{&camera, area, alpha}, m_Clip});
}

void DrawList::AddModels(const Object& root, float alpha) { m_Entries.push_back({Models{&root, alpha}, m_Clip}); }

}  // namespace engine
