// A relation story group's rows and what a touch on them asks: which rows open, when a key
// is still due, the key use with keys or with coins standing in, the quest start checks in
// their order, and the key-use request's body and reply.
#include <gtest/gtest.h>

#include <climits>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/prince/story/StoryListScreenFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using Layer = PrinceCorrelativeDetailLayer;
// SetUp hands the platform this same number as the text "5", and the replies in the tests carry it
// as "5" too. The player's rows are written under it, so the number and both texts must change
// together.
constexpr std::int64_t kAccount = 5;
// The replies and the request test spell this id out as 90001 as well, so a new value has to be
// carried into those literals.
constexpr int kKeyItem = 90001;
constexpr int kStaminaItem = 80001;

// SetUp and TearDown here deal with the account id alone. The rows the helpers write through the
// DAOs are not cleared by this class, so a test with several cases writes over them or drops them
// itself before the next case.
class PrinceCorrelativeDetailLayerTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    void TearDown() override { PlatformUtils::resetForTests(); }

    // A story with expendSerialId 0 costs no key: story(2) gives a row without "k", while story(1,
    // 7) gives one with it. The id is worked into both texts, so story 1 has the title "T1" and
    // the relation text "R1", and a mix-up of the two shows at once.
    static MStory story(std::int64_t id, int expendSerialId = 0) {
        MStory s;
        s.storyId = id;
        s.storyTitle = "T" + std::to_string(id);
        s.correlationStoryText = "R" + std::to_string(id);
        s.expendSerialId = expendSerialId;
        return s;
    }
    // playStatus 2 is the value that makes a row count as read: with it the row gets its "c" and
    // the row after it opens.
    static void cleared(std::int64_t storyId) {
        TStoryStatus r;
        r.accountId = kAccount;
        r.storyId = storyId;
        r.playStatus = 2;
        TStoryStatusDao::updateEntity(r);
    }
    // Empty dates leave an item without a time limit, as item 5 of the key count test shows: it
    // has no dates and is counted. Dates wholly in the past make it count as no item.
    static void item(std::int64_t id, int type, const std::string& start = "", const std::string& end = "") {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.itemName = "K" + std::to_string(id);
        i.validStartDate = start;
        i.validEndDate = end;
        MItemDao::updateEntity(i);
    }
    // The looping tests call this again for the same item and rely on the new count taking the
    // place of the old one, as with 3, 2, 2, 0 and 0 keys in the key use cases.
    static void held(std::int64_t id, int num) {
        TUserItem u;
        u.accountId = kAccount;
        u.itemId = id;
        u.num = num;
        TUserItemDao::updateEntity(u);
    }
    // The serial is the link: a story whose expendSerialId equals it costs this many of kKeyItem.
    // Without such a row the story's serial leads to no cost.
    static void keyCost(int serial, int count) {
        MStoryExpend e;
        e.expendSerialId = serial;
        e.expendType = 2;
        e.expendId = kKeyItem;
        e.expendCount = count;
        MStoryExpendDao::updateEntity(e);
    }
    // The two balances are kept apart in the row but count together when coins pay for keys: 4
    // paid and 6 free make 10.
    static void coins(std::int64_t paid, std::int64_t free) {
        TCoin c;
        c.accountId = kAccount;
        c.coin = paid;
        c.fCoin = free;
        TCoinDao::updateEntity(c);
    }
    // The default card limit of 100 leaves room for the single card the quest start test writes. A
    // limit of 0 puts that same card over it.
    static void account(int stamina, int limit, int cardLimit = 100) {
        TAccount a;
        a.accountId = kAccount;
        a.stamina = stamina;
        a.staminaLimit = limit;
        a.cardLimit = cardLimit;
        TAccountDao::updateEntity(a);
    }
    // The cost belongs to the quest group, which is stored, while the quest itself is just
    // returned. planQuestStart therefore has to reach the cost through questGroupId 11.
    static MQuest questOfCost(int cost) {
        MQuestGroup g;
        g.questGroupId = 11;
        g.playCost = cost;
        MQuestGroupDao::updateEntity(g);
        MQuest q;
        q.questId = 111;
        q.questGroupId = 11;
        return q;
    }
    // "o" open (playable), "c" cleared, "k" key still due, per row.
    static std::vector<std::string> shape(const std::vector<CellQuestStory>& rows) {
        std::vector<std::string> out;
        // A closed row begins with "-" where an open one has "o". A locked row with its key due
        // thus reads "-k", and an open, cleared one with its key due reads "ock".
        for (const CellQuestStory& r : rows)
            out.push_back(std::string(testsupport::TestAccess::canPlayOf<Layer>(r) ? "o" : "-") +
                          (r.isRead ? "c" : "") + (r.storyExpendId != 0 ? "k" : ""));
        return out;
    }
    using Shape = std::vector<std::string>;
};

// A row opens when it is cleared itself or when the row before it is; the first, having none
// before it, opens for the key prince instead. The key mark is independent of this: a cleared
// story still reads "k" until its key use is on record.
TEST_F(PrinceCorrelativeDetailLayerTest, RowsOpenInTurnFromTheKeyPrinceAndAPaidKeyIsNoLongerDue) {
    struct Case {
        const char* what;
        bool keyPrince;
        std::vector<std::int64_t> clearedStories;
        bool firstKeyPaid;
        Shape rows;
    };
    // In the fourth case there is no key prince, yet stories 1 and 2 open because they are
    // cleared, and story 3 opens because 2 is. In the first case nothing is cleared, so the
    // missing prince keeps the whole chain shut.
    const Case cases[] = {
        {"key prince not met: nothing opens", false, {}, false, {"-k", "-", "-k"}},
        {"key prince met: the first only", true, {}, false, {"ok", "-", "-k"}},
        {"first cleared: the second opens", true, {1}, false, {"ock", "o", "-k"}},
        {"a cleared row opens without the key prince", false, {1, 2}, false, {"ock", "oc", "ok"}},
        {"the first's key paid", true, {}, true, {"o", "-", "-k"}},
    };
    const std::vector<MStory> stories = {story(1, 7), story(2), story(3, 7)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping both DAO instances keeps one case's rows out of the next. Without it the last
        // case would still find stories 1 and 2 cleared by the case before and read "oc" where it
        // expects "o".
        TStoryStatusDao::destroyInstance();
        TUseStoryItemDao::destroyInstance();
        for (std::int64_t id : c.clearedStories)
            cleared(id);
        if (c.firstKeyPaid) {
            // The mere presence of this row for the account and story settles the key: the first
            // row loses its "k" while story 3, which has the same cost serial 7, keeps its own.
            TUseStoryItem paid;
            paid.accountId = kAccount;
            paid.storyId = 1;
            TUseStoryItemDao::updateEntity(paid);
        }
        const std::vector<CellQuestStory> rows = Layer::buildRows(stories, c.keyPrince);
        EXPECT_EQ(shape(rows), c.rows);
        // This holds in the cases where story 1 is not cleared as well. buildRows fills in the
        // text whatever the state, so holding it back until the clear is left to whoever shows the
        // row.
        EXPECT_EQ(rows[0].subtitle, "R1") << "the relation text shown once cleared";
        EXPECT_EQ(rows[0].dispType, CellQuestStory::DISP_CORRELATIVE_STORY);
    }
}

// The count comes from one item, not from a sum over the key items. Of the items held here, 3 is
// expired, 1 has another type, and 5 is left with its 2, although 9 and 7 of the others are held.
TEST_F(PrinceCorrelativeDetailLayerTest, TheKeyCountIsTheFirstKeyItemValidNow) {
    EXPECT_EQ(testsupport::TestAccess::heldKeyItemsFor<Layer>(), 0) << "no key item at all";
    item(3, 4, "2000-01-01 00:00:00", "2000-01-02 00:00:00"); // out of its dates: skipped
    item(5, 4);
    item(1, 10); // not a key
    held(3, 9);
    held(5, 2);
    held(1, 7);
    EXPECT_EQ(testsupport::TestAccess::heldKeyItemsFor<Layer>(), 2);
    // Item 4 is stored after item 5 yet is taken before it, so the order is by id and not by
    // writing. Its count of 0 is the answer even though 2 of item 5 are held: the search does not
    // go on to an item the player has.
    item(4, 4);
    EXPECT_EQ(testsupport::TestAccess::heldKeyItemsFor<Layer>(), 0)
        << "the first valid one is held by nobody";
}

// With the cost at 3 keys, 3 held keys give one use of type 2. With 2 held, the keys are left
// aside and the use is type 5 with the full count of 3, not the one key that is lacking. Having no
// coins does not change this plan; the screen deals with that afterwards.
TEST_F(PrinceCorrelativeDetailLayerTest, EnoughKeysSpendOneUseElseCoinsStandInForTheWholeCost) {
    struct Case {
        const char* what;
        int keys;
        std::int64_t paid, free;
        bool withCoins;
        int type, useCount;
        std::int64_t itemId;
        // The total needs more than 32 bits: two balances of 2147483647 add up to 4294967294,
        // which an int sum could not hold.
        long long total;
    };
    const Case cases[] = {
        {"keys = cost", 3, 0, 0, false, 2, 1, kKeyItem, 0},
        {"keys = cost - 1, coins 0", 2, 0, 0, true, 5, 3, kKeyItem, 0},
        {"keys = cost - 1, one free coin", 2, 0, 1, true, 5, 3, kKeyItem, 1},
        {"no keys, paid and free coins", 0, 4, 6, true, 5, 3, kKeyItem, 10},
        {"both balances at their limit: the whole sum", 0, INT_MAX, INT_MAX, true, 5, 3, kKeyItem,
         2LL * INT_MAX},
    };
    item(kKeyItem, 4);
    keyCost(7, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        held(kKeyItem, c.keys);
        coins(c.paid, c.free);
        const auto use = testsupport::TestAccess::keyUseOf<Layer>(story(42, 7));
        EXPECT_EQ(use.withCoins, c.withCoins);
        EXPECT_EQ(use.gameObjectType, c.type);
        EXPECT_EQ(use.useCount, c.useCount);
        EXPECT_EQ(use.itemId, c.itemId);
        EXPECT_EQ(use.storyId, 42);
        // The coin total is compared just where coins pay; for a use paid with keys the table's 0
        // is not checked.
        if (c.withCoins) {
            EXPECT_EQ(use.coins, c.total);
        }
    }
    // A key item out of its dates is no item: the coins pay, for no item.
    item(kKeyItem, 4, "2000-01-01 00:00:00", "2000-01-02 00:00:00");
    // Nine keys would cover the cost of 3 three times over, so the dates alone explain why coins
    // pay here. The item id falls to 0, whereas a valid key item with too few keys still gives its
    // own id.
    held(kKeyItem, 9);
    const auto expired = testsupport::TestAccess::keyUseOf<Layer>(story(42, 7));
    EXPECT_TRUE(expired.withCoins);
    EXPECT_EQ(expired.itemId, 0);
}

// The cases pin the order by letting several checks fail at once. In the last one the cards are
// over, the limit of 9 is below the cost of 10 and stamina is 0, and the card check answers. In
// the fourth, stamina 10 would pay the cost, yet the limit of 9 stops the start first.
TEST_F(PrinceCorrelativeDetailLayerTest, TheQuestStartChecksCardSpaceThenTheLimitThenStamina) {
    using S = princestory::QuestStart;
    struct Case {
        const char* what;
        int stamina, limit;
        bool cardsOver, recoveryItem;
        S outcome;
    };
    const Case cases[] = {
        {"stamina = cost", 10, 50, false, false, S::Supporter},
        {"stamina = cost - 1, no item", 9, 50, false, false, S::RecoverWithCoins},
        {"stamina = cost - 1, an item", 9, 50, false, true, S::RecoverWithItem},
        {"limit below the cost, stamina full", 10, 9, false, false, S::StaminaLimit},
        {"cards over the limit come first", 0, 9, true, false, S::CardLimit},
    };
    const MQuest quest = questOfCost(10);
    item(kStaminaItem, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One card is owned in each case, so a limit of 0 is exceeded by one and a limit of 100 is
        // far away.
        account(c.stamina, c.limit, c.cardsOver ? 0 : 100);
        TUserCard card;
        card.userCardId = 1;
        card.accountId = kAccount;
        TUserCardDao::updateEntity(card);
        // Writing 0 matters as much as writing 1: it takes away the item a former case gave, and
        // with it the difference between recovering with the item and recovering with coins.
        held(kStaminaItem, c.recoveryItem ? 1 : 0);
        EXPECT_EQ(princestory::planQuestStart(quest, true), c.outcome);
    }
    // The same account as in the last case, with cards, limit and stamina all failing. With the
    // second argument false the card check is passed over, and the answer moves on to the limit
    // rather than straight to the stamina.
    account(0, 9, 0);
    EXPECT_EQ(princestory::planQuestStart(quest, false), S::StaminaLimit)
        << "no card-limit module: no card check";
}

TEST_F(PrinceCorrelativeDetailLayerTest, TheKeyUseSendsItsIdsAsTextAndItsReplyUpdatesTheRows) {
    // The request object is filled and read directly, with no server in between: putBack builds
    // the body to send, and setup takes a reply and writes its rows through the DAOs.
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    config->setStoryId(7101);
    config->setItemId(90001);
    config->setGameObjectType(2);
    config->setUseCount(1);
    const engine::ValueMap body = config->putBack();
    // The type is asserted besides the text because the text alone does not tell how the id is
    // stored in the map. An id sent as a number would be a different body even with the same
    // digits.
    EXPECT_EQ(body.at("storyId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(body.at("storyId").asString(), "7101");
    EXPECT_EQ(body.at("itemId").asString(), "90001");
    EXPECT_EQ(body.at("useCount").asInt(), 1);

    // One key is held beforehand, so the 0 read after the reply must come from the reply's own row
    // and not from a row that was missing.
    held(kKeyItem, 1);
    // The reply carries its ids as text while the DAOs are asked with numbers, so the look-ups
    // below also prove that "5", "7101" and "90001" were turned into numbers on the way in.
    engine::ValueMap used{{"accountId", engine::Value("5")}, {"storyId", engine::Value("7101")}};
    engine::ValueMap itemRow{
        {"accountId", engine::Value("5")}, {"itemId", engine::Value("90001")}, {"num", engine::Value(0)}};
    config->setup({{"result", engine::Value(engine::ValueMap{{"tUseStoryItem", engine::Value(used)},
                                                             {"tUserItem", engine::Value(itemRow)}})}});
    EXPECT_TRUE(TUseStoryItemDao::isById(kAccount, 7101));
    EXPECT_EQ(TUserItemDao::selectById(kAccount, kKeyItem).num, 0);
    EXPECT_FALSE(TCoinDao::isById(kAccount)) << "a row the reply leaves out is not written";
}

} // namespace

namespace {

// The detail screen from its layout, on a group of the relation story list.
class PrinceCorrelativeDetailScreenTest : public storylisttest::StoryListScreenTest {
protected:
    // The base fixture goes first, and the rows the screen reads are in place before a test opens
    // it. The ids written here are the ones the helpers below use: group 3, its princes' group 30
    // and the key prince's card 700.
    void SetUp() override {
        StoryListScreenTest::SetUp();
        PlatformUtils::set64AccoutId("5");
        savedServerTime = ConfigBase::_ttServerTime;
        // A fixed clock keeps the release check independent of the day the test runs. The group's
        // release lies 60 seconds before it, at 1699999940, so the group is out.
        ConfigBase::_ttServerTime = 1700000000;
        MCorrelationStoryGroup g;
        g.correlationStoryGroupId = 3;
        g.correlationStoryGroupCardGroupId = 30;
        g.keyCardId = 700;
        g.title = "Group";
        g.releaseDate = ConfigBase::_ttServerTime - 60;
        MCorrelationStoryGroupDao::updateEntity(g);
        // The list data is built from the group row, so it must follow the write above; index 0
        // then picks that one group as the one the detail screen shows.
        ConfigPrinceStory::getInstance()->createCorrelativeStoryData();
        ConfigPrinceStory::getInstance()->setDataindex(0);
    }
    // The screen leaves the scene before the base fixture is taken down. The server time and the
    // scroll flag are static and outlive the test, so both are put back, or a later test would
    // start with this one's clock or with the flag of a screen already left.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        StoryListScreenTest::TearDown();
        ConfigBase::_ttServerTime = savedServerTime;
        PrinceCorrelativeStoryLayer::_keepScrollOffsetY = false;
        PlatformUtils::resetForTests();
    }
    // The sequence number gives a prince his place, whatever order the rows are written in.
    static void groupPrince(int seq, std::int64_t cardId) {
        MCorrelationStoryGroupCard c;
        c.correlationStoryGroupCardGroupId = 30;
        c.groupSeqNo = seq;
        c.cardId = cardId;
        MCorrelationStoryGroupCardDao::updateEntity(c);
    }
    // A negative playStatus writes the story without a status row, which is how a story that was
    // not played yet looks. Any other value is stored as the player's status, 2 meaning read.
    static void groupStory(std::int64_t id, int playStatus) {
        MStory s;
        s.storyId = id;
        s.correlationStoryGroupId = 3;
        s.correlationGroupId = 40;
        MStoryDao::updateEntity(s);
        if (playStatus < 0) return;
        TStoryStatus t;
        t.accountId = kAccount;
        t.storyId = id;
        t.playStatus = playStatus;
        TStoryStatusDao::updateEntity(t);
    }
    // Null comes back when the layout's root is not this layer, so callers assert on the result
    // before using it. The two frames let the screen enter and fill its rows. A test that opens it
    // again must first remove the one held in screen, since that pointer is overwritten here.
    Layer* open() {
        auto* layer = dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout));
        if (!layer) return nullptr;
        screen = addToScene(layer);
        frames(2);
        return layer;
    }
    // The marks keep two failures apart: "?" is a member that is absent or no sprite, "-" one that
    // is hidden. For a shown sprite the answer is the art path it reports, so tests can compare
    // pictures by path.
    static std::string picture(Layer* layer, const std::string& member) {
        auto* sprite = dynamic_cast<engine::Sprite*>(layer->getObject(member.c_str()));
        if (!sprite) return "?";
        if (!sprite->isVisible()) return "-";
        return sprite->getMissingArt();
    }
    static std::string card(std::int64_t id) { return PelmoraResourceUtil::getCardImagePath(id, 1); }
    // Story 801 of the group, open (its key prince is in the book) but for one key of the
    // two the player holds.
    static void keyRowWithTwoKeys() {
        // Each call writes the whole starting state again, two keys and a cost of one. A test that
        // wants another state has to write over these rows after the call, as the coin test does
        // with 0 keys and a cost of 2.
        TUserCardBook book;
        book.accountId = kAccount;
        book.cardId = 700; // the group's key prince
        TUserCardBookDao::updateEntity(book);
        MItem key;
        key.itemId = kKeyItem;
        key.itemType = 4;
        key.itemName = "Key";
        MItemDao::updateEntity(key);
        TUserItem keys;
        keys.accountId = kAccount;
        keys.itemId = kKeyItem;
        keys.num = 2;
        TUserItemDao::updateEntity(keys);
        MStoryExpend cost;
        cost.expendSerialId = 7;
        cost.expendType = 2;
        cost.expendId = kKeyItem;
        cost.expendCount = 1;
        MStoryExpendDao::updateEntity(cost);
        MStory s;
        s.storyId = 801;
        s.correlationStoryGroupId = 3;
        s.correlationGroupId = 40;
        // Serial 7 ties the story to the cost row above; with 0 here the touch would have no key
        // to ask for.
        s.expendSerialId = 7;
        MStoryDao::updateEntity(s);
    }

    std::int64_t savedServerTime = 0;
};

TEST_F(PrinceCorrelativeDetailScreenTest, TheGroupShowsItsFirstFourPrincesAndItsMarkUntilEveryStoryIsRead) {
    // The rows go in as 5, 2, 4, 1, 3, so pictures 701 to 704 in order can come from the sequence
    // numbers alone. The fifth prince is there to show that he gets no place.
    for (auto [seq, id] :
         std::vector<std::pair<int, std::int64_t>>{{5, 705}, {2, 702}, {4, 704}, {1, 701}, {3, 703}})
        groupPrince(seq, id);
    groupStory(801, 2);
    groupStory(802, -1); // never read
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getText("txt_name"), "Group");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(picture(layer, "img_prince1_" + std::to_string(k)), card(700 + k)) << k;
    // View 1 is the one for the group's own princes, and it is up as soon as the screen opens. The
    // views with higher numbers belong to dispRelation.
    EXPECT_TRUE(layer->getNodeVisible("node_rela1"));
    EXPECT_EQ(picture(layer, "img_get"), "images/ui/ico_00107.png");
    EXPECT_EQ(layer->numberOfCellsInTableView(layer->getTableView()), 2);
    // The backdrop grows by what the list's base adds to its place, as the list does.
    engine::RefPtr<Layer> loaded(dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout)));
    // This second copy is loaded but not put into the scene, so it keeps the layout's own sizes to
    // measure against. The RefPtr owns it, as no parent does.
    ASSERT_TRUE(loaded);
    ASSERT_NE(layer->getObject("img_bg"), nullptr);
    EXPECT_FLOAT_EQ(layer->getNodeContentSizeHeight("img_bg"),
                    loaded->getNodeContentSizeHeight("img_bg") +
                        loaded->getNodeContentSizeHeight("node_base") -
                        loaded->getNodeContentSizeHeight("node_position"));
    // The first screen goes before the second opens, because the mark is looked at afresh on a
    // newly opened screen with story 802 now read.
    screen->removeFromParent();
    screen = nullptr;
    frames(1);

    TStoryStatus read;
    read.accountId = kAccount;
    read.storyId = 802;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(picture(layer, "img_get"), "images/ui/ico_00107.png")
        << "the layout's own mark once all are read";
}

// The modules come with the screen itself, before it is entered; the list, in "node_position",
// stands at x 0 and the y of "node_scroll".
TEST_F(PrinceCorrelativeDetailScreenTest, TheScreenHasItsModulesWhenBuiltAndItsListAtTheScrollNodesHeight) {
    // The screen is created without being added to a scene, so modules attached on entering would
    // not be found here. The RefPtr holds it for the length of the test.
    engine::RefPtr<Layer> built(Layer::create());
    ASSERT_TRUE(built);
    EXPECT_NE(ExpandCardLimit::findOn(built.get()), nullptr);
    EXPECT_NE(PrinceWarehouseModule::findOn(built.get()), nullptr);
    EXPECT_NE(MissionClearNotification::findOn(built.get()), nullptr);

    groupStory(801, 2);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Node* scroll = layer->getObject("node_scroll");
    // Both nodes are checked before they are used below. The list hangs in node_position but takes
    // its height from node_scroll, so the two must not be mixed up.
    ASSERT_TRUE(scroll && layer->getTableView());
    EXPECT_EQ(layer->getTableView()->getParent(), layer->getObject("node_position"));
    EXPECT_FLOAT_EQ(layer->getTableView()->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(layer->getTableView()->getPositionY(), scroll->getPositionY());
}

TEST_F(PrinceCorrelativeDetailScreenTest, ARelationViewShowsItsPrincesAndTextsForTwoToFourPrincesOnly) {
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    struct Case {
        int princes;
        int texts;
        int view; // 0: none shown
    };
    // The number of princes picks the view, not the number of texts: two princes with one text
    // still get view 2. One prince or five match no view, and then view 1 is hidden too.
    const Case cases[] = {{1, 1, 0}, {2, 1, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.princes);
        // Relations 51 to 55 give each case its own id, so the cards of one case do not add to the
        // princes of the next.
        const int relation = 50 + c.princes;
        // The cards are written from the last to the first, so the right pictures show that
        // cardSeqNo sets the order.
        for (int k = c.princes; k >= 1; --k) {
            MCorrelationStoryCard card;
            card.correlationGroupId = relation;
            card.cardSeqNo = k;
            card.cardId = 900 + k;
            MCorrelationStoryCardDao::updateEntity(card);
        }
        for (int k = 1; k <= c.texts; ++k) {
            MCorrelationText text;
            text.correlationGroupId = relation;
            text.textSeqNo = k;
            text.correlationText = "t" + std::to_string(k);
            MCorrelationTextDao::updateEntity(text);
        }
        layer->dispRelation(relation);
        for (int v = 1; v <= 4; ++v)
            EXPECT_EQ(layer->getNodeVisible("node_rela" + std::to_string(v)), v == c.view) << v;
        if (c.view == 0) continue;
        for (int k = 1; k <= c.princes; ++k) {
            // Member names join view and place: the second prince of view 3 is img_prince3_2, and
            // his text is txt_title3_2.
            const std::string at = std::to_string(c.view) + "_" + std::to_string(k);
            EXPECT_EQ(picture(layer, "img_prince" + at), card(900 + k)) << k;
            // Where there are fewer texts than princes, the titles beyond the last text are left
            // unchecked.
            if (k <= c.texts) {
                EXPECT_EQ(layer->getText("txt_title" + at), "t" + std::to_string(k)) << k;
            }
        }
    }
}

TEST_F(PrinceCorrelativeDetailScreenTest, TheBackKeyReturnsToTheListAtItsPlaceOnceTheCaptionHasHidden) {
    groupStory(801, 2);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The screen is given time to settle before the key is pressed. Leaving is not immediate:
    // right after the press no scene has been asked for, and the flag that tells the list to come
    // back at its old place is awaited for up to three seconds.
    frames(30);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(history->types.empty()) << "the caption hides first";
    ASSERT_TRUE(
        pumpUntil([&] { return PrinceCorrelativeStoryLayer::_keepScrollOffsetY; }, std::chrono::seconds(3)));
}

// A completion treasure that cannot be read keeps its reward for a later pass; read, the list goes.
TEST_F(PrinceCorrelativeDetailScreenTest, ACompletionTreasureThatCannotBeReadKeepsItsReward) {
    groupStory(801, 2);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    // A reference, so that the size checks below see what the screen itself does to the list.
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    rewards = {engine::Value(engine::ValueMap{{"o", engine::Value(3)}, {"c", engine::Value(100)}})};
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    // With no search paths the popup's files cannot be found, which makes the first call fail. The
    // paths go back before anything else is checked, since the second call needs them to succeed.
    engine::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_FALSE(layer->showQuestCompPopup());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    EXPECT_EQ(rewards.size(), 1u);
    // The same reward is tried again: the first pass answered false and left one entry, this one
    // answers true and empties the list.
    EXPECT_TRUE(layer->showQuestCompPopup());
    EXPECT_TRUE(rewards.empty());
}

// The key use spends the player's keys: its confirmation sends once however often it is
// pressed, and the reply leaves the row no longer asking for a key.
TEST_F(PrinceCorrelativeDetailScreenTest, TheKeyUseIsSentOnceAndItsReplyOpensTheRow) {
    keyRowWithTwoKeys();
    // The reply carries what the server would hold after the use: the story's key on record, and 1
    // key left of 2.
    server->setReply("story/item/usekeyitem",
                     R"({"status":0,"result":{"tUseStoryItem":{"accountId":"5","storyId":"801"},)"
                     R"("tUserItem":{"accountId":"5","itemId":"90001","num":1}}})");

    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    layer->tableCellTouched(table, table->cellAtIndex(0));
    PelmoraPopupBase* ask = layer->getCurrentPopup();
    ASSERT_NE(ask, nullptr) << "the key use is asked first";
    ASSERT_TRUE(pumpUntil([&] { return ask->isOpen(); }, std::chrono::seconds(3)));
    frames(30); // the popup takes presses once it has opened
    // Two presses with no frame between them, the tightest case for a double send. The second has
    // to be dropped at once, before the popup had time to close.
    ask->pressButton(1);
    ask->pressButton(1);
    // The row in the DAO is the sign that the reply was taken in. The frames after it leave room
    // for a second request to show up before the count is checked.
    ASSERT_TRUE(pumpUntil([&] { return TUseStoryItemDao::isById(kAccount, 801); }, std::chrono::seconds(5)));
    frames(10);
    EXPECT_EQ(count("story/item/usekeyitem"), 1) << "a paying request is sent once";
    EXPECT_EQ(TUserItemDao::selectById(kAccount, kKeyItem).num, 1);
    // The cell is fetched again from the table, because the rows are renewed after the reply and
    // the item touched before may not be the one shown now.
    auto* row = dynamic_cast<QuestListItem*>(table->cellAtIndex(0)->getChildByTag(Layer::kItemTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->record.storyExpendId, 0) << "the rows are read again: no key due any more";
}

// A refused key use is shown as an error: the keys, the rows and the key count stay as they were.
TEST_F(PrinceCorrelativeDetailScreenTest, ARefusedKeyUseChangesNothing) {
    keyRowWithTwoKeys();
    server->setReply("story/item/usekeyitem",
                     R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,)"
                     R"("loginAble":false}})");
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // The text is kept from before the touch, so the check at the end compares the screen with
    // itself and does not depend on how the count is worded.
    const std::string keysShown = layer->getText("txt_key");
    layer->tableCellTouched(table, table->cellAtIndex(0));
    PelmoraPopupBase* ask = layer->getCurrentPopup();
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ask->isOpen(); }, std::chrono::seconds(3)));
    frames(30);
    ask->pressButton(1);
    // No row is written on a refusal, so the wait is for the request being sent, then for the
    // reply. Checking earlier would find the keys unchanged just because nothing had come back.
    ASSERT_TRUE(pumpUntil([&] { return count("story/item/usekeyitem") == 1; }, std::chrono::seconds(5)));
    waitIdle(); // the reply is in
    frames(30);
    ASSERT_NE(layer->getCurrentPopup(), nullptr) << "the refusal is shown";
    EXPECT_FALSE(TUseStoryItemDao::isById(kAccount, 801));
    EXPECT_EQ(TUserItemDao::selectById(kAccount, kKeyItem).num, 2);
    EXPECT_EQ(layer->getText("txt_key"), keysShown);
    auto* row = dynamic_cast<QuestListItem*>(table->cellAtIndex(0)->getChildByTag(Layer::kItemTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->record.storyExpendId, 7) << "the key is still due";
    EXPECT_TRUE(history->types.empty());
}

// Without keys the coins stand in: with none the press offers the coin shop; with some it asks
// once more and then sends the key use once, for coins and the whole cost.
TEST_F(PrinceCorrelativeDetailScreenTest, CoinsStandInForMissingKeysOnlyAfterTheReminder) {
    const struct {
        const char* name;
        std::int64_t coins;
    } cases[] = {{"no coins", 0}, {"a coin", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper gives two keys at a cost of one, and the rows below turn that into no keys at
        // a cost of two. The cost is above one so that the count sent tells the whole cost from a
        // single use.
        keyRowWithTwoKeys();
        TUserItem none;
        none.accountId = kAccount;
        none.itemId = kKeyItem;
        none.num = 0;
        TUserItemDao::updateEntity(none);
        MStoryExpend cost = MStoryExpendDao::selectById(7);
        cost.expendCount = 2;
        MStoryExpendDao::updateEntity(cost);
        TCoin coins;
        coins.accountId = kAccount;
        coins.coin = c.coins;
        TCoinDao::updateEntity(coins);
        server->setReply("story/item/usekeyitem", R"({"status":0,"result":{}})");
        // Both cases share one server and one history, so what the first left there would
        // otherwise be counted in the second.
        server->clearRequests();
        history->types.clear();

        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        layer->tableCellTouched(table, table->cellAtIndex(0));
        PelmoraPopupBase* ask = layer->getCurrentPopup();
        ASSERT_NE(ask, nullptr);
        frames(30);
        ask->pressButton(1);
        frames(30);
        if (c.coins == 0) {
            PelmoraPopupBase* shop = layer->getCurrentPopup();
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->getTexts(), std::vector<std::string>{cnlang::lang("01082")});
            frames(30);
            // The offer leads to the coin shop when it is accepted, and no key use is sent on the
            // way.
            shop->pressButton(1);
            frames(2);
            EXPECT_EQ(history->types, std::vector<int>{SCENE_SHOP_COIN});
            EXPECT_EQ(count("story/item/usekeyitem"), 0);
        } else {
            // The reminder is looked up by its name from the running scene, not through the
            // layer's current popup. Up to its OK nothing may have been sent, as the next check
            // shows.
            auto* remind = dynamic_cast<CommonRemindPopup*>(testsupport::findNamed(
                engine::Director::getInstance()->getRunningScene(), "pelmora-popup-CommonRemindPopup"));
            ASSERT_NE(remind, nullptr) << "asked once more";
            EXPECT_EQ(count("story/item/usekeyitem"), 0);
            frames(30);
            // The OK comes twice in a row, and still one request may go out, because this is the
            // step that spends coins.
            remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            ASSERT_TRUE(
                pumpUntil([&] { return count("story/item/usekeyitem") == 1; }, std::chrono::seconds(5)));
            waitIdle();
            EXPECT_EQ(count("story/item/usekeyitem"), 1);
            const fixture::RecordedRequest sent = server->requests().back();
            EXPECT_EQ(sent.paramValue("gameObjectType"), "5");
            // The whole cost of 2 goes out as the count, whereas a use paid with keys sends 1.
            EXPECT_EQ(sent.paramValue("useCount"), "2");
            EXPECT_EQ(sent.paramValue("storyId"), "801");
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

// A row whose battle was left without its finish: the finish is sent once and the screen
// stays, or the quest's closing story is read.
TEST_F(PrinceCorrelativeDetailScreenTest, ARowWhoseBattleWasLeftFinishesItOrReadsItsClosingStory) {
    // The quest's questAfterStoryId decides the way: 0 means there is nothing to read and the
    // finish is sent from here, 901 means that story is opened and no finish is sent by this
    // screen.
    const struct {
        const char* name;
        std::int64_t closingStory;
    } cases[] = {{"no closing story", 0}, {"a closing story", 901}};
    server->setReply("quest/play/finish", R"({"status":0,"result":{}})");
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = 700; // the group's key prince: the row is open
    TUserCardBookDao::updateEntity(book);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        groupStory(801, -1);
        // The row finds its battle through three steps: story 801 links to quest group 11, and
        // group 11 holds quest 111. The ASSERT on row->questId below confirms the chain before the
        // touch.
        MStoryQuestGroup link;
        link.storyId = 801;
        link.questGroupId = 11;
        MStoryQuestGroupDao::updateEntity(link);
        MQuestGroup group;
        group.questGroupId = 11;
        MQuestGroupDao::updateEntity(group);
        MQuest quest;
        quest.questId = 111;
        quest.questGroupId = 11;
        quest.questSeqNo = 1;
        quest.questAfterStoryId = c.closingStory;
        MQuestDao::updateEntity(quest);
        TQuestStatus left;
        left.accountId = kAccount;
        left.questId = 111;
        // Status 3 on the quest, not on the story, is what marks the battle as left without its
        // finish.
        left.playStatus = 3;
        TQuestStatusDao::updateEntity(left);
        std::vector<std::vector<std::int64_t>> opened; // storyId, questId, nextSceneType
        // The callback writes into opened, which lives for one pass of the loop, so it is taken
        // off again before the pass ends. Scenes opened with another kind of parameter are not
        // recorded.
        history->seen = [&](int, SceneParameter* p) {
            if (auto* scenario = dynamic_cast<ScenarioLayerParameter*>(p))
                opened.push_back({scenario->storyId, scenario->questId, scenario->nextSceneType});
        };
        history->types.clear();
        server->clearRequests();

        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        auto* row = dynamic_cast<QuestListItem*>(table->cellAtIndex(0)->getChildByTag(Layer::kItemTag));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->questId, 111);
        layer->tableCellTouched(table, table->cellAtIndex(0));
        frames(30);
        if (c.closingStory == 0) {
            // The wait accepts one or more, and the exact count follows after the idle wait, so a
            // finish sent twice would be caught.
            ASSERT_TRUE(pumpUntil([&] { return count("quest/play/finish") >= 1; }, std::chrono::seconds(5)));
            waitIdle();
            frames(30);
            EXPECT_EQ(count("quest/play/finish"), 1);
            EXPECT_TRUE(history->types.empty()) << "the screen stays";
        } else {
            EXPECT_EQ(count("quest/play/finish"), 0);
            EXPECT_EQ(history->types, (std::vector<int>{SCENE_SCENARIO_PLAY_TOP}));
            ASSERT_EQ(opened.size(), 1u);
            // The story opened is 901, it knows its quest 111, and it names this screen as the
            // scene to come back to.
            EXPECT_EQ(opened.front(), (std::vector<std::int64_t>{901, 111, SCENE_PRINCE_CORRELATIVE_DETAIL}));
        }
        // Both ways leave the touched quest set in ConfigQuest.
        EXPECT_EQ(ConfigQuest::getInstance()->questId, 111);
        history->seen = nullptr;
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

// Stamina bought with coins for a row's quest: the recovery's reply leads to the supporters as
// a prince story's quest; a refused one is shown as an error and the screen stays. The back key
// takes the question away before it takes the screen.
TEST_F(PrinceCorrelativeDetailScreenTest, StaminaBoughtForARowsQuestLeadsToTheSupportersOnlyWhenTaken) {
    const struct {
        const char* name;
        const char* reply;
        bool taken;
        bool backKey = false;
    } cases[] = {
        {"taken", R"({"status":0,"result":{}})", true},
        {"refused",
         R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,"loginAble":false}})",
         false},
        {"the back key instead", R"({"status":0,"result":{}})", false, true},
    };
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = 700; // the group's key prince: the row is open
    TUserCardBookDao::updateEntity(book);
    groupStory(801, -1);
    MStoryQuestGroup link;
    link.storyId = 801;
    link.questGroupId = 11;
    MStoryQuestGroupDao::updateEntity(link);
    MQuestGroup group;
    group.questGroupId = 11;
    // The cost of 10 against a stamina of 9 leaves the player one point short. The limit of 50 and
    // the card limit of 100 keep the earlier checks quiet, so the touch reaches the stamina
    // question.
    group.playCost = 10;
    MQuestGroupDao::updateEntity(group);
    MQuest quest;
    quest.questId = 111;
    quest.questGroupId = 11;
    quest.questSeqNo = 1;
    MQuestDao::updateEntity(quest);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccount account;
        account.accountId = kAccount;
        account.stamina = 9;
        account.staminaLimit = 50;
        account.cardLimit = 100;
        account.lastStaminaUpdDate = "2099-01-01 00:00:00"; // no point has come back since
        TAccountDao::updateEntity(account);
        TCoin coins;
        coins.accountId = kAccount;
        coins.coin = 5;
        TCoinDao::updateEntity(coins);
        server->setReply("sales/shop/recover/stamina", c.reply);
        server->clearRequests();
        history->types.clear();
        // One entry per supporter scene opened, so the comparison below checks both that it opened
        // once and that it was marked as a prince story's quest.
        std::vector<bool> princeStory;
        history->seen = [&](int, SceneParameter* p) {
            if (auto* supporters = dynamic_cast<QuestSupporterListParameter*>(p))
                princeStory.push_back(supporters->isPrinceStory);
        };

        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        layer->tableCellTouched(table, table->cellAtIndex(0));
        // No recovery item is written in this test, so the question is the one that offers coins.
        // It is a named child of the layer, which is also how its going away is noticed.
        auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
            layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
        ASSERT_NE(confirm, nullptr) << "stamina one short asks to recover it";
        frames(30);
        if (c.backKey) {
            // The first press is spent on the question: the scroll flag is still false after it,
            // which shows that the screen was not left. The second press finds no question and
            // leaves.
            layer->keyBackClicked(nullptr);
            ASSERT_TRUE(
                pumpUntil([&] { return !layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName); },
                          std::chrono::seconds(3)));
            EXPECT_TRUE(history->types.empty()) << "the screen stays";
            EXPECT_FALSE(PrinceCorrelativeStoryLayer::_keepScrollOffsetY);
            layer->keyBackClicked(nullptr);
            EXPECT_TRUE(pumpUntil([&] { return PrinceCorrelativeStoryLayer::_keepScrollOffsetY; },
                                  std::chrono::seconds(3)))
                << "then the screen is left";
            EXPECT_EQ(count("sales/shop/recover/stamina"), 0);
            PrinceCorrelativeStoryLayer::_keepScrollOffsetY = false;
            // This pass skips the shared end of the loop through continue, so it does its own
            // clearing: callback off, screen out, one frame.
            history->seen = nullptr;
            screen->removeFromParent();
            screen = nullptr;
            frames(1);
            continue;
        }
        // Coins are spent after two agreements, this OK and that of the reminder it brings up. The
        // reminder takes a moment to appear, so the wait keeps looking for it and stores what it
        // finds.
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        CommonRemindPopup* remind = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                remind = dynamic_cast<CommonRemindPopup*>(testsupport::findNamed(
                    engine::Director::getInstance()->getRunningScene(), "pelmora-popup-CommonRemindPopup"));
                return remind != nullptr;
            },
            std::chrono::seconds(3)));
        frames(30);
        remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(
            pumpUntil([&] { return count("sales/shop/recover/stamina") == 1; }, std::chrono::seconds(5)));
        waitIdle();
        frames(30);
        EXPECT_EQ(count("sales/shop/recover/stamina"), 1);
        if (c.taken) {
            EXPECT_EQ(history->types, (std::vector<int>{SCENE_SELECT_SUPPORTER}));
            EXPECT_EQ(princeStory, (std::vector<bool>{true}));
            EXPECT_TRUE(layer->getIsMovePage());
        } else {
            EXPECT_TRUE(history->types.empty());
            // After a refusal the move-page lock must not be held, or the screen that stays would
            // take no more touches. When the recovery is taken the lock is set, as the screen is
            // on its way out.
            EXPECT_FALSE(layer->getIsMovePage());
            EXPECT_NE(layer->getCurrentPopup(), nullptr) << "the refusal is shown";
        }
        history->seen = nullptr;
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

// Stamina from a recovery item for a row's quest: the OK uses the first held item, once even
// when tapped twice; with the item gone by then it sends nothing, and the question still goes.
TEST_F(PrinceCorrelativeDetailScreenTest, ARecoveryItemIsUsedOnceAndOnlyWhileHeld) {
    const struct {
        const char* name;
        bool goneBeforeOk;
        int sent;
    } cases[] = {{"held", false, 1}, {"gone before the OK", true, 0}};
    // This is a path of its own, longer than the one for recovery with coins, so the count below
    // does not take in coin recoveries.
    const std::string path = "sales/shop/recover/stamina/item";
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = 700; // the group's key prince: the row is open
    TUserCardBookDao::updateEntity(book);
    groupStory(801, -1);
    MStoryQuestGroup link;
    link.storyId = 801;
    link.questGroupId = 11;
    MStoryQuestGroupDao::updateEntity(link);
    MQuestGroup group;
    group.questGroupId = 11;
    group.playCost = 10;
    MQuestGroupDao::updateEntity(group);
    MQuest quest;
    quest.questId = 111;
    quest.questGroupId = 11;
    quest.questSeqNo = 1;
    MQuestDao::updateEntity(quest);
    MItem item;
    item.itemId = kStaminaItem;
    item.itemType = 10; // a stamina recovery item
    MItemDao::updateEntity(item);
    server->setReply(path, R"({"status":0,"result":{}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccount account;
        account.accountId = kAccount;
        account.stamina = 9;
        account.staminaLimit = 50;
        account.cardLimit = 100;
        account.lastStaminaUpdDate = "2099-01-01 00:00:00"; // no point has come back since
        TAccountDao::updateEntity(account);
        TUserItem owned;
        owned.accountId = kAccount;
        owned.itemId = kStaminaItem;
        // Written anew in each pass: the reply is empty and takes nothing off the count, and the
        // second case sets it to 0 later on.
        owned.num = 1;
        TUserItemDao::updateEntity(owned);
        server->clearRequests();

        Layer* layer = open();
        ASSERT_NE(layer, nullptr);
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        layer->tableCellTouched(table, table->cellAtIndex(0));
        auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
            layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
        ASSERT_NE(confirm, nullptr) << "stamina one short offers the item";
        frames(30);
        // The item goes while the question is already open, so the OK has to look at the holding
        // again and cannot rely on what was true when the row was touched.
        if (c.goneBeforeOk) {
            owned.num = 0;
            TUserItemDao::updateEntity(owned);
        }
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        // No frame passes between the taps, so the second must be turned away by the first one's
        // effect and not by the popup having gone.
        confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside); // a second tap
        EXPECT_TRUE(
            pumpUntil([&] { return !layer->getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName); },
                      std::chrono::seconds(3)))
            << "the question goes";
        waitIdle();
        frames(30);
        EXPECT_EQ(count(path), c.sent);
        // With the item gone no request has this path and the body is not checked. Otherwise the
        // id must stand in the text as a bare number, "itemId":80001, unlike the key use, which
        // sends its ids as text.
        for (const fixture::RecordedRequest& r : server->requests()) {
            if (r.apiPath != path) continue;
            EXPECT_NE(r.paramText.find("\"itemId\":" + std::to_string(kStaminaItem)), std::string::npos)
                << r.paramText;
        }
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

// Two reasons for ignoring a touch are covered one after the other: first the row is locked, then
// the row is open but the screen is already leaving.
TEST_F(PrinceCorrelativeDetailScreenTest, ALockedRowOpensNothingAndALeavingScreenTakesNoTouch) {
    groupStory(801, -1);
    groupStory(802, -1);
    Layer* layer = open();
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // The key prince is not in the book: the first row waits for him, the second for the first.
    layer->tableCellTouched(table, table->cellAtIndex(0));
    // Neither touch may set the move-page lock. If a locked row set it, the touch on the opened
    // row further down would be ignored.
    layer->tableCellTouched(table, table->cellAtIndex(1));
    EXPECT_TRUE(history->types.empty());
    EXPECT_FALSE(layer->getIsMovePage());

    TStoryStatus read;
    read.accountId = kAccount;
    read.storyId = 801;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    // Story 801 was read after the screen opened, so the table is reloaded before the touch. The
    // row then opens although the key prince is still missing, because a read story opens by
    // itself.
    table->reloadData();
    layer->tableCellTouched(table, table->cellAtIndex(0));
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_SCENARIO_SECOND_TOP})) << "a read story opens again";
    EXPECT_TRUE(layer->getIsMovePage());
    // The same open row is touched again, so the lock is the one thing that differs from the touch
    // before. The history staying at one entry shows that the scene is not opened twice.
    layer->tableCellTouched(table, table->cellAtIndex(0));
    EXPECT_EQ(history->types.size(), 1u) << "the move-page lock holds off a second touch";
}

} // namespace
