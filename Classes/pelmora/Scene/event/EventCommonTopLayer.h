#pragma once
// The top of a point, coin or jewel event (SCENE_EVENT_TOP): asks "event/disp/top", plays an unread
// event story first or builds the page by event status with its frame, princes, action
// button, bonus-hour badge and banner, then the once-only notice, a voice and the reward
// popups of the reply. Every exit but the story reader and the coin reward list waits for the
// caption to close.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/EventTopScreenBase.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/event/MEventCard.h"

class CharByCharLabel;
class CoinEventFrameNode;
class EventBannerLoader;
class EventTopPrinceNode;
class JewelEventFrameNode;
class PointEventFrameNode;
namespace testsupport {
struct TestAccess;
}

class EventCommonTopLayer : public EventTopScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventCommonTopLayer3";
    static const std::string& kApiPath; // "event/disp/top"
    static constexpr const char* kStoryPopupName = "EventStoryPopup";
    static constexpr const char* kParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
    static constexpr const char* kArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";

    static EventCommonTopLayer* create() { return engine::createAutoreleased<EventCommonTopLayer>(); }
    EventCommonTopLayer();
    ~EventCommonTopLayer() override;
    const char* getTypeName() const override { return "EventCommonTopLayer"; }

    // The start target with this top's area group: the event's or the rerun's, with a start area.
    static StartTarget startTarget(const MPlanEvent& event, std::int64_t eventId);
    static void resetForTests();

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void dispData();
    void dispEventDetailPopup(int informationId);
    void showRewardPopup();
    bool dispGuildRewardPopup();
    bool dispPointRewardPopup();

    // Princes, voices and the escort partner.
    void initEscortInfo();
    void initDisplayPrinceList();
    void addPrince();
    void fadeInPrince();
    void playPrinceVoiceAtRandom();
    void addSelectPartnerBtn();
    void addPartnerBtn();
    void addGetPresentBtn();
    void showPrinceInfomationOnce();

    // Action button, bonus hours, banner and event stories.
    void addEventStartBtn();
    void addPrologueBtn();
    void overridePrologueBtn();
    bool isPrologueRead() const;
    void moveEventStory();
    void dispEventStoryPopup();
    void showBonusTimeIcon();
    void setBanner();

    int getEventStatus() const { return _eventStatus; }
    int getEscortStatus() const { return _escortStatus; }

private:
    void onPreloadFinished();
    void leaveFor(int sceneType);
    void onEventStory();
    void onStart();
    void onPrologue();
    void placeBalloonText(int slot);
    void onVoice(int slot, std::int64_t voiceId);
    bool hitPrince(engine::Node* area, const engine::Vec2& at) const;
    void tapPrince(int slot, int voiceKind, const engine::Vec2& location);
    PartsBase* eventButton() const;
    void showOnlyState(const char* node);
    void setPicture(const char* member, const std::string& pathFormat, const std::string& name);
    void addEffect(const char* member, const std::string& file);
    MPlanEvent currentEvent() const;

    // Whether the next entry plays the second pair of princes first.
    static bool _princeRandomDispFlg;

    int _eventStatus = 3;
    int _rewardPopupIndex = 0;
    PointEventFrameNode* _pointFrame = nullptr; // child of "node_event_frame"
    CoinEventFrameNode* _coinFrame = nullptr;
    JewelEventFrameNode* _jewelFrame = nullptr;
    EventTopPrinceNode* _firstPrince = nullptr; // children of "node_prince"
    EventTopPrinceNode* _secondPrince = nullptr;
    CharByCharLabel* _firstBalloonText = nullptr; // children of "node_char1", "node_char2"
    CharByCharLabel* _secondBalloonText = nullptr;
    engine::Vec2 _firstBalloonHome;
    engine::Vec2 _secondBalloonHome;
    std::int64_t _firstCardId = -1;
    std::int64_t _secondCardId = -1;
    bool _firstPrinceTapped = false;
    bool _secondPrinceTapped = false;
    bool _firstVoicePlayable = false;
    bool _secondVoicePlayable = false;
    bool _firstVoiceHasText = false;
    bool _secondVoiceHasText = false;
    bool _singlePrince = false;
    bool _backPressed = false;
    bool _gachaReturn = false;
    int _lastResultCode = 0;
    bool _noticeShown = false;
    float _frameOffset = 0;
    int _escortStatus = 0;
    std::int64_t _escortCardId = -1;
    MBanner _banner;
    engine::RefPtr<EventBannerLoader> _bannerLoader;
    std::vector<MEventCard> _displayList;

    friend struct testsupport::TestAccess;
    // The bonus-hour badge: a running period, or the hour the next one starts (-1: none).
    struct BonusBadge {
        bool running = false;
        int nextHour = -1;
    };
    // The badge for the player's two hours, periods of `period` seconds, inside the event's
    // dates: `now` is read for the running period and, when none runs, read again for the next.
    static BonusBadge bonusBadgeAt(const std::function<std::int64_t()>& now, int firstTime, int secondTime,
                                   std::int64_t period, const std::string& start, const std::string& end);
    // "M/D" of a start date, ".000" dropped before its zone.
    static std::string waitingDateText(const std::string& startDate);
};
