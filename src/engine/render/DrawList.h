#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

class Camera;
class Object;

struct Vertex {
    Vec3 position;  ///< In the world.
    Vec2 uv;
    Pixel color;
};

/// Flat things to draw, back to front. Neighbours with the same texture and clip share a draw call.
class DrawList {
public:
    struct Triangles {
        const Texture* texture;
        int firstVertex;
        int vertexCount;
    };
    struct Picture {
        const Camera* camera;
        Rect area;
        float alpha;
    };
    struct Models {
        const Object* root;
        float alpha;
    };
    struct Entry {
        std::variant<Triangles, Picture, Models> content;
        std::optional<Rect> clip;
    };

    /// What is added from now on shows only inside this rectangle of the world's x and y. For screen canvases.
    void SetClip(std::optional<Rect> clip) { m_Clip = clip; }

    /// The corners run bottom left, top left, top right, bottom right.
    void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners);
    /// Three vertices to a triangle, wound either way.
    void AddTriangles(const Texture& texture, std::span<const Vertex> vertices);
    /// What a camera sees, over what is drawn so far, in a rectangle of the world's x and y.
    void AddPicture(const Camera& camera, Rect area, float alpha = 1);
    /// The meshes, sprites, lines and particles of an object and of all below it.
    void AddModels(const Object& root, float alpha = 1);

    std::span<const Entry> Entries() const { return m_Entries; }
    std::span<const Vertex> Vertices() const { return m_Vertices; }

private:
    std::vector<Entry> m_Entries;
    std::vector<Vertex> m_Vertices;
    std::optional<Rect> m_Clip;
};

/// The interface's share of one drawn frame.
struct InterfaceFrame {
    /// Given: the main camera's rotation, for canvases that face it.
    Quat cameraRotation;

    /// Canvases that stand in the world. The main camera draws them over everything else it sees.
    DrawList world;
    /// Drawn last, with `Screen::CanvasArea` filling the picture.
    DrawList screen;
    /// The objects of the screen's canvases: cameras skip them and all below them.
    std::vector<const Object*> screenRoots;
};

}  // namespace engine
