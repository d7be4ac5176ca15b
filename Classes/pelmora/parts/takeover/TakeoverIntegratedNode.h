#pragma once
// The base of the account transfer scene's panels: the contents' root, the one
// request at a time of the transfer object, and the host's popups, error handling
// and deferred scene changes. Also the block that shows the account id and password.
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/layout/LayoutInterfaces.h"

class PelmoraCoreLayer;
namespace engine {
class Label;
}

class TakeoverIntegratedNode : public PelmoraBaseNode,
                               public engine::LayoutSelectorResolver,
                               public engine::LayoutMemberVariableAssigner,
                               public INetworkManager,
                               public IWaitManager {
public:
    using CommonPopupCallback = std::function<void(const char*)>;
    using ConnectionErrorCallback = std::function<void(std::string, engine::Ref*)>;
    using PopupCallback = std::function<void(const char*)>;

    ~TakeoverIntegratedNode() override;
    const char* getTypeName() const override { return "TakeoverIntegratedNode"; }

    void onEnter() override;
    virtual void initViews() {}
    virtual void reloadViews() {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    // Nothing while a request of this panel is pending.
    void sendTo(ConfigTakeoverIssue::SendType type);
    bool isSending() const { return _isSending; }

    void setConnectionErrorCallback(ConnectionErrorCallback callback) {
        _connectionErrorCallback = std::move(callback);
    }
    void setPopupCallback(PopupCallback callback) { _popupCallback = std::move(callback); }
    void setCommonPopupCallback(CommonPopupCallback callback) { _commonPopupCallback = std::move(callback); }
    void setWaitManager(IWaitManager* manager) { _waitManager = manager; }
    void setPopupDelegate(PelmoraCoreLayer* layer) { _popupDelegate = layer; }
    void viewSingleButtonPopup(const char* message);
    void viewCommonPopup(const char* name);
    void positionControl(const engine::Size& size);

protected:
    // The transfer data in a mail: subject and body texts by id, the body filled
    // printf-style with the values.
    static void sendMail(const char* subjectId, const char* bodyId, const std::string& first,
                         const std::string* second);

    engine::Node* _baseNode = nullptr; // retained
    bool _isSending = false;
    PelmoraCoreLayer* _popupDelegate = nullptr; // the host layer
    CommonPopupCallback _commonPopupCallback;
    ConnectionErrorCallback _connectionErrorCallback;
    PopupCallback _popupCallback;
    IWaitManager* _waitManager = nullptr; // the host
};

// The account id and password block inside the issued and confirm panels; the
// labels keep their layout texts as prefixes.
class TakeoverConfirmText : public PelmoraBaseNode, public engine::LayoutMemberVariableAssigner {
public:
    ~TakeoverConfirmText() override;
    const char* getTypeName() const override { return "TakeoverConfirmText"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    void setPasswordLabel(const char* text);
    void setAccountIdLabel(const char* text);
    std::string getPasswordLabel() const;
    std::string getAccountIdLabel() const;

private:
    engine::Label* _topLabel = nullptr;       // retained
    engine::Label* _passwordLabel = nullptr;  // retained
    engine::Label* _accountIdLabel = nullptr; // retained
    std::string _passwordPrefix;
    std::string _accountIdPrefix;
    bool _prefixesTaken = false;
};
