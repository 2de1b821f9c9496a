#pragma once

#include <cstddef>

namespace tevik {

// Where one text of a decoded stream (a string object's or a library's name) sits in the
// stream's copy of its bytes. Records keep this instead of a string of their own, so that they
// stay plain values that cost nothing to copy.
struct NrbfText {
    std::size_t start = 0;
    std::size_t length = 0;
};

} // namespace tevik
