#pragma once
// The invitation to link an SNS account, with the linking reward; its OK, cancel and terms
// buttons run what the opener set. The success popup is the same with one OK button.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

// The popups' shared part: read from a layout and a touch-up-inside that runs one action.
template <class Self> class SNSPopupBase : public PelmoraPopupBase {
public:
    using Callback = std::function<void(Self*)>;

protected:
    static Self* readPopup(const char* layout);
    void run(const Callback& callback);
};

class SNSPleasePopup : public SNSPopupBase<SNSPleasePopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/SNSIntegration/SnsPleasePopup";
    static SNSPleasePopup* create();
    static SNSPleasePopup* createPopup();
    const char* getTypeName() const override { return "SNSPleasePopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallBackOnOk(const Callback& f) { callBackOnOk = f; }
    void setCallBackOnCancel(const Callback& f) { callBackOnCancel = f; }
    void setCallBackOnTerms(const Callback& f) { callBackOnTerms = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    void onClickedTermsButton(engine::Ref* sender, unsigned int event);
    engine::RefPtr<engine::Label> _rewardText;
    engine::RefPtr<engine::Sprite> _rewardIcon;
    Callback callBackOnOk;
    Callback callBackOnCancel;
    Callback callBackOnTerms;
};

class SNSSuccessPopup : public SNSPopupBase<SNSSuccessPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/SNSIntegration/SnsSuccesPopup";
    static SNSSuccessPopup* create();
    static SNSSuccessPopup* createPopup();
    const char* getTypeName() const override { return "SNSSuccessPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallBackOnOk(const Callback& f) { callBackOnOk = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

private:
    Callback callBackOnOk;
};
