/*
 * Appends the offset to the message, as in "bad record at byte 12", and keeps it for Offset().
 */
#include "engine/persistence/nrbf/NrbfError.h"

namespace tevik {

NrbfError::NrbfError(const std::string& what, std::size_t offset)
    : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}

NrbfError::NrbfError(const std::string& what) : std::runtime_error(what) {}

} // namespace tevik
