#pragma once
// An enemy's poison on the pieces: how many pieces it marks, which ones (the party's
// guards first), the effect on each marked piece and the skill's whole run. The battle
// derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using SkillSlotKind = int;

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestBattleEnemyPoison : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleEnemyPoison& poison() override { return *this; }
    const QuestBattleEnemyPoison& poison() const override { return *this; }
    using Done = std::function<void()>;

    using Cells = std::vector<engine::Vec2>;
    void execPoisonForPiece(const ConfigMonster::SkillEffect& effect, QuestMonster* monster,
                            SkillSlotKind slotKind, Done onDone);
    int getPoisonPieceNum(const ConfigMonster::SkillEffect& effect) const;
    int getPoisonPieceNumWithUpperLimit(const ConfigMonster::SkillEffect& effect, int limit) const;
    Cells getApplyStatusPieceListByPoison(const ConfigMonster::SkillEffect& effect, int count,
                                          SkillSlotKind slotKind, int index, int stageIndex) const;
    bool isPoisonGuard() const;
    void playEffectOnPiece(const ConfigMonster::SkillEffect& effect, Cells cells, SkillSlotKind slotKind,
                           ConfigPeaceSkillStatus::SkillStatus status, int index, Done onDone);

protected:
    virtual ~QuestBattleEnemyPoison();

    // --- what the enemypoison of the battle ---
};
