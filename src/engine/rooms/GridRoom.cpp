/*
 * Builds a room from rows of characters: colliders and walkable ground when it is created, its
 * look when it is first drawn. Creation parses the rows once and hands the grid to the collider
 * and mark steps; laying the pieces parses them again. A laid piece is kept as a pointer into the
 * kit, a matrix and a brightness, so later frames just cull and queue it. The room's colour is
 * applied on drawing, so changing it needs no new laying.
 */
#include "engine/rooms/GridRoom.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderQueue.h"
#include "engine/rooms/RoomKit.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

constexpr float kCell = Grid::kCellSize;
constexpr float kDepth = 1;  ///< Of every collider, below the floor.
/// Lobbed shots clear a block. Low obstacles and water are tall on layers that shots ignore, so that a flyer's ray
/// finds them.
constexpr float kBlockHeight = 2;
constexpr float kBarrierHeight = 8;
constexpr float kGatewayDepth = 3 * kCell;
/// The wall nearest the camera is cut down, so that it hides nothing.
constexpr float kNearWallHeight = 0.4f;
constexpr float kPieceReach = 3;
constexpr Color kShadow{0, 0, 0, 0.55f};
constexpr float kDecalHeight = 0.02f;
constexpr int kShadowOrder = -3;
constexpr int kGlowOrder = -2;

// The box reaches from `kDepth` below the floor to `height` above it: a height of 2 gives a box 3
// tall with its middle at 0.5, so from -1 to 2. A height of 0 leaves the top level with the floor.
void AddBox(Object& parent, const char* layer, const char* tag, const Grid::Area& area, float height,
            bool isTrigger = false) {
    const Ref<Object> object = Object::Create(layer, &parent);
    object->SetLayer(Layers::Index(layer));
    object->SetTag(tag);
    object->SetLocalPosition(WithY(area.center, (height - kDepth) / 2));
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize({area.size.x, height + kDepth, area.size.y});
    box->SetTrigger(isTrigger);
}

Grid::Area Between(float left, float right, float bottom, float top) {
    return {{(left + right) / 2, 0, (bottom + top) / 2}, {right - left, top - bottom}};
}

/// The four sides of a frame round that half size, `kCell` thick; the top is last.
std::array<Grid::Area, 4> Frame(Vec2 half) {
    const Vec2 outer = half + kCell;
    return {Between(-outer.x, -half.x, -outer.y, outer.y), Between(half.x, outer.x, -outer.y, outer.y),
            Between(-outer.x, outer.x, -outer.y, -half.y), Between(-outer.x, outer.x, half.y, outer.y)};
}

// The four edge names go first and lie on the floor's rim, not in a cell; 10 rows put "top" at z =
// 7.5. Any other name must be one character that the grid holds.
Vec3 PlaceOf(const Grid& grid, const std::string& name) {
    const Vec2 half = grid.HalfSize();
    if (name == "top") return {0, 0, half.y};
    if (name == "bottom") return {0, 0, -half.y};
    if (name == "left") return {-half.x, 0, 0};
    if (name == "right") return {half.x, 0, 0};
    const auto place = name.size() == 1 ? grid.Find(name[0]) : std::nullopt;
    if (!place) throw ContentError("the grid has no mark \"" + name + "\"");
    return *place;
}

/// Those of its tree, but for the ones that lie under another room.
std::vector<Ref<GridMark>> MarksOf(const GridRoom& room) {
    auto marks = room.GetObject().Root().GetComponentsInChildren<GridMark>(Include::Inactive);
    std::erase_if(marks, [&](const Ref<GridMark>& mark) {
        const auto owner = mark->GetComponentInParent<GridRoom>();
        return owner && owner.Get() != &room;
    });
    return marks;
}

// Rows are compared first, so a corner turns with the top or bottom wall. At 0 a piece looks along
// +z, which is into the room from the near side.
float WallYaw(const Grid& grid, Grid::Cell cell) {
    if (cell.row < 0) return 180;
    if (cell.row >= grid.Rows()) return 0;
    return cell.column < 0 ? 90 : 270;
}

}  // namespace

void GridRoom::Describe(Fields<GridRoom>& fields) {
    fields("rows", &GridRoom::m_Rows);
    fields("kit", &GridRoom::m_Kit);
    fields("color", &GridRoom::m_Color);
}

void GridRoom::Validate() const {
    const Grid grid = GetGrid();
    for (const auto& mark : MarksOf(*this)) PlaceOf(grid, mark->at);
}

void GridRoom::WhenCreated() {
    const Grid grid = GetGrid();
    BuildColliders(grid);
    PlaceMarks(grid);
}

void GridRoom::PlaceMarks(const Grid& grid) {
    for (const auto& mark : MarksOf(*this)) {
        // The object's local position serves as the offset from the place and is overwritten here,
        // so a second call would add to the result of the first.
        mark->SetPosition(PlaceOf(grid, mark->at) + mark->GetObject().LocalPosition());
    }
}

void GridRoom::BuildColliders(const Grid& grid) {
    const Vec2 half = grid.HalfSize();
    Object& floor = *Object::Create("Floor", &GetObject());
    AddBox(floor, "Ground", "Ground", {kZero, half * 2.0f}, 0);
    for (const auto& area : grid.Merge(std::string{Grid::kBlock, Grid::kProp})) {
        AddBox(floor, "Wall", "Undestruction", area, kBlockHeight);
    }
    for (const auto& area : grid.Merge({&Grid::kLowObstacle, 1}))
        AddBox(floor, "WallTrigger", "", area, kBarrierHeight);
    for (const auto& area : grid.Merge({&Grid::kWater, 1})) AddBox(floor, "Water", "", area, kBarrierHeight);
    floor.AddComponent<NavMesh>();

    // The gateway's ground is not under the mesh, so enemies stay out of it.
    Object& border = *Object::Create("Border", &GetObject());
    const float side = Grid::kGatewayWidth / 2;
    const float end = half.y + kGatewayDepth;
    const auto frame = Frame(half);
    // The top side of the frame is replaced by two blocks beside the gateway and a wall at its
    // end. With 9 columns each block is 4.5 wide; with 3 the gateway takes the full width, and the
    // check below drops the empty blocks.
    for (const Grid::Area& wall : {frame[0], frame[1], frame[2], Between(-half.x, -side, half.y, end),
                                   Between(side, half.x, half.y, end), Between(-half.x, half.x, end, end + kCell)}) {
        if (wall.size.x > 0) AddBox(border, "Default", "Undestruction", wall, kBarrierHeight);
    }
    AddBox(border, "Ground", "Ground", Between(-side, side, half.y, end), 0);
    // The trigger ring starts 3 units outside the floor, a cell beyond the wall's outer face, so
    // its top side covers the last cell of the gateway's depth.
    for (const Grid::Area& area : Frame(half + 2 * kCell))
        AddBox(border, "Border", "MapBorder", area, kBarrierHeight, true);
}

void GridRoom::LayPieces() const {
    const Grid grid = GetGrid();
    // The seed comes from the size alone, so the same rows and kit give the same look each time.
    RandomStream random(grid.Columns() * 31 + grid.Rows());
    for (int row = -Grid::kMargin; row < grid.Rows() + Grid::kNearMargin; ++row) {
        for (int column = -Grid::kMargin; column < grid.Columns() + Grid::kMargin; ++column) {
            const Grid::Cell cell{column, row};
            const char symbol = grid.At(cell);
            const auto lay = [&](const RoomPiece& piece) {
                const bool isWall = symbol == Grid::kWall || symbol == Grid::kCorner;
                const float yaw = isWall ? WallYaw(grid, cell) : piece.turns * random.Range(0, 360);
                Mat4 toWorld = glm::mat4_cast(AngleAxis(yaw, kUp));
                // The second column is the up axis, so this lowers the piece and keeps its
                // footprint.
                if (row >= grid.Rows()) toWorld[1] *= kNearWallHeight;
                toWorld[3] = Vec4(grid.Center(cell), 1);
                m_Placed.push_back({&piece, toWorld, 1 - random.Range(0.0f, piece.vary)});
            };
            const RoomPiece& piece = m_Kit->Pick(symbol, random.Range(0.0f, 1.0f));
            lay(piece);
            // A draw of 0 takes the first piece with a weight above 0. The `on` of that piece is
            // not followed.
            if (!piece.on.empty()) lay(m_Kit->Pick(piece.on[0], 0));
        }
    }
}

void GridRoom::Draw(RenderQueue& queue) const {
    if (!m_Kit) return;
    if (m_Placed.empty()) LayPieces();
    const Sprite soft = Sprite::Load("fx/soft");
    const Sprite glow = Sprite::Load("fx/glow");
    const auto lay = [&](const Sprite& sprite, Vec3 at, float size, Color color, Layering layering) {
        if (size > 0)
            queue.AddSprite(sprite, WithY(at, kDecalHeight), kRight * (size / 2), kForward * (size / 2), color,
                            layering);
    };
    for (const auto& [piece, toWorld, brightness] : m_Placed) {
        // The test is made at the piece's origin, so `kPieceReach` has to cover how far its parts
        // extend.
        if (!queue.Eye().MaySee(Vec3(toWorld[3]), kPieceReach)) continue;
        for (const MeshPart& part : piece->parts)
            part.AddTo(queue, toWorld, m_Color * Color{brightness, brightness, brightness});
        lay(soft, toWorld[3], piece->shadow, kShadow, {.order = kShadowOrder});
        lay(glow, toWorld * Vec4(piece->glowAt, 1), piece->glowSize, piece->glow,
            {.additive = true, .order = kGlowOrder});
    }
}

}  // namespace engine
