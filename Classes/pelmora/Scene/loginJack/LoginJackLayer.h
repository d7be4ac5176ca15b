#pragma once
// The promotion the server queued for the player after login, staged in turn: an opening
// text, the princes with their evolved forms and a voice line, a transition, the memory
// pieces in their frames and a closing picture that waits for a touch. Each promotion is
// reported once with "loginjack/show/finish"; the next one opens a fresh screen.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PartsBase;
namespace testsupport {
struct TestAccess;
}

// Fetches the front promotion's closing picture into the volatile cache.
class LoginJackImageLoader : public PelmoraDownloader {
public:
    LoginJackImageLoader();
    // `done` runs once every target is in place or given up: a picture that cannot be
    // fetched must not hold the screen's entry. A name that would leave the cache is
    // not fetched.
    void load(const std::function<void()>& done);

private:
    friend class LoginJackLayer;
    friend struct testsupport::TestAccess;
    // Where the closing picture of that name is kept; empty for a name refused.
    static std::string closingImagePath(const std::string& name);
};

class LoginJackLayer : public PelmoraCoreLayer {
public:
    static constexpr int kSceneType = 168;
    static constexpr int kFullImageSituation = 1902;
    static constexpr float kFullScreenScale = 1.4f;
    static constexpr const char* kChangeEffectLayout =
        "ccbi/parts/prince/memopi/MemopiStillFrameChangeEffect";
    static constexpr const char* kTouchParticle =
        "pelmora/images/effects/particles/particle_deleff_coin.plist";

    static LoginJackLayer* create();
    LoginJackLayer();
    ~LoginJackLayer() override;
    const char* getTypeName() const override { return "LoginJackLayer"; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* config) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override { return _preloadFinished; }

    void nextState();
    void startOpening();
    void startPrinceInfo();
    void nextPrinceInfo();
    void waitVoice(float dt);
    void startTransitionEffect();
    void startMemopiInfo();
    void nextMemopiInfo();
    void endMemopiInfo();
    void createMemopi(long memoryPieceId);
    void startClosingMemopi();
    void startClosing();
    void sceneEnd();
    void onLoginjackEndProcess();

    // "\n" written as two characters becomes a line break.
    static std::string convertLineBreaks(const std::string& text);

    int getState() const { return _state; }

private:
    friend struct testsupport::TestAccess;

    static constexpr float kVoicePollSeconds = 0.3f;
    static constexpr const char* kOpeningLayout = "ccbi/parts/anim/loginJack/loginJackOpening";
    static constexpr const char* kPrinceInfoLayout = "ccbi/parts/anim/loginJack/loginJackPrinceInfo";
    static constexpr const char* kTransitionLayout = "ccbi/parts/anim/loginJack/loginJackTransitionEffect";
    static constexpr const char* kMemopiIntroLayout = "ccbi/parts/anim/loginJack/loginJackMemopi_intro";
    static constexpr const char* kMemopiDetailLayout = "ccbi/parts/anim/loginJack/loginJackMemopi_detail";

    // Reads a stage part and puts it in the child parts node in place of the current one;
    // null (and the current part dropped) when it cannot be read.
    PartsBase* replaceCurrentPart(const char* layout);
    void scaleForFullScreen(engine::Node* node);

    engine::RefPtr<engine::Node> _childPartsNode;
    engine::RefPtr<PartsBase> _currentPart;
    engine::RefPtr<PartsBase> _transitionPart;
    int _state = 0;
    int _entryIndex = 0;
    bool _preloadFinished = false;
    bool _voicePolling = false;
    bool _reporting = false; // the finish report is on its way with this screen as its delegate
    engine::RefPtr<LoginJackImageLoader> _imageLoader;
};
