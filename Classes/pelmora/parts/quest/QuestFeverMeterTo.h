#pragma once
// Fills or empties a vertical meter picture from its bottom edge between two fill
// ratios of a texture column maxHeight high.
#include "engine/actions/ActionInterval.h"

class QuestFeverMeterTo : public engine::ActionInterval {
public:
    static QuestFeverMeterTo* createWithHeight(float duration, float maxHeight, float endRatio);
    bool initWithDuration(float duration, float maxHeight, float endRatio);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    QuestFeverMeterTo* clone() const override;
    QuestFeverMeterTo* reverse() const override;

    float startRatio = 0;
    float endRatio = 0;
    float maxHeight = 0;
};
