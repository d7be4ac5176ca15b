/*
 * Builds a downward stack inside a container node, which is lifted to the layout's new top edge as
 * each cell is added.
 */
#include "Classes/pelmora/parts/guild/basis/GuildNewsLayout.h"

#include <algorithm>

GuildNewsLayout* GuildNewsLayout::create() {
    return engine::createAutoreleased<GuildNewsLayout>();
}

bool GuildNewsLayout::init() {
    if (!Node::init()) return false;
    _container = engine::Node::create();
    if (!_container) return false;
    addChild(_container);
    return true;
}

void GuildNewsLayout::addCellNode(engine::Node* cell) {
    if (!cell || !_container) return;
    const engine::Size cellSize = cell->getContentSize();
    engine::Size size = getContentSize();
    size.height += cellSize.height;
    size.width = std::max(size.width, cellSize.width);
    setContentSize(size);
    cell->setAnchorPoint(engine::Vec2(0, 0));
    // Cells of 100 and 60 get y -100 and -160. The container ends at 160, so the first covers 60
    // to 160 and the second 0 to 60.
    cell->setPosition(0, -size.height);
    _container->addChild(cell);
    // The container's origin sits at the top edge, so the stack grows downwards from there.
    _container->setPosition(0, size.height);
}
