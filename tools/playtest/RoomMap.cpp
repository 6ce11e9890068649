#include "playtest/RoomMap.h"

#include <deque>

#include "engine/navigation/NavMesh.h"

namespace playtest {
namespace {

using engine::Grid;

constexpr float kSightStep = 0.25f;
/// A shot leaves from the hero's side, and has a width.
constexpr float kShotClearance = 0.5f;

}  // namespace

RoomMap::Cell RoomMap::CellAt(Vec3 point) const {
    const engine::Vec2 half = m_Grid.HalfSize();
    return {std::clamp(engine::TruncateToInt((point.x + half.x) / Grid::kCellSize), 0, m_Grid.Columns() - 1),
            std::clamp(engine::TruncateToInt((half.y - point.z) / Grid::kCellSize), 0, m_Grid.Rows() - 1)};
}

bool RoomMap::HasLineOfFire(Vec3 from, Vec3 to) const {
    const Vec3 direction = engine::Normalized(engine::Flat(to - from));
    const Vec3 side = engine::Cross(engine::kUp, direction) * kShotClearance;
    for (float along = 0, length = engine::Length(engine::Flat(to - from)) - 1; along < length; along += kSightStep) {
        for (const Vec3& offset : {side, -side}) {
            const char symbol = m_Grid.At(CellAt(from + direction * along + offset));
            if (symbol == Grid::kBlock || symbol == Grid::kProp) return false;
        }
    }
    return true;
}

std::optional<RoomMap::Vec3> RoomMap::WayTo(Vec3 from, const std::function<bool(Vec3)>& suits) const {
    std::vector<std::optional<Cell>> cameFrom(m_Grid.Rows() * m_Grid.Columns());
    const Cell start = CellAt(from);
    cameFrom[IndexOf(start)] = start;
    for (std::deque<Cell> open{start}; !open.empty(); open.pop_front()) {
        Cell cell = open.front();
        if (suits(m_Grid.Center(cell))) {
            // The farthest point of the way that lies in plain reach.
            while (IndexOf(*cameFrom[IndexOf(cell)]) != IndexOf(start) &&
                   engine::NavMesh::Raycast(from, m_Grid.Center(cell))) {
                cell = *cameFrom[IndexOf(cell)];
            }
            return m_Grid.Center(cell);
        }
        for (const Cell step : {Cell{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
            const Cell next{cell.column + step.column, cell.row + step.row};
            if (!IsFloor(next.column, next.row) || cameFrom[IndexOf(next)]) continue;
            cameFrom[IndexOf(next)] = cell;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace playtest
