/*
 * Sends the draw and exchange requests, then turns their replies into stored rows and a result
 * list for the animation. sendApiGacha keeps the request's type and body, and setup uses that type
 * to read the reply as a full draw or as the pick of an offered card. A draw clears the earlier
 * results, writes what was gained or taken through the DAOs, and lists what is to be shown. Stamp
 * rewards are only kept at that point and take effect in setupGachaResultStampCard. updateUserItem
 * applies a separate list of granted objects with the same helpers.
 */
#include "Classes/pelmora/Config/ConfigGacha.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MHideoutPrinceActionCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
ConfigGacha* s_instance = nullptr;

bool has(const ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}
// Ids come as text or number; one outside the 64-bit range is kept at its end, logged.
std::int64_t parseId(const ValueMap& m, const char* key) {
    return R::getDataLL(m, key);
}
// The non-empty maps of one list of the reply.
template <class F> void eachMap(const ValueMap& m, const char* key, F&& f) {
    for (const Value& v : R::getDataVec(m, key))
        if (v.getType() == Value::Type::MAP && !v.asValueMap().empty()) f(v.asValueMap());
}
// Entries of different kinds share one result list, and the marker tells them apart: a gold entry
// with num 500 is listed with an extra "gold" of 1. The reply's own map is not changed.
ValueMap marked(const ValueMap& entry, const char* marker) {
    ValueMap copy = entry;
    copy[marker] = Value(1);
    return copy;
}
// The row is stored as it was sent, so its count is a total. Amounts gained or taken go through
// addItem instead.
void writeItem(const ValueMap& row) {
    if (row.empty()) return;
    TUserItem item;
    item.setup(row);
    TUserItemDao::updateEntity(item);
}
// Changes the held count by amount, where a negative amount removes. An item without a row counts
// as 0 held, and its row is started here. With 3 held, an amount of -5 gives -2, which is logged
// and stored as 0.
void addItem(std::int64_t itemId, int amount) {
    const std::int64_t account = me();
    TUserItem item;
    item.accountId = account;
    item.itemId = itemId;
    const int held =
        TUserItemDao::isById(account, itemId) ? TUserItemDao::selectById(account, itemId).num : 0;
    item.num = saturate::add(held, amount);
    // The count is never stored below 0: a removal of more than is held empties the item.
    if (item.num < 0) {
        engine::log(engine::LogLevel::Error, "ConfigGacha: item %lld: %d held, %d removed; kept at 0",
                    static_cast<long long>(itemId), held, -amount);
        item.num = 0;
    }
    TUserItemDao::updateEntity(item);
}
// Reads the account row, lets f change it and writes it back at once. Since each call reads the
// row again, two gold entries of 100 in one reply add 200. The id is set before the write so that
// the row is stored under the player's own account.
template <class F> void changeAccount(F&& f) {
    TAccount row = TAccountDao::selectById(me());
    row.accountId = me();
    f(row);
    TAccountDao::updateEntity(row);
}
// The results a draw reply brings, a result counted as often as its "count" says; stops
// counting past the limit.
std::size_t drawResultCount(const ValueMap& result) {
    std::size_t n = 0;
    for (const char* key : {"gachaResultCardDtos", "gachaResultStyleDtos", "gachaResultDearnessPointDtos",
                            "gachaResultMemoryPieceDtos", "gachaResultItemDtos", "gachaResultGoldDtos",
                            "gachaResultGachaPointDtos", "gachaResultFreeCoinDtos", "gachaResultOrbDtos",
                            "gachaResultClothesDtos", "choiceCardDtoList"}) {
        for (const Value& v : R::getDataVec(result, key)) {
            const ValueMap& dto = v.asValueMap();
            // A negative count reads as 0. A huge one is cut to one past the limit below, which is
            // enough to trip the check and keeps the sum from wrapping.
            const std::size_t count =
                has(dto, "count") ? static_cast<std::size_t>(std::max(0, R::getDataInt(dto, "count"))) : 1;
            n += std::min(count, replylimits::kMaxDrawResults + 1);
            if (n > replylimits::kMaxDrawResults) return n;
        }
    }
    return n;
}

const std::string* pathOf(ConfigGacha::ApiTypeGacha type) {
    switch (type) {
    case ConfigGacha::API_TYPE_GACHA_PLAY:
    case ConfigGacha::API_TYPE_GACHA_PLAY_OTHER:
    case ConfigGacha::API_TYPE_FRIEND_POINT_GACHA:
    case ConfigGacha::API_TYPE_EVENT_GACHA:
        return &reqpath::Paying::playGacha;
    case ConfigGacha::API_TYPE_OBJECT_EXCHANGE:
        return &reqpath::Paying::objectExchange;
    case ConfigGacha::API_TYPE_JEWEL_EXCHANGE:
        return &reqpath::ConfigJewelExchangeExchange::RequestTag;
    case ConfigGacha::API_TYPE_MULTIPLE_EXCHANGE:
        return &reqpath::Paying::objectMultipleExchange;
    case ConfigGacha::API_TYPE_DECIDE_CHOICE:
        return &reqpath::Paying::decideChoiceGacha;
    }
    // Reached by a type that has no case above; sendApiGacha then returns false without sending.
    return nullptr;
}
} // namespace

ConfigGacha* ConfigGacha::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigGacha();
        s_instance->init();
    }
    return s_instance;
}

void ConfigGacha::destroyInstance() {
    if (!s_instance) return;
    // The delegate goes first because another holder's reference may keep the object alive after
    // the release, and it should then have nobody left to report to.
    s_instance->setDelegate(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

bool ConfigGacha::sendApiGacha(ApiTypeGacha type, const ValueMap& params) {
    // The paying request on its way keeps its type and body: its reply is read by them, and a
    // retry sends them again.
    if (PayingSend::isInFlight(this)) {
        engine::log(engine::LogLevel::Warn,
                    "ConfigGacha: a send while the paying one is on its way; refused");
        return false;
    }
    // Both are set before sendTo, since putBack hands out _sendValue as the body and setup reads
    // the reply by _apiType.
    _apiType = type;
    _sendValue = params;
    const std::string* path = pathOf(type);
    if (!path) return false;
    // A body refused as unfit still answers, through the error road in the next frame.
    return sendTo(*path, false, false) || m_refusalPending;
}

ValueMap ConfigGacha::putBack() {
    return _sendValue;
}

bool ConfigGacha::fromJSON(cJSON* document) {
    // setup returns nothing, so it reports a reply it could not use through this flag. The flag is
    // cleared before the base parses and read only afterwards; otherwise one bad reply would fail
    // the next good one.
    _rejected = false;
    return ConfigBase::fromJSON(document) && !_rejected;
}

void ConfigGacha::setup(const ValueMap& reply) {
    if (!has(reply, "status")) {
        engine::log(engine::LogLevel::Error, "ConfigGacha: reply without \"status\", nothing applied");
        _rejected = true;
        return;
    }
    if (R::getDataInt(reply, "status") == 0) {
        // The comparison relies on the order of the enum: where a new type is placed decides
        // whether its reply is read as a draw.
        if (_apiType <= API_TYPE_MULTIPLE_EXCHANGE) {
            if (!has(reply, "result")) {
                // The previous results stay; the screen reports the failure instead of replaying them.
                engine::log(engine::LogLevel::Error, "ConfigGacha: draw reply without \"result\"");
                _rejected = true;
            } else if (drawResultCount(R::getDataMap(reply, "result")) > replylimits::kMaxDrawResults) {
                // Each result is shown and its files fetched: a reply past what a draw brings is
                // refused before anything of it is applied.
                engine::log(engine::LogLevel::Error,
                            "ConfigGacha: draw reply brings more than %zu results; refused",
                            replylimits::kMaxDrawResults);
                _rejected = true;
            } else {
                setupNormalGacha(reply);
            }
        } else if (_apiType == API_TYPE_DECIDE_CHOICE && has(reply, "result")) {
            setupSelectGachaResult(R::getDataMap(R::getDataMap(reply, "result"), "gachaResultCardDto"));
        }
    }
    setupPickupCustomGacha(reply);
    updateRemoveItemList(reply);
}

// A card already in the book is left alone, so a duplicate keeps its enhanceType and party flag,
// and the voice check runs only when the card is first entered.
void ConfigGacha::addBookRow(std::int64_t cardId, bool welcomeParty) {
    const std::int64_t account = me();
    if (TUserCardBookDao::isById(account, cardId)) return;
    TUserCardBook book;
    book.accountId = account;
    book.cardId = cardId;
    book.enhanceType = 0;
    book.welcomePartyOpenFlg = welcomeParty ? 1 : 0;
    TUserCardBookDao::updateEntity(book);
    checkHideoutVoivceOpen(cardId);
}

void ConfigGacha::setupSelectGachaResult(const ValueMap& dto) {
    if (dto.empty()) return;
    const ValueMap& card = R::getDataMap(dto, "tUserCard");
    if (!card.empty()) {
        _selectResultCardId = R::getDataLL(card, "cardId");
        ValueMap copy = card;
        // The reply has these flags beside "tUserCard", not in it. They are copied into the listed
        // entry because isHasMeetStory and deletePresentBoxData look for them there.
        copy["newFlg"] = Value(R::getDataInt(dto, "newFlg"));
        copy["sendPresentBoxFlg"] = Value(R::getDataInt(dto, "sendPresentBoxFlg"));
        // Goes behind the results already listed: after a draw of 10, the pick is entry 10 and the
        // animation index becomes 10.
        _resultList.push_back(Value(std::move(copy)));
        // The animation starts at the chosen prince: from entry 0 it would show the first card
        // of the draw that granted the choice, whose results are still in the list.
        _gachaAnimeIndex = static_cast<int>(_resultList.size()) - 1;
        TUserCard row;
        row.setup(card);
        TUserCardDao::updateEntity(row);
        addBookRow(_selectResultCardId, has(dto, "cardStoryPartyResultDto"));
    }
    if (has(dto, "cardStoryPartyResultDto")) createPartyData(dto);
    // The choice is used up. An empty dto has returned at the top, so in that case the offered
    // cards are still there to choose from.
    _selectCardDtoList.clear();
}

// The cards offered for a choice are not part of this reset: setupNormalGacha refills them and
// setupSelectGachaResult empties them.
void ConfigGacha::clearDrawResult() {
    _resultList.clear();
    _gachaAnimeIndex = 0;
    _partyList.clear();
    _isPresentBox = false;
    _numPresentBox = 0;
    _isNewChara = false;
    _isFirstCoinPaidGacha = false;
    _afterGachaStoryIds.clear();
}

int ConfigGacha::createPickupCustomGachaResult(const ValueMap& dto) {
    // With the list emptied first, the picked card is the only result and the animation starts at
    // index 0.
    clearDrawResult();
    setupSelectGachaResult(dto);
    _gachaAnimMode = GACHA_ANIM_MODE_PICKUP_CUSTOM;
    return GACHA_ANIM_MODE_PICKUP_CUSTOM;
}

void ConfigGacha::setupPickupCustomGacha(const ValueMap& reply) {
    _pickupCustomGachaDto.clear();
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    _pickupCustomGachaDto = R::getDataMap(result, "pickupCustomGachaDto");
}

// Only stores the stamp data; the rewards are given out by setupGachaResultStampCard. The old
// values are cleared first because a leftover "after" card would make setupNormalGacha hide the
// results of a draw that has no stamps.
void ConfigGacha::setupStampGacha(const ValueMap& reply) {
    _beforeGachaStampCardDto.clear();
    _afterGachaStampCardDto.clear();
    _gachaResultStampCardDtos.clear();
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    _beforeGachaStampCardDto = R::getDataMap(result, "beforeGachaStampCardDto");
    _afterGachaStampCardDto = R::getDataMap(result, "afterGachaStampCardDto");
    _gachaResultStampCardDtos = R::getDataVec(result, "gachaResultStampCardDtos");
}

void ConfigGacha::updateRemoveItemList(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    // These entries hold whole item rows and not amounts to subtract, so applying the same reply
    // twice leaves the same counts.
    eachMap(result, "removeItemList", [](const ValueMap& e) { writeItem(R::getDataMap(e, "tUserItem")); });
}

// Lists the card as often as "count" says, but stores its row and its book entry at most once: a
// count of 3 gives three results and one book row. writeCard is false for a draw, whose card rows
// come from "updateTUserCardList", and true for stamp rewards.
void ConfigGacha::addCardResults(const ValueMap& dto, bool writeCard) {
    const ValueMap& card = R::getDataMap(dto, "tUserCard");
    if (!card.empty()) {
        // The stamp rewards are not counted with the draw's results before: each result's
        // count is bounded here too.
        const std::size_t n =
            has(dto, "count") ? replylimits::bounded(R::getDataLL(dto, "count"), replylimits::kMaxDrawResults,
                                                     "ConfigGacha: result count")
                              : 1;
        for (std::size_t i = 0; i < n; ++i) {
            ValueMap copy = card;
            copy["newFlg"] = Value(R::getDataInt(dto, "newFlg"));
            copy["sendPresentBoxFlg"] = Value(R::getDataInt(dto, "sendPresentBoxFlg"));
            _resultList.push_back(Value(std::move(copy)));
        }
        if (writeCard) {
            TUserCard row;
            row.setup(card);
            TUserCardDao::updateEntity(row);
        }
        addBookRow(R::getDataLL(card, "cardId"), has(dto, "cardStoryPartyResultDto"));
    }
    if (has(dto, "cardStoryPartyResultDto")) createPartyData(dto);
}

void ConfigGacha::setupNormalGacha(const ValueMap& reply) {
    if (!has(reply, "result")) return;
    // Comes before the check for an empty result, so a reply whose result holds nothing still
    // removes the previous draw's results.
    clearDrawResult();
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;

    const std::int64_t account = me();
    // Has to run before stampFilled is worked out, because it stores the card that is tested
    // there.
    setupStampGacha(reply);
    // When the reply brings an "after" stamp card, show lists nothing, although the rows behind
    // each entry are still written. Cards and memory pieces do not go through show and are listed
    // either way.
    const bool stampFilled = !_afterGachaStampCardDto.empty();
    auto show = [&](ValueMap entry) {
        if (!stampFilled) _resultList.push_back(Value(std::move(entry)));
    };
    if (has(result, "gachaConditionId")) _gachaConditionId = R::getDataLL(result, "gachaConditionId");
    eachMap(result, "updateTUserCardList", [](const ValueMap& e) {
        TUserCard row;
        row.setup(e);
        TUserCardDao::updateEntity(row);
    });
    // Deletions follow the updates, so a card named in both lists ends up deleted.
    eachMap(result, "deleteTUserCardList", [](const ValueMap& e) {
        TUserCard row;
        row.setup(e);
        TUserCardDao::deleteEntity(row);
    });
    for (const Value& v : R::getDataVec(result, "gachaResultCardDtos"))
        if (v.getType() == Value::Type::MAP) addCardResults(v.asValueMap(), false);
    eachMap(result, "gachaResultStyleDtos", [&](const ValueMap& dto) {
        show(dto);
        // A style without this flag is shown but changes no row. With it, a duplicate stores the
        // item row given in its place, and a new style stores its own row.
        if (!has(dto, "duplicateFlg")) return;
        if (R::getDataBool(dto, "duplicateFlg")) {
            writeItem(R::getDataMap(dto, "tUserItem"));
        } else if (!R::getDataMap(dto, "tUserPrinceStyle").empty()) {
            TUserPrinceStyle style;
            style.setup(R::getDataMap(dto, "tUserPrinceStyle"));
            TUserPrinceStyleDao::updateEntity(style);
        }
    });
    if (has(result, "memoryPieceInfo")) {
        eachMap(R::getDataMap(result, "memoryPieceInfo"), "updateTUserMemoryPieceList",
                [](const ValueMap& e) {
                    TUserMemoryPiece piece;
                    piece.setup(e);
                    TUserMemoryPieceDao::updateEntity(piece);
                });
        ConfigMemopiInfo::getInstance()->save(R::getDataMap(result, "memoryPieceInfo"));
    }
    eachMap(result, "gachaResultDearnessPointDtos", [&](const ValueMap& dto) {
        show(marked(dto, "dearnessPoint"));
        // Entries add up. Without a hideout row yet the points start the player's own row,
        // not one of account 0 (the null row's key).
        TAccountHideout row = TAccountHideoutDao::selectById(account);
        row.accountId = account;
        saturate::addTo(row.dearnessPoint, R::getDataInt(dto, "num"));
        TAccountHideoutDao::updateEntity(row);
    });
    // For display only, as the piece rows were written from "memoryPieceInfo" above. A count of 4
    // gives four entries; 0 or less gives none.
    eachMap(result, "gachaResultMemoryPieceDtos", [&](const ValueMap& dto) {
        const int n = has(dto, "count") ? R::getDataInt(dto, "count") : 1;
        for (int i = 0; i < n; ++i)
            _resultList.push_back(Value(dto));
    });
    eachMap(result, "gachaResultItemDtos", [&](const ValueMap& dto) {
        show(dto);
        // Here "num" is the amount gained and not a total, so it is added to what is held: 3 held
        // and 5 drawn give 8.
        addItem(R::getDataLL(dto, "itemId"), R::getDataCount(dto, "num"));
    });
    eachMap(result, "gachaResultGoldDtos", [&](const ValueMap& dto) {
        show(marked(dto, "gold"));
        changeAccount([&](TAccount& a) { saturate::addTo(a.gold, R::getDataCount(dto, "num")); });
    });
    eachMap(result, "gachaResultGachaPointDtos", [&](const ValueMap& dto) {
        show(marked(dto, "gachaPoint"));
        changeAccount([&](TAccount& a) { saturate::addTo(a.freeGachaPoint, R::getDataCount(dto, "num")); });
    });
    _afterGachaStoryIds = R::getDataVec(result, "afterGachaStoryIds");
    for (const Value& v : _afterGachaStoryIds) {
        const std::int64_t storyId =
            gamedata::wholeOf(v, INT64_MIN, INT64_MAX, "reply", "afterGachaStoryIds");
        // A story that already has a row keeps its other fields and only changes status. One
        // without a row gets it only if MStoryDao knows the story, because the storyType comes
        // from there. An id found in neither is skipped.
        if (TStoryStatusDao::isById(account, storyId)) {
            TStoryStatus row = TStoryStatusDao::selectById(account, storyId);
            row.playStatus = 2;
            TStoryStatusDao::updateEntity(row);
        } else if (MStoryDao::isById(storyId)) {
            TStoryStatus row;
            row.accountId = account;
            row.storyId = storyId;
            row.storyType = MStoryDao::selectById(storyId).storyType;
            row.playStatus = 2;
            TStoryStatusDao::updateEntity(row);
        }
    }
    eachMap(result, "gachaResultFreeCoinDtos", [&](const ValueMap& dto) {
        show(marked(dto, "freeCoin"));
        TCoin coin = TCoinDao::selectById(account);
        coin.accountId = account;
        saturate::addTo(coin.fCoin, R::getDataCount(dto, "num"));
        TCoinDao::updateEntity(coin);
    });
    eachMap(result, "gachaResultOrbDtos", [&](const ValueMap& dto) {
        show(marked(dto, "orb"));
        if (!has(dto, "orbAccountDto")) return;
        const ValueMap& orb = R::getDataMap(dto, "orbAccountDto");
        // Unlike gold, orbs arrive as a new total together with the recovery time and remainder
        // that belong to it. All three replace the stored values; adding the orbs would count the
        // old ones twice.
        changeAccount([&](TAccount& a) {
            a.orb = R::getDataInt(orb, "orb");
            a.lastOrbRecoveryTime = R::getDataStr(orb, "lastOrbRecoveryTime");
            a.lastOrbModSec = R::getDataInt(orb, "lastOrbModSec");
        });
    });
    eachMap(result, "gachaResultClothesDtos", [&](const ValueMap& dto) {
        show(dto);
        const std::int64_t group = parseId(dto, "hideoutClothesGroupId");
        // Clothes the player already owns are shown again, but their row is left as it was.
        if (TAccountHideoutClothesDao::isById(account, group)) return;
        TAccountHideoutClothes owned;
        owned.accountId = account;
        owned.hideoutClothesGroupId = group;
        TAccountHideoutClothesDao::updateEntity(owned);
    });
    // The offer of an earlier draw is dropped even if this reply brings none, so a choice is not
    // made up of cards from two draws.
    _selectCardDtoList.clear();
    _selectResultCardId = 0;
    eachMap(result, "choiceCardDtoList", [&](const ValueMap& dto) {
        _selectCardDtoList.push_back({parseId(dto, "cardId"), R::getDataInt(dto, "seqNo")});
    });
    // The sort is stable, so cards with the same seqNo stay in the reply's order: cards A, B and C
    // with seqNo 2, 1 and 1 become B, C, A.
    std::stable_sort(
        _selectCardDtoList.begin(), _selectCardDtoList.end(),
        [](const GachaChoiceCardDto& a, const GachaChoiceCardDto& b) { return a.seqNo < b.seqNo; });
    if (has(result, "remove")) {
        const ValueMap& remove = R::getDataMap(result, "remove");
        // Type 1 names the cards to take by userCardId; type 2 names one item and how many of it
        // to take. Other types remove nothing here.
        const int type = R::getDataInt(remove, "objectType");
        if (type == 1) {
            eachMap(remove, "removeObjectList", [](const ValueMap& e) {
                const std::int64_t id = parseId(R::getDataMap(e, "tUserCard"), "userCardId");
                // A card may already be gone, for example through "deleteTUserCardList" above, and
                // is then passed over.
                if (!TUserCardDao::isById(id)) return;
                TUserCardDao::deleteEntity(TUserCardDao::selectById(id));
            });
        } else if (type == 2) {
            // The count is negated because addItem removes on a negative amount: with 3 held, an
            // objectCount of 2 leaves 1.
            addItem(parseId(remove, "objectId"), -R::getDataCount(remove, "objectCount"));
        }
    }
    eachMap(result, "removeList", [](const ValueMap& e) { writeItem(R::getDataMap(e, "tUserItem")); });
    _isFirstCoinPaidGacha = R::getDataBool(result, "isFirstCoinPaidGacha");
    ConfigReward::getInstance()->setupCompFlg(result);
    if (has(result, "gachaSubType") && R::getDataInt(result, "gachaSubType") == 90)
        _gachaAnimMode = GACHA_ANIM_MODE_SUB_TYPE_90;
}

void ConfigGacha::setupGachaResultStampCard() {
    // The rewards are added behind the results already listed, and their card rows are written
    // here. The stored list is not emptied, so call this once for each draw: a second call would
    // list the same rewards again.
    const ValueVector dtos = _gachaResultStampCardDtos;
    for (const Value& v : dtos)
        if (v.getType() == Value::Type::MAP) addCardResults(v.asValueMap(), true);
}

void ConfigGacha::deletePresentBoxData() {
    // Works from the flags copied into the result list, so it has to run before that list is
    // replaced. A card sent to the present box is not held yet and its row is removed, while its
    // entry stays in the list to be shown.
    for (const Value& v : _resultList) {
        if (v.getType() != Value::Type::MAP || R::getDataInt(v.asValueMap(), "sendPresentBoxFlg") == 0)
            continue;
        TUserCard row;
        row.setup(v.asValueMap());
        TUserCardDao::deleteEntity(row);
    }
}

bool ConfigGacha::isHasMeetStory() const {
    for (const Value& v : _resultList) {
        // Only results marked as new count. For each of them the whole story table is walked until
        // a story of that card with type 0 and subtype 0 turns up, and one match is enough.
        if (v.getType() != Value::Type::MAP || R::getDataInt(v.asValueMap(), "newFlg") == 0) continue;
        const std::int64_t cardId = R::getDataLL(v.asValueMap(), "cardId");
        auto [begin, end] = MCardStoryDao::selectAll();
        for (auto it = begin; it != end; ++it) {
            const MCardStory& story = it->second;
            if (story.cardId == cardId && story.cardStoryType == 0 && story.cardStorySubType == 0)
                return true;
        }
    }
    return false;
}

void ConfigGacha::createPartyData(const ValueMap& prince) {
    if (!has(prince, "cardStoryPartyResultDto")) return;
    const ValueMap& card = R::getDataMap(prince, "tUserCard");
    const ValueMap& party = R::getDataMap(prince, "cardStoryPartyResultDto");
    const ValueMap& reward = R::getDataMap(party, "welcomePartyRewardDto");
    if (!reward.empty()) {
        ValueMap copy = reward;
        // The ids are written into the copied reward so that each entry of _partyList says which
        // card it belongs to.
        copy["userCardId"] = Value(R::getDataStr(card, "userCardId"));
        copy["cardId"] = Value(R::getDataStr(card, "cardId"));
        _partyList.push_back(Value(std::move(copy)));
    }
    // Outside the reward check on purpose: the party result is passed on even when it brings no
    // reward.
    ConfigQuest::getInstance()->updateUserStatus(party);
}

void ConfigGacha::checkHideoutVoivceOpen(std::int64_t cardId) {
    const MHideoutPrinceActionCustomDao::View opened =
        MHideoutPrinceActionCustomDao::selectByOpenCardId(cardId);
    // A card is queued once, however many actions it opens. addBookRow calls this only for a card
    // new to the book, so drawing it again does not queue it again.
    if (opened.begin() != opened.end()) _hideoutVoiceList.push_back(cardId);
}

void ConfigGacha::updateUserItem(const ValueVector& entries) {
    // The present-box notice and the party list start afresh with each call. _resultList is left
    // alone; setGachaAnimData fills that.
    _isPresentBox = false;
    _numPresentBox = 0;
    _isNewChara = false;
    _partyList.clear();
    const std::int64_t account = me();
    for (const Value& v : entries) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& e = v.asValueMap();
        // An object the server sent to the present box is not the player's yet: writing it
        // here would count a card or item the player has not received, and count it twice
        // once it is taken from the box. It is only counted for the present-box notice.
        if (R::getDataBool(e, "sendPresentBoxFlg")) {
            _isPresentBox = true;
            ++_numPresentBox;
            continue;
        }
        // An entry comes in a long or a short form: objectType 3 with count 500 and o 3 with c 500
        // both add 500 gold.
        const bool longForm = has(e, "objectType");
        const int type = R::getDataInt(e, longForm ? "objectType" : "o");
        const int amount = R::getDataInt(e, has(e, "count") ? "count" : "c");
        switch (type) {
        case 1: {
            // No "card" reads as an empty holder, which the id check below turns away.
            const ValueMap& holder = R::getDataMap(e, "card");
            TUserCard card;
            card.setup(R::getDataMap(holder, "tUserCard"));
            // A card without an id, or with cardStatus 1, gets neither a card row nor a book
            // entry.
            if (card.userCardId == 0 || card.cardStatus == 1) break;
            TUserCardDao::updateEntity(card);
            // The party flag is passed as true whatever the holder brings, whereas a draw sets it
            // only when a party result came along. It matters only for a card that is not in the
            // book yet.
            addBookRow(card.cardId, true);
            createPartyData(holder);
            break;
        }
        case 2: {
            // An item's id and amount go with its form: "mItem" and "count", else "i" and "c".
            const bool itemMap = has(e, "mItem");
            const std::int64_t itemId =
                itemMap ? R::getDataLL(R::getDataMap(e, "mItem"), "itemId") : R::getDataLL(e, "i");
            // Keeps an entry without a usable id from starting a row for item 0.
            if (itemId <= 0) break;
            addItem(itemId, R::getDataInt(e, itemMap ? "count" : "c"));
            break;
        }
        case 3:
        case 6:
            changeAccount([&](TAccount& a) { saturate::addTo(a.gold, amount); });
            break;
        case 5: {
            TCoin coin = TCoinDao::selectById(account);
            // Set before the write so that the coins are stored under the player's own account.
            coin.accountId = account;
            saturate::addTo(coin.fCoin, amount);
            TCoinDao::updateEntity(coin);
            break;
        }
        case 9:
            changeAccount([&](TAccount& a) { saturate::addTo(a.freeGachaPoint, amount); });
            break;
        // An object type without a case is passed over, and the entries after it are still
        // applied.
        default:
            break;
        }
    }
}

void ConfigGacha::setGachaAnimData(const ValueVector& entries) {
    // Only the list and its index are replaced. No rows are written, and the present-box and party
    // data stay, so this can follow updateUserItem without losing what that call gathered.
    _resultList.clear();
    _gachaAnimeIndex = 0;
    for (const Value& v : entries)
        if (v.getType() == Value::Type::MAP) _resultList.push_back(v);
}
