#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace duskveil {

// The walls' footprints on the floor (their bounds on x and z), filed by square floor cell, so
// that the walls near a short line over the floor are found without looking at every wall of
// the level: a look costs the cells the line crosses and the walls filed in them, whatever the
// size of the level.
class WallGrid {
  public:
    struct Footprint {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };

    // The side of a cell, units; a level so large that it would need more than kMaxCellsPerSide
    // cells a side gets larger cells instead.
    static constexpr float kCellSize = 2.0f;
    static constexpr int kMaxCellsPerSide = 256;
    // Footprints and lines are widened by this much, so that one touching a cell's edge is
    // filed in (or looked for in) the cells on both sides.
    static constexpr float kMargin = 0.05f;

    // Files the footprints again; each is known by its index in `footprints`.
    void Build(std::span<const Footprint> footprints);

    // Calls `visit(index)` once for every footprint filed in a cell the line from `a` to `b`
    // crosses: every footprint the line touches, and some nearby ones it does not.
    template <typename Visit>
    void ForEachNear(glm::vec2 a, glm::vec2 b, Visit&& visit);

  private:
    int CellColumn(float x) const {
        return std::clamp(static_cast<int>((x - _origin.x) / _cell), 0, _columns - 1);
    }
    int CellRow(float z) const { return std::clamp(static_cast<int>((z - _origin.y) / _cell), 0, _rows - 1); }
    template <typename Visit>
    void VisitCell(int column, int row, Visit& visit);

    glm::vec2 _origin{0.0f};
    glm::vec2 _end{0.0f};
    float _cell = kCellSize;
    int _columns = 0;
    int _rows = 0;
    // The footprints of cell (column, row) are _entries[_cellStart[i] .. _cellStart[i + 1]) with
    // i = row * _columns + column. Kept between builds, so building again does not allocate.
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _entries;
    // Which look last visited each footprint, so a footprint filed in several cells is visited
    // once per look.
    std::vector<std::uint32_t> _seenAt;
    std::uint32_t _look = 0;
};

template <typename Visit>
void WallGrid::VisitCell(int column, int row, Visit& visit) {
    const auto cell =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    for (std::uint32_t i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) {
        const std::uint32_t index = _entries[i];
        if (_seenAt[index] != _look) {
            _seenAt[index] = _look;
            visit(static_cast<std::size_t>(index));
        }
    }
}

template <typename Visit>
void WallGrid::ForEachNear(glm::vec2 a, glm::vec2 b, Visit&& visit) {
    const glm::vec2 lo = glm::min(a, b) - kMargin;
    const glm::vec2 hi = glm::max(a, b) + kMargin;
    if (_columns == 0 || hi.x < _origin.x || hi.y < _origin.y || lo.x > _end.x || lo.y > _end.y) {
        return;  // no wall anywhere near the line
    }
    if (++_look == 0) {
        std::fill(_seenAt.begin(), _seenAt.end(), 0u);
        _look = 1;
    }
    // Column by column: the rows the line covers within the column's stretch of x.
    const float run = b.x - a.x;
    const int lastColumn = CellColumn(hi.x);
    for (int column = CellColumn(lo.x); column <= lastColumn; ++column) {
        float zLo = lo.y;
        float zHi = hi.y;
        if (std::abs(run) > 1e-6f) {
            const float x0 = std::max(lo.x, _origin.x + static_cast<float>(column) * _cell);
            const float x1 = std::min(hi.x, _origin.x + static_cast<float>(column + 1) * _cell);
            const float t0 = std::clamp((x0 - a.x) / run, 0.0f, 1.0f);
            const float t1 = std::clamp((x1 - a.x) / run, 0.0f, 1.0f);
            const float z0 = a.y + (b.y - a.y) * t0;
            const float z1 = a.y + (b.y - a.y) * t1;
            zLo = std::min(z0, z1) - kMargin;
            zHi = std::max(z0, z1) + kMargin;
        }
        const int lastRow = CellRow(zHi);
        for (int row = CellRow(zLo); row <= lastRow; ++row) {
            VisitCell(column, row, visit);
        }
    }
}

}  // namespace duskveil
