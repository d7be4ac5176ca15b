#pragma once
// "puzzlemission/disp/top" and "puzzlemission/disp/change": the missions of the still the
// player works on, and the player's choice of missions and piece type. The mission screen
// keeps one for all its requests; a reply replaces only the fields it carries.
#include "Classes/pelmora/data/PuzzlePieceType.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventPuzzleMission : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const engine::ValueVector& getMissionStatusDtoList() const { return missionStatusDtoList; }
    virtual int getPuzzleEventStillId() const { return puzzleEventStillId; }
    virtual void setPuzzleEventStillId(int id) { puzzleEventStillId = id; }
    virtual engine::ValueVector getSelectedMissionIdList() const { return selectedMissionIdList; }
    virtual void setSelectedMissionIdList(engine::ValueVector ids) { selectedMissionIdList = std::move(ids); }
    virtual PuzzlePieceType getSelectedPieceType() const { return selectedPieceType; }
    virtual void setSelectedPieceType(PuzzlePieceType type) { selectedPieceType = type; }
    virtual bool getAutoSelectMissionMode() const { return autoSelectMissionMode; }
    virtual void setAutoSelectMissionMode(bool automatic) { autoSelectMissionMode = automatic; }

private:
    engine::ValueVector missionStatusDtoList;
    int puzzleEventStillId = 0;
    engine::ValueVector selectedMissionIdList;
    PuzzlePieceType selectedPieceType{1};
    bool autoSelectMissionMode = false;
};
