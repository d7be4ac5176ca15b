#pragma once
// The party has fallen: the lose text comes out of black; ends 1.0 s after its timeline, or at once when its
// layout is missing, leaves, then reports.
#include <functional>

#include "Classes/pelmora/battle/cutin/QuestTextCutIn.h"

class QuestLoseCutIn : public QuestTextCutIn {
public:
    static QuestLoseCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestLoseCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestLose";
    void timeUpActionHandle(engine::Node*) { finish(); }

protected:
    QuestLoseCutIn();
};
