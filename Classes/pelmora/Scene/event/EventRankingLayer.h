#pragma once
// The ranking of the current ranking event (SCENE_EVENT_RANKING) on four tabs: the top, around the
// player, friends, the guild; each tab's rows asked for once ("rankingevent/disp/rankingList")
// and kept in its own table, with the player's rank and the event prince's line per tab.
#include "Classes/pelmora/Scene/event/EventRankingLayerBase.h"

class EventRankingLayer : public EventRankingLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventRankingLayer";

    static EventRankingLayer* create() { return engine::createAutoreleased<EventRankingLayer>(); }
    EventRankingLayer() : EventRankingLayerBase(0) {}
    const char* getTypeName() const override { return "EventRankingLayer"; }

    void onEnter() override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void createTableView() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

protected:
    const engine::ValueVector& listOf(int tab) const override;
    void fillRow(EventRankingItem* row, const engine::ValueMap& entry) override;
};
