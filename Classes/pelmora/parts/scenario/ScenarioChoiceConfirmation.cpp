/*
 * Plays out one yes-or-no question, from opening to the single answer the asker hears. The asker
 * fills in the texts and sets itself as delegate; entering readies the buttons but keeps them off
 * until the transition is over. btnEvent accepts one answer: No goes through close to
 * touchUpLeftBtn, Yes through timerDell to touchUpRightBtn, either at once or after the points
 * have risen. Both ways tell the delegate first and then take the popup off its parent.
 */
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/parts/scenario/ScenarioAnimation.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

// Longer than the rise, whose fade takes 1.5 s, so the popup stays 0.3 s after the points are
// gone.
constexpr float kResultDuration = 1.8f;

} // namespace

namespace {

// The index is the answer's tag: buildViews tags No with 0 and Yes with 1, and btnEvent decides by
// those numbers.
constexpr const char* btnName[] = {"btn_No", "btn_Yes"};

} // namespace

ScenarioChoiceConfirmation* ScenarioChoiceConfirmation::create() {
    auto* popup = new ScenarioChoiceConfirmation();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void ScenarioChoiceConfirmation::buildViews() {
    _configScenario = ConfigScenario::getInstance();
    for (int tag = 0; tag < 2; ++tag)
        if (engine::Node* button = getObject(btnName[tag])) button->setTag(tag);
}

void ScenarioChoiceConfirmation::onEnter() {
    PartsBase::onEnter();
    buildViews();
    _animResultNode = getObject("node_AnimResult");
    _animResultSprite = dynamic_cast<engine::Sprite*>(getObject("img_AnimResult"));
    _animResultLabel = dynamic_cast<engine::Label*>(getObject("txt_AnimResult"));
    if (_animResultNode) _animResultNode->setVisible(false);
    setPopupButtonEnable(false);
}

void ScenarioChoiceConfirmation::onEnterTransitionDidFinish() {
    PartsBase::onEnterTransitionDidFinish();
    setPopupButtonEnable(true);
}

// A null sprite, or one without a texture, leaves the icon as it was. The texture is held here
// because btnEvent needs it again for the rising sprite, when the asker's own sprite may be gone.
void ScenarioChoiceConfirmation::setDispData(const char* choiceText, engine::Sprite* resultSprite,
                                             const std::string& resultText, bool showResult) {
    setText("txt_ChoiceTxt", choiceText ? choiceText : "");
    if (resultSprite && resultSprite->getTexture()) {
        _resultTexture.reset(resultSprite->getTexture());
        if (auto* icon = dynamic_cast<engine::Sprite*>(getObject("img_Result")))
            icon->setTexture(_resultTexture.get());
    }
    setText("txt_Result", resultText);
    setNodeVisible("node_ Result", showResult);
}

void ScenarioChoiceConfirmation::setPopupButtonEnable(bool enable) {
    for (const char* name : btnName)
        setBtnEnable(name, enable);
}

void ScenarioChoiceConfirmation::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside) || _answered) return;
    const int tag = button->getTag();
    if (tag != 0 && tag != 1) {
        // Only No (0) and Yes (1) answer. Disabling both buttons for another tag first would
        // leave a popup that no button closes.
        engine::log(engine::LogLevel::Error, "ScenarioChoiceConfirmation: a button tagged %d is no answer",
                    tag);
        return;
    }
    // The first release answers; a second press before the popup goes is no answer.
    _answered = true;
    setPopupButtonEnable(false);
    if (tag == 0) {
        close();
        return;
    }
    ConfigScenario* scenario = _configScenario ? _configScenario : ConfigScenario::getInstance();
    if (!_isDateSpot) scenario->saveSelectInformation();
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    // Without a card, or with isReadBackEndFlg on, the rise is skipped and the asker is told
    // within this very call.
    if (scenario->choiceUserCardId < 1 || scenario->isReadBackEndFlg) {
        timerDell(0.f);
        return;
    }
    if (_animResultNode) _animResultNode->setVisible(true);
    if (_animResultSprite && _resultTexture) _animResultSprite->setTexture(_resultTexture.get());
    if (auto* result = dynamic_cast<engine::Label*>(getObject("txt_Result")); result && _animResultLabel)
        _animResultLabel->setString(result->getString());
    // The story's own rise: up 30 in 1.0 s while fading out over 1.5 s.
    if (_animResultSprite)
        ScenarioAnimation::animationSelect(_animResultSprite, ScenarioAnimation::RISE, 0.f);
    if (_animResultLabel) ScenarioAnimation::animationSelect(_animResultLabel, ScenarioAnimation::RISE, 0.f);
    scheduleOnce(schedule_selector(ScenarioChoiceConfirmation::timerDell), kResultDuration);
}

void ScenarioChoiceConfirmation::close() {
    PelmoraSoundManager::getInstance()->playSE("11002", false);
    // The delegate may drop the last other reference to the popup; keep holds it alive until the
    // removal below is done.
    engine::RefPtr<ScenarioChoiceConfirmation> keep(this);
    if (_delegate) _delegate->touchUpLeftBtn(this);
    removeFromParentAndCleanup(true);
}

// The unused float is the scheduler's, so btnEvent can both schedule this method and call it
// directly.
void ScenarioChoiceConfirmation::timerDell(float) {
    engine::RefPtr<ScenarioChoiceConfirmation> keep(this);
    if (_delegate) _delegate->touchUpRightBtn(this);
    removeFromParentAndCleanup(true);
}
