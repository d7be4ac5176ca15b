/*
 * Shows a notice text in the layout's scroll area, plainly when it fits and in a scroll view with
 * a bar when it does not. setAttensionText rebuilds the area on each call, and needs the layout
 * loaded first because the area node comes from there. While a scroll view exists the popup is its
 * delegate and passes its movements on to the bar.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <cmath>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

MissionPanelAttensionPopup* MissionPanelAttensionPopup::create() {
    return engine::createAutoreleased<MissionPanelAttensionPopup>();
}

MissionPanelAttensionPopup::~MissionPanelAttensionPopup() {
    // The scroll view may outlive the popup if something else still holds it, and must not report
    // to a destroyed delegate.
    if (_scrollView) _scrollView->setDelegate(nullptr);
}

MissionPanelAttensionPopup* MissionPanelAttensionPopup::createPopup() {
    auto* popup = dynamic_cast<MissionPanelAttensionPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the notice popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

bool MissionPanelAttensionPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // Any kind of node will do as the area. A null one is reported, and setAttensionText then does
    // nothing.
    if (target == this && name && std::string(name) == "_scrollAreaNode") {
        if (!node)
            layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup",
                                           __LINE__);
        _scrollAreaNode = node;
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler MissionPanelAttensionPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                       const char* name) {
    static constexpr handlertable::Button<MissionPanelAttensionPopup> kButtons[] = {
        {"onClickedOkButton", &MissionPanelAttensionPopup::onClickedOkButton},
    };
    return handlertable::find(kButtons, name);
}

void MissionPanelAttensionPopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // Stays off after the first press, so the callback runs once even on a double tap.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (_onOk) _onOk(this);
}

void MissionPanelAttensionPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar between setDelegate and the bar's creation, nor when its layout fails to
    // load.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void MissionPanelAttensionPopup::setAttensionText(const std::string& text) {
    if (!_scrollAreaNode) return;
    // The old view is detached before it is dropped, so its removal cannot call back here. Both
    // members are cleared because a shorter new text creates neither, and they would otherwise
    // keep the removed nodes.
    if (_scrollView) _scrollView->setDelegate(nullptr);
    _scrollView = nullptr;
    _scrollBar = nullptr;
    _scrollAreaNode->removeAllChildren();
    const engine::Size area = _scrollAreaNode->getContentSize();
    engine::Label* label =
        engine::Label::createWithTTF(text, "fonts/ModeMinAStd-B.ttf", 12, engine::Size::ZERO,
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label) return;
    label->setTextColor(engine::Color4B(64, 38, 0, 255));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    // The label measures the wrapped text in setDimensions. The area's size is not set as its
    // content size: setString of the same text would not measure again, so a long text would
    // keep the area's height and never scroll.
    label->setDimensions(std::floor(area.width), 0);
    label->setString(text);
    const float height = label->getContentSize().height;
    // An exact fit still counts as fitting. With an area 200 high, a text of 180 or 200 is hung
    // from the top edge by its upper left corner; one of 201 scrolls.
    if (height <= area.height) {
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(engine::Vec2(0, area.height));
        _scrollAreaNode->addChild(label);
        return;
    }
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2::ZERO);
    _scrollView = engine::ScrollView::create(engine::Size(label->getContentSize().width, area.height), label);
    if (!_scrollView) return;
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    _scrollView->setContentSize(label->getContentSize());
    // The least offset brings the start of the text into view: for a text 500 high in a view of
    // 200 it is 200 - 500 = -300. The delegate is set afterwards, so this first placement is not
    // reported to the popup.
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    _scrollView->setDelegate(this);
    _scrollAreaNode->addChild(_scrollView);
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    // Without a bar the text can still be scrolled.
    if (!_scrollBar) return;
    _scrollBar->init(_scrollView, 0);
    // Just right of the view, 5 units past its edge: a view at x 0 and 300 wide puts the bar at
    // 305.
    _scrollBar->setPosition(_scrollView->getPosition() +
                            engine::Vec2(_scrollView->getViewSize().width + 5, 0));
    _scrollAreaNode->addChild(_scrollBar);
}
