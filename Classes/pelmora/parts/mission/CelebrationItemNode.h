#pragma once
// One reward of the celebration pass: the object's picture and amount, greyed with a mark once
// received, and the mark of a reward the bought track has unlocked.
#include <cstdint>

#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class CelebrationItemNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/mission/CelebrationItemNode";

    static CelebrationItemNode* create();
    static CelebrationItemNode* createFromFile();
    const char* getTypeName() const override { return "CelebrationItemNode"; }

    void setData(const ConfigBpPurchase::BpQoroPucharseRewardDto& reward);
    void setData(int gameObjectType, std::int64_t objectId, int amount, bool received, bool unlocked);

    int getObjectType() const { return _objectType; }
    int getAmount() const { return _amount; }

private:
    int _objectType = 0;
    std::int64_t _objectId = 0;
    int _amount = 0;
};
