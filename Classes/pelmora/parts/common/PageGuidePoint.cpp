#include "Classes/pelmora/parts/common/PageGuidePoint.h"

#include "engine/2d/Sprite.h"

PageGuidePoint* PageGuidePoint::create() {
    return engine::createAutoreleased<PageGuidePoint>();
}

bool PageGuidePoint::init() {
    if (!Node::init()) return false;
    // A missing picture leaves an empty sprite, so the point still switches.
    onSprite = engine::Sprite::create(kOnImage);
    if (!onSprite) onSprite = engine::Sprite::create();
    offSprite = engine::Sprite::create(kOffImage);
    if (!offSprite) offSprite = engine::Sprite::create();
    addChild(onSprite);
    addChild(offSprite);
    setState(false);
    return true;
}

void PageGuidePoint::setState(bool lit) {
    onSprite->setVisible(lit);
    offSprite->setVisible(!lit);
}
