/*
 * Shows two texts and an OK button in a normal or a tall layout. The labels are plain pointers
 * whose references are counted by hand: binding retains them and the destructor releases them.
 * Texts set before the layout has bound its labels are lost, so they must be set after loading.
 */
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"

namespace {
// The tall layout, for long texts.
constexpr const char* kLongLayout = "ccbi/parts/main/KeyquestNoticePopup_long";

// Stores the label with one reference held by the slot. A node that is null or no label is
// reported and empties the slot, yet the result is still true, so the name counts as handled.
bool bindLabel(engine::Label*& slot, engine::Node* node, int line) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label)
        layoutmembers::reportAssertion("Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup", line);
    // Binding the same label again must not change its reference count, as the destructor releases
    // it just once.
    if (label == slot) return true;
    // The new label is retained before the old one is released, so it stays alive even if the old
    // one was what kept it.
    if (label) label->retain();
    if (slot) slot->release();
    slot = label;
    return true;
}

} // namespace

KeyquestNoticePopup* KeyquestNoticePopup::create() {
    return engine::createAutoreleased<KeyquestNoticePopup>();
}

KeyquestNoticePopup* KeyquestNoticePopup::createFromFile(bool isLong) {
    // Both layouts must have a KeyquestNoticePopup at the root, or the result is null.
    return keyquestpopup::readPopup<KeyquestNoticePopup>(isLong ? kLongLayout : kLayout);
}

KeyquestNoticePopup::~KeyquestNoticePopup() {
    if (_topLabel) _topLabel->release();
    if (_bottomLabel) _bottomLabel->release();
}

bool KeyquestNoticePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // A null name becomes empty text, which matches neither label and falls through to the base
    // class.
    const std::string n = name ? name : "";
    if (target == this && n == "_topLabel") return bindLabel(_topLabel, node, __LINE__);
    if (target == this && n == "_bottomLabel") return bindLabel(_bottomLabel, node, __LINE__);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler KeyquestNoticePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<KeyquestNoticePopup> kButtons[] = {
        {"onClickedOkButton", &KeyquestNoticePopup::onClickedOkButton},
        {"onClickedOkButton:", &KeyquestNoticePopup::onClickedOkButton},
    };
    // Unlike the label names, a selector that is not in the table is still offered to the base
    // class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void KeyquestNoticePopup::setTopText(const std::string& text) {
    if (_topLabel) _topLabel->setString(text);
}

void KeyquestNoticePopup::setBottomText(const std::string& text) {
    if (_bottomLabel) _bottomLabel->setString(text);
}

void KeyquestNoticePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_callbackOnOk) _callbackOnOk();
}
