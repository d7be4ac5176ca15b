/*
 * Builds and drives two popups, one showing a received amount and one asking for a decision. Both
 * are loaded through readPopup and bind layout nodes by name, and later calls find those nodes by
 * the same names. Button presses are turned into owner callbacks. The prompt also keeps a flag so
 * that its buttons act once, and reports the outcome when it has closed, just before it leaves its
 * parent.
 */
#include "Classes/CN/shop/PrinceFundPopups.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kItemImage = "images/ui/ite_90000001.png";

} // namespace

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Null when the layout fails to load or its root is not a T; name is used only in the log line, so
// each caller has to check the result.
template <class T> T* readPopup(const char* layout, const char* name) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s: no popup from %s", name, layout);
    return popup;
}
} // namespace

// ---- what a receipt brought

PrincesFoundPopup* PrincesFoundPopup::create() {
    return engine::createAutoreleased<PrincesFoundPopup>();
}

PrincesFoundPopup* PrincesFoundPopup::createPopup() {
    PrincesFoundPopup* popup = readPopup<PrincesFoundPopup>(kLayout, "PrincesFoundPopup");
    if (!popup) return nullptr;
    popup->initRemovedOnClose();
    return popup;
}

// The contract is built on the first call and then shared. setItemInfo addresses "_titleLabel",
// "_itemtitleLabel" and "_itemSprite" by string, so renaming one here means changing it there too.
static const layoutmembers::Contract* membersOfPrincesFoundPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_timeAndDate", engine::Label),
        LAYOUT_MEMBER("_titleLabel", engine::Label),
        LAYOUT_MEMBER("_scrollviewDetail", engine::ScrollView),
        LAYOUT_MEMBER("_scrollBarPosition", engine::Node),
        LAYOUT_MEMBER("_presentNode", engine::Node),
        LAYOUT_MEMBER("_historyNode", engine::Node),
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),
        LAYOUT_MEMBER("_itemtitleLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/CN/shop/PrincesFoundPopup", kMembers, true);
    return &kContract;
}
// Initialising this constant registers the function above for the class; its value is not read
// here.
[[maybe_unused]] const bool kPrincesFoundPopupRegistered =
    registerMemberContract<PrincesFoundPopup>(&membersOfPrincesFoundPopup);

bool PrincesFoundPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The listed names are the map's; every other one is the popup base's.
    if (name && layoutmembers::listedMember(this, name))
        return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrincesFoundPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<PrincesFoundPopup> kButtons[] = {
        {"onClickedCloseButton", &PrincesFoundPopup::onClickedCloseButton},
    };
    // The popup's own button is looked up first, and names not in the table go on to the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PrincesFoundPopup::setItemInfo(int type, int amount) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    if (type == 0) setText("_titleLabel", texts->getCNLang("10531"));
    if (type == 1) setText("_titleLabel", texts->getCNLang("10532"));
    // The amount is written as plain digits, without separators: 1280 becomes "1280" inside text
    // 10533.
    setText("_itemtitleLabel", PelmoraFormat::format(texts->getCNLang("10533"), std::to_string(amount)));
    setImg("_itemSprite", kItemImage);
}

// ---- the prompt to buy the fund

PrinceFoundIsPurchase* PrinceFoundIsPurchase::create() {
    return engine::createAutoreleased<PrinceFoundIsPurchase>();
}

// A null path selects kLayout; another path must still lead to a layout whose root is this class.
PrinceFoundIsPurchase* PrinceFoundIsPurchase::createPopup(const char* layoutPath) {
    PrinceFoundIsPurchase* popup =
        readPopup<PrinceFoundIsPurchase>(layoutPath ? layoutPath : kLayout, "PrinceFoundIsPurchase");
    if (!popup) return nullptr;
    popup->initPopup();
    // The second action runs on closing. It captures a plain pointer, which does not keep the
    // popup alive, and removes the popup last because that may destroy it: _onClosed and
    // _pressedNext have to be read before.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           if (popup->_onClosed) popup->_onClosed(popup, popup->_pressedNext);
                           popup->removeFromParent();
                       }));
    return popup;
}

bool PrinceFoundIsPurchase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // Both: the popup base keeps its own, the map keeps every member by name.
    PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The base's answer is ignored, so the result tells only whether the map took the node.
    // onTouchEnded depends on this map to find "popupFrame".
    if (!name || !node) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler PrinceFoundIsPurchase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* name) {
    static constexpr handlertable::Button<PrinceFoundIsPurchase> kButtons[] = {
        {"onClickedNextButton", &PrinceFoundIsPurchase::onClickedNextButton},
        {"onClickedCloseButton", &PrinceFoundIsPurchase::onClickedCloseButton},
        {"btnEvent:", &PrinceFoundIsPurchase::btnEvent},
    };
    // There is no fallback to the popup base here, so a button in this layout needs its exact name
    // in the table, including the colon in "btnEvent:".
    return handlertable::find(kButtons, name);
}

void PrinceFoundIsPurchase::onClickedNextButton(engine::Ref*, unsigned int) {
    // The first press decides: _pressed is not cleared again in this class, so a second tap on
    // either button makes no sound and no call.
    if (_pressed) return;
    playSE("11001");
    _pressed = true;
    // Both flags are set before the callback, which may ask isPressed() or start closing and so
    // lead to _onClosed reading _pressedNext.
    _pressedNext = true;
    if (_onNext) _onNext(this);
}

void PrinceFoundIsPurchase::onClickedCloseButton(engine::Ref*, unsigned int) {
    if (_pressed) return;
    playSE("11002");
    _pressed = true;
    if (_onClose) _onClose(this);
}

void PrinceFoundIsPurchase::keyBackClicked() {
    // The handler ignores both arguments, so the back key shares the close button's sound and its
    // one-time rule.
    onClickedCloseButton(nullptr, 0);
}

void PrinceFoundIsPurchase::btnEvent(engine::Ref* sender, unsigned int event) {
    if (_pressed) return;
    _pressed = true;
    // The callback is given the sender, so one owner function can tell several buttons apart. A
    // null sender or one that is not a ControlButton fails the cast and is not reported.
    if (_onButton && dynamic_cast<engine::ControlButton*>(sender) &&
        (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside))
        _onButton(this, sender);
}

void PrinceFoundIsPurchase::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* frame = getObject("popupFrame");
    // Requiring kOpen ignores touches while the popup is in another state, such as after close()
    // has begun.
    if (!touch || !frame || !frame->getParent() || getState() != kOpen) return;
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 at = frame->getParent()->convertToWorldSpace(frame->getPosition());
    // Treats the frame's position as its centre and its size as unscaled. A 400 by 300 frame at
    // (480, 320) covers x 280 to 680 and y 170 to 470, so a touch at (700, 320) closes the prompt
    // and one at (300, 200) does not.
    const engine::Rect rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    if (rect.containsPoint(touch->getLocation())) return;
    playSE("11002");
    if (_onClose) _onClose(this);
    // Here the popup closes itself, whereas the button handlers leave that to their callbacks.
    close();
}
