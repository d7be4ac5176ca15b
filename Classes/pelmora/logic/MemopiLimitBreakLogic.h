#pragma once
// Limit-break rules of memory pieces.
#include <cstdint>

class TUserMemoryPiece;

class MemopiLimitBreakLogic {
public:
    MemopiLimitBreakLogic() = delete;
    // Fully grown: limit breaks and level at their maximum; a material never is.
    static bool isMaxLimitBreak(const TUserMemoryPiece& piece);
    static bool isMaxLimitBreak(std::int64_t userMemoryPieceId);
    // The highest break of the piece's limit-break skill rows, 0 without any.
    static int findMaxLimitBreakCount(std::int64_t memoryPieceId);
    // Feeding the material raises the base's limit-break count.
    static bool isLimitBreakMaterial(const TUserMemoryPiece& base, const TUserMemoryPiece& material);
};
