#include "Classes/pelmora/battle/cutin/QuestFailedCutIn.h"

QuestFailedCutIn* QuestFailedCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestFailedCutIn(), onComplete);
}

// It stays as the backdrop of the popup that follows.
QuestFailedCutIn::QuestFailedCutIn()
    : QuestTextCutIn({kLayoutPath, "13011", 0.2f, false, false, "failedWithoutLayout"}) {}
