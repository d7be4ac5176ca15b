#pragma once
// Up to seven princes related to a memory piece, or one mark for all princes.
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiRelativePrinceGroup : public PartsBase {
public:
    static constexpr int kSlotCount = 7;
    static MemopiRelativePrinceGroup* create();
    const char* getTypeName() const override { return "MemopiRelativePrinceGroup"; }

    void setDispData(long memoryPieceId);
};
