#pragma once
// The battle and stage starts: the leader, friend and memory-piece skill cut-ins and
// effects, the party's stage-start skills (one by one or all at once on the board) and
// the hideout piece's availability. The battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct SkillData;
struct SkillEffectData;

class QuestBattleStageStart : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageStart& stageStart() override { return *this; }
    const QuestBattleStageStart& stageStart() const override { return *this; }
    using Done = std::function<void()>;

    using Cells = std::vector<engine::Vec2>;
    using PartDone = std::function<void(PartsBase*)>;
    using ReplaceEntries = std::vector<std::pair<int, engine::Vec2>>;
    using ReplaceChange = std::function<void(PeaceView*, int)>;
    // Opening cut-ins and the party's skills at the battle and stage starts: the
    // controller's phases (the battle forwards its view overrides here).
    void playLeaderAndFriendSkillCutIn();
    void playMemoryPieceSkillCutIn();
    void beginLeaderSkillEffect();
    void beginFriendSkillEffect();
    void beginMemoryPieceSkillEffectAll();
    void beginPlayerStageStartSkillEffectAll();
    void beginPlayerStageStartSkillEffect();
    void beginPlayerStageStartSkillEffectAllAtOnce();
    using StageSkillMap = std::map<int, std::vector<QuestSkill::SkillCorrectInfo>>;
    void invokeChangePanelSkillAllAtOnce(const StageSkillMap& records, Done onDone);
    void applySkillReplaceBombPieceAllAtOnce(const std::vector<QuestSkill::SkillCorrectInfo>& records,
                                             Cells& used);
    void applyStatusPieceAllAtOnce(const std::vector<QuestSkill::SkillCorrectInfo>& records, Cells& used);
    bool canAppearHideoutPiece() const;
    ConfigPeaceLib* getHideoutPieceLib() const;
    // The leader skill kept by the unit's configuration; an empty skill without one.
    static SkillData leaderSkillOf(const QuestPlayer* player);
    // The unit's own battle skill; an empty skill without one.
    static SkillData ownSkillOf(const QuestPlayer* player);

protected:
    virtual ~QuestBattleStageStart();

    // --- what the stagestart of the battle ---

    int _openingCutInCount = 0;
    int memoryPieceSkillCount = 0;
    std::vector<QuestSkill::SkillCorrectInfo> stageStartSkillQueue; // the next one last
    StageSkillMap allAtOnceSkillMap;
};
