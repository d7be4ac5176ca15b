#pragma once
// The small memory-piece thumbnail: picture, frame, stars, relation mark and a one-line
// status, inside the memory-piece grids.
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiFaceMini : public PartsBase {
public:
    static MemopiFaceMini* create();
    const char* getTypeName() const override { return "MemopiFaceMini"; }
    void onExit() override;

    void setMemopiImg(std::int64_t memoryPieceId, bool maxLimitBreak, bool relation, bool normalFrame, bool empty,
                      bool rarityVisible);
    void setStatusVisible(bool visible);
    void setStatusToLevel(int level, int maxLevel, int count);
    void setStatusToAttack(int attack, int count);
    void setStatusToHP(int hp, int count);
    void setStatusToRecovery(int recovery, int count);
    void setStatusToCost(int count);
    void setStatusToLimitBreak(int limitBreak, int maxLimitBreak, int count);
    void repositionStatusLabel();

private:
    bool isMaterial() const { return m_piece.enhanceType != 0; }
    // Shows the status line with the caption and, for a material, the count instead.
    void showStatus(const char* caption, const std::string& value, bool green, int count,
                    const std::string& materialWithoutCount);

    MMemoryPiece m_piece;
};
