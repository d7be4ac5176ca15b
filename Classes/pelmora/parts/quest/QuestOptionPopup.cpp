/*
 * Builds the battle option popup from a layout and ties its sliders and paired buttons to the
 * sound and option managers. createPopup loads the layout first and then calls initialize, which
 * looks nodes up by name and removes the rows the caller does not want. onNodeLoaded swaps the
 * placeholder sliders for working ones and shows the current settings. From then on each press or
 * drag goes straight to the managers, while the fields remember the last switch states so that an
 * unchanged choice is not passed on. The back button, the back key and a touch outside the frame
 * share one way out, which flushes the options, tells the owner and closes.
 */
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"

#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

namespace {

// Used instead of kLayout when createPopup gets dateVariant; it is driven by the same node names,
// and a node it lacks is skipped.
constexpr const char* kDateLayout = "ccbi/parts/quest/date/DateQuestOptionPopup";
constexpr const char* kUnselectedImage = "images/ui/btn_00061.png";

} // namespace

namespace {
// Index i here must mean the same slider as in sliders() and in the handlers and volumes arrays of
// onNodeLoaded, which are walked together.
const char* const kSliderNames[3] = {"sliderBgm", "sliderSe", "sliderVoice"};

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

QuestOptionPopup* QuestOptionPopup::create() {
    return engine::createAutoreleased<QuestOptionPopup>();
}

QuestOptionPopup* QuestOptionPopup::createPopup(bool hideAnimationSpeed, bool showKeepScreen,
                                                std::function<void()> onClose, bool dateVariant) {
    auto* popup = dynamic_cast<QuestOptionPopup*>(PartsBase::loadUI(dateVariant ? kDateLayout : kLayout));
    if (!popup) return nullptr;
    popup->setName(getPopupName());
    popup->initialize(hideAnimationSpeed, showKeepScreen, std::move(onClose));
    return popup;
}

// Gives back the references taken in onNodeLoaded. A slot stays null when its slider could not be
// made.
QuestOptionPopup::~QuestOptionPopup() {
    for (engine::ControlSlider** slider : sliders())
        if (*slider) (*slider)->release();
}

// Null when the name is missing or belongs to a node of another type, so callers test the result.
engine::ControlButton* QuestOptionPopup::button(const char* name) const {
    return dynamic_cast<engine::ControlButton*>(getObject(name));
}

// Connects the handler names written in the layout to methods. A name missing from the table, or a
// target other than this popup, gets no handler.
engine::SEL_CCControlHandler QuestOptionPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<QuestOptionPopup> kButtons[] = {
        {"onClickCutinOn", &QuestOptionPopup::onClickCutinOn},
        {"onClickCutinOff", &QuestOptionPopup::onClickCutinOff},
        {"onClickAnimationSpeedNormal", &QuestOptionPopup::onClickAnimationSpeedNormal},
        {"onClickAnimationSpeedFast", &QuestOptionPopup::onClickAnimationSpeedFast},
        {"onClickKeepScreenOff", &QuestOptionPopup::onClickKeepScreenOff},
        {"onClickKeepScreenOn", &QuestOptionPopup::onClickKeepScreenOn},
        {"onClickBack", &QuestOptionPopup::onClickBack},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

static const layoutmembers::Contract* membersOfQuestOptionPopup() {
    // The layout's sliders mark where the real sliders go.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("sliderBgm", engine::ControlSlider),
        LAYOUT_MEMBER("sliderSe", engine::ControlSlider),
        LAYOUT_MEMBER("sliderVoice", engine::ControlSlider),
        LAYOUT_MEMBER("buttonCutinOn", engine::ControlButton),
        LAYOUT_MEMBER("buttonCutinOff", engine::ControlButton),
        LAYOUT_MEMBER("buttonAnimationSpeedNormal", engine::ControlButton),
        LAYOUT_MEMBER("buttonAnimationSpeedFast", engine::ControlButton),
        LAYOUT_MEMBER("buttonKeepScreenOff", engine::ControlButton),
        LAYOUT_MEMBER("buttonKeepScreenOn", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/quest/QuestOptionPopup", kMembers,
                                                   false);
    return &kContract;
}
// The initialiser registers the contract during static initialisation, before a popup is created.
// Nothing reads the constant itself, hence maybe_unused.
[[maybe_unused]] const bool kQuestOptionPopupRegistered =
    registerMemberContract<QuestOptionPopup>(&membersOfQuestOptionPopup);

void QuestOptionPopup::onNodeLoaded() {
    // Set before the sliders are wired, because the volume handlers and the switch methods write
    // through this pointer without testing it.
    optionManager = PelmoraOptionManager::getInstance();
    using Handler = void (QuestOptionPopup::*)(engine::Ref*, unsigned int);
    const Handler handlers[3] = {&QuestOptionPopup::changeBgmVolume, &QuestOptionPopup::changeSeVolume,
                                 &QuestOptionPopup::changeVoiceVolume};
    const auto sliders = this->sliders();
    for (int i = 0; i < 3; ++i) {
        engine::Node* placeholder = getObject(kSliderNames[i]);
        if (!placeholder || !placeholder->getParent()) continue; // the binder has reported it
        engine::ControlSlider* slider = engine::ControlSlider::create(
            "images/ui/gag_00002.png", "images/ui/gag_00014.png", "images/ui/btn_00060.png");
        if (!slider) continue;
        // Size, anchor and position are copied together, as the same position with another anchor
        // would put the slider elsewhere.
        slider->setContentSize(placeholder->getContentSize());
        slider->setAnchorPoint(placeholder->getAnchorPoint());
        slider->setPosition(placeholder->getPosition());
        slider->setMinimumValue(0);
        slider->setMaximumValue(1);
        slider->setName(kSliderNames[i]);
        // The parent is asked for while the placeholder is still attached; once removed, the
        // placeholder has no parent and may already be freed.
        placeholder->getParent()->addChild(slider);
        placeholder->removeFromParent();
        // The popup holds a reference of its own besides the parent's, so the slot stays valid
        // until the destructor releases it.
        slider->retain();
        *sliders[i] = slider;
        slider->addTargetWithActionForControlEvents(
            this, static_cast<engine::Control::Handler>(handlers[i]),
            static_cast<unsigned int>(engine::Control::EventType::VALUE_CHANGED));
    }
    // The sliders start from the volumes the sound manager is using now, not from the option
    // manager. Slots left null above are skipped.
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    const float volumes[3] = {sound->getBGMVolume(), sound->getSEVolume(), sound->getVoiceVolume()};
    for (int i = 0; i < 3; ++i)
        if (*sliders[i]) (*sliders[i])->setValue(volumes[i]);
    // The field is set before the change method runs, so that method finds no difference and only
    // paints. With a stored value of false, cutinOn becomes false, changeCutin(false) highlights
    // buttonCutinOff and returns without writing the option back. The two switches below follow
    // the same order.
    cutinOn = optionManager->getSkillCutIn();
    changeCutin(cutinOn);
    animationSpeedFast = optionManager->getBattleSpeedFlag();
    changeAnimationSpeed(animationSpeedFast);
    keepScreenOn = optionManager->getKeepScreenOn();
    changeKeepScreenMode(keepScreenOn);
}

// Moving the upper part down by half and the buttons up by half closes the whole gap. For a row 81
// high, h is 81 and h2 is 40: the frame loses 81, the title drops 40, the rows above drop 43 with
// an extra of 3, and the buttons rise 40. A missing row changes nothing, and repeated calls add
// up.
void QuestOptionPopup::removeRow(const char* row, std::initializer_list<const char*> above, int extra) {
    engine::Node* node = getObject(row);
    if (!node) return;
    node->setVisible(false);
    const int h = static_cast<int>(node->getContentSize().height);
    const int h2 = h / 2;
    if (auto* frame = dynamic_cast<engine::Scale9Sprite*>(getObject("frame"))) {
        engine::Size size = frame->getContentSize();
        size.height -= static_cast<float>(h);
        frame->setPreferredSize(size);
    }
    if (engine::Node* title = getObject("labelTitle")) title->setPositionY(title->getPositionY() - h2);
    for (const char* name : above)
        if (engine::Node* n = getObject(name)) n->setPositionY(n->getPositionY() - (h2 + extra));
    if (engine::Node* buttons = getObject("nodeButton")) buttons->setPositionY(buttons->getPositionY() + h2);
}

// Each unwanted row is removed in turn and the shifts accumulate. With both rows 60 high,
// nodeSound drops 33 and then 35, 68 in all, while the frame loses 120. The keep-screen call also
// moves the speed row, which is still in place then; the second call leaves out the row already
// hidden.
void QuestOptionPopup::initialize(bool hideSpeed, bool keepScreenRow, std::function<void()> onClose) {
    hideAnimationSpeed = hideSpeed;
    showKeepScreen = keepScreenRow;
    onCloseCallback = std::move(onClose);
    if (!showKeepScreen) {
        // Only the popup's own state is reset; the option manager is not told, so the player's
        // setting survives while isKeepScreenOn() reports false. The speed switch below is treated
        // the same way.
        keepScreenOn = false;
        // The first button stands for the whole row: in a layout without it nothing is shifted, so
        // the frame does not shrink for a row that was never there.
        if (engine::ControlButton* off = button("buttonKeepScreenOff")) {
            off->setEnabled(false);
            if (engine::ControlButton* on = button("buttonKeepScreenOn")) on->setEnabled(false);
            removeRow("nodeKeepScreen", {"nodeSound", "nodeCutin", "nodeAnimationSpeed"}, 3);
        }
    }
    if (hideAnimationSpeed) {
        animationSpeedFast = false;
        if (engine::ControlButton* normal = button("buttonAnimationSpeedNormal")) {
            normal->setEnabled(false);
            if (engine::ControlButton* fast = button("buttonAnimationSpeedFast")) fast->setEnabled(false);
            removeRow("nodeAnimationSpeed", {"nodeSound", "nodeCutin"}, 5);
        }
    }
}

// Gives one button of a pair the selected picture and the other the unselected one. A missing
// button is skipped, and a picture that does not load leaves the button's present background.
void QuestOptionPopup::paint(const char* chosen, const char* other) {
    const std::pair<const char*, const char*> rows[] = {{chosen, kSelectedImage}, {other, kUnselectedImage}};
    for (const auto& [name, image] : rows) {
        engine::ControlButton* b = button(name);
        if (!b) continue;
        if (auto* sprite = engine::Scale9Sprite::create(image))
            b->setBackgroundSpriteForState(sprite, engine::Control::State::NORMAL);
    }
}

// Painting comes before the comparison so that onNodeLoaded can use this method just to show the
// state. A real change goes to the option manager and waits for the flush in onClickBack.
void QuestOptionPopup::changeCutin(bool on) {
    paint(on ? "buttonCutinOn" : "buttonCutinOff", on ? "buttonCutinOff" : "buttonCutinOn");
    if (on == cutinOn) return;
    optionManager->setSkillCutIn(on, false);
    cutinOn = on;
}

// Works like changeCutin: pressing the speed that is already chosen repaints the pair and stops at
// the comparison.
void QuestOptionPopup::changeAnimationSpeed(bool fast) {
    paint(fast ? "buttonAnimationSpeedFast" : "buttonAnimationSpeedNormal",
          fast ? "buttonAnimationSpeedNormal" : "buttonAnimationSpeedFast");
    if (fast == animationSpeedFast) return;
    optionManager->setBattleSpeedFlag(fast, false);
    animationSpeedFast = fast;
}

void QuestOptionPopup::changeKeepScreenMode(bool on) {
    paint(on ? "buttonKeepScreenOn" : "buttonKeepScreenOff",
          on ? "buttonKeepScreenOff" : "buttonKeepScreenOn");
    if (on == keepScreenOn) return;
    optionManager->setKeepScreenOn(on, false);
    keepScreenOn = on;
}

// Runs on every value change during a drag. The sound manager makes the new volume audible at
// once, and the option manager keeps it for the flush on closing.
void QuestOptionPopup::changeBgmVolume(engine::Ref*, unsigned int) {
    if (!sliderBgm) return;
    const float value = sliderBgm->getValue();
    PelmoraSoundManager::getInstance()->setBGMVolume(value);
    optionManager->setBGMVolume(value, false);
}

void QuestOptionPopup::changeSeVolume(engine::Ref*, unsigned int) {
    if (!sliderSe) return;
    const float value = sliderSe->getValue();
    PelmoraSoundManager::getInstance()->setSEVolume(value);
    optionManager->setSEVolume(value, false);
}

void QuestOptionPopup::changeVoiceVolume(engine::Ref*, unsigned int) {
    if (!sliderVoice) return;
    const float value = sliderVoice->getValue();
    PelmoraSoundManager::getInstance()->setVoiceVolume(value);
    optionManager->setVoiceVolume(value, false);
}

// Each handler asks for a fixed state and does not toggle. Pressing the button already chosen
// therefore plays the sound and repaints, but changes no option. The change argument is pasted in
// as a call, so it has to name a method of this class that takes a bool.
#define QUEST_OPTION_SWITCH(handler, change, value)                                                          \
    void QuestOptionPopup::handler(engine::Ref*, unsigned int event) {                                       \
        if (!isAllowInput(event)) return;                                                                    \
        playSE("11001");                                                                                     \
        change(value);                                                                                       \
    }
QUEST_OPTION_SWITCH(onClickCutinOn, changeCutin, true)
QUEST_OPTION_SWITCH(onClickCutinOff, changeCutin, false)
QUEST_OPTION_SWITCH(onClickAnimationSpeedNormal, changeAnimationSpeed, false)
QUEST_OPTION_SWITCH(onClickAnimationSpeedFast, changeAnimationSpeed, true)
QUEST_OPTION_SWITCH(onClickKeepScreenOff, changeKeepScreenMode, false)
QUEST_OPTION_SWITCH(onClickKeepScreenOn, changeKeepScreenMode, true)
#undef QUEST_OPTION_SWITCH

void QuestOptionPopup::onClickBack(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    // Flushed before the owner is called, so a callback that reads the options finds the new
    // values stored.
    optionManager->flush();
    if (onCloseCallback) onCloseCallback();
    close();
}

// Takes the button's path, so the input check, sound, flush and callback apply to the back key as
// well.
void QuestOptionPopup::onKeyBackClicked(engine::Event*) {
    onClickBack(this, 32);
}

// Touching outside keeps the changes just as the back button does; this popup has no way to cancel
// them.
void QuestOptionPopup::onTouchedOutOfFrame() {
    onKeyBackClicked(nullptr);
}

// Leaving the parent may drop the last reference, so nothing here uses the popup afterwards.
void QuestOptionPopup::onCompletedClose() {
    removeFromParent();
}
