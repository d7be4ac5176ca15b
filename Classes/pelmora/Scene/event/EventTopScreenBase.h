#pragma once
// What the event tops (the point, coin and jewel events' and the ranking events') do alike:
// the top request, an unread event story played first, the caption-end roads to the before
// story, the quest list and plain scenes, and the back key on the notice and reply popups.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class InformationPopup;
class MAreaGroup;
class MPlanEvent;
namespace engine {
class Sprite;
}

class EventTopScreenBase : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kRewardPopupName = "EventRewardPopup";
    static constexpr const char* kResultNotifyPopupName = "EventResultNotifyPopup";

    ~EventTopScreenBase() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event) = 0;

    void moveTopPage();
    void moveSceneScenario();

    // Where a start button leads: the quest map of an area group (31), a key quest's list
    // (47) or an area's quest list (32), with the id it selects.
    struct StartTarget {
        int sceneType = 0;
        std::int64_t id = 0;
    };
    // The event's area group when it has one, else its key quest, else its start area.
    static StartTarget startTarget(const MPlanEvent& event, const MAreaGroup* group);

protected:
    // Selects the target's quest and leaves for it through the caption.
    void startAt(const StartTarget& target);
    // The start icon of an event with an area group: the texture is cached even without the
    // sprite, and set only when both exist.
    void showAreaStartIcon(engine::Sprite* sprite);
    // The main menu and status bar; a menu press leaves through the caption once there is one.
    void showTopMenus();
    // Hides the page and asks the event's top.
    void requestTop(const char* apiPath);
    // A refused top reply: the loading goes and the error is shown; true when refused.
    bool topReplyRefused(const std::string& apiPath);
    // An unread story waiting in the event plays before the page; true when it does.
    bool playPendingStory();
    // The caption-end roads both tops take alike: the before story, the quest list, and any
    // other scene as it is.
    void changeToPendingScene();
    // The back key on the notice and on a reward or result popup: an idle one is closed or
    // pressed, one in its opening or closing timeline kept as it is; true when one took it.
    bool closeNoticeOrReplyPopup();
    // Whether the part is playing a timeline (opening or closing).
    static bool isInTimeline(PartsBase& part);
    // The screen changes on its own after `delay` (a story, another top, the top page); from
    // now on the back roads and the menus leave that change alone, or two changes would run.
    void handOverAfter(float delay, std::function<void()> change);
    // The same lock for a change made at once: held while a request is out, it would otherwise
    // let back queue a second change behind it.
    void handOver() { lockForLeave(_handedOver, true); }
    bool isHandedOver() const { return _handedOver; }

    int _pendingSceneType = 0;
    std::int64_t _pendingStoryId = 0;
    InformationPopup* _noticePopup = nullptr; // child of this layer
    bool _handedOver = false;
};
