// The story list screen from its layout: which prince stories are listed and in which
// order, the search popup's answer, the memory-piece order, the per-tab new marks, the
// tabs and the rows' touch checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

// SetUp gives this id to PlatformUtils as text and to the layer as a number, and the helpers stamp
// it on the player rows, so the layer and the tables agree on whose rows they are.
constexpr std::int64_t kAccount = 100001;

// Expected texts are looked up by id in the same language table the screen uses, so a change of
// wording does not break a comparison.
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Builds one line of the status list. The three flags that some tests set afterwards stay as the
// constructor leaves them, and an update date left at 0 makes entries tie on that key.
TUserCardStoryStatusInfo entry(std::int64_t userCardId, std::int64_t cardId, int level, int seqNo,
                               std::int64_t updDate = 0) {
    TUserCardStoryStatusInfo e(0, 0, 0);
    e.userCardId = userCardId;
    e.cardId = cardId;
    e.cardLevel = level;
    e.cardStorySeqNo = seqNo;
    e.updDate = updDate;
    return e;
}

// Writes the story's master row. The memory-piece list drops a story without one, so tests that
// are about something else must call this first.
void storyHeader(std::int64_t storyId, const std::string& title = "") {
    MStory s;
    s.storyId = storyId;
    s.storyTitle = title;
    MStoryDao::updateEntity(s);
}

// A play status of 2 counts as read. Passing 0 still writes a row, which lets a test show that the
// mere presence of a status row does not make a story read.
void readStory(std::int64_t storyId, int playStatus = 2) {
    TStoryStatus s;
    s.accountId = kAccount;
    s.storyId = storyId;
    s.playStatus = playStatus;
    TStoryStatusDao::updateEntity(s);
}

// Links an episode of a card to its content. With type 0 the parameter is a story id, with type 1
// it is a quest group id. The sub type decides how several copies of the same card share the
// episode. A status entry whose card and episode have no such row is left out of the list.
void cardStory(std::int64_t cardId, int seqNo, int type, int subType, std::int64_t param) {
    MCardStory s;
    s.cardId = cardId;
    s.cardStorySeqNo = seqNo;
    s.cardStoryType = type;
    s.cardStorySubType = subType;
    s.cardStoryTypeParam = param;
    MCardStoryDao::updateEntity(s);
}

class NewStoryListLayerTest : public coretest::CoreTest {
protected:
    // The layer is made last, once the window, the layout classes, the game data, the account and
    // the static members are in place. If its creation fails, the assertion leaves SetUp early
    // with a null layer, and TearDown still runs.
    void SetUp() override {
        CoreTest::SetUp();
        useGameResourcesAndWindow();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PelmoraGameDataRegistrar::getInstance()->registAll();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // The list's section tutorial is seen; its own tests are the road's.
        fixture::setSectionTutorialFinished(SCENE_NEW_STORY_LIST, 0, true);
        // These keys hold the story ids already shown on a tab. Ids left by an earlier run would
        // make stories count as known and take away the new marks that the tests expect.
        for (const char* key : {NewStoryLogic::kPrinceStoryKey, NewStoryLogic::kMemopiStoryKey})
            engine::UserDefault::getInstance()->deleteValueForKey(key);
        // These three are static and outlive a layer, so a test that ends on another tab or with
        // another memory order would otherwise hand that state to the next one.
        NewStoryListLayer::s_currentStoryMode = STORY_MODE_PRINCE;
        NewStoryListLayer::s_memorySortType = STORY_SORT_UPDATE_DATE;
        NewStoryListLayer::s_pastPopupUserCardId = 0;
        layer = NewStoryListLayer::createWithSpriteBuilderFile(NewStoryListLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        // The fixture holds a reference of its own and gives it back in TearDown. The tests never
        // put the layer in a scene, so no parent keeps it alive while one of them runs the main
        // loop.
        layer->retain();
        layer->_accountId = kAccount;
    }
    // The layer goes first, while the singletons it works with still exist. Then the configuration
    // and table singletons are dropped so that no row reaches the next test, and the engine is
    // shut down last. Tables that just a few tests fill, such as the coins, are destroyed by those
    // tests themselves.
    void TearDown() override {
        if (layer) layer->release();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        ConfigQuest::destroyInstance();
        PelmoraOptionManager::destroyInstance();
        for (const char* key : {NewStoryLogic::kPrinceStoryKey, NewStoryLogic::kMemopiStoryKey})
            engine::UserDefault::getInstance()->deleteValueForKey(key);
        MCardStoryDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        MMemoryPieceDao::destroyInstance();
        TUserMemoryPieceDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MItemDao::destroyInstance();
        MStoryDao::destroyInstance();
        TStoryStatusDao::destroyInstance();
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        ConfigTutorialState::destroyInstance();
        PlatformUtils::set64AccoutId("");
        engine::shutdownEngine(); // the window set up here goes with the test
        CoreTest::TearDown();
    }
    // Replaces the whole status list that the prince rows are built from. It does not touch the
    // player tables, so a test about new marks also needs ownedAsListed. Passing an empty list
    // empties the tab at the next build.
    static void statusList(std::vector<TUserCardStoryStatusInfo> list) {
        testsupport::TestAccess::setStoryInfos(*ConfigPrinceStoryList::getInstance(), std::move(list));
    }
    // The player tables as the reply's entries leave them: the marks are read from there.
    static void ownedAsListed(const std::vector<TUserCardStoryStatusInfo>& list) {
        // The card-story rows must be written before this runs, because the story id is looked up
        // through the card and the episode number. The parameter is taken as a story id, which
        // fits type 0 rows but not quest rows.
        for (const TUserCardStoryStatusInfo& e : list) {
            TUserCard card;
            card.userCardId = e.userCardId;
            card.cardId = e.cardId;
            TUserCardDao::updateEntity(card);
            TUserCardStoryStatus status;
            status.userCardId = e.userCardId;
            status.cardId = e.cardId;
            status.cardStorySeqNo = e.cardStorySeqNo;
            TUserCardStoryStatusDao::updateEntity(status);
            const MCardStory& story = MCardStoryDao::selectById(e.cardId, e.cardStorySeqNo);
            // A header that a test has already written is kept, so its title is not replaced by an
            // empty one.
            if (!MStoryDao::isById(story.cardStoryTypeParam)) storyHeader(story.cardStoryTypeParam);
        }
    }
    // Returns the user cards in the current row order, without removing repeats: a user card with
    // two listed episodes appears twice. Together with princeStories it pins down both which rows
    // exist and where they stand.
    std::vector<std::int64_t> princeUserCards() const {
        std::vector<std::int64_t> ids;
        for (const CellQuestStory& row : layer->_princeRows)
            ids.push_back(row.userCardId);
        return ids;
    }
    std::vector<std::int64_t> princeStories() const {
        std::vector<std::int64_t> ids;
        for (const CellQuestStory& row : layer->_princeRows)
            ids.push_back(row.storyId);
        return ids;
    }
    // Reports just the popup the layer regards as current. The stamina recovery confirmation is
    // not among those, so the tests look it up by its node name instead.
    PelmoraPopupBase* popup() const { return layer->getCurrentPopup(); }

    NewStoryListLayer* layer = nullptr;
};

// ---- which prince stories are listed

// A member bound again: the screen writes the new node and lets the old one go (the name map
// keeps the first); a name the screen does not bind is refused.
TEST_F(NewStoryListLayerTest, AMemberBoundAgainTakesTheNewNode) {
    // The test's own references keep both labels alive, so their counts and texts can still be
    // read after the screen has let one of them go.
    engine::RefPtr<engine::Label> first(engine::Label::create());
    engine::RefPtr<engine::Label> second(engine::Label::create());
    // This is null when the layout brings no node of that name. The first label bound below then
    // becomes the one in the name map, which is why two outcomes are allowed for its reference
    // count.
    engine::Node* layouts = layer->getObject("_msgLabel");
    const auto held = first->getReferenceCount();
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "_msgLabel", first.get()));
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "_msgLabel", second.get()));
    // The member takes a reference to the first label and drops it when the second arrives. If the
    // layout already filled the name map, the count is back at its start; otherwise the map still
    // holds one reference, which gives one more.
    EXPECT_EQ(first->getReferenceCount(), layouts ? held : held + 1) << "the screen lets it go";
    // The text goes through the member, so the label that receives it shows which node the member
    // points to now.
    layer->setEmptyStoryLabel("none");
    EXPECT_EQ(second->getString(), "none");
    EXPECT_EQ(first->getString(), "");
    if (layouts) {
        EXPECT_EQ(layer->getObject("_msgLabel"), layouts) << "the name map keeps the first";
    }
    EXPECT_FALSE(layer->onAssignCCBMemberVariable(layer, "_notAMember", first.get()));
    // A refused name must not slip into the name map either, or a later lookup would find a node
    // the screen never took.
    EXPECT_EQ(layer->getObject("_notAMember"), nullptr);
}

TEST_F(NewStoryListLayerTest, OrdinaryStoriesAreListedOnceUnderTheHighestCopyOfAPrince) {
    cardStory(10, 1, 0, 0, 1001); // ordinary
    cardStory(10, 2, 0, 1, 1002); // sub type 1: every copy
    cardStory(10, 3, 0, 3, 1003); // last story: once per user card
    cardStory(10, 4, 0, 2, 1004); // sub type 2: never listed
    cardStory(20, 1, 0, 0, 2001);
    // At level 10 this copy is below user card 3 at level 30 and would lose the ordinary story to
    // it. The flag alone gets it listed.
    TUserCardStoryStatusInfo withChoices = entry(4, 20, 10, 1);
    withChoices.isMeetStoryWithChoices = true;
    // Ten entries become six rows. Story 1001 goes to user card 2, since level 60 beats 50. Story
    // 1002 is listed for both copies. The repeated entry for 1003 counts once, 1004 is dropped,
    // 2001 stays for user cards 3 and 4, and card 99 has no card-story row.
    statusList({entry(1, 10, 50, 1), entry(2, 10, 60, 1), entry(1, 10, 50, 2), entry(2, 10, 60, 2),
                entry(1, 10, 50, 3), entry(1, 10, 50, 3), entry(1, 10, 50, 4), entry(3, 20, 30, 1),
                withChoices, entry(9, 99, 1, 1) /* no card-story row */});
    layer->createTableViewStory(false);
    // Before sorting the rows keep the status list's order.
    EXPECT_EQ(princeStories(), (std::vector<std::int64_t>{1001, 1002, 1002, 1003, 2001, 2001}));
    EXPECT_EQ(princeUserCards(), (std::vector<std::int64_t>{2, 1, 2, 1, 3, 4}))
        << "the level-60 copy holds the ordinary story; with choices every copy lists it";
}

TEST_F(NewStoryListLayerTest, AtEqualLevelsTheSmallerUserCardHoldsTheOrdinaryStory) {
    cardStory(10, 1, 0, 0, 1001);
    // The larger user card id stands first on purpose. If the first entry found won a tie, the row
    // would go to 8 instead of 5.
    statusList({entry(8, 10, 40, 1), entry(5, 10, 40, 1)});
    layer->createTableViewStory(false);
    EXPECT_EQ(princeUserCards(), std::vector<std::int64_t>{5});
}

TEST_F(NewStoryListLayerTest, APrinceStoryRowCarriesItsEpisodeCountAndTheEntrysFlags) {
    // The row is written out field by field because the cardStory helper does not set the total
    // episode count, which is what this test follows into the list row.
    MCardStory s;
    s.cardId = 10;
    s.cardStorySeqNo = 2;
    s.cardStoryTotalSeqNo = 5;
    s.cardStoryType = 0;
    s.cardStorySubType = 1;
    s.cardStoryTypeParam = 1002;
    MCardStoryDao::updateEntity(s);
    TUserCardStoryStatusInfo e = entry(1, 10, 44, 2, 777);
    e.isReadBackFlg = true;
    e.hasAdditionalReward = true;
    statusList({e});
    layer->createTableViewStory(false);
    ASSERT_EQ(layer->_princeRows.size(), 1u);
    const CellQuestStory& row = layer->_princeRows[0];
    EXPECT_EQ(row.dispType, CellQuestStory::DISP_CARD_STORY);
    EXPECT_EQ(row.cardStorySeqNo, 2);
    EXPECT_EQ(row.rootOrTotalSeqNo, 5);
    EXPECT_EQ(row.levelValue, 44);
    EXPECT_EQ(row.statusUpdateTime, 777);
    EXPECT_TRUE(row.isReadBack) << "read-back";
    EXPECT_TRUE(row.hasAdditionalReward) << "additional reward";
    EXPECT_FALSE(row.openFlagA) << "the evolution mark is for the first episode only";
}

TEST_F(NewStoryListLayerTest, ReadStoriesLeaveTheListUnlessReadBackAndRowsTakeTheStorysTexts) {
    cardStory(10, 1, 0, 0, 1001); // read: skipped
    cardStory(20, 1, 0, 0, 2001); // read, but flagged read-back
    cardStory(30, 1, 0, 0, 3001); // open, unread
    cardStory(40, 2, 0, 1, 4002); // sub type 1: listed even when read, marked read
    storyHeader(3001, "S3");
    readStory(1001);
    readStory(2001);
    // A status row with play status 0 belongs to a story that is not read yet, so story 3001 has
    // to stay in the list.
    readStory(3001, 0);
    readStory(4002);
    TUserCardStoryStatusInfo readBack = entry(2, 20, 1, 1);
    readBack.isReadBackFlg = true;
    statusList({entry(1, 10, 1, 1), readBack, entry(3, 30, 1, 1), entry(4, 40, 1, 2)});
    layer->createTableViewStory(false);
    // Of the four stories just 1001 leaves: it is read, ordinary and not flagged. The flag keeps
    // 2001 and the sub type keeps 4002, and both still carry the read mark.
    EXPECT_EQ(princeStories(), (std::vector<std::int64_t>{2001, 3001, 4002}));
    ASSERT_EQ(layer->_princeRows.size(), 3u);
    EXPECT_TRUE(layer->_princeRows[0].isRead);
    EXPECT_FALSE(layer->_princeRows[1].isRead);
    EXPECT_EQ(layer->_princeRows[1].title, "S3");
    EXPECT_TRUE(layer->_princeRows[2].isRead);
}

TEST_F(NewStoryListLayerTest, AMemoryStoryNeedsItsHeaderAndLeavesOnceRead) {
    // All three pieces are owned, so ownership cannot be the reason for a missing row. What
    // differs is the story: 7001 has a header and is unread, 7002 has a header but is read, and
    // 7003 has no header.
    for (std::int64_t id : {1, 2, 3}) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece u;
        u.userMemoryPieceId = id;
        u.memoryPieceId = id;
        TUserMemoryPieceDao::updateEntity(u);
    }
    storyHeader(7001, "M1");
    storyHeader(7002);
    readStory(7002);
    std::vector<MemoryPieceStory> stories;
    for (std::int64_t id : {1, 2, 3}) {
        // The story is made from an empty value map and then filled by hand, so the fields not set
        // below keep what the constructor gives for missing keys.
        MemoryPieceStory s{engine::ValueMap{}};
        s.userMemoryPieceId = s.memoryPieceId = id;
        s.storyId = 7000 + id; // 7003 has no header
        s.playStatus = id == 2 ? 2 : 0;
        stories.push_back(s);
    }
    testsupport::TestAccess::setMemoryPieceStories(*ConfigPrinceStoryList::getInstance(), stories);
    layer->createMemoryStoryList();
    ASSERT_EQ(layer->_memoryRows.size(), 1u);
    EXPECT_EQ(layer->_memoryRows[0].storyId, 7001);
    EXPECT_EQ(layer->_memoryRows[0].title, "M1");
}

TEST_F(NewStoryListLayerTest, APrinceQuestStoryNeedsItsQuestGroup) {
    // Type 1 makes the last argument a quest group id. Both entries share the user card and the
    // level, so the missing group 502 is the one thing that can drop the second row.
    cardStory(10, 1, 1, 0, 501);
    cardStory(10, 2, 1, 0, 502); // no such group
    MQuestGroup group;
    group.questGroupId = 501;
    MQuestGroupDao::updateEntity(group);
    statusList({entry(1, 10, 33, 1), entry(1, 10, 33, 2)});
    layer->createTableViewStory(false);
    ASSERT_EQ(layer->_princeRows.size(), 1u);
    EXPECT_EQ(layer->_princeRows[0].dispType, CellQuestStory::DISP_STORY_QUEST);
    EXPECT_EQ(layer->_princeRows[0].questGroupId, 501);
    EXPECT_EQ(layer->_princeRows[0].levelValue, 33);
}

// ---- order

TEST_F(NewStoryListLayerTest, PrinceRowsFollowTheSortKeyWithTheUserCardAsTieBreak) {
    // Sub type 1 lists every copy, so the choice of the highest copy plays no part here and three
    // rows are there to be sorted.
    for (int card : {10, 20, 30})
        cardStory(card, 1, 0, 1, card * 100);
    auto card = [](std::int64_t id, const char* release) {
        MCard c;
        c.cardId = id;
        c.releaseDate = release;
        MCardDao::updateEntity(c);
    };
    card(10, "2020-01-02");
    card(20, "2020-01-02 00:00:00"); // the longer text after its prefix
    card(30, "2019-12-31");
    // The data hold a tie for the update date (300 for user cards 1 and 3) and one for the level
    // (9 for 2 and 3), so the tie-break on the user card is exercised in both directions.
    statusList({entry(1, 10, 5, 1, 300), entry(2, 20, 9, 1, 100), entry(3, 30, 9, 1, 300)});
    layer->createTableViewStory(false);
    // The stored integer descendOrder puts the largest first when it is 0 and the smallest first
    // when it is 1. The tie-break turns with it: for dates 300, 100, 300 the value 0 gives 3, 1, 2
    // and the value 1 gives 2, 1, 3.
    struct Case {
        int sortType;
        int descend;
        std::vector<std::int64_t> userCards;
    } cases[] = {
        {0, 0, {3, 1, 2}}, // newest update first, equal dates by user card descending
        {0, 1, {2, 1, 3}}, // ascending
        {1, 0, {2, 1, 3}}, // release text descending, prefix smaller
        {2, 0, {3, 2, 1}}, // card level descending
        {2, 1, {1, 2, 3}},
    };
    // The same rows are sorted again from wherever the previous case left them, so each result
    // must follow from the key and the tie-break and not from the order the sort started with.
    for (const Case& c : cases) {
        layer->_searchParameter.sortType = c.sortType;
        layer->_searchParameter.descendOrder = c.descend;
        layer->sortPrinceStory();
        EXPECT_EQ(princeUserCards(), c.userCards) << "sort " << c.sortType << " descend " << c.descend;
    }
}

TEST_F(NewStoryListLayerTest, QuestRowsSortByTheirCardsReleaseDateAndTheLessonCardLeadsWhateverTheType) {
    cardStory(10, 1, 0, 1, 1000);
    cardStory(20, 1, 1, 0, 501); // a quest row
    cardStory(30, 1, 0, 1, 3000);
    MQuestGroup group;
    group.questGroupId = 501;
    MQuestGroupDao::updateEntity(group);
    auto card = [](std::int64_t id, const char* release) {
        MCard c;
        c.cardId = id;
        c.releaseDate = release;
        MCardDao::updateEntity(c);
    };
    card(10, "2020-01-01");
    card(20, "2021-01-01");
    card(30, "2019-01-01");
    // By update date the order would be 1, 3, 2. The expected 2, 1, 3 can therefore come from the
    // release dates alone, and the quest row must have found the date of its card 20.
    statusList({entry(1, 10, 5, 1, 300), entry(2, 20, 5, 1, 100), entry(3, 30, 5, 1, 200)});
    layer->createTableViewStory(false);
    layer->_searchParameter.sortType = 1;
    layer->_searchParameter.descendOrder = 0;
    layer->sortPrinceStory();
    EXPECT_EQ(princeUserCards(), (std::vector<std::int64_t>{2, 1, 3})); // the quest row's card is the newest

    // The lesson's card is set to 30, which the player holds as user card 3. Its release date is
    // the oldest of the three, so it stood last in the order just checked.
    ConfigBeginnerLessonFixedId::getInstance()->setup(
        engine::ValueMap{{"cardId", engine::Value(engine::ValueMap{{"avi", engine::Value(30)}})}});
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    testsupport::TestAccess::setLesson(*lesson, 3, 0);
    // Guiding is switched on after the ordinary order has been checked, so the same rows show the
    // list without the lesson rule and with it.
    lesson->setNowGuidingFlg(true);
    // Just the first row is compared, because the order behind the lesson card is not what these
    // stored types are about.
    for (int stored : {1, 7, -1}) { // a stored type outside 0-2 still keeps the lesson rule
        layer->_searchParameter.sortType = stored;
        layer->sortPrinceStory();
        EXPECT_EQ(princeUserCards().front(), 3) << "sort type " << stored;
    }
}

TEST_F(NewStoryListLayerTest, AStoryReadFromTheListTellsTheReaderWhetherItIsAPrincesCardStory) {
    // This manager records the requested scene types and the last parameter, so the test can read
    // what the reader scene would be given.
    auto* manager = new screenrecord::RecordingSceneManager<ScenarioSecondLayerParameter>();
    ApplicationManager::getInstance()->setSceneManager(manager);
    // A row without a user card (id 0) is passed on as kind 1, a row with one as kind 0. The
    // second id is larger than a 32-bit integer can hold, as user card ids are 64 bits wide.
    struct Case {
        std::int64_t userCardId;
        int kind;
    } cases[] = {{0, 1}, {5000000001LL, 0}};
    for (const Case& c : cases) {
        CellQuestStory row;
        row.storyId = 1001;
        row.userCardId = c.userCardId;
        row.cardId = 10;
        row.cardStorySeqNo = 2;
        layer->readStory(row);
        ASSERT_FALSE(manager->types.empty());
        EXPECT_EQ(manager->types.back(), SCENE_SCENARIO_SECOND_TOP);
        EXPECT_EQ(manager->last.cardStoryKind, c.kind) << c.userCardId;
        EXPECT_EQ(manager->last.storyId, 1001);
        EXPECT_EQ(manager->last.cardStorySeqNo, 2);
    }
    // The manager is taken out of the application before the test gives up its reference, so the
    // application is not left pointing at a freed object.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
}

TEST_F(NewStoryListLayerTest, MemoryStoriesAreAlwaysNewestFirstAndTheSortButtonTakesTurns) {
    for (std::int64_t id : {1, 2, 3}) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        // Piece 2 has the newest release date but the oldest update date, 100. The two orders
        // therefore start with different rows and cannot be mistaken for each other.
        m.releaseDate = id == 2 ? "2021-05-01" : "2020-05-01";
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece u;
        // The player's id is ten times the master id, so the expected lists show that rows are
        // told apart by the player's id.
        u.userMemoryPieceId = id * 10;
        u.memoryPieceId = id;
        TUserMemoryPieceDao::updateEntity(u);
    }
    auto story = [](std::int64_t userId, std::int64_t id, std::int64_t upd) {
        MemoryPieceStory s{engine::ValueMap{}};
        s.userMemoryPieceId = userId;
        s.memoryPieceId = id;
        s.storyId = 7000 + id;
        s.updDate = upd;
        return s;
    };
    // Story 7004 gets its header too. What keeps it out, although its update date 900 is the
    // newest, is that the player does not own piece 4.
    for (std::int64_t id : {1, 2, 3, 4})
        storyHeader(7000 + id);
    testsupport::TestAccess::setMemoryPieceStories(
        *ConfigPrinceStoryList::getInstance(),
        std::vector<MemoryPieceStory>{story(10, 1, 500), story(20, 2, 100), story(30, 3, 500),
                                      story(40, 4, 900) /* not owned */});
    layer->createMemoryStoryList();
    auto order = [&] {
        std::vector<std::int64_t> ids;
        // For a memory-piece row storyValue2 carries the user's piece id, which is why the
        // expected orders read 30, 10 and 20.
        for (const CellQuestStory& row : layer->_memoryRows)
            ids.push_back(row.storyValue2);
        return ids;
    };
    layer->sortMemopiStory();
    // User pieces 30 and 10 share the update date 500, so the larger id comes first, and 20 with
    // date 100 follows.
    EXPECT_EQ(order(), (std::vector<std::int64_t>{30, 10, 20}));

    // SetUp starts with the update order, so the first press changes to the release date: piece 20
    // leads and the tie between 30 and 10 is again settled by the larger id. The second press
    // returns to the update order and the third repeats the first. The label changes along with
    // the order.
    const std::vector<std::string> labels{lang("00764"), lang("00761"), lang("00764")};
    const std::vector<std::vector<std::int64_t>> orders{{20, 30, 10}, {30, 10, 20}, {20, 30, 10}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        layer->onClickedMemorySortButton(nullptr, 32);
        EXPECT_EQ(layer->getText("_memorySortLabel"), labels[i]) << "press " << i + 1;
        EXPECT_EQ(order(), orders[i]) << "press " << i + 1;
    }
}

// ---- search

TEST_F(NewStoryListLayerTest, TheLevelConditionsKeepOnlyCardsThatReachTheirLevel) {
    cardStory(10, 1, 0, 1, 1001);
    cardStory(10, 3, 0, 3, 1003); // a last story never passes the last-story condition
    auto owned = [](std::int64_t id, int level) {
        TUserCard c;
        c.userCardId = id;
        c.cardId = 10;
        c.cardLevel = level;
        c.accountId = kAccount;
        TUserCardDao::updateEntity(c);
    };
    owned(1, 80);
    owned(2, 10);
    MCard card;
    card.cardId = 10;
    card.maxCardLevel = 80;
    MCardDao::updateEntity(card);
    statusList(
        {entry(1, 10, 80, 1), entry(2, 10, 10, 1), entry(1, 10, 80, 3), entry(3, 10, 1, 1) /* not owned */});
    // The default parameter filters nothing. All four entries pass, including the last story and
    // the entry of user card 3, for which the player has no card row.
    CardStorySearchParameter p = CardStorySearchParameter::createDefault();
    EXPECT_EQ(layer->getFilteredPrinceStory(p).size(), 4u);
    // User card 1 has reached its maximum level of 80, so its ordinary episode can meet the level.
    // Its last story, episode 3, must still stay out under this condition.
    p.conditionType = 2;
    for (const TUserCardStoryStatusInfo& e : layer->getFilteredPrinceStory(p))
        EXPECT_NE(e.cardStorySeqNo, 3) << "a last story with the last-story condition";
    // The condition type goes back to 0 below, so the predicate alone decides and leaves one of
    // the four entries, that of user card 2.
    p.princeCondition.predicate = [](const TUserCardStoryStatusInfo& e) { return e.userCardId == 2; };
    p.conditionType = 0;
    // This has to be an assertion that stops the test, because the next line reads the first
    // element.
    ASSERT_EQ(layer->getFilteredPrinceStory(p).size(), 1u);
    EXPECT_EQ(layer->getFilteredPrinceStory(p)[0].userCardId, 2);
}

TEST_F(NewStoryListLayerTest, ASearchThatFindsNothingKeepsTheListAndSavesNothing) {
    cardStory(10, 1, 0, 1, 1001);
    statusList({entry(1, 10, 5, 1)});
    layer->createTableViewStory(false);
    CardStorySearchParameter none = CardStorySearchParameter::createDefault();
    // The label must differ from the default one. A parameter whose texts and integers equal the
    // current ones is ignored before its predicate is tried, and then no popup would appear.
    none.princeCondition.label = "nobody";
    none.princeCondition.predicate = [](const TUserCardStoryStatusInfo&) { return false; };
    layer->applySearchParameter(none);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getName(), "empty-search-story");
    // A search without a match is dropped as a whole: the current parameter is still the default,
    // the row stays, and no filtered list is left for the next build.
    EXPECT_TRUE(layer->getSearchParameter().isDefault());
    EXPECT_EQ(layer->_princeRows.size(), 1u);
    EXPECT_TRUE(layer->_filteredStatusList.empty());
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getCardStoryPrinceSetting(), "");
}

TEST_F(NewStoryListLayerTest, AMatchingSearchIsTakenSavedAndShownOnTheButton) {
    // The two looks of the search button, as pictures the button can read.
    testsupport::TempDir pictures("story-search-button");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The original paths are kept so that they can be put back at the end. The temporary folder is
    // added behind them and does not replace the resources that the layout needs.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    std::vector<std::string> withPictures = searchPaths;
    withPictures.push_back(pictures.path() + "/");
    files->setSearchPaths(withPictures);
    // Four by four pixels with four bytes each, 64 bytes in all, are enough for a picture that
    // loads. What matters to the test is its path and not its content.
    std::vector<unsigned char> px(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 4, 4));
    for (const char* look : {"images/ui/btn_00253.png", "images/ui/btn_00254.png"}) {
        pictures.write(look, "");
        ASSERT_TRUE(image.saveToFile(pictures.file(look)));
        engine::FileUtils::noteFileChanged(pictures.file(look));
    }
    // The picture the search button shows now (its normal state's background).
    const auto buttonImage = [&] {
        // Each step from the button down to its texture may be missing. An empty text is returned
        // then, so the comparison fails with a readable message instead of the test crashing on a
        // null pointer.
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_princeSortButton"));
        engine::Scale9Sprite* background =
            button ? button->getBackgroundSpriteForState(engine::Control::State::NORMAL) : nullptr;
        engine::Sprite* sprite = background ? background->getSprite() : nullptr;
        if (!sprite || !sprite->getTexture()) return std::string();
        const std::string& path = sprite->getTexture()->getPath();
        // The texture's path may begin with the temporary folder, which differs between runs, so
        // it is cut to start at the resource part.
        const auto at = path.find("images/ui/");
        return at == std::string::npos ? path : path.substr(at);
    };
    cardStory(10, 1, 0, 1, 1001);
    cardStory(20, 1, 0, 1, 2001);
    statusList({entry(1, 10, 5, 1), entry(2, 20, 5, 1)});
    layer->createTableViewStory(false);
    layer->setPartsView();
    // This is the look of the button while no search is set. After a search has been taken the
    // other picture is expected.
    EXPECT_EQ(buttonImage(), "images/ui/btn_00254.png");

    CardStorySearchParameter same = CardStorySearchParameter::createDefault();
    // This predicate refuses every entry, yet neither the empty-result popup nor a shorter list
    // follows. Two parameters are compared by their texts and integers, so a changed predicate
    // without a changed label goes unnoticed. Code that builds a new condition has to give it a
    // label of its own.
    same.princeCondition.predicate = [](const TUserCardStoryStatusInfo&) { return false; };
    layer->applySearchParameter(same); // equal texts and integers: nothing happens
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(layer->_princeRows.size(), 2u);

    CardStorySearchParameter p = CardStorySearchParameter::createDefault();
    p.princeCondition.label = "prince 20";
    p.princeCondition.predicate = [](const TUserCardStoryStatusInfo& e) { return e.cardId == 20; };
    // One integer is changed as well, so that the test can follow it into the saved options along
    // with the label.
    p.descendOrder = 1;
    layer->applySearchParameter(p);
    EXPECT_EQ(princeUserCards(), std::vector<std::int64_t>{2});
    EXPECT_EQ(layer->getSearchParameter().princeCondition.label, "prince 20");
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    // The options receive the label, not the predicate. The actor text was left alone and is saved
    // as the default name, and the order is saved as its integer.
    EXPECT_EQ(options->getCardStoryPrinceSetting(), "prince 20");
    EXPECT_EQ(options->getCardStoryActorSetting(), kStoryDefaultActorName);
    EXPECT_EQ(options->getCardStoryDescendOrderValSetting(), 1);
    EXPECT_EQ(buttonImage(), "images/ui/btn_00253.png");
    // The original paths come back before the temporary folder goes away with its object at the
    // end of the test.
    files->setSearchPaths(searchPaths);
}

TEST_F(NewStoryListLayerTest, ASavedSearchThatNowMatchesNothingFallsBackForThisVisitOnly) {
    cardStory(10, 1, 0, 1, 1001);
    statusList({entry(1, 10, 5, 1)});
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    options->setCardStorySortTypeSetting(2, false);
    options->setCardStoryConditionTypeValSetting(1, false); // no card reaches its evolution
    // Loading takes the saved values as they are, without asking whether anything matches. The
    // fallback to the default comes later, when createTableViewStory builds the rows, so the
    // condition is still 1 right after this call.
    layer->loadPrinceStorySearchParam();
    EXPECT_EQ(layer->getSearchParameter().conditionType, 1);
    layer->createTableViewStory(false);
    EXPECT_EQ(layer->_princeRows.size(), 1u);
    EXPECT_TRUE(layer->getSearchParameter().isDefault());
    EXPECT_EQ(options->getCardStoryConditionTypeValSetting(), 1) << "the saved search stays";
}

// ---- new marks

TEST_F(NewStoryListLayerTest, ATabsIdsAreSavedOnceAVisitAndOnlyWhenItShowedNewStories) {
    cardStory(10, 1, 0, 1, 1001);
    // Both calls are needed: the status list makes the row, while the player tables written by
    // ownedAsListed are where the new mark is read from.
    statusList({entry(1, 10, 5, 1)});
    ownedAsListed({entry(1, 10, 5, 1)});
    layer->_isReady = true;
    layer->createTableViewStory(false);
    EXPECT_TRUE(layer->_hasNewByMode.at(STORY_MODE_PRINCE));
    layer->localSaveCurrentTabNewIds(false);
    // What is stored is the story id 1001 and not the user card id 1, so a story stays known
    // whichever copy of the card lists it.
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(NewStoryLogic::kPrinceStoryKey),
              std::vector<std::int64_t>{1001});

    // Saved once: a later call in the same visit writes nothing, even with more rows.
    engine::UserDefault::getInstance()->deleteValueForKey(NewStoryLogic::kPrinceStoryKey);
    // The key was removed just before, so a second write would show up as a stored value. Nothing
    // appears, because the prince tab is already noted as saved for this layer.
    layer->localSaveCurrentTabNewIds(false);
    // The flag starts as true, so the lookup itself has to report that nothing is stored.
    bool saved = true;
    testsupport::TestAccess::storedIdsOf<NewStoryLogic>(NewStoryLogic::kPrinceStoryKey, &saved);
    EXPECT_FALSE(saved);

    // A tab without rows has no entry and saves nothing.
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_MEMOPI;
    layer->localSaveCurrentTabNewIds(false);
    testsupport::TestAccess::storedIdsOf<NewStoryLogic>(NewStoryLogic::kMemopiStoryKey, &saved);
    EXPECT_FALSE(saved);
    // The prince tab's note is still there after the call for the other tab: saving is tracked for
    // each tab by itself.
    EXPECT_EQ(layer->_savedByMode.count(STORY_MODE_PRINCE), 1u);
}

TEST_F(NewStoryListLayerTest, ABadgeCountsItsRowsUpTo99OrShowsNWhenNew) {
    std::vector<TUserCardStoryStatusInfo> list;
    engine::ValueVector ids;
    // 120 rows lie clearly above the highest count of 99 that the badge writes out. Each card has
    // a single copy with one episode of sub type 1, so every entry becomes exactly one row.
    for (int i = 1; i <= 120; ++i) {
        cardStory(i, 1, 0, 1, 5000 + i);
        list.push_back(entry(i, i, 1, 1));
        ids.emplace_back(5000 + i);
    }
    statusList(list);
    ownedAsListed(list);
    auto badgeText = [&] {
        auto* badge = dynamic_cast<LabeledAttensionBadge*>(layer->getObject("_princeBadge"));
        return testsupport::TestAccess::badgeTextOf(badge, "?");
    };
    layer->createTableViewStory(false);
    EXPECT_TRUE(layer->getNodeVisible("_nodeNewPrince"));
    EXPECT_TRUE(layer->_hasNewByMode.at(STORY_MODE_PRINCE));
    EXPECT_EQ(badgeText(), "N");
    // Once all 120 ids are stored none of the stories is new. The rebuilt list then drops the N
    // and shows its count, which is cut to 99+ because 120 is above 99.
    NewStoryLogic::saveIdsToLocalData(NewStoryLogic::kPrinceStoryKey, ids);
    layer->createTableViewStory(false);
    EXPECT_FALSE(layer->_hasNewByMode.at(STORY_MODE_PRINCE));
    EXPECT_EQ(badgeText(), "99+");
    // With no rows left the whole node is hidden, so the badge never shows a zero.
    statusList({});
    layer->createTableViewStory(false);
    EXPECT_FALSE(layer->getNodeVisible("_nodeNewPrince"));
}

// ---- parameter and tabs

TEST_F(NewStoryListLayerTest, TheReturnFlagWinsOverTheStartTabWhichWaitsForTheNextHandOver) {
    // Each hand-over uses up one flag and clears it in the caller's own parameter. With both set,
    // the first call takes the return flag and leaves the start tab alone. The second call finds
    // the return flag cleared and takes the start tab.
    NewStoryListLayerParameter parameter;
    parameter.isReturnToPrince = true;
    parameter.hasStartTab = true;
    parameter.startTab = STORY_MODE_SIDE;
    layer->setSceneParameter(&parameter);
    EXPECT_TRUE(layer->_isReturnToPrince);
    EXPECT_FALSE(layer->_isOpenStartTab);
    EXPECT_FALSE(parameter.isReturnToPrince);
    EXPECT_TRUE(parameter.hasStartTab);
    layer->setSceneParameter(&parameter);
    EXPECT_TRUE(layer->_isOpenStartTab);
    EXPECT_FALSE(parameter.hasStartTab);
}

TEST_F(NewStoryListLayerTest, ATabClickSwitchesPartsAndRemembersWhereTheLeftTabWas) {
    layer->_isReady = true;
    layer->setPartsView();
    EXPECT_TRUE(layer->getNodeVisible("_nodePrinceTab"));
    // A click on the current tab ends before any position is stored. Otherwise it would count as
    // leaving the tab and rebuild the list for nothing.
    layer->tabClicked(STORY_MODE_PRINCE); // already current: nothing
    EXPECT_TRUE(layer->_scrollPositionByMode.empty());

    layer->tabClicked(STORY_MODE_MEMOPI);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_MEMOPI);
    EXPECT_FALSE(layer->getNodeVisible("_nodePrinceTab"));
    EXPECT_TRUE(layer->getNodeVisible("_nodeMemoryTab"));
    EXPECT_TRUE(layer->getNodeVisible("_nodeMsgMemory")) << "an empty memory-piece tab says so";
    EXPECT_EQ(layer->getText("_msgLabel"), lang("00778"));
    // Up to the first switch just setPartsView had run, so there was no table whose position could
    // be kept for the prince tab.
    EXPECT_EQ(layer->_scrollPositionByMode.count(STORY_MODE_PRINCE), 0u) << "no table yet";

    // The switch has built a table although the tab has no rows, so leaving this tab does store a
    // position.
    ASSERT_NE(layer->getTableView(), nullptr);
    layer->tabClicked(STORY_MODE_CORRELATIVE);
    EXPECT_EQ(layer->_scrollPositionByMode.at(STORY_MODE_MEMOPI), 0.0f) << "a short list is stored as 0";
    EXPECT_FALSE(layer->getNodeVisible("_nodeMsgMemory"));
    EXPECT_TRUE(layer->getNodeVisible("_nodeMsgCorrelation"));

    // While a request is running the click is refused as a whole, so the static mode must still
    // name the tab that was open before.
    layer->_isConnecting = true;
    layer->tabClicked(STORY_MODE_SIDE);
    EXPECT_EQ(NewStoryListLayer::s_currentStoryMode, STORY_MODE_CORRELATIVE) << "refused while connecting";
}

TEST_F(NewStoryListLayerTest, OnlyTheFirstPrinceRowCanBeTall) {
    cardStory(10, 1, 0, 1, 1001);
    cardStory(10, 2, 0, 1, 1002);
    MCard card;
    card.cardId = 10;
    card.maxCardLevel = 1;
    MCardDao::updateEntity(card);
    // Two episodes of the same user card give the tab two rows, so the height of the first row can
    // be compared with that of the one behind it.
    statusList({entry(1, 10, 5, 1), entry(1, 10, 5, 2)});
    layer->createTableViewStory(false);
    EXPECT_EQ(layer->tableCellSizeForIndex(nullptr, 0).height, 116) << "the card cannot evolve";
    EXPECT_EQ(layer->tableCellSizeForIndex(nullptr, 1).height, 116);
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_SIDE;
    // On the side tab the size is fixed. It depends neither on the row index nor on the list,
    // which has no side rows here.
    EXPECT_EQ(layer->tableCellSizeForIndex(nullptr, 0), engine::Size(305, 85));
}

TEST_F(NewStoryListLayerTest, ATabLeftScrolledDownIsBackWhereItWasWithinTheVisit) {
    // Ten rows are needed so that the content is clearly higher than the view. A list that fits
    // could not be scrolled and its position would be stored as 0.
    std::vector<MemoryPieceStory> stories;
    for (std::int64_t id = 1; id <= 10; ++id) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece u;
        u.userMemoryPieceId = id;
        u.memoryPieceId = id;
        TUserMemoryPieceDao::updateEntity(u);
        MemoryPieceStory s{engine::ValueMap{}};
        s.userMemoryPieceId = s.memoryPieceId = id;
        s.storyId = 7000 + id;
        storyHeader(s.storyId);
        stories.push_back(s);
    }
    testsupport::TestAccess::setMemoryPieceStories(*ConfigPrinceStoryList::getInstance(), stories);
    layer->createMemoryStoryList();
    layer->_isReady = true;
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_MEMOPI;
    layer->setupTableContents();
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // The offset runs from minus this excess, with the top of the list in view, up to 0 at its
    // bottom.
    const float excess = table->getContentSize().height - table->getViewSize().height;
    // The list is about to be moved by 200, which must stay inside its range. Otherwise the table
    // could not rest there and the restored value would prove nothing.
    ASSERT_GT(excess, 200.0f);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -excess) << "a list opens at its top";
    table->setContentOffset(engine::Vec2(0, -excess + 200));

    layer->tabClicked(STORY_MODE_PRINCE);
    // The stored position is the distance from the top and not the raw offset: minus excess plus
    // 200, with the excess added again, gives 200. On return the excess of the rebuilt list is
    // subtracted from it.
    EXPECT_FLOAT_EQ(layer->_scrollPositionByMode.at(STORY_MODE_MEMOPI), 200.0f);
    layer->tabClicked(STORY_MODE_MEMOPI);
    EXPECT_FLOAT_EQ(layer->getTableView()->getContentOffset().y, -excess + 200);
}

TEST_F(NewStoryListLayerTest, TheKeyItemIsTheSmallestStoryKeyValidNow) {
    auto item = [](std::int64_t id, int type, const char* start, const char* end) {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.validStartDate = start;
        i.validEndDate = end;
        MItemDao::updateEntity(i);
    };
    // With no items at all the lookup gives a null pointer, so a caller has to check before
    // reading the id.
    EXPECT_EQ(testsupport::TestAccess::keyItemOf<NewStoryListLayer>(), nullptr);
    // The largest id is written first, so taking the first match would be noticed. Item 5 fails by
    // its type and item 10 by its dates, which leaves 20 as the smaller of the two remaining ids.
    item(30, 4, "", "");
    item(10, 4, "2000-01-01 00:00:00", "2001-01-01 00:00:00"); // its window has passed
    item(5, 3, "", "");                                        // not a story key
    item(20, 4, "2000-01-01 00:00:00", "2037-01-01 00:00:00");
    ASSERT_NE(testsupport::TestAccess::keyItemOf<NewStoryListLayer>(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::keyItemOf<NewStoryListLayer>()->itemId, 20);
}

TEST_F(NewStoryListLayerTest, AnEmptyTabTellsThePlayerOnceAfterComingBackToIt) {
    // The popup belongs to a return to an empty prince or prince-to-prince tab. The memory-piece
    // tab answers a return with its message node alone, yet still stops the chain. Without a
    // return the chain goes on in both cases listed here.
    struct Case {
        StoryMode tab;
        bool returning;
        bool popupShown;
        bool chainStops;
        const char* messageNode; // shown after the step; null for none
    } cases[] = {
        {STORY_MODE_PRINCE, false, false, false, nullptr},
        {STORY_MODE_SIDE, false, false, false, "_nodeMsgSideStory"},
        {STORY_MODE_MEMOPI, true, false, true, "_nodeMsgMemory"},
        {STORY_MODE_PRINCE, true, true, true, nullptr},
        {STORY_MODE_CORRELATIVE, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        // The popup of the previous case is closed first, because popup() would otherwise report
        // it as the result of this one.
        if (popup()) layer->hidePopup(false);
        NewStoryListLayer::s_currentStoryMode = c.tab;
        layer->_isReturnToPrince = c.returning;
        EXPECT_EQ(layer->showEmtpyNewStoryPopup(), c.chainStops) << c.tab;
        EXPECT_EQ(popup() != nullptr, c.popupShown) << c.tab;
        // The return flag is cleared in every case, also when no popup came of it, so a later run
        // of the chain does not tell the player again.
        EXPECT_FALSE(layer->_isReturnToPrince) << "used once";
        if (c.popupShown) {
            EXPECT_EQ(popup()->getName(), "empty-new-story");
            // The message nodes are compared just for the cases without a popup.
            continue;
        }
        for (const char* node : {"_nodeMsgCorrelation", "_nodeMsgSideStory", "_nodeMsgMemory"})
            EXPECT_EQ(layer->getNodeVisible(node), c.messageNode && std::string(node) == c.messageNode)
                << c.tab << " " << node;
    }
    // A tab with rows has nothing to say.
    layer->_sideRows.resize(1);
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_SIDE;
    EXPECT_FALSE(layer->showEmtpyNewStoryPopup());
}

TEST_F(NewStoryListLayerTest, TheFirstPendingQuestRewardIsShownAndTheListCleared) {
    auto reward = [](int count) {
        return engine::Value(
            engine::ValueMap{{"o", engine::Value(2)}, {"i", engine::Value(1)}, {"c", engine::Value(count)}});
    };
    // Two rewards are waiting, but the first alone gets a box. The list is emptied in the same
    // step, so the second call finds nothing and the reward of 5 is not shown.
    ConfigQuest::getInstance()->compRewardList = {reward(3), reward(5)};
    EXPECT_TRUE(layer->showQuestCompPopup());
    EXPECT_TRUE(ConfigQuest::getInstance()->compRewardList.empty());
    auto* box = dynamic_cast<QuestRoadBonus*>(layer->getChildByName("pelmora-popup-QuestRoadBonus"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getAnimationManager(), nullptr);
    ASSERT_NE(box->getAnimationManager()->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(box->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    EXPECT_FALSE(layer->showQuestCompPopup()) << "nothing left";

    // Taken while it still opens: the box goes and the chain runs again, here to the next reward.
    ConfigQuest::getInstance()->compRewardList = {reward(7)};
    // Pressing the box takes it off the layer, which may have held the last reference. The extra
    // one keeps it valid for the check of its parent.
    box->retain();
    box->pressedBonus(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
    // The reward of 7 was put in the list before the press, so the chain that runs on after the
    // closed box has something to open.
    EXPECT_NE(layer->getChildByName("pelmora-popup-QuestRoadBonus"), nullptr) << "the next one";
    EXPECT_TRUE(ConfigQuest::getInstance()->compRewardList.empty());
}

// A prince-to-prince row from the new-story list: the story's texts in the quest cell's
// fields, its key cost until the story item is used, and the relation text drawn as its
// second line.
TEST_F(NewStoryListLayerTest, ACorrelativeRowTakesItsStorysTextsAndKeyCost) {
    // The server time is static and shared by all tests, so it is kept here and put back at the
    // end.
    const std::int64_t savedTime = ConfigBase::_ttServerTime;
    // Time 1000 lies after the group's release date of 10, so the group counts as released.
    ConfigBase::_ttServerTime = 1000;
    MCorrelationStoryGroup group;
    group.correlationStoryGroupId = 3;
    group.keyCardId = 301;
    group.releaseDate = 10;
    MCorrelationStoryGroupDao::updateEntity(group);
    TUserCardBook book;
    // Card 301 is the group's key card, and the player has it in the card book. The same id is
    // expected later as the row's partner card.
    book.accountId = kAccount;
    book.cardId = 301;
    TUserCardBookDao::updateEntity(book);
    MStory story;
    story.storyId = 8101;
    story.correlationStoryGroupId = 3;
    story.expendSerialId = 9;
    story.storyTitle = "Two Princes";
    story.storySubtitle = "Chapter One";
    story.correlationStoryText = "They meet at the well.";
    story.note = "Note";
    MStoryDao::updateEntity(story);
    // The new-story list is worked out here from the tables written above, so those rows have to
    // be in place before this call.
    ConfigPrinceStory::getInstance()->createNewCorrelativeStoryData();
    // The rows come from the copy the screen takes on entry.
    layer->_correlativeStoryData = ConfigPrinceStory::getInstance()->getNewCorrelativeStoryList();

    layer->createCorrelationStoryList();
    ASSERT_EQ(layer->_correlationRows.size(), 1u);
    const CellQuestStory& row = layer->_correlationRows[0];
    EXPECT_EQ(row.dispType, CellQuestStory::DISP_CORRELATIVE_STORY);
    EXPECT_EQ(row.storyId, 8101);
    EXPECT_EQ(row.title, "Two Princes");
    // The row's subtitle takes the relation text, while the story's own subtitle goes to a field
    // of its own. Swapping the two would put the chapter name on the second line of the cell.
    EXPECT_EQ(row.subtitle, "They meet at the well.");
    EXPECT_EQ(row.storySubtitle, "Chapter One");
    EXPECT_EQ(row.note, "Note");
    EXPECT_EQ(row.partnerCardId, 301);
    EXPECT_EQ(row.storyExpendId, 9) << "the key is still due";
    EXPECT_FALSE(row.isRead);

    // The used item is recorded for the account and the story. From the next build on the row
    // costs 0, which the touch code takes as unlocked.
    TUseStoryItem used;
    used.accountId = kAccount;
    used.storyId = 8101;
    TUseStoryItemDao::updateEntity(used);
    // The rows are rebuilt and not added to, so the list still holds exactly one row after a
    // second call.
    layer->createCorrelationStoryList();
    ASSERT_EQ(layer->_correlationRows.size(), 1u);
    EXPECT_EQ(layer->_correlationRows[0].storyExpendId, 0) << "the story item is used";
    // Read since the list was made: the row shows the relation text as its second line.
    TStoryStatus read;
    read.accountId = kAccount;
    read.storyId = 8101;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    layer->createCorrelationStoryList();
    ASSERT_TRUE(layer->_correlationRows.at(0).isRead);
    NewStoryListLayer::s_currentStoryMode = STORY_MODE_CORRELATIVE;
    layer->_isReady = true;
    layer->setupTableContents();
    ASSERT_NE(layer->getTableView(), nullptr);
    engine::TableViewCell* cell = layer->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The drawn item sits in the table cell under tag 1001. The cast gives null if the cell has no
    // such child or holds another kind of node.
    auto* item = dynamic_cast<QuestListItem*>(cell->getChildByTag(1001));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getText("_txt_story"), "They meet at the well.");

    ConfigBase::_ttServerTime = savedTime;
}

// A section tutorial already started whose messages cannot be set up takes its overlay away and
// frees the list, instead of covering it for good.
TEST_F(NewStoryListLayerTest, AStartedSectionTutorialThatCannotBeSetUpFreesTheList) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // SetUp marked this tutorial as finished, so it is set to started here. The two assertions
    // that follow confirm the state in between: neither finished nor still to be started.
    fixture::setSectionTutorialStatus(ConfigTutorialState::getTutorialIdBySceneType(SCENE_NEW_STORY_LIST, 0),
                                      ConfigTutorialState::kStatusStarted);
    ASSERT_FALSE(state->isSectionTutorialFinished(SCENE_NEW_STORY_LIST, 0));
    ASSERT_FALSE(state->notStartedSectionTutorial(SCENE_NEW_STORY_LIST, 0));
    layer->_isReady = true;
    layer->setupTutorialParts(0);
    // Frames are run until the list is free again, at most 30 of them, so a list that stays
    // covered fails the test instead of hanging it.
    for (int i = 0; i < 30 && !layer->_isReady; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_TRUE(layer->_isReady);
    EXPECT_EQ(layer->getChildByTag(NewStoryListLayer::kSectionTutorialTag), nullptr);
}

// Back from reading a finished story, the prince tab opens that prince's finished stories again
// while he is still listed; another tab, or a prince no longer listed, opens nothing.
TEST_F(NewStoryListLayerTest, TheFinishedStoriesReopenOnlyOnThePrinceTabForAListedPrince) {
    // The remembered user card is 5001 in all three cases. The first case has the right tab and
    // the right prince, the second lists 5002 instead, and the third lists him but stands on the
    // side tab.
    const struct {
        int mode;
        std::int64_t listed;
        bool reopens;
    } cases[] = {
        {STORY_MODE_PRINCE, 5001, true},
        {STORY_MODE_PRINCE, 5002, false},
        {STORY_MODE_SIDE, 5001, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.listed));
        CellQuestStory row;
        row.userCardId = c.listed;
        layer->_princeRows = {row};
        NewStoryListLayer::s_currentStoryMode =
            static_cast<decltype(NewStoryListLayer::s_currentStoryMode)>(c.mode);
        // The remembered id is set afresh for each case, so no case depends on what dispPopup left
        // in it.
        NewStoryListLayer::s_pastPopupUserCardId = 5001;
        layer->dispPopup();
        engine::Node* reopened = layer->getChildByName(PrinceFinishedStoryPopup::kNodeName);
        EXPECT_EQ(reopened != nullptr, c.reopens);
        // A popup that did open is removed again, because the next case looks for a child of the
        // same name and would find the old one.
        if (reopened) reopened->removeFromParent();
        if (PelmoraPopupBase* shown = popup()) shown->removeFromParent();
    }
}

// ---- row touch

class NewStoryListTouchTest : public NewStoryListLayerTest {
protected:
    // A side-story quest row of the given cost in a table cell.
    engine::TableViewCell* questCell(int cost) {
        MQuestGroup group;
        group.questGroupId = 77;
        group.playCost = cost;
        MQuestGroupDao::updateEntity(group);
        layer->_sideRows = {CellQuestStory::mQuestToCell(group)};
        // The static mode decides which rows the table is filled from, so it has to be set before
        // setupTableContents. The result may be null, and the tests check it before they touch the
        // cell.
        NewStoryListLayer::s_currentStoryMode = STORY_MODE_SIDE;
        layer->_isReady = true;
        layer->setupTableContents();
        return layer->getTableView() ? layer->getTableView()->cellAtIndex(0) : nullptr;
    }
    static void account(int stamina, int limit) {
        TAccount a;
        a.accountId = kAccount;
        a.stamina = stamina;
        a.staminaLimit = limit;
        TAccountDao::updateEntity(a);
    }
};

TEST_F(NewStoryListTouchTest, AQuestAboveTheStaminaLimitIsRefusedWithItsNotice) {
    account(5, 10);
    // A cost of 20 is above the limit of 10, not just above the 5 points left. The notice is given
    // and no recovery is offered.
    engine::TableViewCell* cell = questCell(20);
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    ASSERT_NE(popup(), nullptr);
    const std::vector<std::string> texts = popup()->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), lang("00746")), texts.end());
}

TEST_F(NewStoryListTouchTest, AQuestAboveTheStaminaOffersTheRecoveryConfirmation) {
    account(5, 50);
    // The same cost of 20 lies within the limit of 50 this time. The 5 points left are too few,
    // but a recovery can help, so the confirmation opens.
    engine::TableViewCell* cell = questCell(20);
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(layer->getChildByName("pelmora-popup-QuestStaminaRecoverConfirmPopup"), nullptr);
}

// With coins, the recovery's OK asks once more before it spends them: that reminder opens and
// shows, instead of lying closed over the screen.
TEST_F(NewStoryListTouchTest, ARecoveryWithCoinsOpensItsReminder) {
    account(5, 50);
    TCoin coins;
    coins.accountId = kAccount;
    // Three coins are enough to get past the shortage check, so the confirmation leads on to the
    // reminder.
    coins.coin = 3;
    TCoinDao::updateEntity(coins);
    engine::TableViewCell* cell = questCell(20);
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    auto* confirm = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(
        layer->getChildByName("pelmora-popup-QuestStaminaRecoverConfirmPopup"));
    ASSERT_NE(confirm, nullptr);
    // The handler is called directly, as the button would call it, so no touch has to be sent
    // through the window.
    confirm->onClickedOkButton(nullptr, 0);
    // The reminder is searched for by name in the whole tree below the layer, so the test does not
    // depend on which node it was added to.
    auto* remind =
        dynamic_cast<CommonRemindPopup*>(testsupport::findNamed(layer, "pelmora-popup-CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    EXPECT_TRUE(remind->isOpen());
    EXPECT_TRUE(remind->isVisible());
    // The shared TearDown does not destroy the coin table, so the test does it, or the three coins
    // would still be there for the next one.
    TCoinDao::destroyInstance();
}

// A recovery with nothing to pay it spends nothing: without stones the OK offers the coin shop
// instead of the reminder; without a recovery item the OK sends nothing. The confirmation closes
// either way.
TEST_F(NewStoryListTouchTest, ARecoveryWithNothingToPayItSendsNothing) {
    account(5, 50);
    TCoin wallet;
    wallet.accountId = kAccount;
    TCoinDao::updateEntity(wallet);
    // The recording manager notes a change of scene, so the way to the coin shop can be checked by
    // its type.
    auto* scenes = new screenrecord::RecordingSceneManager<ScenarioSecondLayerParameter>();
    ApplicationManager::getInstance()->setSceneManager(scenes);
    auto confirmation = [this] { // the newest: a closed one may still be fading out
        QuestStaminaRecoverConfirmPopup* last = nullptr;
        // The loop does not stop at the first match. The last child of that name wins, so a second
        // confirmation is found even while the first is still attached.
        for (engine::Node* child : layer->getChildren())
            if (child->getName() == "pelmora-popup-QuestStaminaRecoverConfirmPopup")
                last = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(child);
        return last;
    };

    engine::TableViewCell* cell = questCell(20);
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    QuestStaminaRecoverConfirmPopup* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, 0);
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_EQ(testsupport::findNamed(layer, "pelmora-popup-CommonRemindPopup"), nullptr);
    // No request object exists at this point, which shows that the OK ended at the shortage and
    // sent nothing.
    EXPECT_EQ(layer->_recoverStaminaApi, nullptr);
    ASSERT_NE(popup(), nullptr) << "the stone shortage";
    EXPECT_EQ(popup()->getTexts(), (std::vector<std::string>{lang("00757"), lang("00748")}));
    EXPECT_EQ(popup()->getButtonLabels(), (std::vector<std::string>{lang("00748"), lang("00749")}));
    // Index 1 is the second of the two labels checked just above, the one that leads to the shop.
    // The recorded list then holds that one scene and no other.
    popup()->getFirstButtonGroup()->getButtonList().at(1)->execPressedButton();
    EXPECT_EQ(scenes->types, std::vector<int>{SCENE_SHOP_COIN});

    // The popup is opened for item 880, of which the player has no row. The check on OK must
    // notice that by itself, even though the popup was shown.
    layer->showStaminaRecoveryItemPopup(880, 1); // owned no more
    confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->isOpen());
    confirm->onClickedOkButton(nullptr, 0);
    EXPECT_FALSE(confirm->isOpen());
    // Either outcome means that nothing was sent: the request was never made, or it was made and
    // has no path.
    EXPECT_TRUE(layer->_staminaItemApi == nullptr || layer->_staminaItemApi->getApiPath().empty());

    ApplicationManager::getInstance()->setSceneManager(nullptr);
    scenes->release();
    TCoinDao::destroyInstance();
}

TEST_F(NewStoryListTouchTest, ATouchWhileConnectingOrOnARowWithoutItsItemDoesNothing) {
    account(5, 50);
    engine::TableViewCell* cell = questCell(20);
    ASSERT_NE(cell, nullptr);
    layer->_isConnecting = true;
    layer->tableCellTouched(layer->getTableView(), cell);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-QuestStaminaRecoverConfirmPopup"), nullptr);
    // The connecting flag is lowered again, so that the second part is decided by the missing item
    // and not by the same refusal as the first.
    layer->_isConnecting = false;
    // The leaving flag is set by hand before the touch. A cell without an item leads to no scene,
    // so the touch has to clear the flag, or the screen would go on acting as if it were being
    // left.
    layer->_isLeaving = true;
    engine::TableViewCell* bare = engine::TableViewCell::create();
    layer->tableCellTouched(layer->getTableView(), bare);
    EXPECT_FALSE(layer->isLeaving());
}

// A locked prince-to-prince row asks for its keys, or with too few keys for coins; without coins
// the coin shop is offered instead.
TEST_F(NewStoryListTouchTest, ALockedCorrelativeRowAsksForItsKeysOrCoins) {
    account(5, 50);
    MStory story;
    story.storyId = 501;
    // The cost is found in two steps: the story names expend record 9, and that record asks for 2
    // pieces of item 880.
    story.expendSerialId = 9;
    MStoryDao::updateEntity(story);
    MStoryExpend expend;
    expend.expendSerialId = 9;
    expend.expendType = 2;
    expend.expendId = 880;
    expend.expendCount = 2;
    MStoryExpendDao::updateEntity(expend);
    MItem key;
    key.itemId = 880;
    key.itemName = "Key";
    MItemDao::updateEntity(key);
    auto correlativeCell = [&] {
        // The expend id of 9 is what makes the row locked. A row whose key has been used carries 0
        // here.
        CellQuestStory row;
        row.dispType = CellQuestStory::DISP_CORRELATIVE_STORY;
        row.storyId = 501;
        row.storyExpendId = 9;
        layer->_correlationRows = {row};
        NewStoryListLayer::s_currentStoryMode = STORY_MODE_CORRELATIVE;
        layer->_isReady = true;
        layer->setupTableContents();
        return layer->getTableView() ? layer->getTableView()->cellAtIndex(0) : nullptr;
    };
    auto owned = [](int num) {
        TUserItem item;
        item.accountId = kAccount;
        item.itemId = 880;
        item.num = num;
        TUserItemDao::updateEntity(item);
    };
    // The popup opens off screen: its button's action is run as a press runs it.
    auto press = [&](std::size_t i) {
        popup()->getFirstButtonGroup()->getButtonList().at(i)->execPressedButton();
    };
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();

    // Two keys for a price of two: owning exactly the amount is enough, so the keys are asked for
    // and not the coins.
    owned(2);
    engine::TableViewCell* cell = correlativeCell();
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    ASSERT_NE(popup(), nullptr) << "the key confirmation";
    // The choice is written to the shared configuration when the question opens, before the player
    // has answered. The answer then works with these values.
    EXPECT_EQ(config->getStoryId(), 501);
    EXPECT_EQ(config->getItemId(), 880);
    EXPECT_EQ(config->getGameObjectType(), 2);
    EXPECT_EQ(config->getUseCount(), 2);
    EXPECT_EQ(popup()->getButtonLabels(), (std::vector<std::string>{lang("00748"), lang("00749")}));
    press(0); // no: nothing is sent

    // One key of the two needed is too few, so the same row now offers coins: no item id, object
    // type 5 and a count of 1. The values from the first question have to be overwritten.
    owned(1);
    TCoin wallet;
    wallet.accountId = kAccount;
    TCoinDao::updateEntity(wallet);
    // The table is built again for the second touch, so a fresh cell is fetched instead of the one
    // from the earlier table.
    cell = correlativeCell();
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(layer->getTableView(), cell);
    ASSERT_NE(popup(), nullptr) << "the coin offer";
    EXPECT_EQ(config->getItemId(), 0);
    EXPECT_EQ(config->getGameObjectType(), 5);
    EXPECT_EQ(config->getUseCount(), 1);
    // Accepting the offer is where the coins are counted. The wallet row was written without an
    // amount, so the shop's text appears in place of a request.
    press(1);
    ASSERT_NE(popup(), nullptr) << "no coins: the shop is offered";
    EXPECT_EQ(popup()->getTexts(), std::vector<std::string>{lang("00754")});
    // The shared TearDown does not destroy these four, and the pending choice, the keys, the
    // wallet and the price would otherwise carry over into the next test.
    ConfigPrinceStory::destroyInstance();
    TUserItemDao::destroyInstance();
    TCoinDao::destroyInstance();
    MStoryExpendDao::destroyInstance();
}

} // namespace
