/*
 * Puts the player's name into a message, picks the timeline for its line count and places the
 * balloon over the given rectangle.
 */
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"

#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"

HideoutCharacterMessageBalloon* HideoutCharacterMessageBalloon::create() {
    return engine::createAutoreleased<HideoutCharacterMessageBalloon>();
}

HideoutCharacterMessageBalloon* HideoutCharacterMessageBalloon::createFromCcb(bool visible) {
    auto* balloon = dynamic_cast<HideoutCharacterMessageBalloon*>(loadUI(kLayout));
    if (balloon) balloon->setVisible(visible);
    return balloon;
}

void HideoutCharacterMessageBalloon::setDispData(const std::string& message, const engine::Rect& rect) {
    auto* label = dynamic_cast<engine::Label*>(getObject("_message"));
    // Overrides the visibility given to createFromCcb.
    setVisible(label != nullptr);
    if (!label) return;
    label->setString(StrUtil::getUserNameReplacedText(message, "${USER_NAME}"));
    // Brings the label's layout up to date before its lines are counted below.
    label->updateContent();
    // One or two lines play "secondLine", three or more "thirdLine".
    runAnimationsForSequenceNamed(label->getStringNumLines() > 2 ? "thirdLine" : "secondLine", 0);
    placeOverHideoutRect(this, rect);
}
