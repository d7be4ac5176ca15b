/*
 * Shows the princes related to a memory piece in a fixed row of slots, or a single "all" node when
 * the piece's view type is 1. The slots are first shown or hidden by the number of rows, then the
 * shown ones are filled. Fill a group once, since the name labels are shifted from where they
 * stand.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiRelativePrinceGroup.h"

#include <cstdio>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardCustomDao.h"

MemopiRelativePrinceGroup* MemopiRelativePrinceGroup::create() {
    return engine::createAutoreleased<MemopiRelativePrinceGroup>();
}

void MemopiRelativePrinceGroup::setDispData(long memoryPieceId) {
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(memoryPieceId);
    if (piece.relationshipViewType == 1) {
        setNodeVisible("node_all", true);
        setNodeVisible("appearance_prince_node", false);
        return;
    }
    const auto rows =
        MMemoryPieceRelationshipCardCustomDao::selectByRelationshipCardGroupId(piece.relationshipCardGroupId);
    if (rows.empty()) {
        // No related princes: the node around the slots goes, and no slot is touched.
        setNodeVisible("appearance_prince_node", false);
        return;
    }
    const int count = static_cast<int>(rows.size());
    char name[40];
    for (int k = 1; k <= kSlotCount; ++k) {
        // Slot names count from 1, with the leading zero written in the format, so it suits
        // one-digit numbers only. With 3 rows, 01 to 03 are shown and the others hidden.
        std::snprintf(name, sizeof name, "appearance_prince_node_0%d", k);
        setNodeVisible(name, count >= k);
    }
    // Rows past the seventh find no slot.
    for (int k = 1; k <= count && k <= kSlotCount; ++k) {
        const MMemoryPieceRelationshipCard& row = rows[static_cast<std::size_t>(k - 1)];
        std::snprintf(name, sizeof name, "memopi_relative_prince_0%d", k);
        auto* prince = getObjectAs<PartsBase>(name);
        // A slot that lacks its prince part is hidden again, so that no empty frame is left, and
        // the next row goes on to its own slot.
        if (!prince) {
            std::snprintf(name, sizeof name, "appearance_prince_node_0%d", k);
            setNodeVisible(name, false);
            continue;
        }
        prince->setImg("appearance_prince_img", PelmoraResourceUtil::getCardImagePath(
                                                    row.mainCardId, PelmoraResourceUtil::CARD_IMAGE_SMALL));
        prince->setText("txt_prince_name", MCardDao::selectById(row.mainCardId).name);
        prince->setNodePositionY("txt_prince_name", prince->getNodePositionY("txt_prince_name") - 1.f);
    }
}
