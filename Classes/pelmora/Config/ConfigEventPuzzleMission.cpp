/*
 * The chosen missions, the piece type and the still id go out from the same fields the reply is
 * read into. A request made after a reply therefore repeats the server's last choice unless a
 * setter has changed it in between. The automatic mode travels one way: it is sent, but setup does
 * not read it back.
 */
#include "Classes/pelmora/Config/ConfigEventPuzzleMission.h"

#include "Classes/pelmora/Config/PuzzleMissionReplies.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigEventPuzzleMission::putBack() {
    // The flag travels as the text "0" or "1", always.
    return {{"puzzleEventStillId", engine::Value(puzzleEventStillId)},
            {"missionIds", engine::Value(selectedMissionIdList)},
            {"pieceType", engine::Value(static_cast<int>(selectedPieceType))},
            {"autoSelectMissionMode", engine::Value(autoSelectMissionMode ? "1" : "0")}};
}

void ConfigEventPuzzleMission::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* result = puzzlereply::resultOf(*this, reply);
    // Without a usable result the missions and the choice stay as they were.
    if (!result) return;
    using puzzlereply::has;
    if (has(*result, "missionStatusDtoList"))
        missionStatusDtoList = R::getDataVec(*result, "missionStatusDtoList");
    if (has(*result, "selectedPieceType"))
        selectedPieceType = static_cast<PuzzlePieceType>(R::getDataInt(*result, "selectedPieceType"));
    if (has(*result, "selectedMissionIdList"))
        selectedMissionIdList = R::getDataVec(*result, "selectedMissionIdList");
    if (has(*result, "puzzleEventStillId")) puzzleEventStillId = R::getDataInt(*result, "puzzleEventStillId");
}
