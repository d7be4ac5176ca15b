/*
 * Sends the chosen base, target and materials and spreads the reply over the player's local
 * tables. setup() applies changed and removed cards first, then the evolved card with its book and
 * favourite entries, then gold, story and quest rows. The reply's "card" map stays in the shared
 * instance, where the welcome party is built from it. isOpenStory is worked out afresh for each
 * reply, while hideoutVoiceList only grows in this code.
 */
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MHideoutPrinceActionCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/PrinceStyleRelease.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
ConfigPrinceEvolution* s_instance = nullptr;

std::string decimal(std::int64_t value) {
    return std::to_string(static_cast<long long>(value));
}

// Tells an absent key from one present with a zero value; the gold step depends on that
// difference.
bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// An unread story of a sun, moon or third form counts as newly opened; the fourth form's does not.
bool opensStory(const TUserCardStoryStatus& status) {
    return status.playStatus == 0 && CharacterTypeUtil::getType(status.cardId) != CharacterType(4);
}
} // namespace

const std::string& ConfigPrinceEvolution::RequestTag = reqpath::ConfigPrinceEvolution::RequestTag;

ConfigPrinceEvolution* ConfigPrinceEvolution::getInstance() {
    if (!s_instance) {
        // Not autoreleased: the reference that new gives is kept until destroyInstance() releases
        // it.
        s_instance = new ConfigPrinceEvolution();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPrinceEvolution::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigPrinceEvolution::checkHideoutVoivceOpen(std::int64_t cardId) {
    const MHideoutPrinceActionCustomDao::View opened =
        MHideoutPrinceActionCustomDao::selectByOpenCardId(cardId);
    // Only the emptiness of the range is tested, so several matching actions still add one entry.
    // Duplicates are not filtered here: the book check in setup() is what keeps an already
    // registered card from being added again.
    if (opened.begin() != opened.end()) hideoutVoiceList.push_back(cardId);
}

engine::ValueMap ConfigPrinceEvolution::putBack() {
    // The material list goes out under "matCountList", although the member is matCardList. Both
    // ids are sent as decimal text, the list just as it was set.
    engine::ValueMap body{{"baseCardId", engine::Value(decimal(baseCardId))},
                          {"transCardId", engine::Value(decimal(transCardId))},
                          {"matCountList", engine::Value(matCardList)}};
    PartsBaseReader::dispValueMap(body);
    return body;
}

// hideoutVoiceList and the sort order survive this call too.
void ConfigPrinceEvolution::clearUnusedData() {
    matCardList.clear();
    transmigrationCardResult.clear();
}

void ConfigPrinceEvolution::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    // Reset before the early return, so a reply without a result cannot show the previous
    // evolution's card or story flag. meetPrinceCompFlg keeps its old value in that case.
    transmigrationCardResult.clear();
    isOpenStory = false;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;

    for (const engine::Value& row : PartsBaseReader::getDataVec(result, "updateTUserCardList")) {
        // The type test has to precede asValueMap(), which expects a MAP value; other rows are
        // passed over.
        if (row.getType() != engine::Value::Type::MAP) continue;
        TUserCard card;
        card.setup(row.asValueMap());
        TUserCardDao::updateEntity(card);
    }
    // Runs after the updates, so a card named in both lists ends up removed. The evolved card is
    // written later still, so its row stands whatever these lists held.
    for (const engine::Value& row : PartsBaseReader::getDataVec(result, "deleteTUserCardList")) {
        if (row.getType() != engine::Value::Type::MAP) continue;
        TUserCard card;
        card.setup(row.asValueMap());
        // Has to come before deleteEntity(): afterwards there is no stored row left to find the
        // outfit by.
        princestyle::releaseStyleOf(card.userCardId); // the stored row's outfit, not the reply's
        TUserCardDao::deleteEntity(card);
        // The warehouse status shares the user card id and goes with the card, so no status row is
        // left for a card that is gone.
        if (TUserCardWarehouseStatusDao::isById(card.userCardId))
            TUserCardWarehouseStatusDao::deleteEntity(
                TUserCardWarehouseStatusDao::selectById(card.userCardId));
    }
    // Copied into the member because result only refers into the reply, while this map is read
    // after setup() has returned.
    transmigrationCardResult = PartsBaseReader::getDataMap(result, "card");
    const std::int64_t accountId = PlatformUtils::getAccountId<std::int64_t>();

    const engine::ValueMap& evolved = PartsBaseReader::getDataMap(result, "tUserCard");
    if (!evolved.empty()) {
        TUserCard card;
        card.setup(evolved);
        TUserCardDao::updateEntity(card);
        // The book is keyed by account and card id, not by the owned copy. Evolving a second copy
        // into the same card finds the row, leaves it as it is and skips the hideout-voice check.
        if (!TUserCardBookDao::isById(accountId, card.cardId)) {
            TUserCardBook book;
            book.accountId = accountId;
            book.cardId = card.cardId;
            book.enhanceType = 0;
            book.welcomePartyOpenFlg = 1;
            TUserCardBookDao::updateEntity(book);
            checkHideoutVoivceOpen(card.cardId);
        }
        // The count test guards the dereference of selectAll().first below, which has no row to
        // point at when the table is empty.
        if (PartsBaseReader::getDataBool(result, "isFavoritePrinceEvolved") &&
            TUserFavoritePrinceDao::countAll() > 0) {
            // Only the first set is rewritten, as the server keeps it.
            TUserFavoritePrince first = TUserFavoritePrinceDao::selectAll().first->second;
            // Entries are matched by the owned copy's id and get the new card id: {userCardId 70,
            // cardId 101} becomes {70, 102} when copy 70 evolves into card 102. This works on a
            // copy of the row, so updateEntity() must follow.
            for (TUserFavoritePrinceCard& entry : first.cardJson)
                if (entry.userCardId == card.userCardId) entry.cardId = card.cardId;
            TUserFavoritePrinceDao::updateEntity(first);
        }
    }

    // A reply without the key keeps the gold: 0 would refuse every later gold check.
    if (has(result, "gold") && TAccountDao::isById(accountId)) {
        // The whole row is read, changed in one field and written back, so the other account
        // values are kept.
        TAccount account = TAccountDao::selectById(accountId);
        account.gold = PartsBaseReader::getDataInt(result, "gold");
        TAccountDao::updateEntity(account);
    }

    const engine::ValueMap& story = PartsBaseReader::getDataMap(result, "storyStatus");
    if (!story.empty()) {
        TStoryStatus status;
        status.setup(story);
        // Set after setup(), so the local account's id wins over whatever the reply's row carried.
        // The two status rows below follow the same order.
        status.accountId = accountId;
        TStoryStatusDao::updateEntity(status);
    }
    const engine::ValueMap& cardStory = PartsBaseReader::getDataMap(result, "userCardStoryStatus");
    if (!cardStory.empty()) {
        TUserCardStoryStatus status;
        status.setup(cardStory);
        // The flag is only raised, here and in the party block below, so one unread story from
        // either place is enough.
        if (opensStory(status)) isOpenStory = true;
        status.accountId = accountId;
        TUserCardStoryStatusDao::updateEntity(status);
    }
    const engine::ValueMap& quest = PartsBaseReader::getDataMap(result, "userCardQuestStatus");
    if (!quest.empty()) {
        TUserCardQuestStatus status;
        status.setup(quest);
        status.accountId = accountId;
        TUserCardQuestStatusDao::updateEntity(status);
    }

    if (has(transmigrationCardResult, "cardStoryPartyResultDto")) {
        // The welcome party of the evolved prince replaces whatever an earlier draw left.
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->clearPartyData();
        gacha->createPartyData(transmigrationCardResult);
        const engine::ValueMap& dto =
            PartsBaseReader::getDataMap(transmigrationCardResult, "cardStoryPartyResultDto");
        const engine::ValueMap& dtoStory = PartsBaseReader::getDataMap(dto, "userCardStoryStatus");
        if (!dtoStory.empty()) {
            // This status only feeds the flag; unlike the one above, it is not written to the
            // table here.
            TUserCardStoryStatus status;
            status.setup(dtoStory);
            if (opensStory(status)) isOpenStory = true;
        }
    }
    // Assigned without a key check, unlike the gold, so an earlier value is overwritten by each
    // reply that has a result.
    meetPrinceCompFlg = PartsBaseReader::getDataBool(result, "meetPrinceCompFlg");
}
