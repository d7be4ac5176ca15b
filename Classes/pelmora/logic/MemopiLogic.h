#pragma once
// Rules over memory pieces (the ones read so far).
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"

class TUserMemoryPiece;
class TUserCard;

class MemopiLogic {
public:
    MemopiLogic() = delete;
    // A piece (deck assign type 1) rather than a whole memory picture.
    static bool isPiece(const MMemoryPiece& row) { return row.deckAssignType == 1; }
    static bool isPiece(const TUserMemoryPiece& piece);
    static bool isMaterial(const MMemoryPiece& row) { return !isPiece(row); }
    static bool isMaterial(const TUserMemoryPiece& piece) { return !isPiece(piece); }
    // Equipped in any of the player's decks.
    static bool isBattleMember(std::int64_t userMemoryPieceId);
    // Related to the prince of the card; a piece related to every prince answers
    // answerWithoutGroup, an unknown piece false.
    static bool isRelation(std::int64_t memoryPieceId, std::int64_t cardId, bool answerWithoutGroup);
    static bool isRelation(const TUserMemoryPiece& piece, const TUserCard& card, bool answerWithoutGroup);
    // The release date has come (an empty date is released).
    static bool isReleased(const MMemoryPiece& row);
};
