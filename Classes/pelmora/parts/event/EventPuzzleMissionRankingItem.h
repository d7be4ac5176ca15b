#pragma once
// One row of the puzzle-mission rankings: name, high score, rank (a medal for the first
// three), the leader prince with attribute, stars and dearness, and the heart that gifts an
// orb (none on the player's own row).
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class EventPuzzleMissionRankingItem : public CoreCCBNode, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionRankingItem";
    using Callback = std::function<void(EventPuzzleMissionRankingItem*)>;
    static EventPuzzleMissionRankingItem* create() {
        return engine::createAutoreleased<EventPuzzleMissionRankingItem>();
    }
    const char* getTypeName() const override { return "EventPuzzleMissionRankingItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void configureDispContent(const ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto& entry);
    void updateHeartButtonEnabled(OrbSendableStatusType status);
    void onClickedHeartButton(engine::Ref* sender, unsigned int event);
    virtual Callback getCallbackHeartButton() const { return _heartCallback; }
    virtual void setCallbackHeartButton(Callback f) { _heartCallback = std::move(f); }
    virtual std::int64_t getAccountId() const { return _accountId; }
    virtual OrbSendableStatusType getOrbSendableStatus() const { return _status; }

private:
    Callback _heartCallback;
    std::int64_t _accountId = 0;
    OrbSendableStatusType _status = ORB_ALREADY_SENT;
};
