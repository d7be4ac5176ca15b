#pragma once
// The base of the two login screens of account restore and linking: caption and back, and
// an embedded web view with its page events. The login window and its outcome are the
// screens' (SNSLoginScreenBase).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class ZelkWebView;
namespace engine {
class EventListenerCustom;
}

class SNSWebViewLayer : public PelmoraCoreLayer {
public:
    static constexpr float kResultDelay = 2.0f;
    static constexpr int kCodeSuccessIntegrate = 1001;
    static constexpr int kCodeError = 1002;
    static constexpr int kCodeAlreadyIntegrate = 1003;
    static constexpr int kCodeSuccessRestore = 1004;
    static constexpr int kCodeSameAccount = 1005;
    static constexpr int kCodeNotFoundBackup = 1006;

    SNSWebViewLayer();
    ~SNSWebViewLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    virtual void onWebViewDidFinishLoad(const std::string& html);
    virtual void onWebViewReceivedError();
    virtual void onWebViewReceivedSslError();

    void keepSession();
    void showWebView(const std::string& url);
    void inheriteSession();
    static std::vector<std::string> splitToTagList(const std::string& text);
    static std::string getBodyString(const std::string& html);
    static std::vector<std::map<std::string, std::string>> htmlToValueVector(const std::string& html);

    // "%s?code=%s" with the code percent-encoded, so a server code cannot add fields.
    static std::string portalPath(const std::string& path, const std::string& code);
    // A restore needs a positive decimal account id.
    static bool isRestorableAccountId(const std::string& accountId);

    bool isShowStatusBar = false;
    bool isShowGlobalMenu = false;

    ZelkWebView* getWebView() const { return webView; }

protected:
    // A one-button popup of the text whose button returns to the previous screen.
    void showBackPopup(const char* message);

private:
    void removeWebView();

    engine::EventListenerCustom* didFinishLoadListener = nullptr;
    engine::EventListenerCustom* receivedErrorListener = nullptr;
    engine::EventListenerCustom* receivedSslErrorListener = nullptr;
    engine::RefPtr<engine::Node> _webViewArea;
    ZelkWebView* webView = nullptr; // retained
    std::function<void()> captionEndAction;
};
