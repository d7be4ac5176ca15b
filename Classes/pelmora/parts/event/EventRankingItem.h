#pragma once
// One row of the event rankings: the rank (a medal for the first three), the name, the
// points, the leader's face and a highlight on the player's own row or guild.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class EventRankingItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventRankingItem";
    using Callback = std::function<void(EventRankingItem*)>;
    static EventRankingItem* create() { return engine::createAutoreleased<EventRankingItem>(); }
    // Null (logged) when the layout does not load as the row.
    static EventRankingItem* createFromFile();
    const char* getTypeName() const override { return "EventRankingItem"; }

    void onEnter() override { PartsBase::onEnter(); }
    virtual Callback getCallbackOnHeart() const { return callbackOnHeart; }
    virtual void setCallbackOnHeart(Callback f) { callbackOnHeart = std::move(f); }
    virtual Callback getCallbackOnScore() const { return callbackOnScore; }
    virtual void setCallbackOnScore(Callback f) { callbackOnScore = std::move(f); }
    virtual engine::ValueMap getValueMap() const { return valueMap; }
    virtual void setValueMap(const engine::ValueMap& map) { valueMap = map; }
    virtual bool getIsPresentedOrb() const { return isPresentedOrb; }
    virtual void setIsPresentedOrb(bool flag) { isPresentedOrb = flag; }

    void setDispData(const engine::ValueMap& entry);
    void setDispGuildData(const engine::ValueMap& entry);
    void updateHeartData(bool flag) { isPresentedOrb = flag; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    void showLeader(const engine::ValueMap& entry);
    void showOwn(bool own);
    void showRank(int rank);

    Callback callbackOnHeart;
    Callback callbackOnScore;
    engine::ValueMap valueMap;
    bool isPresentedOrb = false;
};
