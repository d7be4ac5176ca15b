#pragma once
// One help page shipped with the app, shown in the native web view inside a popup
// with a title and one button. The native view floats over the game, so it is shown
// only while the popup stands fully open.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/events/Event.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZelkWebView;

namespace testsupport {
struct TestAccess;
}

class WebViewPopup : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/webViewPopup/WebViewPopup";
    using ButtonCallback = std::function<void(WebViewPopup*)>;

    static WebViewPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static WebViewPopup* createPopup();
    ~WebViewPopup() override;
    const char* getTypeName() const override { return "WebViewPopup"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setPopupInfoByHelpCode(std::string code);
    void setPopupTitle(const char* title);
    void setButtonCaption(const char* caption);
    void setWebViewString(std::string html) { m_html = std::move(html); }
    void setCallbackOnClickedButton(const ButtonCallback& callback) { m_onButton = callback; }
    void setBackGroundVisible(bool visible);
    void setSingleButtonEnable(bool enabled);
    void addPopup(engine::Node* anchor);
    void removeWebView();

    void onClickedSingleButton(engine::Ref* sender, unsigned int event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

private:
    friend struct testsupport::TestAccess;
    void setupWebView();
    void disposeWebView();

    engine::Label* m_titleLabel = nullptr;           // retained
    engine::Label* m_buttonLabel = nullptr;          // retained
    engine::Node* m_webViewNode = nullptr;           // retained
    engine::ControlButton* m_singleButton = nullptr; // retained
    engine::Sprite* m_baseSpriteCenter = nullptr;    // retained
    ZelkWebView* m_webView = nullptr;                // owned
    std::string m_html;
    ButtonCallback m_onButton;
};
