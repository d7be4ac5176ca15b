#pragma once
// One party member on the result screen: picture, stats, their increases, the level
// gauge and the experience-bonus and story marks.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestResultLv;
class TUserCard;
class TUserDeckCard;

class QuestResultMemberCell : public PartsBase {
public:
    static QuestResultMemberCell* create();
    const char* getTypeName() const override { return "QuestResultMemberCell"; }

    void setDispData(const TUserCard& before, const TUserDeckCard& slot);
    void setDispDataByLvupInfo(const TUserCard& before, const engine::ValueMap& card);
    void setDispDataNoMember();
    QuestResultLv* getLv() const;

    std::int64_t memberCardId = 0;
    bool hasLevelUpInfo = false;
};
