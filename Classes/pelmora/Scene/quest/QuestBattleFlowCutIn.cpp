// The battle's cut-ins by number. A cut-in whose art cannot be shown ends at once, so
// that no flow waits forever on a missing part.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kShuffleImage = "pelmora/images/quest/shuffle.png";
// The quest-clear cut-in ends itself after this long.
constexpr float kQuestClearSeconds = 3.2f;
} // namespace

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
    case CUTIN_QUEST_CLEAR: {
        PelmoraSoundManager::getInstance()->playSE("13009", false);
        // The clear banner waits for QuestClearCutIn; its holder keeps the cut-in's time
        // and tag so that the flow reads the same as with the art.
        auto* holder = engine::Node::create();
        addChild(holder, kCutInZOrder, cutInId);
        holder->runAction(engine::Sequence::create(engine::DelayTime::create(kQuestClearSeconds),
                                                   engine::CallFunc::create([finish] { finish(0); }),
                                                   engine::RemoveSelf::create(), nullptr));
        return;
    }
    case CUTIN_STAGE_CLEAR:
        pauseInternal();
        finish(0); // the banner waits for StageClearCutIn
        return;
    case CUTIN_QUEST_FAILED:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        finish(0); // waits for QuestFailedCutIn
        return;
    case CUTIN_BOSS_BATTLE:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        finish(0); // waits for QuestBossBattleStartCutIn
        return;
    case CUTIN_QUEST_START:
    case CUTIN_STAGE_STEP:
    case CUTIN_LOSE_UNDEFEATABLE:
    case CUTIN_LOSE_CONTINUE:
    case CUTIN_LEADER_SKILL:
    case CUTIN_FRIEND_SKILL:
    case CUTIN_MEMOPI_SKILL:
    case CUTIN_FEVER:
    case CUTIN_BOOST_ITEM:
    case 10016:
    case 10017:
    case 10018:
    case 10019:
    case 10020:
    case 10021:
    case 10022:
    case 10023:
        // Their parts wait for the cut-in classes; without art a cut-in ends at once.
        finish(0);
        return;
    default:
        engine::log(engine::LogLevel::Warn, "QuestBattle: no cut-in %d", cutInId);
        return;
    }
    (void)delay;
}
