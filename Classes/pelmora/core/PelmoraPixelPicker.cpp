/*
 * Lifts a node out of its parent, draws it alone into a cleared window-sized target, reads the
 * alpha of one pixel through a PixelReadNode and puts the node back. nodePick repeats this along a
 * list and stops at the first opaque hit, so list order decides between overlapping nodes.
 */
#include "Classes/pelmora/core/PelmoraPixelPicker.h"

#include "Classes/pelmora/core/PixelReadNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

bool PelmoraPixelPicker::isPointTransparent(engine::Node* node, const engine::Vec2& point) {
    if (!node) return true;
    engine::Director* director = engine::Director::getInstance();
    engine::Node* parent = node->getParent();
    // Position, order and world place are read before the removal, while the parent is still
    // known.
    const engine::Vec2 position = node->getPosition();
    const int zOrder = node->getLocalZOrder();
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(position) : position;

    node->retain(); // the parent lets go of it for the render
    // With clean-up: what the node runs (actions, scheduled callbacks) stops here.
    node->removeFromParentAndCleanup(true);
    node->setPosition(world);

    // The reader works in pixels: point (100, 50) at scale 2 reads (200, 100).
    const float scale = director->getContentScaleFactor();
    PixelReadNode* reader =
        PixelReadNode::create(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
    const engine::Size win = director->getWinSize();
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(win.width), static_cast<int>(win.height),
        engine::Texture2D::getDefaultAlphaPixelFormat(), engine::GL_DEPTH24_STENCIL8);
    // Stays true when the target or the reader cannot be created.
    bool transparent = true;
    if (target && reader) {
        target->setKeepMatrix(true);
        target->beginWithClear(0, 0, 0, 0);
        // The node is visited before the reader, so its drawing comes first; the pixel is fetched
        // only after render().
        node->visit();
        reader->visit();
        target->end();
        engine::Renderer::getInstance()->render();
        transparent = reader->getPixel()[3] == 0;
    }

    // The local position returns before the node rejoins its parent, and release comes last so
    // that the parent already holds it.
    node->setPosition(position);
    if (parent) parent->addChild(node, zOrder);
    node->release();
    return transparent;
}

int PelmoraPixelPicker::nodePick(const std::vector<engine::Node*>& nodes, const engine::Vec2& point) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] && !isPointTransparent(nodes[i], point)) return static_cast<int>(i);
    return static_cast<int>(nodes.size());
}
