#pragma once
// One video played inside the movie page in the native web view. While it is shown the
// device may turn any way; leaving turns it back to portrait and returns to the previous
// screen.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class WebMovieLayerParameter;
class ZelkWebView;
namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class WebMovieLayer : public PelmoraCoreLayer, PartsBaseObj {
public:
    static WebMovieLayer* create();
    WebMovieLayer();
    ~WebMovieLayer() override;
    const char* getTypeName() const override { return "WebMovieLayer"; }

    void setSceneParameter(WebMovieLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onGamePause() override;
    void onGameResume() override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void onClickedBack(engine::Ref* sender, unsigned int event);
    void onKeybackClicked(engine::EventCustom* event);
    void onScreenSizeChanged(engine::EventCustom* event);
    void onMovieCompleted();

    const std::string& getVideoId() const { return _videoId; }
    bool isEnded() const { return _ended; }
    ZelkWebView* getWebView() const { return _webView; }

private:
    friend struct testsupport::TestAccess;

    // The page runs under the official site's address, so only a plain id goes into it:
    // letters, digits, "-" and "_".
    static bool isAcceptableVideoId(const std::string& id);
    // The page with the id in every place of the placeholder; empty for an id refused.
    static std::string buildPage(const std::string& page, const std::string& videoId);
    void removeWebView();

    std::string _videoId;
    bool _ended = false;
    bool _refused = false;
    ZelkWebView* _webView = nullptr;                      // owned
    engine::EventListenerCustom* _sizeListener = nullptr; // retained by the dispatcher
    engine::EventListenerCustom* _backListener = nullptr; // retained by the dispatcher
};
