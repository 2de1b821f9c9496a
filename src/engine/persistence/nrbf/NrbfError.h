#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace tevik {

// A stream that cannot be decoded. The message says what is wrong and, when the fault sits at
// a place in the bytes, at which offset.
class NrbfError : public std::runtime_error {
public:
    NrbfError(const std::string& what, std::size_t offset);
    explicit NrbfError(const std::string& what);

    // The byte offset the fault was found at, when it has one.
    std::optional<std::size_t> Offset() const { return offset_; }

private:
    std::optional<std::size_t> offset_;
};

} // namespace tevik
