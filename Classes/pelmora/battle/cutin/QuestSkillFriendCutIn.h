#pragma once
// The supporter prince's skill: the leader's cut-in with the friend's title picture.
#include "Classes/pelmora/battle/cutin/QuestSkillLeaderCutIn.h"

class QuestSkillFriendCutIn : public LeaderSkillCutInBase<QuestSkillFriendCutIn> {
public:
    static QuestSkillFriendCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillFriendCutIn"; }
    static constexpr const char* kTitlePicture = "images/ui/qef_00518.png";
    // The flag is accepted and not used.
    void setSkillInfo(std::int64_t cardId, const std::string& name, const std::string& description, bool) {
        LeaderSkillCutInBase::setSkillInfo(cardId, name, description);
    }

protected:
    QuestSkillFriendCutIn() = default;
};
