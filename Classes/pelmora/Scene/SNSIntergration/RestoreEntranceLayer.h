#pragma once
// The restore entrance (169): restore with the social network account, the transfer
// password check, or the help pages. One press leads on; after a failed status request
// the buttons stay inactive until the screen is built again.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

namespace testsupport {
struct TestAccess;
}

class RestoreEntranceLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/RestoreEntranceLayer";
    static RestoreEntranceLayer* create();
    const char* getTypeName() const override { return "RestoreEntranceLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void onClickedSNSButton(engine::Ref* sender, unsigned int event);

    bool isButtonPressed = false;

private:
    bool accept();
    engine::RefPtr<engine::Node> _nodeSupport;

    friend struct testsupport::TestAccess;
    // Versions up to 2.4.x show the help button.
    static bool showsSupportButton(const std::string& version);
    void onClickedPasswordButton(engine::Ref* sender, unsigned int event);
    void onClickedSupportButton(engine::Ref* sender, unsigned int event);
};
