/*
 * Keeps a scene hidden from entering until playAnimation shows it and runs its one timeline, whose
 * end calls the finish function. The wait node differs: the end of its timeline calls no finish
 * function, and it shows the reward picture that setItemGraph puts in.
 */
#include "Classes/pelmora/parts/logInBonus/LogInBonusViewNode.h"

#include <string_view>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"

void LogInBonusViewNode::onEnter() {
    PelmoraBaseNode::onEnter();
    stopAllActions();
    hideOnEnter();
}

void LogInBonusViewNode::completedAnimationSequenceNamed(const char* name) {
    // Compares the text, not the pointers; the end of another timeline in the same layout is
    // passed over.
    if (name && _timeline == name && _finishCallback) _finishCallback();
}

void LogInBonusViewNode::playAnimation() {
    setVisible(true);
    runTimeline();
}

void LogInBonusViewNode::runTimeline() {
    // The animator is the one taken over on entering: a view plays only once entered.
    if (animationManager && animationManager->hasSequenceNamed(_timeline))
        animationManager->runAnimationsForSequenceNamedTweenDuration(_timeline.c_str(), 0.f);
}

void LogInBonusViewNode::addPrince(engine::Node* holder, std::int64_t cardId, int face, int situation) {
    loginbonus::addPrince(holder, cardId, face, situation,
                          PrinceImageUtil::getImageScale(cardId, CardViewSituationType(situation), 1.0f));
}

LogInBonusWaitNode::~LogInBonusWaitNode() {
    // Both sprites are raw pointers, so no member destructor lets go of them.
    memberbinding::release(_itemSprite);
    memberbinding::release(_getImageSprite);
}

bool LogInBonusWaitNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
    PELMORA_BIND_MEMBER("_getImageSprite", _getImageSprite)
    return false;
}

void LogInBonusWaitNode::setItemGraph(const std::string& path, bool frameSmallIcons) {
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    // A picture that does not load leaves the present one in place; the sprite is null until the
    // layout has bound it.
    if (!texture || !_itemSprite) return;
    if (!frameSmallIcons || path.find("_s") == std::string::npos) {
        _itemSprite->setTexture(texture);
        return;
    }
    LoginBonusItem::frameSmallIcon(_itemSprite, path, 1.3f, 1.5f);
    // Taken from the icon's order after framing: an icon at 0 puts this sprite at 3.
    if (_getImageSprite) _getImageSprite->setLocalZOrder(_itemSprite->getLocalZOrder() + 3);
}
