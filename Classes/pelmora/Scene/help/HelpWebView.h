#pragma once
// A help entry's html in the native web view (SCENE_HELP_WEB); also opened straight by the gacha
// rules, the shop's age limits and the title's support, so back knows how to return to them,
// a gacha screen rebuilt from the record help keeps for it.
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/help/HelpScreenBase.h"

class ZelkWebView;
namespace engine {
class Sprite;
}

class HelpWebView : public HelpScreenBase {
public:
    static constexpr const char* kInquiryHelpCode = "30";
    static constexpr float kTopMargin = 95.f;

    static HelpWebView* create();
    ~HelpWebView() override;
    const char* getTypeName() const override { return "HelpWebView"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void showWebView();
    void setEventConnectionCallback(std::function<void()> onEnd,
                                    std::function<void(std::string, engine::Ref*)> onError);
    ZelkWebView* getWebView() const { return _webView; }

private:
    void _pressedBack();
    // Where back leads once the caption has hidden.
    void returnTo(int target);
    void removeWebView();
    // The failed request's popup: its button goes back.
    void showRequestError(int errorCode);

    engine::Node* _helpWebViewNode = nullptr;       // retained
    engine::Sprite* _underSeparateSprite = nullptr; // retained
    engine::Sprite* _backgroundSprite = nullptr;    // retained
    ZelkWebView* _webView = nullptr;                // owned
    std::string htmlFileName;
    std::string preparedHtml;
    engine::RefPtr<ConfigTerms> _terms; // the shared terms object, kept while this screen may hear it
    std::function<void()> _connectionEndCallback;
    std::function<void(std::string, engine::Ref*)> _connectionErrorCallback;
};
