// A file's bytes, whole, for tests that check a file was left exactly as it was or plant one.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

// Empty when the file cannot be read.
inline std::string ReadBytes(const std::filesystem::path& rPath) {
    std::ifstream in(rPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& rPath, const std::string& rBytes) {
    std::ofstream(rPath, std::ios::binary) << rBytes;
}

}  // namespace TestSupport
