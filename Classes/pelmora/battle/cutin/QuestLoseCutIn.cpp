#include "Classes/pelmora/battle/cutin/QuestLoseCutIn.h"

QuestLoseCutIn* QuestLoseCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestLoseCutIn(), onComplete);
}

// Placed and heard only when its layout has a root to tint.
QuestLoseCutIn::QuestLoseCutIn()
    : QuestTextCutIn({kLayoutPath, "13010", 8.0f / 30.0f, false, true, "loseWithoutLayout"}) {}
