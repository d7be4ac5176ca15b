#pragma once
// The FAQ top's content: the device-change guide, help, the suggestion box and a support
// mail carrying the player's data. The first three buttons work once; the mail button again.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace testsupport {
struct TestAccess;
}

class HelpFaqInformation : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/help/HelpFaqInformation";

    static HelpFaqInformation* create();
    // Null (logged) when the layout does not give this part.
    static HelpFaqInformation* createFromFile();
    const char* getTypeName() const override { return "HelpFaqInformation"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }

    void setCallbackOnModelChangeButton(const std::function<void()>& f) { _modelChangeCallback = f; }
    void setCallbackOnHelpButton(const std::function<void()>& f) { _helpCallback = f; }
    void setCallbackOnSuggestionBoxButton(const std::function<void()>& f) { _suggestionBoxCallback = f; }

    void onClickedModelChangeButton(engine::Ref* sender, unsigned int event);
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);
    void onClickedSuggestionBoxButton(engine::Ref* sender, unsigned int event);
    void onClickedMailSendButton(engine::Ref* sender, unsigned int event);

    // The support mail's body: account id, nickname, app version and device, from "02109".
    static std::string createMailBody();

private:
    friend struct testsupport::TestAccess;
    // "mailto:" with the subject and body percent-encoded.
    static std::string mailUrl(const std::string& subject, const std::string& body);
    static void pressed(engine::Ref* sender, const std::function<void()>& callback);

    std::function<void()> _modelChangeCallback;
    std::function<void()> _helpCallback;
    std::function<void()> _suggestionBoxCallback;
};
