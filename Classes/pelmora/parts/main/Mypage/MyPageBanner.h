/*
 * Declares a part that joins a looping page view with two small sets of values: the timelines that
 * can be asked for and the state the strip is in. Asking whether a timeline may run, changing the
 * state for it and running it are separate methods, all keyed by the same AnimationType. The owner
 * hands in callbacks for the picture load, for a moving touch and for a tap on a banner, and this
 * object stores them.
 */
#pragma once
// The home screen's banner strip: one page per home banner, turned every 5 s while there
// are two or more, a tap reported with the page's banner, the event-bonus icon while the
// banner shown leads to an event whose bonus hours are running, and the HUD's slide in and
// out.
#include <cstdint>
#include <functional>
#include <list>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class EventBannerLoader;
class LoopPageView;
class MPlanEvent;
class ScrollingUtil;
class TEventBonusEffectTime;
namespace testsupport {
// Declared ahead because a friend declaration with a qualified name has to refer to a type that is
// already known.
struct TestAccess;
}
namespace engine {
class EventListenerTouchOneByOne;
}

class MyPageBanner : public PartsBase {
public:
    // These numbers don't line up with State: 1 is Open here but Closing there, and 2 is Close
    // here but Opened there. Go through changeStateWithAnimationType instead of casting one to the
    // other.
    enum AnimationType : int {
        DefaultTimeline = 0,
        Open = 1,
        Close = 2,
        DefaultOpen = 3,
        MemoryModeOpen = 4
    };
    enum State : int { Closed = 0, Closing = 1, Opened = 2, Opening = 3 };
    using BannerCallback = std::function<void(MBanner&)>;
    static constexpr const char* kRotationKey = "autoRotationMyPageBanner";

    MyPageBanner();
    ~MyPageBanner() override;
    const char* getTypeName() const override { return "MyPageBanner"; }

    // Returned by value, so the caller holds its own copy and can still run it after the stored
    // one is replaced.
    virtual std::function<void()> getCallbackOnImgLoaded() const { return m_imgLoaded; }
    virtual void setCallbackOnImgLoaded(std::function<void()> callback) { m_imgLoaded = std::move(callback); }
    virtual bool getEnableTouch() const { return m_touchEnabled; }
    virtual void setEnableTouch(bool enable) { m_touchEnabled = enable; }
    std::function<void()> getCallbackOnMoveTouch() const { return m_moveTouch; }
    void setCallbackOnMoveTouch(std::function<void()> callback) { m_moveTouch = std::move(callback); }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setupBanner();
    void setupBannerChangeSchedule();
    void changeBanner();
    void setupEventBonusTime();
    bool isImgLoaded() const { return m_imgLoadedFlag; }
    void setCallbackOnBannerTouch(BannerCallback callback) { m_bannerTouch = std::move(callback); }
    void startTriangleEffect();
    void stopTriangleEffect();
    void runAnimation(AnimationType type);
    static std::string convertEnumToString(AnimationType type);
    // Const, so asking leaves m_state as it was; the state is changed by the method below.
    bool canAnimationWithState(AnimationType type) const;
    void changeStateWithAnimationType(AnimationType type);
    State getState() const { return m_state; }

    // Null as long as no page view has been set, so callers have to check it.
    LoopPageView* getPageView() const { return m_pageView; }

    bool onTouchNodeBegan(engine::Touch* touch, engine::Event* event);
    void onTouchNodeMoved(engine::Touch* touch, engine::Event* event);
    void onTouchNodeEnded(engine::Touch* touch, engine::Event* event);
    void onTouchNodeCanceled(engine::Touch* touch, engine::Event* event);

private:
    void buildPages(const std::list<MBanner>& banners);

    // A retained node stays alive after it leaves the tree, so each of these four pointers needs a
    // matching release when it is replaced or dropped.
    engine::Node* m_bannerNode = nullptr; // retained
    engine::Node* m_touchNode = nullptr;  // retained
    engine::Node* m_effectNode = nullptr; // retained
    PartsBase* m_triangle = nullptr;      // retained
    LoopPageView* m_pageView = nullptr;
    bool m_touching = false;
    bool m_imgLoadedFlag = false;
    bool m_bonusIconShown = false;
    ScrollingUtil* m_scroll = nullptr; // owned
    BannerCallback m_bannerTouch;
    std::function<void()> m_imgLoaded;
    std::function<void()> m_moveTouch;
    // Touch starts enabled here, whereas MyPageBannerOnBanner starts with it off until its picture
    // has arrived.
    bool m_touchEnabled = true;
    engine::RefPtr<EventBannerLoader> m_loader;
    State m_state = Closed;

    friend struct testsupport::TestAccess;
    // Whether the bonus hours of `row` run at `now` within the event; `periodHours` long.
    static bool isBonusTimeRunning(const TEventBonusEffectTime& row, const MPlanEvent& event,
                                   std::int64_t now, int periodHours);
};
