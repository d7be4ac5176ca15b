#pragma once
// The level gauge of one prince on the result screen: counts the experience the battle
// brought, fills the bar level by level with a mark for each level and for the maximum.
#include <vector>

#include "Classes/pelmora/data/card/MCardLevelUpExp.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class FiniteTimeAction;
}

class QuestResultLv : public PartsBase {
public:
    static QuestResultLv* create();
    ~QuestResultLv() override;
    const char* getTypeName() const override { return "QuestResultLv"; }

    void setDispData(const TUserCard& before);
    void prepareAnim();
    float getTotalAnimTime() const { return 2.0f * (0.9f + 0.2f * static_cast<float>(levelUpCount)); }
    void startAnim();
    void update(float dt) override;
    void endAnim();

    int targetExp = 0;
    int countStep = 0;
    int workExp = 0;
    int expIntoLevel = 0;
    int gainedExp = 0;
    int levelCursor = 0;
    TUserCard beforeCard;
    MCardLevelUpExp levelRow;
    int needForNext = 0;
    float barRatio = 0;
    int levelUpCount = 0;
    bool finalFillStarted = false;
    std::vector<engine::FiniteTimeAction*> animActions; // each retained

private:
    MCardLevelUpExp thresholdRow(int level) const;
    void clearActions();
    void fillBar(float from, float to, float seconds, bool eased);
    void showMark(bool max, bool withSound);
};
