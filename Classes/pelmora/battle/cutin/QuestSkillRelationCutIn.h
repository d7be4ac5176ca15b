#pragma once
// A skill several princes fire together: their portraits on the layout for their
// number, the skill name and a message.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/cutin/PrinceSkillCutIn.h"

// The skill name's label (createSkillLabel) is not used by the animation.
class QuestSkillRelationCutIn : public PrinceSkillCutIn<QuestSkillRelationCutIn> {
public:
    static QuestSkillRelationCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillRelationCutIn"; }
    void startAnimation() override;
    void setSkillInfo(const std::vector<std::int64_t>& cardIds, const std::vector<int>& attributes,
                      const std::string& name, const std::string& message);
    static std::string layoutPath(std::size_t cards);

private:
    QuestSkillRelationCutIn() = default;

    std::vector<std::int64_t> _cardIds;
    std::vector<int> _attributes;
    std::string _skillName;
    std::string _message;
};
