/*
 * Sends the chosen cards with their copy counts and brings the local tables in line with the
 * reply. selectedCards links the two halves: putBack() writes it into the body and setup() walks
 * it again to decide which cards stay, so it has to remain unchanged in between. An empty result
 * leaves both the tables and the selection alone.
 */
#include "Classes/pelmora/Config/ConfigPrinceGoodbye.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/PrinceStyleRelease.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

const std::string& ConfigPrinceGoodbye::RequestTag = reqpath::ConfigPrinceGoodbye::RequestTag;

ConfigPrinceGoodbye* ConfigPrinceGoodbye::create() {
    auto* request = new ConfigPrinceGoodbye();
    request->init();
    request->autorelease();
    return request;
}

void ConfigPrinceGoodbye::setSelectedCards(const std::map<long, int>& cards) {
    if (&cards == &selectedCards) return;
    selectedCards = cards;
}

engine::ValueMap ConfigPrinceGoodbye::putBack() {
    engine::ValueVector list;
    // Ids and counts go out as text: an entry {70, 2} becomes {"userCardId": "70", "count": "2"}.
    for (const auto& [userCardId, count] : selectedCards)
        list.emplace_back(engine::ValueMap{
            {"userCardId", engine::Value(std::to_string(static_cast<long long>(userCardId)))},
            {"count", engine::Value(std::to_string(count))}});
    engine::ValueMap body{{"saleCardList", engine::Value(std::move(list))}};
    PartsBaseReader::dispValueMap(body);
    return body;
}

void ConfigPrinceGoodbye::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    const std::int64_t accountId = PlatformUtils::getAccountId<std::int64_t>();

    // A "removeList" of another kind is an empty list: every chosen prince leaves.
    if (result.find("removeList") != result.end()) {
        // Despite its key, the list holds the rows that remain. With 70 and 71 chosen and only 70
        // listed, 70 gets its new row and 71 is deleted. Without the key no card row is touched.
        const engine::ValueVector& removeList = PartsBaseReader::getDataVec(result, "removeList");
        for (const auto& [userCardId, count] : selectedCards) {
            (void)count;
            const engine::ValueMap* kept = nullptr;
            for (const engine::Value& row : removeList) {
                if (row.getType() == engine::Value::Type::MAP &&
                    PartsBaseReader::getDataLL(row.asValueMap(), "userCardId") == userCardId) {
                    // Points into the reply, which outlives the loop, so nothing is copied during
                    // the search.
                    kept = &row.asValueMap();
                    break;
                }
            }
            if (kept) {
                TUserCard card;
                card.setup(*kept);
                TUserCardDao::updateEntity(card);
                continue;
            }
            // A card already gone locally has no outfit to release and no row to delete.
            if (!TUserCardDao::isById(userCardId)) continue;
            // The outfit it wore stays the player's, worn by nobody.
            princestyle::releaseStyleOf(userCardId);
            // The row goes last, because releasing the outfit works from the stored card.
            TUserCardDao::deleteEntity(TUserCardDao::selectById(userCardId));
        }
    }
    // A reply without the key keeps the gold: 0 would refuse every later gold check. Without
    // the player's row the copy would be the table's empty row, written as an account of id 0.
    if (result.find("afterGold") != result.end() && TAccountDao::isById(accountId)) {
        TAccount account = TAccountDao::selectById(accountId);
        account.gold = PartsBaseReader::getDataInt(result, "afterGold");
        TAccountDao::updateEntity(account);
    }
    // Unlike the gold, the item arrives as a complete row and is written without reading a stored
    // one.
    const engine::ValueMap& item = PartsBaseReader::getDataMap(result, "tUserItem");
    if (!item.empty()) {
        TUserItem row;
        row.setup(item);
        TUserItemDao::updateEntity(row);
    }
    // Cleared only now, since the loop above needs it; handling the same reply again would then
    // remove no card.
    selectedCards.clear();
}
