/*
 * Turns names from outside data into resource paths, leaving the decision on what is acceptable to
 * SafePathJoin. Refusals are logged and reported as an empty string or false, so callers must test
 * the result before using it as a path.
 */
#include "Classes/pelmora/core/ResourceNames.h"

#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace resourcenames {

std::string join(const std::string& folder, const std::string& name) {
    if (name.empty()) return folder; // no name: the folder, which loads nothing, as before
    std::string path;
    if (SafePathJoin::join(folder, name, path)) return path;
    engine::log(engine::LogLevel::Warn, "resource name refused, nothing loaded: %s + %s", folder.c_str(),
                name.c_str());
    return {};
}

bool isPlainName(const std::string& name) {
    if (SafePathJoin::isSafeRelativeName(name)) return true;
    engine::log(engine::LogLevel::Warn, "resource name refused, nothing loaded: %s", name.c_str());
    return false;
}

std::string folder(const std::string& name) {
    if (name.empty()) return {};
    if (SafePathJoin::isSafeRelativeName(name)) return name + "/";
    engine::log(engine::LogLevel::Warn, "resource folder name refused, nothing loaded from it: %s",
                name.c_str());
    return {};
}

std::string inside(const std::string& folder, const std::string& path) {
    // An empty path is an ordinary case here and is not logged.
    if (path.empty()) return {};
    std::string joined;
    // The prefix must match before substr is reached, which also guarantees that path is long
    // enough for it. For "ccbi/" and "ccbi/a/b" the part checked is "a/b".
    if (path.compare(0, folder.size(), folder) == 0 &&
        SafePathJoin::join(folder, path.substr(folder.size()), joined))
        return joined;
    engine::log(engine::LogLevel::Error, "resource path outside %s refused, nothing loaded: %s",
                folder.c_str(), path.c_str());
    return {};
}

} // namespace resourcenames
