#pragma once
// The letters of a typing label as they stand in the scene.
#include <vector>

#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/scene/Node.h"

namespace testsupport {

// One cell a character under the label's text sprite; none before the text is laid out.
inline std::vector<engine::Node*> letterCells(const CharByCharLabel* label) {
    const auto& children = label->getChildren();
    return children.empty() ? std::vector<engine::Node*>{} : children.front()->getChildren();
}

// How many of those cells are visible.
inline int visibleLetters(const CharByCharLabel* label) {
    int n = 0;
    for (const engine::Node* cell : letterCells(label))
        if (cell->isVisible()) ++n;
    return n;
}

} // namespace testsupport
