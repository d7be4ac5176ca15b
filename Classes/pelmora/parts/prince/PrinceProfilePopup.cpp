/*
 * Binds three layout nodes and holds a reference to each, then places the profile label either
 * directly in its area or inside a scroll view with a bar. The label is one node reused for each
 * text, so its own reference must outlast every clearing of the area. Close button, back key and
 * outside tap all meet in requestClose(), which only calls the owner's callback.
 */
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"

#include <cstring>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ScrollView.h"

namespace {
// Stores the node with a reference of its own, which the destructor releases. A node that is null
// or of another type is reported and the member keeps its old value, yet the result is still true,
// so the name counts as handled.
template <class T> bool keep(engine::Node* node, T*& member, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion("Classes/pelmora/parts/prince/PrinceProfilePopup", line);
        return true;
    }
    // Retaining first keeps the node alive when the same one is assigned twice.
    typed->retain();
    if (member) member->release();
    member = typed;
    return true;
}
} // namespace

PrinceProfilePopup* PrinceProfilePopup::create() {
    return engine::createAutoreleased<PrinceProfilePopup>();
}

PrinceProfilePopup* PrinceProfilePopup::createPopup() {
    auto* popup = dynamic_cast<PrinceProfilePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceProfilePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

PrinceProfilePopup::~PrinceProfilePopup() {
    if (_profileArea) _profileArea->release();
    if (_profileLabel) _profileLabel->release();
    if (_imgBg) _imgBg->release();
}

bool PrinceProfilePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name) {
        if (std::strcmp(name, "_profileArea") == 0) return keep(node, _profileArea, __LINE__);
        if (std::strcmp(name, "_profileLabel") == 0) return keep(node, _profileLabel, __LINE__);
        if (std::strcmp(name, "_imgBg") == 0) return keep(node, _imgBg, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrinceProfilePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<PrinceProfilePopup> kButtons[] = {
        {"onClickedCloseButton", &PrinceProfilePopup::onClickedCloseButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceProfilePopup::setProfileText(const std::string& text) {
    // Both nodes come from the layout; without either the text is dropped.
    if (!_profileArea || !_profileLabel) return;
    _profileArea->removeAllChildren();
    // The bar was a child of the area and went with it, so scrollViewDidScroll() must not reach it
    // any more.
    _scrollBar = nullptr;
    // If the old scroll view outlives its removal, the label still sits in it and has to be taken
    // out before it gets a new parent.
    if (_profileLabel->getParent()) _profileLabel->removeFromParent();
    _profileLabel->setString(TextLabelUtil::convertLineBreakedString(_profileLabel, text, false));
    const engine::Size area = _profileArea->getContentSize();
    // Read after setString(), since the text decides the label's height.
    const engine::Size label = _profileLabel->getContentSize();
    if (label.height <= area.height) {
        // A text that fits hangs from the top edge: in an area 200 high, a label of 120 spans 80
        // to 200.
        _profileLabel->setAnchorPoint(engine::Vec2(0, 1));
        _profileLabel->setPosition(engine::Vec2(0, area.height));
        _profileArea->addChild(_profileLabel);
        return;
    }
    _profileLabel->setAnchorPoint(engine::Vec2(0, 0));
    _profileLabel->setPosition(engine::Vec2(0, 0));
    // The label itself becomes the scrolled container, anchored at its bottom left.
    engine::ScrollView* scroll = engine::ScrollView::create(area, _profileLabel);
    if (!scroll) return;
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(true);
    scroll->setContentSize(label);
    // The text's top shows first.
    scroll->setContentOffset(scroll->minContainerOffset(), false);
    scroll->setDelegate(this);
    _profileArea->addChild(scroll);
    if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFileWithInit(scroll)) {
        bar->setPosition(scroll->getPosition() + engine::Vec2(area.width + 5, 0));
        _profileArea->addChild(bar);
        _scrollBar = bar;
    }
}

void PrinceProfilePopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void PrinceProfilePopup::requestClose() {
    // With no callback set, a close request does nothing.
    if (_callbackOnClose) _callbackOnClose(this);
}

void PrinceProfilePopup::keyBackClicked() {
    requestClose();
}

void PrinceProfilePopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    requestClose();
}

void PrinceProfilePopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!_imgBg || !touch) return;
    engine::Node* parent = _imgBg->getParent();
    // The start of the touch decides, not its end, so a drag from inside the frame to the outside
    // does not close. The point is converted to the parent's space because getBoundingBox() is
    // given in it.
    const engine::Vec2 start =
        parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
    if (!_imgBg->getBoundingBox().containsPoint(start)) requestClose();
}
