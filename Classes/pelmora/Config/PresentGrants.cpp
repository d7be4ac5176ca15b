/*
 * Writes what a server reply grants into the account's local rows. The simple grants load a row
 * through its Dao, add the element's count with saturation and write the row back, while orbs,
 * memory pieces and user cards are stored as the server sent them. For cards, grantedCards picks
 * the usable entries out of the element and grantPrinces walks them, reporting the ids received
 * and setting up the book row and party of those that join the card box. No state is kept here
 * between calls.
 */
#include "Classes/pelmora/data/PresentGrants.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MPrinceStyle.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace presentgrant {
namespace {

using R = PartsBaseReader;

// A count granted is never taken away.
std::int64_t countOf(const engine::ValueMap& element) {
    return R::getDataCountLL(element, "count");
}

TAccount accountRow() {
    TAccount row = TAccountDao::selectById(accountId());
    row.accountId = accountId();
    return row;
}

// Free and paid coins share this row, so a grant of one writes the other back as it was read.
TCoin coinRow() {
    TCoin row = TCoinDao::selectById(accountId());
    row.accountId = accountId();
    return row;
}

} // namespace

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

std::int64_t idOf(const engine::Value& value) {
    return R::getDataLL(engine::ValueMap{{"id", value}}, "id");
}

MItem grantItem(const engine::ValueMap& element) {
    MItem item;
    item.setup(R::getDataMap(element, "mItem"));
    TUserItem row;
    // An item not held yet starts from a fresh row, which is why both keys are set below in either
    // case. With 5 held and a count of 3, the row is saved with 8.
    if (TUserItemDao::isById(accountId(), item.itemId))
        row = TUserItemDao::selectById(accountId(), item.itemId);
    row.accountId = accountId();
    row.itemId = item.itemId;
    saturate::addTo(row.num, countOf(element));
    TUserItemDao::updateEntity(row);
    return item;
}

void grantGold(const engine::ValueMap& element) {
    TAccount row = accountRow();
    saturate::addTo(row.gold, countOf(element));
    TAccountDao::updateEntity(row);
}

void grantFreeCoin(const engine::ValueMap& element) {
    TCoin row = coinRow();
    saturate::addTo(row.fCoin, countOf(element));
    TCoinDao::updateEntity(row);
}

void grantPaidCoin(const engine::ValueMap& element) {
    TCoin row = coinRow();
    saturate::addTo(row.coin, countOf(element));
    TCoinDao::updateEntity(row);
}

void grantFreeGachaPoint(const engine::ValueMap& element) {
    TAccount row = accountRow();
    saturate::addTo(row.freeGachaPoint, countOf(element));
    TAccountDao::updateEntity(row);
}

void addFreeGachaPoint(int points) {
    if (points <= 0) return;
    TAccount row = accountRow();
    saturate::addTo(row.freeGachaPoint, points);
    TAccountDao::updateEntity(row);
}

void applyOrbUser(const engine::ValueMap& one) {
    if (!one.count("user")) return;
    const engine::ValueMap& user = R::getDataMap(one, "user");
    TAccount account = accountRow();
    const int oldOrb = account.orb;
    account.orb = R::getDataCount(user, "orb");
    account.lastOrbRecoveryTime = R::getDataStr(user, "lastOrbRecoveryTime");
    account.lastOrbModSec = R::getDataInt(user, "lastOrbModSec");
    TAccountDao::updateEntity(account);
    ConfigScoreMode* mode = ConfigScoreMode::getInstance();
    // The server's total has replaced the local one, so the orbs that just arrived in it come off
    // the presented amount; this needs the old total read before the overwrite. With 3 orbs
    // before, 8 now and 5 presented, 8 - 3 = 5 leaves 0 presented.
    mode->setPresentedOrb(saturate::sub(mode->getPresentedOrb(), saturate::sub(account.orb, oldOrb)));
}

void grantStyle(const engine::ValueMap& element) {
    MPrinceStyle style;
    style.setup(R::getDataMap(element, "mPrinceStyle"));
    TUserPrinceStyle row;
    row.accountId = accountId();
    row.princeStyleId = style.princeStyleId;
    row.status = 0;
    row.ownUserCardId = 0;
    TUserPrinceStyleDao::updateEntity(row);
}

// The rows are written before ConfigMemopiInfo saves the same info, and that save runs even when
// the list is empty.
void updateMemoryPieces(const engine::ValueMap& map) {
    if (!map.count("memoryPieceInfo")) return;
    const engine::ValueMap& info = R::getDataMap(map, "memoryPieceInfo");
    for (const engine::Value& v : R::getDataVec(info, "updateTUserMemoryPieceList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        TUserMemoryPiece row;
        row.setup(v.asValueMap());
        TUserMemoryPieceDao::updateEntity(row);
    }
    ConfigMemopiInfo::getInstance()->save(info);
}

void storeUserCards(const engine::ValueMap& map, const char* key) {
    for (const engine::Value& v : R::getDataVec(map, key)) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        TUserCard card;
        card.setup(v.asValueMap());
        TUserCardDao::updateEntity(card);
    }
}

// May be called again for a card already in the book: its row is left alone, so
// welcomePartyOpenFlg is not set back to 1. The party data is created on each call, whether or not
// the book row was there.
void cardBookAndParty(std::int64_t cardId, const engine::ValueMap& cardGameObject) {
    if (!TUserCardBookDao::isById(accountId(), cardId)) {
        TUserCardBook book;
        book.accountId = accountId();
        book.cardId = cardId;
        book.welcomePartyOpenFlg = 1;
        TUserCardBookDao::updateEntity(book);
    }
    ConfigGacha::getInstance()->createPartyData(cardGameObject);
}

std::int64_t GrantedCard::userCardCardId() const {
    TUserCard card;
    if (object) card.setup(R::getDataMap(*object, "tUserCard"));
    return card.cardId;
}

std::int64_t GrantedCard::userCardId() const {
    TUserCard card;
    if (object) card.setup(R::getDataMap(*object, "tUserCard"));
    return card.userCardId;
}

// Each result points at the card's map inside the element instead of copying it, so the element
// must outlive the list unchanged. Entries without master card data are dropped, so the list can
// be shorter than "cardGameObjects".
std::vector<GrantedCard> grantedCards(const engine::ValueMap& element) {
    std::vector<GrantedCard> cards;
    for (const engine::Value& v : R::getDataVec(element, "cardGameObjects")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& object = v.asValueMap();
        if (!object.count("masterObject")) continue;
        const engine::ValueMap& master = R::getDataMap(object, "masterObject");
        if (!master.count("mCard")) continue;
        MCard card;
        card.setup(R::getDataMap(master, "mCard"));
        cards.push_back(GrantedCard{card.cardId, card.deckAssignType, &object});
    }
    return cards;
}

bool takeRefusalMessage(const engine::ValueMap& element, bool refusal, int& messageTemplateId) {
    if (!refusal || !element.count("messageTemplateId")) return false;
    messageTemplateId = R::getDataInt(element, "messageTemplateId");
    return true;
}

// Ids are appended in reply order to whatever receivedCardIds already holds, duplicates included.
// A card that does not join is reported by its master id, a joining one by the id in its user card
// row.
void grantPrinces(const engine::ValueMap& element, std::vector<std::int64_t>& receivedCardIds,
                  const std::function<void(const GrantedCard&)>& joined) {
    for (const GrantedCard& card : grantedCards(element)) {
        // Only a prince that joins the card box gets a book row and a party.
        if (card.deckAssignType != 1) {
            receivedCardIds.push_back(card.cardId);
            continue;
        }
        // Runs before the book row is written, so a callback can still see from the card book
        // whether the card is new. The callback may be empty, and the GrantedCard it receives
        // lasts only for this pass of the loop.
        if (joined) joined(card);
        const std::int64_t cardId = card.userCardCardId();
        receivedCardIds.push_back(cardId);
        cardBookAndParty(cardId, *card.object);
    }
}

} // namespace presentgrant
