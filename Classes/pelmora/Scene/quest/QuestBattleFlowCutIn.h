#pragma once
// The battle's cut-ins: showing one by its id at the cut-in level, the skill, fever and
// boost-item cut-ins, the one-shot start parts and the warm-up that builds them once. The
// battle derives from it; the ids are QuestBattleIds'.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestBattleStageMission;
class QuestBattleDisplay;
class ConfigMonster;
class ConfigPeaceLib;
class ConfigQuestBattle;
class DebugParam;
class CutInLayer;
class PartsBase;
class PeaceView;
class PelmoraCoreLayer;
class QuestBattleBoard;
class PuzzleMissionLogic;
class QuestMonster;
class QuestPlayer;
class TurnTimer;
enum class CardVoiceType : int;
namespace engine {
class FiniteTimeAction;
class Label;
class LayerColor;
class Node;
class Sprite;
} // namespace engine

class QuestBattleFlowCutIn {
public:
    using Done = std::function<void()>;

    using CutInCallback = std::function<void(int)>;
    static constexpr int kCutInZOrder = 34;
    // False for an unknown id or one already showing; done is then never called.
    virtual bool showCutIn(int cutInId, CutInCallback callback, float delay);
    // Adds a cut-in at the cut-in level under its tag and starts it.
    void addCutIn(CutInLayer* cutIn, int tag);
    // A one-shot part at the screen's centre; then runs when its animation ends.
    void showBattleStartCutInSimply(const std::string& layout, int tag, Done then);
    // Shows a loaded part (null answers at once) that answers once: at its animation's end
    // or at a tap after the first 0.7 s.
    void presentTapClosingPart(PartsBase* part, int tag, CutInCallback done);
    void showSkillCutIn(int cutInId, CutInCallback done);
    void showFeverCutIn(CutInCallback done);
    void showBoostItemCutIn(CutInCallback done);
    void doPuzzleMissionResultAfterConnectionEnd(Done then);
    // Entry: every cut-in and part the battle will show is built once, so the first showing
    // does not stall.
    void warmUpCutIns();

protected:
    virtual ~QuestBattleFlowCutIn();

    // --- what the flowcutin of the battle ---
    virtual QuestBattleStageMission& mission() = 0;
    virtual const QuestBattleStageMission& mission() const = 0;
    virtual int getQuestMode() const = 0;
    virtual bool isShowSkillCutIn() const = 0;
    virtual engine::LayerColor* dimLayer() const = 0;
    virtual std::vector<QuestPlayer*> getPlayerList() const = 0;
    virtual void playRandomPlayerVoice(int voiceType) = 0;
    virtual void setupReadyMode() = 0;
    virtual void pauseInternal() = 0;
    virtual bool isPuzzleMissionBattle() const = 0;
    virtual int currentStageIndex() const = 0;
    virtual int getStageNum() const = 0;
    virtual void execDelay(float seconds, Done done) = 0;
    virtual QuestBattleDisplay& display() = 0;
    virtual const QuestBattleDisplay& display() const = 0;
    virtual std::vector<std::int64_t> getMemoryPieceIdsByHasMemopiSkill() const = 0;
    virtual QuestPlayer* getLeaderPlayer() const = 0;
    virtual QuestPlayer* getFriendPlayer() const = 0;
    virtual const std::shared_ptr<ConfigQuestBattle>& getConfig() const = 0;
    virtual PelmoraCoreLayer* screenLayer() = 0;
    virtual QuestBattleBoard& board() = 0;
    virtual const QuestBattleBoard& board() const = 0;

    engine::RefPtr<engine::Node> _feverCutInNode;
    PartsBase* _feverCutInParts = nullptr; // a child of _feverCutInNode
};
