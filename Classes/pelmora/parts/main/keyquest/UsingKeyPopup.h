#pragma once
// Asks whether to open a key quest with the owned key items.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

class MKeyquestOpenItem;

class UsingKeyPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/UsingKeyPopup";
    static UsingKeyPopup* create();
    // Null when the layout cannot be read or holds another class.
    static UsingKeyPopup* createFromFile();
    ~UsingKeyPopup() override;
    const char* getTypeName() const override { return "UsingKeyPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const MKeyquestOpenItem& item);
    void setCallbackOnOk(std::function<void()> f) { _onOk = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    // The labels side by side from x 0, the row moved left by half their width.
    static void alignLabels(engine::Node* row, std::vector<engine::Label*> labels);

private:
    // Each node member keeps a reference while bound.
    engine::RefPtr<engine::Node> _nodeTimeOnly;
    engine::RefPtr<engine::Node> _nodeTimeAndCount;
    engine::RefPtr<engine::Node> _messageNode1;
    engine::RefPtr<engine::Node> _messageNode2;
    engine::RefPtr<engine::Node> _messageNode3;
    engine::RefPtr<engine::Node> _messageNode4;
    engine::RefPtr<engine::Node> _messageNode5;
    engine::RefPtr<engine::Node> _messageNode6;
    engine::RefPtr<engine::Label> _messageLabel1[4];
    engine::RefPtr<engine::Label> _messageLabel2[3];
    engine::RefPtr<engine::Label> _messageLabel3[3];
    engine::RefPtr<engine::Label> _messageLabel4[3];
    engine::RefPtr<engine::Label> _messageLabel5[3];
    engine::RefPtr<engine::Label> _messageLabel6[3];
    engine::RefPtr<engine::Sprite> _needItemSprite;
    engine::RefPtr<engine::Label> _ownItemNoticeLabel;
    std::function<void()> _onOk;
    std::function<void()> _onCancel;
};
