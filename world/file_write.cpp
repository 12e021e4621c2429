#include "world/file_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace filewrite {

namespace {

std::string systemError(int err) { return std::generic_category().message(err); }

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "a folder of that name is in the way";
        return false;
    }
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary name starts with a dot and the target's own name, so a
    // leftover after a crash is hidden and says what it was meant to be.
    std::string pattern = (folder / ("." + path.filename().string() + "-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        why = systemError(errno);
        return false;
    }
    const fs::path temp = pattern;
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        why = systemError(err);
        return false;
    };

    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0644;
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    if (!writeAll(fd, bytes.data(), bytes.size())) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        why = systemError(err);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        why = systemError(err);
        return false;
    }
    // The folder is not flushed as well: should the rename be lost in a
    // crash, the previous file is still there whole, and a second flush
    // would double what a write costs.
    return true;
}

}  // namespace filewrite
