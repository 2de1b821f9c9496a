#pragma once

#include <string_view>

namespace tevik {

// Equality of two short keys, checking the length and the first letter before the rest: the
// rules name conditions and results at every step, and nearly every other key in a table
// differs from the one looked for in one of the two.
inline bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

} // namespace tevik
