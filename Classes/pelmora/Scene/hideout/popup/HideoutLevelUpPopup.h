#pragma once
// The prince's new dearness level: his figure, name, level, the level's quest bonus and an
// annotation naming him. OK, a touch outside and the back key close it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"
#include "engine/base/Ref.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutLevelUpPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLevelUpPopup";
    static HideoutLevelUpPopup* create();
    static HideoutLevelUpPopup* createFromCcb();
    ~HideoutLevelUpPopup() override;
    const char* getTypeName() const override { return "HideoutLevelUpPopup"; }

    using HideoutDecisionPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        return resolveDecisionOnly(target, name);
    }

    std::function<void()> callbackOnClose;

protected:
    const char* cancelSound() const override { return "11001"; }
    std::function<void()> takeCloseCallback() override;

private:
    void setupSpine();

    HideoutUICharacterViewController* _princeView = nullptr; // owned by the tree
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};
