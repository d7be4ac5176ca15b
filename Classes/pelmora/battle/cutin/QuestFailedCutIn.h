#pragma once
// The quest is lost for good: the failed text stays as the backdrop of the popup that follows and never ends
// by itself nor reports, with or without its layout; the battle goes on by its own timer.
#include <functional>

#include "Classes/pelmora/battle/cutin/QuestTextCutIn.h"

class QuestFailedCutIn : public QuestTextCutIn {
public:
    static QuestFailedCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestFailedCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestFailed";
    void finish() override {}

protected:
    QuestFailedCutIn();
    void endWithoutLayout() override {}
};
