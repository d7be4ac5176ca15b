#pragma once
// Automatic play: the controller that plays the turns and the skills, its buttons and icons,
// and the assistant's state. The battle makes the controller as it enters (the controller
// takes the battle itself) and its buttons' handlers call the toggles here; the rooms ask
// whether automatic play is on through QuestBattleRooms, which this room answers. This
// edition's in-battle AI is a room of its own (QuestBattleAI).
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class AutoBattleController;
namespace engine {
class ControlButton;
} // namespace engine

class QuestBattleAuto : public virtual QuestBattleRooms {
public:
    void toggleAutoMode();
    void toggleAutoSkill();
    void updateAutoBattle(float dt);
    // The speed automatic play runs the turn at; 1 without the controller.
    float getAutoSpeed() const;
    bool isAutoEnabled() const override;
    bool isAutoPlaying() const override;

protected:
    virtual ~QuestBattleAuto();

    AutoBattleController* _autoBattleController = nullptr; // owned
    // Whether automatic play is offered in this battle, asked of the controller on entry.
    bool _isEnableAuto = false;
    // Layout members: the auto buttons and their icons.
    engine::RefPtr<engine::ControlButton> buttonAuto, buttonAutoSkill;
    engine::RefPtr<engine::Sprite> iconAutoFast, iconAutoLock;
    int _aiState = 0;
    std::vector<engine::Vec2> _aiTouchList;
    float _aiThinkTime = 0;
};
