#pragma once
// One prince of a prince picker list at a time: picture, name, descriptions, phrase and
// voice actor; dragged or arrowed sideways with wrap-around, tapped for a voice.
#include <vector>

#include "Classes/pelmora/data/PrincePickerInfo.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
class LayerColor;
class Touch;
} // namespace engine
class EmotionalPrince;
class PageController;
class SwipeLeft;

namespace testsupport {
struct TestAccess;
}

class PrincePickerDetailPage : public PartsBase {
public:
    static constexpr float kPageSwipeRate = 0.2f; // of the visible width
    static constexpr float kSlideTime = 0.3f;
    static constexpr CardViewSituationType kSituation = CardViewSituationType(1700);
    static constexpr const char* kHeartParticle = "pelmora/images/effects/particles/pd_heart.plist";

    static PrincePickerDetailPage* create();
    ~PrincePickerDetailPage() override;
    const char* getTypeName() const override { return "PrincePickerDetailPage"; }

    void onEnter() override;
    void onExit() override;

    void setupContents(std::vector<PrincePickerInfo> list);
    void setCurrentPage(int index);
    void changePage(int delta);
    long getCardId() const;
    void active(bool on);
    void enableHighDetail(bool high) { _highDetail = high; }
    virtual void loadPrinceImage();
    void onLoadedPrinceImage();

    bool isActive() const { return _active; }
    bool isBusy() const { return _busy != 0; }
    int getCurrentIndex() const { return _currentIndex; }
    PageController* getPageController() const { return _pageController; }
    EmotionalPrince* getEmotionalPrince() const { return _emotionalPrince; }

protected:
    const std::vector<PrincePickerInfo>& getList() const { return _list; }

private:
    friend struct testsupport::TestAccess;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void runPageChange(int sign);
    void slideHome();
    void tapped(engine::Touch* touch);
    void removeListener();
    void loadEmotionalPrince(long id);
    void scalePicture(float scale);

    ScrollingUtil _scroll;
    float _dragValue = 0.f;
    std::vector<PrincePickerInfo> _list;
    bool _active = false;
    int _count = 0;
    int _currentIndex = 0;
    int _busy = 0;
    engine::LayerColor* _cover = nullptr; // "_fadeContents", held by the name map
    SwipeLeft* _swipeLeft = nullptr;      // held by the name map
    SwipeLeft* _swipeRight = nullptr;     // held by the name map
    engine::Node* _contents = nullptr;    // "_contents", held by the name map
    engine::Vec2 _home;
    PageController* _pageController = nullptr;   // child of this page, not owned
    EmotionalPrince* _emotionalPrince = nullptr; // child of "_node_prince"
    bool _highDetail = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};
