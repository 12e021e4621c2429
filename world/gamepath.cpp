#include "world/gamepath.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "world/records.h"

namespace fs = std::filesystem;

namespace gamepath {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// One directory's entries by lower-cased name, refreshed when the folder's
// modification time changes. The entries that are symbolic links (or of a
// kind the listing could not tell) are noted: only a path through one of
// them can lead out of the root.
struct Listing {
    fs::file_time_type stamp;
    std::map<std::string, std::vector<std::string>> byLowerName;
    std::set<std::string> links;
};
std::map<std::string, Listing> cache;

const Listing* listing(const fs::path& dir) {
    std::error_code ec;
    auto stamp = fs::last_write_time(dir, ec);
    if (ec) return nullptr;
    auto key = dir.string();
    auto it = cache.find(key);
    if (it != cache.end() && it->second.stamp == stamp) return &it->second;
    Listing l;
    l.stamp = stamp;
    for (fs::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec)) {
        std::string name = d->path().filename().string();
        std::error_code typeEc;
        if (d->is_symlink(typeEc) || typeEc) l.links.insert(name);
        l.byLowerName[lower(name)].push_back(name);
    }
    if (ec) return nullptr;
    for (auto& [k, names] : l.byLowerName) std::sort(names.begin(), names.end());
    return &(cache[key] = std::move(l));
}

// The entry of dir that matches name without regard to case: the exact
// spelling when it exists, else the first in sorted order.
std::optional<std::string> matchEntry(const fs::path& dir, const std::string& name, bool& link) {
    const Listing* l = listing(dir);
    if (!l) return std::nullopt;
    auto it = l->byLowerName.find(lower(name));
    if (it == l->byLowerName.end()) {
        // A file made within the folder's time-stamp tick: read it again once.
        cache.erase(dir.string());
        l = listing(dir);
        if (!l) return std::nullopt;
        it = l->byLowerName.find(lower(name));
        if (it == l->byLowerName.end()) return std::nullopt;
    }
    const std::string* match = &it->second.front();
    for (const auto& n : it->second)
        if (n == name) match = &n;
    if (l->links.count(*match)) link = true;
    return *match;
}

// Splits on "\" and "/"; nullopt for a path that tries to leave the root.
std::optional<std::vector<std::string>> components(std::string_view gamePath) {
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&]() -> bool {
        // Empty parts come from leading, doubled or trailing separators and are dropped like ".".
        if (cur.empty() || cur == ".") {
            cur.clear();
            return true;
        }
        // Refused even where the path would come back below the root, as in "A/../B".
        if (cur == "..") return false;
        parts.push_back(cur);
        cur.clear();
        return true;
    };
    for (char c : gamePath) {
        if (c == '\\' || c == '/') {
            if (!flush()) return std::nullopt;
        } else if (c == '\0') {
            return std::nullopt;
        } else {
            cur += c;
        }
    }
    // The last component has no separator after it, so it is added here.
    if (!flush()) return std::nullopt;
    // A drive letter ("C:") names another disk, not a folder of the root.
    if (!parts.empty() && parts.front().size() >= 2 && parts.front()[1] == ':') return std::nullopt;
    return parts;
}

bool insideRoot(const fs::path& candidate) {
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root(), ec);
    if (ec) return false;
    // weakly_canonical accepts a path whose end does not exist yet, which a new file to write
    // needs.
    fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    auto r = realRoot.lexically_normal().string();
    auto c = real.lexically_normal().string();
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    // The separator after the prefix matters: with root /game, /game2/x begins with the same text
    // but is outside.
    return c == r || (c.size() > r.size() && c.compare(0, r.size(), r) == 0 && c[r.size()] == '/');
}

std::optional<fs::path> walk(std::string_view gamePath, bool forWrite) {
    auto parts = components(gamePath);
    if (!parts) return std::nullopt;
    fs::path at = root();
    // Every component is an entry of the folder before it and none is "..",
    // so a path through no symbolic link stays below the root; only one
    // through a link needs the (costly) resolution of the real path.
    bool throughLink = false;
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const std::string& name = (*parts)[i];
        bool last = i + 1 == parts->size();
        auto match = matchEntry(at, name, throughLink);
        if (match) {
            at /= *match;
        } else if (last && forWrite) {
            at /= name;
        } else {
            return std::nullopt;
        }
    }
    if (throughLink && !insideRoot(at)) return std::nullopt;
    return at;
}

// The answers of the running pass, by game path, for the root they were
// found in.
struct PassMemo {
    int depth = 0;
    unsigned long number = 0;
    unsigned long last = 0;
    std::string root;
    std::map<std::string, std::optional<fs::path>, std::less<>> answers;
};
PassMemo memo;

}  // namespace

Pass::Pass() {
    if (memo.depth++ == 0) {
        memo.number = ++memo.last;
        memo.answers.clear();
    }
}

Pass::~Pass() {
    if (--memo.depth == 0) {
        memo.number = 0;
        memo.answers.clear();
    }
}

unsigned long currentPass() { return memo.number; }

fs::path root() {
    if (!rootPath.empty()) return fs::path(rootPath);
    std::error_code ec;
    auto cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

std::optional<fs::path> resolve(std::string_view gamePath) {
    if (memo.depth == 0) return walk(gamePath, false);
    if (memo.root != rootPath) {
        memo.answers.clear();
        memo.root = rootPath;
    }
    if (auto it = memo.answers.find(gamePath); it != memo.answers.end()) return it->second;
    auto found = walk(gamePath, false);
    memo.answers.emplace(std::string(gamePath), found);
    return found;
}

std::optional<fs::path> resolveForWrite(std::string_view gamePath) {
    memo.answers.clear();
    auto parts = components(gamePath);
    if (!parts || parts->empty()) return std::nullopt;
    return walk(gamePath, true);
}

void clearCache() {
    cache.clear();
    memo.answers.clear();
}

}  // namespace gamepath
