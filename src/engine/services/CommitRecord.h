#pragma once

#include "engine/services/DataFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

// The small file that decides a commit of several files: it names each new file's temporary,
// the name it is to take and a checksum of its bytes. Once it is on disk the commit has
// happened, whatever the renames that follow have done; a start that finds it finishes the
// renames. Names are relative to the data folder.
class CommitRecord {
public:
    struct Entry {
        std::string temporary;
        std::string final;
        std::uint64_t size = 0;
        std::uint64_t checksum = 0;
    };

    std::vector<Entry> entries;

    // The record's text. The last line holds a checksum of the lines before it, so a record
    // that lost its end (or any byte) does not parse.
    std::string Text() const;
    // The record that `text` holds, or nothing when it is not a whole record or names a file
    // outside the folder (an absolute name, or one with a ".." part).
    static std::optional<CommitRecord> Parse(std::string_view text);
    // 64-bit FNV-1a over the bytes: cheap, and enough to tell a file that is not the one written.
    static std::uint64_t Checksum(const std::uint8_t* data, std::size_t size);
    static std::uint64_t Checksum(const Bytes& bytes) {
        return Checksum(bytes.data(), bytes.size());
    }
};

} // namespace tevik
