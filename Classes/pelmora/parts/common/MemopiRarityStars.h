#pragma once
// The rarity stars of a memory piece ("img_rare1" to "img_rare5").
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiRarityStars : public PartsBase {
public:
    static MemopiRarityStars* create();
    const char* getTypeName() const override { return "MemopiRarityStars"; }
    void setDispData(const TUserMemoryPiece& userMemoryPiece);
};
