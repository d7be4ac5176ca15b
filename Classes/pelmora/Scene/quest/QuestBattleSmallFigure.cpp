// Enemies drawn as princes' small figures: they appear with an effect and leave with one;
// and the tuning-table actions on the party and the enemies.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {
// The voice type the second part's last boss greets with in its first form.
constexpr int kVoiceBossAppear = 6;
constexpr const char* kAppearEffect = "ccbi/parts/anim/questEffect/EnemyPrinceIn";
constexpr const char* kDefeatEffect = "ccbi/parts/anim/questEffect/EnemyPrinceOut";

// The figure becomes visible (or hidden) at the effect's call-function; the effect's end
// callback runs when its timeline ends, at once when the file cannot be read.
PartsBase* createFigureEffect(const char* path, QuestSDCharaMonster* monster, bool show,
                              std::function<void()> end) {
    // The part is loaded without a parent, so the caller has to add it to a layer. The end
    // callback can run inside this very call when loading fails, so a caller that counts running
    // effects must count this one beforehand.
    PartsBase* part = DispUtils::PartsLoadUI(nullptr, path, [end](PartsBase*) {
        if (end) end();
    });
    // Null tells the caller there is nothing to add to the layer. The loader's callback has
    // already covered the end, so the caller must not run it a second time.
    if (!part) {
        // Without the effect the figure still shows (or goes) at once.
        monster->setVisible(show);
        return nullptr;
    }
    // A counted reference keeps the figure alive until the timeline reaches its call-function,
    // even if the stage has dropped the monster by then.
    engine::RefPtr<QuestSDCharaMonster> figure(monster);
    part->setCallFuncCcb([figure, show](engine::Node*, PartsBase*) {
        if (figure) figure->setVisible(show);
    });
    part->setPosition(monster->getMonsterPos());
    return part;
}
} // namespace

// --- small-figure enemies ---

bool QuestBattleSmallFigure::isSDCharaMonsterBattle() const {
    if (!getConfig()) return false;
    return getConfig()->isSDCharaMonsterBattle() ||
           getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle() ||
           getConfig()->isSDCharaMonsterByPartTwoLastBattle();
}

// The loop runs over the live monster list, so a callback must not add or remove monsters. In a
// battle without small figures the callback is not called, whatever the list holds.
void QuestBattleSmallFigure::eachSDCharaMonster(
    const std::function<void(QuestSDCharaMonster*)>& callback) const {
    if (!callback || !isSDCharaMonsterBattle()) return;
    for (QuestMonster* monster : units().getMonsterList()) {
        if (auto* figure = dynamic_cast<QuestSDCharaMonster*>(monster)) callback(figure);
    }
}

int QuestBattleSmallFigure::getSDCharaMonsterCount() const {
    int count = 0;
    eachSDCharaMonster([&count](QuestSDCharaMonster*) { ++count; });
    return count;
}

void QuestBattleSmallFigure::setSDCharaMonsterVisible(bool visible) {
    eachSDCharaMonster([visible](QuestSDCharaMonster* figure) { figure->setVisible(visible); });
}

// Looks at the whole monster list, not just small figures and in any kind of battle: a monster
// counts when its config names a transformation effect.
int QuestBattleSmallFigure::getSDCharaTransformedMonsterCount() const {
    return static_cast<int>(
        std::count_if(units().getMonsterList().begin(), units().getMonsterList().end(), [](QuestMonster* m) {
            return m && m->getConfig() && !m->getConfig()->_transformationEffectFile.empty();
        }));
}

PartsBase* QuestBattleSmallFigure::createSDCharaMonsterAppearEffect(QuestSDCharaMonster* monster,
                                                                    Done end) const {
    return monster ? createFigureEffect(kAppearEffect, monster, true, std::move(end)) : nullptr;
}

PartsBase* QuestBattleSmallFigure::createSDCharaMonsterDefeatEffect(QuestSDCharaMonster* monster,
                                                                    Done end) const {
    return monster ? createFigureEffect(kDefeatEffect, monster, false, std::move(end)) : nullptr;
}

// Outside a small-figure battle this returns without running done. With no figures present, done
// runs at once; otherwise it runs when the last appear effect has ended.
void QuestBattleSmallFigure::appearSDCharaMonster(Done done) {
    if (!isSDCharaMonsterBattle()) return;
    // The earlier lock state is remembered and put back at the end, so a time scale that was
    // already fixed stays fixed.
    const bool heldBefore = isTimeScaleFixed();
    pendingActionCount() = 0;
    setTimeScaleFixed(true);
    std::vector<QuestSDCharaMonster*> figures;
    eachSDCharaMonster([&figures](QuestSDCharaMonster* figure) { figures.push_back(figure); });
    if (figures.empty()) {
        setTimeScaleFixed(heldBefore);
        if (done) done();
        return;
    }
    // All are counted before the first effect starts: an effect that cannot load ends at once.
    pendingActionCount() = static_cast<int>(figures.size());
    // Works on the collected copy: the last end callback may run inside this loop, and done may
    // then change the monster list.
    for (QuestSDCharaMonster* figure : figures) {
        // Held: the stage's enemies may be taken away while the effect runs.
        engine::RefPtr<QuestSDCharaMonster> held(figure);
        PartsBase* effect = createSDCharaMonsterAppearEffect(figure, [this, held, heldBefore, done] {
            onEndSDCharaMonsterAppearEffect(held.get(), heldBefore, done);
        });
        if (effect) screenLayer()->addChild(effect, QuestBattleBoard::kEffectZOrder);
    }
}

// Only installs the hooks, so it has to run before a figure is defeated. Each hook must get finish
// called exactly once, since that is how the monster learns its exit is over.
void QuestBattleSmallFigure::setupDefeatSDCharaMonsterBattle() {
    if (!isSDCharaMonsterBattle()) return;
    if (stageboss().isPartTwoLastBossFirstForm()) {
        // The first form leaves without an effect: its next form follows.
        eachSDCharaMonster([](QuestSDCharaMonster* figure) {
            // Finishes at once and leaves both the counter and the time scale alone.
            figure->defeatedHook = [](QuestMonster*, QuestMonster::CallFunc finish) {
                if (finish) finish();
            };
        });
        return;
    }
    _pendingSdCharaActionCount = 0;
    // Read once at setup, not at each defeat: this is the state that comes back after every group
    // of defeats.
    const bool heldBefore = isTimeScaleFixed();
    eachSDCharaMonster([this, heldBefore](QuestSDCharaMonster* figure) {
        figure->defeatedHook = [this, heldBefore](QuestMonster* monster, QuestMonster::CallFunc finish) {
            auto* defeated = dynamic_cast<QuestSDCharaMonster*>(monster);
            // The first of several overlapping defeats fixes the time scale. With two figures
            // leaving together the count goes 1, 2, 1, 0, and the scale is released only at 0.
            if (_pendingSdCharaActionCount == 0) setTimeScaleFixed(true);
            // Counted before the effect is created, because a failed load runs end immediately and
            // would otherwise take the count below zero.
            ++_pendingSdCharaActionCount;
            engine::RefPtr<QuestMonster> keep(monster);
            auto end = [this, keep, finish, heldBefore] {
                --_pendingSdCharaActionCount;
                // Runs before the count is tested: if finish sets off another defeat, that one
                // raises the count again and the time scale stays fixed.
                if (finish) finish();
                if (_pendingSdCharaActionCount <= 0) {
                    _pendingSdCharaActionCount = 0;
                    setTimeScaleFixed(heldBefore);
                }
            };
            PartsBase* effect = defeated ? createSDCharaMonsterDefeatEffect(defeated, end) : nullptr;
            // Without an effect, a real figure has had its end run by the loader. Only a monster
            // that failed the cast still needs it here; running it for both would finish the
            // figure twice.
            if (effect)
                screenLayer()->addChild(effect, QuestBattleBoard::kEffectZOrder);
            else if (!defeated)
                end();
        };
    });
}

// Each effect takes one off the count set by appearSDCharaMonster. With three figures the first
// two calls leave 2 and 1 and return; the third reaches 0 and goes on. The monster voiced is thus
// the one whose effect ended last.
void QuestBattleSmallFigure::onEndSDCharaMonsterAppearEffect(QuestMonster* monster, bool speedLock,
                                                             Done next) {
    // The appear effects' own counter: the defeat effects' join counter is not this one's.
    if (--pendingActionCount() > 0) return;
    pendingActionCount() = 0;
    if (stageboss().isPartTwoLastBossFirstForm())
        display().playMonsterVoice(monster, static_cast<CardVoiceType>(kVoiceBossAppear));
    // Restored before next runs, so the following step starts with the time scale as it was before
    // the appearance.
    setTimeScaleFixed(speedLock);
    if (next) next();
}

QuestBattleSmallFigure::~QuestBattleSmallFigure() = default;
