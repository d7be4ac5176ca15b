#include "Classes/pelmora/data/TUserDeck.h"

const RecordSchema<TUserDeckCard>& TUserDeckCard::schema() {
    static const RecordSchema<TUserDeckCard> s{column<&TUserDeckCard::i>("i")};
    return s;
}

const RecordSchema<TUserDeckMemoryPiece>& TUserDeckMemoryPiece::schema() {
    static const RecordSchema<TUserDeckMemoryPiece> s{column<&TUserDeckMemoryPiece::i>("i")};
    return s;
}

const RecordSchema<TUserDeck>& TUserDeck::schema() {
    static const RecordSchema<TUserDeck> s{
        column<&TUserDeck::accountId>("accountId"),
        column<&TUserDeck::deckNo>("deckNo"),
        column<&TUserDeck::mainDeckFlg>("mainDeckFlg"),
        column<&TUserDeck::userDeckCardList>("userDeckCardJson"),
        column<&TUserDeck::userDeckMemoryPieceList>("userDeckMemoryPieceJson"),
    };
    return s;
}
