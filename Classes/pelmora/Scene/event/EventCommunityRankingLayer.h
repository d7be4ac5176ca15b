#pragma once
// The guilds of an event with a guild part by their points (SCENE_EVENT_COMMUNITY_RANKING): the total ranking
// and the one around the player's guild, each asked for once; built on the personal ranking list.
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"

class EventCommunityRankingLayer : public EventRankingLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventCommunityRankingLayer";
    static constexpr int kTotalTab = 4;
    static constexpr int kNearTab = 5;

    static EventCommunityRankingLayer* create() {
        return engine::createAutoreleased<EventCommunityRankingLayer>();
    }
    EventCommunityRankingLayer();
    const char* getTypeName() const override { return "EventCommunityRankingLayer"; }

    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void pressedBack(Caption* caption) override;
    void startPreloadResource() override {}

    void createTableView() override { createGuildTableView(); }
    void createGuildTableView();

protected:
    const engine::ValueVector& listOf(int tab) const override;
    void fillRow(EventRankingItem* row, const engine::ValueMap& entry) override;
};
