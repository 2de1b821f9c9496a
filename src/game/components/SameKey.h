#pragma once

#include <string_view>

namespace tevik {

// Equality of two short keys, checking the length and the first letter before the rest: the
// rules name conditions and results at every step, and nearly every other key in a table
// differs from the one looked for in one of the two. The linker keeps one copy of equal
// literals, so a key the rules name is often the table's own text, which needs no comparison.
inline bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.data() == b.data() || a.empty() || (a[0] == b[0] && a == b));
}

} // namespace tevik
