#pragma once
// The title's three confirmation pages (user agreement, privacy policy, age rating): a
// web view over a page of the app's resources and an OK button that runs the opener's
// callback once and takes the popup away. The back key leaves them open.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ZelkWebView;
namespace testsupport {
struct TestAccess;
}

class CN_UserConfirmPopupBase : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr int kZOrder = 2147483645;
    ~CN_UserConfirmPopupBase() override;

    // With no callback the OK button does nothing.
    void setYesCallback(std::function<void()> callback) { _onYes = std::move(callback); }
    bool isOpen() const { return getParent() != nullptr; }
    void onClickedYes(engine::Ref* sender = nullptr, unsigned int event = 0);
    void execBackKey() override {}
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

protected:
    // Adds the popup to parent and fills its web view with the page.
    void showPage(engine::Node* parent, const char* page);

private:
    friend struct testsupport::TestAccess;
    void removeWebView();
    std::function<void()> _onYes;
    ZelkWebView* _webView = nullptr; // owned
    std::string _page;
};

class CN_UserAgreementPopupConfirm : public CN_UserConfirmPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/CN_UserAgreementPopupConfirm";
    static CN_UserAgreementPopupConfirm* createPopup();
    const char* getTypeName() const override { return "CN_UserAgreementPopupConfirm"; }
    void showUserAgreementPopupConfirm(engine::Node* parent) { showPage(parent, kPage); }

private:
    static constexpr const char* kPage = "html/cn_user_agreement.html";
};

// The user agreement as the settings show it; the title asks an open one for its back key
// before its own.
class CN_UserAgreementPopup : public CN_UserConfirmPopupBase {
public:
    static constexpr const char* kNodeName = "pelmora-cn-useragreement";
    const char* getTypeName() const override { return "CN_UserAgreementPopup"; }
};

class CN_UserPrivacyPopupConfirm : public CN_UserConfirmPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/CN_UserPrivacyPopupConfirm";
    static CN_UserPrivacyPopupConfirm* createPopup();
    const char* getTypeName() const override { return "CN_UserPrivacyPopupConfirm"; }
    void showUserAgreementPopupConfirm(engine::Node* parent) { showPage(parent, kPage); }

private:
    static constexpr const char* kPage = "html/cn_user_privacy.html";
};

class CN_UserAgeLimitPopupConfirm : public CN_UserConfirmPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/CN_UserAgeLimitPopupConfirm";
    static constexpr const char* kNodeName = "pelmora-cn-userAgeLimitPopupConfirm";
    static CN_UserAgeLimitPopupConfirm* createPopup();
    const char* getTypeName() const override { return "CN_UserAgeLimitPopupConfirm"; }
    void showUserAgeLimitPopupConfirm(engine::Node* parent) { showPage(parent, kPage); }

private:
    static constexpr const char* kPage = "html/cn_user_age_limit.html";
};
