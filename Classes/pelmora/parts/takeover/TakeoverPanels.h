/*
 * Declares the panels that TakeoverIntegratedNode's host puts on screen, each adding its own
 * layout members, button handlers and reply handling to that base. The layout reaches them through
 * two hooks: one binds nodes to the retained pointers, the other turns handler names into methods.
 * Overrides of onEnter and eventConnectionEnd call the base version first and then do their own
 * part. Retained members are released in the destructors.
 */
#pragma once
// The panels of the transfer road: top, guide page, issue, issued and confirm.
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"

class ZelkWebView;
namespace engine {
class ControlButton;
class Label;
} // namespace engine

// Starting panel of the transfer. It stays hidden during the password check and leads to the guide
// or the issue scene.
class TakeoverTopNode : public TakeoverIntegratedNode {
public:
    const char* getTypeName() const override { return "TakeoverTopNode"; }
    ~TakeoverTopNode() override;
    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    // Reply to the check sent by onEnter; shows the holder again and sets the label.
    void passCheckReply();
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedGuideButton(engine::Ref* sender, unsigned int event);
    void onClickedIssueButton(engine::Ref* sender, unsigned int event);

private:
    void showPassReply();
    // May be null while the panel has no parent.
    engine::Node* holder();
    engine::Label* _issueLabel = nullptr;          // retained
    // Disabled on a tap and enabled again by showPassReply when the panel stays.
    engine::ControlButton* _issueButton = nullptr; // retained
    engine::Label* _confirmLabel = nullptr;        // retained
};

// Shows the guide in a web view in place of the layout's contents, which onEnter hides.
class TakeoverGuideText : public TakeoverIntegratedNode {
public:
    const char* getTypeName() const override { return "TakeoverGuideText"; }
    ~TakeoverGuideText() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    // Null before onEnter and again once the exit transition has started. The panel keeps
    // ownership, so callers must not release it.
    ZelkWebView* getWebView() const { return _webView; }

private:
    void removeWebView();
    ZelkWebView* _webView = nullptr; // retained
};

// Asks for the password and moves to the settings scene when the reply arrives.
class TakeoverIssueNode : public TakeoverIntegratedNode {
public:
    const char* getTypeName() const override { return "TakeoverIssueNode"; }
    ~TakeoverIssueNode() override;
    // Changes the layout only while the integrated transfer is active.
    void initViews() override;
    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedGuideButton(engine::Ref* sender, unsigned int event);
    void onClickedIssueButton(engine::Ref* sender, unsigned int event);

private:
    engine::Label* _groupBText = nullptr;             // retained
    // Placed in onEnter from the position and height of _groupBText.
    engine::Label* _emphasisText = nullptr;           // retained
    engine::Node* _insentiveAnnotationNode = nullptr; // retained
    engine::Node* _buttonGroupNode = nullptr;         // retained
    // Marks where the button group goes when the annotation is shown; only its position is used.
    engine::Node* _buttonGroupReplaceNode = nullptr;  // retained
};

// The issued and confirm panels share the confirm text and the mail button.
class TakeoverConfirmPanel : public TakeoverIntegratedNode {
public:
    ~TakeoverConfirmPanel() override;
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

protected:
    // Source of the id and password for the mails; the handlers send empty strings when it is
    // null.
    TakeoverConfirmText* _confirmText = nullptr; // retained
    engine::Node* _nodeSendMailButton = nullptr; // retained
};

// Its mail holds the password alone, and its OK button returns to the top scene.
class TakeoverIssuedNode : public TakeoverConfirmPanel {
public:
    const char* getTypeName() const override { return "TakeoverIssuedNode"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedSendMailButton(engine::Ref* sender, unsigned int event);
};

// Its mail holds both the account id and the password.
class TakeoverConfirmNode : public TakeoverConfirmPanel {
public:
    const char* getTypeName() const override { return "TakeoverConfirmNode"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedSendMailButton(engine::Ref* sender, unsigned int event);
};
