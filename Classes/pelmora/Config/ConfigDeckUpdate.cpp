/*
 * Sends edited decks in one of two body shapes, chosen by editType, and hands a successful reply
 * to a callback. The deck list, and for a normal edit editDeckNo, must be filled before
 * setEditType, because that call also starts the request.
 */
#include "Classes/pelmora/Config/ConfigDeckUpdate.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"

const std::string& ConfigDeckUpdate::RequestTag = reqpath::ConfigDeckUpdate::RequestTag;

namespace {

// Each prince slot with the memory piece of the same slot number ("0" when none); memory
// pieces of a slot without a prince are not sent.
engine::Value deckEntry(const TUserDeck& deck) {
    engine::ValueVector members;
    members.reserve(deck.deckCardList.size());
    for (const TUserDeckCard& card : deck.deckCardList) {
        std::int64_t pieceId = 0;
        for (const TUserDeckMemoryPiece& piece : deck.deckMemoryPieceList) {
            // Matched by slot number, not by position, and the first match wins: a prince in slot
            // 3 takes the piece of slot 3 even if it is listed first.
            if (piece.slotNo == card.slotNo) {
                pieceId = piece.userMemoryPieceId;
                break;
            }
        }
        members.emplace_back(engine::ValueMap{
            {"userCardId", engine::Value(std::to_string(static_cast<long long>(card.userCardId)))},
            {"userMemoryPieceId", engine::Value(std::to_string(static_cast<long long>(pieceId)))}});
    }
    return engine::Value(engine::ValueMap{{"deckId", engine::Value(deck.deckNo)},
                                          {"deckName", engine::Value(deck.deckName)},
                                          {"memberList", engine::Value(std::move(members))}});
}

} // namespace

bool ConfigDeckUpdate::setEditType(DeckEditType type) {
    editType = type;
    return sendTo(RequestTag, false, false);
}

engine::ValueMap ConfigDeckUpdate::putBack() {
    switch (editType) {
    case Normal:
        return putBackNormal();
    case EditAtOnce:
        return putBackEditAtOnce();
    }
    return {};
}

engine::ValueMap ConfigDeckUpdate::putBackNormal() const {
    int mainDeckId = 0;
    engine::ValueVector decks;
    if (!userDeckList.empty()) {
        const TUserDeck& first = userDeckList.front();
        // The main deck id goes out even when no deck does. With a first deck 3 that is not the
        // main one, the id comes from the stored main deck; deck 3 itself is listed only if
        // editDeckNo is 3.
        mainDeckId = first.mainDeckFlg == 1 ? first.deckNo : TUserDeckCustomDao::selectByMainDeck().deckNo;
        if (first.deckNo == editDeckNo) decks.push_back(deckEntry(first));
    }
    return {{"mainDeckId", engine::Value(mainDeckId)}, {"deckList", engine::Value(std::move(decks))}};
}

engine::ValueMap ConfigDeckUpdate::putBackEditAtOnce() const {
    int mainDeckId = 0;
    engine::ValueVector decks;
    decks.reserve(userDeckList.size());
    for (const TUserDeck& deck : userDeckList) {
        decks.push_back(deckEntry(deck));
        // With decks 2 and 5 both flagged the id sent is 5; with none flagged it stays 0.
        if (deck.mainDeckFlg == 1) mainDeckId = deck.deckNo; // the last main deck wins
    }
    return {{"mainDeckId", engine::Value(mainDeckId)}, {"deckList", engine::Value(std::move(decks))}};
}

void ConfigDeckUpdate::setup(const engine::ValueMap& reply) {
    // A refusal leaves the callback in place, so a later successful reply can still call it.
    if (getResultCode() != 0 || !callback) return;
    // One shot: a second reply does not call it again.
    Callback fn = std::move(callback);
    // A moved-from function has an unspecified value, so it is emptied explicitly. This happens
    // before the call, so a new callback set from inside it survives.
    callback = nullptr;
    fn(reply);
}
