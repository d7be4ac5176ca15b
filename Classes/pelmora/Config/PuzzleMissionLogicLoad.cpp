// A mission that records the event's progress reads it from the quest state, so its load is
// built with the requests.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"

void PuzzleMissionLogic::load() {
    if (_recordingType == PUZZLE_RECORDING_EVENT) _progress = ConfigQuest::getInstance()->getProgress();
    notifyUpdateObservers();
}
