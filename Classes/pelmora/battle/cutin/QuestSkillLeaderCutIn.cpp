/*
 * Runs the leader's and the friend's skill cut-ins through one template: it fills the shared
 * layout, lays an animated skill name over it and plays sound and voice. The layout's timeline
 * finishes the cut-in. setSkillInfo must come before startAnimation, which reads the card, name
 * and description once.
 */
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

template <class Self> void LeaderSkillCutInBase<Self>::startAnimation() {
    PartsBase* part = DispUtils::PartsLoadUI(this, kLayoutPath, [this](PartsBase*) { this->finish(); });
    if (part) {
        // Null for the leader, which keeps the title drawn in the layout.
        if (const char* title = Self::kTitlePicture) part->setImg("_titleImg", title);
        part->setImg("_charaImg", PelmoraResourceUtil::getCardImagePath(_cardId, 0));
        part->setShortenText("description", _description, 1);
        // Serves just as a switch: the label is added to the cut-in itself, not to this object.
        if (part->getObject("_skillName")) {
            const engine::Size size = engine::Director::getInstance()->getVisibleSize();
            const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
            // skillLabel draws 5 below the given position, so 7 up puts the name 2 above the
            // centre.
            if (engine::Node* label = this->createSkillLabel(
                    _skillName, origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f + 7))) {
                // Zero height lets the name unfold vertically; it has folded away again after
                // about 1.53 s.
                label->setScale(1, 0);
                this->addChild(label);
                label->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.1f),
                    engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.1f, 1, 1)),
                    engine::DelayTime::create(1.23333f), engine::ScaleTo::create(0.1f, 1, 0)));
            }
        }
    }
    if (this->_enableSound) {
        PelmoraSoundManager::getInstance()->playSE("13023", false);
        // Copied so that the callback needs nothing from the layer.
        const std::int64_t cardId = _cardId;
        this->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::CallFunc::create([cardId] {
                const MVoice& voice =
                    CardVoiceLogic::findVoiceAtRandom(cardId, static_cast<CardVoiceType>(8));
                if (!voice.voiceFileId.empty())
                    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
            })));
    }
}

// The template's body is visible in this source file alone, so another class built on
// LeaderSkillCutInBase needs its own line here or it will not link.
template class LeaderSkillCutInBase<QuestSkillLeaderCutIn>;
template class LeaderSkillCutInBase<QuestSkillFriendCutIn>;
