// What the generator's tests share: the bytes of a file, and the game's root
// pointed at another folder for as long as a scope lasts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <QByteArray>

#include "platform/pictures.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace artgen_testing {

inline QByteArray readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Little-endian fields of a file's bytes.
inline std::uint32_t le32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
inline std::uint16_t le16(const QByteArray& b, int at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// While it lives, the game reads its files below root (the build's generated
// root unless told otherwise); the path and picture caches are emptied on the
// way in and out, so nothing read from one root is served from the other.
class RootSwitch {
public:
    explicit RootSwitch(std::string root = VK_GAME_ROOT) : saved_(rootPath) {
        rootPath = std::move(root);
        clearCaches();
    }
    ~RootSwitch() {
        rootPath = saved_;
        clearCaches();
    }
    RootSwitch(const RootSwitch&) = delete;
    RootSwitch& operator=(const RootSwitch&) = delete;

private:
    static void clearCaches() {
        gamepath::clearCache();
        pictures::clearCache();
    }
    std::string saved_;
};

}  // namespace artgen_testing
