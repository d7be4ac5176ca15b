#pragma once
// Rules over memory pieces (the ones read so far).
#include <cstdint>
#include <list>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/memopi/MemoryPieceKind.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

class TUserCard;
class TUserDeck;
class TUserDeckMemoryPiece;

class MemopiLogic {
public:
    MemopiLogic() = delete;
    // A piece (deck assign type 1) rather than a whole memory picture.
    static bool isPiece(const MMemoryPiece& row) { return memopikind::isPiece(row); }
    static bool isPiece(const TUserMemoryPiece& piece) { return memopikind::isPiece(piece); }
    static bool isMaterial(const MMemoryPiece& row) { return !isPiece(row); }
    static bool isMaterial(const TUserMemoryPiece& piece) { return !isPiece(piece); }
    // By owned id: an id not in the table reads the empty row, a material.
    static bool isPiece(long userMemoryPieceId) { return memopikind::isPiece(userMemoryPieceId); }
    static bool isMaterial(long userMemoryPieceId) { return !isPiece(userMemoryPieceId); }
    // Equipped in the given slots, in the deck, or in any of the player's decks.
    static bool isBattleMember(long userMemoryPieceId, const std::list<TUserDeckMemoryPiece>& equipped);
    static bool isBattleMember(const TUserMemoryPiece& piece,
                               const std::list<TUserDeckMemoryPiece>& equipped);
    static bool isBattleMember(long userMemoryPieceId, const TUserDeck& deck);
    static bool isBattleMember(const TUserMemoryPiece& piece, const TUserDeck& deck);
    static bool isBattleMember(std::int64_t userMemoryPieceId);
    static bool isBattleMember(const TUserMemoryPiece& piece);
    // Related to the prince of the card; a piece related to every prince answers
    // answerWithoutGroup, an unknown piece false.
    static bool isRelation(std::int64_t memoryPieceId, std::int64_t cardId, bool answerWithoutGroup);
    static bool isRelation(const TUserMemoryPiece& piece, const TUserCard& card, bool answerWithoutGroup);
    // The release date has come (an empty date is released).
    static bool isReleased(const MMemoryPiece& row) { return memopikind::isReleased(row); }
    // The player owns a copy (rows of other accounts do not count).
    static bool hasPiece(long memoryPieceId);
    static bool hasPiece(const MMemoryPiece& row) { return hasPiece(static_cast<long>(row.memoryPieceId)); }
    // What a shop or detail popup shows for the piece: the fully grown piece, else the
    // player's first copy, else a fresh copy with the skills of limit break 1.
    static TUserMemoryPiece getExchangeViewTUserMemoryPiece(const MMemoryPiece& row, bool showMaximum);
    static TUserMemoryPiece getExchangeViewTUserMemoryPiece(const MMemoryPiece& row) {
        return getExchangeViewTUserMemoryPiece(row, false);
    }
};

// Whether a piece has a story and whether the player has opened it.
class MemopiStoryLogic {
public:
    MemopiStoryLogic() = delete;
    static bool hasStory(const MMemoryPiece& row);
    static bool hasStory(const TUserMemoryPiece& piece);
    static bool isStoryReleased(const MMemoryPiece& row);
    static bool isStoryReleased(const TUserMemoryPiece& piece);
};
