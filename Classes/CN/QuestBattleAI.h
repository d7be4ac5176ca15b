#pragma once
// This edition's automatic play inside the battle: a button switches it on and off;
// while on, each cycle waits a random thinking time, then fires a prince's skill, a bomb
// or a recovery piece, or traces a chain that AIController picks, one piece per touch
// interval, and ends the trace so that the battle judges it as a player's. A room of the
// battle: the battle steps it from its frame, starts a cycle at each ready set-up and
// refuses the player's touches while it plays.
#include <list>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class ControlButton;
class Node;
} // namespace engine

class QuestBattleAI : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleAI& ai() override { return *this; }
    const QuestBattleAI& ai() const override { return *this; }

    enum AIState : int { Idle = 0, Thinking = 1, Decision = 2, Touch = 3 };
    static constexpr const char* kButtonImageOff = "images/ui/ico_auto_play_on.png"; // shown while off
    static constexpr const char* kButtonImageOn = "images/ui/ico_auto_play_off.png"; // shown while on

    void resetAI();
    // False when switching on is refused (the quest's use limit reached).
    bool aiOnOff();
    void setAIBtnSprite();
    void setAITips(bool visible);
    void setAIBtnEnable(bool enable);
    void setAIBtn(long, long questGroupId, bool scoreMode, bool scoreModeUltimate, bool puzzleMission,
                  bool raid);
    void aiCheckContinue();
    void aiResetTouch();
    void aiSchedule(float dt);
    void aiThinkingSchedule(float dt);
    void doAIPlayDecision();
    void aiTouchSchedule(float dt);
    void doAIPlayTouch();
    void doAIResult();

protected:
    virtual ~QuestBattleAI();

    bool aiOn = false;
    AIState aiState = Idle;
    std::list<engine::Vec2> aiTouchList;
    float aiThinkingTimer = 0.0f;
    float aiTouchTimer = 0.0f;

    // Layout members (retained); any may be missing.
    engine::RefPtr<engine::ControlButton> _autoplayButton;
    engine::RefPtr<engine::Node> _auto_play, _auto_play_tips;

private:
    // Switches aiOn on and counts it, unless "cn_ai_times_limit" is reached (then false).
    bool countSwitchOn();
    // aiOn was set: the chain's copy follows it, and a finger's trace goes when it is on.
    void aiOnChanged();
    void resetAISelection();
    PeaceView* firstPieceOfKind(int kind) const;
};
