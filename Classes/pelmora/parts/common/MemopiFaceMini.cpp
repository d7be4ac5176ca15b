/*
 * Fills a thumbnail from a piece id: setMemopiImg looks up the master data, keeps it in m_piece
 * and sets picture, stars and frame from it, or hides the contents when there is nothing to show.
 * The overrides for material state and cost read m_piece, so their answers follow the last known
 * piece set here. setStatusForSort writes a caption mostly from the player's own row, and
 * setMemopiImgColor tints picture, frames and stars together.
 */
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"

#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

MemopiFaceMini::MemopiFaceMini()
    : FaceMini({"img_bk", lookup::MemopiFaceMini::IMAGE_KINDS, "01818", "01819", 0.0f}) {}

MemopiFaceMini* MemopiFaceMini::create() {
    return engine::createAutoreleased<MemopiFaceMini>();
}

void MemopiFaceMini::onEnter() {
    PartsBase::onEnter();
}

void MemopiFaceMini::setMemopiImg(std::int64_t memoryPieceId, bool isMaxLimitBreak, bool isRelation,
                                  bool isNormalFrame, bool isEmpty, bool showRarity) {
    setNodeVisible("img_frame_base", !isNormalFrame);
    // An unknown id is treated like an empty slot, so selectById below runs only for an id that
    // exists. On this path m_piece keeps its former value.
    if (isEmpty || !MMemoryPieceDao::isById(memoryPieceId)) {
        for (const char* name :
             {"node_rarity", "node_status", "node_possession_count", "img_bk", "node_relation"})
            setNodeVisible(name, false);
        return;
    }
    m_piece = MMemoryPieceDao::selectById(memoryPieceId);
    showRarityStars(m_piece.rare, isMaxLimitBreak);
    setNodeVisible("node_rarity", showRarity);
    setImg("img_bk",
           PelmoraResourceUtil::getMemopiImagePath(memoryPieceId, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    // Needed when a face is reused: an earlier empty call has hidden this node.
    setNodeVisible("img_bk", true);
    setNodeVisible("node_relation", isRelation);
    runAnimationsForSequenceNamed(isNormalFrame ? "NormalFrame" : "Default Timeline", 0);
}

void MemopiFaceMini::setMemopiImgColor(const engine::Color3B& colour) {
    for (const char* name : {"img_frame", "img_frame_base", "img_bk"})
        setNodeColor(name, colour);
    setRarityColor(colour);
}

void MemopiFaceMini::setStatusForSort(int sortType, const TUserMemoryPiece& p, int level, int maxLevel,
                                      int count) {
    switch (sortType) {
    case 0:
        setStatusToLevel(level, maxLevel, count);
        break;
    case 1:
        setStatusToAttack(p.attackPoint, count);
        break;
    case 2:
        setStatusToRecovery(p.recoveryPoint, count);
        break;
    case 3:
        setStatusToHP(p.hp, count);
        break;
    case 4:
        setStatusToCost(count);
        break;
    case 5:
        // The maximum comes from the master data of p's own piece, not from m_piece.
        setStatusToLimitBreak(p.limitBreakCount,
                              MMemoryPieceDao::selectById(p.memoryPieceId).maxLimitBreakCount, count);
        break;
    case 6:
    case 7:
        setStatusToLevel(p.memoryPieceLevel, p.maxMemoryPieceLevel, count);
        break;
    default:
        break; // the line stays as it was
    }
}
