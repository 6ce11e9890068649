#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

/// One look of one cell. It stands on the cell's middle; a wall piece faces the room with its +z.
struct RoomPiece {
    static void Describe(Fields<RoomPiece>& fields);

    std::vector<MeshPart> parts;
    int weight = 1;       ///< Against the symbol's other looks.
    std::string on;       ///< The symbol whose first piece is drawn under it, if any.
    float turns = 0;      ///< It is turned by a random multiple of this many degrees.
    float vary = 0;       ///< It is darkened by up to this share.
    float shadow = 0;     ///< The width of a dark spot under it.
    Color glow = kClear;  ///< A light on the ground,
    float glowSize = 0;   ///< this wide,
    Vec3 glowAt;          ///< and here.
};

/// The look of a world's rooms: for each symbol of a grid, the pieces to choose from.
class RoomKit : public Component {
public:
    static void Describe(Fields<RoomKit>& fields) { fields("pieces", &RoomKit::m_Pieces); }

    /// `draw` lies in [0, 1).
    const RoomPiece& Pick(char symbol, float draw) const;

private:
    void Validate() const override;

    std::map<std::string, std::vector<RoomPiece>> m_Pieces;
};

}  // namespace engine
