#pragma once
// The glow of an attention badge. While its badge fades (cascading opacity below 255)
// the glow sprite switches to opacity-modifies-colour so it fades along.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class AttensionBadgeEffect : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/anim/common/AttensionBadgeEffect";
    static AttensionBadgeEffect* create();
    static AttensionBadgeEffect* createFromCcb();
    ~AttensionBadgeEffect() override;
    const char* getTypeName() const override { return "AttensionBadgeEffect"; }

    void update(float delta) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    engine::Sprite* getEffect() const { return m_effect; }

private:
    engine::Sprite* m_effect = nullptr; // retained
};
