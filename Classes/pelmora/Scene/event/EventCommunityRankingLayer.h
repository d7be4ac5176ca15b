#pragma once
// The guilds of an event with a guild part by their points (SCENE_EVENT_COMMUNITY_RANKING): the
// total ranking and the one around the player's guild, each asked for once.
#include "Classes/pelmora/Scene/event/EventRankingLayerBase.h"

class EventCommunityRankingLayer : public EventRankingLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventCommunityRankingLayer";
    static constexpr int kTotalTab = 4;

    static EventCommunityRankingLayer* create() {
        return engine::createAutoreleased<EventCommunityRankingLayer>();
    }
    EventCommunityRankingLayer() : EventRankingLayerBase(kTotalTab) {}
    const char* getTypeName() const override { return "EventCommunityRankingLayer"; }

    void onEnter() override;
    void pressedBack(Caption* caption) override;
    void createTableView() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

protected:
    const engine::ValueVector& listOf(int tab) const override;
    void fillRow(EventRankingItem* row, const engine::ValueMap& entry) override;
};
