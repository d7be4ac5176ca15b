#pragma once
// The account transfer top while an SNS account is linked (181) or not (180): hidden until
// the first transfer-password check of the run has answered, then the password entry, the
// guide and the link or unlink button. What the two share is the base below.
#include <string>

#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

class SNSTopNodeBase : public TakeoverIntegratedNode {
public:
    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void passCheckReply();
    virtual void updateIssueLabel() = 0;
    void judgeAndChangeScene();

protected:
    struct Texts {
        const char* issue;   // the password entry's label
        const char* already; // shown when a password is already issued
    };
    explicit SNSTopNodeBase(Texts texts) : _texts(texts) {}
    // The issue entry usable again after the "already issued" message.
    virtual void issueEntryAgain() = 0;
    bool bindBase(const std::string& name, engine::Node* node);
    static bool passwordActive();

    Texts _texts;
    engine::RefPtr<engine::Label> _issueLabel;
    engine::RefPtr<engine::Node> _issueButtonNode;
};

class SNSTopBeforeNode : public SNSTopNodeBase {
public:
    SNSTopBeforeNode() : SNSTopNodeBase({"01737", "01738"}) {}
    const char* getTypeName() const override { return "SNSTopBeforeNode"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void updateIssueLabel() override;
    void onClickedGuideButton(engine::Ref* sender, unsigned int event);
    void onClickedIssueButton(engine::Ref* sender, unsigned int event);
    void onClickedSNSButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

protected:
    void issueEntryAgain() override;

private:
    engine::RefPtr<engine::Label> _confirmLabel;
    engine::RefPtr<engine::ControlButton> _issueButton;
    engine::RefPtr<engine::Node> _centerNode;
};

class SNSTopAfterNode : public SNSTopNodeBase {
public:
    SNSTopAfterNode() : SNSTopNodeBase({"01735", "01736"}) {}
    const char* getTypeName() const override { return "SNSTopAfterNode"; }
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void updateIssueLabel() override;
    void onClickedGuideButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedIssueButton(engine::Ref* sender, unsigned int event);
    bool isButtonPressed = false;

protected:
    void issueEntryAgain() override { isButtonPressed = false; }

private:
    void pressOnce(int sceneType);
    engine::RefPtr<engine::Label> _txtAccountType;
};

// Confirms and ends the SNS link (182): one request at a time; a refusal lets the player try
// again, success goes back to the transfer top.
class SNSCancelNode : public TakeoverIntegratedNode {
public:
    ~SNSCancelNode() override;
    const char* getTypeName() const override { return "SNSCancelNode"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    bool isRequesting = false;
};
