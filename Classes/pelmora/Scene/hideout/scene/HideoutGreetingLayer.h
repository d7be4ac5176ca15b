#pragma once
// The prince's good-morning or good-night greeting over the room; its effect ends in the
// greeting's call, after which the greeting hands over its end (or, when the call fails,
// the overlay is the player's again).
#include <functional>

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessageLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class HideoutGreetingLayer : public HideoutPrinceMessageLayer {
public:
    enum class Type : int { GoodMorning = 1, GoodNight = 2 };
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutGreetingLayer";

    static HideoutGreetingLayer* create();
    static HideoutGreetingLayer* createFromCcb(Type type);
    const char* getTypeName() const override { return "HideoutGreetingLayer"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedGoodMorning(engine::Ref* sender, unsigned int event);
    void pressedGoodNight(engine::Ref* sender, unsigned int event);

    Type getType() const { return _type; }

    std::function<void()> finishCallback;

protected:
    MVoice voice() const override;
    bool setsUp() const override;
    void beforeSetup() override;
    void afterSetup() override;
    void afterFadeIn() override;
    void backKey() override;

private:
    void sendGreeting(bool morning);
    Type _type = Type::GoodMorning;
    engine::RefPtr<PartsBase> _ccbGoodMorningEffect;
};

PELMORA_NAMED_NODE_LOADER(HideoutGreetingLayerLoader, HideoutGreetingLayer, engine::LayerLoader);
