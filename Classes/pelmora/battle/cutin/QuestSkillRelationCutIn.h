#pragma once
// A skill several princes fire together: their portraits on the layout for their
// number, the skill name and a message.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class QuestSkillRelationCutIn : public CutInLayer {
public:
    static QuestSkillRelationCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillRelationCutIn"; }
    virtual bool getEnableSound() const { return _enableSound; }
    virtual void setEnableSound(bool on) { _enableSound = on; }
    void buildViews() override {}
    void startAnimation() override;
    // The skill name's label as the leader's cut-in draws it (unused by the animation).
    engine::Node* createSkillLabel(const std::string& text, const engine::Vec2& position);
    void setSkillInfo(const std::vector<std::int64_t>& cardIds, const std::vector<int>& attributes,
                      const std::string& name, const std::string& message);
    static std::string layoutPath(std::size_t cards);

private:
    QuestSkillRelationCutIn();

    bool _enableSound = true;
    std::vector<std::int64_t> _cardIds;
    std::vector<int> _attributes;
    std::string _skillName;
    std::string _message;
};
