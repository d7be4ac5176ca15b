#pragma once
// The terms scene: fetches the terms text and shows one of three panels in a popup
// frame (the agreement prompt, the text in a web view, the notice after declining);
// agreeing stores the version and goes on to the association notice.
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/layout/StockLoaders.h"
#include "engine/ui/ScrollView.h"

class ConfigTerms;
class ZelkWebView;

// The frame around each terms panel; it has no behaviour of its own.
class TermsPopupBase : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/startup/terms/TermsPopupBase";
    static TermsPopupBase* create() { return engine::createAutoreleased<TermsPopupBase>(); }
    const char* getTypeName() const override { return "TermsPopupBase"; }
};

enum class TermsAnimType { Prompt = 1, Text = 2, Declined = 3 };

namespace testsupport {
struct TestAccess;
}

class TermsLayer : public PelmoraCoreLayer, public PartsBaseObj, public engine::ScrollViewDelegate {
public:
    static constexpr int kPanelTag = 100;

    static TermsLayer* create();
    TermsLayer();
    ~TermsLayer() override;
    const char* getTypeName() const override { return "TermsLayer"; }

    virtual TermsAnimType getTermsAnimType() const { return _termsAnimType; }
    virtual void setTermsAnimType(TermsAnimType type) { _termsAnimType = type; }
    void refreshAnimType(TermsAnimType type) { _termsAnimType = type; }

    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setEventConnectionCallback(std::function<void()> onEnd,
                                    std::function<void(std::string, engine::Ref*)> onError);
    void runAnimation(TermsAnimType type);
    void removeAnimation();
    void createTermsPopupBase(engine::Node* panelBase, engine::Sprite* background);
    void showWebView(std::string html);

    void pressedAgree(engine::Ref* sender, unsigned int event);
    void pressedTerms(engine::Ref* sender, unsigned int event);
    void pressedDisAgree(engine::Ref* sender, unsigned int event);
    void pressedBack(engine::Ref* sender, unsigned int event);

    ZelkWebView* getWebView() const { return _webView; }

private:
    friend struct testsupport::TestAccess;
    // The scene's "node_base", holder of the current panel and its background.
    engine::Node* getNodeBase() const { return getObject("node_base"); }
    // Closes the frame and shows the panel of another anim type.
    void switchTo(TermsAnimType type, const char* sound);
    void closeFrame();
    void removeWebView();
    // Leaves for the association notice, as agreeing does.
    void goToNotice();

    std::map<TermsAnimType, std::string> _layoutPaths;
    ConfigTerms* _terms = nullptr;
    std::function<void()> _endCallback;
    std::function<void(std::string, engine::Ref*)> _errorCallback;
    TermsAnimType _termsAnimType = TermsAnimType::Prompt;
    engine::Node* _background = nullptr;   // child of "node_base"
    ZelkWebView* _webView = nullptr;       // retained
    TermsPopupBase* _termsPopup = nullptr; // retained
};

PELMORA_NAMED_NODE_LOADER(TermsLayerLoader, TermsLayer, engine::NodeLoader);
