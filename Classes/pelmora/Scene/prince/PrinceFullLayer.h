#pragma once
// The full-screen view of one prince (SCENE_PRINCE_FULL): the picture alone, pinch zoom where the
// opener allows it, a heart and a random line on a tap of an animated picture.
#include <cstdint>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class EmotionalPrince;
class PrinceFullLayerParameter;

class PrinceFullLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceFullLayer";
    static constexpr const char* kSource = "Classes/pelmora/Scene/prince/PrinceFullLayer";
    static constexpr float kMaxZoom = 2.25f;

    static PrinceFullLayer* create();
    PrinceFullLayer();
    ~PrinceFullLayer() override;
    const char* getTypeName() const override { return "PrinceFullLayer"; }

    void onEnter() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each of the three members the layout left out writes the assertion line.
    void reportMissingMembers() const;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    // Copies what the parameter asks for; null keeps the defaults.
    void setSceneParameter(PrinceFullLayerParameter* parameter);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

private:
    engine::Node* _princePositionAnchor = nullptr; // retained
    engine::Node* _effectAnchor = nullptr;         // retained
    engine::Node* _backButton = nullptr;           // retained
    EmotionalPrince* _emotionalPrince =
        nullptr; // not owned: lives in the zoom view, which the layer holds as a child
    std::int64_t _cardId = 0;
    bool _isTouchEnabled = true;
    bool _isPinchEnabled = true;
    bool _isMultiTouch = false;
};
