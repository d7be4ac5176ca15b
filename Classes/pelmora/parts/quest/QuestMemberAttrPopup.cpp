/*
 * Shows a card attribute's picture and colour and passes a press on one of two buttons to its
 * owner. btnEvent runs the matching callback, if one is set, before it calls hide, so the callback
 * still gets the popup on display. When the timeline "end" completes, the popup takes itself out
 * of its parent.
 */
#include "Classes/pelmora/parts/quest/QuestMemberAttrPopup.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"

QuestMemberAttrPopup* QuestMemberAttrPopup::create() {
    return engine::createAutoreleased<QuestMemberAttrPopup>();
}

void QuestMemberAttrPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") {
        // The timeline's manager is still running; the popup goes at the end of the frame.
        retain();
        removeFromParent();
        autorelease();
    }
}

void QuestMemberAttrPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    const std::string name = takeReleasedButton(this, sender, event, {"btn_right", "btn_left"});
    if (name.empty()) return;
    if (name == "btn_right" && callbackOnRight) callbackOnRight(this);
    if (name == "btn_left" && callbackOnLeft) callbackOnLeft(this);
    hide(0);
}

void QuestMemberAttrPopup::setDispData(CardAttr attr) {
    const int value = static_cast<int>(attr);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(value, 0));
    const engine::Color3B* colours[] = {&_color3BPassion, &_color3BCool, &_color3BGentle, &_color3BCute,
                                        &_color3BSexy};
    // Attributes count from 1 and the array from 0: attribute 3 takes colours[2], _color3BGentle.
    if (value >= 1 && value <= 5) setTextColor("img_attr", *colours[value - 1]);
}
