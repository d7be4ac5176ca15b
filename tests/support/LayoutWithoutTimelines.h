#pragma once
// A copy of one layout file without some of its timelines, found before the original while the
// object lives: for the roads a layout that lacks a timeline takes (an older or damaged file).
#include <cjson/cJSON.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "file-magic-pro/CCBFileCache.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class LayoutWithoutTimelines {
public:
    // layout: "ccbi/parts/mission/CelebrationPopup" (no extension). ok() is false when the
    // layout cannot be read or copied.
    LayoutWithoutTimelines(const std::string& layout, const std::vector<std::string>& timelines)
        : _saved(engine::FileUtils::getInstance()->getSearchPaths()) {
        const std::string relative = layout + ".ccbi";
        std::ifstream in(engine::FileUtils::getInstance()->fullPathForFilename(relative), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        cJSON* root = cJSON_Parse(bytes.str().c_str());
        cJSON* sequences = root ? cJSON_GetObjectItem(root, "sequences") : nullptr;
        if (!sequences) {
            cJSON_Delete(root);
            return;
        }
        for (int i = cJSON_GetArraySize(sequences) - 1; i >= 0; --i) {
            const cJSON* name = cJSON_GetObjectItem(cJSON_GetArrayItem(sequences, i), "name");
            for (const std::string& dropped : timelines)
                if (cJSON_IsString(name) && dropped == name->valuestring) {
                    cJSON_DeleteItemFromArray(sequences, i);
                    break;
                }
        }
        char* text = cJSON_Print(root);
        _folder.write(relative, text);
        cJSON_free(text);
        cJSON_Delete(root);
        engine::FileUtils::getInstance()->addSearchPath(_folder.path() + "/", true);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCBFileCache::getInstance()->clearCache();
        _ok = true;
    }
    ~LayoutWithoutTimelines() {
        engine::FileUtils::getInstance()->setSearchPaths(_saved);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCBFileCache::getInstance()->clearCache();
    }
    LayoutWithoutTimelines(const LayoutWithoutTimelines&) = delete;
    LayoutWithoutTimelines& operator=(const LayoutWithoutTimelines&) = delete;

    bool ok() const { return _ok; }

private:
    std::vector<std::string> _saved;
    TempDir _folder{"layout"};
    bool _ok = false;
};

} // namespace testsupport
