#pragma once
// The dream animation (SCENE_GACHA_DREAM_ANIM): before a dream gacha's last prince is revealed, the
// dream with the prince's face plays, then a waiting loop behind a white-out; a touch (or
// the back key) then returns to the draw animation, which reveals that prince.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class GachaDreamAnim;
class GachaDreamAnimLayerParameter;
namespace testsupport {
struct TestAccess;
}

class GachaDreamAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaDreamAnimLayer";
    enum AnimState : int { STATE_DREAM = 0, STATE_WHITEOUT_WAIT = 1, STATE_BUILT = 2 };

    static GachaDreamAnimLayer* createWithSpriteBuilderFile(const char* file);
    GachaDreamAnimLayer();
    ~GachaDreamAnimLayer() override;
    const char* getTypeName() const override { return "GachaDreamAnimLayer"; }

    void setSceneParameter(GachaDreamAnimLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void buildViews() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    void runDreamAnimation();
    void runWhiteOutWaitAnimation();

    bool canTouch() const { return _canTouch; }

private:
    friend struct testsupport::TestAccess;

    void bindPart(GachaDreamAnim*& member, engine::Node* node, int line);
    void leave();

    GachaDreamAnim* _gachaDreamAnimCcb = nullptr; // retained
    GachaDreamAnim* _whiteoutWaitCcb = nullptr;   // retained
    int _animState = STATE_BUILT;
    bool _canTouch = false;
    GachaDreamAnimLayerParameter* _sceneParameter = nullptr; // owned by the scene change
};
