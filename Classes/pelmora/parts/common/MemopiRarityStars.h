#pragma once
// The six rarity stars of a memory piece, in a normal look ("node_normal") and a
// limit-break look ("node_limit_break").
#include "Classes/pelmora/parts/common/PartsBase.h"

class MMemoryPiece;
class TUserMemoryPiece;

class MemopiRarityStars : public PartsBase {
public:
    static constexpr int kStarCount = 6;
    static MemopiRarityStars* create();
    const char* getTypeName() const override { return "MemopiRarityStars"; }

    // Stars 1..6 of the shown look are visible up to the rarity; the hidden look is left alone.
    void setDispData(int rarity, bool limitBreak);
    // The limit-break look only for an owned piece at its full limit break, never in the
    // max-parameter view.
    void setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row, bool isMaxParamView);
    void setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row);
    void setDispData(const TUserMemoryPiece& row);
};
