/*
 * Declares a paged portrait picker that keeps its own copy of the list and reports picks through a
 * delegate pointer. The touch handlers, the arrows and changePage share _dragValue, _currentPage
 * and _busy, while setupPage redraws the visible slots from _list and _currentPage.
 */
#pragma once
// Portraits of a prince picker list, five to a page, paged sideways by drag or arrow;
// tapping a portrait tells the delegate which prince was picked.
#include <vector>

#include "Classes/pelmora/data/PrincePickerInfo.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class Event;
class Touch;
} // namespace engine
class PageController;

class PrincePickerListPage : public PartsBase {
public:
    static constexpr int kPerPage = 5;
    static constexpr float kPageSwipeRate = 0.2f; // of the visible width
    static constexpr float kSlideTime = 0.3f;
    // Card whose portrait stands in when a prince's own image file is missing.
    static constexpr long kFallbackCardId = 3;

    static PrincePickerListPage* create();
    ~PrincePickerListPage() override;
    const char* getTypeName() const override { return "PrincePickerListPage"; }

    void onEnter() override;
    void onExit() override;

    // The pointer is kept as is, so the delegate must outlive its use here or be reset; with null,
    // taps pick nobody.
    void setDelegate(PrincePickerListPageListener* delegate) { _delegate = delegate; }
    void setupContents(std::vector<PrincePickerInfo> list);
    void setCurrentPage(int page);
    // Animated and relative, ignored during a running slide; setCurrentPage is absolute and
    // immediate.
    void changePage(int delta);
    void setVisibleTutorialInfomation(bool visible);
    void setupPage();

    int getCurrentPage() const { return _currentPage; }
    int getPageCount() const { return _pageCount; }
    bool isBusy() const { return _busy != 0; }
    PageController* getPageController() const { return _pageController; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    bool onButtonBegan(engine::ControlButton* button, engine::Touch* touch, engine::Event* event);
    void onButtonMoved(engine::ControlButton* button, engine::Touch* touch, engine::Event* event);
    void onButtonEnded(engine::ControlButton* button, engine::Touch* touch, engine::Event* event);
    void onButtonCancelled(engine::ControlButton* button, engine::Touch* touch, engine::Event* event);
    void runPageChange(int sign);
    void removeListeners();

    ScrollingUtil _scroll;
    // Horizontal offset of the contents from _home in the current press, positive to the right.
    float _dragValue = 0.f;
    std::vector<PrincePickerInfo> _list;
    std::vector<engine::ControlButton*> _buttons;      // layout members, held by the name map
    PrincePickerListPageListener* _delegate = nullptr; // not owned
    int _pageCount = 0;
    int _currentPage = 0;
    // Nonzero from an accepted changePage until its slide has finished; new touches are refused
    // meanwhile.
    int _busy = 0;
    engine::Vec2 _home;
    PageController* _pageController = nullptr; // child of "_pageController", not owned
    std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> _listeners;
};
