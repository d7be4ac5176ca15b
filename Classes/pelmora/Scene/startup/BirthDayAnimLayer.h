#pragma once
// The birthday scene of the login sequence: a congratulation text animation, then the
// player's favourite princes (or the main deck) one by one with a birthday line and
// voice, tapped through; after the last it hands back to the login sequence.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace engine {
class Sprite;
}
enum class CardVoiceType : int;
class MessageParts;
class OrderPrince;
namespace testsupport {
struct TestAccess;
}

class BirthDayAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    enum BirthAnimType : int { TEXT = 1, PRINCE = 2 };
    static constexpr int kAnimTag = 10000;
    static constexpr int kMessageZOrder = 2000;
    static constexpr int kSituation = 1901;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
    static constexpr const char* kTouchTextLayout = "ccbi/parts/anim/common/TouchText";

    static BirthDayAnimLayer* create();
    BirthDayAnimLayer();
    ~BirthDayAnimLayer() override;
    const char* getTypeName() const override { return "BirthDayAnimLayer"; }

    virtual BirthAnimType getBirthAnimType() const { return _currentType; }
    virtual void setBirthAnimType(BirthAnimType type) { _currentType = type; }

    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void buildViews() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void runAnimation(BirthAnimType type);
    void removeAnimation();
    void nextAnimaition();
    void refreshAnimType();
    void createMessageParts();
    void createOrderPrinceList();
    OrderPrince* findNextAnimationPrince();
    void refreshNextAnimationParam();
    void playSerifVoice(long cardId, CardVoiceType type);
    void stopSerifVoice();
    void setCallbackMessageFinish(const std::function<void(MessageParts*)>& callback);
    void handleScreenTapped();
    void nextBtnGo();
    void stopSeCheck();

private:
    friend struct testsupport::TestAccess;

    engine::Node* getAnimationPart() const;

    std::map<BirthAnimType, std::string> _animationFiles;
    BirthAnimType _currentType = TEXT;
    std::vector<OrderPrince*> _princeOrder;   // each retained
    engine::Sprite* _characterNode = nullptr; // in the prince part, not owned
    engine::Node* _birthdayNode = nullptr;    // in the prince part, not owned
    MessageParts* _messageParts = nullptr;    // held by the node tree
    bool _touchAccept = true;
};
