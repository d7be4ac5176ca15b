#pragma once
// The small memory-piece thumbnail of the piece lists and grids: picture, frame, up
// to five stars, the relation mark and the status and count lines of the small
// prince icon.
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/parts/common/FaceMini.h"

class TUserMemoryPiece;

class MemopiFaceMini : public FaceMini {
public:
    MemopiFaceMini();
    static MemopiFaceMini* create();
    const char* getTypeName() const override { return "MemopiFaceMini"; }
    void onEnter() override;

    void setMemopiImg(std::int64_t memoryPieceId, bool isMaxLimitBreak, bool isRelation, bool isNormalFrame,
                      bool isEmpty, bool showRarity);
    void setMemopiImgColor(const engine::Color3B& colour);
    // The caption of a piece for a sort type: level (0, with the level given; 6 and 7 the
    // piece's), attack, recovery, HP, cost, limit break (5); other types leave it as it was.
    void setStatusForSort(int sortType, const TUserMemoryPiece& piece, int level, int maxLevel, int count);

protected:
    bool isMaterial() const override { return m_piece.enhanceType != 0; }
    int getCost() const override { return m_piece.cost; }

private:
    MMemoryPiece m_piece;
};
