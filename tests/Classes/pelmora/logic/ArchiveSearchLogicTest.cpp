// The archive's three views over small master tables: which princes, stills and memory
// pieces each condition lists, the owned counts, and the conditions kept in the settings.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/ArchiveSearchLogic.h"
#include "Classes/pelmora/logic/StillLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Must match the id given to PlatformUtils in SetUp, since rows for owned things are written under
// this number.
constexpr std::int64_t kAccount = 5;

class ArchiveSearchLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("5");
        // The server time is a static shared with other tests, so it is kept here and put back in
        // TearDown.
        savedTime = ConfigBase::_ttServerTime;
        ConfigBase::_ttServerTime = now;
        // The device's clock sits at the server time the tests set, which a clock more than a
        // year away would refuse.
        TimeSyncLogic::setDeviceClockForTesting(
            [] { return DateUtil::timeValueOf("2026-01-01 12:00:00") * 1000; });
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        MStillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStillDao::getInstance()->resetEntities(nullptr, false, false);
        TGetStillDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        // The app settings and the options are dropped as whole instances, so a switch or a saved
        // search condition does not reach the next test.
        MAppConfigDao::destroyInstance();
        PelmoraOptionManager::destroyInstance();
        PlatformUtils::resetForTests();
        ConfigBase::_ttServerTime = savedTime;
    }
    // Writes a master card that passes the archive's basic checks unless told otherwise: it is a
    // deck card, has no view restriction and was released a year before the test's time. Each test
    // then changes just the property it is about.
    static void card(std::int64_t id, int attr, const char* name = "P", int archiveView = 0, int deck = 1) {
        MCard c;
        c.cardId = id;
        c.attr = attr;
        c.name = name;
        c.kanaName = name;
        c.archiveViewType = archiveView;
        c.deckAssignType = deck;
        c.releaseDate = "2025-01-01 00:00:00";
        MCardDao::updateEntity(c);
    }
    // Marks a card as met by entering it in the account's card book. Owned counts of princes come
    // from this book, not from the user's cards.
    static void met(std::int64_t cardId) {
        TUserCardBook book;
        book.accountId = kAccount;
        book.cardId = cardId;
        TUserCardBookDao::updateEntity(book);
    }
    static void alternative(std::int64_t cardId, std::int64_t mainCardId) {
        MAlternativeCard alt;
        alt.cardId = cardId;
        alt.mainCardId = mainCardId;
        MAlternativeCardDao::updateEntity(alt);
    }
    static void evolution(std::int64_t from, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.evoAfterCardId = to;
        e.characterType = CharacterType::Moon;
        MCardEvolutionDao::updateEntity(e);
    }
    // Keeps the order of the list, so comparing the ids also checks the order in which the logic
    // returns the cards.
    static std::vector<std::int64_t> ids(const std::vector<const MCard*>& cards) {
        std::vector<std::int64_t> out;
        for (const MCard* c : cards)
            out.push_back(c->cardId);
        return out;
    }
    // Both calls write a row with the same name, so the later value replaces the earlier one and a
    // test can flip the switch halfway.
    static void setSwitch(bool on) {
        MAppConfig row;
        row.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_QORO_ARCHIVE_STORY_OP_SWITCH);
        row.val = on ? "1" : "0";
        MAppConfigDao::updateEntity(row);
    }

    // Initialised when the fixture is built, which is before SetUp copies it into the server time.
    const std::int64_t now = DateUtil::timeValueOf("2026-01-01 12:00:00");
    std::int64_t savedTime = 0;
};

// Seven cards are set up so that each one missing from the results is missing for a different
// reason. A prince is represented by its main card, even when just its alternative meets the
// condition.
TEST_F(ArchiveSearchLogicTest, PrincesListOneMainCardPerPrinceUnderEachCondition) {
    card(101, 1);            // met
    card(102, 2);            // alternative of 101: counts for 101
    card(103, 4);            // unmet, shown in the archive
    card(104, 2, "P", 1);    // unmet and shown only once met: never
    card(105, 3, "P", 3);    // never in the archive
    card(106, 4, "P", 0, 0); // not a deck card
    card(107, 2);            // met, but not released yet
    alternative(102, 101);
    met(101);
    met(107);
    // The release check is passed in as a function, so this test needs no dates: 107 is refused
    // although the account has met it.
    const auto release = [](std::int64_t id) { return id != 107; };

    // The owned count is stated apart from the list because the two can differ. With attributes 2
    // and 4, card 101 is listed through 102 and card 103 by its own attribute, yet neither
    // matching card is in the card book, so the count is 0.
    struct Case {
        const char* name;
        bool onlyMeet;
        std::vector<int> attributes;
        std::vector<std::int64_t> listed;
        int owned;
    } cases[] = {
        {"no condition", false, {}, {101, 103}, 1},
        {"only met", true, {}, {101}, 1},
        // 102 (attribute 2) stands for 101; it is not in the card book itself, so nothing is owned.
        {"attributes 2 and 4", false, {2, 4}, {101, 103}, 0},
        {"attribute 1", false, {1}, {101}, 1},
        {"attribute 5", false, {5}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveSearchParameter parameter;
        parameter.onlyMeet = c.onlyMeet;
        for (int a : c.attributes)
            parameter.common->attributeSelection[static_cast<CardAttr>(a)] = true;
        // The list and the count share this one predicate, so both see the same conditions. It
        // refers to the parameter of the current pass and must not outlive it.
        const auto displayable = [&](const MCard& m) {
            return ArchiveSearchLogic::isDisplayableMCard(m, parameter, release);
        };
        const std::vector<const MCard*> listed = ArchiveSearchLogic::princeCards(displayable);
        EXPECT_EQ(ids(listed), c.listed);
        EXPECT_EQ(ArchiveSearchLogic::princeOwnCount(kAccount, displayable), c.owned);
        // Compares addresses, not contents: the list must point at the rows held by the table, not
        // at copies that could go stale or disappear.
        for (const MCard* row : listed)
            EXPECT_EQ(row, &MCardDao::selectById(row->cardId)) << "the table's own row";
    }
    // A condition's predicate narrows the list.
    ArchiveSearchParameter parameter;
    // The predicate of a name or age condition is applied on top of the other checks. Here it
    // leaves 103 out of the usual 101 and 103.
    parameter.common->ageCondition.predicate = [](const MCard& m) { return m.cardId == 103; };
    EXPECT_EQ(ids(ArchiveSearchLogic::princeCards([&](const MCard& m) {
                  return ArchiveSearchLogic::isDisplayableMCard(m, parameter, release);
              })),
              (std::vector<std::int64_t>{103}));
}

// Follows one prince through its alternative and its evolutions. Choosing 201 brings in 202 as its
// alternative, 203 as its own next form and 204 as the next form of that alternative, but the
// search stops after one evolution step.
TEST_F(ArchiveSearchLogicTest, StillsOfAChosenPrinceIncludeItsOtherFormsAndAreOwnedWhenGot) {
    card(201, 1);
    card(202, 1); // alternative of 201
    card(203, 1); // 201 grows into 203
    card(204, 1); // 202 grows into 204
    card(205, 1); // 203 grows into 205: two levels away, not brought in
    card(206, 1); // another prince
    card(207, 1);
    // Works on a copy of the row, so the later release date takes effect once the copy is written
    // back.
    MCard late = MCardDao::selectById(207);
    late.releaseDate = "2026-02-01 00:00:00";
    MCardDao::updateEntity(late);
    alternative(202, 201);
    evolution(201, 203);
    evolution(202, 204);
    evolution(203, 205);
    // Writes the still and one link row for each card that shows it. A still with no cards gets no
    // link and can therefore not belong to any chosen prince.
    auto still = [](int id, std::vector<std::int64_t> cards, const char* start = "") {
        MStill s;
        s.stillId = id;
        s.showStartDate = start;
        MStillDao::updateEntity(s);
        for (std::int64_t c : cards) {
            MCardStill cs;
            cs.cardId = c;
            cs.stillId = id;
            MCardStillDao::updateEntity(cs);
        }
    };
    still(1, {201});
    still(2, {202});
    still(3, {203});
    still(4, {204});
    still(5, {205});
    still(6, {206});
    still(7, {});                           // no card shows it
    still(8, {201}, "2026-01-02 00:00:00"); // not shown yet
    still(9, {201, 207});                   // one of its cards is released later
    // One object is reused for two rows. After the first update the still number is changed to 6
    // and stored again, leaving stills 2 and 6 owned.
    TGetStill got;
    got.accountId = kAccount;
    got.stillId = 2;
    TGetStillDao::updateEntity(got);
    got.stillId = 6;
    TGetStillDao::updateEntity(got);

    auto listed = [](const ArchiveSearchLogic::Listing<MStill>& l) {
        std::vector<int> out;
        for (const MStill* s : l.entries)
            out.push_back(s->stillId);
        return out;
    };
    // For prince 201 the cards 201 to 204 give stills 1 to 4, of which just still 2 is owned.
    // Still 7 has no card and is listed when no prince is chosen. Stills 8 and 9 are missing
    // throughout, one for its own start date and one because card 207 is released later. An
    // unknown card number acts like no choice instead of giving an empty list.
    struct Case {
        const char* name;
        std::int64_t prince; // 0: every prince
        bool onlyHave;
        std::vector<int> stills;
        int owned;
    } cases[] = {
        {"every still", 0, false, {1, 2, 3, 4, 5, 6, 7}, 2},
        {"owned only", 0, true, {2, 6}, 2},
        {"prince 201 and its forms", 201, false, {1, 2, 3, 4}, 1},
        {"prince 201, owned", 201, true, {2}, 1},
        {"no such card: no filter", 999, false, {1, 2, 3, 4, 5, 6, 7}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveStillSearchParameter parameter;
        parameter.princeNameCondition.cardId = c.prince;
        parameter.onlyHave = c.onlyHave;
        // The time is an argument here, so the start and release dates are measured against the
        // fixture's time.
        const auto listing = ArchiveSearchLogic::stillList(kAccount, parameter, now);
        EXPECT_EQ(listed(listing), c.stills);
        EXPECT_EQ(listing.ownCount, c.owned);
    }
    // Still 9 counts as released at the very second its last card, 207, is released, so the
    // comparison includes the release time itself.
    EXPECT_TRUE(
        StillLogic::isReleasedStill(DateUtil::timeValueOf("2026-02-01 00:00:00"), MStillDao::selectById(9)));
}

// A piece marked as shown once held must not appear through a rarity filter either, since that
// would reveal it before the player has it.
TEST_F(ArchiveSearchLogicTest, MemoryPiecesHiddenUntilHeldStayHiddenWhateverTheConditions) {
    auto piece = [](std::int64_t id, int rare, int bookView = 0, int deck = 1, const char* release = "") {
        MMemoryPiece p;
        p.memoryPieceId = id;
        p.rare = static_cast<MemoryPieceRarityType>(rare);
        p.bookViewType = bookView;
        p.deckAssignType = deck;
        p.releaseDate = release;
        MMemoryPieceDao::updateEntity(p);
    };
    piece(1, 3);
    piece(2, 4);
    piece(3, 5, 1);                           // shown only once held; not held
    piece(4, 5, 1);                           // shown only once held; held
    piece(5, 4, 0, 0);                        // a material
    piece(6, 3, 0, 1, "2026-03-01 00:00:00"); // not released
    // The memory piece list takes no time argument, so the current time is set through the time
    // service. Piece 6, released in March, is then still in the future.
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    // Gives an account one copy of a piece. Copies have their own numbers, so one piece can be
    // held several times.
    auto hold = [](std::int64_t userId, std::int64_t pieceId, std::int64_t account = kAccount) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = pieceId;
        p.accountId = account;
        TUserMemoryPieceDao::updateEntity(p);
    };
    hold(11, 4);
    hold(12, 2);
    hold(13, 2);
    hold(14, 1, 99); // another account's copy
    auto listed = [](const ArchiveSearchLogic::Listing<MMemoryPiece>& l) {
        std::vector<std::int64_t> out;
        for (const MMemoryPiece* p : l.entries)
            out.push_back(p->memoryPieceId);
        return out;
    };
    // Owned counts are counts of different pieces, not copies: the account holds pieces 4, 2 and 2
    // again, which makes 2. Rarity 5 matches pieces 3 and 4, but 3 is not held and stays hidden.
    // Piece 1 is listed without being owned, because its one copy belongs to account 99.
    struct Case {
        const char* name;
        std::vector<int> rarities;
        bool onlyHave;
        std::vector<std::int64_t> pieces;
        int owned;
    } cases[] = {
        {"no condition", {}, false, {1, 2, 4}, 2},
        {"held only", {}, true, {2, 4}, 2},
        {"rarity 5", {5}, false, {4}, 1},
        {"rarities 3 and 4", {3, 4}, false, {1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveMemopiSearchParameter parameter;
        parameter.onlyHave = c.onlyHave;
        for (int r : c.rarities)
            parameter.raritySelection[static_cast<MemoryPieceRarityType>(r)] = true;
        const auto listing = ArchiveSearchLogic::memopiList(kAccount, parameter);
        EXPECT_EQ(listed(listing), c.pieces);
        EXPECT_EQ(listing.ownCount, c.owned);
    }
    // TearDown removes the device clock but does not reset the time service, so the server time
    // set in this test is cleared here.
    TimeSyncLogic::getInstance()->resetForTesting();
}

TEST_F(ArchiveSearchLogicTest, ConditionsKeptInTheSettingsAndTheDefaultTest) {
    card(301, 1, "Bel");
    met(301);
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();

    ArchiveSearchParameter princes;
    EXPECT_TRUE(princes.isDefault());
    princes.onlyMeet = true;
    // The condition is looked up by its label among the known princes, which is why a card named
    // Bel is created and marked as met first.
    princes.common->princeNameCondition = CardSelectLogic::findSelectedPrinceNameCondition("Bel", nullptr);
    // A failed lookup ends the test here, because the steps below save and reload this label.
    ASSERT_EQ(princes.common->princeNameCondition.label, "Bel");
    princes.common->attributeSelection[CardAttr::Cute] = true;
    princes.common->attributeSelection[CardAttr::Cool] = true;
    EXPECT_FALSE(princes.isDefault());
    princes.saveArchiveSetting(options);
    // Saving keeps the selected attributes alone, and in a fixed order: Cute was selected before
    // Cool, but Cool comes first.
    EXPECT_EQ(options->getArchiveAttributeSetting(), (std::vector<CardAttr>{CardAttr::Cool, CardAttr::Cute}));

    // With the switch on the archive reads its own prince label back.
    setSwitch(true);
    // A fresh object shows that the values come back from the options and are not left over from
    // the one that was saved.
    ArchiveSearchParameter restored;
    restored.loadArchiveSetting(options);
    EXPECT_TRUE(restored.onlyMeet);
    EXPECT_EQ(restored.common->princeNameCondition.label, "Bel");
    EXPECT_EQ(restored.common->princeNameCondition.cardId, 301);
    EXPECT_TRUE(restored.common->attributeSelection.at(CardAttr::Cute));
    // An attribute that was not saved must still have an entry holding false. Reading it with at()
    // depends on that entry being there.
    EXPECT_FALSE(restored.common->attributeSelection.at(CardAttr::Passion));
    // Off (the default), it starts from the story list's labels; a label no prince has any
    // more gives the match-all condition.
    setSwitch(false);
    options->setCardStoryPrinceSetting("Gone", false);
    ArchiveSearchParameter fromStories;
    fromStories.loadArchiveSetting(options);
    EXPECT_EQ(fromStories.common->princeNameCondition.label, CardSelectLogic::kPrinceNameCaption);
    // A blank card passes, which shows that the fallback replaces the predicate as well as the
    // caption.
    EXPECT_TRUE(fromStories.common->princeNameCondition.predicate(MCard{}));
    options->setCardStoryPrinceSetting("Bel", false);
    // Loading into the same object again must replace the match-all condition from the previous
    // load.
    fromStories.loadArchiveSetting(options);
    EXPECT_EQ(fromStories.common->princeNameCondition.label, "Bel");

    ArchiveMemopiSearchParameter pieces;
    EXPECT_TRUE(pieces.isDefault());
    pieces.raritySelection[MEMORY_PIECE_RARITY_5] = true;
    EXPECT_FALSE(pieces.isDefault());
    pieces.saveArchiveSetting(options);
    ArchiveMemopiSearchParameter piecesBack;
    piecesBack.loadArchiveSetting(options);
    EXPECT_TRUE(piecesBack.raritySelection.at(MEMORY_PIECE_RARITY_5));
    // Rarity 3 was not selected, yet it has an entry after loading, just as the unselected
    // attributes do.
    EXPECT_FALSE(piecesBack.raritySelection.at(MEMORY_PIECE_RARITY_3));
    EXPECT_FALSE(piecesBack.onlyHave);

    // Copying into itself keeps the attributes; from another takes them.
    auto common = std::make_unique<CommonSearchParameter>();
    common->attributeSelection[CardAttr::Sexy] = true;
    // Source and target are the same object here. A copy that emptied the target before reading
    // the source would lose the selected attribute.
    common->copy(common);
    EXPECT_TRUE(common->attributeSelection.at(CardAttr::Sexy));
    common->copy(std::make_unique<CommonSearchParameter>());
    // Taking the values of a fresh object also has to clear what was selected before, or Sexy
    // would still be set.
    EXPECT_TRUE(common->isDefault());
}

} // namespace
