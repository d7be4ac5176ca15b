#pragma once
// How the suggestion box's scrolling lists (the suggestions, the categories) lay out their rows.
#include <vector>

class SpriteBuilderScrollBar;
namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace suggestionbox {

// Stacks the rows in the scroll view, the first at the bottom, grows its content to them and
// scrolls to its top; then adds a scroll bar over it to barHolder. The bar, or null.
SpriteBuilderScrollBar* stackRows(engine::ScrollView* view, const std::vector<engine::Node*>& rows,
                                  engine::Node* barHolder);

} // namespace suggestionbox
