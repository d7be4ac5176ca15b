#pragma once
// What the two support status panels share: their members by name, and one value drawn
// against its comparison value (higher green with the up mark, lower red with the down mark,
// equal white without marks).
#include <map>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/2d/Label.h"

class SupportStatusNodeBase : public CoreCCBNode, public PartsBaseObj {
public:
    using AttrValues = std::map<int, int>; // card attribute -> value; absent reads 0

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    // A member the layout lacks is skipped.
    void showCompared(const std::string& label, const std::string& upMark, const std::string& downMark,
                      int shown, int baseline);
    void showHp(int shown, int baseline);
    void showRecovery(int shown, int baseline);
    // The attack rows of attributes 1 to 5; other attributes are not shown.
    void showAttrAttack(const AttrValues& shown, const AttrValues& baseline);

protected:
    // The member of that name: the map's node; a panel that holds its members itself gives its own.
    virtual engine::Node* memberNode(const std::string& name) const { return getObject(name.c_str()); }
    // The comparison colour goes to the label's text colour; a panel may colour the label's
    // node instead.
    virtual void colourValue(engine::Label* label, const engine::Color3B& colour) {
        setLabelTextColor(label, colour);
    }
};
