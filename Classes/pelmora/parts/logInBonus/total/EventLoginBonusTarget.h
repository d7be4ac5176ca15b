#pragma once
// The target reward of an event's cumulative bonus: the prince of the target reward with
// a voice, then (after the "end" timeline on other days than the target day) the event's
// message typed out; a tap after it shows the screen's next node.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusOpeningBase.h"

class CharByCharLabel;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class Label;
class Sprite;
} // namespace engine

class EventLoginBonusTarget : public LogInBonusOpeningBase {
public:
    static constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
    static constexpr float kFontSize = 17.f;
    static constexpr int kSituation = 1803;
    static constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);

    ~EventLoginBonusTarget() override;
    const char* getTypeName() const override { return "EventLoginBonusTarget"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void doNext() override;

    CharByCharLabel* getMessageLabel() const { return _messageLabel; }
    bool isReady() const { return _ready; }
    bool hasEndPlayed() const { return _endPlayed; }

private:
    friend struct testsupport::TestAccess;
    void startMessage();

    CharByCharLabel* _messageLabel = nullptr; // owned by its parent node
    bool _messageStarted = false;
    bool _messageFinished = false;
    bool _ready = false;
    bool _endPlayed = false;
    engine::Node* _nodePrinceVoice = nullptr;
    engine::Label* _messagePrinceName = nullptr;
    engine::Node* _messageAreaNode = nullptr;
    engine::Sprite* _princeSprite = nullptr;
};
