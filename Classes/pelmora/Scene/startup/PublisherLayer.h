#pragma once
// The publisher logo (the first screen): asks for the terms version, plays a
// publisher voice and leaves when its "start" timeline ends, or at once by the skip
// button.
#include <functional>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

class ConfigTerms;

namespace engine {
class EventListenerCustom;
}
namespace testsupport {
struct TestAccess;
}

class PublisherLayer : public PelmoraCoreLayer {
public:
    static PublisherLayer* create();
    ~PublisherLayer() override;
    const char* getTypeName() const override { return "PublisherLayer"; }

    void onEnter() override;
    void onExit() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void playTitleCall();
    void playPublisherCall(float dt);
    void setEventConnectionCallback(std::function<void()> onEnd,
                                    std::function<void(std::string, engine::Ref*)> onError);
    void onClickedSkip(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    engine::Node* _skipButton = nullptr;
    bool _isChangingScene = false;
    ConfigTerms* _terms = nullptr; // not owned
    std::function<void()> _endCallback;
    std::function<void(std::string, engine::Ref*)> _errorCallback;
    // Ours only: removing every "ROTATED" listener would also drop the restarted logo's.
    engine::EventListenerCustom* _rotatedListener = nullptr;
};

PELMORA_NAMED_NODE_LOADER(PublisherLayerLoader, PublisherLayer, engine::LayerLoader);
