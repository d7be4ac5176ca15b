#pragma once
// One nominated prince's poster in a web view over the screen, with download and close
// buttons; its owner decides what they do and removes it.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBLayer.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutInterfaces.h"

class ZelkWebView;

class AwardEventPosterPopup : public CoreCCBLayer, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventPosterPopup";
    using DownloadCallback = std::function<void(AwardEventPosterPopup*)>;
    using CloseCallback = std::function<void()>;
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    static AwardEventPosterPopup* create() { return engine::createAutoreleased<AwardEventPosterPopup>(); }
    static AwardEventPosterPopup* createFromFile();
    AwardEventPosterPopup();
    ~AwardEventPosterPopup() override;
    const char* getTypeName() const override { return "AwardEventPosterPopup"; }

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setDispData(std::int64_t cardId);
    virtual DownloadCallback getCallbackOnDownloadButton() const { return callbackOnDownload; }
    virtual void setCallbackOnDownloadButton(DownloadCallback f) { callbackOnDownload = std::move(f); }
    virtual CloseCallback getCallbackOnClose() const { return callbackOnClose; }
    virtual void setCallbackOnClose(CloseCallback f) { callbackOnClose = std::move(f); }

    void onClickedDownloadButton(engine::Ref* sender, unsigned int event);
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    Rect getWebviewRect() const;
    // The page of the template with the address put in as an escaped attribute value: the
    // address comes from the app configuration, and a quote or markup in it would break out of
    // the template's src attribute and inject markup into the page. An ordinary address reads
    // back unchanged.
    static std::string posterPage(const std::string& pageTemplate, const std::string& url);

private:
    void setDispPoster();

    engine::Node* imageViewArea = nullptr; // retained
    ZelkWebView* webView = nullptr;        // owned
    std::int64_t cardId = 0;
    DownloadCallback callbackOnDownload;
    CloseCallback callbackOnClose;
};
