#pragma once
// The skills of an owned memory piece: its normal skill and its extra skill, which a
// limit-break row of the piece may name instead of the piece itself.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/SkillLogic.h"

class MemopiSkillLogic {
public:
    MemopiSkillLogic() = delete;
    static bool hasNormalSkill(const TUserMemoryPiece& piece);
    static const MCardSkill& getNormalSkill(const TUserMemoryPiece& piece);
    static bool hasSpecialSkill(const TUserMemoryPiece& piece);
    static const MCardSkill& getSpecialSkill(const TUserMemoryPiece& piece);
    static bool hasExtraSkill(const TUserMemoryPiece& piece);
    static bool isExtraSkillReleased(const TUserMemoryPiece& piece);
    static const MCardSkill& getExtraSkill(const TUserMemoryPiece& piece);
    // The event up effects the piece's special skill gives in the quest group.
    static std::map<SkillLogic::SpecialUpEffectType, int>
    getSpecialUpEffectType(const TUserMemoryPiece& piece, std::int64_t questGroupId);
    // Whether the piece's special skill works in the quest group.
    static bool hasEnableEventSkill(const TUserMemoryPiece& piece, std::int64_t questGroupId,
                                    const SkillLogic::EffectTable& table);
    // The skills a piece has at a limit-break count (0 when the row is absent).
    static std::int64_t getNormalSkillId(long memoryPieceId, int limitBreakCount);
    static std::int64_t getExtraSkillId(long memoryPieceId, int limitBreakCount);
    // The highest level with a level row counting up from startLevel; startLevel - 1
    // when startLevel itself has none.
    static int getMaxSkillLevel(long skillId, int startLevel);
    // The normal skill, then the released extra skill; never the special skill.
    static std::vector<std::int64_t> findOpenMemopiSkillIdList(const TUserMemoryPiece& piece);
    // Skill id to its effect rows in table order; a skill without effects has no entry.
    static std::unordered_map<std::int64_t, std::vector<MCardSkillEffect>>
    getSkillIdToCardSkillEffectListTable();
};
