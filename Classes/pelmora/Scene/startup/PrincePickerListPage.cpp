/*
 * Shows one page of portraits at a time and tells a tap from a sideways drag on the same touch.
 * Each portrait has a listener that does not swallow, and the page has one behind them that does,
 * so a press on a portrait reaches both: the page's handlers keep _dragValue up to date, and the
 * portrait's end handler reads it to decide whether this was a pick. Drags and arrows meet in
 * changePage, which sets _busy until runPageChange has slid the new page in. onEnter has to run
 * before setupContents can fill any portrait, since it looks up the buttons.
 */
#include "Classes/pelmora/Scene/startup/PrincePickerListPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kTapLimit = 10.f; // drag distance below which a press is a tap

} // namespace

namespace {
float visibleWidth() {
    return engine::Director::getInstance()->getVisibleSize().width;
}

std::string portraitPath(long cardId) {
    return PelmoraResourceUtil::getCardImagePath(cardId, PelmoraResourceUtil::CARD_IMAGE_LARGE);
}
} // namespace

PrincePickerListPage* PrincePickerListPage::create() {
    return engine::createAutoreleased<PrincePickerListPage>();
}

PrincePickerListPage::~PrincePickerListPage() {
    removeListeners();
}

// The listeners' lambdas capture this, so they must be gone before the page is. Called on exit, on
// destruction and before registering anew; the cleared list makes a repeated call do nothing.
void PrincePickerListPage::removeListeners() {
    for (auto& listener : _listeners)
        if (getEventDispatcher()) getEventDispatcher()->removeEventListener(listener.get());
    _listeners.clear();
}

void PrincePickerListPage::onEnter() {
    PartsBase::onEnter();
    setNodeVisible("_fadeLayer", false);
    setNodeVisible("_tutorialInfomation", false);
    // The old indicator goes with the holder's children, so the pointer is cleared too; otherwise
    // setupContents would call removeFromParent on a freed node.
    if (engine::Node* holder = getObject("_pageController")) holder->removeAllChildren();
    _pageController = nullptr;
    _buttons.clear();
    // A portrait missing from the layout stays in the list as null, which keeps the index in
    // _buttons equal to the slot on the page.
    for (int i = 0; i < kPerPage; ++i)
        _buttons.push_back(getObjectAs<engine::ControlButton>("portrait[" + std::to_string(i) + "]"));
    // The resting position, from which drag offsets and slide targets are measured.
    if (engine::Node* contents = getObject("_contents")) _home = contents->getPosition();

    removeListeners();
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    for (int i = 0; i < kPerPage; ++i) {
        engine::ControlButton* button = _buttons[i];
        if (!button) continue;
        // The tag carries the slot number that onButtonEnded turns into a list index.
        button->setTag(i);
        // The page decides whether a press on a portrait is a pick or the start of a drag.
        button->setTouchEnabled(false);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Not swallowing lets the page's own listener see the same touch and follow it as a drag.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this, button](engine::Touch* t, engine::Event* e) {
            return onButtonBegan(button, t, e);
        };
        listener->onTouchMoved = [this, button](engine::Touch* t, engine::Event* e) {
            onButtonMoved(button, t, e);
        };
        listener->onTouchEnded = [this, button](engine::Touch* t, engine::Event* e) {
            onButtonEnded(button, t, e);
        };
        listener->onTouchCancelled = [this, button](engine::Touch* t, engine::Event* e) {
            onButtonCancelled(button, t, e);
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, button);
        _listeners.emplace_back(listener);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    _listeners.emplace_back(listener);

    if (auto* left = getObjectAs<SwipeLeft>("_swipeLeft"))
        left->callback = [this](SwipeLeft*) { changePage(-1); };
    if (auto* right = getObjectAs<SwipeLeft>("_swipeRight"))
        right->callback = [this](SwipeLeft*) { changePage(1); };
}

void PrincePickerListPage::onExit() {
    removeListeners();
    PartsBase::onExit();
}

void PrincePickerListPage::setupContents(std::vector<PrincePickerInfo> list) {
    _list = std::move(list);
    _currentPage = 0;
    // Rounds up: 11 princes give (11 + 4) / 5 = 3 pages, 10 give 2, and an empty list gives 0.
    _pageCount = (static_cast<int>(_list.size()) + kPerPage - 1) / kPerPage;
    engine::Node* holder = getObject("_pageController");
    if (_pageController) _pageController->removeFromParent();
    _pageController = nullptr;
    // Without its holder the indicator would be owned by nobody and freed with the frame's
    // pool while this page still pointed at it: a layout without one shows no dots.
    if (holder) {
        _pageController = PageController::create();
        _pageController->setConfig(PageControllerConfig{_pageCount, 10.f});
        _pageController->setCurrentPage(0);
        holder->addChild(_pageController);
    } else {
        engine::log(engine::LogLevel::Warn, "PrincePickerListPage: no \"_pageController\"; no page dots");
    }
    setupPage();
}

// Jumps without a slide. The inner max matters for an empty list: with 0 pages the upper bound
// would be -1, below the lower one, which std::clamp does not allow.
void PrincePickerListPage::setCurrentPage(int page) {
    _currentPage = std::clamp(page, 0, std::max(0, _pageCount - 1));
    setupPage();
}

void PrincePickerListPage::changePage(int delta) {
    if (_busy) return;
    const int page = std::clamp(_currentPage + delta, 0, std::max(0, _pageCount - 1));
    // At either end nothing moves. This has to return before _busy is set, because only
    // runPageChange clears it.
    if (page == _currentPage) return;
    _currentPage = page;
    _busy = 1;
    runPageChange(delta < 0 ? -1 : 1);
}

// Slides the old page out, refills the portraits off screen and slides the new page in from the
// other side. With a width of 640, home at x 0 and sign 1, the contents move to -640, jump to 640
// and return to 0. _currentPage is already the new page, so setupPage draws the right one.
void PrincePickerListPage::runPageChange(int sign) {
    engine::Node* contents = getObject("_contents");
    if (!contents) {
        setupPage();
        _busy = 0;
        return;
    }
    const float w = visibleWidth();
    const engine::Vec2 out(sign < 0 ? _home.x + w : _home.x - w, _home.y);
    const engine::Vec2 in(sign < 0 ? _home.x - w : _home.x + w, _home.y);
    // A slide back from an earlier release may still be running and would pull against the new
    // move.
    contents->stopAllActions();
    contents->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, out)), engine::Place::create(in),
        engine::CallFunc::create([this] { setupPage(); }),
        engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, _home)), engine::Place::create(_home),
        engine::CallFunc::create([this] { _busy = 0; }), nullptr));
}

void PrincePickerListPage::setVisibleTutorialInfomation(bool visible) {
    setNodeVisible("_tutorialInfomation", visible);
}

// Slot i shows entry _currentPage * 5 + i, so slot 3 of page 2 is entry 13. Each button is hidden
// first, so a slot past the end, a card id of 0 or a missing image simply leaves it hidden.
void PrincePickerListPage::setupPage() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        engine::ControlButton* button = _buttons[i];
        if (!button) continue;
        button->setVisible(false);
        const std::size_t entry = static_cast<std::size_t>(_currentPage * kPerPage + i);
        if (entry >= _list.size() || _list[entry].cardId == 0) continue;
        std::string path = portraitPath(_list[entry].cardId);
        // Only the picture falls back; a tap still reports the entry's own card id.
        if (!files->isFileExist(path)) path = portraitPath(kFallbackCardId);
        if (!files->isFileExist(path)) continue;
        button->setBackgroundSpriteForState(engine::Scale9Sprite::create(path),
                                            engine::Control::State::NORMAL);
        // Each state gets its own sprite, since a node cannot have two parents.
        button->setBackgroundSpriteForState(engine::Scale9Sprite::create(path),
                                            engine::Control::State::SELECTED);
        button->setVisible(true);
    }
    setNodeVisible("_swipeLeft", _currentPage > 0);
    setNodeVisible("_swipeRight", _currentPage < _pageCount - 1);
    if (_pageController) _pageController->setCurrentPage(_currentPage);
}

// ---- touches

bool PrincePickerListPage::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (_busy) return false;
    engine::Node* contents = getObject("_contents");
    // Zero at rest, but a press during a slide back starts from the current offset, so the drag
    // continues from where the contents are.
    _dragValue = contents ? contents->getPositionX() - _home.x : 0.f;
    _scroll.handleTouchBegan(touch->getLocation(), _dragValue);
    return true;
}

void PrincePickerListPage::onTouchMoved(engine::Touch* touch, engine::Event*) {
    _scroll.handleTouchMoved(touch->getLocation());
    if (!_scroll.isDragging) return;
    float value = _scroll.currentValue;
    // No dragging past the first page to the right or past the last to the left.
    if (_currentPage == 0 && value > 0.f) value = 0.f;
    // With no page on that side changePage would return without moving anything and leave the
    // contents off centre, so the offset is held at 0.
    if (_currentPage >= _pageCount - 1 && value < 0.f) value = 0.f;
    _dragValue = value;
    if (engine::Node* contents = getObject("_contents")) contents->setPositionX(_home.x + value);
}

// A shift of more than a fifth of the visible width turns the page: at 640 wide, 130 goes to the
// previous page and -130 to the next. Exactly 128 or less slides back home.
void PrincePickerListPage::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_busy) return;
    _scroll.handleTouchEnded(touch->getLocation());
    const float w = visibleWidth();
    if (_dragValue > kPageSwipeRate * w) {
        changePage(-1);
    } else if (_dragValue < -kPageSwipeRate * w) {
        changePage(1);
    } else if (engine::Node* contents = getObject("_contents")) {
        contents->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, _home)));
    }
}

bool PrincePickerListPage::onButtonBegan(engine::ControlButton* button, engine::Touch* touch,
                                         engine::Event* event) {
    if (_busy) return false;
    return button->onTouchBegan(touch, event);
}

void PrincePickerListPage::onButtonMoved(engine::ControlButton* button, engine::Touch* touch,
                                         engine::Event* event) {
    if (!_busy) button->onTouchMoved(touch, event);
}

// Runs before the page's onTouchEnded, as the portrait lies in front of it, so _dragValue still
// holds this press's shift and _busy is not yet set by a page change.
void PrincePickerListPage::onButtonEnded(engine::ControlButton* button, engine::Touch* touch,
                                         engine::Event* event) {
    if (_busy) return;
    button->onTouchEnded(touch, event);
    // The shift of the contents is what counts: at 10 or more in either direction the press was a
    // drag and picks nobody.
    if (std::fabs(_dragValue) >= kTapLimit || !_delegate) return;
    const std::size_t entry = static_cast<std::size_t>(_currentPage * kPerPage + button->getTag());
    if (entry < _list.size()) _delegate->onClickedPrince(_list[entry].cardId);
}

void PrincePickerListPage::onButtonCancelled(engine::ControlButton* button, engine::Touch* touch,
                                             engine::Event* event) {
    if (!_busy) button->onTouchCancelled(touch, event);
}
