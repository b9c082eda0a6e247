#pragma once

#include "CompletionBounds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bottles {

// The table behind the dynamic programmes that count a list's orders by how many bottles of each
// type they have placed (the ties of the best time, the rank of an order, the landscape): one
// layer of cells by the type-2 and type-3 bottles placed, for p1 type-1 bottles. Going through a
// layer in rising order turns it from layer p1 - 1 into layer p1 in place: a cell still holds its
// own state of the layer before when it is reached, and the cells one type-2 and one type-3
// bottle fewer already hold theirs of this layer.
template <typename TCell> class TPlacedLayers {
public:
    struct TPlaced {
        std::int64_t p1 = 0;
        std::int64_t p2 = 0;
        std::int64_t p3 = 0;
    };

    explicit TPlacedLayers(const TTypeCounts& counts)
        : counts_(counts), width_(static_cast<std::size_t>(counts[3] + 1)),
          cells_(static_cast<std::size_t>(counts[2] + 1) * width_) {}

    // Sets the cell of no bottle placed to start, then calls step(placed, cell, before) for
    // every other count placed, type 1 outermost and each count rising; before(visit) calls
    // visit(cell, type) for each type of which one bottle fewer was placed, with that cell.
    // A step that returns false ends the fill, which then returns false.
    template <typename Step> bool Fill(const TCell& start, Step step) {
        for (std::int64_t p1 = 0; p1 <= counts_[1]; ++p1) {
            for (std::int64_t p2 = 0; p2 <= counts_[2]; ++p2) {
                for (std::int64_t p3 = 0; p3 <= counts_[3]; ++p3) {
                    const std::size_t index =
                        static_cast<std::size_t>(p2) * width_ + static_cast<std::size_t>(p3);
                    if (p1 + p2 + p3 == 0) {
                        cells_[index] = start;
                        continue;
                    }
                    const auto before = [&](auto visit) {
                        if (p1 > 0) {
                            visit(cells_[index], 1);
                        }
                        if (p2 > 0) {
                            visit(cells_[index - width_], 2);
                        }
                        if (p3 > 0) {
                            visit(cells_[index - 1], 3);
                        }
                    };
                    if (!step(TPlaced{p1, p2, p3}, cells_[index], before)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // The cell of every bottle placed.
    [[nodiscard]] const TCell& Last() const { return cells_.back(); }

private:
    TTypeCounts counts_;
    std::size_t width_;
    std::vector<TCell> cells_;
};

} // namespace bottles
