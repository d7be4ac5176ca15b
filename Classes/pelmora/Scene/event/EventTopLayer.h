#pragma once
// The top of a ranking event: asks "rankingevent/disp/top", plays an unread event story
// first, fetches the event's pictures, forwards to the guild event top when the event has a
// guild part, and otherwise shows rank, points and the next reward by event status, with the
// ways to the quests, the ranking, the rewards, the gacha and the notice.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/event/EventRankingTopBase.h"

class EventImageLoader;

class EventTopLayer : public EventRankingTopBase {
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

    void dispData();
    void dispGuildRewardPopup();
    void moveSceneCommunityEvent();

protected:
    engine::Sprite* startIconOf(PartsBase& eventButton) const override;

private:
    void onPicturesLoaded();
    void dispEnded(bool fixed, bool pointEvent, const std::string& point);
    void dispRewardSlots();

private:
    int _eventStatus = 0;
    engine::RefPtr<EventImageLoader> _imageLoader;
};
