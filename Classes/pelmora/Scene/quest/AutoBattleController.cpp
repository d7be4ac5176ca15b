#include "Classes/pelmora/Scene/quest/AutoBattleController.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <stdexcept>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "engine/math/Geometry.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// Frames between two actions (in group-select mode the shorter one).
constexpr float kActionFrames = 14.0f;
constexpr float kGroupSelectActionFrames = 6.0f;

} // namespace

namespace {
// Dead ends a path search may meet before it stops looking further.
constexpr int kPathDeadEndLimit = 30;

constexpr float kSkillHpRate = 0.7f;
// A sealed or paralysed prince cannot fire its skill.
constexpr int kSealKind = 13, kParalysisKind = 16;
// The largest table whose cells are grouped as sets of bits.
constexpr std::size_t kSetCells = 128;

engine::Vec2 cellOf(const PeaceView* piece) {
    return engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row));
}

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool live(const PeaceView* p) {
    return p && !p->isErasing();
}

} // namespace

AutoBattleController::AutoBattleController(QuestBattle* battle, TurnTimer* timer,
                                           engine::ControlButton* autoButton,
                                           engine::ControlButton* skillButton, engine::Sprite* fastMark,
                                           engine::Sprite* lockMark)
    : _battle(battle), _timer(timer), _autoButton(autoButton), _skillButton(skillButton), _fastMark(fastMark),
      _lockMark(lockMark) {
    if (battle && battle->getPieceBoard()) {
        _columns = battle->getPieceBoard()->column;
        _rows = battle->getPieceBoard()->row;
    }
}

AutoBattleController::AutoBattleController(int columns, int rows) : _columns(columns), _rows(rows) {}

AutoBattleController::~AutoBattleController() = default;

// --- modes and settings ---

void AutoBattleController::setupAutoUi() {
    if (_autoButton) _autoButton->setZoomOnTouchDown(false);
    if (_skillButton) _skillButton->setZoomOnTouchDown(false);
    updateButton();
    updateKeepScreenMode(getAutoMode());
}

bool AutoBattleController::isEnableAuto() {
    if (_enableAuto == 1 || _enableAuto == 2) return _enableAuto == 1;
    const std::int64_t questId = ConfigQuest::getInstance()->questId;
    const bool enabled = MQuestDao::isById(questId) && MQuestDao::selectById(questId).isAutoBattleFlg == 1 &&
                         ConfigMypage::getInstance()->isOpenFunction(FUNCTION_TYPE_AUTO_BATTLE) &&
                         LoginManager::GetInstance()->_bGuildFinished;
    _enableAuto = enabled ? 1 : 2;
    return enabled;
}

int AutoBattleController::getAutoMode() {
    if (!isEnableAuto()) return AUTO_MODE_OFF;
    return static_cast<int>(PelmoraOptionManager::getInstance()->getAutoStatus());
}

void AutoBattleController::setAutoMode(int mode) {
    PelmoraOptionManager::getInstance()->setAutoStatus(static_cast<unsigned>(mode), true);
    // A finger still tracing would build a chain beside the automatic one.
    if (mode != AUTO_MODE_OFF && _battle) _battle->dropTouchTrace();
    if (mode == AUTO_MODE_OFF && _battle && !_battle->isGroupSelect()) {
        _battle->resetSelectPeaceState();
        resetVariable();
    }
    updateButton();
    PlatformUtils::setKeepScreenOn(mode != AUTO_MODE_OFF);
}

void AutoBattleController::toggleAutoMode() {
    const int mode = getAutoMode();
    int next = mode;
    if (mode == AUTO_MODE_OFF) next = AUTO_MODE_NORMAL;
    if (mode == AUTO_MODE_NORMAL) next = AUTO_MODE_DOUBLE;
    if (mode == AUTO_MODE_DOUBLE) next = AUTO_MODE_OFF;
    setAutoMode(next);
    updateKeepScreenMode(next);
}

bool AutoBattleController::isUseSkill() const {
    return PelmoraOptionManager::getInstance()->getAutoSkill();
}

void AutoBattleController::setAutoSkill(bool on) {
    PelmoraOptionManager::getInstance()->setAutoSkill(on, true);
    updateButton();
}

void AutoBattleController::toggleAutoSkill() {
    setAutoSkill(!isUseSkill());
}

float AutoBattleController::getAutoSpeed() {
    return getAutoMode() == AUTO_MODE_DOUBLE && isEnableFastMode() ? 2.0f : 1.0f;
}

bool AutoBattleController::isEnableFastMode() {
    if (_enableFastMode == 1 || _enableFastMode == 2) return _enableFastMode == 1;
    bool enabled = ConfigMypage::getInstance()->isMissionPassActive();
    if (!enabled) {
        // The first campaign running now decides, also when its type admits nobody.
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        auto [it, end] = MPremiumMissionPassCampaignDao::selectAll();
        for (; it != end; ++it) {
            const MPremiumMissionPassCampaign& campaign = it->second;
            if (DateUtil::timeValueOf(campaign.startDate) > now ||
                now > DateUtil::timeValueOf(campaign.endDate))
                continue;
            if (campaign.campaignType == 0)
                enabled = true;
            else if (campaign.campaignType == 1)
                enabled = PaymentSalesLogic::isInBeginnerTerm();
            break;
        }
    }
    _enableFastMode = enabled ? 1 : 2;
    return enabled;
}

int AutoBattleController::getKeepScreenMode() const {
    return PelmoraOptionManager::getInstance()->getKeepScreenOn() ? 1 : 2;
}

void AutoBattleController::updateKeepScreenMode(int mode) {
    PlatformUtils::setKeepScreenOn(getKeepScreenMode() == 1 && mode != AUTO_MODE_OFF);
}

void AutoBattleController::finishBattle() {
    PlatformUtils::setKeepScreenOn(false);
}

void AutoBattleController::updateButtonTexture(engine::ControlButton* button, const char* path) {
    if (!button) return;
    if (!engine::TextureCache::getInstance()->addImage(path)) return;
    using State = engine::Control::State;
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED})
        button->setBackgroundSpriteForState(engine::Scale9Sprite::create(path), state);
}

void AutoBattleController::updateButton() {
    const bool enabled = isEnableAuto();
    if (!enabled) {
        updateButtonTexture(_autoButton, "images/ui/btn_00329.png");
        updateButtonTexture(_skillButton, "images/ui/btn_00330.png");
        if (_autoButton) _autoButton->setEnabled(false);
        if (_skillButton) _skillButton->setEnabled(false);
        if (_fastMark) _fastMark->setVisible(false);
        if (_lockMark) _lockMark->setVisible(false);
        return;
    }
    const int mode = getAutoMode();
    updateButtonTexture(_autoButton,
                        mode == AUTO_MODE_OFF ? "images/ui/btn_00325.png" : "images/ui/btn_00327.png");
    updateButtonTexture(_skillButton, isUseSkill() ? "images/ui/btn_00328.png" : "images/ui/btn_00326.png");
    if (_autoButton) _autoButton->setEnabled(true);
    if (_skillButton) _skillButton->setEnabled(true);
    if (_fastMark) _fastMark->setVisible(mode == AUTO_MODE_DOUBLE);
    if (_lockMark) _lockMark->setVisible(false);
}

// --- play ---

void AutoBattleController::update() {
    if (!_battle || !isEnableAuto() || getAutoMode() == AUTO_MODE_OFF || _battle->isWaitAuto()) return;
    const bool groupSelect = _battle->isGroupSelect();
    if (groupSelect) _countdown = std::min(_countdown, kGroupSelectActionFrames);
    _countdown -= _timer ? _timer->getElapsedFrames() : 1.0f;
    if (_countdown > 0.0f) return;
    const float remainder = _countdown;
    _countdown = (groupSelect ? kGroupSelectActionFrames : kActionFrames) + remainder;

    const int mode = _battle->getQuestMode();
    if (mode != _lastQuestMode &&
        (mode == QUEST_MODE_PLAYER_TURN || _lastQuestMode == QUEST_MODE_PLAYER_TURN))
        resetVariable();
    if (mode == QUEST_MODE_READY) {
        _battle->countDownForTurnMode();
    } else if (mode == QUEST_MODE_PLAYER_TURN) {
        if (groupSelect != _lastGroupSelect) {
            _battle->resetSelectPeaceState();
            resetVariable();
        }
        const float r = updatePuzzle();
        if (r >= 0.0f) _countdown = remainder + r;
        _lastGroupSelect = groupSelect;
    }
    _lastQuestMode = mode;
}

float AutoBattleController::updatePuzzle() {
    // A controller made for the board analysis alone has no battle to play.
    if (!_battle) return -1.0f;
    const float hp = _battle->getPlayerHpRate();
    const bool groupSelect = _battle->isGroupSelect();
    if (_pendingPieces.empty() && isUseSkill() && !groupSelect && hp <= kSkillHpRate) {
        for (QuestPlayer* prince : _battle->getPlayerList()) {
            if (!prince || !prince->isSkillMax() || prince->hasSkillTargetKind(kSealKind) ||
                prince->hasSkillTargetKind(kParalysisKind))
                continue;
            _battle->onExecPlayerSkill(prince, QuestBattle::ownSkillOf(prince));
            return -1.0f;
        }
    }
    // Recovery, hideout and bomb pieces are taken at any step, a chain being traced or not.
    if (PeaceView* recovery = getFirstPieceOf(PIECE_KIND_RECOVERY); recovery && hp <= kSkillHpRate) {
        _battle->selectPiece(recovery);
        _battle->addRecoveryPeaceCounter(_battle->getSelTargetPeaceCount());
        finalizePuzzle();
        return -1.0f;
    }
    if (PeaceView* hideout = getFirstPieceOf(PIECE_KIND_HIDEOUT)) {
        _battle->selectPiece(hideout);
        engine::Vec2 at(static_cast<float>(hideout->column), static_cast<float>(hideout->row));
        _battle->executeCommand(QuestBattle::COMMAND_HIDEOUT_PIECE, &at);
        finalizePuzzle();
        return -1.0f;
    }
    if (PeaceView* bomb = getBombPiece()) {
        _battle->selectPiece(bomb);
        engine::Vec2 at(static_cast<float>(bomb->column), static_cast<float>(bomb->row));
        _battle->executeCommand(QuestBattle::COMMAND_BOMB, &at);
        finalizePuzzle();
        return -1.0f;
    }
    if (_pendingPieces.empty()) {
        // Every group is listed only for the flick line and the rainbows; otherwise the
        // target group's members are all the move reads.
        std::vector<int> chain;
        if (groupSelect) {
            chain = getBoardTargetGroup(_battle->getPeaceViewList());
        } else {
            if (_battle->isActiveFlick()) {
                auto [pieces, direction] = selectFlickPiece(boardGroups());
                if (!pieces.empty())
                    _battle->selectFlickPiece(pieces, direction, cellOf(pieces.front()),
                                              cellOf(pieces.back()));
                finalizePuzzle();
                return -1.0f;
            }
            const std::vector<PeaceView*> rainbows = getAllPieceOf(PIECE_KIND_RAINBOW);
            if (rainbows.empty()) {
                chain = findChainPath(getBoardTargetGroup(_battle->getPeaceViewList()));
            } else {
                const std::vector<PieceGroup>& groups = boardGroups();
                const std::vector<int> pair = getAllClearPair(rainbows, groups);
                if (pair.size() == 2) {
                    chain = selectAllClearPiece(groups, pair[0], pair[1]);
                } else if (const std::vector<int> singles = getSingleClearRainbowPiece(rainbows, groups);
                           !singles.empty()) {
                    chain = selectSingleClearPiece(groups, singles);
                } else if (const int target = selectTargetGroupIndex(groups); target >= 0) {
                    chain = findChainPath(groups[static_cast<std::size_t>(target)].members);
                }
            }
        }
        const std::vector<PeaceView*> pieces = piecesOf(chain);
        _pendingPieces.assign(pieces.begin(), pieces.end());
        if (_pendingPieces.empty()) {
            if (PeaceView* recovery = getFirstPieceOf(PIECE_KIND_RECOVERY)) {
                _battle->selectPiece(recovery);
                _battle->addRecoveryPeaceCounter(_battle->getSelTargetPeaceCount());
                finalizePuzzle();
            } else {
                _battle->executeCommand(QuestBattle::COMMAND_NO_MOVE, nullptr);
            }
            return -1.0f;
        }
    }

    if (groupSelect) {
        std::vector<PeaceView*> pieces;
        for (const auto& p : _pendingPieces)
            if (isOnBoard(p.get())) pieces.push_back(p.get());
        _pendingPieces.clear();
        _battle->selectFeverPieces(pieces);
        finalizePuzzle();
        return -1.0f;
    }
    engine::RefPtr<PeaceView> next = _pendingPieces.front();
    _pendingPieces.erase(_pendingPieces.begin());
    // A piece that left the board since the chain was chosen ends the chain where it is.
    if (!isOnBoard(next.get())) {
        finalizePuzzle();
        return -1.0f;
    }
    _battle->selectPiece(next.get());
    _battle->showPieceLine();
    _battle->showHitGuideEffect();
    const int selected = _battle->getSelTargetPeaceCount();
    PelmoraSoundManager::getInstance()->playSE("13003", false, static_cast<float>((selected - 1) * 100));
    if (_pendingPieces.empty() || (_timer && _timer->getRemainingFrames() <= 1)) {
        finalizePuzzle();
        return -1.0f;
    }
    return 1.0f;
}

void AutoBattleController::finalizePuzzle() {
    if (!_battle) return;
    const bool groupSelect = _battle->isGroupSelect();
    if (!groupSelect) PelmoraSoundManager::getInstance()->playSE("13004", false, 0.0f);
    _battle->doCheckResultAction();
    bool show = false;
    const int recovery = _battle->getPopRecoveryPointValue(1, &show);
    if (show) _battle->popRecoveryPointEffect(recovery);
    _battle->resetSelectPeaceState();
    if (groupSelect) _battle->selectGroup();
    if (_timer) _timer->logClearPiece();
    _battle->setHintMode(false);
    resetVariable();
}

void AutoBattleController::resetVariable() {
    if (_battle) _battle->clearSelectedPieces();
    _pendingPieces.clear();
}

// --- board analysis ---

int AutoBattleController::getPieceIndex(const PeaceView* piece) const {
    return piece ? piece->row + piece->column * _rows : -1;
}

std::pair<int, int> AutoBattleController::getPiecePoint(int index) const {
    if (_rows <= 0) return {0, 0};
    return {index / _rows, index % _rows};
}

int AutoBattleController::shiftIndex(int index, int direction) const {
    const auto [x, y] = getPiecePoint(index);
    int nx = x, ny = y;
    switch (direction) {
    case DIRECTION_UP:
        if (y < 2) return -1;
        ny = y - 2;
        break;
    case DIRECTION_UP_RIGHT:
        if (x >= _columns - 1 || y < 1) return -1;
        nx = x + 1;
        ny = y - 1;
        break;
    case DIRECTION_DOWN_RIGHT:
        if (x >= _columns - 1 || y >= _rows - 1) return -1;
        nx = x + 1;
        ny = y + 1;
        break;
    case DIRECTION_DOWN:
        if (y >= _rows - 2) return -1;
        ny = y + 2;
        break;
    case DIRECTION_DOWN_LEFT:
        if (x < 1 || y >= _rows - 1) return -1;
        nx = x - 1;
        ny = y + 1;
        break;
    case DIRECTION_UP_LEFT:
        if (x < 1 || y < 1) return -1;
        nx = x - 1;
        ny = y - 1;
        break;
    default:
        return -1;
    }
    return ny + nx * _rows;
}

int AutoBattleController::neighbours(int index, std::array<int, 6>& out) const {
    int count = 0;
    for (int d = DIRECTION_UP; d <= DIRECTION_UP_LEFT; ++d)
        if (const int n = shiftIndex(index, d); n >= 0) out[static_cast<std::size_t>(count++)] = n;
    return count;
}

std::vector<int> AutoBattleController::getNeighborIndexList(int index) const {
    std::array<int, 6> list{};
    const int count = neighbours(index, list);
    return std::vector<int>(list.begin(), list.begin() + count);
}

bool AutoBattleController::isNeighbor(int a, int b) const {
    std::array<int, 6> list{};
    const int count = neighbours(a, list);
    return std::find(list.begin(), list.begin() + count, b) != list.begin() + count;
}

float AutoBattleController::getPieceDistance(int a, int b) const {
    const auto [ax, ay] = getPiecePoint(a);
    const auto [bx, by] = getPiecePoint(b);
    return static_cast<float>(std::abs(ax - bx) + std::abs(ay - by));
}

PeaceView* AutoBattleController::getFirstPieceOf(int kind) const {
    if (!_battle) return nullptr;
    for (PeaceView* p : _battle->getPeaceViewList())
        if (live(p) && p->kind == kind) return p;
    return nullptr;
}

std::vector<PeaceView*> AutoBattleController::getAllPieceOf(int kind) const {
    std::vector<PeaceView*> out;
    if (!_battle) return out;
    for (PeaceView* p : _battle->getPeaceViewList())
        if (live(p) && p->kind == kind) out.push_back(p);
    return out;
}

PeaceView* AutoBattleController::getBombPiece() const {
    // The first enhanced bomb, else the first bomb.
    if (!_battle) return nullptr;
    PeaceView* first = nullptr;
    for (PeaceView* p : _battle->getPeaceViewList()) {
        if (!live(p) || p->kind != PIECE_KIND_BOMB) continue;
        if (p->isEnhancedBomb()) return p;
        if (!first) first = p;
    }
    return first;
}

int AutoBattleController::convertPrinceAttributeToPieceColor(int attr) {
    if (attr < 1 || attr > 5)
        throw std::runtime_error(
            "Invalid CardAttr detected, in AutoBattleController::convertPrinceAttributeToPieceColor.");
    return attr - 1;
}

void AutoBattleController::loadPartyColorAndAttack(const std::map<int, int>& attackByColor) {
    _partyAttack.clear();
    for (int c = 0; c <= 4; ++c)
        _partyAttack[c] = 0;
    for (const auto& [color, attack] : attackByColor)
        _partyAttack[color] += attack;
    for (int c = 0; c <= 4; ++c)
        _attackOfColour[static_cast<std::size_t>(c)] = _partyAttack[c];
    _attackLoaded = true;
}

bool AutoBattleController::isOnBoard(const PeaceView* piece) const {
    if (!_battle || !live(piece) || !piece->getParent()) return false;
    const std::vector<PeaceView*>& board = _battle->getPeaceViewList();
    return std::find(board.begin(), board.end(), piece) != board.end();
}

int AutoBattleController::partyAttackOf(int colorType) {
    // Other colours go through the map, which learns them as before.
    if (_attackLoaded && colorType >= 0 && colorType <= 4)
        return _attackOfColour[static_cast<std::size_t>(colorType)];
    return _partyAttack[colorType];
}

int AutoBattleController::calculateSortScore(int colorType, int count) {
    const int attack = partyAttackOf(colorType);
    // Wraps like the 32-bit arithmetic it mirrors.
    const std::uint32_t score = static_cast<std::uint32_t>(count) * 1000000u +
                                (attack > 0 ? 1000000000u : 0u) + static_cast<std::uint32_t>(attack);
    return static_cast<int>(score);
}

std::vector<AutoBattleController::PieceGroup> AutoBattleController::getPieceGroup() const {
    return boardGroups();
}

const std::vector<AutoBattleController::PieceGroup>& AutoBattleController::boardGroups() const {
    if (!_battle) {
        _scratchGroups.clear();
        return _scratchGroups;
    }
    return getBoardPieceGroup(_battle->getPeaceViewList());
}

std::size_t AutoBattleController::tableSize() const {
    if (_columns <= 0 || _rows <= 0) return 0;
    return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
}

const std::vector<AutoBattleController::CellNeighbours>& AutoBattleController::neighbourTable() const {
    const std::size_t size = tableSize();
    if (_neighbourTable.size() != size) {
        // Places past a cell's count hold the table's size, a cell outside it: findChainPath
        // reads all six.
        CellNeighbours none;
        none.cells.fill(static_cast<int>(size));
        _neighbourTable.assign(size, none);
        for (std::size_t cell = 0; cell < size; ++cell)
            _neighbourTable[cell].count = neighbours(static_cast<int>(cell), _neighbourTable[cell].cells);
    }
    return _neighbourTable;
}

const AutoBattleController::HalfCells& AutoBattleController::halfCells() const {
    const std::size_t size = tableSize();
    HalfCells& halves = _halfCells;
    if (size > kSetCells) {
        halves = HalfCells{};
    } else if (halves.slotOf.size() != size) {
        // A step changes a cell's column and row by two in all, so it stays in its half.
        const std::vector<CellNeighbours>& around = neighbourTable();
        halves.slotOf.assign(size, 0);
        halves.cellOf.assign(kSetCells, -1);
        halves.near.assign(kSetCells, 0);
        halves.steps.assign(kSetCells, {});
        for (std::size_t cell = 0; cell < size; ++cell) {
            const auto [x, y] = getPiecePoint(static_cast<int>(cell));
            const std::size_t slot = static_cast<std::size_t>((x + y) % 2) * 64 + cell / 2;
            halves.slotOf[cell] = static_cast<std::uint8_t>(slot);
            halves.cellOf[slot] = static_cast<int>(cell);
            halves.steps[slot].fill(static_cast<std::uint8_t>(cell / 2));
            for (int i = 0; i < around[cell].count; ++i) {
                const int step = around[cell].cells[static_cast<std::size_t>(i)] / 2;
                halves.near[slot] |= std::uint64_t{1} << step;
                halves.steps[slot][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(step);
            }
        }
    }
    return halves;
}

namespace {

// Colour types the cell sets keep apart (0 to kSetColours - 1); others take the joins.
constexpr int kSetColours = 8;

// Set bits of a word, without the popcount instruction the build lacks, nor a branch.
int bitCount(std::uint64_t set) {
    set -= (set >> 1) & 0x5555555555555555u;
    set = (set & 0x3333333333333333u) + ((set >> 2) & 0x3333333333333333u);
    set = (set + (set >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((set * 0x0101010101010101u) >> 56);
}

} // namespace

// The cells of a table of kSetCells cells or fewer by half and colour type, as bits of the
// halves' words.
struct AutoBattleController::ColourSets {
    const std::uint8_t* slotOf;
    std::array<std::array<std::uint64_t, kSetColours>, 2> ofColour{};
    std::array<std::uint64_t, 2> all{};

    explicit ColourSets(const HalfCells& halves) : slotOf(halves.slotOf.data()) {}
    // False for a colour type the sets do not keep. A second piece on a cell takes it over,
    // as in the map.
    bool add(std::size_t cell, int color) {
        if (color < 0 || color >= kSetColours) return false;
        const std::size_t slot = slotOf[cell];
        const std::size_t half = slot / 64;
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        if (all[half] & bit)
            for (std::uint64_t& set : ofColour[half])
                set &= ~bit;
        ofColour[half][static_cast<std::size_t>(color)] |= bit;
        all[half] |= bit;
        return true;
    }
};

const std::vector<AutoBattleController::PieceGroup>&
AutoBattleController::getBoardPieceGroup(const std::vector<PeaceView*>& board) const {
    std::vector<PieceGroup>& groups = _scratchGroups;
    // Runs on every automatic move: the cells go straight into colour sets, or when the
    // sets cannot hold them into a board-sized table, the last piece on a cell winning as
    // in the map; a piece off the table takes the map.
    const std::size_t size = tableSize();
    bool inSets = size > 0 && size <= kSetCells;
    ColourSets sets(halfCells());
    bool fits = size > 0;
    for (const PeaceView* p : board) {
        if (!live(p) || p->kind != PIECE_KIND_NORMAL) continue;
        const int index = getPieceIndex(p);
        if (index < 0 || static_cast<std::size_t>(index) >= size || p->colorType == kNoCell) {
            fits = false;
            break;
        }
        inSets = inSets && sets.add(static_cast<std::size_t>(index), p->colorType);
    }
    if (fits && inSets) {
        groupsOfSets(sets, groups);
        return groups;
    }
    if (fits) {
        std::vector<int>& colours = _scratchColours;
        colours.assign(size, kNoCell);
        for (const PeaceView* p : board)
            if (live(p) && p->kind == PIECE_KIND_NORMAL)
                colours[static_cast<std::size_t>(getPieceIndex(p))] = p->colorType;
        groupsOfTable(colours, groups);
        return groups;
    }
    std::map<int, int> cells;
    for (const PeaceView* p : board)
        if (live(p) && p->kind == PIECE_KIND_NORMAL) cells[getPieceIndex(p)] = p->colorType;
    groups = getPieceGroup(cells);
    return groups;
}

namespace {

// A new group at the end of groups, with a spare member list when there is one.
[[gnu::noinline]] void addGroup(std::vector<AutoBattleController::PieceGroup>& groups,
                                std::vector<std::vector<int>>& spare) {
    groups.emplace_back();
    if (!spare.empty()) {
        groups.back().members = std::move(spare.back());
        spare.pop_back();
    }
}

} // namespace

std::vector<int>& AutoBattleController::openGroup(std::vector<PieceGroup>& groups, std::size_t& count,
                                                  int color) const {
    // Once per group of every move: the rare growth stays out of line.
    if (count == groups.size()) addGroup(groups, _spareMembers);
    PieceGroup& group = groups[count++];
    group.colorType = color;
    group.members.clear();
    return group.members;
}

void AutoBattleController::closeGroups(std::vector<PieceGroup>& groups, std::size_t count) const {
    for (std::size_t i = count; i < groups.size(); ++i)
        if (groups[i].members.capacity() > 0) _spareMembers.push_back(std::move(groups[i].members));
    groups.resize(count);
}

void AutoBattleController::groupsOfSets(const ColourSets& sets, std::vector<PieceGroup>& groups) const {
    // Each group is the flood of its lowest cell left through the cells of its colour in its
    // half, one cell's neighbour set at a time: groups in the order of their lowest cell,
    // members ascending (within a half, bit order is cell order), what the search of a cell
    // map answers. The last answer's member lists are filled again, so that a move allocates
    // no groups once the lists have grown.
    const HalfCells& halves = halfCells();
    const std::uint64_t* near = halves.near.data();
    const int* cellOf = halves.cellOf.data();
    std::array<std::uint64_t, 2> left = sets.all;
    std::size_t count = 0;
    while (left[0] | left[1]) {
        std::size_t half = left[0] ? 0 : 1;
        if (left[0] && left[1] && cellOf[64 + __builtin_ctzll(left[1])] < cellOf[__builtin_ctzll(left[0])])
            half = 1;
        const std::uint64_t* ofColour = sets.ofColour[half].data();
        const std::uint64_t* halfNear = near + half * 64;
        const int first = __builtin_ctzll(left[half]);
        int color = 0;
        while (!((ofColour[color] >> first) & 1))
            ++color;
        const std::uint64_t same = ofColour[color];
        std::uint64_t group = std::uint64_t{1} << first;
        for (std::uint64_t todo = group; todo;) {
            const std::uint64_t grown = halfNear[__builtin_ctzll(todo)] & same & ~group;
            todo &= todo - 1;
            group |= grown;
            todo |= grown;
        }
        left[half] &= ~group;
        std::vector<int>& members = openGroup(groups, count, color);
        const int* cells = cellOf + half * 64;
        for (std::uint64_t g = group; g; g &= g - 1)
            members.push_back(cells[__builtin_ctzll(g)]);
    }
    closeGroups(groups, count);
}

const std::vector<int>& AutoBattleController::getBoardTargetGroup(const std::vector<PeaceView*>& board) {
    // Runs on every automatic move: no member list but the target's is made. A board the
    // colour sets cannot hold, or with pieces of two colours on a cell, takes the groups'
    // own search.
    std::vector<int>& members = _targetMembers;
    members.clear();
    _targetHalf = 2;
    const std::size_t size = tableSize();
    if (size > 0 && size <= kSetCells) {
        // The pieces are apart in memory and seldom in cache: their loads are started
        // together rather than one by one as the loop below reaches them. The fields read
        // share a line.
        for (const PeaceView* p : board)
            if (p) __builtin_prefetch(&p->colorType);
        const HalfCells& halves = halfCells();
        const std::uint8_t* slotOf = halves.slotOf.data();
        const int rows = _rows;
        ColourSets sets(halves);
        bool inSets = true;
        for (const PeaceView* p : board) {
            // One test for the two, which the compiler would not merge.
            if (!p || (p->erasing | (p->kind != PIECE_KIND_NORMAL))) continue;
            // A negative index or colour reads as a large one.
            const unsigned index = static_cast<unsigned>(p->row + p->column * rows);
            const unsigned color = static_cast<unsigned>(p->colorType);
            if ((index >= size) | (color >= static_cast<unsigned>(kSetColours))) {
                inSets = false;
                break;
            }
            const unsigned slot = slotOf[index];
            sets.ofColour[slot / 64][color] |= std::uint64_t{1} << (slot % 64);
        }
        if (inSets) {
            // A cell in two colours' sets has two pieces on it, of which the groups' own
            // search keeps the later; two of one colour on a cell group as one would.
            std::uint64_t twice = 0;
            for (std::size_t half = 0; half < 2; ++half)
                for (const std::uint64_t set : sets.ofColour[half]) {
                    twice |= sets.all[half] & set;
                    sets.all[half] |= set;
                }
            if (!twice) {
                targetOfSets(sets, members);
                return members;
            }
        }
    }
    const std::vector<PieceGroup>& groups = getBoardPieceGroup(board);
    if (const int target = selectTargetGroupIndex(groups); target >= 0)
        members = groups[static_cast<std::size_t>(target)].members;
    return members;
}

void AutoBattleController::targetOfSets(const ColourSets& sets, std::vector<int>& members) {
    // The groups are floods of each half's colour sets, as in groupsOfSets but in another
    // order: of groups with the same score the one whose lowest cell comes first wins,
    // which is the first of them in groupsOfSets' order.
    const HalfCells& halves = halfCells();
    int bestScore = 0, bestFirst = -1;
    std::size_t bestHalf = 0;
    std::uint64_t best = 0;
    // A group has no more cells than its set has left. Once the best score those could make
    // is below the best found, the rest of the set cannot hold the target. Only colours whose
    // attack the table holds are judged so: scoring another one teaches the map its attack.
    auto cannotWin = [&](int color, int cellsLeft) {
        if (cellsLeft < 3) return true;
        if (bestFirst < 0 || !_attackLoaded || color > 4) return false;
        // The score wraps like 32-bit arithmetic: it grows with the count unless it wraps
        // past the largest int between 3 cells and these.
        const int top = calculateSortScore(color, cellsLeft);
        return top < bestScore && calculateSortScore(color, 3) <= top;
    };
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t* near = halves.near.data() + half * 64;
        const int* cells = halves.cellOf.data() + half * 64;
        for (int color = 0; color < kSetColours; ++color) {
            const std::uint64_t set = sets.ofColour[half][static_cast<std::size_t>(color)];
            // The attack table learns every colour on the board, as scoring each group does.
            if (set) partyAttackOf(color);
            int cellsLeft = bitCount(set);
            for (std::uint64_t left = set; left && !cannotWin(color, cellsLeft);) {
                // Grown a ring of cells at a time.
                std::uint64_t group = left & (~left + 1);
                int count = 0;
                for (std::uint64_t ring = group; ring;) {
                    std::uint64_t grown = 0;
                    for (std::uint64_t r = ring; r; r &= r - 1) {
                        ++count;
                        grown |= near[static_cast<unsigned>(__builtin_ctzll(r))];
                    }
                    ring = grown & left & ~group;
                    group |= ring;
                }
                left &= ~group;
                cellsLeft -= count;
                if (count < 3) continue;
                const int score = calculateSortScore(color, count);
                const int first = cells[__builtin_ctzll(group)];
                if (bestFirst < 0 || score > bestScore || (score == bestScore && first < bestFirst)) {
                    bestScore = score;
                    bestFirst = first;
                    bestHalf = half;
                    best = group;
                }
            }
        }
    }
    if (bestFirst >= 0) {
        _targetSet = best;
        _targetHalf = static_cast<unsigned>(bestHalf);
    }
    const int* cells = halves.cellOf.data() + bestHalf * 64;
    for (; best; best &= best - 1)
        members.push_back(cells[__builtin_ctzll(best)]);
}

void AutoBattleController::groupsOfTable(const std::vector<int>& colours,
                                         std::vector<PieceGroup>& groups) const {
    // Groups in the order of their lowest cell, members ascending: what the search of a
    // cell map answers. Either as floods of colour sets, or by joins: one pass joins each
    // cell to its same-coloured neighbours before it, each set named by its lowest cell; a
    // second pass lists the cells in order into their sets, so that no list needs sorting.
    const std::size_t size = colours.size();
    if (size == tableSize() && size <= kSetCells) {
        ColourSets sets(halfCells());
        bool inSets = true;
        for (std::size_t cell = 0; cell < size && inSets; ++cell)
            inSets = colours[cell] == kNoCell || sets.add(cell, colours[cell]);
        if (inSets) {
            groupsOfSets(sets, groups);
            return;
        }
    }
    // Callers pass a board-sized table, as large as the neighbour table.
    const std::vector<CellNeighbours>& around = neighbourTable();
    std::vector<int>& root = _scratchRoot;
    root.assign(size, -1);
    auto rootOf = [&root](int cell) {
        while (root[static_cast<std::size_t>(cell)] != cell) {
            const int up = root[static_cast<std::size_t>(root[static_cast<std::size_t>(cell)])];
            root[static_cast<std::size_t>(cell)] = up;
            cell = up;
        }
        return cell;
    };
    for (std::size_t cell = 0; cell < size; ++cell) {
        const int color = colours[cell];
        if (color == kNoCell) continue;
        root[cell] = static_cast<int>(cell);
        const CellNeighbours& next = around[cell];
        for (int i = 0; i < next.count; ++i) {
            const std::size_t n = static_cast<std::size_t>(next.cells[static_cast<std::size_t>(i)]);
            if (n >= cell || colours[n] != color) continue;
            const int a = rootOf(static_cast<int>(cell));
            const int b = rootOf(static_cast<int>(n));
            if (a < b) {
                root[static_cast<std::size_t>(b)] = a;
            } else if (b < a) {
                root[static_cast<std::size_t>(a)] = b;
            }
        }
    }
    // A set's lowest cell comes first in the walk: it opens the set's group there.
    std::vector<int>& groupOf = _scratchGroupOf;
    groupOf.assign(size, -1);
    std::size_t count = 0;
    for (std::size_t cell = 0; cell < size; ++cell) {
        if (colours[cell] == kNoCell) continue;
        const std::size_t r = static_cast<std::size_t>(rootOf(static_cast<int>(cell)));
        if (r == cell) {
            groupOf[cell] = static_cast<int>(count);
            openGroup(groups, count, colours[cell]);
        }
        groups[static_cast<std::size_t>(groupOf[r])].members.push_back(static_cast<int>(cell));
    }
    closeGroups(groups, count);
}

std::vector<AutoBattleController::PieceGroup>
AutoBattleController::getPieceGroup(const std::map<int, int>& cells) const {
    const std::size_t size = tableSize();
    if (size > 0 && !cells.empty() && cells.begin()->first >= 0 &&
        static_cast<std::size_t>(cells.rbegin()->first) < size) {
        // A colour that reads as an empty cell in the table takes the map's search.
        std::vector<int>& colours = _scratchColours;
        colours.assign(size, kNoCell);
        bool fits = true;
        for (auto it = cells.begin(); fits && it != cells.end(); ++it) {
            fits = it->second != kNoCell;
            colours[static_cast<std::size_t>(it->first)] = it->second;
        }
        if (fits) {
            groupsOfTable(colours, _scratchGroups);
            return _scratchGroups;
        }
    }
    std::vector<PieceGroup> groups;
    std::set<int> grouped;
    for (const auto& [cell, color] : cells) {
        if (grouped.count(cell)) continue;
        std::vector<int> members = findPieceGroup(cells, cell, {});
        std::sort(members.begin(), members.end());
        grouped.insert(members.begin(), members.end());
        groups.push_back({color, std::move(members)});
    }
    return groups;
}

std::vector<int> AutoBattleController::findPieceGroup(const std::map<int, int>& cells, int start,
                                                      std::vector<int> group) const {
    group.push_back(start);
    const int color = cells.at(start);
    std::array<int, 6> list{};
    const int count = neighbours(start, list);
    for (int i = 0; i < count; ++i) {
        const int n = list[static_cast<std::size_t>(i)];
        auto it = cells.find(n);
        if (it == cells.end() || it->second != color || contains(group, n)) continue;
        group = findPieceGroup(cells, n, std::move(group));
    }
    return group;
}

int AutoBattleController::getPieceGroupIndex(const std::vector<PieceGroup>& groups, int index) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (contains(groups[i].members, index)) return static_cast<int>(i);
    return -1;
}

int AutoBattleController::getPieceColor(int index, const std::vector<PieceGroup>& groups) {
    const int g = getPieceGroupIndex(groups, index);
    return g < 0 ? PEACE_COLOR_NONE : groups[static_cast<std::size_t>(g)].colorType;
}

std::vector<int> AutoBattleController::getNeighborGroupIndex(const std::vector<PieceGroup>& groups,
                                                             int index) const {
    std::vector<int> out;
    for (int n : getNeighborIndexList(index)) {
        const int g = getPieceGroupIndex(groups, n);
        if (g >= 0 && !contains(out, g)) out.push_back(g);
    }
    return out;
}

int AutoBattleController::selectTargetGroupIndex(const std::vector<PieceGroup>& groups) {
    int best = -1;
    int bestScore = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Every group is scored, so the attack table learns each colour it meets; only groups
        // of three or more can be the target.
        const int score = calculateSortScore(groups[i].colorType, static_cast<int>(groups[i].members.size()));
        if (groups[i].members.size() < 3) continue;
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

std::map<int, std::vector<int>>
AutoBattleController::createNeighborIndexMap(const std::vector<int>& members) const {
    std::map<int, std::vector<int>> map;
    for (int m : members) {
        std::vector<int>& list = map[m];
        std::array<int, 6> around{};
        const int count = neighbours(m, around);
        for (int i = 0; i < count; ++i)
            if (contains(members, around[static_cast<std::size_t>(i)]))
                list.push_back(around[static_cast<std::size_t>(i)]);
    }
    return map;
}

namespace {

// The depth-first walk of findPath on one path that grows and shrinks in place: each depth
// keeps its two answer buffers, so a walk copies only where an answer is handed up.
class PathWalk {
public:
    using NeighbourMap = std::map<int, std::vector<int>>;
    explicit PathWalk(const NeighbourMap& neighbourMap) : _map(neighbourMap), _goal(neighbourMap.size()) {}

    std::vector<int>& path() { return _path; }

    // What findPath answers for path(), into out; path() is as it was afterwards.
    void walk(AutoBattleController::FindPathLimiter& limiter, std::vector<int>& out) {
        constexpr int kLimit = kPathDeadEndLimit;
        if (limiter.count >= kLimit || _path.empty()) {
            out = _path;
            return;
        }
        // A level per path length, made when first reached; the deeper ones it makes later
        // leave it where it is.
        while (_levels.size() <= _path.size())
            _levels.emplace_back();
        Level& level = _levels[_path.size()];
        level.longest.clear();
        bool remembered = false;
        auto it = _map.find(_path.back());
        if (it != _map.end()) {
            for (int n : it->second) {
                if (contains(_path, n)) continue;
                _path.push_back(n);
                if (_path.size() == _goal) {
                    out = _path;
                    _path.pop_back();
                    return;
                }
                walk(limiter, level.sub);
                _path.pop_back();
                if (level.sub.size() == _goal) {
                    out = level.sub;
                    return;
                }
                if (level.sub.size() > level.longest.size()) {
                    std::swap(level.longest, level.sub);
                    remembered = true;
                }
                if (limiter.count >= kLimit) break;
            }
        }
        if (remembered) {
            out = level.longest;
            return;
        }
        const int length = static_cast<int>(_path.size());
        if (length > limiter.longest) {
            limiter.longest = length;
            limiter.count = 1;
        } else if (length == limiter.longest) {
            ++limiter.count;
        }
        out = _path;
    }

private:
    struct Level {
        std::vector<int> longest;
        std::vector<int> sub;
    };
    const NeighbourMap& _map;
    std::size_t _goal;
    std::deque<Level> _levels;
    std::vector<int> _path;
};

} // namespace

std::vector<int>
AutoBattleController::startFindPath(const std::map<int, std::vector<int>>& neighbourMap) const {
    if (neighbourMap.empty()) return {};
    std::vector<int> order;
    for (const auto& [m, list] : neighbourMap)
        order.push_back(m);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return neighbourMap.at(a).size() < neighbourMap.at(b).size(); });
    FindPathLimiter limiter;
    std::vector<int> best;
    PathWalk walk(neighbourMap);
    std::vector<int> path;
    for (int m : order) {
        walk.path().assign(1, m);
        walk.walk(limiter, path);
        if (path.size() == neighbourMap.size()) return path;
        if (path.size() > best.size()) best = path;
        if (limiter.count >= kPathDeadEndLimit) break;
    }
    return best;
}

namespace {

// Members on the path are bits of one word, one of them the walk's mark for no link.
constexpr std::size_t kMaxChainMembers = 64;
// Steps of a walk before a dead end of the longest length found asks for the blocks' cap.
constexpr int kBlocksAfterSteps = 48;

// PathWalk on members numbered as bits of a word, in the members' order, with their links in a
// flat table, with the path in an array and its members in a bit set: the same answer and the
// same limiter. What findPath's
// levels hand up is always the first of the longest dead ends below them, so the walk keeps
// only that: the first dead end of the greatest length met, the one that set the limiter's
// length. A branch that cannot reach that length is not entered: none of its dead ends could
// change the limiter or the answer, nor can it pass every member. Once a dead end is as long
// as any path can be, the search ends: no later one could be longer.
// A member's links in direction order: six places, those past the links' count holding a number
// that is never off the path (the member itself, or one outside the members).
template <class Links> const std::array<int, 6>& stepsOf(const Links& links) {
    return links.cells;
}
const std::array<std::uint8_t, 6>& stepsOf(const std::array<std::uint8_t, 6>& links) {
    return links;
}

template <class Links> class ChainWalk {
public:
    // members: the members' bits, n of them; near: each member's neighbours as a set, which
    // may hold bits outside the members; byLinks: the members by their number of links.
    ChainWalk(const Links* links, const std::uint64_t* near, std::uint64_t members, int n,
              const std::array<std::uint64_t, 7>& byLinks)
        : _links(links), _near(near), _members(members), _n(n), _cap(n) {
        capByTails(byLinks[1], byLinks[2]);
    }

    // One start of startFindPath; true when the search ends here (a path through every
    // member, a dead end as long as any path can be, or the limiter's last dead end).
    bool walk(int start, AutoBattleController::FindPathLimiter& limiter) {
        _path[0] = static_cast<std::uint8_t>(start);
        // Whatever is not a member counts as on the path, so that no step leads to it.
        if (dive(start, bit(start) | ~_members, 1, limiter)) return true;
        if (_length < _cap && !_blocksTried) {
            _blocksTried = true;
            capByBlocks();
        }
        return _length >= _cap;
    }

    // The answer as member numbers.
    const std::uint8_t* best() const { return _best.data(); }
    int length() const { return _length; }

    // After starts `done` have each been walked to the end: true when no path can still be
    // longer than the best. A longer one would run from such a start, read backwards, so
    // both its ends lie outside `done` and every start it passes is inside it, between two
    // neighbours: a start left with fewer than two neighbours cannot be on it.
    bool outgrown(std::uint64_t done) const {
        std::uint64_t left = _members;
        for (bool dropped = true; dropped;) {
            dropped = false;
            for (std::uint64_t d = done & left; d; d &= d - 1) {
                const int v = __builtin_ctzll(d);
                const std::uint64_t near = _near[static_cast<std::size_t>(v)] & left;
                if ((near & (near - 1)) == 0) {
                    left &= ~bit(v);
                    dropped = true;
                }
            }
        }
        for (std::uint64_t rest = left; rest;) {
            int size = 0;
            const std::uint64_t part = spread(__builtin_ctzll(rest), ~left, size);
            rest &= ~part;
            const std::uint64_t ends = part & ~done;
            if (size > _length && (ends & (ends - 1)) != 0) return false;
        }
        return true;
    }

private:
    static std::uint64_t bit(int member) { return std::uint64_t{1} << member; }

    // The walk on from v, the path's last member (`on`: the path, `depth` members long).
    // Recursive: a level's cursor and part stay in registers.
    bool dive(int v, std::uint64_t on, int depth, AutoBattleController::FindPathLimiter& limiter) {
        constexpr int kLimit = kPathDeadEndLimit;
        // The next steps off the path in link order, gathered without a branch on each
        // link, which no predictor can guess: places past the count are on the path.
        // One step or none needs no order.
        std::array<int, 6> next;
        int steps = 0;
        const std::uint64_t free = _near[static_cast<std::size_t>(v)] & ~on;
        if (free & (free - 1)) {
            const auto& links = stepsOf(_links[v]);
            for (std::size_t k = 0; k < 6; ++k) {
                const int n = links[k];
                next[static_cast<std::size_t>(steps)] = n;
                steps += static_cast<int>(~(on >> n) & 1);
            }
        } else if (free) {
            next[0] = __builtin_ctzll(free);
            steps = 1;
        }
        // The part of the members off the path that the last next step lies in.
        std::uint64_t part = 0;
        int partCount = 0;
        bool partWhole = false;
        for (int k = 0; k < steps; ++k) {
            const int n = next[static_cast<std::size_t>(k)];
            if (depth + 1 == _n) {
                _path[static_cast<std::size_t>(depth)] = static_cast<std::uint8_t>(n);
                keep(depth + 1);
                return true;
            }
            if (const int wanted = limiter.longest - depth - 1; wanted > 0) {
                // The members a walk from n can still reach are n's part of those off the
                // path, the same for every next step of this level that lies in it. The
                // flood stops once it holds enough; a part found only in part is flooded
                // again when the length wanted has grown past it.
                if (!(part & bit(n)) || (!partWhole && partCount - 1 < wanted))
                    part = flood(n, on, wanted, partCount, partWhole);
                if (partCount - 1 < wanted) continue;
            }
            _path[static_cast<std::size_t>(depth)] = static_cast<std::uint8_t>(n);
            ++_steps;
            if (dive(n, on | bit(n), depth + 1, limiter)) return true;
        }
        if (steps > 0) return false;
        if (depth > limiter.longest) {
            limiter.longest = depth;
            limiter.count = 1;
            keep(depth);
        } else if (depth == limiter.longest) {
            ++limiter.count;
        } else {
            return false;
        }
        // The blocks' cap costs about what a short search does: only a long one asks for it.
        if (!_blocksTried && _steps >= kBlocksAfterSteps) {
            _blocksTried = true;
            capByBlocks();
        }
        // No later dead end can be longer, so none can change the answer.
        return depth >= _cap || limiter.count >= kLimit;
    }

    // A path's links each lie in one block (a largest part that no single member cuts), and
    // once it leaves a block through a member the block shares with the next, it cannot come
    // back: its blocks lie along one line of the tree of blocks and the members they share.
    // So it is no longer than the members of the heaviest such line. Blocks are found by one
    // depth-first walk (each member's earliest reach back), each as the walk leaves it.
    void capByBlocks() {
        if (_n < 3) return;
        std::array<int, kMaxChainMembers> order, low, up, open, trail, best, second;
        std::array<std::uint64_t, kMaxChainMembers> pending;
        for (std::uint64_t m = _members; m; m &= m - 1) {
            const std::size_t v = static_cast<std::size_t>(__builtin_ctzll(m));
            order[v] = -1;
            best[v] = second[v] = 0;
        }
        // longest: the heaviest line's members less one; best/second: the two heaviest lines
        // down from each member through the blocks that hang from it.
        int time = 0, longest = 0;
        // A walk from each member not yet reached: the members need not all be joined.
        for (std::uint64_t roots = _members; roots; roots &= roots - 1) {
            const int root = __builtin_ctzll(roots);
            const std::size_t ri = static_cast<std::size_t>(root);
            if (order[ri] >= 0) continue;
            int opened = 0, depth = 0;
            order[ri] = low[ri] = time++;
            up[ri] = -1;
            pending[ri] = _near[ri] & _members;
            open[static_cast<std::size_t>(opened++)] = root;
            trail[static_cast<std::size_t>(depth++)] = root;
            while (depth > 0) {
                const int v = trail[static_cast<std::size_t>(depth - 1)];
                const std::size_t vi = static_cast<std::size_t>(v);
                if (pending[vi]) {
                    const int w = __builtin_ctzll(pending[vi]);
                    const std::size_t wi = static_cast<std::size_t>(w);
                    pending[vi] &= pending[vi] - 1;
                    if (order[wi] < 0) {
                        order[wi] = low[wi] = time++;
                        up[wi] = v;
                        pending[wi] = _near[wi] & _members;
                        open[static_cast<std::size_t>(opened++)] = w;
                        trail[static_cast<std::size_t>(depth++)] = w;
                    } else if (w != up[vi]) {
                        low[vi] = std::min(low[vi], order[wi]);
                    }
                    continue;
                }
                --depth;
                const int p = up[vi];
                if (p < 0) break;
                const std::size_t pi = static_cast<std::size_t>(p);
                low[pi] = std::min(low[pi], low[vi]);
                if (low[vi] < order[pi]) continue;
                // A block: p and the members opened from v on; lines hang from all but p.
                int size = 1, a = 0, b = 0;
                for (int m = -1; m != v;) {
                    m = open[static_cast<std::size_t>(--opened)];
                    ++size;
                    const int line = best[static_cast<std::size_t>(m)];
                    if (line > a) {
                        b = a;
                        a = line;
                    } else if (line > b) {
                        b = line;
                    }
                }
                longest = std::max(longest, size - 1 + a + b);
                const int down = size - 1 + a;
                if (down > best[pi]) {
                    second[pi] = best[pi];
                    best[pi] = down;
                } else if (down > second[pi]) {
                    second[pi] = down;
                }
                longest = std::max(longest, best[pi] + second[pi]);
            }
        }
        _cap = std::min(_cap, longest + 1);
    }

    // A tail is a member with one link and the members of two links behind it, up to the
    // member of more links it hangs from. A path that enters a tail cannot leave it, so it
    // ends there: it touches two tails at most, and when those two hang from one member it
    // is no more than them and that member. (A tail that reaches a member with one link is
    // a whole line: no cap.)
    // ones, twos: the members with one link, with two.
    void capByTails(std::uint64_t ones, std::uint64_t twos) {
        std::array<int, kMaxChainMembers> length, from;
        int tails = 0, inTails = 0;
        for (std::uint64_t m = ones; m; m &= m - 1) {
            const int i = __builtin_ctzll(m);
            int back = i, at = __builtin_ctzll(_near[static_cast<std::size_t>(i)] & _members), size = 1;
            while ((twos >> at) & 1) {
                // The link not come from is the way on.
                const int next = __builtin_ctzll(_near[static_cast<std::size_t>(at)] & _members & ~bit(back));
                back = at;
                at = next;
                ++size;
            }
            if ((ones >> at) & 1) return;
            length[static_cast<std::size_t>(tails)] = size;
            from[static_cast<std::size_t>(tails++)] = at;
            inTails += size;
        }
        capByEnds(length.data(), from.data(), tails, inTails);
    }
    // Ends: parts of the members, none sharing a member, each joined to the rest through one
    // member only (`from`). A path that enters one cannot leave it. The longest path runs
    // through one end, through two apart, or through two and the member they share.
    void capByEnds(const int* length, const int* from, int ends, int inEnds) {
        if (ends < 2) return;
        int cap = 0;
        for (int a = 0; a < ends; ++a) {
            cap = std::max(cap, _n - inEnds + length[a]);
            for (int b = a + 1; b < ends; ++b)
                cap = std::max(cap, from[a] == from[b] ? length[a] + length[b] + 1
                                                       : _n - inEnds + length[a] + length[b]);
        }
        _cap = std::min(_cap, cap);
    }

    // The members off the path connected to `from` (itself included) and how many, or as
    // soon as they are more than `wanted`, the part of them found so far (whole: false).
    // Counted as the members are taken from the flood's queue, in one loop with one way out:
    // a flood cut short has found at least `count` members, which is more than `wanted`.
    std::uint64_t flood(int from, std::uint64_t on, int wanted, int& count, bool& whole) const {
        std::uint64_t seen = bit(from);
        std::uint64_t todo = seen;
        int taken = 0;
        do {
            const std::uint64_t fresh = _near[static_cast<std::size_t>(__builtin_ctzll(todo))] & ~on & ~seen;
            todo &= todo - 1;
            ++taken;
            seen |= fresh;
            todo |= fresh;
        } while (todo && taken <= wanted);
        count = taken;
        whole = todo == 0;
        return seen;
    }
    // The members outside `off` connected to `from` (itself included), and how many.
    std::uint64_t spread(int from, std::uint64_t off, int& count) const {
        // Counted bit by bit while the flood spreads: the build has no popcount instruction.
        std::uint64_t seen = bit(from);
        count = 1;
        for (std::uint64_t edge = _near[static_cast<std::size_t>(from)] & ~off & ~seen; edge;) {
            seen |= edge;
            std::uint64_t grow = 0;
            for (std::uint64_t e = edge; e; e &= e - 1) {
                ++count;
                grow |= _near[static_cast<std::size_t>(__builtin_ctzll(e))];
            }
            edge = grow & ~off & ~seen;
        }
        return seen;
    }
    void keep(int length) {
        std::copy(_path.begin(), _path.begin() + length, _best.begin());
        _length = length;
    }

    const Links* _links;
    const std::uint64_t* _near;
    std::uint64_t _members;
    int _n;
    // No path is longer.
    int _cap;
    bool _blocksTried = false;
    // Steps the walk has taken, over all its starts.
    int _steps = 0;
    int _length = 0;
    // Written for the depths in use before they are read.
    std::array<std::uint8_t, kMaxChainMembers> _path;
    std::array<std::uint8_t, kMaxChainMembers> _best;
};

// The walk of members (bits of `members`, n of them) from startFindPath's starts: by fewest
// links, ties in member order (a stable sort by link count).
template <class Links>
ChainWalk<Links> walkFromStarts(const Links* links, const std::uint64_t* near, std::uint64_t members, int n) {
    std::array<std::uint64_t, 7> byLinks{};
    for (std::uint64_t m = members; m; m &= m - 1) {
        const int v = __builtin_ctzll(m);
        byLinks[static_cast<std::size_t>(bitCount(near[v] & members))] |= std::uint64_t{1} << v;
    }
    ChainWalk<Links> walk(links, near, members, n, byLinks);
    AutoBattleController::FindPathLimiter limiter;
    bool over = false;
    std::uint64_t done = 0;
    for (std::size_t count = 0; count < byLinks.size() && !over; ++count)
        for (std::uint64_t starts = byLinks[count]; starts && !over; starts &= starts - 1) {
            const int start = __builtin_ctzll(starts);
            over = walk.walk(start, limiter);
            // The answer is the first longest dead end: once none can be longer, the starts
            // left cannot change it.
            done |= std::uint64_t{1} << start;
            over = over || walk.outgrown(done);
        }
    return walk;
}

} // namespace

std::vector<int> AutoBattleController::walkOneHalf(unsigned half, std::uint64_t set, std::size_t n) const {
    const HalfCells& halves = halfCells();
    const std::uint64_t* near = halves.near.data() + half * 64;
    const auto walk = walkFromStarts(halves.steps.data() + half * 64, near, set, static_cast<int>(n));
    const int* cells = halves.cellOf.data() + half * 64;
    std::vector<int> best(static_cast<std::size_t>(walk.length()));
    for (std::size_t i = 0; i < best.size(); ++i)
        best[i] = cells[walk.best()[i]];
    return best;
}

std::vector<int> AutoBattleController::findChainPath(const std::vector<int>& members) const {
    // Runs on every traced chain. The map's keys are the members in ascending order, so a
    // strictly ascending list of table cells numbers them as the map orders them; any other
    // list, or one too large for the bit sets, takes the maps.
    const std::size_t size = tableSize();
    const std::size_t n = members.size();
    // The target group the colour sets found is one half's ascending cells already.
    if (&members == &_targetMembers && _targetHalf < 2 && n > 0 && n < kMaxChainMembers)
        return walkOneHalf(_targetHalf, _targetSet, n);
    bool flat = size > 0 && n < kMaxChainMembers;
    for (std::size_t i = 0; flat && i < n; ++i)
        flat = members[i] >= 0 && static_cast<std::size_t>(members[i]) < size &&
               (i == 0 || members[i - 1] < members[i]);
    if (!flat) return startFindPath(createNeighborIndexMap(members));
    if (members.empty()) return {};
    // Members all in one half are numbered by their bits in its word, which keep their order,
    // and walk on the halves' own links: nothing is made for them.
    const HalfCells& halves = halfCells();
    if (!halves.slotOf.empty()) {
        const unsigned half = halves.slotOf[static_cast<std::size_t>(members[0])] / 64;
        std::uint64_t set = 0;
        bool oneHalf = true;
        for (const int m : members) {
            const unsigned slot = halves.slotOf[static_cast<std::size_t>(m)];
            oneHalf &= slot / 64 == half;
            set |= std::uint64_t{1} << (slot % 64);
        }
        if (oneHalf) return walkOneHalf(half, set, n);
    }
    // Each member's neighbours in the group, in direction order, as member numbers.
    const std::vector<CellNeighbours>& around = neighbourTable();
    std::vector<CellNeighbours>& links = _scratchLinks;
    if (links.size() < n) links.resize(n);
    // Left all -1 by each call: only the members' cells are set, and set back before
    // anything else can fail.
    std::vector<int>& memberOf = _scratchMemberOf;
    if (memberOf.size() != size + 1) memberOf.assign(size + 1, -1);
    for (std::size_t i = 0; i < n; ++i)
        memberOf[static_cast<std::size_t>(members[i])] = static_cast<int>(i);
    // Each member's links as a set.
    std::array<std::uint64_t, kMaxChainMembers> near;
    for (std::size_t i = 0; i < n; ++i) {
        const CellNeighbours& cell = around[static_cast<std::size_t>(members[i])];
        CellNeighbours& link = links[i];
        link.cells.fill(static_cast<int>(n));
        int count = 0;
        std::uint64_t linked = 0;
        // All six places, without a branch on whether each is a member's neighbour, which
        // no predictor can guess: a place past the cell's count holds a cell no member is
        // on, and places past the links' count hold n, which is no member.
        for (std::size_t k = 0; k < 6; ++k) {
            const int m = memberOf[static_cast<std::size_t>(cell.cells[k])];
            const int member = static_cast<int>(~static_cast<unsigned>(m) >> 31);
            link.cells[static_cast<std::size_t>(count)] = member ? m : static_cast<int>(n);
            count += member;
            linked |= static_cast<std::uint64_t>(member) << (m & 63);
        }
        link.count = count;
        near[i] = linked;
    }
    for (std::size_t i = 0; i < n; ++i)
        memberOf[static_cast<std::size_t>(members[i])] = -1;
    const std::uint64_t all = (std::uint64_t{1} << n) - 1;
    const auto walk = walkFromStarts(links.data(), near.data(), all, static_cast<int>(n));
    std::vector<int> best(static_cast<std::size_t>(walk.length()));
    for (std::size_t i = 0; i < best.size(); ++i)
        best[i] = members[walk.best()[i]];
    return best;
}

std::vector<int> AutoBattleController::findPath(const std::map<int, std::vector<int>>& neighbourMap,
                                                std::vector<int> path, FindPathLimiter& limiter) const {
    PathWalk walk(neighbourMap);
    walk.path() = std::move(path);
    std::vector<int> out;
    walk.walk(limiter, out);
    return out;
}

std::vector<int> AutoBattleController::getAllClearPair(const std::vector<PeaceView*>& rainbowPieces,
                                                       const std::vector<PieceGroup>& groups) const {
    const std::vector<int> rainbows = indicesOf(rainbowPieces);
    for (std::size_t i = 0; i < rainbows.size(); ++i) {
        for (std::size_t j = i + 1; j < rainbows.size(); ++j) {
            const int a = rainbows[i], b = rainbows[j];
            bool taken = isNeighbor(a, b);
            if (!taken) {
                const std::vector<int> ga = getNeighborGroupIndex(groups, a);
                const std::vector<int> gb = getNeighborGroupIndex(groups, b);
                for (int g : ga)
                    taken = taken || contains(gb, g);
            }
            if (taken) return {a, b};
        }
    }
    return {};
}

std::vector<int> AutoBattleController::selectAllClearPiece(const std::vector<PieceGroup>& groups, int a,
                                                           int b) const {
    if (isNeighbor(a, b)) return {a, b};
    const std::vector<int> neighboursOfB = getNeighborIndexList(b);
    std::vector<int> shared;
    for (int n : getNeighborIndexList(a)) {
        const int g = getPieceGroupIndex(groups, n);
        if (g < 0 || contains(shared, g)) continue;
        bool holdsB = false;
        for (int nb : neighboursOfB)
            holdsB = holdsB || contains(groups[static_cast<std::size_t>(g)].members, nb);
        if (holdsB) shared.push_back(g);
    }
    if (shared.empty()) return {};
    return findRainbowPath(groups[static_cast<std::size_t>(shared.back())].members, b, neighboursOfB, {a});
}

std::vector<int> AutoBattleController::findRainbowPath(const std::vector<int>& allowed, int target,
                                                       const std::vector<int>& goals,
                                                       std::vector<int> path) const {
    if (path.empty()) return {};
    if (contains(goals, path.back())) {
        path.push_back(target);
        return path;
    }
    std::vector<std::pair<int, float>> candidates;
    for (int n : getNeighborIndexList(path.back()))
        if (contains(allowed, n) && !contains(path, n))
            candidates.emplace_back(n, getPieceDistance(n, target));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& l, const auto& r) { return l.second < r.second; });
    for (const auto& [c, distance] : candidates) {
        std::vector<int> next = path;
        next.push_back(c);
        std::vector<int> r = findRainbowPath(allowed, target, goals, std::move(next));
        if (!r.empty()) return r;
    }
    return {};
}

std::vector<int>
AutoBattleController::getSingleClearRainbowPiece(const std::vector<PeaceView*>& rainbowPieces,
                                                 const std::vector<PieceGroup>& groups) const {
    std::vector<int> out;
    for (int r : indicesOf(rainbowPieces))
        if (!getNeighborGroupIndex(groups, r).empty()) out.push_back(r);
    return out;
}

std::vector<int> AutoBattleController::selectSingleClearPiece(const std::vector<PieceGroup>& groups,
                                                              const std::vector<int>& singles) {
    std::map<int, std::pair<int, int>> pairs;
    for (int s : singles)
        for (int n : getNeighborIndexList(s)) {
            const int color = getPieceColor(n, groups);
            if (color != PEACE_COLOR_NONE && !pairs.count(color)) pairs[color] = {s, n};
        }
    std::map<int, int> totals;
    for (int c = 0; c <= 4; ++c)
        totals[c] = 0;
    for (const PieceGroup& g : groups)
        totals[g.colorType] += static_cast<int>(g.members.size());
    std::vector<std::pair<int, int>> scored; // (colour, score)
    for (const auto& [color, total] : totals)
        scored.emplace_back(color, calculateSortScore(color, total));
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& l, const auto& r) { return l.second > r.second; });
    for (const auto& [color, score] : scored)
        if (auto it = pairs.find(color); it != pairs.end()) return {it->second.first, it->second.second};
    return {};
}

std::pair<std::vector<int>, SkillFlickState>
AutoBattleController::selectFlickLine(const std::vector<PieceGroup>& groups) {
    std::vector<int> best;
    SkillFlickState bestState = SKILL_FLICK_NONE;
    int bestScore = -1;
    auto judge = [&](int start, const std::function<int(int step)>& direction, SkillFlickState keepState,
                     SkillFlickState reverseState) {
        if (start <= 0) return;
        std::vector<int> line;
        int score = 0;
        int cell = start;
        for (int step = 0; cell > 0; ++step) {
            const int color = getPieceColor(cell, groups);
            if (color != PEACE_COLOR_NONE) {
                line.push_back(cell);
                // Saturated: attack totals are sums of master and reply values and may be
                // near the int limit, where ten of them would overflow.
                score = saturate::add(score, saturate::add(saturate::mul<int>(partyAttackOf(color), 10), 1));
            }
            cell = shiftIndex(cell, direction(step));
        }
        if (line.size() < 2 || score <= bestScore) return;
        bestScore = score;
        if (engine::random::rand() % 2 == 1) {
            best = std::move(line);
            bestState = keepState;
        } else {
            std::reverse(line.begin(), line.end());
            best = std::move(line);
            bestState = reverseState;
        }
    };
    auto at = [&](int x, int y) { return y + x * _rows; };
    for (int r = 1; r < _rows; ++r) {
        const bool downFirst = r < _rows / 2;
        judge(
            at(0, r),
            [downFirst](int step) {
                return (step % 2 == 0) == downFirst ? DIRECTION_DOWN_RIGHT : DIRECTION_UP_RIGHT;
            },
            SKILL_FLICK_RIGHT, SKILL_FLICK_LEFT);
    }
    for (int c = 1; c < _columns; ++c)
        judge(
            at(c, 0), [](int) { return DIRECTION_DOWN; }, SKILL_FLICK_DOWN, SKILL_FLICK_UP);
    std::vector<int> falling;
    for (int c = _columns - 1; c >= 1; --c)
        falling.push_back(at(c, 0));
    for (int y = 0; y < _columns; ++y)
        falling.push_back(at(0, y));
    for (int s : falling)
        judge(
            s, [](int) { return DIRECTION_DOWN_RIGHT; }, SKILL_FLICK_DOWN_RIGHT, SKILL_FLICK_UP_LEFT);
    std::vector<int> rising;
    for (int y = 0; y < _columns; ++y)
        rising.push_back(at(0, y));
    for (int c = 1; c < _columns; ++c)
        rising.push_back(at(c, _rows - 1));
    for (int s : rising)
        judge(
            s, [](int) { return DIRECTION_UP_RIGHT; }, SKILL_FLICK_UP_RIGHT, SKILL_FLICK_DOWN_LEFT);
    return {best, bestState};
}

std::pair<std::vector<PeaceView*>, SkillFlickState>
AutoBattleController::selectFlickPiece(const std::vector<PieceGroup>& groups) {
    auto [cells, state] = selectFlickLine(groups);
    std::vector<PeaceView*> pieces = piecesOf(cells);
    if (pieces.empty()) state = SKILL_FLICK_NONE;
    return {pieces, state};
}

std::vector<PeaceView*> AutoBattleController::piecesOf(const std::vector<int>& cells) const {
    std::vector<PeaceView*> out;
    if (!_battle) return out;
    // The piece getPeaceFromCell finds on each table cell (the first live one, else the
    // first), looked up once rather than searched per cell of the chain.
    const std::size_t size = tableSize();
    std::vector<PeaceView*>& standing = _scratchStanding;
    standing.assign(size, nullptr);
    for (PeaceView* p : _battle->getPeaceViewList()) {
        if (!p || p->column < 0 || p->row < 0 || p->column >= _columns || p->row >= _rows) continue;
        PeaceView*& slot = standing[static_cast<std::size_t>(p->row + p->column * _rows)];
        if (!slot || (slot->erasing && !p->erasing)) slot = p;
    }
    for (int c : cells) {
        const auto [x, y] = getPiecePoint(c);
        PeaceView* p = c >= 0 && static_cast<std::size_t>(c) < size ? standing[static_cast<std::size_t>(c)]
                                                                    : _battle->getPeaceFromCell(x, y);
        if (p) out.push_back(p);
    }
    return out;
}

std::vector<int> AutoBattleController::indicesOf(const std::vector<PeaceView*>& pieces) const {
    std::vector<int> out;
    for (const PeaceView* p : pieces)
        out.push_back(getPieceIndex(p));
    return out;
}
