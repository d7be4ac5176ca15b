/*
 * Draws a flat-coloured sprite through a clipping node whose stencil is the mask, so only the
 * mask's shape shows. setMaskNode builds the pair, and opacity and blending go to the coloured
 * sprite. Both children are retained here because the accessors use them directly.
 */
#include "Classes/pelmora/parts/common/SilhouetteNode.h"

#include "engine/2d/ClippingNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"

SilhouetteNode* SilhouetteNode::create(engine::Node* mask, const engine::Color3B& colour) {
    auto* node = new SilhouetteNode();
    // Only a failed init() ends here; a null mask still gives a valid node, one without clip or
    // colour.
    if (!node->initWithMaskNode(mask, colour)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SilhouetteNode::~SilhouetteNode() {
    if (m_clip) m_clip->release();
    if (m_colour) m_colour->release();
    m_clip = nullptr;
    m_colour = nullptr;
}

bool SilhouetteNode::initWithMaskNode(engine::Node* mask, const engine::Color3B& colour) {
    if (!init()) return false;
    setMaskNode(mask, colour);
    return true;
}

void SilhouetteNode::setMaskNode(engine::Node* mask, const engine::Color3B& colour) {
    if (!mask) return;
    setCascadeOpacityEnabled(true);
    // The scale is multiplied in because the content size leaves it out: a 100 x 50 mask at scale
    // 2 x 1 needs a 200 x 50 colour area.
    const engine::Size size(mask->getContentSize().width * mask->getScaleX(),
                            mask->getContentSize().height * mask->getScaleY());
    // On a second call the old pair is given up first, else the earlier silhouette would stay on
    // screen beside the new one.
    if (m_clip) {
        m_clip->removeFromParent();
        m_clip->release();
    }
    if (m_colour) m_colour->release();
    m_clip = engine::ClippingNode::create(mask);
    m_clip->retain();
    m_clip->setAlphaThreshold(0.01f);
    m_clip->setInverted(false);
    m_clip->setContentSize(size);
    m_clip->setCascadeOpacityEnabled(true);
    m_colour = engine::Sprite::create();
    m_colour->retain();
    m_colour->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    // Sharing the mask's anchor and position lays the rectangle exactly over the stencil.
    m_colour->setAnchorPoint(mask->getAnchorPoint());
    m_colour->setPosition(mask->getPosition());
    m_colour->setColor(colour);
    m_clip->addChild(m_colour);
    addChild(m_clip);
}

uint8_t SilhouetteNode::getOpacity() const {
    return m_colour ? m_colour->getOpacity() : Node::getOpacity();
}

void SilhouetteNode::setOpacity(uint8_t opacity) {
    if (m_colour) m_colour->setOpacity(opacity);
}

void SilhouetteNode::setBlendFunc(const engine::BlendFunc& blend) {
    if (m_colour) m_colour->setBlendFunc(blend);
}

// Margins count on both sides: a 200 x 50 silhouette with margins 10 and 5 needs a 220 x 60
// target. The node itself is moved to the margin and stays there, so a caller that also shows it
// must position it again.
engine::Sprite* SilhouetteNode::getSpriteWithRenderTexture(float marginX, float marginY) {
    if (!m_clip) return nullptr;
    const engine::Size size = m_clip->getContentSize();
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(size.width + 2 * marginX), static_cast<int>(size.height + 2 * marginY),
        engine::Texture2D::getDefaultAlphaPixelFormat(), 0x88F0);
    if (!target) return nullptr;
    setPosition(engine::Vec2(marginX, marginY));
    target->setPosition(engine::Vec2::ZERO);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(this);
    target->end();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(target->getTexture());
    // Render textures are stored bottom row first, so the sprite is flipped to stand upright.
    if (sprite) sprite->setFlippedY(true);
    return sprite;
}
