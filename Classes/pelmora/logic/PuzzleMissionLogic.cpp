/*
 * Keeps the progress of one mission and tells observers when it moves or reaches the target.
 * Battle values enter through recordValue, which filters them and picks adding or keeping the
 * maximum; both ways end in changeProgress, where update observers run before cleared ones.
 * Restored progress takes a separate path that runs the update observers only. The static
 * functions at the end hold no mission state and sum boost item values.
 */
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"

#include <string>

#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/MPuzzleMission.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// Sums of table values and progress from the resume data stay within their types.
int bonusSum(PuzzleBonusEffectType type, const std::vector<int>& ids) {
    int sum = 0;
    for (int id : ids) {
        // The row check comes before the select so that unknown ids add nothing. An id listed
        // twice counts twice: two entries of value 10 give 20.
        if (!MPuzzleBonusEffectDao::isById(id)) continue;
        const MPuzzleBonusEffect& e = MPuzzleBonusEffectDao::selectById(id);
        if (e.effectType == type) saturate::addTo(sum, e.effectVal);
    }
    return sum;
}

} // namespace

// The limitation flag is not taken from the row and starts false, so recordValue ignores values
// and isCleared stays false until someone sets it.
PuzzleMissionLogic::PuzzleMissionLogic(const MPuzzleMission& m)
    : _puzzleMissionId(m.puzzleMissionId), _puzzleEventStillId(m.puzzleEventStillId), _seq(m.seq),
      _limitationType(m.limitationType), _limitationParam(m.limitationParam), _recordingType(m.recordingType),
      _measurementItem(m.measurementItem), _targetValue(m.targetValue), _summaryText(m.summaryText),
      _descText(m.descText), _pieceType(m.pieceType), _rewardLotteryId(m.rewardLotteryId),
      _puzzleMissionHintId(m.puzzleMissionHintId) {}

bool PuzzleMissionLogic::isCleared() const {
    return _isLimitationMatched && _progress >= _targetValue;
}

void PuzzleMissionLogic::recordValue(PuzzleMeasurementType type, std::int64_t value) {
    if (!_isLimitationMatched || type != _measurementItem) return;
    if (_recordingType == PUZZLE_RECORDING_MAX)
        setValueIfMax(value);
    else if (_recordingType == PUZZLE_RECORDING_QUEST || _recordingType == PUZZLE_RECORDING_EVENT)
        addValue(value);
}

void PuzzleMissionLogic::addValue(std::int64_t value) {
    changeProgress(saturate::add(_progress, value));
}

void PuzzleMissionLogic::setValueIfMax(std::int64_t value) {
    // An equal value returns early as well, so observers hear only of a real rise.
    if (_progress >= value) return;
    changeProgress(value);
}

// The cleared observers run once per crossing of the target.
void PuzzleMissionLogic::changeProgress(std::int64_t value) {
    // The old state must be read before the assignment. With target 100 and progress 90, adding 20
    // runs the cleared observers; adding 5 more does not, as 110 was already cleared.
    const bool wasCleared = isCleared();
    _progress = value;
    notifyUpdateObservers();
    if (!wasCleared && isCleared()) notifyClearedObservers();
}

// Cleared observers are not run here, even when the restored progress already meets the target.
void PuzzleMissionLogic::loadFromData(const engine::ValueMap& map) {
    _progress = PartsBaseReader::getDataLL(map, "progress");
    notifyUpdateObservers();
}

// Written as decimal text under the same key that loadFromData reads; change both together.
engine::ValueMap PuzzleMissionLogic::putBack() const {
    engine::ValueMap map;
    map.emplace("progress", engine::Value(std::to_string(_progress)));
    return map;
}

// Registering the same pointer again replaces its callback. The callback is copied, not moved,
// into the map because it is still called on the next line.
void PuzzleMissionLogic::addUpdateObserver(const void* observer, Callback callback) {
    _updateObservers[observer] = callback;
    if (callback) callback(this);
}

// Unlike an update observer, this one is not called at once, even if the mission is already
// cleared.
void PuzzleMissionLogic::addClearedObserver(const void* observer, Callback callback) {
    _clearedObservers[observer] = std::move(callback);
}

void PuzzleMissionLogic::removeUpdateObserver(const void* observer) {
    _updateObservers.erase(observer);
}

void PuzzleMissionLogic::removeClearedObserver(const void* observer) {
    _clearedObservers.erase(observer);
}

void PuzzleMissionLogic::notifyUpdateObservers() {
    // A callback may remove observers: walk a copy.
    const auto observers = _updateObservers;
    for (const auto& [observer, callback] : observers)
        if (callback) callback(this);
}

void PuzzleMissionLogic::notifyClearedObservers() {
    // Walking a copy keeps the loop valid when a callback adds or removes observers; such changes
    // count from the next notification.
    const auto observers = _clearedObservers;
    for (const auto& [observer, callback] : observers)
        if (callback) callback(this);
}

// The sum is added to the caller's variable itself, and the new value is returned as well.
int PuzzleMissionLogic::applyIntervalMaxBonusEffect(int& value, const std::vector<int>& ids) {
    saturate::addTo(value, bonusSum(PUZZLE_BONUS_INTERVAL_MAX, ids));
    return value;
}

int PuzzleMissionLogic::getSkillBonusEffect(const std::vector<int>& ids) {
    return bonusSum(PUZZLE_BONUS_SKILL, ids);
}

int PuzzleMissionLogic::getFeverBonusEffect(const std::vector<int>& ids) {
    return bonusSum(PUZZLE_BONUS_FEVER, ids);
}
