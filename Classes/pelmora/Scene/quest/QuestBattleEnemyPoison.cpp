// A monster's poison on the board's pieces: the count it shows, the poison guard the
// party's skills raised, and the poisoned pieces recorded in the piece-status store.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemyPoison.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/SkillEffectAnimationWithGuard.h"

namespace {

constexpr int kPoisonEffectId = 619;
// The colour value that selects pieces of every colour; getApplyStatusPieceListByPoison compares
// the converted attribute with it.
constexpr int kAllColours = 6;

// An empty list gives 0, so an effect without parameters needs no check by the caller.
std::int64_t firstOf(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

// The list is copied element by element because std::int64_t need not be long long, and vectors of
// the two would then be different types.
std::string areaText(const ConfigMonster::SkillEffect& effect, size_t pieceCount) {
    return questboard::convertEffectApplyParamsToString(
        std::vector<long long>(effect._effectApplyParamList.begin(), effect._effectApplyParamList.end()),
        pieceCount);
}

} // namespace

// True only when there is a config, so code behind this check may use getConfig() without testing
// it again.
bool QuestBattleEnemyPoison::isPoisonGuard() const {
    return getConfig() &&
           (getConfig()->hasPoisonByPeaceGuardAll() || getConfig()->getPoisonByPeaceGuardCount() > 0);
}

// A target type other than 0 is itself the number of pieces. With 0 the effect describes an area,
// and the marks in its text are counted: "01101" gives 3.
int QuestBattleEnemyPoison::getPoisonPieceNum(const ConfigMonster::SkillEffect& effect) const {
    if (effect._skillTargetType != 0) return effect._skillTargetType;
    const std::string text = areaText(effect, board().getPeaceViewList().size());
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '0'; }));
}

// Keeps the shown count within what the board can hold: 40 asked for with a limit of 35 gives 35.
int QuestBattleEnemyPoison::getPoisonPieceNumWithUpperLimit(const ConfigMonster::SkillEffect& effect,
                                                            int limit) const {
    return std::min(getPoisonPieceNum(effect), limit);
}

QuestBattleEnemyPoison::Cells
QuestBattleEnemyPoison::getApplyStatusPieceListByPoison(const ConfigMonster::SkillEffect& effect, int count,
                                                        SkillSlotKind slotKind, int index,
                                                        int stageIndex) const {
    // The first parameter is the upper limit only when a count is given. In the area case the same
    // list describes the cells and this value is not used.
    const int most = static_cast<int>(firstOf(effect._effectApplyParamList));
    if (count != 0) {
        const int colour = board().questAttrToPeaceColorType(effect._skillTargetParam);
        if (colour == kAllColours)
            return board().getApplyStatusPeaceListByAll(ConfigPeaceSkillStatus::Poison, count, most, slotKind,
                                                        false, index, stageIndex);
        return board().getApplyStatusPeaceListByColorType(ConfigPeaceSkillStatus::Poison, colour, count, most,
                                                          slotKind, false, index, stageIndex);
    }
    // A count of 0 means a fixed area: the cells marked 1 are taken from the text, and their own
    // number serves as both count and limit.
    const Cells cells = board().getPeaceDataListToPoint(
        areaText(effect, board().getPeaceViewList().size()), [](int digit) { return digit == 1; }, false);
    const int m = static_cast<int>(cells.size());
    return board().getApplyStatusPeaceList(cells, ConfigPeaceSkillStatus::Poison, m, m, slotKind, false,
                                           index, stageIndex);
}

// Records the status on the pieces, then starts the visible effect, which takes over the
// continuation.
void QuestBattleEnemyPoison::playEffectOnPiece(const ConfigMonster::SkillEffect& effect, Cells cells,
                                               SkillSlotKind slotKind,
                                               ConfigPeaceSkillStatus::SkillStatus status, int index,
                                               Done onDone) {
    // Recorded before the effect starts: without the board's dim layer the effect ends at once
    // and its completion goes on with the battle, which would save and play on without them.
    if (getConfig()) {
        std::vector<int> ids;
        // Cells without a piece are left out of the record, and an empty list of ids records
        // nothing; the effect below is still given all the cells.
        for (const engine::Vec2& cell : cells)
            if (PeaceView* piece = board().getPeaceFromMatrix(cell)) ids.push_back(piece->getID());
        if (!ids.empty())
            getConfig()->configPeaceSkillStatus.applySkillStatus(ids, status, effect._skillEffectParam,
                                                                 slotKind, false, index,
                                                                 getConfig()->getCurrentStageIndex());
    }
    boardFx().flashWhiteLayer();
    skillBoard().applySkillStatusPeace(0, cells, effect._skillEffectId, status, std::move(onDone));
    skillguard().playSeWithEffectId(effect._skillEffectId);
}

// Runs the skill in up to three stages: a count animation, a guard animation if a guard is in
// force, and the effect on the pieces that remain. Each stage starts from the end of the one
// before, or directly when there is no animation, and onDone is handed along to the last.
void QuestBattleEnemyPoison::execPoisonForPiece(const ConfigMonster::SkillEffect& effect,
                                                QuestMonster* monster, SkillSlotKind slotKind, Done onDone) {
    const std::string file = questeffect::file(kPoisonEffectId);
    float scale = 1.0f;
    if (effect._skillEffectId == 0) {
        const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
        // Only an effect id of 0 takes its scale from the table, with 1.5 if no table can be
        // found; other ids keep 1.
        scale = table ? table->getAsFloat("EffChScale") : 1.5f;
    }
    const int n = getPoisonPieceNumWithUpperLimit(effect, board().getPieceCountAll());
    const int index = monster ? monster->getPositionIndex() : 0;
    const int stage = getConfig() ? getConfig()->getCurrentStageIndex() : 1;
    SkillEffectAnimationWithGuard* anim = SkillEffectAnimationWithGuard::createWithFile(
        file, screenLayer(), board().getCenterPeacePostion(), scale);
    if (anim) anim->setDefaultAnimationValue(n);

    // The animation is removed a frame later: never from inside its own callback.
    auto removeAnim = [this, anim] {
        if (!anim) return;
        // The reference keeps the animation alive until the delayed removal has run, even if
        // something else takes it off its parent first.
        engine::RefPtr<SkillEffectAnimationWithGuard> keep(anim);
        execDelay(0, [keep] { keep->removeFromParent(); });
    };
    // Runs a step when the named timeline ends; the step is copied out first, because it may
    // replace the callback that holds it.
    auto onTimeline = [anim](const char* timeline, Done step) {
        auto held = std::make_shared<Done>(std::move(step));
        anim->setAnimCallback([timeline, held](const char* name) {
            if (!name || std::string(name) != timeline) return;
            std::shared_ptr<Done> keep = held;
            // When the count ends, its step registers the "guard" callback and so destroys the
            // closure now running. From here on only locals are used.
            Done run = *keep;
            run();
        });
    };

    // After the count: the cells, then the guard's share when one is in force. Without the
    // animation's layout the same steps run at once.
    auto afterCount = [this, effect, slotKind, index, stage, n, anim, onDone, removeAnim, onTimeline] {
        Cells cells =
            getApplyStatusPieceListByPoison(effect, effect._skillTargetType, slotKind, index, stage);
        if (!isPoisonGuard()) {
            playEffectOnPiece(effect, cells, slotKind, ConfigPeaceSkillStatus::Poison, index, onDone);
            removeAnim();
            return;
        }
        const int g = getConfig()->hasPoisonByPeaceGuardAll() ? n : getConfig()->getPoisonByPeaceGuardCount();
        // Shuffled first because the cut below drops cells from the end, which makes the guarded
        // pieces a random choice.
        QuestBattleBoard::s_random.shuffle(cells);
        // With 8 cells and a guard of 3, 5 remain; a guard of 10 leaves none. The two limits keep
        // a negative guard from adding cells and a large one from wrapping the unsigned size.
        cells.resize(cells.size() - std::min(cells.size(), static_cast<size_t>(std::max(g, 0))));
        auto afterGuard = [this, effect, cells, slotKind, index, onDone, removeAnim] {
            removeAnim();
            // Everything was guarded: no status is recorded and no effect plays, but the battle
            // still has to go on.
            if (cells.empty()) {
                if (onDone) onDone();
                return;
            }
            // Noted first: onDone may run the step that shows this type's tutorial.
            enemySkills().noteMonsterSkillTutorialType(effect._skillType);
            playEffectOnPiece(effect, cells, slotKind, ConfigPeaceSkillStatus::Poison, index, onDone);
        };
        if (!anim) {
            afterGuard();
            return;
        }
        // The guard animation goes from the full count to what is left, for example from 8 to 5,
        // and never below 0.
        anim->setGuardAnimationValue(n, std::max(n - g, 0), "");
        // Registered before playback starts, so the end of the timeline cannot be missed.
        onTimeline("guard", afterGuard);
        anim->playAnimation(SkillEffectAnimationWithGuard::ANIMATION_GUARD);
    };
    if (!anim) {
        afterCount();
        return;
    }
    onTimeline("Default Timeline", afterCount);
}

QuestBattleEnemyPoison::~QuestBattleEnemyPoison() = default;
