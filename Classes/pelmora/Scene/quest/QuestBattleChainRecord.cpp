// What a judged chain leaves behind: the puzzle-mission records of removed pieces and of
// each erase turn, the streak of a flick line and the streaks to freshly full skill gauges.
#include <algorithm>

#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/StreakEffect.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/MotionStreak.h"
#include "engine/actions/ActionInterval.h"

namespace {
constexpr const char* kFlickStreakImage = "pelmora/images/quest/streak_ball_RBW_s.png";
} // namespace

// Files count under the measurement that fits the piece's kind. A normal piece adds its colour
// number to PUZZLE_MEASUREMENT_COLOUR_0, so colour 3 lands three enumerators further on; the five
// colour enumerators must therefore stay consecutive. A colour outside 0 to 4 and other kinds,
// such as the rainbow, leave no record.
void QuestBattleChain::recordRemovedPeace(PeaceView* piece, int count) {
    if (!piece || !getPuzzleMissionLogic()) return;
    switch (piece->kind) {
    case PIECE_KIND_BOMB:
        getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_SPECIAL_2, count);
        break;
    case PIECE_KIND_RECOVERY:
        getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_SPECIAL_3, count);
        break;
    case PIECE_KIND_NORMAL:
        if (piece->colorType >= 0 && piece->colorType <= 4)
            getPuzzleMissionLogic()->recordValue(
                static_cast<PuzzleMeasurementType>(PUZZLE_MEASUREMENT_COLOUR_0 + piece->colorType), count);
        break;
    default:
        break;
    }
}

// Opens the record of one more erase turn and returns its number, or -1 outside puzzle-mission
// battles. When given, counts must hold at least six numbers. The whole list is sorted again on
// each call, so the latest flag decides the order: turns 1, 2, 3 become 3, 2, 1 with highestFirst.
int QuestBattleChain::addPanelEraseRecord(const int* counts, bool highestFirst) {
    if (!isPuzzleMissionBattle()) return -1;
    QuestPanelEraseData record;
    record.eraseTurn = ++_panelEraseTurn;
    if (counts) std::copy(counts, counts + 6, record.erasedCount);
    _panelEraseDataList.push_back(std::move(record));
    std::stable_sort(_panelEraseDataList.begin(), _panelEraseDataList.end(),
                     [highestFirst](const QuestPanelEraseData& a, const QuestPanelEraseData& b) {
                         return highestFirst ? a.eraseTurn > b.eraseTurn : a.eraseTurn < b.eraseTurn;
                     });
    return _panelEraseTurn;
}

// The pointer leads into the list itself. A later add re-sorts the records and a drop shifts them,
// so look the turn up again rather than keep the pointer.
QuestPanelEraseData* QuestBattleChain::findPanelEraseData(int eraseTurn) {
    for (QuestPanelEraseData& record : _panelEraseDataList)
        if (record.eraseTurn == eraseTurn) return &record;
    return nullptr;
}

// Relies on updateEraseLineSubSelect having set _flickState and both ends of the line.
void QuestBattleChain::createSkillStreakByFlick() {
    if (!board().getPieceContainer() || !board().getPieceBoard()) return;
    const PeaceView* corner = board().getPeaceFromCell(0, 0);
    // The offsets below are shares of this height. With no piece in cell (0, 0) it is 0 and the
    // streak runs from cell centre to cell centre.
    const float a = corner ? corner->getContentBodySize().height : 0.f;
    engine::Vec2 s =
        board().getPieceContainer()->convertToWorldSpace(board().getPeaceCenter(_flickLineStart));
    engine::Vec2 e = board().getPieceContainer()->convertToWorldSpace(board().getPeaceCenter(_flickLineEnd));
    // Horizontal lines run through two rows; the streak goes between them.
    float across = 0.25f * a;
    if (const PeaceView* head = _lastSelectedPeace) {
        const bool upperHalf = head->row < board().getPieceBoard()->row / 2;
        const bool odd = head->column % 2 != 0;
        // On ten rows, a head at column 2, row 2 gives upperHalf true and odd false, so across
        // turns negative; at column 3, row 2 both are true and it stays positive.
        if (upperHalf != odd) across = -across;
    }
    engine::Vec2 ds, de;
    // The start is pushed back against the flick and the end on past the last cell. With a height
    // of 80, a left flick starts 40 to the right of its first cell and ends 40 to the left of its
    // last.
    switch (_flickState) {
    case SKILL_FLICK_DOWN:
        ds = {0, 0.5f * a}, de = {0, -0.5f * a};
        break;
    case SKILL_FLICK_DOWN_LEFT:
        ds = {0.7f * a, 0.35f * a}, de = {-0.7f * a, -0.35f * a};
        break;
    case SKILL_FLICK_LEFT:
        ds = {0.5f * a, across}, de = {-0.5f * a, across};
        break;
    case SKILL_FLICK_UP_LEFT:
        ds = {0.7f * a, -0.35f * a}, de = {-0.7f * a, 0.35f * a};
        break;
    case SKILL_FLICK_UP:
        ds = {0, -0.5f * a}, de = {0, 0.5f * a};
        break;
    case SKILL_FLICK_UP_RIGHT:
        ds = {-0.7f * a, -0.35f * a}, de = {0.7f * a, 0.35f * a};
        break;
    case SKILL_FLICK_RIGHT:
        ds = {-0.5f * a, across}, de = {0.5f * a, across};
        break;
    case SKILL_FLICK_DOWN_RIGHT:
        ds = {-0.7f * a, 0.35f * a}, de = {0.7f * a, -0.35f * a};
        break;
    default:
        return;
    }
    engine::MotionStreak* streak = StreakEffect::createStreakBySprite(0.5f, 0.0001f, 40, kFlickStreakImage);
    if (!streak) return;
    s += ds;
    e += de;
    streak->setColor(engine::Color3B::WHITE);
    streak->setPosition(s);
    streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    streak->runAction(engine::MoveTo::create(0.1f, e));
    screenLayer()->addChild(streak, QuestBattleBoard::kEffectZOrder);
}

void QuestBattleChain::skillAvailableStreak(const engine::Vec2& point) {
    bool started = false;
    for (QuestPlayer* player : getPlayerList()) {
        if (!player || !player->isSkillMax() || player->isSkillActiveCutIn()) continue;
        QuestSkillPeace* meter = player->getSkillMeterNode();
        if (!meter) continue;
        StreakEffect* streak = StreakEffect::create();
        if (!streak) continue;
        streak->setSrcCtrlVec(engine::Vec2::ZERO);
        streak->setDstCtrlVec(engine::Vec2(0, 90));
        screenLayer()->addChild(streak, QuestBattleBoard::kEffectZOrder);
        streak->start(0.3f, point, meter->convertToWorldSpace(engine::Vec2::ZERO), nullptr);
        // Set only once the streak is under way: later calls pass this player by while the flag
        // stands, and a player without a meter node is tried again next time.
        player->setSkillActiveCutIn(true);
        started = true;
    }
    if (started) PelmoraSoundManager::getInstance()->playSE("13034", false);
}

void QuestBattleChain::dropPanelEraseRecords(const std::vector<int>& eraseTurns) {
    _panelEraseDataList.erase(std::remove_if(_panelEraseDataList.begin(), _panelEraseDataList.end(),
                                             [&eraseTurns](const QuestPanelEraseData& r) {
                                                 return std::find(eraseTurns.begin(), eraseTurns.end(),
                                                                  r.eraseTurn) != eraseTurns.end();
                                             }),
                              _panelEraseDataList.end());
    // Numbering restarts only with an empty list, so no two records share a number. Dropping turns
    // 1 and 2 of 1, 2, 3 makes the next turn 4; dropping 3 as well makes it 1.
    if (_panelEraseDataList.empty()) _panelEraseTurn = 0;
}
