#pragma once
// An information notice over the web animation list: its title in a label and its body
// as HTML in the native web view laid over the popup's web area.
#include <functional>
#include <string>

#include "Classes/pelmora/data/InformationDetailDto.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ZelkWebView;
namespace engine {
class Label;
}
namespace testsupport {
struct TestAccess;
}

class WebAnimIntroPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/webAnim/WebAnimIntroPopup.ccbi";
    using Callback = std::function<void(WebAnimIntroPopup*)>;

    // Read from its layout; shows its web view once open, removes itself once closed.
    static WebAnimIntroPopup* createPopup();
    ~WebAnimIntroPopup() override;
    const char* getTypeName() const override { return "WebAnimIntroPopup"; }

    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback f) { _onBack = std::move(f); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

    void setDispData(const InformationDetailDto& detail);
    // The web area in the web view's coordinates (design units, top-left origin).
    engine::Rect getWebviewRect();
    void showWebView();
    void hideWebView();

private:
    friend struct testsupport::TestAccess;

    Callback _onBack;
    bool _pressed = false;
    engine::Rect _webViewRect;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Node> _webArea;
    engine::RefPtr<engine::Node> _window;
    ZelkWebView* _webView = nullptr; // owned
    std::string _baseUrl;
    std::string _html;
};
