#pragma once
// Says that too few key items are owned to open a key quest, and how to get them.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

class KeyquestItemShortagePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/KeyquestItemShortagePopup";
    static KeyquestItemShortagePopup* create();
    static KeyquestItemShortagePopup* createFromFile();
    ~KeyquestItemShortagePopup() override;
    const char* getTypeName() const override { return "KeyquestItemShortagePopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(int keyquestId);
    void setCallbackOnOk(std::function<void()> f) { _onOk = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    // The labels side by side from x 0, the row moved left by half their width.
    static void alignLabels(engine::Node* row, std::vector<engine::Label*> labels);

private:
    // Each node member keeps a reference while bound.
    engine::RefPtr<engine::Node> _messageNode1;
    engine::RefPtr<engine::Node> _messageNode2;
    engine::RefPtr<engine::Node> _messageNode3;
    engine::RefPtr<engine::Label> _messageLabel1[3];
    engine::RefPtr<engine::Label> _messageLabel2[2];
    engine::RefPtr<engine::Label> _messageLabel3[3];
    engine::RefPtr<engine::Sprite> _needItemSprite;
    engine::RefPtr<engine::Label> _bottomLabel;
    engine::RefPtr<engine::Node> _nodeOkButton;
    engine::RefPtr<engine::Label> _okButtonLabel;
    engine::RefPtr<engine::Node> _nodeCancelButton;
    engine::RefPtr<engine::Label> _cancelButtonLabel;
    std::function<void()> _onOk;
    std::function<void()> _onCancel;
};
