#pragma once
// The leader prince's skill at the start of a battle: portrait, skill name and
// description, sound and voice; ends with its layout's timeline.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

class QuestSkillLeaderCutIn : public CutInLayer {
public:
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/avility/AbilityReader";

    static QuestSkillLeaderCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillLeaderCutIn"; }
    virtual bool getEnableSound() const { return _enableSound; }
    virtual void setEnableSound(bool on) { _enableSound = on; }
    void buildViews() override {}
    void startAnimation() override;
    void setSkillInfo(std::int64_t cardId, const std::string& name, const std::string& description);
    engine::Node* createSkillLabel(const std::string& text, const engine::Vec2& position);
    // The label itself: size 24, outline 2, the class colours, centred on position.
    static engine::Node* skillLabel(const std::string& text, const engine::Vec2& position);

protected:
    QuestSkillLeaderCutIn();
    // The friend's cut-in differs only by its title picture.
    virtual const char* titlePicture() const { return nullptr; }

    bool _enableSound = true;
    std::int64_t _cardId = 0;
    std::string _skillName;
    std::string _description;
};
