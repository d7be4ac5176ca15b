/*
 * Fills a summary of collected fountain points and picks its animation by tutorial state.
 * onNodeLoaded takes the amount from the reply manager, fills the labels and sets _isTutorial.
 * onEnter and pressedDecision both depend on that flag, so loading has to come first.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutGetDreamPopup.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
std::string withComma(std::int64_t value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}
} // namespace

HideoutGetDreamPopup* HideoutGetDreamPopup::create() {
    return engine::createAutoreleased<HideoutGetDreamPopup>();
}

HideoutGetDreamPopup* HideoutGetDreamPopup::createFromCcb() {
    return dynamic_cast<HideoutGetDreamPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutGetDreamPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<HideoutGetDreamPopup> kButtons[] = {
        {"pressedDecision:", &HideoutGetDreamPopup::pressedDecision},
        {"pressedCancel:", &HideoutGetDreamPopup::pressedCancel},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutGetDreamPopup::onNodeLoaded() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    const std::int64_t got = replies->getDearnessFountainPoint;
    // Reading uses the amount up: if 120 points were collected, this popup shows 120 and a popup
    // loaded before the next collection shows 0.
    replies->getDearnessFountainPoint = 0;
    // The label's own text is the format and is overwritten by the result, so it can be filled
    // once.
    if (auto* label = dynamic_cast<engine::Label*>(getObject("_itemNumLabel")))
        label->setString(PelmoraFormat::format(label->getString(), withComma(got)));
    setText("_levelLabel", withComma(HideoutWork::getMaxDearnessLevel()));
    setText("_maxLabel", withComma(HideoutWork::getDearnessFountainLimit()));
    setText("_speedLabel", withComma(HideoutWork::getDearnessFountainPointPerMinutes()));
    // Stored once at load, so the animation and the button follow the same answer even if the
    // tutorial state changes meanwhile.
    _isTutorial = !HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
}

void HideoutGetDreamPopup::onEnter() {
    AbstractPopupBase::onEnter();
    // A layout without an animation manager just shows its resting state.
    if (m_animationManager)
        m_animationManager->runAnimationsForSequenceNamed(_isTutorial ? "tutorial" : "default");
}

void HideoutGetDreamPopup::pressedDecision(engine::Ref*, unsigned int event) {
    // During the tutorial the decision does nothing, not even a sound, and the popup stays open.
    if (!isAllowInput(event) || _isTutorial) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isDecided = true;
    close();
}
