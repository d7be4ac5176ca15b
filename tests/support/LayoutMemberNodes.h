#pragma once
// The node a layout file binds under a member name, found in a node tree read from that file
// by the place the member has in the file: how tests look at what a class's typed members
// show without the class giving them out.
#include <cjson/cJSON.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace testsupport {

class LayoutMemberNodes {
public:
    // root: a node read from layout, "ccbi/parts/main/UsingKeyPopup" (no extension), found on
    // the search path.
    LayoutMemberNodes(engine::Node* root, const std::string& layout) : _root(root) {
        std::ifstream in(engine::FileUtils::getInstance()->fullPathForFilename(layout + ".ccbi"),
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (cJSON* doc = cJSON_Parse(bytes.str().c_str())) {
            std::vector<int> path;
            collect(cJSON_GetObjectItem(doc, "root"), path);
            cJSON_Delete(doc);
        }
    }

    // The node bound under member; null when the file binds no such member.
    engine::Node* node(const std::string& member) const {
        auto it = _paths.find(member);
        if (it == _paths.end()) return nullptr;
        engine::Node* at = _root;
        for (int i : it->second) {
            if (!at) return nullptr;
            at->sortAllChildren();
            const auto& children = at->getChildren();
            if (i >= static_cast<int>(children.size())) return nullptr;
            at = children[static_cast<std::size_t>(i)];
        }
        return at;
    }
    engine::Label* label(const std::string& member) const {
        return dynamic_cast<engine::Label*>(node(member));
    }
    // The text of the label bound under member; "<none>" when there is none.
    std::string text(const std::string& member) const {
        engine::Label* l = label(member);
        return l ? l->getString() : "<none>";
    }
    bool shown(const std::string& member) const {
        engine::Node* n = node(member);
        return n && n->isVisible();
    }

private:
    // Children in the order the node keeps them: by z, then in the order they were added.
    void collect(const cJSON* json, std::vector<int>& path) {
        const cJSON* bound = cJSON_GetObjectItem(json, "member");
        const cJSON* name = bound ? cJSON_GetObjectItem(bound, "name") : nullptr;
        if (cJSON_IsString(name)) _paths.emplace(name->valuestring, path);
        const cJSON* children = cJSON_GetObjectItem(json, "children");
        std::vector<std::pair<int, const cJSON*>> order;
        for (int i = 0; i < cJSON_GetArraySize(children); ++i) {
            const cJSON* child = cJSON_GetArrayItem(children, i);
            const cJSON* z = cJSON_GetObjectItem(child, "z");
            order.emplace_back(cJSON_IsNumber(z) ? z->valueint : 0, child);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            path.push_back(static_cast<int>(i));
            collect(order[i].second, path);
            path.pop_back();
        }
    }

    engine::Node* _root;
    std::map<std::string, std::vector<int>> _paths;
};

// The node a layout binds under member, as its class; null when it binds none or another class.
template <class T> T* memberOf(engine::Node* root, const std::string& layout, const std::string& member) {
    return dynamic_cast<T*>(LayoutMemberNodes(root, layout).node(member));
}

} // namespace testsupport
