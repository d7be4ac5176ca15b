#pragma once
// Asks whether to go on today's promised date, with the date's prince in his chosen clothes
// moving as the layout's timeline directs.
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutDateStartConfirmPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDateStartConfirmPopup";
    static HideoutDateStartConfirmPopup* create();
    static HideoutDateStartConfirmPopup* createFromCcb();
    ~HideoutDateStartConfirmPopup() override;
    const char* getTypeName() const override { return "HideoutDateStartConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;
    void setupSpine();

    // Only after the decision.
    std::function<void()> callbackOnClose;

protected:
    std::function<void()> takeCloseCallback() override;

private:
    HideoutUICharacterViewController* _princeView = nullptr; // under "_spineNode"
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
    std::set<std::string> _offeredMembers; // a "_triggerNode" the layout leaves out is reported once read
    std::string _characterId;
};
