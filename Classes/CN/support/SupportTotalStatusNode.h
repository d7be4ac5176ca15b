#pragma once
// The single support member selection's panel: the chosen prince's HP and recovery against
// the slot's previous prince, and each attribute's summed attack against a baseline.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/CN/support/SupportStatusNodeBase.h"

class TUserCard;
class TUserSupport;

struct SupportAttrAttack {
    std::map<int, int> attrAttack; // card attribute -> attack; absent reads 0
};

namespace testsupport {
struct TestAccess;
}

class SupportTotalStatusNode : public SupportStatusNodeBase {
public:
    static SupportTotalStatusNode* create();
    SupportTotalStatusNode();
    const char* getTypeName() const override { return "SupportTotalStatusNode"; }
    using SupportStatusNodeBase::onAssignCCBMemberVariable;
    // The 21 members are the panel's own (a label name takes only a label); one bound again
    // takes the later node and releases the earlier one. Other names are refused.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // The cards' own attack by their master attribute; no bonus.
    static SupportAttrAttack calcAttrAttack(const std::vector<TUserCard>& cards);
    // The support's princes (a card that is gone counts 0 under attribute 0).
    static SupportAttrAttack calcSupportAttrAttack(const TUserSupport& support);
    void refreshSupportAttack(const TUserSupport& support, const SupportAttrAttack& baseline);
    void refreshSupportHPAndRecovery(std::int64_t userCardId, std::int64_t baselineUserCardId);

protected:
    engine::Node* memberNode(const std::string& name) const override;
    // This panel colours the value label's node.
    void colourValue(engine::Label* label, const engine::Color3B& colour) override {
        label->setColor(colour);
    }

private:
    friend struct testsupport::TestAccess;
    // The field that holds a member of that name; null for another name.
    const engine::RefPtr<engine::Label>* labelField(const std::string& name) const;
    const engine::RefPtr<engine::Node>* markField(const std::string& name) const;

    engine::RefPtr<engine::Label> _totalHpLabel;
    engine::RefPtr<engine::Node> _totalHpUpMark;
    engine::RefPtr<engine::Node> _totalHpDownMark;
    engine::RefPtr<engine::Label> _totalRecoveryLabel;
    engine::RefPtr<engine::Node> _totalRecoveryUpMark;
    engine::RefPtr<engine::Node> _totalRecoveryDownMark;
    // By card attribute, the keys 1 to 5 from construction on.
    std::map<int, engine::RefPtr<engine::Label>> _totalAttrAttackLabel;
    std::map<int, engine::RefPtr<engine::Node>> _totalAttrAttackUpMark;
    std::map<int, engine::RefPtr<engine::Node>> _totalAttrAttackDownMark;
};
