// Automatic play's toggles and queries.
#include "Classes/pelmora/Scene/quest/QuestBattleAuto.h"

#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

QuestBattleAuto::~QuestBattleAuto() {
    // The battle lets it go first, before its views; this catches a room built on its own.
    delete _autoBattleController;
    _autoBattleController = nullptr;
}

void QuestBattleAuto::toggleAutoMode() {
    if (_autoBattleController) _autoBattleController->toggleAutoMode();
}

void QuestBattleAuto::toggleAutoSkill() {
    if (_autoBattleController) _autoBattleController->toggleAutoSkill();
}

void QuestBattleAuto::updateAutoBattle(float) {
    if (_autoBattleController) _autoBattleController->update();
}

float QuestBattleAuto::getAutoSpeed() const {
    return _autoBattleController ? _autoBattleController->getAutoSpeed() : 1.0f;
}

bool QuestBattleAuto::isAutoEnabled() const {
    return _isEnableAuto;
}

bool QuestBattleAuto::isAutoPlaying() const {
    return _autoBattleController &&
           _autoBattleController->getAutoMode() != AutoBattleController::AUTO_MODE_OFF;
}
