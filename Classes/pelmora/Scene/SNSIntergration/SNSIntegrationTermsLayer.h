/*
 * Declares a screen that is also the delegate of its own terms request: the config calls
 * eventConnectionEnd or eventConnectionError, and these run the callbacks stored by onEnter. The
 * web view lives from setupView until the exit transition starts or the screen is destroyed.
 */
#pragma once
// The linking terms screen (174): the operator's terms text in a web view, fetched once
// a run; leaving is its only action.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class ConfigTerms;
class ZelkWebView;
namespace testsupport {
struct TestAccess;
}

class SNSIntegrationTermsLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/SNSIntegrationTermsLayer";
    static SNSIntegrationTermsLayer* create();
    ~SNSIntegrationTermsLayer() override;
    const char* getTypeName() const override { return "SNSIntegrationTermsLayer"; }

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Replaces both callbacks; each is dropped when it is used.
    void setEventConnectionCallback(std::function<void()> onEnd,
                                    std::function<void(std::string, engine::Ref*)> onError);
    void setupView();
    void showWebView();
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void _onClickedBackButton();

    // Null before setupView and after the view is closed. The screen keeps its own reference, so
    // the caller must not release this one.
    ZelkWebView* getWebView() const { return webView; }

private:
    friend struct testsupport::TestAccess;
    void removeWebView();

    ZelkWebView* webView = nullptr; // retained
    // Gives the web view its frame; stays null when the layout has no node of that name.
    engine::RefPtr<engine::Node> _webViewArea;
    bool isButtonPressed = false;
    // Null until the first onEnter, so showWebView checks it before reading the text.
    ConfigTerms* configTerms = nullptr; // the singleton
    std::function<void()> connectionEndCallback;
    std::function<void(std::string, engine::Ref*)> connectionErrorCallback;
};
