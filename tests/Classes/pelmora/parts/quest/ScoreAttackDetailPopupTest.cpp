// The score-attack detail popup from its layout: tabs and segments, the update date, the
// rankings' rows, the hints' face slots and formation rows, and the back key's order
// while a hint formation is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/quest/HintFormationPopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackDetailPopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRankingView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Builds the score-attack popup, its ranking lists, its hint cells and the formation popup from
// their layouts and checks them through their named members. deckOf() numbers its cards 1, 2, 3 in
// list order, so a face can be traced back to the card it shows. The fixture puts its own language
// lines ahead of the resources and makes account 42 the player; open() then fills a popup and adds
// it to the scene. Closing and reopening are animated, so those tests advance time before they
// look.
BadgeQuestReferenceDeck deckOf(std::vector<int> memberTypes) {
    BadgeQuestReferenceDeck deck;
    deck.score = 1234567;
    std::int64_t id = 1;
    for (int type : memberTypes) {
        BadgeQuestReferenceDeck::Card card;
        card.deckMemberType = type;
        card.cardId = id++;
        card.lv = 10;
        deck.cardList.push_back(card);
    }
    return deck;
}

class ScoreAttackDetailPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        texts.write(testsupport::kLanguageFile,
                    "02436=No skill\n02438=Hint %d\n02441=Updated \n02442=No.%d\n");
        // Added after the resources and also at the front, so the lines just written are found
        // before any others.
        files->addSearchPath(texts.path() + "/", true);
        // The parser is a singleton that may already hold lines from an earlier test. Dropping it
        // makes the next lookup read the file written above.
        CCINIParserManager::destroyInstance();
        // Row 42 of a ranking counts as the player's own because of this id.
        PlatformUtils::set64AccoutId("42");
    }
    // The singletons outlive a test, so they are dropped here to keep these texts and card data
    // out of the next one.
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        MCardDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Returns null when the layout does not give a ScoreAttackDetailPopup, so callers assert on it
    // first. The data is set before the popup enters the scene.
    ScoreAttackDetailPopup* open(const QuestGroupDetailDto& d) {
        auto* popup =
            dynamic_cast<ScoreAttackDetailPopup*>(PartsBase::loadUI(ScoreAttackDetailPopup::kLayout));
        if (!popup) return nullptr;
        popup->setDispData(d, accounts);
        scene->addChild(popup, ScoreAttackDetailPopup::kZOrder);
        return popup;
    }
    // A member the layout lacks counts as not shown, the same as a hidden one.
    static bool shown(PartsBase* p, const std::string& member) {
        engine::Node* n = p->getObject(member.c_str());
        return n && n->isVisible();
    }
    static QuestRankingAccountDto::AccountScore score(std::int64_t account, std::int64_t value) {
        QuestRankingAccountDto::AccountScore s;
        s.accountId = account;
        s.score = value;
        // The same rank for every score: a row that printed this value instead of its place would
        // show 1 everywhere.
        s.rankNum = 1;
        return s;
    }
    // The test framework does not call this one. A test that needs names calls it before open(),
    // which passes accounts to the popup.
    void SetUpAccounts() {
        for (std::int64_t id : {7, 8, 42, 9}) {
            QuestRankingAccountDto a;
            a.accountId = id;
            a.nickName = "player" + std::to_string(id);
            accounts.push_back(a);
        }
    }
    std::vector<QuestRankingAccountDto> accounts;
    testsupport::TempDir texts{"detail-texts"};
};

TEST_F(ScoreAttackDetailPopupTest, UpdateDateShowsOnlyOnTheTopRankingWithEntries) {
    // Runs the same walk through the tabs with and without top entries; the date's visibility on
    // the top ranking is what differs, along with that list's own "no data" text.
    for (bool emptyTop : {true, false}) {
        QuestGroupDetailDto d;
        // Two rewards fill reward cells 1 and 2 and leave the third hidden.
        d.questBadgeRewardDtoList.resize(2);
        d.strTopRankingUpdDate = "06/15";
        if (!emptyTop) d.topAccountScoreList = {score(7, 10)};
        ScoreAttackDetailPopup* popup = open(d);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(shown(popup, "reward_cell_3")) << "two badges";
        EXPECT_TRUE(shown(popup, "reward_cell_2"));
        // The text is filled in whatever the tab and even with an empty ranking; only the label's
        // visibility follows the tab.
        EXPECT_EQ(popup->getText("txt_update"), "Updated 06/15");
        EXPECT_FALSE(shown(popup, "txt_update")) << "the reward tab";
        popup->setTab(ScoreAttackDetailPopup::RANKING);
        EXPECT_EQ(shown(popup, "txt_update"), !emptyTop);
        EXPECT_TRUE(shown(popup, "your_high_score"));
        // The button of the tab in front is switched off.
        EXPECT_FALSE(popup->getBtnEnable("btn_ranking"));
        popup->setRankingTab(ScoreAttackDetailPopup::COMMUNITY);
        EXPECT_FALSE(shown(popup, "txt_update"));
        EXPECT_FALSE(shown(popup, "ranking_top20"));
        EXPECT_TRUE(shown(popup, "ranking_com"));
        // Coming back from the community list has to bring the date back, but again only when the
        // top list has entries.
        popup->btnEvent(popup->getObject("btn_top20"), 32);
        EXPECT_EQ(shown(popup, "txt_update"), !emptyTop);
        // This popup acts on event 64 as well as on 32, unlike the quest tab.
        popup->btnEvent(popup->getObject("btn_hint"), 64);
        EXPECT_FALSE(shown(popup, "your_high_score"));
        EXPECT_FALSE(shown(popup, "txt_update"));
        auto* top = dynamic_cast<ScoreAttackRankingView*>(popup->getObject("ranking_top20"));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(shown(top, "txt_no_data"), emptyTop);
        auto* com = dynamic_cast<ScoreAttackRankingView*>(popup->getObject("ranking_com"));
        // The DTO names no community, so the view says that instead of reporting an empty list.
        EXPECT_TRUE(shown(com, "txt_no_community"));
        EXPECT_FALSE(shown(com, "txt_no_data"));
        popup->removeFromParent();
    }
}

TEST_F(ScoreAttackDetailPopupTest, RankingRowsShowTheirPlaceNotTheServerRank) {
    SetUpAccounts();
    QuestGroupDetailDto d;
    d.topAccountScoreList = {score(7, 500), score(8, 400), score(42, 300), score(9, 200)};
    ScoreAttackDetailPopup* popup = open(d);
    ASSERT_NE(popup, nullptr);
    auto* top = dynamic_cast<ScoreAttackRankingView*>(popup->getObject("ranking_top20"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->dataSource, nullptr);
    std::vector<ScoreAttackRankingCell*> rows;
    // A separate table is only needed as the argument for the data source, which is asked for its
    // cells directly, row by row.
    auto* table = PelmoraTableView::create(top->dataSource, engine::Size(288, 400));
    scene->addChild(table);
    for (ssize_t i = 0; i < 4; ++i) {
        engine::TableViewCell* cell = top->dataSource->tableCellAtIndex(table, i);
        rows.push_back(dynamic_cast<ScoreAttackRankingCell*>(cell->getChildByTag(scoreattack::kRowTag)));
        ASSERT_NE(rows.back(), nullptr);
    }
    // Places 1 to 3 leave the rank text empty; the number starts with the fourth row.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->getText("txt_rank"), "") << "crowns for the first three";
    // All four scores carry rankNum 1, so "4" can only come from the row's position in the list.
    EXPECT_EQ(rows[3]->getText("txt_rank"), "4");
    EXPECT_EQ(rows[1]->getText("txt_name"), "player8");
    EXPECT_TRUE(shown(rows[2], "ccb_bg")) << "the player's own row";
    EXPECT_FALSE(shown(rows[0], "ccb_bg"));
    EXPECT_EQ(rows[0]->getText("txt_num"), "500");
}

// A row layout whose root is of another class still gives each cell its row under the row tag;
// only a ranking row is filled.
TEST_F(ScoreAttackDetailPopupTest, ARowOfAnotherClassIsAddedButNotFilled) {
    testsupport::EditedLayout edited(ScoreAttackRankingView::kRowLayout, [](cJSON* doc) {
        cJSON* root = cJSON_GetObjectItem(doc, "root");
        if (!root) return false;
        // cJSON deletes the old item and the new string then belongs to the document, so nothing
        // is freed here.
        cJSON_ReplaceItemInObject(root, "class", cJSON_CreateString("Node"));
        return true;
    });
    ASSERT_TRUE(edited.ok());
    SetUpAccounts();
    QuestGroupDetailDto d;
    d.topAccountScoreList = {score(7, 500)};
    ScoreAttackDetailPopup* popup = open(d);
    ASSERT_NE(popup, nullptr);
    auto* top = dynamic_cast<ScoreAttackRankingView*>(popup->getObject("ranking_top20"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->dataSource, nullptr);
    auto* table = PelmoraTableView::create(top->dataSource, engine::Size(288, 400));
    scene->addChild(table);
    engine::TableViewCell* cell = top->dataSource->tableCellAtIndex(table, 0);
    ASSERT_NE(cell, nullptr);
    engine::Node* row = cell->getChildByTag(scoreattack::kRowTag);
    ASSERT_NE(row, nullptr) << "the row is in the cell whatever its class";
    // The cast fails, so this row is not a ScoreAttackRankingCell and has no ranking texts to
    // fill.
    EXPECT_EQ(dynamic_cast<ScoreAttackRankingCell*>(row), nullptr);
}

TEST_F(ScoreAttackDetailPopupTest, HintSlotsPutTheLeaderFirstAndTheSupporterLast) {
    struct Case {
        std::vector<int> types;
        std::vector<int> slots;
    };
    // In the first case the third card is the leader and takes slot 1, the second is the supporter
    // and takes 6, and the plain members take 2, 3, 4 and 5 in list order. The last case has no
    // leader, so slot 1 stays free and members start at 2; its sixth gets 7, past the six faces of
    // a cell.
    const Case cases[] = {
        {{0, 2, 1, 0, 0, 0}, {2, 6, 1, 3, 4, 5}},
        {{1, 0, 0}, {1, 2, 3}},                   // no supporter: slot 6 stays hidden
        {{0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 7}}, // a fifth member takes 6, a sixth falls off
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreAttackHintCell::slotsOf(deckOf(c.types)), c.slots);

    // The cell shows a face in each filled slot, the level never in the maximum colour.
    auto* cell = dynamic_cast<ScoreAttackHintCell*>(
        PartsBase::loadUI("ccbi/parts/quest/scoreAttack/ScoreAttackHintCell"));
    ASSERT_NE(cell, nullptr);
    cell->setDispData(deckOf({1, 0, 0}), 0);
    for (int slot = 1; slot <= 6; ++slot) {
        auto* face =
            dynamic_cast<PrinceTrainingListItem*>(cell->getObject(("prince" + std::to_string(slot)).c_str()));
        ASSERT_NE(face, nullptr) << slot;
        EXPECT_EQ(face->isVisible(), slot <= 3) << slot;
        if (slot <= 3) {
            // The leader comes first in this deck, so cards 1, 2 and 3 land in slots 1, 2 and 3
            // and the id equals the slot.
            EXPECT_EQ(face->getCardId(), slot);
            EXPECT_FALSE(face->getNodeVisible("node_select"));
        }
    }
}

TEST_F(ScoreAttackDetailPopupTest, FormationRowsLeaderBlockAndHeights) {
    BadgeQuestReferenceDeck deck = deckOf({0, 1, 2});
    auto* popup = dynamic_cast<HintFormationPopup*>(PartsBase::loadUI(HintFormationPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    // The index counts from zero while the title counts from one, so 1 reads "Hint 2".
    popup->setDispData(deck, 1);
    EXPECT_EQ(popup->getText("title"), "Hint 2");
    ASSERT_NE(popup->dataSource, nullptr);
    // Row 0 is a plain member and needs 148. The leader and the supporter have a leader skill
    // block and need 32 more, the same 32 by which the skill background grows from 46 to 78 below.
    // Index 3 is past the three cards and gets the tall height.
    const float heights[] = {148, 180, 180, 180};
    for (ssize_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(popup->dataSource->tableCellSizeForIndex(nullptr, i).height, heights[i]) << i;
    struct Case {
        int type;
        bool leaderBlock;
        float background;
    };
    for (const Case& c : {Case{0, false, 46}, Case{1, true, 78}, Case{2, true, 78}}) {
        auto* row = dynamic_cast<HintFormationCell*>(PartsBase::loadUI(HintFormationPopup::kRowLayout));
        ASSERT_NE(row, nullptr);
        // Only the member type is set, so the row has no skill to name and falls back to the "No
        // skill" line.
        BadgeQuestReferenceDeck::Card card;
        card.deckMemberType = c.type;
        row->setDispData(card);
        EXPECT_EQ(shown(row, "node_leaderSkill"), c.leaderBlock) << c.type;
        EXPECT_FLOAT_EQ(row->getNodeContentSizeHeight("skill_background"), c.background) << c.type;
        // The base node sits on top of the skill background, so its y follows the background's
        // height; if only one of them changed, the two would overlap or leave a gap.
        EXPECT_FLOAT_EQ(row->getNodePositionY("node_base"), c.background) << c.type;
        EXPECT_EQ(row->getText("txt_skillName"), "No skill");
        EXPECT_EQ(shown(row, "ico_leader"), c.type == 1);
        EXPECT_EQ(shown(row, "ico_support"), c.type == 2);
    }
}

// A second fill replaces the list: no table is left behind reading the data source that the
// fill deleted.
TEST_F(ScoreAttackDetailPopupTest, AListFilledAgainKeepsOneTable) {
    const BadgeQuestReferenceDeck first = deckOf({0, 1, 2});
    const BadgeQuestReferenceDeck second = deckOf({0, 1});
    auto* popup = dynamic_cast<HintFormationPopup*>(PartsBase::loadUI(HintFormationPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispData(first, 0);
    // Lets the first table live through a frame in the scene before its list is replaced.
    frames(1);
    popup->setDispData(second, 1);
    // A table left over from the first fill would be updated in these frames and read a deleted
    // data source.
    frames(2);
    engine::Node* area = popup->getObject("node_scroll");
    ASSERT_NE(area, nullptr);
    int tables = 0;
    // The area may hold other children, so only table views are counted.
    for (engine::Node* child : area->getChildren())
        tables += dynamic_cast<engine::TableView*>(child) ? 1 : 0;
    EXPECT_EQ(tables, 1);
    popup->removeFromParent();
}

TEST_F(ScoreAttackDetailPopupTest, AHintOpensInsideAndTheBackKeyClosesItFirst) {
    QuestGroupDetailDto d;
    // Two decks fill hint cells 1 and 2, which hides the third cell and the "no data" text.
    d.badgeQuestReferenceDeckList = {deckOf({1, 0, 2}), deckOf({1})};
    int closes = 0;
    ScoreAttackDetailPopup* popup = open(d);
    ASSERT_NE(popup, nullptr);
    popup->closeCallback = [&](ScoreAttackDetailPopup*) { ++closes; };
    EXPECT_FALSE(shown(popup, "txt_no_data"));
    EXPECT_FALSE(shown(popup, "hint_cell_3"));
    auto* cell = dynamic_cast<ScoreAttackHintCell*>(popup->getObject("hint_cell_2"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getText("txt_tab_title"), "No.2");
    EXPECT_EQ(cell->getText("txt_high_score"), "1,234,567");
    // This button is the touch blocker: enabled means that touches do not reach the tabs.
    EXPECT_FALSE(popup->getBtnEnable("btn_touch_disabled"));
    // The press runs the popup's closing animation first, and the formation popup is created only
    // when that has ended.
    cell->btnEvent(cell->getObject("btn_formation"), 32);
    EXPECT_TRUE(popup->getBtnEnable("btn_touch_disabled")) << "blocked while the body closes";
    seconds(0.5f);
    EXPECT_EQ(closes, 0) << "the end opens the hint instead";
    EXPECT_FALSE(shown(popup, "base"));
    engine::Node* holder = popup->getObject("node_popup");
    auto* hint = dynamic_cast<HintFormationPopup*>(holder->getChildByName(HintFormationPopup::kPopupName));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getText("title"), "Hint 2");
    // With a hint open, the back key goes to the hint: it is removed, the body returns and the
    // owner hears nothing. Only the next press closes the detail popup itself and raises closes to
    // 1.
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(holder->getChildByName(HintFormationPopup::kPopupName), nullptr);
    EXPECT_TRUE(shown(popup, "base"));
    EXPECT_EQ(closes, 0);
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(closes, 1);
}

TEST_F(ScoreAttackDetailPopupTest, AHintThatCannotBeShownBringsTheBodyBack) {
    testsupport::TempDir broken{"hint-layout"};
    broken.write(std::string(HintFormationPopup::kLayout) + ".ccbi", "not a layout");
    // The unreadable file now hides the real layout. It has to be in place before the button
    // press, since the hint's layout is loaded after the body has closed.
    engine::FileUtils::getInstance()->addSearchPath(broken.path() + "/", true);
    QuestGroupDetailDto d;
    d.badgeQuestReferenceDeckList = {deckOf({1})};
    ScoreAttackDetailPopup* popup = open(d);
    ASSERT_NE(popup, nullptr);
    auto* cell = dynamic_cast<ScoreAttackHintCell*>(popup->getObject("hint_cell_1"));
    ASSERT_NE(cell, nullptr);
    cell->btnEvent(cell->getObject("btn_formation"), 32);
    // The body closes as usual, the hint then fails to load, and the body must be back by the end
    // of this wait. Without that return the player would face an empty screen with touches
    // blocked.
    seconds(0.5f);
    EXPECT_EQ(popup->getObject("node_popup")->getChildByName(HintFormationPopup::kPopupName), nullptr);
    EXPECT_TRUE(shown(popup, "base"));
    EXPECT_TRUE(shown(popup, "background"));
    EXPECT_FALSE(popup->getBtnEnable("btn_touch_disabled")) << "the tabs take touches again";
}

} // namespace
