#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/rooms/Grid.h"

namespace playtest {

/// What the autopilot knows of a room's floor: where it can walk, and what stops a shot.
class RoomMap {
public:
    using Vec3 = engine::Vec3;

    /// Where a weapon's shots leave, seen from the hero's middle as he faces his target, and how far their flight turns
    /// to his right of that line, in radians: a weapon held at one side is turned in a little. An aimed weapon's shells
    /// fly from the muzzle straight at the target instead.
    struct Muzzle {
        float side = 0;
        float ahead = 0;
        float turn = 0;
        bool isAimed = false;
    };

    explicit RoomMap(engine::Grid grid) : m_Grid(std::move(grid)) {}

    /// Whether a shot from a hero at `from`, who faces a target whose body reaches `reach` round `to`, clears every
    /// block and prop on its way from the muzzle to where it meets that body, or passes nearest it.
    bool HasLineOfFire(Vec3 from, Vec3 to, float reach, Muzzle muzzle) const;
    /// The next point to head for, on the way to the nearest cell whose middle suits. Nothing when none can be reached.
    std::optional<Vec3> WayTo(Vec3 from, const std::function<bool(Vec3)>& suits) const;

private:
    using Cell = engine::Grid::Cell;

    Cell CellAt(Vec3 point) const;
    int IndexOf(Cell cell) const { return cell.row * m_Grid.Columns() + cell.column; }
    bool IsFloor(int column, int row) const { return engine::Grid::IsFloor(m_Grid.At({column, row})); }

    engine::Grid m_Grid;
};

}  // namespace playtest
