#include "Classes/pelmora/Scene/quest/QuestResultHideoutChest.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
template <class T> T* makePart() {
    auto* p = new T();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}
} // namespace

QuestResultHideoutChest* QuestResultHideoutChest::create() {
    return makePart<QuestResultHideoutChest>();
}

QuestResultHideoutChest* QuestResultHideoutChest::createFromCcb() {
    return dynamic_cast<QuestResultHideoutChest*>(PartsBase::loadUI(kLayout));
}

void QuestResultHideoutChest::onEnter() {
    PartsBase::onEnter();
    runAnimationsForSequenceNamed(finishStarted ? "finish" : "close", 0);
}

void QuestResultHideoutChest::setDispData(int objectType, long objectId, int count, bool) {
    setItemImage(PelmoraResourceUtil::getObjectImagePath(objectType, objectId));
    setTreasureCountText(objectType, objectId, count);
    listenForOpened();
}

void QuestResultHideoutChest::setTreasureCountText(int, long, int count) {
    setText("_txtNum", longToStringWithComma(count, true));
    setNodeVisible("_nodeNum", true);
}

void QuestResultHideoutChest::startOpenAnimation() {
    runAnimationsForSequenceNamed("open", 0);
    PelmoraSoundManager::getInstance()->playSE("13019", false, 0);
}

void QuestResultHideoutChest::startFinishAnimation() {
    runAnimationsForSequenceNamed("finish", 0);
    finishStarted = true;
}
