/*
 * Accepts or refuses a name one component at a time, and joins only accepted names to a root.
 */
#include "file-magic-pro/SafePathJoin.h"

#include <filesystem>

bool SafePathJoin::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An empty part stands for "a//b" or a trailing slash as in "a/", so both are refused.
        if (part.empty() || part == "." || part == "..") return false;
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7f || c == '\\') return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool SafePathJoin::isSafeRelativeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    return folder.back() == '/' && isSafeRelativeName(folder.substr(0, folder.size() - 1));
}

bool SafePathJoin::join(const std::string& root, const std::string& name, std::string& out) {
    if (root.empty() || !isSafeRelativeName(name)) return false;
    std::string base = root;
    // The slash keeps the prefix test from matching a neighbour: "/data/" is no prefix of
    // "/database/x", while "/data" would be.
    if (base.back() != '/') base += '/';
    const std::string joined = base + name;
    // Belt and braces: the normalised path must still start with the root.
    const std::string normalRoot = std::filesystem::path(base).lexically_normal().generic_string();
    const std::string normal = std::filesystem::path(joined).lexically_normal().generic_string();
    if (normal.size() <= normalRoot.size() || normal.compare(0, normalRoot.size(), normalRoot) != 0)
        return false;
    // The joined path is returned as written; the normalised form serves the comparison alone.
    out = joined;
    return true;
}
