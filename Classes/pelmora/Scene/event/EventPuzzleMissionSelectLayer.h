#pragma once
// The puzzle-mission select screen (SCENE_PUZZLE_MISSION_SELECT): the still as a jigsaw, four piece buttons,
// one per piece type, with the mission chosen for each, and the mission frame; the player
// changes the missions with a confirmation ("puzzlemission/disp/change"), or after a cleared
// mission the next one is chosen by itself, and goes on to the ranking.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"

class ConfigEventPuzzleMission;
class ScenarioStillLoader;
namespace testsupport {
struct TestAccess;
}

class EventPuzzleMissionSelectLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionSelectLayer";
    static constexpr const char* kConfirmName = "pelmora-popup-EventPuzzleMissionStartConfirm";
    static constexpr int kPieces = 4;
    static constexpr int kPieceTypes[kPieces] = {1, 3, 5, 10};

    struct MissionStatusInfo {
        int puzzleMissionId = 0;
        int status = 0;
        std::int64_t objectId = 0;
        int objectType = 0;
        std::int64_t progress = 0;
        std::int64_t targetValue = 0;
        int pieceType = 0;
    };

    static EventPuzzleMissionSelectLayer* create();
    EventPuzzleMissionSelectLayer();
    ~EventPuzzleMissionSelectLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionSelectLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void popupCompleteClose() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    bool isGroupMisssionAllCleared(int index) const;
    std::vector<int> getTargetMissionIdList(int index) const;
    void initTargetMissionIndex(int index, int missionId);
    int getAvaliableMissionId(int index);
    void initPieceParts();
    void updateLayer();
    void selectPartPieceType(int type);
    void setPieceInfo(int index);
    void setFrameInfo(int index);
    void showChangeMissionConfirmPopup(int missionId);
    void autoSelectMission();
    void changeToRanking();
    void onClickedReloadButton(engine::Ref* sender, unsigned int event);

    bool isInputEnabled() const { return _inputEnabled; }
    int getSelectedPieceType() const { return _selectedPieceType; }

private:
    friend struct testsupport::TestAccess;
    static int indexOfType(int type);
    void showSectionTutorial();
    const MissionStatusInfo* statusOf(int missionId) const;
    int selectedIdAt(int index) const;
    PartsBase* piece(int index) const;
    void runPieceAnim(int index);

    std::function<void()> _captionEndAction;
    engine::RefPtr<ConfigEventPuzzleMission> _missionConfig;
    engine::ValueVector _selectedMissionIds;
    int _selectedPieceType = 1;
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
    bool _firstDisplay = false;
    bool _reloadAnimating = false;
    bool _confirmBusy = false;
    bool _allMissionsCleared = false;
    bool _inputEnabled = false;
    bool _frameIsChallenging = false;
    bool _changeFailed = false; // a change's error popup is up; its close gives back the input
    int _challengingMissionId = 0;
    int _frameMissionId = 0;
    int _pendingAutoMissionId = 0;
    int _clearedPieceIndex = 0;
    std::vector<PartsBase*> _pieceParts; // layout members
    std::vector<MissionStatusInfo> _missionStatuses;
    std::vector<bool> _groupAllCleared;
    int _targetMissionIndex[kPieces] = {0, 0, 0, 0};

    // Replies, one member per request path.
    void changeReply();
    // The top reply's statuses, selections and the piece type shown first.
    void readTopReply();
    void tutorialExecStartReply();
    void tutorialExecFinishReply();

    void onClickedStillChangeButton(engine::Ref* sender, unsigned int event);
    // The mission frame's OK press.
    void onFrameOk();
};
