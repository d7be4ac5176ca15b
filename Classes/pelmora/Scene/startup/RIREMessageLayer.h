#pragma once
// The notice of the online-games association with the anti-addiction picture; it
// ends at the end of any of its timelines or at the first tap.
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/layout/StockLoaders.h"

namespace engine {
class Sprite;
}

class RIREMessageLayerParam : public SceneParameter {
public:
    bool isUseTitleConfig = false;
    int nextSceneType = SCENE_OPENING_MOVIE;
};

class RIREMessageLayer : public PelmoraCoreLayer {
public:
    static constexpr float kFullScreenScale = 1.2f;

    static RIREMessageLayer* create();
    // The layer read from the layout (the title configuration may name another one).
    static RIREMessageLayer* createWithSpriteBuilderFile(const char* path, engine::Ref* owner,
                                                         const engine::Size& size,
                                                         RIREMessageLayerParam* param);
    ~RIREMessageLayer() override;
    const char* getTypeName() const override { return "RIREMessageLayer"; }

    void setSceneParameter(RIREMessageLayerParam* param);
    void setMovieSkip(bool skip) { _movieSkip = skip; }
    void doFinishScene();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

private:
    engine::Sprite* qoro_logo = nullptr;
    engine::Sprite* qoro_right = nullptr;
    RIREMessageLayerParam _param;
    bool _movieSkip = false;
    bool _isFinished = false;
};

PELMORA_NAMED_NODE_LOADER(RIREMessageLayerLoader, RIREMessageLayer, engine::LayerLoader);
