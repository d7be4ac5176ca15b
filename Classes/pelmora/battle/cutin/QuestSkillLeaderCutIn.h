#pragma once
// The leader prince's skill at the start of a battle: portrait, skill name and
// description, sound and voice; ends with its layout's timeline.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/battle/cutin/PrinceSkillCutIn.h"

// The leader's and the friend's cut-ins: one layout, which the friend's titles with its picture.
template <class Self> class LeaderSkillCutInBase : public PrinceSkillCutIn<Self> {
public:
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/avility/AbilityReader";
    void startAnimation() override;
    void setSkillInfo(std::int64_t cardId, const std::string& name, const std::string& description) {
        _cardId = cardId;
        _skillName = name;
        _description = description;
    }

protected:
    std::int64_t _cardId = 0;
    std::string _skillName;
    std::string _description;
};

class QuestSkillLeaderCutIn : public LeaderSkillCutInBase<QuestSkillLeaderCutIn> {
public:
    static QuestSkillLeaderCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillLeaderCutIn"; }
    // The layout's own title stays.
    static constexpr const char* kTitlePicture = nullptr;

protected:
    QuestSkillLeaderCutIn() = default;
};
