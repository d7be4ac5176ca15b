/*
 * Answers which skills an owned memory piece has and fetches their master rows. The ids come from
 * the piece itself; for the extra skill, the limit-break rows stand in when the piece names none.
 * The has and released checks tell whether an id leads to a real skill, and the getters look it up
 * without checking again, so callers ask first. The remaining methods build on these pairs or read
 * the skill tables directly.
 */
#include "Classes/pelmora/logic/MemopiSkillLogic.h"

#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"

namespace {

// The positive extra skill ids of the piece's limit-break rows 0 to the master's maximum, in
// limit-break order. The rows are walked rather than counted up to the maximum: a table maximum
// near the int's top would step the count past it or cost billions of lookups.
std::vector<std::int64_t> limitBreakExtraSkillIds(const TUserMemoryPiece& piece) {
    const int max = MMemoryPieceDao::selectById(piece.memoryPieceId).maxLimitBreakCount;
    std::vector<std::int64_t> ids;
    // The whole table is walked because rows of different pieces share it, and each row is matched
    // by piece id and count.
    auto [it, end] = MMemoryPieceLimitBreakSkillDao::selectAll();
    for (; it != end; ++it) {
        const MMemoryPieceLimitBreakSkill& row = it->second;
        // A row without an extra skill carries no positive id and is left out. With a maximum of 2
        // and rows 0, 1, 2, 3 naming 0, 700, 701, 702, the result is 700, 701: row 0 has no skill
        // and row 3 lies past the maximum.
        if (row.memoryPieceId == piece.memoryPieceId && row.limitBreakCount >= 0 &&
            row.limitBreakCount <= max && row.extraSkillId > 0)
            ids.push_back(row.extraSkillId);
    }
    return ids;
}

// The last positive extra skill id of the piece's limit-break rows, 0 when none.
std::int64_t limitBreakExtraSkillId(const TUserMemoryPiece& piece) {
    const std::vector<std::int64_t> ids = limitBreakExtraSkillIds(piece);
    // back() on an empty vector is undefined, hence the test. For ids 700, 701 this gives 701.
    return ids.empty() ? 0 : ids.back();
}

} // namespace

// The id must be positive and also have a master row; the first test spares the lookup for a piece
// without a skill.
bool MemopiSkillLogic::hasNormalSkill(const TUserMemoryPiece& piece) {
    return piece.normalSkillId > 0 && MCardSkillDao::isById(piece.normalSkillId);
}

// Does not test the id; ask hasNormalSkill() first when the piece may lack one.
const MCardSkill& MemopiSkillLogic::getNormalSkill(const TUserMemoryPiece& piece) {
    return MCardSkillDao::selectById(piece.normalSkillId);
}

// Same two-step test as for the normal skill, applied to the special skill id;
// hasEnableEventSkill() relies on it before fetching the row.
bool MemopiSkillLogic::hasSpecialSkill(const TUserMemoryPiece& piece) {
    return piece.specialSkillId > 0 && MCardSkillDao::isById(piece.specialSkillId);
}

const MCardSkill& MemopiSkillLogic::getSpecialSkill(const TUserMemoryPiece& piece) {
    return MCardSkillDao::selectById(piece.specialSkillId);
}

bool MemopiSkillLogic::hasExtraSkill(const TUserMemoryPiece& piece) {
    // An id that names no skill is no extra skill: the popup would show an empty row.
    if (piece.extraSkillId > 0) return MCardSkillDao::isById(piece.extraSkillId);
    // Reached only when the piece names no extra skill of its own. The emptiness test has to come
    // before front().
    const std::vector<std::int64_t> ids = limitBreakExtraSkillIds(piece);
    return !ids.empty() && MCardSkillDao::isById(ids.front());
}

// Looks at the piece's own extra skill id and compares its level with the master's release level.
// Reaching the level is enough: with a release level of 40, level 40 passes and 39 does not.
bool MemopiSkillLogic::isExtraSkillReleased(const TUserMemoryPiece& piece) {
    return MCardSkillDao::isById(piece.extraSkillId) &&
           piece.memoryPieceLevel >= MMemoryPieceDao::selectById(piece.memoryPieceId).releaseExtraSkillLevel;
}

// The piece's own id takes precedence over the limit-break rows; without either, the lookup is
// made with id 0.
const MCardSkill& MemopiSkillLogic::getExtraSkill(const TUserMemoryPiece& piece) {
    if (piece.extraSkillId > 0) return MCardSkillDao::selectById(piece.extraSkillId);
    return MCardSkillDao::selectById(limitBreakExtraSkillId(piece));
}

std::map<SkillLogic::SpecialUpEffectType, int>
MemopiSkillLogic::getSpecialUpEffectType(const TUserMemoryPiece& piece, std::int64_t questGroupId) {
    // The special skill id goes in as a list of one, without a hasSpecialSkill() test, so an id of
    // 0 is passed on as it is.
    return SkillLogic::getSpecialUpEffectType({piece.specialSkillId}, questGroupId);
}

bool MemopiSkillLogic::hasEnableEventSkill(const TUserMemoryPiece& piece, std::int64_t questGroupId,
                                           const SkillLogic::EffectTable& table) {
    // Leaves early so that getSpecialSkill() is only called for an id that has a row.
    if (!hasSpecialSkill(piece)) return false;
    return SkillLogic::hasEnableEventSkill({getSpecialSkill(piece).skillId}, questGroupId, table);
}

// Each skill is tested before its row is fetched, so a piece with neither gives an empty list. The
// values are the skillId fields of the rows, not the ids held by the piece.
std::vector<std::int64_t> MemopiSkillLogic::findOpenMemopiSkillIdList(const TUserMemoryPiece& piece) {
    std::vector<std::int64_t> ids;
    if (hasNormalSkill(piece)) ids.push_back(getNormalSkill(piece).skillId);
    if (isExtraSkillReleased(piece)) ids.push_back(getExtraSkill(piece).skillId);
    return ids;
}

std::unordered_map<std::int64_t, std::vector<MCardSkillEffect>>
MemopiSkillLogic::getSkillIdToCardSkillEffectListTable() {
    // The 10 is only a starting bucket count; the table grows past it. Rows are copied in, so the
    // result can be kept independently of the table walked here.
    std::unordered_map<std::int64_t, std::vector<MCardSkillEffect>> table(10);
    auto [it, end] = MCardSkillEffectDao::selectAll();
    for (; it != end; ++it)
        table[it->second.skillId].push_back(it->second);
    return table;
}

// Works from a master piece id and a limit-break count, so no owned piece is needed.
std::int64_t MemopiSkillLogic::getNormalSkillId(long memoryPieceId, int limitBreakCount) {
    return MMemoryPieceLimitBreakSkillDao::selectById(memoryPieceId, limitBreakCount).normalSkillId;
}

std::int64_t MemopiSkillLogic::getExtraSkillId(long memoryPieceId, int limitBreakCount) {
    return MMemoryPieceLimitBreakSkillDao::selectById(memoryPieceId, limitBreakCount).extraSkillId;
}

int MemopiSkillLogic::getMaxSkillLevel(long skillId, int startLevel) {
    return CardSkillLogic::getMaxSkillLevel(skillId, startLevel);
}
