/*
 * Declares a layer that works as a small state machine: the queues say who is still to be shown,
 * animCallback says what follows, and the flags decide whether a tap may bring that on early.
 * Preparation comes before entry, and the steps run from the opening through the loop to first
 * place.
 */
#pragma once
// The award event's closing show (SCENE_AWARD_EVENT_END_ANIM): an opening, then the player's most-voted
// princes from the last place up to the first, each with his pictures and lines, and back to
// the award top with the end rewards it was given.
#include <cstdint>
#include <deque>
#include <functional>

#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

namespace engine {
class LayoutAnimationManager;
}
namespace testsupport {
struct TestAccess;
}

// PartsBaseObj is inherited privately, so its helpers stay internal; the using declaration below
// opens just getObject to outside callers.
class AwardEventEndAnimLayer : public PelmoraCoreLayer, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventEndAnimLayer";
    static AwardEventEndAnimLayer* create() { return engine::createAutoreleased<AwardEventEndAnimLayer>(); }
    const char* getTypeName() const override { return "AwardEventEndAnimLayer"; }

    // Set it before onEnter, which derives the skip block from it. The object must stay alive
    // until processNextScene has copied its rewards.
    void setSceneParameter(AwardEventEndAnimLayerParameter* parameter) { sceneParameter = parameter; }
    virtual void runAnimationsForSequenceNamed(const char* name, float delay);
    virtual void setAnimCallback(std::function<void()> callback) { animCallback = std::move(callback); }
    virtual engine::LayoutAnimationManager* getAnimationManager();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void enableSkip(engine::Node* node);
    void startOpAnim();
    void startLoopAnim();
    void startFirstAnim();
    void processNextScene();
    void setupPrinceSprite(long cardId);
    void setupPrincePosition(long cardId);
    void setupPrinceMessageLabel(long cardId);
    void setupMaskNode();

    using PartsBaseObj::getObject;

private:
    friend struct testsupport::TestAccess;
    void takeBack(std::int64_t& messageId, std::int64_t& spriteId);

    engine::LayoutAnimationManager* animationManager = nullptr; // not owned
    std::function<void()> animCallback;
    AwardEventEndAnimLayerParameter* sceneParameter = nullptr; // not owned
    // Runs parallel to spriteCardIds: entry i of both belongs to the same winner, so neither may
    // be changed alone.
    std::deque<std::int64_t> messageCardIds;
    std::deque<std::int64_t> spriteCardIds;
    AwardEventInfoDto eventInfo;
    engine::Vec2 princeBasePosition;
    bool skipAllowed = false;
    // Starts true, so no tap can skip anything before onEnter has looked at the parameter.
    bool skipBlocked = true;
    bool prepared = false;
};
