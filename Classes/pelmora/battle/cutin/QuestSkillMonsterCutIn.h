#pragma once
// An enemy's special action announced in one of six presentations: raid, the action's
// own cut-in data, last boss, an enemy prince, a named layout, or the plain name label.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

namespace testsupport {
struct TestAccess;
}

class QuestSkillMonsterCutIn : public CutInLayer {
public:
    static QuestSkillMonsterCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestSkillMonsterCutIn"; }

    virtual bool getEnableCutinData() const { return _enableCutinData; }
    virtual void setEnableCutinData(bool v) { _enableCutinData = v; }
    virtual bool getRaid() const { return _raid; }
    virtual void setRaid(bool v) { _raid = v; }
    virtual bool getLastBoss() const { return _lastBoss; }
    virtual void setLastBoss(bool v) { _lastBoss = v; }
    virtual bool getSDChara() const { return _sdChara; }
    virtual void setSDChara(bool v) { _sdChara = v; }
    virtual bool getSDCharaTransformMonster() const { return _sdCharaTransformMonster; }
    virtual void setSDCharaTransformMonster(bool v) { _sdCharaTransformMonster = v; }
    virtual const std::string& getSkillEffect() const { return _skillEffect; }
    virtual void setSkillEffect(const std::string& name) { _skillEffect = name; }

    void buildViews() override {}
    void startAnimation() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // "\n" written as a backslash and an n becomes a line break.
    void setSkillInfo(const std::string& text);
    void setCutInImageId(const std::string& path) { _cutInImageId = path; }
    void setVoiceId(std::int64_t id) { _voiceId = id; }
    engine::Node* createSkillLabel(const std::string& text, const engine::Vec2& position);

private:
    friend struct testsupport::TestAccess;

    QuestSkillMonsterCutIn();
    void playVoiceLater(float delay, bool onlyWithRow);
    // Which presentation startAnimation shows: 1 raid ... 6 plain.
    int presentation() const;

    bool _enableCutinData = false;
    bool _raid = false;
    bool _lastBoss = false;
    bool _sdChara = false;
    bool _sdCharaTransformMonster = false;
    std::string _skillEffect;
    std::string _skillText;
    std::string _cutInImageId;
    std::int64_t _voiceId = 0;
};
