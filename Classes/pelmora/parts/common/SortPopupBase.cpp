/*
 * Drives a sort popup with a filter tab and a sort tab, one shown at a time. _filterTabShown
 * records which; the two select methods set it and then bring the sheet, button pictures, areas,
 * timeline and button states in line. showFlags loads a given state, and the click handlers change
 * the same fields afterwards. Scroll events of the filter sheet reach this class as delegate and
 * are passed on to the scroll bar.
 */
#include "Classes/pelmora/parts/common/SortPopupBase.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

namespace {
// A member that is absent or not a button is skipped, so a layout may leave a tab button out.
void setLook(PartsBaseObj* obj, const char* member, const char* image) {
    auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(member));
    if (!button) return;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}
} // namespace

SortPopupBase::~SortPopupBase() {
    // The scroll view may live longer than the popup, so the pointer back is cleared, but only
    // while it is still this popup; a delegate set by someone else stays.
    if (_scrollView && _scrollView->getDelegate() == this) _scrollView->setDelegate(nullptr);
}

void SortPopupBase::onEnter() {
    PelmoraBaseNode::onEnter();
}

void SortPopupBase::play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Maps the handler name used in a layout to a method. A new shared button needs a row here, as
// this lookup finds no handler without one.
engine::SEL_CCControlHandler SortPopupBase::sharedHandler(const char* name) {
    using Self = SortPopupBase;
    static constexpr handlertable::Button<Self> kButtons[] = {
        {"onClickedFilterTabButton", &Self::onClickedFilterTabButton},
        {"onClickedSortTabButton", &Self::onClickedSortTabButton},
        {"onClickedAscButton", &Self::onClickedAscButton},
        {"onClickedDescButton", &Self::onClickedDescButton},
        {"onClickedHighPriorityMemberButton", &Self::onClickedHighPriorityMemberButton},
        {"onClickedGrowLimitButton", &Self::onClickedGrowLimitButton},
    };
    return handlertable::find(kButtons, name);
}

// Puts the popup's origin at the middle of the design area and shifts the background back by the
// same amount. For 320 x 568 the popup goes to (160, 284) and the background to (-160, -284), so
// the background's position falls on the parent's origin. The 320 x 568 default serves when there
// is no view.
void SortPopupBase::centreOnScreen(engine::Node* background) {
    engine::Size design(320, 568);
    if (auto* view = engine::Director::getInstance()->getOpenGLView())
        design = view->getDesignResolutionSize();
    setPosition(design.width / 2, design.height / 2);
    if (background) background->setPosition(-design.width / 2, -design.height / 2);
}

float SortPopupBase::setUpFilterSheet() {
    if (!_scrollView) return 0;
    // The layout puts the filter node inside the sheet's container: it becomes the container,
    // shown from its top.
    engine::Node* container = _scrollView->getContainer();
    // Once the filter node is the container this block is skipped, so calling again does not move
    // the sheet back to its top.
    if (container && !isFilterNode(container)) {
        for (engine::Node* child : container->getChildren()) {
            if (!isFilterNode(child)) continue;
            // Leaving its parent drops the reference that kept the child alive; this one holds it
            // until the scroll view takes it over.
            engine::RefPtr<engine::Node> keep(child);
            child->removeFromParentAndCleanup(false);
            child->setPosition(engine::Vec2::ZERO);
            _scrollView->setContainer(child);
            _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
            // The child list has just been changed by the removal, so the loop must not go on with
            // it.
            break;
        }
    }
    _scrollView->setDelegate(this);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    return _scrollView->getContentOffset().y;
}

void SortPopupBase::addScrollBar() {
    if (!_scrollView) return;
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!_scrollBar) return;
    _scrollBar->init(_scrollView.get(), 0);
    // Shifts the bar 5 to the left of the x it has after init.
    _scrollBar->setPosition(_scrollBar->getPositionX() - 5, 0);
    // As a child of the filter area, the bar is hidden along with it when the sort tab is shown.
    // Without that area the pointer is cleared, so scrollViewDidScroll does not forward to a bar
    // that was never added.
    if (engine::Node* area = getObject("_filterArea"))
        area->addChild(_scrollBar);
    else
        _scrollBar = nullptr;
}

void SortPopupBase::showFlags(bool ascending, bool filterTab, bool highPriorityMembers, bool growLimit) {
    setupOrderButton(ascending);
    _filterTabShown = filterTab;
    setupTabButton(_filterTabShown);
    _highPriorityMembers = highPriorityMembers;
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
    _growLimit = growLimit;
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
}

// Resets just the tab in view: with the filter tab shown, the sort key and order stay as they are,
// and the other way round.
void SortPopupBase::resetShownTabTo(bool defaultAscending) {
    if (_filterTabShown) {
        resetFilter();
        return;
    }
    showDefaultKey();
    setupOrderButton(defaultAscending);
}

void SortPopupBase::selectAscButton(bool ascending) {
    _ascending = ascending;
    setNodeVisible("_ascOnSprite", ascending);
    setNodeVisible("_descOnSprite", !ascending);
}

void SortPopupBase::runTimeline(const char* name) {
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}

// The flag is set first because switchTabButtonActive reads it at the end. The scroll view is
// optional; pictures, areas and timeline are switched even without one.
void SortPopupBase::selectFilterTabButton() {
    _filterTabShown = true;
    if (_scrollView) {
        filterSheetShown();
        _scrollView->setTouchEnabled(true);
        _scrollView->setVisible(true);
    }
    setLook(this, "_filterTabButton", "images/ui/btn_seg01_on.png");
    setLook(this, "_sortTabButton", "images/ui/btn_seg03_off.png");
    setNodeVisible("_filterArea", true);
    setNodeVisible("_sortRootNode", false);
    runTimeline("filter");
    switchTabButtonActive();
}

void SortPopupBase::selectSortTabButton() {
    _filterTabShown = false;
    // Hiding the sheet goes with switching its touches off, so it cannot be scrolled from behind
    // the sort page.
    if (_scrollView) {
        filterSheetHidden();
        _scrollView->setTouchEnabled(false);
        _scrollView->setVisible(false);
    }
    setLook(this, "_filterTabButton", "images/ui/btn_seg01_off.png");
    setLook(this, "_sortTabButton", "images/ui/btn_seg03_on.png");
    setNodeVisible("_filterArea", false);
    setNodeVisible("_sortRootNode", true);
    runTimeline("sort");
    switchTabButtonActive();
}

void SortPopupBase::setupTabButton(bool filterTab) {
    if (filterTab)
        selectFilterTabButton();
    else
        selectSortTabButton();
}

// The button of the shown tab is disabled, so a tap can only lead to the other tab.
void SortPopupBase::switchTabButtonActive() {
    setBtnEnable("_filterTabButton", !_filterTabShown);
    setBtnEnable("_sortTabButton", _filterTabShown);
}

// -1 means there is no scroll view. setScrollViewOffsetY reads the same value as "show the top",
// so a stored result can be handed back unchanged.
float SortPopupBase::getScrollViewOffsetY() const {
    return _scrollView ? _scrollView->getContentOffset().y : -1.f;
}

void SortPopupBase::setScrollViewOffsetY(float y) {
    if (!_scrollView) return;
    if (y == -1.f)
        _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    else
        _scrollView->setContentOffset(engine::Vec2(0, y), false);
}

void SortPopupBase::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void SortPopupBase::onClickedFilterTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectFilterTabButton();
}
void SortPopupBase::onClickedSortTabButton(engine::Ref*, unsigned int) {
    play("11001");
    selectSortTabButton();
}
// The order buttons set a fixed direction, so pressing the active one again changes nothing,
// unlike the two toggles below, which flip their flag at each press.
void SortPopupBase::onClickedAscButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(true);
}
void SortPopupBase::onClickedDescButton(engine::Ref*, unsigned int) {
    play("11001");
    selectAscButton(false);
}
void SortPopupBase::onClickedHighPriorityMemberButton(engine::Ref*, unsigned int) {
    play("11001");
    _highPriorityMembers = !_highPriorityMembers;
    setNodeVisible("_selectHighPriorityMemberSprite", _highPriorityMembers);
}
void SortPopupBase::onClickedGrowLimitButton(engine::Ref*, unsigned int) {
    play("11001");
    _growLimit = !_growLimit;
    setNodeVisible("_selectGrowLimitSprite", _growLimit);
}
