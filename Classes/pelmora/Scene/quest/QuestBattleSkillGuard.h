#pragma once
// The skills that guard and mark: damage cuts, skill guards and their reduction, the change
// guard, added turns and piece statuses, and the effects of an enemy's skill on the princes'
// skill pieces. The battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct SkillEffectData;

class QuestBattleSkillGuard : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleSkillGuard& skillguard() override { return *this; }
    const QuestBattleSkillGuard& skillguard() const override { return *this; }
    using Done = std::function<void()>;
    using Cells = std::vector<engine::Vec2>;
    using PartDone = std::function<void(PartsBase*)>;
    // The board backdrop of a change guard.
    enum ChangeGuardState : int {
        CHANGE_GUARD_NONE = 0,
        CHANGE_GUARD_SHOWN = 1,
        CHANGE_GUARD_SHOWN_FLIPPED = 2
    };
    // The sound of a skill's effect id (none for an unknown id).
    static void playSeWithEffectId(int effectId);

    // --- added turns, guards, damage cuts and piece statuses ---
    void execAddTurnSkill(const SkillEffectData& data, Done onComplete);
    void execDamageCutSkill(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                            Done onComplete, bool silent);
    void execSkillGuardSkill(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                             Done onComplete, bool silent);
    void execGuardReduceSkill(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                              Done onComplete);
    void execApplyPeaceStatusSkill(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                                   Done onComplete);
    void invokeApplyPeaceStatusSkill(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void invokeApplyPeaceStatusSkill_65_68(const QuestSkill::SkillCorrectInfo& info, Done onDone);
    void execDamageCutSkill(SkillSlotKind slot, QuestMonster* monster,
                            const ConfigMonster::SkillEffect& effect, Done onComplete);
    bool isSkillGuarded(QuestPlayer* player, int kind);
    bool isSealSkillGuarded(QuestPlayer* player) { return isSkillGuarded(player, 14); }
    bool isParalysisSkillGuarded(QuestPlayer* player) { return isSkillGuarded(player, 17); }
    static QuestSkill::SkillCorrectInfo
    createSkillCorrectInfoWithSkillEffectData(const ConfigMonster::SkillEffect& effect, bool fromOtherSlot);
    void playerFunctionWithSkillOnPlyaerPeace(const ConfigMonster::SkillEffect& effect, SkillSlotKind slot,
                                              Done done, bool isStartSkill);
    std::vector<QuestPlayer*> createGuardPlayerListsWithSkillType(const std::vector<QuestPlayer*>& players,
                                                                  int target, int param, SkillType type);
    void applySkillCorrectGreaterToPlayers(const std::vector<QuestPlayer*>& players,
                                           const ConfigMonster::SkillEffect& effect, SkillSlotKind slot,
                                           bool isStartSkill);
    void playSkillEffectOnPlyaerPeace(const std::vector<QuestPlayer*>& guarded,
                                      const std::vector<QuestPlayer*>& hit,
                                      const ConfigMonster::SkillEffect& effect, SkillSlotKind slot, Done done,
                                      bool isStartSkill);
    void playGuardEffectOnPlayerPeace(const std::vector<QuestPlayer*>& guarded,
                                      const std::vector<QuestPlayer*>& hit,
                                      const ConfigMonster::SkillEffect& effect, SkillSlotKind slot, Done done,
                                      bool isStartSkill);
    void playSkillSuccessEffectOnPlayerPeace(const std::vector<QuestPlayer*>& hit,
                                             const ConfigMonster::SkillEffect& effect, SkillSlotKind slot,
                                             Done done, bool isStartSkill);
    void showQuestPlayerSkillEffect(int effectId);
    void execChangeGuard(int guardType, Done done);
    void execGuardSkill(SkillSlotKind slot, QuestMonster* monster, const ConfigMonster::SkillEffect& effect,
                        bool fromOtherSlot, Done onDone);
    int getGuardReduceCount(int kind, int guardType);
    void invokeGuardReduceSkill(const std::string& file, float scale, bool fromOtherSlot, int skillType,
                                int guardType, int count, Done onDone);

protected:
    virtual ~QuestBattleSkillGuard();

    // --- what the skillguard asks of the battle ---
    // Unit actions of a skill still running (shared with the small figures' actions).
    virtual int& pendingActionCount() = 0;
    // Effect parts of the running skill effect still to end.
};
