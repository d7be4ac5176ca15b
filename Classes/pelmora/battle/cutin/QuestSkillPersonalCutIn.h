#pragma once
// A prince fires his own skill: his two pictures and the skill's name, with the skill's
// effect steps driven by the marks of the animation; a tap ends it at once.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

class QuestSkillPersonalCutIn : public CutInLayer {
public:
    static QuestSkillPersonalCutIn* create(const std::function<void(int)>& onComplete);
    ~QuestSkillPersonalCutIn() override;
    const char* getTypeName() const override { return "QuestSkillPersonalCutIn"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    void startAnimation() override;

    void setSkillInfo(std::int64_t cardId, std::int64_t imageCardId, const char* skillName);
    // Not owned: the battle keeps one label per prince and lends it to each cut-in.
    void setSkillLabelNode(engine::Node* label) { _skillLabel = label; }
    void setEffectCallback(std::function<void()> f) { _effect = std::move(f); }
    void setEffectCallback3(std::function<void()> f) { _effect3 = std::move(f); }
    void setEffectCallback4(std::function<void()> f) { _effect4 = std::move(f); }
    void execEffectCallback();
    void execEffectCallback3();
    void execEffectCallback4();
    virtual bool getEnableSound() const { return _enableSound; }
    virtual void setEnableSound(bool on) { _enableSound = on; }
    static engine::Node* createSkillLabelNode(const std::string& text);
    static void destroySkillLabelNode(engine::Node* label);
    void removeSkillCutIn(engine::Node* node);
    void removeNodeEffect(engine::Node* node);

private:
    QuestSkillPersonalCutIn();
    void onPartEnded();
    void returnLabel();

    bool _enableSound = true;
    std::string _skillName;
    engine::Node* _skillLabel = nullptr; // lent by the battle
    std::int64_t _imageCardId = 0;
    std::int64_t _cardId = 0;
    std::function<void()> _effect;
    std::function<void()> _effect3;
    std::function<void()> _effect4;
};
