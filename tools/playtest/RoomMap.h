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

    explicit RoomMap(engine::Grid grid) : m_Grid(std::move(grid)) {}

    /// Whether a shot from a hero at `from`, whose muzzle is `side` to his right, clears every block and prop on its
    /// way to a target whose body reaches `reach` round `to`.
    bool HasLineOfFire(Vec3 from, Vec3 to, float reach, float side) const;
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
