#pragma once
// The top of a ranking event: asks "rankingevent/disp/top", plays an unread event story
// first, fetches the event's pictures, forwards to the guild event top when the event has a
// guild part, and otherwise shows rank, points and the next reward by event status, with the
// ways to the quests, the ranking, the rewards, the gacha and the notice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/event/EventTopScreenBase.h"

class EventImageLoader;

class EventTopLayer : public EventTopScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventTopLayer";
    static const std::string& kApiPath; // "rankingevent/disp/top"

    static EventTopLayer* create() { return engine::createAutoreleased<EventTopLayer>(); }
    EventTopLayer();
    ~EventTopLayer() override;
    const char* getTypeName() const override { return "EventTopLayer"; }

    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void dispData();
    void dispEventDetailPopup();
    void dispGuildRewardPopup();
    void moveSceneCommunityEvent();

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

private:
    int _eventStatus = 0;
    engine::RefPtr<EventImageLoader> _imageLoader;
    int _guildRewardIndex = 0;
};
