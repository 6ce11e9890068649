/*
 * Chooses a piece for a grid symbol by weight. Validation ensures that the symbols a grid can
 * return have at least one piece, which `Pick` relies on.
 */
#include "engine/rooms/RoomKit.h"

#include "engine/rooms/Grid.h"

namespace engine {

void RoomPiece::Describe(Fields<RoomPiece>& fields) {
    fields("parts", &RoomPiece::parts);
    fields("weight", &RoomPiece::weight);
    fields("on", &RoomPiece::on);
    fields("turns", &RoomPiece::turns);
    fields("vary", &RoomPiece::vary);
    fields("shadow", &RoomPiece::shadow);
    fields("glow", &RoomPiece::glow);
    fields("glowSize", &RoomPiece::glowSize);
    fields("glowAt", &RoomPiece::glowAt);
}

const RoomPiece& RoomKit::Pick(char symbol, float draw) const {
    const std::vector<RoomPiece>& pieces = m_Pieces.at({symbol});
    int total = 0;
    for (const RoomPiece& piece : pieces) total += piece.weight;
    // With weights 1 and 3 a draw of 0.5 gives 2, then 1, then -2, so the second piece is taken.
    float left = draw * total;
    for (const RoomPiece& piece : pieces) {
        if ((left -= piece.weight) < 0) return piece;
    }
    // Reached when the weights add up to 0 or rounding leaves a remainder.
    return pieces.back();
}

void RoomKit::Validate() const {
    const std::string border{Grid::kWall, Grid::kCorner, Grid::kGateway, Grid::kOutside};
    for (const char symbol : std::string(Grid::kSymbols) + border) {
        const auto pieces = m_Pieces.find({symbol});
        if (pieces == m_Pieces.end() || pieces->second.empty())
            throw ContentError(std::string("it has no piece for ") + symbol);
    }
}

}  // namespace engine
