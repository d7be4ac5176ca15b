#pragma once
// A heading, a longer explanation and one OK button; the tall layout takes long texts.
// What OK does, closing included, is the caller's.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class KeyquestNoticePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/KeyquestNoticePopup";
    static KeyquestNoticePopup* create();
    static KeyquestNoticePopup* createFromFile(bool isLong);
    ~KeyquestNoticePopup() override;
    const char* getTypeName() const override { return "KeyquestNoticePopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setTopText(const std::string& text);
    void setBottomText(const std::string& text);
    void setCallbackOnOk(std::function<void()> f) { _callbackOnOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

private:
    engine::Label* _topLabel = nullptr;    // retained
    engine::Label* _bottomLabel = nullptr; // retained
    std::function<void()> _callbackOnOk;
};
