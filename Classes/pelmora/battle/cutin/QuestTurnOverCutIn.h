#pragma once
// The turn-limit banner of a raid battle; ends 1.0 s after its timeline, only by a tap without its layout.
#include <functional>

#include "Classes/pelmora/battle/cutin/QuestTextCutIn.h"

class QuestTurnOverCutIn : public QuestTextCutIn {
public:
    static QuestTurnOverCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestTurnOverCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/anim/raid/quest/RaidTurnLimit";

protected:
    QuestTurnOverCutIn();
    // Reports before it leaves.
    void leave() override;
    void endWithoutLayout() override {}
};
