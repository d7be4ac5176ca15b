#pragma once
// The top of a ranking event: asks "rankingevent/disp/top", plays an unread event story
// first, fetches the event's pictures, forwards to the guild event top when the event has a
// guild part, and otherwise shows rank, points and the next reward by event status, with the
// ways to the quests, the ranking, the rewards, the gacha and the notice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class EventImageLoader;
class InformationPopup;

class EventTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventTopLayer";
    static constexpr const char* kApiPath = "rankingevent/disp/top";

    static EventTopLayer* create() { return engine::createAutoreleased<EventTopLayer>(); }
    EventTopLayer();
    ~EventTopLayer() override;
    const char* getTypeName() const override { return "EventTopLayer"; }

    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void dispData();
    void dispEventDetailPopup();
    void dispGuildRewardPopup();
    void moveTopPage();
    void moveSceneScenario();
    void moveSceneCommunityEvent();

    int getPendingSceneType() const { return _pendingSceneType; }

protected:
    // The frame both tops share: background, logo, princes (full pictures of the situation),
    // bonus text; true for a point event.
    bool dispFrame(int princeSituation);
    void installEventButton();
    void onEventButton();
    void leaveFor(int sceneType);
    void setPicture(const char* member, const char* folder, const std::string& name);
    // The reward popup of the guild list's next entry; false when none is left.
    bool showGuildRewardPopup(const char* subTitle, std::function<void()> onCenter);

private:
    void onPicturesLoaded();
    void dispEnded(bool fixed, bool pointEvent, const std::string& point);
    void dispRewardSlots();

protected:
    int _pendingSceneType = 0;

private:
    int _eventStatus = 0;
    std::int64_t _pendingStoryId = 0;
    engine::RefPtr<EventImageLoader> _imageLoader;
    int _guildRewardIndex = 0;

protected:
    InformationPopup* _noticePopup = nullptr; // child of this layer
};
