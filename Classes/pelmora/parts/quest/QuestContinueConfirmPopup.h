#pragma once
// The question of a lost battle: continue by paying stones? It shows the stones owned and
// reports one button; the battle decides what follows.
#include <functional>
#include <string>

#include "Classes/pelmora/loader/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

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
    bool hasStone() const { return m_stoneCount > 0; }
    int getStoneCount() const { return m_stoneCount; }
    void setCallbackOnOk(const Callback& f) { m_onOk = f; }
    void setCallbackOnCancel(const Callback& f) { m_onCancel = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    engine::Label* getStoneLabel() const { return m_stoneText; }
    engine::Label* getAttentionLabel() const { return m_attention; }
    engine::Node* getImageNode() const { return m_image; }

private:
    engine::Label* m_stoneText = nullptr; // retained
    engine::Label* m_attention = nullptr; // retained
    engine::Node* m_image = nullptr;      // retained
    int m_stoneCount = 0;
    bool m_buttonLocked = false;
    Callback m_onOk;
    Callback m_onCancel;
};

PELMORA_NAMED_NODE_LOADER(QuestContinueConfirmPopupLoader, QuestContinueConfirmPopup, engine::NodeLoader);
