#pragma once
// The progress of one puzzle mission during one battle, and the numbers of the boost items
// chosen for the quest.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class MPuzzleMission;

// What a mission measures, as the battle reports it.
enum PuzzleMeasurementType : int {
    PUZZLE_MEASUREMENT_SCORE = 1,
    PUZZLE_MEASUREMENT_ERASED_PIECES = 2,
    PUZZLE_MEASUREMENT_CHAIN = 3,
    PUZZLE_MEASUREMENT_FEVER = 4,
    PUZZLE_MEASUREMENT_COLOUR_0 = 5, // 5-9: ordinary pieces of colour 0-4
    PUZZLE_MEASUREMENT_SPECIAL_2 = 10,
    PUZZLE_MEASUREMENT_SPECIAL_3 = 11,
    PUZZLE_MEASUREMENT_SKILL = 13,
    PUZZLE_MEASUREMENT_ERASURE_SIZE = 14,
};

// 0 keeps the highest value, 1 adds up within the play, 2 over the whole event.
enum PuzzleMissionRecordingType : int {
    PUZZLE_RECORDING_MAX = 0,
    PUZZLE_RECORDING_QUEST = 1,
    PUZZLE_RECORDING_EVENT = 2,
};

// What a mission asks of the party ("limitationType" of the mission row).
enum PuzzleMissionLimitationType : int {
    PUZZLE_LIMITATION_NONE = 0,
    PUZZLE_LIMITATION_ATTR_FIRST = 1, // 1-10: cards of attribute (type - 1) % 5 + 1; 1-5 the leader
    PUZZLE_LIMITATION_ATTR_LAST = 10,
    PUZZLE_LIMITATION_COST = 11,
    PUZZLE_LIMITATION_LEADER_SKILL_FIRST = 12, // 12-15: the leader's skill kind
    PUZZLE_LIMITATION_LEADER_SKILL_LAST = 15,
    PUZZLE_LIMITATION_SKILL_CLASS_FIRST = 16, // 16-19: a specific skill of class type - 15
    PUZZLE_LIMITATION_SKILL_CLASS_LAST = 19,
    PUZZLE_LIMITATION_CARD = 20,
    PUZZLE_LIMITATION_MAIN_CARD = 21,
};

// The kind of a boost item ("effectType" of the bonus effect row).
enum PuzzleBonusEffectType : int {
    PUZZLE_BONUS_INTERVAL_MAX = 1,
    PUZZLE_BONUS_SKILL = 2,
    PUZZLE_BONUS_FEVER = 3,
};

class PuzzleMissionLogic : public engine::Ref {
public:
    using Callback = std::function<void(PuzzleMissionLogic*)>;

    explicit PuzzleMissionLogic(const MPuzzleMission& mission);

    bool isCleared() const;
    void recordValue(PuzzleMeasurementType type, std::int64_t value);
    void addValue(std::int64_t value);
    void setValueIfMax(std::int64_t value);
    // Event-long missions start from the progress the server sent.
    void load();
    void loadFromData(const engine::ValueMap& map);
    engine::ValueMap putBack() const;

    // The callback runs at once with the current progress.
    void addUpdateObserver(const void* observer, Callback callback);
    void addClearedObserver(const void* observer, Callback callback);
    void removeUpdateObserver(const void* observer);
    void removeClearedObserver(const void* observer);
    void notifyUpdateObservers();
    void notifyClearedObservers();

    // Sums of the boost items' values of one type; ids without a row count nothing.
    static int applyIntervalMaxBonusEffect(int& value, const std::vector<int>& bonusEffectIds);
    static int getSkillBonusEffect(const std::vector<int>& bonusEffectIds);
    static int getFeverBonusEffect(const std::vector<int>& bonusEffectIds);

    int _puzzleMissionId = 0;
    int _puzzleEventStillId = 0;
    int _seq = 0;
    int _limitationType = 0;
    std::string _limitationParam;
    int _recordingType = 0;
    int _measurementItem = 0;
    std::int64_t _targetValue = 0;
    std::string _summaryText;
    std::string _descText;
    int _pieceType = 0;
    std::int64_t _rewardLotteryId = 0;
    int _puzzleMissionHintId = 0;
    std::int64_t _progress = 0;
    bool _isLimitationMatched = false;

private:
    void changeProgress(std::int64_t value);

    std::unordered_map<const void*, Callback> _updateObservers;
    std::unordered_map<const void*, Callback> _clearedObservers;
};
