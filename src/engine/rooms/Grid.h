#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A room's rows of characters, centred on the origin, with its outer wall and surroundings drawn round them.
/// Row 0 is the top of the screen; the wall and what lies beyond have indexes outside the rows.
class Grid {
public:
    static constexpr float kCellSize = 1.5f;
    /// How many cells deep the surroundings are, the wall included.
    static constexpr int kMargin = 9;
    /// Before the near wall, where a tall screen held far back sees down to the camera's own feet.
    static constexpr int kNearMargin = 14;

    static constexpr float kGatewayWidth = 3 * kCellSize;

    static constexpr char kFloor = '.';
    static constexpr char kBlock = '#';
    static constexpr char kProp = '*';
    static constexpr char kLowObstacle = 'o';
    static constexpr char kWater = '~';
    /// Floor that a kit dresses, such as the ring round a boss's arena.
    static constexpr char kInlay = ':';
    static constexpr char kWall = '=';
    static constexpr char kCorner = '+';
    static constexpr char kGateway = '^';
    static constexpr char kOutside = '_';

    /// What rows may hold besides marks.
    static constexpr std::string_view kSymbols = ".#*o~:";

    struct Cell {
        int column;
        int row;
    };
    /// A rectangle on the ground, in world units.
    struct Area {
        Vec3 center;
        Vec2 size;
    };

    /// Throws unless the rows make a rectangle of known symbols, with a middle column for the gateway.
    explicit Grid(std::vector<std::string> rows);

    /// Digits and capitals only name a place on the floor.
    static bool IsMark(char symbol) { return (symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9'); }
    /// What one walks on.
    static bool IsFloor(char symbol) { return symbol == kFloor || symbol == kInlay; }

    int Columns() const { return static_cast<int>(m_Rows[0].size()); }
    int Rows() const { return static_cast<int>(m_Rows.size()); }
    /// Half the floor's width and depth.
    Vec2 HalfSize() const { return Vec2(Columns(), Rows()) * (kCellSize / 2); }
    /// Marks read as floor.
    char At(Cell cell) const;
    Vec3 Center(Cell cell) const;
    /// The middle of all the cells that carry a mark.
    std::optional<Vec3> Find(char mark) const;
    /// Covers the floor's cells of those symbols with few rectangles.
    std::vector<Area> Merge(std::string_view symbols) const;

private:
    std::vector<std::string> m_Rows;
};

}  // namespace engine
