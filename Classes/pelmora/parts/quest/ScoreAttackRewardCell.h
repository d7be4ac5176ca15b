#pragma once
// One quest-group badge in the reward tab of the score-attack detail: its crowns for its
// rank, the reward, the condition and the clear mark when held.
#include "Classes/pelmora/parts/common/PartsBase.h"

struct QuestBadgeRewardDto;

class ScoreAttackRewardCell : public PartsBase {
public:
    static ScoreAttackRewardCell* create();
    ~ScoreAttackRewardCell() override = default;
    const char* getTypeName() const override { return "ScoreAttackRewardCell"; }

    // index: the badge's rank, 0 to 2.
    void setDispData(const QuestBadgeRewardDto& reward, int index);
};
