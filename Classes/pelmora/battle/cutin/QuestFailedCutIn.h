#pragma once
// The quest is lost for good: the failed text stays as the backdrop of the popup that follows and never ends
// by itself. Without its layout it reports at once and stays empty.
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
    // Nothing to wait for: whoever waits hears of it on the next frame, once.
    void endWithoutLayout() override { reportOnce(); }
};
