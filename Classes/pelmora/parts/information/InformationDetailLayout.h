#pragma once
// One notice in the notice board: its title, a border line, the HTML body in the platform
// web view laid over the area below (following the part as it moves) and up to two action
// buttons, with an optional return button to the list.
#include <functional>
#include <string>

#include "Classes/pelmora/data/InformationDetailDto.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ZelkWebView;

class InformationDetailLayout : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/information/InformationDetailLayout";
    using Callback = std::function<void()>;

    static InformationDetailLayout* create();
    static InformationDetailLayout* createFromFile();
    ~InformationDetailLayout() override;
    const char* getTypeName() const override { return "InformationDetailLayout"; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void onEnter() override;
    void onExitTransitionDidStart() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onClickedReturnButton(engine::Ref* sender, unsigned int event);

    virtual Callback getCallbackOnReturnButton() const { return _callbackOnReturnButton; }
    virtual void setCallbackOnReturnButton(Callback f) { _callbackOnReturnButton = std::move(f); }
    virtual Callback getCallbackOnActionButton() const { return _callbackOnActionButton; }
    virtual void setCallbackOnActionButton(Callback f) { _callbackOnActionButton = std::move(f); }
    virtual Callback getCallbackOnActionButton2() const { return _callbackOnActionButton2; }
    virtual void setCallbackOnActionButton2(Callback f) { _callbackOnActionButton2 = std::move(f); }

    void setDispData(const InformationDetailDto& detail, bool showReturn, bool disableAction, bool extraFlag);
    void hideWebView();
    engine::Rect getWebviewRect();
    void updateWebViewPosition(float);
    // Deletes every "[$ ... $]" piece; an unclosed "[$" ends the scan.
    static std::string hideInputTag(const std::string& text);
    static int calcUnderButtonNum(const InformationDetailDto& detail);
    ZelkWebView* getWebView() const { return _webView.get(); }
    const std::string& getBody() const { return _body; }

private:
    void setTitle(const std::string& title);
    void setBorderLine();
    void setButtons(const InformationDetailDto& detail, bool disableAction);
    void setWebView(const InformationDetailDto& detail);
    void loadHtml(bool zoom);

    engine::RefPtr<ZelkWebView> _webView;
    engine::Rect _webViewFrame;
    std::string _body;
    std::string _title;
    Callback _callbackOnReturnButton;
    Callback _callbackOnActionButton;
    Callback _callbackOnActionButton2;
    // With only the second link, the one button runs it (under its own label).
};
