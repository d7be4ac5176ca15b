/*
 * Queues a render command that reads one RGBA pixel into the node's own buffer; getPixel gives
 * zeros until the renderer has run it.
 */
#include "Classes/pelmora/core/PixelReadNode.h"

#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"

namespace {
constexpr unsigned kGlRgba = 0x1908;
}

PixelReadNode* PixelReadNode::create(int x, int y) {
    auto* node = new PixelReadNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->_x = x;
    node->_y = y;
    node->autorelease();
    return node;
}

PixelReadNode::~PixelReadNode() = default;

void PixelReadNode::draw() {
    _command.init(getGlobalZOrder());
    // Captures this, so the node must outlive the queued command.
    _command.func = [this] { engine::glReadPixels(_x, _y, 1, 1, kGlRgba, engine::GL_UNSIGNED_BYTE, _pixel); };
    engine::Renderer::getInstance()->addCommand(&_command);
}
