// Card resource names, the need-update checks, the catalogue file and the deletion passes.
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

using CRM = CardResourceManager;
using restest::card;
using restest::evolution;
using restest::owned;
using restest::preload;

// Checks the card resource manager against real files in a temporary tree and rows in the master
// and user tables. A test first writes rows with the restest helpers, then puts files on disk with
// cardFile, or files together with their catalogue records with downloaded, and then calls the
// manager. The catalogue links the two halves, because the deletion passes free bytes for recorded
// files and take the records out again. Passes that spare protected cards read a list that
// setupForbiddenCardIdList builds from the tables, so it runs after the rows are written and
// before the pass.
class CardResourceManagerTest : public restest::ResourceTest {};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
std::string tail(const std::string& s) {
    return s.substr(s.rfind('/') + 1);
}

TEST_F(CardResourceManagerTest, NamesAndUrls) {
    // The two rows chain 10001 to 10002 to 10003. Sound files are named after the first card of
    // the chain, so 10003 and 10002 both give pri_10001, while the archive keeps the card's own
    // id.
    evolution(10001, 10002);
    evolution(10002, 10003);
    EXPECT_EQ(crm()->getFilename(7, CRM::CPK), root + "/pelmora/prince/pri_00007.cpk");
    // Five digits is a minimum width: 7 becomes 00007, and a seven-digit id is written in full
    // rather than cut.
    EXPECT_EQ(tail(crm()->getFilename(1234567, CRM::CPK)), "pri_1234567.cpk");
    EXPECT_EQ(tail(crm()->getFilename(10003, CRM::ACB)), "pri_10001.acb");
    EXPECT_EQ(tail(crm()->getFilename(10002, CRM::AWB)), "pri_10001.awb");
    EXPECT_EQ(tail(crm()->getFilename(10003, CRM::CPK)), "pri_10003.cpk");
    EXPECT_EQ(crm()->getUrl(10003, CRM::ACB), "http://127.0.0.1:1/prince/sounds/android/pri_10001.acb");
    EXPECT_EQ(crm()->getUrl(7, CRM::CPK), "http://127.0.0.1:1/prince/cpk/pri_00007.cpk");
    EXPECT_EQ(crm()->getFilename(7, CRM::INVALID), "");
    EXPECT_EQ(crm()->getUrl(7, CRM::INVALID), "");
    // An invalid type has an empty file name, so there is no file that could satisfy the check and
    // the answer is that an update is needed.
    EXPECT_TRUE(crm()->isNeedToUpdate(7, CRM::INVALID));
    EXPECT_STREQ(CRM::getTypeString(CRM::AWB), "AWB");
    // The cast makes a value outside the named types. The result is a null pointer, which is why
    // it is compared as a pointer and not as a C string.
    EXPECT_EQ(CRM::getTypeString(static_cast<CRM::CardResourceType>(9)), nullptr);
    EXPECT_EQ(testsupport::TestAccess::catalogPathOf(*crm()), root + "/pelmora/prince/test_CARD.BIN");
}

TEST_F(CardResourceManagerTest, NeedUpdateFollowsTheFilesOfThePreloadCards) {
    EXPECT_FALSE(crm()->isNeedToUpdate()); // no preload cards
    card(100, 1, 1);                       // enhance type 1: only the archive counts
    card(200, 1, 0);
    preload(100);
    preload(200);
    EXPECT_TRUE(crm()->isNeedToUpdate());
    // With both archives present only the voice of 200 is open. Its two sound files are added one
    // at a time, and the check stays true until the second is there.
    cardFile(100, CRM::CPK);
    cardFile(200, CRM::CPK);
    EXPECT_TRUE(crm()->isNeedToUpdate()); // 200 lacks its voice
    cardFile(200, CRM::ACB);
    EXPECT_TRUE(crm()->isNeedToUpdate());
    cardFile(200, CRM::AWB);
    EXPECT_FALSE(crm()->isNeedToUpdate());
    EXPECT_FALSE(crm()->isNeedToUpdate(100, CRM::CPK));
    EXPECT_TRUE(crm()->isExistCardResource(200, CRM::AWB));
}

TEST_F(CardResourceManagerTest, CatalogueRecordsDownloadsAndRoundTrips) {
    crm()->updateCatalog(5, CRM::CPK); // neither entry nor file: nothing
    EXPECT_TRUE(crm()->getCatalog().empty());

    MObjectResourceVersion v;
    v.objectId = 5;
    v.objectType = GameObjectType::PrinceStyle;
    v.imageResourceVersion = 3;
    v.checkSum = "abc";
    // The version row is what the manager copies into the record: image version 3 and checksum
    // "abc" must come back under "CPK" as image_version and md5.
    MObjectResourceVersionDao::updateEntity(v);
    cardFile(5, CRM::CPK);
    crm()->updateCatalog(5, CRM::CPK);
    const auto& rec = crm()->getCatalog().at("5").asValueMap().at("CPK").asValueMap();
    EXPECT_EQ(rec.at("localfile").asString(), crm()->getFilename(5, CRM::CPK));
    EXPECT_EQ(rec.at("image_version").asInt(), 3);
    EXPECT_EQ(rec.at("md5").asString(), "abc");
    // Only pictures and sounds have a version: an invalid type records none.
    v.soundResourceVersion = 4;
    // The same row now carries sound version 4 beside image version 3, so the ACB record shows
    // which of the two numbers a sound type takes.
    MObjectResourceVersionDao::updateEntity(v);
    crm()->updateCatalog(5, CRM::ACB);
    crm()->updateCatalog(5, CRM::INVALID);
    const auto& entry = crm()->getCatalog().at("5").asValueMap();
    EXPECT_EQ(entry.at("ACB").asValueMap().at("sound_version").asInt(), 4);
    EXPECT_EQ(entry.at("INVALID").asValueMap().count("sound_version"), 0u);
    EXPECT_EQ(entry.at("INVALID").asValueMap().count("image_version"), 0u);

    ASSERT_TRUE(crm()->saveCatalog());
    // A finished save must leave no file with the .tmp suffix next to the catalogue.
    EXPECT_FALSE(std::filesystem::exists(testsupport::TestAccess::catalogPathOf(*crm()) + ".tmp"));
    const std::string text = fltest::readFile(testsupport::TestAccess::catalogPathOf(*crm()));
    EXPECT_NE(text.find("\t"), std::string::npos); // cJSON's formatted print
    engine::ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    EXPECT_EQ(back.at("5").asValueMap().at("CPK").asValueMap().at("md5").asString(), "abc");

    // A fresh instance reads it back; another environment has its own file.
    CardResourceManager::destroyInstance();
    EXPECT_EQ(crm()->getCatalog().count("5"), 1u);
    // The environment name selects the catalogue file. The entry for card 5 was saved under the
    // earlier name, so it must not show up under "other".
    ConfigEnvironment::Settings s;
    s.environmentName = "other";
    ConfigEnvironment::getInstance()->setSettings(s);
    // The old instance still holds the entries it has read, so it is dropped to make the next
    // crm() call load the catalogue for the new environment.
    CardResourceManager::destroyInstance();
    EXPECT_TRUE(crm()->getCatalog().empty());
}

// A catalogue that cannot be written leaves nothing behind, and no folder is made for it.
TEST_F(CardResourceManagerTest, ACatalogueThatCannotBeWrittenWritesNothing) {
    cardFile(5, CRM::CPK);
    crm()->updateCatalog(5, CRM::CPK);
    ASSERT_EQ(crm()->getCatalog().count("5"), 1u);
    // The folder has to go after the update, since cardFile needs it for the archive. From here
    // the record for card 5 exists in memory alone.
    std::filesystem::remove_all(testsupport::TestAccess::resourceDirectoryOf(*crm()));
    EXPECT_FALSE(crm()->saveCatalog());
    EXPECT_FALSE(std::filesystem::exists(testsupport::TestAccess::resourceDirectoryOf(*crm())));
    EXPECT_EQ(crm()->getCatalog().count("5"), 1u); // the working copy stays
}

// A parse failure counts as an empty catalogue, so the manager starts over instead of failing.
TEST_F(CardResourceManagerTest, AnUnreadableCatalogueGivesAnEmptyOne) {
    fltest::writeFile(root + "/pelmora/prince/test_CARD.BIN", "{ not json");
    EXPECT_TRUE(crm()->getCatalog().empty());
}

TEST_F(CardResourceManagerTest, ProtectedCardsAndStyles) {
    preload(1);
    owned(11, 2);
    owned(12, 3);
    // The deck slot holds user card id 11, not a card id. The list builder has to go through the
    // owned row 11 to reach card 2. Card 3 is owned through row 12 but sits in no deck, so it
    // stays deletable at the end.
    TUserDeck deck;
    deck.accountId = 1;
    deck.deckNo = 1;
    TUserDeckCard slot;
    slot.userCardId = 11;
    deck.deckCardList = {slot};
    TUserDeckDao::updateEntity(deck);
    // A favourite names its card id directly, so card 4 is protected although no owned row exists
    // for it.
    TUserFavoritePrince fav;
    fav.accountId = 1;
    TUserFavoritePrinceCard f;
    f.cardId = 4;
    fav.cardJson = {f};
    TUserFavoritePrinceDao::updateEntity(fav);
    // The answer comes from the prepared list and not from the tables, so even the preload card
    // counts as deletable until the list is built.
    EXPECT_TRUE(crm()->isDeleteTargetCardResource(1)); // before the list is built
    crm()->setupForbiddenCardIdList();
    for (std::int64_t id : {1, 2, 4})
        EXPECT_FALSE(crm()->isDeleteTargetCardResource(id)) << id;
    EXPECT_TRUE(crm()->isDeleteTargetCardResource(3));
}

// One row of the pick-up table. The types are compared as a vector, so their order counts as well
// as their presence.
struct PickCase {
    const char* what;
    std::int64_t id;
    bool keepSound;
    std::vector<CRM::CardResourceType> types;
};

TEST_F(CardResourceManagerTest, PickUpFollowsTheEvolutionLine) {
    evolution(10, 11); // 10 evolves into 11 (whose archive is on disk)
    evolution(20, 21); // 21: base 20, sibling 22, neither on disk
    evolution(20, 22);
    MPrinceStyle style;
    style.princeStyleId = 30001;
    MPrinceStyleDao::updateEntity(style);
    // Sounds of a line are shared under its base, here 10. As the evolved card 11 is still on disk
    // and needs them, picking up 10 may give its archive alone, even with keepSound false.
    cardFile(11, CRM::CPK);
    // For cards outside a line or with no relative on disk, keepSound decides between the two
    // lists. The style id 30001 gets the full list even with keepSound true.
    const std::vector<CRM::CardResourceType> all{CRM::CPK, CRM::ACB, CRM::AWB}, cpk{CRM::CPK};
    const PickCase cases[] = {
        {"base whose evolved form is on disk", 10, false, cpk},
        {"evolved card, line absent", 21, false, all},
        {"evolved card, keep sound", 21, true, cpk},
        {"outside any line", 50, false, all},
        {"outside any line, keep sound", 50, true, cpk},
        {"style id", 30001, true, all},
    };
    for (const PickCase& c : cases)
        EXPECT_EQ(crm()->pickUpDeleteTargetTypeList(c.id, c.keepSound), c.types) << c.what;
}

TEST_F(CardResourceManagerTest, RemovalTouchesOnlyCataloguedCards) {
    // The archive is written without a catalogue record. Removal goes by the records, so it frees
    // 0 bytes and leaves both the file and the changed flag alone.
    cardFile(8, CRM::CPK, 100);
    bool changed = false;
    EXPECT_EQ(crm()->removeCardResource(8, {CRM::CPK}, changed), 0);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(onDisk(8, CRM::CPK));
    downloaded(9, 100);
    // Three files of 100 bytes each give 300.
    EXPECT_EQ(crm()->removeCardResource(9, {CRM::CPK, CRM::ACB, CRM::AWB}, changed), 300);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(onDisk(9, CRM::CPK));
    // The card's own entry survives as an empty map; just the records of the removed types are
    // taken out.
    EXPECT_TRUE(crm()->getCatalog().at("9").asValueMap().empty());
}

TEST_F(CardResourceManagerTest, TemporaryPassStopsOnceTheTargetIsReached) {
    // Two unworn styles (first phase) and two unowned cards (second phase), 100 bytes each kind.
    for (std::int64_t s : {30001, 30002}) {
        MPrinceStyle style;
        style.princeStyleId = s;
        MPrinceStyleDao::updateEntity(style);
        downloaded(s, 100);
    }
    card(500);
    card(501);
    downloaded(500, 100);
    downloaded(501, 100);
    crm()->setupForbiddenCardIdList();
    bool changed = false;
    // The first style frees 300 bytes and reaches the target; the second phase still takes the
    // first unowned card, then tests the target and stops.
    EXPECT_EQ(crm()->deleteTemporaryCardResource(250, changed), 600);
    EXPECT_TRUE(changed);
    // The 600 bytes are 300 from style 30001 and 300 from card 500. One more style or card would
    // have made 900, so 30002 and 501 must still be there.
    EXPECT_TRUE(onDisk(30002, CRM::CPK));
    EXPECT_FALSE(onDisk(500, CRM::CPK));
    EXPECT_TRUE(onDisk(501, CRM::CPK));
}

TEST_F(CardResourceManagerTest, RarityPassesDeleteLowRarityFirstAndKeepLevelledCopies) {
    card(10100, 1);
    card(10200, 2);
    card(10300, 3);
    card(10400, 3);
    owned(1, 10300, 2); // a levelled rarity-3 copy
    preload(10400);     // protected
    for (std::int64_t id : {10100, 10200, 10300, 10400})
        downloaded(id, 100, false);
    crm()->setupForbiddenCardIdList();
    // The names stand for a folder listing in no useful order, with entries that are no card
    // archives. The pass has to read the ids from the names, skip the rest and sort by rarity
    // itself.
    const std::vector<std::string> names{"pri_10300.cpk", "pri_10100.cpk", "test_CARD.BIN",
                                         "pri_10200.cpk", "pri_10400.cpk", "x"};
    bool changed = false;
    // 10300 comes first in the listing, yet 10100 goes first because its rarity is 1. Its 100
    // bytes meet the target of 100, so 10200 is not touched.
    EXPECT_EQ(crm()->deleteLowRareCardResource(100, names, changed), 100);
    EXPECT_FALSE(onDisk(10100, CRM::CPK));
    EXPECT_TRUE(onDisk(10200, CRM::CPK));
    // The target of 1000 cannot be reached: 10200 gives 100, 10300 is held back by its levelled
    // copy and 10400 by the protected list.
    EXPECT_EQ(crm()->deleteLowRareCardResource(1000, names, changed), 100);
    EXPECT_FALSE(onDisk(10200, CRM::CPK));
    EXPECT_TRUE(onDisk(10300, CRM::CPK)); // levelled copy kept
    // This pass no longer spares levelled copies, but it still honours the protected list.
    crm()->deleteAllCardResource(1000, names, changed);
    EXPECT_FALSE(onDisk(10300, CRM::CPK));
    EXPECT_TRUE(onDisk(10400, CRM::CPK)); // protected
}

TEST_F(CardResourceManagerTest, WarehouseCardsGoUnlessACopyIsOutside) {
    card(700);
    card(701);
    owned(1, 700);
    owned(2, 701);
    owned(3, 701); // a copy of 701 outside the warehouse
    // The warehouse rows name user card ids, so 1 and 2 stand for one copy each of cards 700 and
    // 701. User card 3 has no row and therefore counts as outside.
    for (std::int64_t u : {1, 2}) {
        TUserCardWarehouseStatus w;
        w.userCardId = u;
        TUserCardWarehouseStatusDao::updateEntity(w);
    }
    downloaded(700, 50);
    downloaded(701, 50);
    crm()->setupForbiddenCardIdList();
    bool changed = false;
    // Only card 700 is freed, at 3 files of 50 bytes.
    EXPECT_EQ(crm()->deleteWarehouseCardResource(1000, changed), 150);
    EXPECT_FALSE(onDisk(700, CRM::CPK));
    EXPECT_TRUE(onDisk(701, CRM::CPK));
}

// A style the prince wears (status 3): the temporary pass takes the wearing card's archive but
// keeps its voice, and the cache clearing keeps the style's files. An owned style not worn loses
// its files in both.
TEST_F(CardResourceManagerTest, AWornStyleKeepsTheVoiceAndItsFiles) {
    // The three flags say what must still be on disk after the temporary pass. An owned card whose
    // style is not worn keeps its archive and voice, whereas the wearing card loses its archive.
    const struct {
        const char* name;
        int status;
        bool cardArchive, cardVoice, styleKept;
    } cases[] = {
        {"worn", 3, false, true, true},
        {"owned, not worn", 2, true, true, false},
    };
    auto setUpCase = [this](int status) {
        card(500);
        owned(1, 500);
        MPrinceStyle style;
        style.princeStyleId = 30001;
        MPrinceStyleDao::updateEntity(style);
        TUserPrinceStyle worn;
        worn.princeStyleId = 30001;
        worn.status = status;
        // Ties the style to user card 1, which is the owned copy of card 500. That link makes 500
        // the wearing card when the status is 3.
        worn.ownUserCardId = 1;
        TUserPrinceStyleDao::updateEntity(worn);
        downloaded(500, 100);
        downloaded(30001, 100);
        crm()->setupForbiddenCardIdList();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp and TearDown once per test, so each case closes the current
        // round and opens a new one. The framework's own TearDown then closes the last round.
        TearDown();
        SetUp();
        setUpCase(c.status);
        bool changed = false;
        // The target is far above the 600 bytes on disk, so the pass cannot stop early and
        // whatever survives was spared by a rule.
        crm()->deleteTemporaryCardResource(1000000, changed);
        EXPECT_EQ(onDisk(500, CRM::CPK), c.cardArchive);
        EXPECT_EQ(onDisk(500, CRM::ACB), c.cardVoice);
        EXPECT_EQ(onDisk(500, CRM::AWB), c.cardVoice);
        EXPECT_EQ(onDisk(30001, CRM::CPK), c.styleKept);

        TearDown();
        SetUp();
        setUpCase(c.status);
        crm()->clearCache();
        EXPECT_TRUE(onDisk(500, CRM::CPK)); // owned
        for (CRM::CardResourceType type : {CRM::CPK, CRM::ACB, CRM::AWB})
            EXPECT_EQ(onDisk(30001, type), c.styleKept) << CRM::getTypeString(type);
    }
}

TEST_F(CardResourceManagerTest, ClearCacheKeepsOwnedAndPreloadCards) {
    owned(1, 100);
    preload(200);
    downloaded(100, 10);
    downloaded(200, 10);
    downloaded(300, 10);
    // No protected list is built here beforehand: the clearing must find the owned card 100 and
    // the preload card 200 without it.
    crm()->clearCache();
    EXPECT_TRUE(onDisk(100, CRM::CPK));
    EXPECT_TRUE(onDisk(200, CRM::CPK));
    EXPECT_FALSE(onDisk(300, CRM::CPK));
    EXPECT_EQ(crm()->getCatalog().count("300"), 0u);
    EXPECT_TRUE(std::filesystem::exists(testsupport::TestAccess::catalogPathOf(*crm())));

    crm()->clearCacheAll();
    EXPECT_TRUE(crm()->getCatalog().empty());
    // is_empty throws for a missing path, so this also checks that the folder itself stays. The
    // catalogue file, still present after clearCache, is gone too.
    EXPECT_TRUE(std::filesystem::is_empty(testsupport::TestAccess::resourceDirectoryOf(*crm())));
}

} // namespace
