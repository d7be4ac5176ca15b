#pragma once
// The single support member selection's panel: the chosen prince's HP and recovery against
// the slot's previous prince, and each attribute's summed attack against a baseline.
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/CN/support/SupportStatusNodeBase.h"

class TUserCard;
class TUserSupport;

struct SupportAttrAttack {
    std::map<int, int> attrAttack; // card attribute -> attack; absent reads 0
};

class SupportTotalStatusNode : public SupportStatusNodeBase {
public:
    static SupportTotalStatusNode* create();
    const char* getTypeName() const override { return "SupportTotalStatusNode"; }
    using SupportStatusNodeBase::onAssignCCBMemberVariable;
    // A listed member bound again takes the later node (the earlier one is released).
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // The cards' own attack by their master attribute; no bonus.
    static SupportAttrAttack calcAttrAttack(const std::vector<TUserCard>& cards);
    // The support's princes (a card that is gone counts 0 under attribute 0).
    static SupportAttrAttack calcSupportAttrAttack(const TUserSupport& support);
    void refreshSupportAttack(const TUserSupport& support, const SupportAttrAttack& baseline);
    void refreshSupportHPAndRecovery(std::int64_t userCardId, std::int64_t baselineUserCardId);

protected:
    // This panel colours the value label's node.
    void colourValue(const std::string& label, const engine::Color3B& colour) override {
        setNodeColor(label, colour);
    }
};
