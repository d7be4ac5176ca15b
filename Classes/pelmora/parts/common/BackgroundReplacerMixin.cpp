/*
 * Binds two layout nodes to a screen and dresses them with the theme MyPageThemeLogic reports for
 * a scene type. Layout loading fills the two retained slots first; setMTopBackground then applies
 * picture, effect and music in that order. The three steps do not depend on each other, so a
 * missing node or file skips its own step and the others still run.
 */
#include "Classes/pelmora/parts/common/BackgroundReplacerMixin.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <cstring>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/common/BackgroundReplacerMixin";

// The new node is retained before the old one is released, so a node kept alive only through the
// old one survives the swap. Passing null empties the slot.
template <class T> void hold(T*& slot, T* node) {
    if (slot == node) return;
    if (node) node->retain();
    if (slot) slot->release();
    slot = node;
}
} // namespace

BackgroundReplacerMixin::~BackgroundReplacerMixin() {
    if (backgroundSprite) backgroundSprite->release();
    if (backgroundEffectBase) backgroundEffectBase->release();
}

bool BackgroundReplacerMixin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                        engine::Node* node) {
    // The mixin does not derive from Ref, so the dynamic_cast crosses over to the Ref side of the
    // concrete screen object. False leaves the name to the caller.
    if (!memberName || target != dynamic_cast<engine::Ref*>(this)) return false;
    if (std::strcmp(memberName, "_backgroundSprite") == 0) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // A node that is not a Sprite is reported and the earlier binding stays, yet the name
        // still counts as handled.
        if (sprite)
            hold(backgroundSprite, sprite);
        else
            layoutmembers::reportAssertion(kSource, __LINE__);
        return true;
    }
    if (std::strcmp(memberName, "_backgroundEffectBase") == 0) {
        if (node)
            hold(backgroundEffectBase, node);
        else
            layoutmembers::reportAssertion(kSource, __LINE__);
        return true;
    }
    return false;
}

void BackgroundReplacerMixin::setMTopBackground(BackgroundSceneType type) {
    const MTopBackground theme = MyPageThemeLogic::getCurrentMyPageTheme(type);
    if (backgroundSprite) {
        const float scale = DefineFunc::getInstance()->isFullScreen() ? 1.2f : 1.0f;
        backgroundSprite->setScale(scale);
        if (!theme.topBackgroundImageId.empty()) {
            const std::string file = resourcenames::join("images/backgrounds/", theme.topBackgroundImageId);
            // A picture that cannot be loaded leaves the previous texture in place; the scale
            // above is applied either way.
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
                backgroundSprite->setTexture(texture);
        }
    }
    // The row names a layout: one outside the layout folder is refused (logged), not read.
    const std::string effectFile = resourcenames::inside(resourcenames::kLayoutFolder, theme.effectId);
    if (backgroundEffectBase && !effectFile.empty() &&
        engine::FileUtils::getInstance()->isFileExist(effectFile)) {
        // The old effect is removed only after the new one has loaded, so a failed load keeps the
        // old one showing.
        if (engine::Node* effect = PartsBase::loadUI(effectFile.c_str())) {
            backgroundEffectBase->removeAllChildren();
            backgroundEffectBase->addChild(effect);
        }
    }
    PelmoraSoundManager::getInstance()->playBGM(
        theme.bgm.empty() ? MyPageThemeLogic::kDefaultBgm : theme.bgm.c_str(), true);
}
