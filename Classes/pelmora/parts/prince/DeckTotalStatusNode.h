#pragma once
// One deck's totals: cost against the player's cost limit, HP, recovery and the attack of
// each attribute. Every total but the cost is compared with a reference record: up is
// green with the up mark, down red with the down mark, unchanged white without marks.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

struct DeckTotalStatus;

class DeckTotalStatusNode : public CoreCCBNode, public PartsBaseObj {
public:
    static DeckTotalStatusNode* create();
    const char* getTypeName() const override { return "DeckTotalStatusNode"; }

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void showTotalStatus(const DeckTotalStatus& current, const DeckTotalStatus& reference);

private:
    void showCompared(const std::string& label, const std::string& upMark, const std::string& downMark,
                      int current, int reference);
};
