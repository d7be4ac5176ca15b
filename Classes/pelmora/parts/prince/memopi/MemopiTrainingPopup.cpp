/*
 * Asks one question and takes one answer: setDispData stores the callbacks and picks one of two
 * views, btnEvent runs the matching callback and hides the popup, and the completed "end" sequence
 * takes it off its parent. The visible view doubles as the record of whether gold was short.
 * setDispData has to come before a press, since unset callbacks are skipped and the popup would
 * just close.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiNoticePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

MemopiTrainingPopup* MemopiTrainingPopup::create() {
    return engine::createAutoreleased<MemopiTrainingPopup>();
}

void MemopiTrainingPopup::setDispData(bool isNotEnoughGold, const Callback& onDecide,
                                      const Callback& onCancel, const Callback& onLackOfGold) {
    callbackOnDecide = onDecide;
    callbackOnCancel = onCancel;
    callbackOnLackOfGold = onLackOfGold;
    setNodeVisible("node_notice", !isNotEnoughGold);
    setNodeVisible("node_not_enough_gold", isNotEnoughGold);
    if (isNotEnoughGold) {
        setText("txt_right", CCINIParserManager::getInstance()->getCNLang("02354"));
        setText("txt_left", CCINIParserManager::getInstance()->getCNLang("02355"));
    }
    setNodeVisible("touch_guard", false);
}

void MemopiTrainingPopup::keyBackClicked() {
    invokeButtonEvent("btn_left");
}

void MemopiTrainingPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    engine::ControlButton* button = memopipopup::releasedButton(sender, event);
    // One press is taken; the guard then covers the buttons, and a press that still gets
    // through (a layout without the guard) asks for nothing: the training is sent once.
    if (!button || _pressed) return;
    // Set before the callback runs, so a press raised from inside it is ignored. Nothing clears
    // it, so an instance answers once, even after another setDispData.
    _pressed = true;
    setNodeVisible("touch_guard", true);
    const std::string& name = button->getName();
    if (name == "btn_right") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        const Callback& callback = getNodeVisible("node_notice") ? callbackOnDecide : callbackOnLackOfGold;
        if (callback) callback(this);
    } else if (name == "btn_left") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (callbackOnCancel) callbackOnCancel(this);
    }
    hide(0);
}

void MemopiTrainingPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (!sequence || std::string(sequence) != "end") return;
    // Leaving the parent may drop the last reference; this pair keeps the object alive until the
    // autorelease pool drains.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
