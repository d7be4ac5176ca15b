#pragma once
// The small memory-piece thumbnail of the piece lists and grids: picture, frame, up
// to five stars, the relation mark and the status and count lines of the small
// prince icon.
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiFaceMini : public PartsBase {
public:
    static MemopiFaceMini* create();
    const char* getTypeName() const override { return "MemopiFaceMini"; }
    void onEnter() override;
    void onExit() override;

    void setMemopiImg(std::int64_t memoryPieceId, bool isMaxLimitBreak, bool isRelation, bool isNormalFrame,
                      bool isEmpty, bool showRarity);
    void setMemopiImgColor(const engine::Color3B& colour);
    void setStatusVisible(bool visible);

    // A count of -1 means none; a material piece shows the count instead.
    void setStatusToLevel(int level, int maxLevel, int count);
    void setStatusToAttack(int attack, int count);
    void setStatusToHP(int hp, int count);
    void setStatusToRecovery(int recovery, int count);
    void setStatusToCost(int count);
    void setStatusToLimitBreak(int limitBreaks, int maxLimitBreaks, int count);
    void setStatusToSkillLevel(int skillLevel, int maxSkillLevel, int count);
    void setStatusToItemAmount(int amount, int unused);
    void repositionStatusLabel();

    const MMemoryPiece& getMemoryPiece() const { return m_piece; }

private:
    bool isMaterial() const { return m_piece.enhanceType != 0; }

    MMemoryPiece m_piece;
};
