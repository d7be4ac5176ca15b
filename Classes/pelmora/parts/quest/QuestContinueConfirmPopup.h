#pragma once
// The question of a lost battle: continue by paying stones? It shows the stones owned and
// reports one button; the battle decides what follows.
#include <functional>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class QuestContinueConfirmPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(QuestContinueConfirmPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestContinueConfirmPopup";
    static constexpr int kZOrder = 2147483646;

    static QuestContinueConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static QuestContinueConfirmPopup* createPopup();
    ~QuestContinueConfirmPopup() override;
    const char* getTypeName() const override { return "QuestContinueConfirmPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Reads the stones owned, then adds the popup to the parent.
    void show(engine::Node* parent);
    void setDispData();
    void setDispAttentionText(const std::string& text);
    bool hasStone() const { return stoneCount > 0; }
    void setCallbackOnOk(const Callback& f) { callbackOnOk = f; }
    void setCallbackOnCancel(const Callback& f) { callbackOnCancel = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    engine::Label* getStoneLabel() const { return txt_title2_2; }
    engine::Label* getAttentionLabel() const { return txt_attention; }

private:
    friend struct testsupport::TestAccess;

    bool isAnswered() const;
    engine::Label* txt_title2_2 = nullptr;  // retained
    engine::Label* txt_attention = nullptr; // retained
    engine::Node* node_img = nullptr;       // retained
    int stoneCount = 0;
    bool buttonLocked = false;
    Callback callbackOnOk;
    Callback callbackOnCancel;
};

PELMORA_NAMED_NODE_LOADER(QuestContinueConfirmPopupLoader, QuestContinueConfirmPopup, engine::NodeLoader);
