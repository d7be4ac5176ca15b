/*
 * Fills a chest part with an object's picture and count, then listens for its opening; the
 * animations run through inherited helpers.
 */
#include "Classes/pelmora/Scene/quest/QuestResultHideoutChest.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"

QuestResultHideoutChest* QuestResultHideoutChest::create() {
    return make<QuestResultHideoutChest>();
}

// Gives null when the layout's root is not this type.
QuestResultHideoutChest* QuestResultHideoutChest::createFromCcb() {
    return dynamic_cast<QuestResultHideoutChest*>(PartsBase::loadUI(kLayout));
}

void QuestResultHideoutChest::onEnter() {
    enterInState();
}

// The last flag is ignored, so a new piece looks like any other.
void QuestResultHideoutChest::setDispData(int objectType, long objectId, int count, bool) {
    setItemImage(PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(objectType), objectId));
    setTreasureCountText(objectType, objectId, count);
    listenForOpened();
}

void QuestResultHideoutChest::setTreasureCountText(int, long, int count) {
    setText("_txtNum", longToStringWithComma(count, true));
    setNodeVisible("_nodeNum", true);
}

void QuestResultHideoutChest::startOpenAnimation() {
    runOpen("13019");
}

void QuestResultHideoutChest::startFinishAnimation() {
    runFinish();
}
