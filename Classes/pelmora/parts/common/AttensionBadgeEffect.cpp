/*
 * Switches the glow sprite's opacity-modifies-colour flag to follow the opacity displayed. The
 * layout supplies the sprite as "_effect"; turning cascading opacity on then schedules update(),
 * which does the switching each frame. The sprite has to be assigned first, because without it
 * nothing is scheduled.
 */
#include "Classes/pelmora/parts/common/AttensionBadgeEffect.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <cstring>

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

AttensionBadgeEffect* AttensionBadgeEffect::create() {
    return engine::createAutoreleased<AttensionBadgeEffect>();
}

AttensionBadgeEffect* AttensionBadgeEffect::createFromCcb() {
    return dynamic_cast<AttensionBadgeEffect*>(PartsBase::loadUI(kLayout));
}

AttensionBadgeEffect::~AttensionBadgeEffect() {
    if (m_effect) m_effect->release();
}

bool AttensionBadgeEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_effect") == 0) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite)
            layoutmembers::reportAssertion("Classes/pelmora/parts/common/AttensionBadgeEffect", __LINE__);
        // The new sprite is retained before the old one is released, so assigning the same sprite
        // twice cannot free it in between.
        if (sprite) sprite->retain();
        if (m_effect) m_effect->release();
        m_effect = sprite;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void AttensionBadgeEffect::setCascadeOpacityEnabled(bool enabled) {
    engine::Node::setCascadeOpacityEnabled(enabled);
    if (!m_effect) return;
    if (enabled)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void AttensionBadgeEffect::update(float) {
    if (!m_effect || !isCascadeOpacityEnabled()) return;
    // Displayed opacity includes the parents' fading: at 255 the flag goes off, at 254 on. It is
    // written only when it differs.
    if (getDisplayedOpacity() == 255) {
        if (m_effect->isOpacityModifyRGB()) m_effect->setOpacityModifyRGB(false);
    } else if (!m_effect->isOpacityModifyRGB()) {
        m_effect->setOpacityModifyRGB(true);
    }
}
