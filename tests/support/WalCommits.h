// Counts the transactions committed to an SQLite file in WAL mode, by reading its -wal as another
// program would: every commit ends with a frame whose header holds the database size, and the
// frames of the current pass carry the salts of the -wal's header. (SQLite's data_version only
// tells that something changed, not how many commits did.) Valid until the -wal is restarted
// after a checkpoint, which takes a thousand pages of writes: far more than a test makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace TestSupport {

inline int WalCommits(const std::filesystem::path& rDatabase) {
    std::ifstream in(rDatabase.string() + "-wal", std::ios::binary);
    auto u32 = [](const unsigned char* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    };
    unsigned char header[32];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    const uint32_t pageSize = u32(header + 8);
    int commits = 0;
    for (unsigned char frame[24]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        if (u32(frame + 8) != u32(header + 16) || u32(frame + 12) != u32(header + 20)) break;  // an older pass
        if (u32(frame + 4) != 0) ++commits;
        in.seekg(pageSize, std::ios::cur);
    }
    return commits;
}

}  // namespace TestSupport
