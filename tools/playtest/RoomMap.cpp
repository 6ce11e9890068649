#include "playtest/RoomMap.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/navigation/NavMesh.h"

namespace playtest {
namespace {

using engine::Grid;
using engine::Vec2;

/// Half the widest shot of the heroes, and a little for a hero who stands a step off where he meant to.
constexpr float kShotClearance = 0.35f;

Vec2 Ground(engine::Vec3 point) { return {point.x, point.z}; }

/// Whether the segment from `from` to `to` meets the rectangle between the corners `low` and `high`.
bool Crosses(Vec2 from, Vec2 to, Vec2 low, Vec2 high) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        if (step == 0) {
            if (start < low[axis] || start > high[axis]) return false;
            continue;
        }
        const auto [near, far] = std::minmax({(low[axis] - start) / step, (high[axis] - start) / step});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = engine::SqrLength(along) > 0 ? engine::Dot(point - from, along) / engine::SqrLength(along) : 0;
    return engine::Distance(point, from + along * engine::Clamp01(share));
}

/// Whether a segment passes within `gap` of a square, which is whether it meets the square grown by that much with
/// rounded corners: the square widened, the square lengthened, or a disc round one of its corners.
bool PassesWithin(Vec2 from, Vec2 to, Vec2 center, float half, float gap) {
    if (Crosses(from, to, center - Vec2(half + gap, half), center + Vec2(half + gap, half)) ||
        Crosses(from, to, center - Vec2(half, half + gap), center + Vec2(half, half + gap))) {
        return true;
    }
    for (const Vec2& corner : {Vec2(-half, -half), Vec2(-half, half), Vec2(half, -half), Vec2(half, half)}) {
        if (DistanceToSegment(center + corner, from, to) < gap) return true;
    }
    return false;
}

}  // namespace

RoomMap::Cell RoomMap::CellAt(Vec3 point) const {
    const engine::Vec2 half = m_Grid.HalfSize();
    return {std::clamp(engine::TruncateToInt((point.x + half.x) / Grid::kCellSize), 0, m_Grid.Columns() - 1),
            std::clamp(engine::TruncateToInt((half.y - point.z) / Grid::kCellSize), 0, m_Grid.Rows() - 1)};
}

bool RoomMap::HasLineOfFire(Vec3 from, Vec3 to, float reach, Muzzle muzzle) const {
    const Vec3 flight = engine::Flat(to - from);
    const float length = engine::Length(flight);
    if (length <= reach) return true;
    const Vec3 facing = flight / length, right = engine::Cross(engine::kUp, facing);
    const Vec3 start = from + right * muzzle.side + facing * muzzle.ahead;
    const Vec3 toTarget = engine::Flat(to - start);
    const float straight = engine::Length(toTarget);
    const Vec3 heading = muzzle.isAimed && straight > 0
                             ? toTarget / straight
                             : facing * std::cos(muzzle.turn) + right * std::sin(muzzle.turn);
    // The shot is spent where it meets the target's body; one that misses it is judged as far as it passes nearest.
    const float nearest = engine::Dot(toTarget, heading);
    const float miss = engine::SqrLength(toTarget) - nearest * nearest;
    const float along = std::max(0.0f, miss < reach * reach ? nearest - std::sqrt(reach * reach - miss) : nearest);
    const Vec2 begin = Ground(start), end = Ground(start + heading * along);
    for (int row = 0; row < m_Grid.Rows(); ++row) {
        for (int column = 0; column < m_Grid.Columns(); ++column) {
            const char symbol = m_Grid.At({column, row});
            if (symbol != Grid::kBlock && symbol != Grid::kProp) continue;
            const Vec2 center = Ground(m_Grid.Center({column, row}));
            if (PassesWithin(begin, end, center, Grid::kCellSize / 2, kShotClearance)) return false;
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
