#pragma once
// A puzzle-mission battle's scoring: the princes' attack points flying to the score, the
// prince bonus banner, the royal-attack grade, the mission header, and the finale that turns
// what is left on the board into score and sweeps the enemies away. The battle derives
// from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestMissionPlate;
namespace engine {
class Texture2D;
} // namespace engine

class QuestBattleStageMission : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageMission& mission() override { return *this; }
    const QuestBattleStageMission& mission() const override { return *this; }
    using Done = std::function<void()>;
    using QueueStep = QuestBattleRooms::QueueStep;
    using Cells = std::vector<engine::Vec2>;
    using CutInCallback = std::function<void(int)>;

    // A mission battle's points of the prince from the erase records up to that turn.
    float calcMissionAttackPoint(QuestPlayer* prince, int upToTurn);
    // The end of a puzzle-mission turn: what is left on the board becomes score, every enemy falls.
    void doPuzzleMissionResult();
    // Bonus marks fly from the pieces to the score, which then counts up by the bonus.
    void showPuzzleMissionBonus(const std::vector<PeaceView*>& pieces, std::int64_t bonus);
    // --- score flights, prince bonus and royal attack ---
    void runScoreAddSkillPeaceAnimation(int upToTurn, Done done);
    void settingPrinceBonus();
    void settingRoyalAttack();
    // The mission plate and the score frame of a mission battle's header.
    void setupPuzzleMissionHeader();
    void runPrinceBonus(Done done);
    // The puzzle mission's chain-grade cut-in: one of the three royal-attack parts by _maxChain.
    void showRoyalAttackGrade(CutInCallback done);
    // The mission points a prince has gathered (its skill uses add to them).
    int& princeScore(QuestPlayer* prince) { return _playerScoreMap[prince]; }
    // Landing of a recovery number flown to the score: effect, count-up, the number goes.
    void onScoreRecoveryPointLanded(PartsBase* number, int value);

protected:
    virtual ~QuestBattleStageMission();
    // Unit actions still running (the finale's knock-backs count on it).
    virtual int& pendingActionCount() = 0;

    // --- what the stagemission of the battle ---
    // The damage the party dealt in this battle (a mission's record).

    std::vector<PartsBase*> _royalAttackLayoutList;          // retained
    std::vector<engine::Texture2D*> _royalAttackTextureList; // not owned; dropped from the cache
    engine::RefPtr<engine::Node> _princeBonusNode;
    engine::RefPtr<QuestMissionPlate> _missionPlate;
    float _attackScoreRate = 0;
    std::unordered_map<QuestPlayer*, int> _playerScoreMap;
    // The mission plate's places in the header (layout members).
    engine::RefPtr<engine::Node> _missionPlateBase, _noMissionPlateBase;
};
