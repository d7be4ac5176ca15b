/*
 * Passes resource lookups on to the file utilities; an empty name gives "" without asking them.
 */
#include "engine/renderer/ResourcePath.h"

#include "engine/platform/FileUtils.h"

namespace engine {

std::string resolveResourcePath(const std::string& name) {
    if (name.empty()) return "";
    return FileUtils::getInstance()->fullPathForFilename(name);
}

std::string getWritablePath() {
    return FileUtils::getInstance()->getWritablePath();
}

} // namespace engine
