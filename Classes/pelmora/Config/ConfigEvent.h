#pragma once
// The current event as the server last reported it: its id, the last event battle's result
// and the puzzle still's state.
// waits for the event top request ("event/disp/top") for the rest of the event's fields.
#include <cstdint>
#include <functional>

#include "engine/base/Value.h"

class ConfigEvent {
public:
    static ConfigEvent* getInstance();
    static void destroyInstance();

    void setEventId(std::int64_t id) { eventId = id; }
    std::int64_t getEventId() const { return eventId; }
    const engine::ValueMap& getEventQuestBattleResDto() const { return eventQuestBattleResDto; }
    const engine::ValueMap& getPuzzleEventStillStatusDto() const { return puzzleEventStillStatusDto; }
    int getPuzzleEventStillId() const { return puzzleEventStillId; }
    void setPuzzleEventStillId(int v) { puzzleEventStillId = v; }
    bool getHasPuzzleStillCompleted() const { return hasPuzzleStillCompleted; }
    void setHasPuzzleStillCompleted(bool v) { hasPuzzleStillCompleted = v; }
    const engine::ValueVector& getOwnedPiecesVector() const { return ownedPiecesVector; }
    void setOwnedPiecesVector(const engine::ValueVector& v) { ownedPiecesVector = v; }
    void clearOwnedPiecesVector() { ownedPiecesVector.clear(); }
    int getNextReleasePuzzleStillId() const { return nextReleasePuzzleStillId; }

    // The whole reply of a ranking-event battle result (or of an event battle's finish).
    void setupRankingBattleResult(const engine::ValueMap& reply);
    // A reply's "result" map holding "puzzleEventStillStatusDto".
    void setupPuzzleEventStillData(const engine::ValueMap& result);
    // The first reward of each personal, then guild, point-reward step of the last battle.
    void eachPointRewardItem(const std::function<void(engine::ValueMap)>& function) const;
    void updateStoryReward();
    bool hasStoryReward() const;

private:
    ConfigEvent() = default;
    std::int64_t eventId = 0;
    engine::ValueMap eventQuestBattleResDto;
    engine::ValueMap puzzleEventStillStatusDto;
    int puzzleEventStillId = 0;
    bool hasPuzzleStillCompleted = false;
    engine::ValueVector ownedPiecesVector;
    int nextReleasePuzzleStillId = 0;
};
