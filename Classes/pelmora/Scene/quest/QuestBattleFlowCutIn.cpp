// The battle's cut-ins by number. A cut-in whose art cannot be shown ends at once, so
// that no flow waits forever on a missing part.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/cutin/QuestBossBattleStartCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestClearCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestFailedCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestLoseCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStartCutIn.h"
#include "Classes/pelmora/battle/cutin/StageClearCutIn.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kShuffleImage = "pelmora/images/quest/shuffle.png";
} // namespace

void QuestBattle::addCutIn(CutInLayer* cutIn, int tag) {
    if (!cutIn) return; // the cut-in has already reported
    cutIn->setVisible(true);
    addChild(cutIn, kCutInZOrder, tag);
    cutIn->start();
}

int QuestBattle::currentStageIndex() const {
    return _config ? _config->getCurrentStageIndex() : std::min(_stageCounter + 1, getStageNum());
}

void QuestBattle::showCutIn(int cutInId, CutInCallback callback, float delay) {
    auto finish = [callback](int result) {
        if (callback) callback(result);
    };
    if (getChildByTag(cutInId)) {
        engine::log(engine::LogLevel::Warn, "QuestBattle: cut-in %d is already showing", cutInId);
        return;
    }
    switch (cutInId) {
    case 10011:
        return;
    case CUTIN_READY:
        PelmoraSoundManager::getInstance()->playSE("13019", false);
        setupReadyMode();
        return;
    case CUTIN_SHUFFLE: {
        if (!engine::FileUtils::getInstance()->isFileExist(kShuffleImage)) {
            finish(0);
            return;
        }
        engine::Sprite* sprite = engine::Sprite::create(kShuffleImage);
        if (!sprite) {
            finish(0);
            return;
        }
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        sprite->setPosition(engine::Vec2(win.width * 1.5f, win.height / 2));
        addChild(sprite, kCutInZOrder, cutInId);
        const float frame = kRenderInterval;
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(4 * frame, engine::Vec2(win.width / 2, win.height / 2)),
            engine::DelayTime::create(1.0f), engine::CallFunc::create([finish] { finish(0); }),
            engine::RemoveSelf::create(), nullptr));
        return;
    }
    case CUTIN_QUEST_START:
        addCutIn(QuestStartCutIn::create(finish), cutInId);
        return;
    case CUTIN_QUEST_CLEAR:
        addCutIn(QuestClearCutIn::create(finish), cutInId);
        PelmoraSoundManager::getInstance()->playSE("13009", false);
        return;
    case CUTIN_STAGE_STEP:
        execDelay(0.5f, [this, finish, cutInId] {
            QuestStageStepCutIn* cutIn = QuestStageStepCutIn::create(finish);
            if (cutIn) cutIn->setStepInfo(currentStageIndex(), getStageNum());
            addCutIn(cutIn, cutInId);
        });
        return;
    case CUTIN_STAGE_CLEAR:
        pauseInternal();
        addCutIn(StageClearCutIn::create(finish), cutInId);
        return;
    case CUTIN_QUEST_FAILED:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        addCutIn(QuestFailedCutIn::create(finish), cutInId);
        return;
    case CUTIN_LOSE_UNDEFEATABLE:
        if (_dimLayer) _dimLayer->setVisible(true);
        addCutIn(QuestLoseCutIn::create(finish), CUTIN_LOSE_CONTINUE);
        return;
    case CUTIN_LOSE_CONTINUE:
        addCutIn(QuestLoseCutIn::create(finish), cutInId);
        return;
    case CUTIN_BOSS_BATTLE:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        execDelay(0.2f, [this, finish, cutInId] {
            QuestBossBattleStartCutIn* cutIn = QuestBossBattleStartCutIn::create(finish);
            if (cutIn) cutIn->setStepInfo(currentStageIndex(), getStageNum());
            addCutIn(cutIn, cutInId);
            PelmoraSoundManager::getInstance()->playSE("13007", false);
        });
        return;
    case 10016:
    case 10017:
    case 10018:
    case 10019:
    case 10020: {
        static const char* const kTexts[] = {
            "ccbi/parts/quest/animationText/QuestBossBattle",
            "ccbi/parts/quest/animationText/QuestFinalBattle",
            "ccbi/parts/quest/animationText/QuestShowdown_chapter12",
            "ccbi/parts/quest/animationText/QuestBossBattle_chapter12",
            "ccbi/parts/quest/animationText/QuestFinalBattle_chapter12",
        };
        const char* path = kTexts[cutInId - 10016];
        execDelay(0.2f, [this, path, finish, cutInId] {
            // A missing layout reports at once, so the flow never waits on it.
            PartsBase* part = DispUtils::PartsLoadUI(this, path, [finish](PartsBase*) { finish(0); });
            if (part) part->setTag(cutInId);
        });
        return;
    }
    case CUTIN_LEADER_SKILL:
    case CUTIN_FRIEND_SKILL:
    case CUTIN_MEMOPI_SKILL:
    case CUTIN_FEVER:
    case CUTIN_BOOST_ITEM:
    case 10021:
    case 10022:
    case 10023:
        // Skill, fever and special-quest banners wait for their data and parts; without
        // them a cut-in ends at once.
        finish(0);
        return;
    default:
        engine::log(engine::LogLevel::Warn, "QuestBattle: no cut-in %d", cutInId);
        return;
    }
    (void)delay;
}
