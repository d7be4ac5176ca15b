#pragma once
// A prince's skill in battle: the tap on its skill piece, the personal cut-in, the run of
// its effects one after another, the imitate rule and the end of the skill; each effect
// type's member (units corrected, damage, recovery, the battle's state), its targets and
// parts; and the small party services the skills and voices use. The battle derives from
// it; what it needs of the rest of the battle is the list at the end.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestSkillConfirmPopup;
struct SkillData;
struct SkillEffectData;
namespace testsupport {
struct TestAccess;
}

class QuestBattleSkill : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleSkill& skills() override { return *this; }
    const QuestBattleSkill& skills() const override { return *this; }
    int& pendingSkillEffectCount() { return _pendingSkillEffectCount; }
    using PartDone = std::function<void(PartsBase*)>;
    // The end of each of `parts` parts of one effect: onComplete runs once, when the last of
    // them has ended. Every effect counts its own parts; the scene's count of running parts is
    // their sum. One count for all (set anew by each effect) let two effects that run at once,
    // as the memory-piece effects at a battle's start do, end one another: one never completed
    // and the battle start waited for ever.
    PartDone countedPartEnd(int parts, const Done& onComplete) {
        return countedPartEnd(_pendingSkillEffectCount, parts, onComplete);
    }
    // The same over another count of running parts (it must outlive the parts).
    static PartDone countedPartEnd(int& running, int parts, const Done& onComplete);
    using QueueStep = QuestBattleRooms::QueueStep;

    // --- a prince's skill: tap, run, effects one after another ---
    virtual void onExecPlayerSkill(QuestPlayer* caster, const SkillData& skill);
    virtual void execPlayerSkill(SkillSlotKind slot, QuestPlayer* caster, bool silent, const SkillData& skill,
                                 Done done);
    void execSkillEffect(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                         bool skipEffect, const Done& onComplete);
    // The end of a prince's active skill: undim, resume, taps back on, maybe the stage ends.
    void onEndExecPlayerSkill();
    std::vector<QuestPlayer*> getPlayerListWithSkillParam(QuestPlayer* player, int targetType,
                                                          int param) const;
    int getPlayerIndexForImitatePrev() const { return _playerIndexForImitatePrev; }
    void setPlayerIndexForImitatePrev(int index) { _playerIndexForImitatePrev = index; }
    const std::map<std::int64_t, int>& getCardSkillCountMap() const { return _cardSkillCountMap; }
    void setCardSkillCount(std::int64_t index, int uses) { _cardSkillCountMap[index] = uses; }
    // Skill uses per prince in an ultimate score challenge before its skill piece locks.
    static constexpr int MAX_SKILL_COUNT = 10;

    // --- party queries ---
    QuestPlayer* getLeaderPlayer() const;
    bool hasLeaderSkill() const;
    QuestPlayer* getFriendPlayer() const;
    bool hasFriendSkill() const;
    bool hasMemopiSkill() const;
    std::vector<std::int64_t> getMemoryPieceIdsByHasMemopiSkill() const;
    void playRandomPlayerVoice(CardVoiceType voice) override;
    void jumpTargetPlayer(int colorType);
    void setTapEnableSkillPeace(bool enable);
    void applySkillGaugeFull();
    engine::Rect getSkillPeaceRect(int slot) const;
    // The prince's skill piece in its slot of the party row, its tap wired to the prince's skill.
    void setupSkillPeaceView(QuestPlayer* player);

    // --- skill confirmation ---
    void closeSkillConfirmPopup();

    // Every effect and piece-change step of a skill looks the battle up through this.
    void startSkillEffectPart(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                              const PartDone& then);
    std::string skillCircleFile(int effectId) const;
    float skillCircleScale(int effectId) const;

    // One effect on its way: what it was given, its targets and part helpers.
    struct SkillEffectCall;
    using SkillEffectHandler = void (QuestBattleSkill::*)(SkillEffectCall&);

protected:
    virtual ~QuestBattleSkill();
    // The skill corrections in force.
    std::vector<QuestSkill::SkillCorrectInfo> _skillCorrectInfoList;
    std::map<SkillType, std::vector<QuestSkill::SkillCorrectInfo>> _skillCorrectInfoMap;
    // Skill effects held by the battle until it is destroyed.
    std::vector<ConfigMonster::SkillEffect> _skillEffectList;

    void recoverPlayerHPForSkill(int amount, Done done);
    void startFeverBySkill();

    // The prince effect types, one member each (the battle's effect table names them).
    void skillEffectCorrectEnemies(SkillEffectCall& c);
    void skillEffectCorrectMembers(SkillEffectCall& c);
    void skillEffectClearMemberStatus(SkillEffectCall& c);
    void skillEffectGaugeByTurn(SkillEffectCall& c);
    void skillEffectGaugeMax(SkillEffectCall& c);
    void skillEffectCorrectByAttributes(SkillEffectCall& c);
    void skillEffectDispel(SkillEffectCall& c);
    void skillEffectCorrectParty(SkillEffectCall& c);
    void skillEffectNothing(SkillEffectCall& c);
    void skillEffectHoldHp(SkillEffectCall& c);
    void skillEffectStrike(SkillEffectCall& c);
    void skillEffectRecover(SkillEffectCall& c);
    void skillEffectRecoveryBoost(SkillEffectCall& c);
    void skillEffectTurnTime(SkillEffectCall& c);
    void skillEffectGiveGauge(SkillEffectCall& c);
    void skillEffectActivate(SkillEffectCall& c);
    void skillEffectSelfDamage(SkillEffectCall& c);
    void skillEffectAdditionalDamage(SkillEffectCall& c);
    void skillEffectFever(SkillEffectCall& c);
    void skillEffectDamageCut(SkillEffectCall& c);
    void skillEffectAddTurn(SkillEffectCall& c);
    void skillEffectChangePanel(SkillEffectCall& c);
    void skillEffectSkillGuard(SkillEffectCall& c);
    void skillEffectPeaceStatus(SkillEffectCall& c);
    void skillEffectGuardReduce(SkillEffectCall& c);

    // Effect parts still to end, of every effect that runs.
    int _pendingSkillEffectCount = 0;
    std::map<std::int64_t, int> _cardSkillCountMap;
    int _playerIndexForImitatePrev = 0;
    bool _skillFullSePlayed = false;
    float _skillScoreRate = 0;
    // Kept alive: the popup removes itself when its own buttons close it.
    engine::RefPtr<QuestSkillConfirmPopup> _skillConfirmPopup;

    // --- what the skill asks of the battle ---
    // The prince column of the battle's one effect table.
    virtual SkillEffectHandler princeSkillHandler(int type) const = 0;
    virtual QuestPlayer* getPlayerRandom() = 0;
    virtual bool isScoremodeUltimate() const = 0;
    // The owner itself, for the damage calculator that takes it.
    // The party row's layout members: the skill slots and their tap-wait marks.
    virtual engine::RefPtr<engine::Node>* skillPeaceSlot(int index) = 0;
    virtual engine::RefPtr<PartsBase>* partsTapWaitSlot(int index) = 0;
    virtual engine::Node* getSkillPeaceNode(int index) const = 0;

private:
    friend struct testsupport::TestAccess;
    // The active skill of a prince's configuration (empty when it has none).
    static SkillData getActiveSkill(const QuestPlayer* player);
};
