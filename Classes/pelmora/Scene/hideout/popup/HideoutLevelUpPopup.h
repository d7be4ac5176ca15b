#pragma once
// The prince's new dearness level: his figure, name, level, the level's quest bonus and an
// annotation naming him. OK, a touch outside and the back key close it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"
#include "engine/base/Ref.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutLevelUpPopup : public HideoutNoticePopupBase<HideoutLevelUpPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLevelUpPopup";
    static constexpr const char* kCancelSound = "11001";
    static constexpr bool kBindsCancel = false;
    static HideoutLevelUpPopup* create();
    static HideoutLevelUpPopup* createFromCcb();
    ~HideoutLevelUpPopup() override;
    const char* getTypeName() const override { return "HideoutLevelUpPopup"; }

    using AbstractPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;

    std::function<void()> callbackOnClose;

private:
    void setupSpine();

    HideoutUICharacterViewController* _princeView = nullptr; // owned by the tree
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};
