#pragma once
// A modal popup with a description of what is being waited for and one cancel
// button; cancelling closes it and runs the caller's cancel callback.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class CommonLoadingPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/CommonLoadingPopup";

    static CommonLoadingPopup* create();
    static CommonLoadingPopup* createFromCcb(const std::string& description, std::function<void()> cancel);
    ~CommonLoadingPopup() override;
    const char* getTypeName() const override { return "CommonLoadingPopup"; }

    void setDescription(const std::string& description);
    void setCancelCallback(std::function<void()> cancel) { m_cancelCallback = std::move(cancel); }
    std::string getPopupName() const { return "pelmora-popup-CommonLoadingPopup"; }
    void onClickCancelButton(engine::Ref* sender, unsigned int event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchedOutOfFrame() override {}
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;

private:
    std::function<void()> m_cancelCallback;
};
