/*
 * Swaps the reward image of a chest and plays its open and finish sequences, with finishStarted
 * deciding which state a new entry shows.
 */
#include "Classes/pelmora/Scene/quest/AbstractQuestResultChest.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

void AbstractQuestResultChest::setItemImage(const std::string& path) {
    auto* sprite = getObjectAs<engine::Sprite>("img_itemImg");
    // The sprite's name records the path last shown. It is set only once the texture has loaded,
    // so a failed path is tried again on the next call.
    if (!sprite || sprite->getName() == path) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return;
    const engine::Size old = sprite->getContentSize();
    sprite->setName(path);
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(old.width / size.width);
        sprite->setScaleY(old.height / size.height);
    }
}

void AbstractQuestResultChest::enterInState() {
    PartsBase::onEnter();
    // A chest that re-enters after runFinish plays "finish" again instead of appearing closed.
    runAnimationsForSequenceNamed(finishStarted ? "finish" : "close", 0);
}

void AbstractQuestResultChest::runOpen(const char* se) {
    runAnimationsForSequenceNamed("open", 0);
    PelmoraSoundManager::getInstance()->playSE(se, false, 0);
}

void AbstractQuestResultChest::runFinish() {
    runAnimationsForSequenceNamed("finish", 0);
    finishStarted = true;
}
