#pragma once
// A copy of one layout file changed by the test, found before the original while the object
// lives: for the roads an older or damaged layout takes (a member left out, a node of another
// class under a member's name).
#include <cjson/cJSON.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "file-magic-pro/CCBFileCache.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class EditedLayout {
public:
    // layout: "ccbi/scene/event/EventRewardLayer" (no extension); edit changes the parsed file
    // and returns false when what it looks for is not there. ok() is false when the layout
    // cannot be read or the edit found nothing.
    EditedLayout(const std::string& layout, const std::function<bool(cJSON* root)>& edit)
        : _saved(engine::FileUtils::getInstance()->getSearchPaths()) {
        const std::string relative = layout + ".ccbi";
        std::ifstream in(engine::FileUtils::getInstance()->fullPathForFilename(relative), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        cJSON* root = cJSON_Parse(bytes.str().c_str());
        if (!root || !edit(root)) {
            cJSON_Delete(root);
            return;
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
    ~EditedLayout() {
        engine::FileUtils::getInstance()->setSearchPaths(_saved);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCBFileCache::getInstance()->clearCache();
    }
    EditedLayout(const EditedLayout&) = delete;
    EditedLayout& operator=(const EditedLayout&) = delete;

    bool ok() const { return _ok; }

    // The node object bound under member, searched from node down; null when none is.
    static cJSON* findMember(cJSON* node, const std::string& member) {
        if (!node) return nullptr;
        const cJSON* bound = cJSON_GetObjectItem(node, "member");
        const cJSON* name = bound ? cJSON_GetObjectItem(bound, "name") : nullptr;
        if (cJSON_IsString(name) && member == name->valuestring) return node;
        cJSON* children = cJSON_GetObjectItem(node, "children");
        for (int i = 0; i < cJSON_GetArraySize(children); ++i)
            if (cJSON* found = findMember(cJSON_GetArrayItem(children, i), member)) return found;
        return nullptr;
    }
    // Edits that leave a member unbound, or bind it to a node of another class.
    static std::function<bool(cJSON*)> withoutMember(const std::string& member) {
        return [member](cJSON* root) {
            cJSON* node = findMember(cJSON_GetObjectItem(root, "root"), member);
            if (!node) return false;
            cJSON_DeleteItemFromObject(node, "member");
            return true;
        };
    }
    static std::function<bool(cJSON*)> memberAsClass(const std::string& member,
                                                     const std::string& className) {
        return [member, className](cJSON* root) {
            cJSON* node = findMember(cJSON_GetObjectItem(root, "root"), member);
            if (!node) return false;
            cJSON_ReplaceItemInObject(node, "class", cJSON_CreateString(className.c_str()));
            return true;
        };
    }

private:
    std::vector<std::string> _saved;
    TempDir _folder{"layout"};
    bool _ok = false;
};

} // namespace testsupport
