#pragma once
// What the quest list cell does to one of its bound members; an empty member is skipped.
#include <initializer_list>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

namespace questlistitem {

inline void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
inline void setVisible(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes)
        setVisible(node, visible);
}
inline void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
// An empty path leaves the picture.
inline void setImg(engine::Sprite* sprite, const std::string& path) {
    if (!path.empty()) PartsBaseObj::setImg(sprite, path.c_str());
}
inline void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

} // namespace questlistitem
