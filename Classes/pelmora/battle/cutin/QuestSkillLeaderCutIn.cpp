#include "Classes/pelmora/battle/cutin/QuestSkillLeaderCutIn.h"

#include "Classes/pelmora/battle/cutin/QuestSkillFriendCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

QuestSkillLeaderCutIn* QuestSkillLeaderCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestSkillLeaderCutIn(), onComplete);
}

QuestSkillFriendCutIn* QuestSkillFriendCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestSkillFriendCutIn(), onComplete);
}

QuestSkillLeaderCutIn::QuestSkillLeaderCutIn() {
    m_appearEffectType = kEffectFade;
    m_disappearEffectType = kEffectFade;
    m_startAnimationTime = 0.15f;
    m_endAnimationTime = 0.15f;
}

void QuestSkillLeaderCutIn::setSkillInfo(std::int64_t cardId, const std::string& name,
                                         const std::string& description) {
    _cardId = cardId;
    _skillName = name;
    _description = description;
}

engine::Node* QuestSkillLeaderCutIn::createSkillLabel(const std::string& text, const engine::Vec2& position) {
    return skillLabel(text, position);
}

engine::Node* QuestSkillLeaderCutIn::skillLabel(const std::string& text, const engine::Vec2& position) {
    // The class colours are never assigned: all three stay (0, 0, 0, 0).
    DispUtils::OutlineLabelParam param;
    param.textColor = engine::Color4B(0, 0, 0, 0);
    param.gradientStart = engine::Color4B(0, 0, 0, 0);
    param.gradientEnd = engine::Color4B(0, 0, 0, 0);
    param.gradientVector = engine::Vec2(0, -1);
    param.fontSize = 24;
    param.outlineSize = 2;
    engine::Node* label = DispUtils::createOutlineLabelNode(text, "fonts/ModeMinAStd-B.ttf", &param);
    if (label && param.outlineLabel)
        label->setPosition(engine::Vec2(position.x - param.outlineLabel->getBoundingBox().size.width * 0.5f,
                                        position.y - 5));
    return label;
}

void QuestSkillLeaderCutIn::startAnimation() {
    PartsBase* part = DispUtils::PartsLoadUI(this, kLayoutPath, [this](PartsBase*) { finish(); });
    if (part) {
        if (const char* title = titlePicture()) part->setImg("_titleImg", title);
        part->setImg("_charaImg", PelmoraResourceUtil::getCardImagePath(_cardId, 0));
        part->setShortenText("description", _description, 1);
        if (part->getObject("_skillName")) {
            const engine::Size size = engine::Director::getInstance()->getVisibleSize();
            const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
            if (engine::Node* label = createSkillLabel(
                    _skillName, origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f + 7))) {
                label->setScale(1, 0);
                addChild(label);
                label->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.1f),
                    engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.1f, 1, 1)),
                    engine::DelayTime::create(1.23333f), engine::ScaleTo::create(0.1f, 1, 0)));
            }
        }
    }
    if (_enableSound) {
        PelmoraSoundManager::getInstance()->playSE("13023", false);
        const std::int64_t cardId = _cardId;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::CallFunc::create([cardId] {
                const MVoice& voice =
                    CardVoiceLogic::findVoiceAtRandom(cardId, static_cast<CardVoiceType>(8));
                if (!voice.voiceFileId.empty())
                    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
            })));
    }
}
