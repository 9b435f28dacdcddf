// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <queue>

namespace vellisk::code {

// What a search that keeps the `count` best answers may prune against: the
// count-th smallest error offered so far, infinite until that many are in.
// A candidate farther off than this cannot enter the list.
class RankedBound {
public:
    explicit RankedBound(std::size_t count) : count_(count) {}

    double value() const { return bound_; }

    void note(double error)
    {
        if (count_ == 1) { // the usual question: no heap needed
            bound_ = std::min(bound_, error);
            return;
        }
        if (smallest_.size() < count_)
            smallest_.push(error);
        else if (error < smallest_.top()) {
            smallest_.pop();
            smallest_.push(error);
        }
        if (smallest_.size() == count_)
            bound_ = smallest_.top();
    }

private:
    std::size_t count_;
    double bound_ = HUGE_VAL;
    std::priority_queue<double> smallest_; // the count_ smallest, the largest on top
};

} // namespace vellisk::code
