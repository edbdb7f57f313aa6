/*
 * Sorts wall footprints into a uniform floor grid that ForEachNear then reads. Build fits the grid
 * around all footprints, counts how many fall in each cell, turns the counts into start offsets,
 * and writes the footprint indices into one shared array. Each Build replaces the previous grid,
 * and the indices refer to the order of the span it was given.
 */
#include "game/gameplay/looks/WallGrid.h"

#include <cmath>

namespace duskveil {

void WallGrid::Build(std::span<const Footprint> footprints) {
    // With zero columns ForEachNear returns at once, so an empty level needs no cell arrays.
    _columns = _rows = 0;
    if (footprints.empty()) {
        return;
    }
    glm::vec2 lo = footprints.front().min;
    glm::vec2 hi = footprints.front().max;
    for (const Footprint& footprint : footprints) {
        lo = glm::min(lo, footprint.min);
        hi = glm::max(hi, footprint.max);
    }
    _origin = lo - kMargin;
    _end = hi + kMargin;
    const glm::vec2 extent = _end - _origin;
    // A 1024 unit side gives 1024 / 256 = 4 unit cells; up to 512 units the cells stay at 2.
    _cell = std::max({kCellSize, extent.x / static_cast<float>(kMaxCellsPerSide),
                      extent.y / static_cast<float>(kMaxCellsPerSide)});
    _columns = std::max(1, static_cast<int>(std::ceil(extent.x / _cell)));
    _rows = std::max(1, static_cast<int>(std::ceil(extent.y / _cell)));

    // Counted first, then filed: one flat list for all cells.
    const auto cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _cellStart.assign(cells + 1, 0u);
    const auto forEachCellOf = [this](const Footprint& footprint, auto&& file) {
        const int lastColumn = CellColumn(footprint.max.x + kMargin);
        const int lastRow = CellRow(footprint.max.y + kMargin);
        for (int row = CellRow(footprint.min.y - kMargin); row <= lastRow; ++row) {
            for (int column = CellColumn(footprint.min.x - kMargin); column <= lastColumn; ++column) {
                file(static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
                     static_cast<std::size_t>(column));
            }
        }
    };
    for (const Footprint& footprint : footprints) {
        // Counts go one slot late, so the running sum below leaves each cell's start in its own
        // slot: counts 2, 0, 3 become 0, 2, 2, 5.
        forEachCellOf(footprint, [this](std::size_t cell) { ++_cellStart[cell + 1]; });
    }
    for (std::size_t cell = 0; cell < cells; ++cell) {
        _cellStart[cell + 1] += _cellStart[cell];
    }
    _entries.resize(_cellStart[cells]);
    std::vector<std::uint32_t>& next = _seenAt;  // borrowed as each cell's fill point
    next.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t index = 0; index < footprints.size(); ++index) {
        forEachCellOf(footprints[index],
                      [&](std::size_t cell) { _entries[next[cell]++] = static_cast<std::uint32_t>(index); });
    }
    // Ends the borrowing: one mark per footprint again, and zero means unseen because the first
    // look is number 1.
    _seenAt.assign(footprints.size(), 0u);
    _look = 0;
}

}  // namespace duskveil
