/*
 * Runs the caption bar through nodes it looks up by name in its layout, and passes presses and
 * finished animations to a delegate. Once the layout is loaded, onNodeLoaded hides the dearness
 * strip, keeps the level pattern and installs the animation callback. The screen can then choose
 * buttons and title, and fill the strip when it needs it. A press must be a touch released inside
 * an enabled button before the delegate hears of it.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"

#include <cstring>

#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"
#include "engine/2d/Label.h"

namespace {
// A title wider than this is lowered and shrunk to the smaller font.
constexpr float kTitleMaxWidth = 154.0f;
constexpr float kLongTitleY = -9.0f;
constexpr float kLongTitleFontSize = 11.0f;
} // namespace

HideoutCaption* HideoutCaption::create() {
    return engine::createAutoreleased<HideoutCaption>();
}

HideoutCaption::~HideoutCaption() {
    _delegate = nullptr;
}

bool HideoutCaption::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

// Takes no custom property from the layout, whatever its name.
bool HideoutCaption::onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) {
    return false;
}

engine::SEL_CCControlHandler HideoutCaption::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    // The trailing colon is part of the name, so an entry must match the layout's spelling
    // exactly.
    static constexpr handlertable::Button<HideoutCaption> kButtons[] = {
        {"pressedBack:", &HideoutCaption::pressedBack},
        {"pressedRight:", &HideoutCaption::pressedRight},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutCaption::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setNodeVisible("_bottomInfoNode", false);
    // The label's text from the layout is the pattern for the level. It is saved now because
    // showBottomInfoNode overwrites the label, and a later call must format the pattern again, not
    // the filled-in text.
    if (auto* level = getObjectAs<engine::Label>("_levelLabel")) _levelFormat = level->getString();
    // The names match the sequences started by show and hide; other sequences are ignored. The
    // delegate is read when an animation ends, so one set after loading is still told.
    setAnimCallback([this](const char* name) {
        if (!_delegate || !name) return;
        if (std::strcmp(name, "start") == 0)
            _delegate->onCompletedAnimationShow(this);
        else if (std::strcmp(name, "end") == 0)
            _delegate->onCompletedAnimationHide(this);
    });
}

void HideoutCaption::setLeftButtonType(LeftButtonType type) {
    setNodeVisible("_backButtonNode", type == LeftButtonType::Back);
    setNodeVisible("_topButtonNode", type == LeftButtonType::Top);
}

// The outer node holds either button. PrinceChange shows it with the menu node hidden and the
// prince change node visible; None hides all three.
void HideoutCaption::setRightButtonType(RightButtonType type) {
    setNodeVisible("_rightButtonNode", type != RightButtonType::None);
    setNodeVisible("_menuButtonNode", type == RightButtonType::Menu);
    setNodeVisible("_princeChangeButtonNode", type == RightButtonType::PrinceChange);
}

// Leaves the top button as it is; a later setLeftButtonType(Back) shows the back button again.
void HideoutCaption::hideBackButton() {
    setNodeVisible("_backButtonNode", false);
}

void HideoutCaption::setCaptionTitle(const std::string& title) {
    auto* label = getObjectAs<engine::Label>("_captionTitleLabel");
    if (!label) return;
    label->setString(title);
    // A title exactly 154 wide still fits and keeps its position and scale.
    if (label->getContentSize().width <= kTitleMaxWidth) return;
    label->setPositionY(kLongTitleY);
    // The title shrinks by scaling, not by a new font size: at size 22 the scale becomes 11 / 22 =
    // 0.5.
    const float fontSize = label->getSystemFontSize();
    // A label without a font size would be scaled by a division by zero: it keeps its scale.
    if (fontSize > 0) label->setScale(kLongTitleFontSize / fontSize);
}

void HideoutCaption::show() {
    runAnimationsForSequenceNamed("start", 0.0f);
}

void HideoutCaption::hide() {
    runAnimationsForSequenceNamed("end", 0.0f);
}

void HideoutCaption::updateMenuBadgeView() {
    HideoutBadgeWork::updateMenuBadgeView(getObjectAs<LabeledAttensionBadge>("_menuBadge"));
}

// Level and gauge are filled at this call, so it has to be called again to show a later change.
void HideoutCaption::showBottomInfoNode() {
    setNodeVisible("_bottomInfoNode", true);
    if (auto* level = getObjectAs<engine::Label>("_levelLabel"))
        level->setString(
            PelmoraFormat::format(_levelFormat, HideoutWork::getCurrentCharacterDearnessLevel()));
    if (auto* gauge = getObjectAs<HideoutGauge>("_gauge")) gauge->setNowDearnessPoint();
}

void HideoutCaption::pressedBack(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != kTouchUpInside || !_isButtonEnable) return;
    // The left button is dead during the first-visit tutorial.
    if (!HideoutTutorialWork::isFinishedTutorialAtFirstTransition()) return;
    if (_delegate) _delegate->pressedBack(this);
}

// Unlike the left button, this one does not wait for the tutorial to be finished.
void HideoutCaption::pressedRight(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != kTouchUpInside || !_isButtonEnable) return;
    if (_delegate) _delegate->pressedRight(this);
}
