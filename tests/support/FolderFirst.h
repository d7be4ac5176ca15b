#pragma once
// A folder searched before every other while the object lives. The search paths come back
// and the path and layout caches are emptied when it goes, after a failed assertion too, so
// that no later test in the binary reads from the folder.
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "file-magic-pro/CCBFileCache.h"

namespace testsupport {

class FolderFirst {
public:
    explicit FolderFirst(const std::string& folder)
        : _saved(engine::FileUtils::getInstance()->getSearchPaths()) {
        std::vector<std::string> paths = _saved;
        paths.insert(paths.begin(), folder + "/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        clearCaches();
    }
    ~FolderFirst() {
        engine::FileUtils::getInstance()->setSearchPaths(_saved);
        clearCaches();
    }
    FolderFirst(const FolderFirst&) = delete;
    FolderFirst& operator=(const FolderFirst&) = delete;

private:
    static void clearCaches() {
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCBFileCache::getInstance()->clearCache();
    }
    std::vector<std::string> _saved;
};

} // namespace testsupport
