#pragma once
// The screen layer's hint window: title, hint and centre texts and one button that
// runs the owner's action once; the action closes the popup.
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class PelmoraHintPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraHintPopup";
    static PelmoraHintPopup* create();
    ~PelmoraHintPopup() override;
    const char* getTypeName() const override { return "PelmoraHintPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event);
    // Keeps the action (retained) for the next press.
    void setCallbackAction(engine::CallFunc* action);

    engine::Label* title = nullptr;       // retained
    engine::Label* hint = nullptr;        // retained
    engine::Label* centre = nullptr;      // retained
    engine::CallFunc* callback = nullptr; // retained
};

class PelmoraHintPopupLoader : public engine::NodeLoader {
public:
    static PelmoraHintPopupLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
