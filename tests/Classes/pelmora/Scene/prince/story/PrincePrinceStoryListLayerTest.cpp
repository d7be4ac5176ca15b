// A prince card's story rows: the episodes of the card and of the forms an owned evolved
// card came from, the balance row, the odd rows of the double form, which rows open, and
// which user card reads an episode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/prince/story/StoryListScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the list builder straight from stored rows and then the same screen loaded from its
// layout. The fixture's helpers write cards, episodes, evolutions and read states into the DAO
// singletons, buildRows turns them into cells, and shape flattens the cells into short strings to
// compare. The reader test asks which user card an episode is read with, and the screen tests
// follow that answer into the parameter handed to the next scene. Rows must be stored, and the
// card selected, before the list is built. As the DAOs are shared, cases clear the tables whose
// old rows would change their result.
constexpr std::int64_t kUser = 7;

// Account 5 is set before each test because the owned cards and story states below are stored
// under account id 5.
class PrincePrinceStoryListLayerTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    void TearDown() override { PlatformUtils::resetForTests(); }

    // Story ids are card id × 10 + sequence number.
    static void episode(std::int64_t cardId, int seq, int level = 0, int subType = 0) {
        // Card 100 with number 2 gives story 1002, title S1002 and summary O1002. Keep the numbers
        // below 10: card 100 with number 10 would give 1010, the same id as card 101 with number
        // 0.
        MCardStory s;
        s.cardId = cardId;
        s.cardStorySeqNo = seq;
        s.cardStoryTotalSeqNo = 1;
        s.cardStorySubType = subType;
        s.cardStoryType = 0;
        s.cardStoryTypeParam = cardId * 10 + seq;
        // The level ends up as the cell's requiredLevel, to be held against the user card's own
        // level.
        s.param = level;
        MCardStoryDao::updateEntity(s);
        MStory story;
        story.storyId = s.cardStoryTypeParam;
        story.storyTitle = "S" + std::to_string(s.cardStoryTypeParam);
        story.correlationStoryText = "O" + std::to_string(s.cardStoryTypeParam);
        MStoryDao::updateEntity(story);
    }
    static void evolution(std::int64_t from, int type, std::int64_t to) {
        // The types used here are 1 for the sun form, 2 for the moon form and 4 for the double
        // form. Two rows may lead to the same target, which is how a double form gets two possible
        // earlier sides.
        MCardEvolution e;
        e.cardId = from;
        e.characterType = static_cast<CharacterType>(type);
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    static void owned(std::int64_t cardId, int level, int sun = 0, int moon = 0, std::int64_t id = kUser) {
        // Storing again under the same id replaces the card, so a test can change the sun and moon
        // values of user card 7 between passes.
        TUserCard c;
        c.userCardId = id;
        c.cardId = cardId;
        c.accountId = 5;
        c.cardLevel = level;
        c.characterSun = sun;
        c.characterMoon = moon;
        TUserCardDao::updateEntity(c);
    }
    static void status(std::int64_t cardId, int seq, int playStatus, std::int64_t user = kUser) {
        // This state belongs to one user card. A playStatus of 0 is new, 1 is opened but not
        // finished and 2 is read; a missing row is a case of its own.
        TUserCardStoryStatus r;
        r.userCardId = user;
        r.cardId = cardId;
        r.cardStorySeqNo = seq;
        r.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(r);
    }
    static void storyStatus(std::int64_t storyId, int playStatus) {
        // This state belongs to the account and the story id, with no user card in it, so it can
        // tell what was read of a card that is not owned.
        TStoryStatus r;
        r.accountId = 5;
        r.storyId = storyId;
        r.playStatus = playStatus;
        TStoryStatusDao::updateEntity(r);
    }
    // "card/seq" of each row, an "o" for an open row, a "b" for the balance row.
    static std::vector<std::string> shape(const PrincePrinceStoryListLayer::Rows& rows) {
        // An open balance row for episode 2 of card 100 reads "100/2ob", and a closed one without
        // the balance "100/2". The strings keep the order of the cells, so one comparison checks
        // order, opening and balance together.
        std::vector<std::string> out;
        for (const CellQuestStory& c : rows.cells)
            out.push_back(std::to_string(c.cardId) + "/" + std::to_string(c.cardStorySeqNo) +
                          (c.isReadable ? "o" : "") + (c.hasBalance ? "b" : ""));
        return out;
    }
    using Shape = std::vector<std::string>;
};

// The module is looked up on a layer that was only created and not added to a scene. Installing
// again has to return the same pointer, not a second module.
TEST_F(PrincePrinceStoryListLayerTest, TheMissionNoticeModuleComesWithTheScreenBeforeItIsEntered) {
    engine::RefPtr<PrincePrinceStoryListLayer> built(PrincePrinceStoryListLayer::create());
    ASSERT_TRUE(built);
    MissionClearNotification* module = MissionClearNotification::findOn(built.get());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(MissionClearNotification::installOn(built.get()), module) << "one module under the name";
}

TEST_F(PrincePrinceStoryListLayerTest, ABaseCardsBalanceRowIsTheLastBeforeItsClosedEpisodes) {
    struct Case {
        const char* what;
        std::vector<int> statuses; // per episode; -1 no status row
        Shape rows;
    };
    // With {2, 0, -1} episode 2 has a new row and opens, episode 3 has no row and stays closed, so
    // the balance sits on 2. With {-1, -1} the first episode opens even without a status row, yet
    // no row gets the balance.
    const Case cases[] = {
        {"every episode read: the last one", {2, 2, 2}, {"100/1o", "100/2o", "100/3ob"}},
        {"the third closed: the second", {2, 0, -1}, {"100/1o", "100/2ob", "100/3"}},
        {"nothing open: none", {-1, -1}, {"100/1o", "100/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied for each case. Otherwise the third episode of the earlier cases
        // would add a row to the last one, which has two, and old statuses would stand in for the
        // missing ones.
        MCardStoryDao::destroyInstance();
        TUserCardStoryStatusDao::destroyInstance();
        owned(100, 30);
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            episode(100, static_cast<int>(i) + 1);
            // A -1 writes nothing, which differs from writing 0: a new row opens its episode,
            // while a missing one leaves a later episode closed.
            if (c.statuses[i] >= 0) status(100, static_cast<int>(i) + 1, c.statuses[i]);
        }
        EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(100, kUser)), c.rows);
    }
}

// Card 200 is stored before card 100, so the expected order can't come from the order of
// insertion.
TEST_F(PrincePrinceStoryListLayerTest, AnOwnedEvolvedCardListsItsEarlierFormByCardIdThenNumber) {
    evolution(100, 1, 200);
    owned(200, 30);
    episode(200, 1);
    episode(200, 2, 50);
    episode(100, 1);
    episode(100, 2);
    // The states of the earlier form are kept under user card 7, though that card is now card 200.
    // The list has to read them by the user card and each episode's own card id.
    status(100, 1, 2);
    status(100, 2, 2);
    status(200, 1, 0);
    PrincePrinceStoryListLayer::Rows rows = PrincePrinceStoryListLayer::buildRows(200, kUser);
    // The balance is the earlier form's last episode; the level keeps 200/2 closed.
    EXPECT_EQ(shape(rows), (Shape{"100/1o", "100/2ob", "200/1o", "200/2"}));
    // Index 2 is 200/1, after the two rows of card 100. It is open because it has a status row and
    // unread because that row holds 0.
    EXPECT_FALSE(rows.cells[2].isRead) << "its status row is new";
    EXPECT_EQ(rows.cells[2].outlineText, "O2001");
    // The closed row carries both numbers, 50 required against the card's 30, so the screen can
    // show why it is shut.
    EXPECT_EQ(rows.cells[3].requiredLevel, 50);
    EXPECT_EQ(rows.cells[3].levelValue, 30);
    EXPECT_TRUE(rows.cells[3].outlineText.empty()) << "a closed row shows no summary";

    // Without the user card (or with one that is gone) only the card's own episodes.
    EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(200, 0)).size(), 2u);
    // Id 0 stands for no selection and 99 matches no stored card. Either way the evolution is not
    // followed back, leaving 200/1 and 200/2 without the rows of card 100.
    EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(200, 99)).size(), 2u);
}

TEST_F(PrincePrinceStoryListLayerTest, ADoubleFormTakesTheMoonSideOnATieAndTheSunSideWhenAhead) {
    // 100 → 200 (sun) and 300 (moon), both → 400.
    evolution(100, 1, 200);
    evolution(100, 2, 300);
    // Card 400 can be reached from both 200 and 300, so the evolution table alone can't tell which
    // side belongs in the list. The sun and moon values of the user card decide.
    evolution(200, 4, 400);
    evolution(300, 4, 400);
    episode(200, 1);
    episode(300, 1);
    episode(100, 1);
    episode(400, 2);
    struct Case {
        int sun, moon;
        std::int64_t side, other;
    };
    // Sun 3 against moon 3 is a tie and lists card 300; sun 4 against moon 3 lists card 200. The
    // side not taken must be absent altogether.
    for (const Case& c : {Case{3, 3, 300, 200}, Case{4, 3, 200, 300}}) {
        SCOPED_TRACE(c.side);
        owned(400, 30, c.sun, c.moon);
        PrincePrinceStoryListLayer::Rows rows = PrincePrinceStoryListLayer::buildRows(400, kUser);
        std::vector<std::int64_t> cards;
        for (const CellQuestStory& cell : rows.cells)
            cards.push_back(cell.cardId);
        EXPECT_NE(std::find(cards.begin(), cards.end(), c.side), cards.end());
        EXPECT_EQ(std::find(cards.begin(), cards.end(), c.other), cards.end());
        // Finding card 100 shows that the walk back goes on past the chosen side: 400 to 200 or
        // 300, then to 100.
        EXPECT_NE(std::find(cards.begin(), cards.end(), 100), cards.end()) << "the base form too";
        for (const CellQuestStory& cell : rows.cells)
            EXPECT_FALSE(cell.storyFlagC);
    }
}

TEST_F(PrincePrinceStoryListLayerTest, TheDoubleFormsOddEpisodesTakeTheirUnreadForerunnersPlace) {
    // Sun 1 against moon 0 leads back through 200 to 100. Neither has episodes here, so the rows
    // that appear come from card 400 alone.
    evolution(100, 1, 200);
    evolution(200, 4, 400);
    owned(400, 30, 1, 0); // the sun side, which has no episodes of its own
    for (int seq = 1; seq <= 4; ++seq)
        episode(400, seq, 20);
    // Level 30 meets the required 20 throughout, so the level closes nothing and the two status
    // rows make the difference. Four stored episodes become two rows, and neither has the balance.
    status(400, 1, 2);
    status(400, 2, 0);
    // 400/1 follows nothing read yet: no row; 400/3 replaces the unread 400/2 and opens.
    EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(400, kUser)), (Shape{"400/3o", "400/4"}));
}

TEST_F(PrincePrinceStoryListLayerTest, ACardNotOwnedOpensOnlyReadEpisodesAndThoseBelowLevelZero) {
    episode(100, 1);
    episode(100, 2);
    episode(100, 3, -1);
    // No user card is given, so reading is judged by story id: 1001 is read and opens, while 1002
    // with status 1 does not count as read and stays closed.
    storyStatus(1001, 2);
    storyStatus(1002, 1);
    // Episode 3 has level -1 but follows the unread 1002 and stays closed. In the second list
    // below, the episode with level -1 follows the read 1001 and opens. The balance falls on
    // episode 2 both times, here on a closed row.
    EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(100, 0)), (Shape{"100/1o", "100/2b", "100/3"}));
    // Only the episodes are dropped. The story states stay, so 1001 is still read when the shorter
    // list is built.
    MCardStoryDao::destroyInstance();
    episode(100, 1);
    episode(100, 2, -1);
    EXPECT_EQ(shape(PrincePrinceStoryListLayer::buildRows(100, 0)), (Shape{"100/1o", "100/2ob"}));

    // A selected user card that is gone still has its status rows read: its new episode is
    // not finished, however the list is built without the card.
    status(100, 2, 0, 31);
    // User card 31 has a status row but no card row. The first episode is still read through story
    // 1001, while the second takes its unread state from the status row of card 31.
    const PrincePrinceStoryListLayer::Rows gone = PrincePrinceStoryListLayer::buildRows(100, 31);
    ASSERT_EQ(gone.cells.size(), 2u);
    EXPECT_TRUE(gone.cells[0].isRead);
    EXPECT_FALSE(gone.cells[1].isRead);
    EXPECT_EQ(gone.cells[1].userCardId, 0) << "no user card to read it with";
    // The status row of card 31 would otherwise stay in the shared table after this test.
    TUserCardStoryStatusDao::destroyInstance();
}

TEST_F(PrincePrinceStoryListLayerTest, TheReaderIsTheUserCardThatHoldsTheEpisodeUnread) {
    // The answer is a pair: the user card to read with, or 0 for none, and a flag that is 0 for a
    // first reading and 1 for a replay.
    CardEpisodeInfo e;
    e.cardId = 100;
    e.cardStorySeqNo = 1;
    e.cardStoryType = 0;
    e.status = CardEpisodeInfo::OPEN;
    // Two user cards hold the same card 100, so the card id alone can't name the reader. User card
    // 11, used in a case below, is deliberately not stored.
    owned(100, 1, 0, 0, 7);
    owned(100, 1, 0, 0, 9);
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, int>> rows; // user card, playStatus
        std::int64_t selected;
        std::pair<std::int64_t, int> reader;
    };
    // With card 7 selected, an unread row of card 9 is not borrowed: the answer is {0, 0}. Without
    // a selection the rows of 7 and 9 both qualify and 9, the later one, wins; for 7 and 11 the
    // answer falls back to 7 because 11 is not owned.
    const Case cases[] = {
        {"the selected card's new row", {{7, 0}}, 7, {7, 0}},
        {"opened but not read counts as new", {{7, 1}}, 7, {7, 0}},
        {"a read row is a replay", {{7, 2}}, 7, {0, 1}},
        {"the selected card without a row: the empty record's", {{9, 0}}, 7, {0, 0}},
        {"no selection: the last unread row", {{7, 0}, {9, 1}}, 0, {9, 0}},
        {"no selection: a card the player no longer has is skipped", {{7, 0}, {11, 0}}, 0, {7, 0}},
        {"no selection and no row", {}, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserCardStoryStatusDao::destroyInstance();
        for (const auto& [user, playStatus] : c.rows)
            status(100, 1, playStatus, user);
        EXPECT_EQ(testsupport::TestAccess::readerOfEpisode<PrincePrinceStoryListLayer>(e, c.selected),
                  c.reader);
    }
    // The new row of card 7 would give {7, 0} for an open episode, as in the first case. The two
    // checks below thus show that the episode's status, and then its type, overrule that row.
    status(100, 1, 0, 7);
    e.status = CardEpisodeInfo::READ;
    EXPECT_EQ(testsupport::TestAccess::readerOfEpisode<PrincePrinceStoryListLayer>(e, 7),
              std::make_pair(std::int64_t{0}, 1));
    e.status = CardEpisodeInfo::OPEN;
    e.cardStoryType = 1;
    EXPECT_EQ(testsupport::TestAccess::readerOfEpisode<PrincePrinceStoryListLayer>(e, 7),
              std::make_pair(std::int64_t{0}, 1))
        << "a quest-group episode is never reported from here";
}

} // namespace

namespace {

// The screen from its layout: its list, in "node_position", stands at "node_scroll"'s own y.
class PrincePrinceStoryListScreenTest : public storylisttest::StoryListScreenTest {};

TEST_F(PrincePrinceStoryListScreenTest, TheListStandsAtTheScrollNodesOwnHeight) {
    PlatformUtils::set64AccoutId("5");
    auto* layer =
        dynamic_cast<PrincePrinceStoryListLayer*>(PartsBase::loadUI(PrincePrinceStoryListLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    screen = addToScene(layer);
    // Two frames run before the nodes are measured, so the screen has been entered and laid out.
    frames(2);
    engine::Node* position = layer->getObject("node_position");
    engine::Node* scroll = layer->getObject("node_scroll");
    ASSERT_TRUE(position && scroll);
    engine::Node* table = position->getChildByName("story_table");
    ASSERT_NE(table, nullptr);
    // The table is a child of node_position but takes its y from node_scroll. Moving node_scroll
    // in the layout therefore moves the list.
    EXPECT_FLOAT_EQ(table->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(table->getPositionY(), scroll->getPositionY());
    PlatformUtils::resetForTests();
}

// A row opens the reader once: for the selected card's new episode with that card and as a
// first reading; for a read one as a replay of the story alone.
TEST_F(PrincePrinceStoryListScreenTest, ARowOpensItsEpisodeOnceForTheCardThatHoldsItUnread) {
    PlatformUtils::set64AccoutId("5");
    const struct {
        const char* name;
        int playStatus;
        std::int64_t reader;
        int replay;
        std::vector<std::int64_t> storyIds;
    } cases[] = {{"a new episode", 0, 7, 0, {}}, {"a read episode", 2, 0, 1, {1001}}};
    // Each pass stores the same keys again, so the second pass turns the new episode into a read
    // one without adding a row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MCardStory story;
        story.cardId = 100;
        story.cardStorySeqNo = 1;
        story.cardStoryTotalSeqNo = 1;
        story.cardStoryTypeParam = 1001;
        MCardStoryDao::updateEntity(story);
        MStory text;
        text.storyId = 1001;
        MStoryDao::updateEntity(text);
        TUserCard card;
        card.userCardId = 7;
        card.cardId = 100;
        card.accountId = 5;
        card.cardLevel = 10;
        TUserCardDao::updateEntity(card);
        TUserCardStoryStatus status;
        status.userCardId = 7;
        status.cardId = 100;
        status.cardStorySeqNo = 1;
        status.playStatus = static_cast<PlayStatus>(c.playStatus);
        TUserCardStoryStatusDao::updateEntity(status);
        TStoryStatus read;
        read.accountId = 5;
        read.storyId = 1001;
        // The story's state follows the card's, so both tables agree on whether the episode was
        // read.
        read.playStatus = c.playStatus == 2 ? 2 : 0;
        TStoryStatusDao::updateEntity(read);
        // The layer gets no scene parameter in this test; the card and user card it shows come
        // from this selection, which is in place before the layout is loaded.
        ConfigPrinceStory::getInstance()->setSelectCardId(100);
        ConfigPrinceStory::getInstance()->setSelectUserCardId(7);
        std::vector<ScenarioSecondLayerParameter> opened;
        // The recorder is shared by the passes. Without this the second pass would still count the
        // scene change of the first.
        history->types.clear();
        history->seen = [&](int, SceneParameter* p) {
            // The parameter is copied, so the checks below don't depend on how long the scene
            // change keeps it alive.
            if (auto* next = dynamic_cast<ScenarioSecondLayerParameter*>(p)) opened.push_back(*next);
        };
        auto* layer =
            dynamic_cast<PrincePrinceStoryListLayer*>(PartsBase::loadUI(PrincePrinceStoryListLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        screen = addToScene(layer);
        frames(2);
        layer->readStory(0);
        // The second press comes in the same frame, before the scene has changed, and must add
        // neither a type nor a parameter.
        layer->readStory(0);
        ASSERT_EQ(history->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP}) << "one change";
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].userCardId, c.reader);
        EXPECT_EQ(opened[0].cardStoryKind, c.replay);
        EXPECT_EQ(opened[0].storyId, 1001);
        EXPECT_EQ(opened[0].cardId, 100);
        EXPECT_EQ(opened[0].cardStorySeqNo, 1);
        // The selected card stays 7 here even for a replay, while userCardId above drops to 0. The
        // two fields must not be merged.
        EXPECT_EQ(opened[0].cardStoryUserCardId, 7);
        EXPECT_EQ(opened[0].nextSceneType, SCENE_PRINCE_PRINCE_STORY_LIST);
        EXPECT_EQ(opened[0].storyIds, c.storyIds);
        // The callback holds a reference to the vector of this pass, which is gone at the end of
        // the loop body, so it is taken off first.
        history->seen = nullptr;
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
    PlatformUtils::resetForTests();
}

// The new stories of the card open once the caption has hidden, with the card and the tab of
// the prince stories; a second press meanwhile opens nothing more.
TEST_F(PrincePrinceStoryListScreenTest, TheNewStoriesOpenOnceAfterTheCaption) {
    PlatformUtils::set64AccoutId("5");
    std::vector<NewStoryListLayerParameter> opened;
    history->seen = [&](int, SceneParameter* p) {
        if (auto* next = dynamic_cast<NewStoryListLayerParameter*>(p)) opened.push_back(*next);
    };
    auto* layer =
        dynamic_cast<PrincePrinceStoryListLayer*>(PartsBase::loadUI(PrincePrinceStoryListLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    screen = addToScene(layer);
    frames(30);
    layer->gotoNewStoryScene(7, 100, 2);
    // The second call uses other values throughout, so the checks on 7, 100 and 2 prove that the
    // first call won and was not overwritten while waiting.
    layer->gotoNewStoryScene(8, 101, 3);
    EXPECT_TRUE(history->types.empty()) << "the caption hides first";
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, std::chrono::seconds(3)));
    // The wait above ends at the first scene change. Ten more frames give a second one time to
    // show up before the count is checked.
    frames(10);
    EXPECT_EQ(history->types, std::vector<int>{SCENE_NEW_STORY_LIST});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].beforeSceneId, SCENE_PRINCE_PRINCE_STORY_LIST);
    EXPECT_TRUE(opened[0].isReturnToPrince);
    EXPECT_EQ(opened[0].userCardId, 7);
    EXPECT_EQ(opened[0].cardId, 100);
    EXPECT_EQ(opened[0].cardStorySeqNo, 2);
    // The tab number 5 is filled in although the start tab flag stays false, so a reader of the
    // parameter has to look at both.
    EXPECT_FALSE(opened[0].hasStartTab);
    EXPECT_EQ(opened[0].startTab, 5);
    history->seen = nullptr;
    PlatformUtils::resetForTests();
}

} // namespace
