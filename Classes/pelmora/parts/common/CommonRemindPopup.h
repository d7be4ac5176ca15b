#pragma once
// A reminder with a text, an optional attention text and select and close buttons. It
// takes one answer; the owner's callbacks play the sound and close it.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class CommonRemindPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(CommonRemindPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/common/CommonRemindPopup";
    static CommonRemindPopup* create();
    static CommonRemindPopup* createPopup();
    // The reminder before spending: named "pelmora-popup-CommonRemindPopup", shown over anchor and
    // opened; select plays "11001", closes and runs spend; close plays "11002" and closes. Null
    // when the layout cannot be read.
    static CommonRemindPopup* openBeforeSpending(engine::Node* anchor, const std::string& text,
                                                 std::function<void()> spend);
    ~CommonRemindPopup() override;
    const char* getTypeName() const override { return "CommonRemindPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void show(engine::Node* anchor);
    void setCallbackOnSelect(const Callback& f) { m_onSelect = f; }
    void setCallbackOnClose(const Callback& f) { m_onClose = f; }
    void setDisplayText(const std::string& text);
    void setDisplayAttentionText(const std::string& text);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    engine::Label* getTextLabel() const { return m_text; }
    engine::Label* getAttentionLabel() const { return m_attention; }

    bool raiseForAttention = false;

private:
    Callback m_onSelect;
    Callback m_onClose;
    engine::Label* m_text = nullptr;      // retained
    engine::Label* m_attention = nullptr; // retained
    engine::Label* m_title2 = nullptr;    // retained
    bool m_answered = false;
};

class CommonRemindPopupLoader : public engine::NodeLoader {
public:
    static CommonRemindPopupLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
