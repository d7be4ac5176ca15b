#pragma once
// Says that too few key items are owned to open a key quest, and how to get them.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupMembers.h"

class KeyquestItemShortagePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/KeyquestItemShortagePopup";
    static constexpr float kButtonShift = 75.f;
    static KeyquestItemShortagePopup* create();
    static KeyquestItemShortagePopup* createFromFile();
    const char* getTypeName() const override { return "KeyquestItemShortagePopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(int keyquestId);
    void setCallbackOnOk(std::function<void()> f) { _onOk = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    const KeyquestPopupMembers& members() const { return _members; }
    // The labels side by side from x 0, the row moved left by half their width.
    static void alignLabels(engine::Node* row, std::vector<engine::Label*> labels) {
        KeyquestPopupMembers::alignLabels(row, labels);
    }

private:
    KeyquestPopupMembers _members;
    std::function<void()> _onOk;
    std::function<void()> _onCancel;
};
