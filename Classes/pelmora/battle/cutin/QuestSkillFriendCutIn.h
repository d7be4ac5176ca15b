#pragma once
// The supporter prince's skill: the leader cut-in with the friend's title picture.
#include "Classes/pelmora/battle/cutin/QuestSkillLeaderCutIn.h"

class QuestSkillFriendCutIn : public QuestSkillLeaderCutIn {
public:
    static QuestSkillFriendCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillFriendCutIn"; }
    // The flag is accepted and not used.
    void setSkillInfo(std::int64_t cardId, const std::string& name, const std::string& description, bool) {
        QuestSkillLeaderCutIn::setSkillInfo(cardId, name, description);
    }

protected:
    QuestSkillFriendCutIn() = default;
    const char* titlePicture() const override { return "images/ui/qef_00518.png"; }
};
