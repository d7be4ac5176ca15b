/*
 * Drives the popup where the player picks what an automatic deck build should fill and favour. On
 * entry loadData reads the stored setting and marks the buttons to match; after that btnEvent
 * receives the button taps, tells the buttons apart by node name, and either moves a mark or calls
 * one of the callbacks. The ticks have no field of their own: whether _checkPrince and
 * _checkMemory are visible is the state, and getEditTarget reads it back from there. The supporter
 * class runs the same code and differs only through the small virtual methods that loadData and
 * btnEvent ask.
 */
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"

#include <cstring>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kChosenImage = "images/ui/btn_00275.png";
constexpr const char* kOtherImage = "images/ui/btn_00308.png";

} // namespace

namespace {

// Without a view the director's window size stands in, so loadData can still centre the popup.
engine::Size designSize() {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
}

template <class T> T* readRoot(const char* layout) {
    return dynamic_cast<T*>(PartsBase::loadUI(layout));
}

} // namespace

PrinceAutoSelectPopup* PrinceAutoSelectPopup::createFromFile() {
    return readRoot<PrinceAutoSelectPopup>(kLayout);
}

// kLayout here is the supporter's own constant, which hides the one of the base class.
SupporterAutoSelectPopup* SupporterAutoSelectPopup::createFromFile() {
    return readRoot<SupporterAutoSelectPopup>(kLayout);
}

// Enabling the background again is the path that removes the listener and drops the reference held
// on it; it does nothing when touches were not blocked.
PrinceAutoSelectPopup::~PrinceAutoSelectPopup() {
    setBackgroundTouchEnable(true);
}

bool PrinceAutoSelectPopup::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceAutoSelectPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    // The buttons share this one selector, so a new button needs a branch or a table entry under
    // its node name in btnEvent, not a new row here.
    static constexpr handlertable::Button<PrinceAutoSelectPopup> kButtons[] = {
        {"btnEvent:", &PrinceAutoSelectPopup::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceAutoSelectPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    loadData();
}

// The stored pair holds the status first and the attribute second, the order in which
// rememberChoice writes them.
int PrinceAutoSelectPopup::rememberedStatus() {
    return PelmoraOptionManager::getInstance()->getAutoEditSetting().first;
}

int PrinceAutoSelectPopup::rememberedAttr() {
    return PelmoraOptionManager::getInstance()->getAutoEditSetting().second;
}

std::pair<bool, bool> PrinceAutoSelectPopup::rememberedTarget() {
    return PelmoraOptionManager::getInstance()->getAutoEditTarget();
}

// The supporter setting is a single number, as there is no attribute to keep beside it.
int SupporterAutoSelectPopup::rememberedStatus() {
    return PelmoraOptionManager::getInstance()->getAutoSupportEditSetting();
}

std::pair<bool, bool> SupporterAutoSelectPopup::rememberedTarget() {
    return PelmoraOptionManager::getInstance()->getAutoSupportEditTarget();
}

void PrinceAutoSelectPopup::loadData() {
    const engine::Size design = designSize();
    setPosition(engine::Vec2(design.width / 2, design.height / 2));
    // The background is shifted by the opposite of the popup's own position: with a design size of
    // 640 x 960 the popup goes to (320, 480) and the background to (-320, -480).
    setNodePosition("background", -design.width / 2, -design.height / 2);
    if (scalesBackdrop() && DefineFunc::getInstance()->isFullScreen()) setNodeScale("background", 3, 3);

    const bool tutorialOver = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    const int status = rememberedStatus();
    using Type = ConfigSortPrince::AutoEditType;
    // The keys are node names and serve twice: to find the buttons here and to recognise the
    // sender in btnEvent. The table must be filled before selectStatusBtn runs, since that walks
    // it to repaint the whole group.
    _statusButtons = {{"_btnStatusAll", Type::StatusAll},
                      {"_btnAttack", Type::Attack},
                      {"_btnRecover", Type::Recover},
                      {"_btnHP", Type::HP}};
    for (const auto& [name, value] : _statusButtons) {
        // A stored number that matches no entry marks nothing and leaves the type as it was,
        // StatusAll in a new popup.
        if (static_cast<int>(value) == status) selectStatusBtn(value, name);
        if (!tutorialOver)
            if (auto* button = getObjectAs<engine::ControlButton>(name)) button->setEnabled(false);
    }
    // Stays empty for the supporter popup, which makes setAttrBtnState return at once and the
    // attribute lookup in btnEvent find nothing.
    _attrButtons.clear();
    if (hasAttrButtons()) {
        const int attr = rememberedAttr();
        _attrButtons = {{"_btnAttrAll", static_cast<CardAttr>(0)},
                        {"_btnPassion", CardAttr::Passion},
                        {"_btnCool", CardAttr::Cool},
                        {"_btnGentle", CardAttr::Gentle},
                        {"_btnCute", CardAttr::Cute},
                        {"_btnSexy", CardAttr::Sexy}};
        for (const auto& [name, value] : _attrButtons) {
            if (static_cast<int>(value) == attr) selectAttrBtn(value, name);
            if (!tutorialOver)
                if (auto* button = getObjectAs<engine::ControlButton>(name)) button->setEnabled(false);
        }
    }
    const auto [prince, memory] = rememberedTarget();
    setNodeVisible("_checkPrince", prince);
    setNodeVisible("_checkMemory", memory);
    if (!tutorialOver) {
        // The first-run tutorial fills princes only and cannot be cancelled.
        setBtnEnable("_cancelButton", false);
        setBtnEnable("_btnCheckMemory", false);
        setBtnEnable("_btnCheckPrince", false);
        setNodeVisible("_checkPrince", true);
        setNodeVisible("_checkMemory", false);
        // Leaving here matters: with princes ticked and memory not, setAttrBtnState would enable
        // the attribute buttons that the loop above has just locked.
        return;
    }
    if (hasAttrButtons()) setAttrBtnState(getNodeVisible("_checkPrince"), getNodeVisible("_checkMemory"));
}

void PrinceAutoSelectPopup::rememberChoice() {
    using Target = ConfigSortPrince::EditTarget;
    const Target target = getEditTarget();
    // Splits the combined target into the two flags the options keep: PrinceAndMemory gives true
    // and true, Memory gives false and true, None gives false twice and leaves the stored target
    // alone.
    const bool princes = target == Target::Prince || target == Target::PrinceAndMemory;
    const bool pieces = target == Target::Memory || target == Target::PrinceAndMemory;
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    if (princes || pieces) options->setAutoEditTarget(princes, pieces, true);
    options->setAutoEditSetting(static_cast<int>(_autoEditType), static_cast<int>(_attr), true);
}

// Reads the ticks as they are shown at the moment of the call, so the answer follows each tap with
// nothing to keep in step.
ConfigSortPrince::EditTarget PrinceAutoSelectPopup::getEditTarget() {
    const bool prince = getNodeVisible("_checkPrince");
    const bool memory = getNodeVisible("_checkMemory");
    using Target = ConfigSortPrince::EditTarget;
    if (prince && memory) return Target::PrinceAndMemory;
    if (prince) return Target::Prince;
    if (memory) return Target::Memory;
    return Target::None;
}

engine::ControlButton* PrinceAutoSelectPopup::getOkBtn() const {
    return getObjectAs<engine::ControlButton>("_okButton");
}

// At least one tick is needed for OK. The caption is a node of its own and has to be tinted along
// with the button.
void PrinceAutoSelectPopup::setOkBtnState(bool prince, bool memory) {
    const bool enable = prince || memory;
    setBtnEnable("_okButton", enable);
    const engine::Color3B& tint = enable ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray;
    setNodeColor("_okButton", tint);
    setNodeColor("_okTxt", tint);
}

void PrinceAutoSelectPopup::setAttrBtnState(bool prince, bool memory) {
    if (_attrButtons.empty()) return;
    // Attributes apply to princes, so the buttons go grey only when memory is ticked alone. With
    // no tick at all they stay enabled. The chosen attribute is kept either way.
    const bool enable = !(memory && !prince);
    for (const auto& entry : _attrButtons) {
        setBtnEnable(entry.first, enable);
        setNodeColor(entry.first, enable ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
    }
}

// Works as a radio group: the button called name gets the chosen image and the others the plain
// one. Type and name must belong to the same table entry, because the type is stored without being
// checked against the name.
void PrinceAutoSelectPopup::selectStatusBtn(ConfigSortPrince::AutoEditType type, const std::string& name) {
    for (const auto& entry : _statusButtons)
        if (auto* button = getObjectAs<engine::ControlButton>(entry.first))
            selectBtn(button, entry.first == name ? kChosenImage : kOtherImage);
    _autoEditType = type;
}

void PrinceAutoSelectPopup::selectAttrBtn(CardAttr attr, const std::string& name) {
    for (const auto& entry : _attrButtons)
        if (auto* button = getObjectAs<engine::ControlButton>(entry.first))
            selectBtn(button, entry.first == name ? kChosenImage : kOtherImage);
    _attr = attr;
}

void PrinceAutoSelectPopup::selectBtn(engine::ControlButton* button, const char* imagePath) {
    if (!button) return;
    using State = engine::Control::State;
    // Each state gets a sprite of its own, since a node can have only one parent. Setting all four
    // keeps the mark unchanged while the button is pressed or disabled.
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(imagePath))
            button->setBackgroundSpriteForState(sprite, state);
}

void PrinceAutoSelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Letting go outside the button counts as a press too.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    PelmoraSoundManager::getInstance()->playSE(name == "_cancelButton" ? "11002" : "11001", false);
    if (auto it = _statusButtons.find(name); it != _statusButtons.end())
        selectStatusBtn(it->second, name);
    else if (auto at = _attrButtons.find(name); at != _attrButtons.end())
        selectAttrBtn(at->second, name);
    if (name == "_cancelButton") {
        if (_noCallback) _noCallback();
    } else if (name == "_okButton") {
        // A copy: the callback may remove the popup and with it the stored callable.
        if (YesCallback yes = _yesCallback) yes(this);
    } else if (name == "_btnCheckPrince" || name == "_btnCheckMemory") {
        const std::string mark = name == "_btnCheckPrince" ? "_checkPrince" : "_checkMemory";
        // With both ticked, a tap on _btnCheckPrince leaves prince false and memory true: OK stays
        // enabled and the attribute buttons go grey.
        setNodeVisible(mark, !getNodeVisible(mark));
        const bool prince = getNodeVisible("_checkPrince");
        const bool memory = getNodeVisible("_checkMemory");
        setOkBtnState(prince, memory);
        if (hasAttrButtons()) setAttrBtnState(prince, memory);
    }
}

// Repeated calls with the same value are harmless: a second true finds no listener, and a second
// false keeps the present one.
void PrinceAutoSelectPopup::setBackgroundTouchEnable(bool enable) {
    if (enable) {
        if (!_touchListener) return;
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
        return;
    }
    if (_touchListener) return;
    auto* listener = touchforwarding::listen(this, true);
    // Our own reference keeps the pointer valid until it is handed to removeEventListener, so the
    // release has to come after the removal.
    listener->retain();
    _touchListener = listener;
}

bool PrinceAutoSelectPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claims the touch; otherwise onTouchEnded would not be called for it.
    return true;
}

void PrinceAutoSelectPopup::onTouchMoved(engine::Touch*, engine::Event*) {}

void PrinceAutoSelectPopup::onTouchCancelled(engine::Touch*, engine::Event*) {}

void PrinceAutoSelectPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    auto* window = getObjectAs<engine::Scale9Sprite>("img_windowOpen");
    if (!window) return;
    const engine::Size size = window->getContentSize();
    const engine::Vec2 at = touch->getLocation();
    const engine::Vec2 centre = getPosition();
    // The window is taken to be centred on the popup's position. With the centre at (320, 480) and
    // a window of 600 x 400, inside means x from 20 to 620 and y from 280 to 680, edges included.
    const bool outside = at.x < centre.x - size.width / 2 || at.x > centre.x + size.width / 2 ||
                         at.y < centre.y - size.height / 2 || at.y > centre.y + size.height / 2;
    // With no callback set, a tap outside is ignored without even a sound.
    if (!outside || !_noCallback) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false);
    NoCallback no = _noCallback;
    no();
}
