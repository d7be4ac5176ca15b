#pragma once
// The skills of an owned memory piece: its normal skill and its extra skill, which a
// limit-break row of the piece may name instead of the piece itself.
#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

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
};
