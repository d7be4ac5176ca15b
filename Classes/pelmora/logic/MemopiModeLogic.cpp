/*
 * Draws random rows of memory pieces for a normal and a high selection, and stores those
 * selections and two one-way flags in the user settings. The public draws differ only in their
 * rarity list: randomRow fills a whole row, randomPick finds one piece not yet shown. Both leave
 * out material ids and use 0 for a place without a piece. Drawing saves nothing; the caller passes
 * the ids to the save methods.
 */
#include "Classes/pelmora/logic/MemopiModeLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/MemopiModeSelection.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Random.h"

namespace {

// The settings keys of the two flags.
constexpr const char* kShowFirstKey = "pelmora:show_first_memory_mode";
constexpr const char* kUserActionSendKey = "pelmora:existence_user_action_send";
constexpr std::size_t kRow = 5;
// The rarities of the normal and the high row, in the order they fill it.
const std::vector<MemoryPieceRarityType> kNormalRarities = {MEMORY_PIECE_RARITY_4, MEMORY_PIECE_RARITY_3};
const std::vector<MemoryPieceRarityType> kHighRarities = {MEMORY_PIECE_RARITY_5};

// A generator of its own per draw, started from the app's one source.
std::mt19937 freshEngine() {
    return std::mt19937(engine::random::shared().next());
}

// The shuffled equippable pieces of the rarity, leaving out the excluded ids.
std::vector<std::int64_t> pool(MemoryPieceRarityType rarity, const std::vector<std::int64_t>& excluded,
                               std::mt19937& engine) {
    std::vector<TUserMemoryPiece> rows = TUserMemoryPieceCustomDao::selectByRare(rarity, excluded);
    // Because the order is random, taking ids from the front is already a random choice, both for
    // a row and for a single pick.
    std::shuffle(rows.begin(), rows.end(), engine);
    std::vector<std::int64_t> ids;
    for (const TUserMemoryPiece& row : rows)
        ids.push_back(row.memoryPieceId);
    return ids;
}

std::vector<std::int64_t> randomRow(const std::vector<MemoryPieceRarityType>& rarities) {
    std::mt19937 engine = freshEngine();
    const std::vector<std::int64_t> excluded = TUserMemoryPieceCustomDao::selectIdsAllMaterial();
    std::vector<std::int64_t> row;
    for (MemoryPieceRarityType rarity : rarities) {
        // The rarities are filled in order, not mixed: with 3 pieces of rarity 4 and 10 of rarity
        // 3, all 3 come first and 2 of the others follow. A full row skips the query for the next
        // rarity.
        if (row.size() >= kRow) break;
        for (std::int64_t id : pool(rarity, excluded, engine)) {
            if (row.size() >= kRow) break;
            row.push_back(id);
        }
    }
    // A short draw is padded with 0, so the row has 5 entries even when the player owns fewer
    // pieces.
    row.resize(kRow, 0);
    return row;
}

std::int64_t randomPick(const std::vector<MemoryPieceRarityType>& rarities,
                        const std::vector<std::int64_t>& shownIds) {
    std::mt19937 engine = freshEngine();
    std::vector<std::int64_t> excluded = TUserMemoryPieceCustomDao::selectIdsAllMaterial();
    // The shown ids join the materials in the exclusion list, so the pick cannot repeat a piece
    // already in the row.
    excluded.insert(excluded.end(), shownIds.begin(), shownIds.end());
    for (MemoryPieceRarityType rarity : rarities) {
        const std::vector<std::int64_t> ids = pool(rarity, excluded, engine);
        // A later rarity is tried only when the earlier one has nothing left to offer.
        if (!ids.empty()) return ids.front();
    }
    return 0;
}

} // namespace

std::vector<std::int64_t> MemopiModeLogic::loadNormalMemoryPieceData() {
    return memopimode::loadSelection(kNormalKey);
}

std::vector<std::int64_t> MemopiModeLogic::loadHighMemoryPieceData() {
    return memopimode::loadSelection(kHighKey);
}

void MemopiModeLogic::saveNormalMemoryPieceData(const std::vector<std::int64_t>& ids) {
    memopimode::saveSelection(kNormalKey, ids);
}

void MemopiModeLogic::saveHighMemoryPieceData(const std::vector<std::int64_t>& ids) {
    memopimode::saveSelection(kHighKey, ids);
}

// Reads true until saveShowFirstMemoryMode has run once; no method here sets it back.
bool MemopiModeLogic::isShowFirstMemoryMode() {
    return CNUserDefault::getBoolForKey(kShowFirstKey, true);
}

void MemopiModeLogic::saveShowFirstMemoryMode() {
    CNUserDefault::setBoolForKey(kShowFirstKey, false);
}

// The opposite default: false until saveUserActionSend stores true.
bool MemopiModeLogic::checkUserActionSend() {
    return CNUserDefault::getBoolForKey(kUserActionSendKey, false);
}

void MemopiModeLogic::saveUserActionSend() {
    CNUserDefault::setBoolForKey(kUserActionSendKey, true);
}

// Five pieces fill the row, so a count of 6 is the first that leaves another piece to change to;
// exactly 5 answers false.
bool MemopiModeLogic::isRefreshNormalMemopi() {
    return TUserMemoryPieceCustomDao::selectCountByRare(kNormalRarities) > 5;
}

bool MemopiModeLogic::isRefreshHighMemopi() {
    return TUserMemoryPieceCustomDao::selectCountByRare(kHighRarities) > 5;
}

std::vector<std::int64_t> MemopiModeLogic::findRandomNormalMemopi() {
    return randomRow(kNormalRarities);
}

std::vector<std::int64_t> MemopiModeLogic::findRandomHighMemopi() {
    return randomRow(kHighRarities);
}

// Given the shown ids, this overload returns a single id, or 0 when both rarities are used up.
std::int64_t MemopiModeLogic::findRandomNormalMemopi(const std::vector<std::int64_t>& shownIds) {
    return randomPick(kNormalRarities, shownIds);
}

std::int64_t MemopiModeLogic::findRandomHighMemopi(const std::vector<std::int64_t>& shownIds) {
    return randomPick(kHighRarities, shownIds);
}
