#pragma once
// A prince's level and card attribute in a small badge; the level turns green at its maximum.
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class TUserCard;

class PrinceSmallLevelBadge : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceSmallLevelBadge";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/prince/PrinceSmallLevelBadge";

    static PrinceSmallLevelBadge* create();
    // Null when the file gives another kind of node.
    static PrinceSmallLevelBadge* createNode();
    ~PrinceSmallLevelBadge() override;
    const char* getTypeName() const override { return "PrinceSmallLevelBadge"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setUserCard(const TUserCard& card);

private:
    engine::Sprite* _attrSprite = nullptr; // retained
    engine::Label* _levelLabel = nullptr;  // retained
};
