/*
 * Plays the turn-limit banner as a text cut-in whose completion callback runs before the layer is
 * disposed of.
 */
#include "Classes/pelmora/battle/cutin/QuestTurnOverCutIn.h"

QuestTurnOverCutIn* QuestTurnOverCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestTurnOverCutIn(), onComplete);
}

QuestTurnOverCutIn::QuestTurnOverCutIn()
    : QuestTextCutIn({kLayoutPath, "12040", 0.2f, true, true, "turnOverWithoutLayout"}) {}

void QuestTurnOverCutIn::leave() {
    executeCompleteFunc();
    dispose();
}
