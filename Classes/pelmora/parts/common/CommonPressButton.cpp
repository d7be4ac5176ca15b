/*
 * Tells a tap from a hold by means of two scheduled callbacks. Touching down schedules
 * buttonPressCheck, which hands over to the repeating buttonPress, and on release onClickedButton
 * looks at which of them is running. Leaving the button, a cancelled touch, a release and
 * disableButton each stop both timers. The timers and m_dragExited are the only state kept about a
 * touch.
 */
#include "Classes/pelmora/parts/common/CommonPressButton.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kRepeatDelay = 0.6f;
constexpr float kRepeatInterval = 0.3f;

} // namespace

CommonPressButton* CommonPressButton::create() {
    return engine::createAutoreleased<CommonPressButton>();
}

CommonPressButton::~CommonPressButton() {
    // No timer may call back into a destroyed button.
    unscheduleAllCallbacks();
}

engine::SEL_CCControlHandler CommonPressButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<CommonPressButton> kButtons[] = {
        {"onClickedButton", &CommonPressButton::onClickedButton},
    };
    // Only selectors aimed at this part are resolved here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool CommonPressButton::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void CommonPressButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject("_button"));
    if (!button) return;
    using E = engine::Control::EventType;
    // The release is not registered here: it arrives through onClickedButton, which the layout
    // names.
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(CommonPressButton::setPressButton),
                                                E::TOUCH_DOWN);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(CommonPressButton::setDragExit),
                                                E::DRAG_EXIT);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(CommonPressButton::setTouchCancel),
                                                E::TOUCH_CANCEL);
}

void CommonPressButton::setPressButton(engine::Ref*, unsigned int) {
    // A drag out during an earlier touch must not spoil this one.
    m_dragExited = false;
    schedule(schedule_selector(CommonPressButton::buttonPressCheck), kRepeatDelay);
}

// Runs once: it starts the repeat and removes itself, or it would fire again every 0.6 s. The
// first buttonPress follows one interval later, about 0.9 s after the touch.
void CommonPressButton::buttonPressCheck(float) {
    schedule(schedule_selector(CommonPressButton::buttonPress), kRepeatInterval);
    unschedule(schedule_selector(CommonPressButton::buttonPressCheck));
}

void CommonPressButton::buttonPress(float) {
    if (m_onPress) m_onPress(this);
}

void CommonPressButton::setDragExit(engine::Ref*, unsigned int) {
    // Stopping the timers also wipes out the sign of a hold, so the flag has to remember that the
    // finger left; coming back and releasing inside is then no tap.
    m_dragExited = true;
    unscheduleAllCallbacks();
}

void CommonPressButton::setTouchCancel(engine::Ref*, unsigned int) {
    unscheduleAllCallbacks();
}

void CommonPressButton::onClickedButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    // Must be read before the timers are stopped. A release after 0.5 s finds buttonPress not yet
    // scheduled and is a tap, while one after 1 s finds it running and is not.
    const bool repeating = isScheduled(schedule_selector(CommonPressButton::buttonPress));
    unscheduleAllCallbacks();
    if (repeating || m_dragExited) return;
    // The button still reports the release when it was disabled during the touch (a
    // hold that reached its limit, say); that is no tap.
    auto* button = getObjectAs<engine::ControlButton>("_button");
    if (button && !button->isEnabled()) return;
    if (m_onButton) m_onButton(this);
}

void CommonPressButton::setLabel(std::string text) {
    setText("_label", text);
}

void CommonPressButton::disableButton() {
    // Ends a running repeat, so a press callback can disable the button when its limit is reached
    // and gets no further calls from this touch.
    unscheduleAllCallbacks();
    setTextColor("_label", _color3BBtnDisable);
    setBtnEnableWithColor("_button", false, _color3BBtnDisable);
}

void CommonPressButton::enableButton() {
    setTextColor("_label", _color3BBtnEnable);
    setBtnEnableWithColor("_button", true, _color3BBtnEnable);
}

CommonPressButtonLoader* CommonPressButtonLoader::loader() {
    auto* l = new CommonPressButtonLoader();
    l->autorelease();
    return l;
}

engine::Node* CommonPressButtonLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CommonPressButton::create();
}
