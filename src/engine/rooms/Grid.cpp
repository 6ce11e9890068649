/*
 * Checks a room drawn as rows of symbols, then answers what a cell holds, where it lies in the
 * world and which rectangles its symbols form. The constructor makes sure that all rows are
 * equally long, and the other methods index them relying on that.
 */
#include "engine/rooms/Grid.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

Grid::Grid(std::vector<std::string> rows) : m_Rows(std::move(rows)) {
    if (m_Rows.empty() || Columns() % 2 == 0) throw std::invalid_argument("a room needs an odd number of columns");
    for (const std::string& row : m_Rows) {
        if (row.size() != m_Rows[0].size()) {
            throw std::invalid_argument(fmt::format("the row \"{}\" is not {} cells long", row, Columns()));
        }
        for (const char symbol : row) {
            if (IsMark(symbol) || kSymbols.find(symbol) != kSymbols.npos) continue;
            throw std::invalid_argument(fmt::format("the row \"{}\" has the unknown symbol {}", row, symbol));
        }
    }
}

char Grid::At(Cell cell) const {
    // Counts the cells past the nearer edge, and is 0 or less inside: with 9 columns, both column
    // -1 and column 9 give 1.
    const int beyondSide = std::max(-cell.column, cell.column - Columns() + 1);
    const int beyondEnd = std::max(-cell.row, cell.row - Rows() + 1);
    if (beyondSide <= 0 && beyondEnd <= 0) {
        const char symbol = m_Rows[cell.row][cell.column];
        return IsMark(symbol) ? kFloor : symbol;
    }
    // Tested before the walls, so the gateway cuts through them and goes on at any distance beyond
    // the first row.
    if (cell.row < 0 && std::abs(Center(cell).x) < kGatewayWidth / 2) return kGateway;
    if (beyondSide > 1 || beyondEnd > 1) return kOutside;
    return beyondSide == beyondEnd ? kCorner : kWall;
}

// Also holds for cells outside the grid, which At relies on.
Vec3 Grid::Center(Cell cell) const {
    return {(cell.column + 0.5f) * kCellSize - HalfSize().x, 0, HalfSize().y - (cell.row + 0.5f) * kCellSize};
}

// Answers the middle of all cells with the mark: two side by side give the point between them.
std::optional<Vec3> Grid::Find(char mark) const {
    Vec3 sum = kZero;
    float count = 0;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (m_Rows[row][column] != mark) continue;
            sum += Center({column, row});
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// Takes the widest run from each cell, then extends it down while the rows below cover it. For
// "#", the rows "##." and "###" give an area of 2 by 2 and one of 1 by 1.
std::vector<Grid::Area> Grid::Merge(std::string_view symbols) const {
    std::vector<std::string> left = m_Rows;
    const auto runEnd = [&](int row, int column) {
        return static_cast<int>(std::min(left[row].find_first_not_of(symbols, column), left[row].size()));
    };

    std::vector<Area> areas;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            const int width = runEnd(row, column) - column;
            if (width == 0) continue;
            int depth = 0;
            for (; row + depth < Rows() && runEnd(row + depth, column) >= column + width; ++depth) {
                // Clears the cells that are taken, so that no later area covers them again.
                left[row + depth].replace(column, width, width, '\0');
            }
            const Vec3 center = (Center({column, row}) + Center({column + width - 1, row + depth - 1})) / 2.0f;
            areas.push_back({center, Vec2(width, depth) * kCellSize});
        }
    }
    return areas;
}

}  // namespace engine
