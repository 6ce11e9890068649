#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/rooms/Grid.h"

namespace engine {

class RoomKit;
struct RoomPiece;

/// Has a `GridRoom` anywhere in the same tree move its object, by its own position, to a place in the room: a mark of
/// the grid, or the middle of the floor's "top", "bottom", "left" or "right" edge.
struct GridMark : Component {
    static void Describe(Fields<GridMark>& fields) { fields("at", &GridMark::at); }

    std::string at;
};

/// A room made from rows of characters, centred on the origin: its look from a kit, its colliders, and its walkable
/// ground. The pieces are drawn without objects of their own.
class GridRoom : public Renderer {
public:
    static void Describe(Fields<GridRoom>& fields);

    Grid GetGrid() const { return Grid(m_Rows); }

    void Draw(RenderQueue& queue) const override;
    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }

private:
    struct Placed {
        const RoomPiece* piece;
        Mat4 toWorld;
        float brightness;
    };

    void Validate() const override;
    void WhenCreated() override;
    void BuildColliders(const Grid& grid);
    void PlaceMarks(const Grid& grid);
    void LayPieces() const;

    std::vector<std::string> m_Rows;
    Ref<RoomKit> m_Kit;
    Color m_Color;
    mutable std::vector<Placed> m_Placed;  ///< Laid when it is first drawn.
};

}  // namespace engine
