/*
 * Turns relative paths into real files under one root while matching existing names without regard
 * to letter case. A path is split into components, folderOf() walks them from the root and lets
 * entry() look up or rename each one, and the final write compares bytes before it replaces
 * anything. A failure to list, create, rename or write is thrown as WriteError, so the steps after
 * it do not run.
 */
#include "tools/artgen/root_writer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace artgen {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares sizes first, so a file of another length is not read. A missing file counts as
// different, and so does one that cannot be read, unless the wanted bytes are empty.
bool sameBytes(const fs::path& file, const QByteArray& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    if (fs::file_size(file, ec) != static_cast<std::uintmax_t>(bytes.size()) || ec) return false;
    std::ifstream in(file, std::ios::binary);
    QByteArray have(bytes.size(), '\0');
    if (!in.read(have.data(), have.size())) return bytes.isEmpty();
    return have == bytes;
}

void makeExecutable(const fs::path& file) {
    constexpr fs::perms mode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    std::error_code ec;
    if (fs::status(file, ec).permissions() == mode) return;
    fs::permissions(file, mode, fs::perm_options::replace, ec);
    if (ec) throw WriteError("cannot make " + file.string() + " executable: " + ec.message());
}

}  // namespace

std::vector<std::string> splitRelative(std::string_view path) {
    std::vector<std::string> parts;
    if (!path.empty() && (path.front() == '/' || path.front() == '\\'))
        throw WriteError("not a relative path: " + std::string(path));
    std::string cur;
    // Empty components are skipped, so "SLI//il/" gives "SLI" and "il". A colon is refused along
    // with the dots, which keeps out drive prefixes such as "C:".
    auto flush = [&] {
        if (cur.empty()) return;
        if (cur == "." || cur == ".." || cur.find(':') != std::string::npos)
            throw WriteError("bad path component in " + std::string(path));
        parts.push_back(cur);
        cur.clear();
    };
    for (char c : path) {
        if (c == '/' || c == '\\')
            flush();
        else
            cur += c;
    }
    flush();
    if (parts.empty()) throw WriteError("empty path");
    return parts;
}

RootWriter::RootWriter(fs::path root) : root_(std::move(root)) {}

fs::path RootWriter::entry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    const std::string want = lower(name);
    std::vector<fs::path> variants;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string have = it->path().filename().string();
        if (lower(have) == want) variants.push_back(it->path());
    }
    if (ec) throw WriteError("cannot list " + dir.string() + ": " + ec.message());
    const fs::path target = dir / name;
    // An exact match wins even when other spellings stand beside it. Without one, several variants
    // are an error, as nothing tells which to rename.
    for (const fs::path& v : variants)
        if (v.filename() == name) return target;
    if (variants.size() > 1)
        throw WriteError("several spellings of " + target.string() + " exist; remove all but one");
    if (variants.size() == 1) {
        fs::rename(variants.front(), target, ec);
        if (ec) throw WriteError("cannot rename " + variants.front().string() + ": " + ec.message());
    }
    return target;
}

fs::path RootWriter::folderOf(const std::vector<std::string>& parts, std::size_t count) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) throw WriteError("cannot create " + root_.string() + ": " + ec.message());
    fs::path at = root_;
    // With a count of 0, as for a file directly in the root, the loop is skipped and the root
    // itself comes back.
    for (std::size_t i = 0; i < count; ++i) {
        at = entry(at, parts[i]);
        if (fs::is_directory(at, ec)) continue;
        if (fs::exists(at, ec)) throw WriteError(at.string() + " is a file, not a folder");
        fs::create_directory(at, ec);
        if (ec) throw WriteError("cannot create " + at.string() + ": " + ec.message());
    }
    return at;
}

fs::path RootWriter::makeFolder(std::string_view relative) {
    auto parts = splitRelative(relative);
    return folderOf(parts, parts.size());
}

bool RootWriter::writeFileIfAbsent(std::string_view relative, const QByteArray& bytes) {
    auto parts = splitRelative(relative);
    // entry() settles the spelling before the existence test, so a file kept under other letter
    // case is found on a case-sensitive disk too.
    const fs::path target = entry(folderOf(parts, parts.size() - 1), parts.back());
    std::error_code ec;
    if (fs::exists(target, ec)) return false;
    return writeFile(relative, bytes);
}

bool RootWriter::writeFile(std::string_view relative, const QByteArray& bytes) {
    auto parts = splitRelative(relative);
    const fs::path dir = folderOf(parts, parts.size() - 1);
    const fs::path target = entry(dir, parts.back());
    const bool script = bytes.startsWith("#!");
    if (sameBytes(target, bytes)) {
        if (script) makeExecutable(target);
        return false;
    }

    // The temporary file shares the target's folder so that the rename stays within one file
    // system.
    const fs::path temp = dir / ("." + parts.back() + ".artgen-tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
        // Flushing here brings buffered write errors into the stream state before it is tested.
        out.flush();
        if (!out) throw WriteError("cannot write " + temp.string());
    }
    // The mode is set before the rename, so the script is executable from the moment it appears
    // under its name.
    if (script) makeExecutable(temp);
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw WriteError("cannot replace " + target.string());
    }
    return true;
}

}  // namespace artgen
