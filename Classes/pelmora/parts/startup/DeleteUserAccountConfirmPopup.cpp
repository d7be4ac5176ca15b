/*
 * Lets the player confirm an account deletion only after ticking an agreement inside a scrolling
 * text. The layout binds the buttons and the scroll view, then onEnter makes this popup the view's
 * delegate, adds a scroll bar and connects the buttons of the text to the toggle. The state is
 * held in _agreed, and updateUi turns it into what is visible. OK and back only run the opener's
 * callbacks.
 */
#include "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

// Distance from the scroll view's right edge to the bar's position: a view at x 10 with a width of
// 300 puts the bar at 10 + 300 - 5 = 305.
constexpr float kScrollBarInset = 5.f;

} // namespace

DeleteUserAccountConfirmPopup* DeleteUserAccountConfirmPopup::createPopup() {
    return startuppopup::createFromLayout<DeleteUserAccountConfirmPopup>(kLayout);
}

DeleteUserAccountConfirmPopup::~DeleteUserAccountConfirmPopup() {
    // Comes before the releases, while the pointer is still held. A view that someone else keeps
    // alive would otherwise go on calling a destroyed delegate.
    if (_scrollView) _scrollView->setDelegate(nullptr);
    startup::releaseMember(_okButton);
    startup::releaseMember(_noEnableOkButton);
    startup::releaseMember(_scrollArea);
    startup::releaseMember(_scrollView);
    startup::releaseMember(_checkedImage);
}

void DeleteUserAccountConfirmPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (_scrollView) {
        _scrollView->setDelegate(this);
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setContentOffset(_scrollView->minContainerOffset(), false); // text from its top
        // Kept only once placed: an unplaced bar would not outlive this frame.
        SpriteBuilderScrollBar* bar = _scrollBar ? nullptr : SpriteBuilderScrollBar::createFromFile();
        if (bar && _scrollArea) {
            bar->init(_scrollView, 0.f);
            _scrollArea->addChild(bar);
            bar->setPosition(engine::Vec2(
                _scrollView->getPositionX() + _scrollView->getContentSize().width - kScrollBarInset, 0.f));
            _scrollBar = bar;
        }
        engine::Node* container = _scrollView->getContainer();
        PartsBase* content = nullptr;
        if (container && !container->getChildren().empty())
            content = dynamic_cast<PartsBase*>(container->getChildren().front());
        // The text has to be the first child of the container and a PartsBase. If it is not,
        // nothing is connected here to the toggle and the popup keeps its state with OK hidden.
        if (content) {
            // Any button of the text toggles the agreement.
            content->setCallbackOnClickBtn([this](PartsBase*, engine::Ref* sender, unsigned int event) {
                onClickedRadioButton(sender, event);
            });
            startup::bindMember(_checkedImage, content->getObject("_checkedImage"));
        }
    }
    // Runs even without a scroll view, so the buttons match _agreed from the first frame and do
    // not keep the visibility set in the layout.
    updateUi();
}

// The one place that turns _agreed into visibility. The usable and the disabled OK button get
// opposite values, so exactly one of them shows when both are bound; each pointer is tested
// because the layout may lack it.
void DeleteUserAccountConfirmPopup::updateUi() {
    if (_checkedImage) _checkedImage->setVisible(_agreed);
    if (_okButton) _okButton->setVisible(_agreed);
    if (_noEnableOkButton) _noEnableOkButton->setVisible(!_agreed);
}

// The view reports to this popup as its delegate, so the bar moves only because the call is passed
// on. Scrolling before the bar exists is ignored.
void DeleteUserAccountConfirmPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void DeleteUserAccountConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    startuppopup::call(_onOk);
}
void DeleteUserAccountConfirmPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    startuppopup::call(_onBack);
}
// Changes the state first and then redraws from it. Two presses bring back the unticked state and
// hide OK again.
void DeleteUserAccountConfirmPopup::onClickedRadioButton(engine::Ref*, unsigned int) {
    _agreed = !_agreed;
    updateUi();
}
void DeleteUserAccountConfirmPopup::execBackKey() {
    onClickedBackButton(nullptr, static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
}

bool DeleteUserAccountConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    using startuppopup::member;
    // A name that is not in this list, or one meant for another target, falls through to the base
    // class, which may have members of its own to bind.
    if (target == this && name &&
        startuppopup::bindMembers(name, node, {kSource, __func__, __LINE__}, member("_okButton", _okButton),
                                  member("_noEnableOkButton", _noEnableOkButton),
                                  member("_scrollArea", _scrollArea), member("_scrollView", _scrollView)))
        return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler DeleteUserAccountConfirmPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                          const char* name) {
    static constexpr handlertable::Button<DeleteUserAccountConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &DeleteUserAccountConfirmPopup::onClickedOkButton},
        {"onClickedBackButton", &DeleteUserAccountConfirmPopup::onClickedBackButton},
    };
    return handlertable::find(kButtons, name);
}
