/*
 * Drives scrolling background strips from a single shared speed. The layer's update works out how
 * far to move in this frame and passes that step to each strip, which scales it by its own rate
 * and shifts its image copies. The copies are children of the layer, not of the strip, which only
 * keeps pointers to them. Strips are added first, then startAnimation schedules the update;
 * stopAnimation merely begins the slowdown, and the update unschedules itself once the speed
 * reaches 0.
 */
#include "Classes/zelklib/widget/ParallaxLayer.h"

#include <algorithm>

#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/Director.h"

ParallaxLayer* ParallaxLayer::createLayer() {
    return engine::createAutoreleased<ParallaxLayer>();
}

// The y axis points up, so moving down is -1.
engine::Vec2 ParallaxLayer::unitOf(MoveDir direction) {
    switch (direction) {
    case kMoveRight:
        return engine::Vec2(1, 0);
    case kMoveLeft:
        return engine::Vec2(-1, 0);
    case kMoveDown:
        return engine::Vec2(0, -1);
    case kMoveUp:
        return engine::Vec2(0, 1);
    }
    return engine::Vec2(0, 0);
}

// Sets the direction of the step for all strips. Each strip also has a direction of its own for
// placing and wrapping its copies, and the two must agree for the wrap to happen at the right
// edge.
void ParallaxLayer::setMoveDirection(MoveDir direction) {
    m_moveDirection = direction;
    m_moveVector = unitOf(direction);
}

// Both values are added to or taken from the speed once per update, without being scaled by the
// frame time. A value of 0 means an immediate change to full speed or to rest.
void ParallaxLayer::setMoveAcc(float acceleration, float deceleration) {
    m_acceleration = acceleration;
    m_deceleration = deceleration;
}

ParallaxChildLayer* ParallaxLayer::addChildLayer(const std::string& file, unsigned int tag, float scale,
                                                 const engine::Vec2& moveRate,
                                                 const engine::Vec2& startPosition, MoveDir direction) {
    ParallaxChildLayer* strip = ParallaxChildLayer::create();
    strip->initWithData(file, tag, scale, moveRate, startPosition, this, direction);
    strip->setScale(scale);
    strip->setAnchorPoint(engine::Vec2(0, 0));
    addChild(strip, static_cast<int>(m_childLayers.size()) + 1);
    m_childLayers.push_back(strip);
    return strip;
}

void ParallaxLayer::startAnimation() {
    m_stopping = false;
    m_speed = 0;
    scheduleUpdate();
}

void ParallaxLayer::stopAnimation() {
    m_stopping = true;
}

void ParallaxLayer::update(float dt) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float increment = m_stopping ? -m_deceleration : m_acceleration;
    // The top speed is one screen per second, as a distance for this frame: 960 points wide at
    // 1/60 s gives 16. With an acceleration of 0.5 it is reached after 32 frames; a deceleration
    // of 2 then takes 8 frames to stop.
    const float maximum = (m_moveVector.x == 0 ? visible.height : visible.width) * dt;
    if (increment == 0) increment = m_stopping ? -maximum : maximum;
    m_speed = std::min(m_speed + increment, maximum);
    if (m_speed <= 0) {
        m_speed = 0;
        if (m_stopping) unscheduleUpdate();
    }
    for (ParallaxChildLayer* strip : m_childLayers)
        strip->update(strip->getPosition() + m_moveVector * m_speed);
}

ParallaxChildLayer* ParallaxChildLayer::create() {
    return engine::createAutoreleased<ParallaxChildLayer>();
}

// The content size leaves out the node's own scale, so the scale is applied here. Without copies
// the size is 0.
float ParallaxChildLayer::copyWidth() const {
    return m_copies.empty() ? 0.f : m_copies.front()->getContentSize().width * m_scale;
}

float ParallaxChildLayer::copyHeight() const {
    // Vertical copies overlap by one point.
    return m_copies.empty() ? 0.f : m_copies.front()->getContentSize().height * m_scale - 1;
}

bool ParallaxChildLayer::initWithData(const std::string& file, unsigned int tag, float scale,
                                      const engine::Vec2& moveRate, const engine::Vec2& startPosition,
                                      engine::Node* parent, ParallaxLayer::MoveDir direction) {
    m_tag = tag;
    m_scale = scale;
    m_direction = direction;
    m_moveRate = moveRate;
    m_startPosition = startPosition;
    engine::Sprite* first = ImageManager::createSprite(file);
    if (!first) return false;
    first->setScale(scale);
    first->setAnchorPoint(engine::Vec2(0, 0));
    first->setPosition(startPosition);
    parent->addChild(first, 0);
    m_copies.push_back(first);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = copyWidth(), h = copyHeight();
    const bool horizontal = direction == ParallaxLayer::kMoveRight || direction == ParallaxLayer::kMoveLeft;
    // Two copies do when one covers the screen along the movement, otherwise three are used: on a
    // 960 wide screen, 1024 gives two and 640 gives three. All copies but one must together span
    // the screen, or a gap shows when one wraps.
    const int n = (horizontal ? w < visible.width : h < visible.height) ? 3 : 2;
    for (int i = 1; i < n; ++i) {
        engine::Sprite* copy = ImageManager::createSprite(file);
        if (!copy) continue;
        copy->setScale(scale);
        copy->setAnchorPoint(engine::Vec2(0, 0));
        const float fi = static_cast<float>(i);
        // The further copies line up on the side the movement comes from, so they follow the first
        // one into view.
        switch (direction) {
        case ParallaxLayer::kMoveRight:
            copy->setPosition(startPosition + engine::Vec2(-fi * w, 0));
            break;
        case ParallaxLayer::kMoveLeft:
            copy->setPosition(startPosition + engine::Vec2(fi * w, 0));
            break;
        case ParallaxLayer::kMoveDown:
            copy->setPosition(startPosition + engine::Vec2(0, fi * h));
            break;
        case ParallaxLayer::kMoveUp:
            copy->setPosition(startPosition + engine::Vec2(0, -fi * h));
            break;
        }
        parent->addChild(copy, 0);
        m_copies.push_back(copy);
    }
    return true;
}

// A copy that has fully left the screen jumps by the length of the whole strip, which keeps the
// spacing and any overshoot. Moving left with three copies 400 wide, one at -401 goes to 799,
// right behind the copy at 399.
void ParallaxChildLayer::update(const engine::Vec2& offset) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float n = static_cast<float>(m_copies.size());
    const float w = copyWidth(), h = copyHeight();
    for (engine::Node* copy : m_copies) {
        engine::Vec2 p = copy->getPosition();
        p.x += offset.x * m_moveRate.x;
        p.y += offset.y * m_moveRate.y;
        switch (m_direction) {
        case ParallaxLayer::kMoveRight:
            if (p.x > visible.width) p.x -= n * w;
            break;
        case ParallaxLayer::kMoveLeft:
            if (p.x + w < 0) p.x += n * w;
            break;
        case ParallaxLayer::kMoveDown:
            if (p.y + h < 0) p.y += n * h;
            break;
        case ParallaxLayer::kMoveUp:
            if (p.y > visible.height) p.y -= n * h;
            break;
        }
        copy->setPosition(p);
    }
}
