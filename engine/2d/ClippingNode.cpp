/*
 * Draws children through a mask made by a separate stencil node, and answers point tests against
 * that same stencil. The stencil is retained but is not in the child list; if it has no parent,
 * this node becomes its parent and passes enter and exit events on to it, which is what
 * ownsStencil checks. On each visit the stencil is drawn into the mask first, then the node and
 * its children are drawn under it. The point tests use no canvas: nodeCovers walks the stencil's
 * tree and tests each node's shape.
 */
#include "engine/2d/ClippingNode.h"

#include "engine/2d/DrawNode.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* c = new ClippingNode();
    if (c->init(stencil)) {
        c->autorelease();
        return c;
    }
    delete c;
    return nullptr;
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil) {
        if (ownsStencil() && _stencil->isRunning()) _stencil->onExit();
        // Others may still hold the stencil, so it must not keep a parent pointer to a destroyed
        // node. This follows the onExit above because ownsStencil reads that same pointer.
        if (_stencil->getParent() == this) _stencil->setParent(nullptr);
        _stencil->release();
    }
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    _alphaThreshold = 1.f;
    _inverted = false;
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (stencil) stencil->retain();
    if (_stencil) {
        // The exit events have to go out while the parent link still stands, since ownsStencil
        // depends on it.
        if (ownsStencil() && _stencil->isRunning()) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        if (_stencil->getParent() == this) _stencil->setParent(nullptr);
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil) {
        // The stencil lives in the clipping node's space without being a child.
        if (!_stencil->getParent()) _stencil->setParent(this);
        // A node that is already running has had its own enter events, so a stencil set now gets
        // them here; otherwise onEnter passes them on later.
        if (_running && ownsStencil()) {
            _stencil->onEnter();
            _stencil->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsStencil()) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (ownsStencil()) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (ownsStencil()) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // The stencil leaves before the node, the reverse of the order in onEnter.
    if (ownsStencil()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit() {
    if (!_visible) return;
    Canvas* canvas = Canvas::current();
    if (!canvas) {
        // Without a canvas nothing is masked. A stencil that has another parent is not visited
        // from here.
        if (ownsStencil()) _stencil->visit();
        Node::visit();
        return;
    }
    sortAllChildren();
    // With an empty canvas stack the ancestors' transforms have not been applied, so the full
    // world transform is pushed; deeper down, only the step to the parent is added.
    if (canvas->depth() == 0 && _parent) {
        canvas->pushAbsolute(getNodeToWorldTransform().concat(canvas->baseTransform()));
    } else {
        canvas->pushNodeTransform(getNodeToParentTransform());
    }
    // The stencil writes coverage only; the children then draw where it covers.
    canvas->beginMask(_alphaThreshold);
    if (_stencil) _stencil->visit();
    canvas->endMask(_inverted);
    draw();
    paintSubtree(*canvas);
    // Undoes the mask and then the transform, in reverse order of their start; a return in between
    // would leave them on the canvas.
    canvas->popMask();
    canvas->popTransform();
}

bool ClippingNode::nodeCovers(const Node* node, const Vec2& worldPoint) const {
    // A hidden node hides its whole subtree. A null stencil covers nothing, so isPointVisible is
    // then false everywhere, or true everywhere when inverted.
    if (!node || !node->isVisible()) return false;
    Vec2 p = node->convertToNodeSpace(worldPoint);
    bool covered = false;
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        if (_alphaThreshold >= 1.f) {
            // No alpha test: the whole drawn rectangle writes the stencil.
            const Vec2& o = sprite->getOffsetPosition();
            covered = Rect(o, sprite->getTextureRect().size).containsPoint(p);
        } else {
            unsigned char a = 0;
            if (sprite->getAlphaAtPoint(p, &a)) {
                // The test is strict: at a threshold of 0.5 an alpha of 128 (0.502) counts and 127
                // (0.498) does not, and at 0 fully transparent pixels still fail.
                covered = static_cast<float>(a) / 255.f > _alphaThreshold;
            } else {
                // No pixels to test against: the rectangle stands in.
                const Vec2& o = sprite->getOffsetPosition();
                covered = Rect(o, sprite->getTextureRect().size).containsPoint(p);
            }
        }
    } else if (auto* draw = dynamic_cast<const DrawNode*>(node)) {
        covered = draw->containsPoint(p);
    } else if (auto* bar = dynamic_cast<const ProgressTimer*>(node)) {
        covered = bar->isPointShown(p);
    } else if (dynamic_cast<const LayerColor*>(node) || dynamic_cast<const Scale9Sprite*>(node)) {
        // Stretched slices have no single picture to test: their box stands in.
        covered = Rect(Vec2::ZERO, node->getContentSize()).containsPoint(p);
    }
    if (covered) return true;
    // Children are tested even if the node itself has no shape, so a plain Node can group several
    // stencil shapes.
    for (const Node* c : node->getChildren())
        if (nodeCovers(c, worldPoint)) return true;
    return false;
}

bool ClippingNode::isPointInStencil(const Vec2& worldPoint) const {
    return nodeCovers(_stencil, worldPoint);
}

void ClippingNode::dumpProperties(DumpWriter& out) const {
    out.add("alphaThreshold", _alphaThreshold);
    out.add("inverted", _inverted);
    if (_stencil) out.add("stencil", _stencil->getTypeName());
    if (auto* sprite = dynamic_cast<const Sprite*>(_stencil)) {
        if (!sprite->getSpriteFrameName().empty()) {
            out.add("stencilFrame", sprite->getSpriteFrameName());
        } else if (sprite->getTexture()) {
            std::string key = TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
            if (!key.empty() && key != Sprite::BLANK_TEXTURE_KEY) out.add("stencilImage", key);
        }
    }
}

} // namespace engine
