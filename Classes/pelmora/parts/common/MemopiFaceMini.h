#pragma once
// The small memory-piece thumbnail of the piece lists and grids: picture, frame, up
// to five stars, the relation mark and the status and count lines of the small
// prince icon.
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/parts/common/FaceMini.h"

class MemopiFaceMini : public FaceMini {
public:
    MemopiFaceMini();
    static MemopiFaceMini* create();
    const char* getTypeName() const override { return "MemopiFaceMini"; }
    void onEnter() override;

    void setMemopiImg(std::int64_t memoryPieceId, bool isMaxLimitBreak, bool isRelation, bool isNormalFrame,
                      bool isEmpty, bool showRarity);
    void setMemopiImgColor(const engine::Color3B& colour);

    const MMemoryPiece& getMemoryPiece() const { return m_piece; }

protected:
    bool isMaterial() const override { return m_piece.enhanceType != 0; }
    int getCost() const override { return m_piece.cost; }

private:
    MMemoryPiece m_piece;
};
