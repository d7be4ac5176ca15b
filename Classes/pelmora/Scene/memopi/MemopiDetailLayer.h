#pragma once
// The memory-piece detail (237): one piece large in its frame with its status pages, the
// story button and, in OK mode, an OK button instead of the way back. An owned piece's still
// opens full screen and its status opens the skill popup.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MemopiDetailLayerParameter;
class MemopiLoader;

namespace testsupport {
struct TestAccess;
}

class MemopiDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/memopi/MemopiDetailLayer";
    enum TouchState { LOADING = 0, READY = 1, LEAVING = 2 };

    static MemopiDetailLayer* create();
    MemopiDetailLayer() = default;
    ~MemopiDetailLayer() override;
    const char* getTypeName() const override { return "MemopiDetailLayer"; }
    // The scene history owns it.
    void setSceneParameter(MemopiDetailLayerParameter* parameter) { _parameter = parameter; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float delta) override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void setupDisp();
    void setupImage();
    void setupStatus();
    void setupStory();
    void touchedExpandButton();
    void touchedStoryButton();
    void touchedOkButton();
    void changeToPreviousScene();
    void showMemopiSkillPopup(std::int64_t userMemoryPieceId);
    void showScenarioMemoryPlayConfirmPopup(std::int64_t memoryPieceId, std::int64_t storyId);
    void showMemopiStoryUnreleasedPopup(std::int64_t memoryPieceId);
    bool keyBackMemopiSkillPopup();
    bool keyBackScenarioMemoryPlayConfirmPopup();
    bool keyBackMemopiStoryUnreleasedPopup();
    void btnEvent(engine::Ref* sender, unsigned int event);
    void btnEvent(engine::Ref* button);

private:
    friend struct testsupport::TestAccess;
    void leave(std::function<void()> action);

    MemopiDetailLayerParameter* _parameter = nullptr; // not owned
    TouchState _touchState = LOADING;
    std::function<void()> _leaveAction;
    MemopiLoader* _loader = nullptr;    // owned
    const char* _storyButtonImage = ""; // the story button's image; empty while it is hidden
};
