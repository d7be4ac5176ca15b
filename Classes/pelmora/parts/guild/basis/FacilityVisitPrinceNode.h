#pragma once
// A prince who can visit a facility: his small picture, black with the level he comes from
// until the facility reaches it.
#include <cstdint>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class FacilityVisitPrinceNode : public CoreCCBNode {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityVisitPrinceNode";
    static FacilityVisitPrinceNode* create();
    ~FacilityVisitPrinceNode() override;
    const char* getTypeName() const override { return "FacilityVisitPrinceNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCardId(std::int64_t cardId);
    void setOpenLevel(int level);
    void setOpenLevelVisible(bool visible);

private:
    engine::Sprite* _cardImage = nullptr;     // retained
    engine::Node* _openLevelNode = nullptr;   // retained
    engine::Label* _openLevelLabel = nullptr; // retained
};
