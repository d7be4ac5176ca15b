/*
 * Binds the two sprites of a key icon's layout, holds a reference to each until destruction and
 * puts one image on both. The layout must have bound them before setIconImage, which passes over a
 * sprite that is missing.
 */
#include "Classes/pelmora/parts/main/KeyquestKeyIcon.h"

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Retained.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

bool bindSprite(engine::Sprite*& slot, engine::Node* node, int line) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // A node of another class is reported, yet the slot is still set, to null, and the name counts
    // as handled.
    if (!sprite) layoutmembers::reportAssertion(KeyquestKeyIcon::kSource, line);
    retained::hold(slot, sprite);
    return true;
}

} // namespace

KeyquestKeyIcon* KeyquestKeyIcon::create() {
    return engine::createAutoreleased<KeyquestKeyIcon>();
}

KeyquestKeyIcon::~KeyquestKeyIcon() {
    retained::letGo(m_itemSprite1);
    retained::letGo(m_itemSprite2);
}

bool KeyquestKeyIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "_itemSprite1") return bindSprite(m_itemSprite1, node, __LINE__);
    if (member == "_itemSprite2") return bindSprite(m_itemSprite2, node, __LINE__);
    return false;
}

void KeyquestKeyIcon::onEnter() {
    CoreCCBNode::onEnter();
    if (engine::LayoutAnimationManager* manager = getAnimationManager())
        if (manager->hasSequenceNamed("idle")) manager->runAnimationsForSequenceNamedTweenDuration("idle", 0);
}

void KeyquestKeyIcon::setIconImage(const std::string& path) {
    for (engine::Sprite* sprite : {m_itemSprite1, m_itemSprite2}) {
        if (!sprite) continue;
        // Read before the texture changes and written back after it, so whatever setTexture does
        // to the blending is undone.
        const engine::BlendFunc blend = sprite->getBlendFunc();
        sprite->setTexture(path);
        sprite->setBlendFunc(blend);
    }
}
