#pragma once
// Limit-break rules of memory pieces (the ones read so far).
class TUserMemoryPiece;

class MemopiLimitBreakLogic {
public:
    MemopiLimitBreakLogic() = delete;
    // Fully grown: limit breaks and level at their maximum; a material never is.
    static bool isMaxLimitBreak(const TUserMemoryPiece& piece);
    // Feeding the material raises the base's limit-break count.
    static bool isLimitBreakMaterial(const TUserMemoryPiece& base, const TUserMemoryPiece& material);
};
