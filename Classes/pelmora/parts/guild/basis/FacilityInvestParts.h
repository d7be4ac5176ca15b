#pragma once
// The investment screen's parts: an add button for a fixed amount (or all that is left)
// that enables itself from the counter, the confirmation with the points that will count,
// and the animation chosen by the level change.
#include <functional>

#include "Classes/pelmora/logic/FacilityMaterialCounterModel.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class FacilityInvestAddButton : public CoreCCBNode, public CommonObserver<FacilityMaterialCounterModel> {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityInvestParts";
    static constexpr int kAll = -1;
    static FacilityInvestAddButton* create();
    ~FacilityInvestAddButton() override;
    const char* getTypeName() const override { return "FacilityInvestAddButton"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void attachInvestAmount(FacilityMaterialCounterModel* model, int amount);
    void onUpdateSubject(const FacilityMaterialCounterModel* model) override;
    void onClickedAddButton(engine::Ref* sender, unsigned int event);
    void onExit() override;
    bool isAddEnabled() const;
    // Lets go of the model; its owner calls it before the model goes, as a screen torn down
    // without leaving (the app closed) frees its model before its children.
    void detach();

private:
    engine::ControlButton* _addButton = nullptr;    // retained
    engine::Label* _buttonLabel = nullptr;          // retained
    FacilityMaterialCounterModel* _model = nullptr; // not owned
    int _amount = 0;
};

class FacilityInvestConfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityInvestConfirmPopup";
    static FacilityInvestConfirmPopup* create();
    static FacilityInvestConfirmPopup* createFromFile();
    ~FacilityInvestConfirmPopup() override;
    const char* getTypeName() const override { return "FacilityInvestConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Reads the model once: the points that count are capped by the highest level's.
    void setModel(const FacilityMaterialCounterModel* model);
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _onCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void invokeEventCancelButton();

private:
    engine::Label* _confirmMessageLabel = nullptr; // retained
    engine::Label* _investPointLabel = nullptr;    // retained
    engine::Label* _ownItemCountLabel = nullptr;   // retained
    engine::Node* _noticeMessageNode = nullptr;    // retained
    std::function<void()> _onOk, _onCancel;
};

class FacilityInvestAnimation : public CoreCCBNode {
public:
    static FacilityInvestAnimation* create();
    static const char* layoutFor(int beforeLevel, int afterLevel);
    static FacilityInvestAnimation* createFromFile(int facilityId, int beforeLevel, int afterLevel);
    ~FacilityInvestAnimation() override;
    const char* getTypeName() const override { return "FacilityInvestAnimation"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setFacility(int facilityId, int beforeLevel, int afterLevel);
    // The layout's "start" plays by itself; a layout without it ends at the next frame.
    void runAnimation(const std::function<void()>& callback);
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

private:
    engine::Sprite* _beforeFacilityImage = nullptr;      // retained
    engine::Sprite* _afterFacilityImage = nullptr;       // retained
    engine::Sprite* _afterFacilityEffectImage = nullptr; // retained
    std::function<void()> _onFinished;
};
