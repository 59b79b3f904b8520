#pragma once
// Banked totals (coins, diamonds, hearts) are ints kept in the store; paying into one stops
// at the largest int instead of wrapping round to a debt.
#include <algorithm>
#include <climits>

namespace game {

// Adds `amount` (0 or more) to `total`, up to INT_MAX; returns what was added.
inline int PayInto(int& total, int amount) {
    const int added = std::min(amount, INT_MAX - std::max(total, 0));
    total += added;
    return added;
}

}  // namespace game
