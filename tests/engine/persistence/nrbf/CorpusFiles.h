#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The seed files of the reader's fuzz corpus, real files written by BinaryFormatter.
inline std::filesystem::path CorpusFolder() { return std::filesystem::path(TEVIK_FUZZ_CORPUS_DIR) / "nrbf"; }

inline std::vector<std::uint8_t> CorpusFile(const std::string& name) {
    std::ifstream file(CorpusFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
