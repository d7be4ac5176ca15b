#pragma once
// The running puzzle mission in the battle header: its summary, progress over target, a
// short animation when the progress grows and a clear animation once it is achieved;
// and the frame the score label moves into during a mission battle.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PuzzleMissionLogic;
namespace engine {
class Label;
}

class QuestMissionPlate : public PartsBase {
public:
    static QuestMissionPlate* create();
    ~QuestMissionPlate() override;
    const char* getTypeName() const override { return "QuestMissionPlate"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Null, or a mission that does not apply to the party, shows the not-satisfied note.
    void setMission(PuzzleMissionLogic* mission);
    void onUpdateMissionState(PuzzleMissionLogic* mission);

private:
    void bindLabel(engine::Label*& slot, int line, engine::Node* node);

    engine::Label* _missionText = nullptr;  // retained
    engine::Label* _currentValue = nullptr; // retained
    engine::Label* _maxValue = nullptr;     // retained
    // Retained while observed: the destructor and the next setMission unregister from the old
    // mission, which would be a freed object if the battle let it go first.
    PuzzleMissionLogic* _mission = nullptr;
    std::int64_t _shownProgress = 0;
    bool _clearShown = false;
};

class QuestMissionScore : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/puzzleMission/QuestMissionScore";
    static QuestMissionScore* create();
    const char* getTypeName() const override { return "QuestMissionScore"; }
    void setScoreLabelNode(engine::Label* label);
    engine::Vec2 getScoreLabelNodePosition();
};
