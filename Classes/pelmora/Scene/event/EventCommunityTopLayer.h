#pragma once
// The top of an event with a guild part (SCENE_EVENT_COMMUNITY_TOP): from the ranking top's reply, the
// player's and the guild's rank and points while the event runs, is tallied and is fixed, the
// guild rewards just granted one popup each, then the result notices. Sends nothing itself.
#include <string>

#include "Classes/pelmora/Scene/event/EventRankingTopBase.h"

class EventCommunityTopLayer : public EventRankingTopBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventCommunityTopLayer";

    static EventCommunityTopLayer* create() { return engine::createAutoreleased<EventCommunityTopLayer>(); }
    const char* getTypeName() const override { return "EventCommunityTopLayer"; }

    void buildViews() override;
    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;

    void dispData();
    void dispPopup();
    bool dispGuildRewardPopup();
    void dispNextRewardPopup();
    void dispCommunityPeriod();

protected:
    engine::Sprite* startIconOf(PartsBase& eventButton) const override;
    bool namedButton(const std::string& name) override;

private:
    // The guild rows of a block ("", "2" ended, "3" tallying).
    void dispGuildRows(const std::string& block);
    void dispRankingRows(const char* area, const char* rank, const char* guildRank);
    void rankShown(const std::string& label, const std::string& fallback, int rank);

    int _shownEventStatus = 0;
};
