/*
 * Declares a popup that control enters through pressedDecision and leaves through
 * completedAnimationSequenceNamed and onCompletedClose. The trigger nodes must be bound before
 * onNodeLoaded links them to the prince's view.
 */
#pragma once
// The level-up chain's furniture notice: the prince reacts through the opening and the
// decision trigger nodes; OK works once, plays "decision" and closes at its end.
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "engine/base/Ref.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutFurnitureReleasePopup : public AbstractPopupBase {
private:
    // Turns false at the first accepted decision and is not set back, so one instance serves one
    // decision.
    bool _isDecisionEnabled = true;

public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutFurnitureReleasePopup";
    static HideoutFurnitureReleasePopup* create();
    static HideoutFurnitureReleasePopup* createFromCcb();
    ~HideoutFurnitureReleasePopup() override;
    const char* getTypeName() const override { return "HideoutFurnitureReleasePopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using AbstractPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;
    void pressedDecision(engine::Ref* sender, unsigned int event);

    // Set by the owner before the close completes; onCompletedClose takes it out and clears it, so
    // it runs at most once.
    std::function<void()> callbackOnClose;

private:
    void setupSpine();

    HideoutUICharacterViewController* _princeView = nullptr; // owned by the tree
    // Null when the layout offers no such node or one of another type. The reference keeps a bound
    // node alive as long as the popup.
    engine::RefPtr<PelmoraTriggerNode> _openTriggerNode;
    engine::RefPtr<PelmoraTriggerNode> _decisionTriggerNode;
};
