/*
 * Draws a page dot as two stacked sprites, of which setState shows exactly one.
 */
#include "Classes/pelmora/parts/common/PageGuidePoint.h"

#include "engine/2d/Sprite.h"

namespace {

constexpr const char* kOnImage = "images/ui/ico_00087.png";
constexpr const char* kOffImage = "images/ui/ico_00088.png";

} // namespace

PageGuidePoint* PageGuidePoint::create() {
    return engine::createAutoreleased<PageGuidePoint>();
}

// Both sprites exist once this succeeds, which setState relies on as it uses them unchecked; a new
// point starts unlit.
bool PageGuidePoint::init() {
    if (!Node::init()) return false;
    // A missing picture leaves an empty sprite, so the point still switches.
    onSprite = engine::Sprite::create(kOnImage);
    // The empty sprite stands in for the lit picture.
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
