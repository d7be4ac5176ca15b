#pragma once
// The layout members of the key-item popups, kept by layout name with a reference each,
// and the centring of a row of labels.
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class KeyquestPopupMembers {
public:
    void bind(const char* name, engine::Node* node) {
        if (name && node) _nodes[name] = node;
    }
    engine::Node* node(const std::string& name) const {
        auto it = _nodes.find(name);
        return it == _nodes.end() ? nullptr : it->second.get();
    }
    // A member of another kind than asked for reads as absent.
    engine::Label* label(const std::string& name) const { return dynamic_cast<engine::Label*>(node(name)); }
    engine::Sprite* sprite(const std::string& name) const {
        return dynamic_cast<engine::Sprite*>(node(name));
    }
    void setText(const std::string& name, const std::string& text) const {
        if (engine::Label* l = label(name)) l->setString(text);
    }
    void setVisible(const std::string& name, bool visible) const {
        if (engine::Node* n = node(name)) n->setVisible(visible);
    }
    // The labels side by side from x 0, the row moved left by half their width.
    static void alignLabels(engine::Node* row, const std::vector<engine::Label*>& labels) {
        float x = 0;
        for (engine::Label* l : labels) {
            if (!l) continue;
            l->setPositionX(x);
            x += l->getContentSize().width;
        }
        if (row) row->setPositionX(-x / 2);
    }
    std::vector<engine::Label*> labels(const std::string& prefix, int count) const {
        std::vector<engine::Label*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(label(prefix + "[" + std::to_string(i) + "]"));
        return out;
    }

private:
    std::map<std::string, engine::RefPtr<engine::Node>> _nodes;
};
