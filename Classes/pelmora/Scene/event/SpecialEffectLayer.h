#pragma once
// A server-defined presentation of princes (SCENE_SPECIAL_EFFECT): an opening that waits for a tap, then
// card by card the prince enters, speaks its line while the text types, and leaves on a tap;
// then back to the login sequence or home.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class CharByCharLabel;
namespace testsupport {
struct TestAccess;
}

class SpecialEffectLayer : public PelmoraCoreLayer, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/specialEffect/SpecialEffectLayer";

    static SpecialEffectLayer* create() { return engine::createAutoreleased<SpecialEffectLayer>(); }
    const char* getTypeName() const override { return "SpecialEffectLayer"; }

    // Kept by value: the parameter may go before the screen does.
    void setSceneParameter(const SpecialEffectLayerParameter* parameter);

    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnter() override;
    void buildViews() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void startBaseCcbAnimation(float);
    void startCardEffect(float);
    void showNodeTap(float);
    void runEndAnimation(float);
    void playPrinceMessage();
    void processNextScene();

private:
    friend struct testsupport::TestAccess;

    static void loop(PartsBase* part);
    void prepareMasksAndLoops(PartsBase* part, bool start);

    SpecialEffectLayerParameter _parameter;
    std::function<void()> tapHandler;
    int princeIndex = 0;
    PartsBase* basePart = nullptr;           // child of "base_node"
    CharByCharLabel* messageLabel = nullptr; // child of "message_area"
    std::map<std::int64_t, engine::Vec2> faceAnchors;
    int pendingFaceLoads = 0;
    engine::Vec2 imageBasePosition;
    // Else a picture measured after the screen is gone would write into freed memory.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
