// The party screen's side parts against the fixture server: the quest group's restriction
// (the rules one by one, the plate, the grey start and the refusal), the repetition-ticket
// panel with its confirmation and stamina recoveries, and the automatic building.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberAttrPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

// The names the screen gives its popups.
constexpr const char* kStaminaRecoverPopup = "pelmora-popup-RepetitionTicketStaminaRecoverConfirmPopup";
constexpr const char* kTicketConfirmPopup = "pelmora-popup-RepetitionTicketConfirmPopup";
constexpr const char* kOrbCurePopup = "pelmora-popup-PuzzleMissionOrbCurePopup";

using namespace std::chrono_literals;
// This id ties the rows together: the account, its decks, items, coins and quest status are
// written under it. BonusRotationFollowsTheAccountAndTheServerDay is the exception and passes
// account ids of its own.
constexpr std::int64_t kAccount = 100001;
// PartyLessonTest gives the same number, 101, as its lessonQuest id, so a change here has to be
// made there too or the lesson no longer runs on this fixture's group.
constexpr std::int64_t kGroup = 101;
// A party row's member place the supporter takes.
constexpr std::size_t kSupporterSlot = 5;

// Base of the party screen tests. SetUp leaves a plain playable state: one account, quest 1001 in
// group kGroup and no restriction. A test then adds its own rows with group, restriction and
// fillDeck, calls open, and drives the screen through press, touches or direct calls. Rows belong
// before open wherever the screen reads them while it builds itself.
class PartyPartsTest : public screenfixture::ScreenRequestTest {
protected:
    // The order matters: the base opens first, the tables are emptied next, and only then are rows
    // written, since clearing later would wipe them. ConfigQuest is made anew after the rows, so
    // no selection from an earlier test, such as a supporter or a puzzle-mission flag, is carried
    // along.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        // User defaults outlive a single test. TheLightModeRowsPiecesAnswerToo sets this key to 1
        // and leaves it so, and the tests that wait for QuestMemberTableCellCN rows need the 0
        // written here.
        engine::UserDefault::getInstance()->setIntegerForKey(QuestMemberLayer::kDownLoadModeKey, 0);
        // Five cards of one's own fill indexes 0 to 4 of a row, which is why kSupporterSlot is 5
        // and a complete row counts six places.
        config("card_deck_max_cards_count", "5");
        TAccount account;
        account.accountId = kAccount;
        account.attackCostLimit = 1000;
        account.registerStatus = 1;
        // The ticket tests calculate with these two numbers. A start costing 120 stamina is short
        // with 5 in hand, and each recovery adds the full 50, giving 55, 105 and 155. Changing
        // either value changes the texts those tests expect.
        account.stamina = 5;
        account.staminaLimit = 50;
        // Updated now: the status bar recovers nothing while a test runs.
        account.lastStaminaUpdDate =
            DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
        TAccountDao::updateEntity(account);
        MQuest quest;
        quest.questId = 1001;
        quest.questGroupId = kGroup;
        MQuestDao::updateEntity(quest);
        // Restriction id 0 means the group has no restriction; a test that wants one calls
        // restriction, which writes the group row again.
        group(0);
        ConfigQuest::destroyInstance();
        ConfigQuest::getInstance()->questId = 1001;
        ConfigQuest::getInstance()->questGroupId = kGroup;
        // The party's section tutorial is over: a start goes straight to the play start.
        fixture::setSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0, true);
    }
    // The screen goes first and the main loop turns once, so that its removal is complete before
    // the tables and singletons it reads are emptied. The ConfigQuest delegate is cleared because
    // it may still point at the removed screen. The singletons are destroyed only after the base
    // has finished its own teardown.
    void TearDown() override {
        // The pointer is null in tests that closed their last screen themselves, and in those that
        // never opened one.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        ConfigQuest::getInstance()->setDelegate(nullptr);
        clearTables();
        ScreenRequestTest::TearDown();
        ConfigQuest::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        TTutorialDao::destroyInstance();
    }
    // Runs before and after each test, so neither an earlier test nor this one leaves rows behind.
    // Tables missing from this list, among them the card skills, skill effects, puzzle missions,
    // tutorials and favourites, have to be cleaned by the tests that fill them; a new test that
    // writes to another table should add it here or do the same.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestRestrictionDao::getInstance()->resetEntities(nullptr, false, false);
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
        TUserItemDao::getInstance()->resetEntities(nullptr, false, false);
        TCoinDao::getInstance()->resetEntities(nullptr, false, false);
        TQuestGroupStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TQuestStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MAreaDao::getInstance()->resetEntities(nullptr, false, false);
        MAreaEffectDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEntryConditionDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes the whole row of the one quest group, so each call also sets back what an earlier
    // call had chosen. A ticketLimit above 0 switches the repetition tickets on; 0 leaves both the
    // type and the limit at 0.
    static void group(int restrictionId, int ticketLimit = 0, int playCost = 10) {
        MQuestGroup g;
        g.questGroupId = kGroup;
        g.restrictionId = restrictionId;
        g.playCost = playCost;
        g.monsterLevel = "12";
        g.repetitionTicketType = ticketLimit > 0 ? 1 : 0;
        g.repetitionTicketUseLimit = ticketLimit;
        MQuestGroupDao::updateEntity(g);
    }
    // Uses the single restriction id 7, so a second call replaces the first and a test has one
    // restriction at a time. The call to group at the end links it to the quest group and puts the
    // ticket limit and play cost back to their defaults, so a test that needs both must write the
    // group afterwards.
    static void restriction(int type, const std::string& param, int subParam = 0) {
        MQuestRestriction r;
        r.restrictionId = 7;
        r.restrictionType = type;
        r.restrictionParam = param;
        r.restrictionSubParam = subParam;
        r.restrictionText = "Only some";
        MQuestRestrictionDao::updateEntity(r);
        group(7);
    }
    // Tests fill this by position, so the order of the fields is part of its use: {1, 4} is
    // attribute 1 with rarity 4, {1, 1, 30} a cost of 30, and {1, 1, 10, 0, "1", 100} names master
    // card 100. A new field belongs at the end, or the existing tables shift without a compile
    // error.
    struct Member {
        int attr = 1, rare = 1, cost = 10, country = 0;
        std::string age = "18";
        std::int64_t cardId = 0; // 0: a card of its own
    };
    // Deck 1 of the given members; their master cards are 10001 onwards unless named.
    static std::vector<std::int64_t> fillDeck(const std::vector<Member>& members) {
        // Each member becomes three linked rows: a master card, the player's card that points to
        // it, and a deck entry that points to the player's card. The returned master ids are in
        // slot order, so index 0 belongs to slot 1. An empty list still writes deck 1, without
        // cards.
        TUserDeck d;
        d.accountId = kAccount;
        d.deckNo = 1;
        d.deckName = "Team";
        d.mainDeckFlg = 1;
        std::vector<std::int64_t> cardIds;
        int slot = 0;
        for (const Member& m : members) {
            ++slot;
            MCard card;
            // Slot 1 gets 10001, slot 2 gets 10002 and so on. Two members that name the same
            // cardId share one master row, the later one overwriting it, while their player cards
            // stay separate.
            card.cardId = m.cardId ? m.cardId : 10000 + slot;
            card.attr = m.attr;
            card.rare = m.rare;
            card.cost = m.cost;
            card.nationalOriginId = m.country;
            card.age = m.age;
            card.deckAssignType = 1;
            MCardDao::updateEntity(card);
            TUserCard user;
            // These ids lie past the 32-bit range: 5000000001 cut to 32 bits would be 705032705. A
            // place that carried the id in an int would therefore look up the wrong card and fail
            // the tests that compare it.
            user.userCardId = 5000000000LL + slot;
            user.cardId = card.cardId;
            user.cardLevel = 1;
            TUserCardDao::updateEntity(user);
            TUserDeckCard entry;
            entry.slotNo = slot;
            entry.userCardId = user.userCardId;
            // Only slot 1 leads; tests about missing or several leaders rewrite the flags after
            // this call.
            entry.leaderFlg = slot == 1;
            d.deckCardList.push_back(entry);
            cardIds.push_back(card.cardId);
        }
        TUserDeckDao::updateEntity(d);
        return cardIds;
    }
    // Stores the result in the fixture's pointer as well as returning it, because press,
    // popupNamed and TearDown work on that pointer. It is null when the screen did not open, so
    // tests assert on it before going on.
    QuestMemberLayer* open() {
        layer = openScreen<QuestMemberLayer>(QuestMemberLayer::kLayout);
        return layer;
    }
    // Sends the release event straight to the screen's handler instead of simulating a touch. A
    // disabled button is thus not filtered out on the way, which lets a test show that the handler
    // itself refuses. The assertion ends only this helper when the name is unknown; the test that
    // called it runs on.
    void press(const char* name, engine::Node* in = nullptr) {
        auto* button =
            dynamic_cast<engine::ControlButton*>(in ? in->getChildByName(name) : layer->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        layer->btnEvent(button, PartsBase::kTouchUpInside);
    }
    // Searches depth first and returns the first node with the name, the start node included, or
    // null. It is for popups that need not be direct children of the screen, where getChildByName
    // would miss them.
    static engine::Node* findByName(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = findByName(child, name)) return found;
        return nullptr;
    }
    // Looks only at direct children of the screen and gives null both when the name is absent and
    // when the node is of another class, so tests use it to prove presence as well as absence.
    CommonDoubleButtonPopup* popupNamed(const char* name) {
        return dynamic_cast<CommonDoubleButtonPopup*>(layer->getChildByName(name));
    }
    // Presses next on an open popup and waits until it has gone.
    bool accept(CommonDoubleButtonPopup* popup) {
        // A null popup is simply a failed accept, so callers can pass the result of popupNamed
        // unchecked. The wait is for popups that are still playing their opening and are not yet
        // ready for a press.
        if (!popup || !pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 2s))
            return false;
        // The press makes the popup leave its parent, which may drop the last reference to it. The
        // extra reference keeps the object alive while the loop below still asks for its parent;
        // it has to be given back on the way out.
        popup->retain();
        popup->onClickedNextButton(nullptr, PartsBase::kTouchUpInside);
        const bool gone = pumpUntil([&] { return popup->getParent() == nullptr; }, 2s);
        popup->release();
        return gone;
    }

    // The first deck's cell once its first n member cells are built.
    QuestMemberTableCellCN* firstDeckCell(std::size_t n) {
        // Deck cells and their member cells are built over several frames, so the cell is looked
        // up again at each poll. In the light download mode the row is of another class, the cast
        // gives null and the result is null after the full wait.
        QuestMemberTableCellCN* cell = nullptr;
        pumpUntil(
            [&] {
                cell = testsupport::TestAccess::deckCellsOf(*layer).empty()
                           ? nullptr
                           : dynamic_cast<QuestMemberTableCellCN*>(
                                 testsupport::TestAccess::deckCellsOf(*layer)[0]);
                return cell && testsupport::TestAccess::memberCellsOf(*cell).size() >= n;
            },
            5s);
        // The poll's own result is not kept, so the count is checked once more here; after a
        // timeout the caller gets null and not a half-filled cell.
        return cell && testsupport::TestAccess::memberCellsOf(*cell).size() >= n ? cell : nullptr;
    }

    // Not owned: the scene graph holds the screen. A test that removes the screen itself must set
    // this to null or open another one straight away, because TearDown calls removeFromParent
    // through it.
    QuestMemberLayer* layer = nullptr;
};

// Runs checkRestrictionErrorInfo over one table, without opening the screen. The first argument is
// the index of the deck, 0 for deck 1. Each case checks the verdict and also every field of the
// info that the popup later reads, so a right verdict with a wrong list still fails.
TEST_F(PartyPartsTest, EachRestrictionKindJudgesTheDeck) {
    // The code is 0 for a pass, 2 for a cost over the ceiling and 1 for the other refusals. Both
    // cost fields stay 0 for the kinds that do not look at cost.
    struct Case {
        const char* name;
        int type;
        std::string param;
        int subParam;
        std::vector<Member> members;
        bool passes;
        int code;
        std::vector<int> invalidSlots; // 1-based slots whose master ids are listed
        int totalCost, costLimit;
    };
    // Some refusals list no card because no single card is at fault: with "1,2" and two members of
    // attribute 1, the value 2 is simply missing. Cards 100 and 100 against "100,200" count as one
    // of the two needed. Id 4294967396 is 4294967296 + 100, so it would pass for card 100 if it
    // were cut to 32 bits.
    const std::vector<Case> cases = {
        {"no restriction", 0, "", 0, {{}}, true, 0, {}, 0, 0},
        {"attribute set missing one value", 1, "1,2", 0, {{1}, {1}}, false, 1, {}, 0, 0},
        {"attribute set with a stranger", 1, "3", 0, {{3}, {2}, {3}}, false, 1, {2}, 0, 0},
        {"attribute set held exactly", 1, "2,3", 0, {{3}, {2}}, true, 0, {}, 0, 0},
        {"attributes on an empty deck", 1, "1", 0, {}, false, 1, {}, 0, 0},
        {"exact rarity", 2, "4", 0, {{1, 4}, {1, 5}}, false, 1, {2}, 0, 0},
        {"rarity ceiling", 3, "4", 0, {{1, 4}, {1, 5}, {1, 3}}, false, 1, {2}, 0, 0},
        {"rarity ceiling on an empty deck", 3, "4", 0, {}, true, 0, {}, 0, 0},
        {"cost ceiling", 4, "60", 0, {{1, 1, 30}, {1, 1, 20}}, true, 0, {}, 50, 60},
        {"cost over the ceiling", 4, "40", 0, {{1, 1, 30}, {1, 1, 20}}, false, 2, {}, 50, 40},
        {"country set", 5, "7", 0, {{1, 1, 10, 7}, {1, 1, 10, 8}}, false, 1, {2}, 0, 0},
        {"age bands",
         6,
         "7,8",
         0,
         {{1, 1, 10, 0, "31"}, {1, 1, 10, 0, "??"}, {1, 1, 10, 0, "-3"}},
         true,
         0,
         {},
         0,
         0},
        {"age band 30 is not 31", 6, "7", 0, {{1, 1, 10, 0, "30"}}, false, 1, {1}, 0, 0},
        {"required cards counted once",
         8,
         "100,200",
         2,
         {{1, 1, 10, 0, "1", 100}, {1, 1, 10, 0, "1", 100}},
         false,
         1,
         {},
         0,
         0},
        {"required cards present",
         8,
         "100,200",
         2,
         {{1, 1, 10, 0, "1", 100}, {1, 1, 10, 0, "1", 200}},
         true,
         0,
         {},
         0,
         0},
        {"a main card id past the int range is not the listed id it would cut to",
         8,
         "100",
         1,
         {{1, 1, 10, 0, "1", 4294967396LL}},
         false,
         1,
         {},
         0,
         0},
        {"kind 7 always passes", 7, "1", 0, {{5, 9}}, true, 0, {}, 0, 0},
        {"unknown kind passes", 9, "1", 0, {{5, 9}}, true, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases differ in their number of members and in their card ids, and fillDeck only adds or
        // overwrites. Without the two resets, master cards and the deck of the case before could
        // take part in the verdict.
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        restriction(c.type, c.param, c.subParam);
        const std::vector<std::int64_t> ids = fillDeck(c.members);
        QuestMemberRestrictionPopup::RestrictionInvalidInfo info;
        info.invalidCardIds = {42}; // overwritten on success too
        EXPECT_EQ(QuestMemberLayer::checkRestrictionErrorInfo(0, &info), c.passes);
        EXPECT_EQ(info.invalidType, c.code);
        // Slots count from 1 and the returned ids from 0, hence the shift by one. The comparison
        // is on master ids in slot order: the case with {3}, {2}, {3} expects exactly 10002.
        std::vector<std::int64_t> expected;
        for (int slot : c.invalidSlots)
            expected.push_back(ids[static_cast<size_t>(slot - 1)]);
        EXPECT_EQ(info.invalidCardIds, expected);
        EXPECT_EQ(info.totalCost, c.totalCost);
        EXPECT_EQ(info.costLimit, c.costLimit);
        // The text is filled in on a pass too, so the screen can show the rule whether or not the
        // deck keeps it.
        EXPECT_EQ(info.restrictionText, "Only some");
    }
}

// The cards alone cost 30 + 20 = 50 and would pass the ceiling of 60. The equipped piece adds 12,
// giving 62, so the refusal can only come from counting it.
TEST_F(PartyPartsTest, MemoryPiecesCountTowardsTheCostCeiling) {
    restriction(4, "60");
    fillDeck({{1, 1, 30}, {1, 1, 20}});
    MMemoryPiece piece;
    piece.memoryPieceId = 300;
    piece.cost = 12;
    MMemoryPieceDao::updateEntity(piece);
    // A deck refers to the player's piece, and that row refers to the master with the cost. All
    // three links are needed here, since the cost is found only through 900001 and then 300.
    TUserMemoryPiece owned;
    owned.userMemoryPieceId = 900001;
    owned.memoryPieceId = 300;
    TUserMemoryPieceDao::updateEntity(owned);
    // The deck row is copied out, extended and written back, because fillDeck makes decks without
    // memory pieces.
    TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
    TUserDeckMemoryPiece slot;
    slot.slotNo = 1;
    slot.userMemoryPieceId = 900001;
    d.deckMemoryPieceList.push_back(slot);
    TUserDeckDao::updateEntity(d);
    QuestMemberRestrictionPopup::RestrictionInvalidInfo info;
    EXPECT_FALSE(QuestMemberLayer::checkRestrictionErrorInfo(0, &info));
    EXPECT_EQ(info.invalidType, 2);
    EXPECT_EQ(info.totalCost, 62);
    EXPECT_EQ(info.costLimit, 60);
}

// A member of rarity 3 breaks the ceiling of 2. The test follows the result from the plate and the
// grey button to the press, since a grey look alone does not stop a start.
TEST_F(PartyPartsTest, ABrokenRestrictionGreysTheStartAndRefusesIt) {
    restriction(3, "2");
    fillDeck({{1, 3}});
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(testsupport::TestAccess::restrictionPartOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::restrictionPartOf(*layer)->getText("_messageLabel"), "Only some");
    EXPECT_TRUE(testsupport::TestAccess::restrictionPartOf(*layer)->getNodeVisible("txt_sub_message"));
    EXPECT_EQ(layer->getObject("btn_start")->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_EQ(layer->getObject("txt_start")->getColor(), PartsBaseObj::_color3BGray) << "the label's node";
    EXPECT_EQ(testsupport::TestAccess::restrictionInfoOf(*layer).invalidType, 1);

    // Opening the screen may have sent requests of its own; clearing them makes the empty list
    // below speak only about the press.
    server->clearRequests();
    press("btn_start");
    ASSERT_NE(layer->getChildByName(QuestMemberRestrictionPopup::kPopupName), nullptr);
    // Absence can be shown only after pending work has had its chance, so the test waits before it
    // looks at the requests. The controls must also be back on, or the player would be stuck
    // behind the closed popup.
    waitIdle();
    EXPECT_TRUE(server->apiPaths().empty()) << "the quest is not started";
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
}

TEST_F(PartyPartsTest, AnAttributeTheGroupRefusesOpensItsPopupWhoseButtonEditsTheDeck) {
    // The row from SetUp is read and changed rather than written anew, which keeps its play cost
    // and level. With the join condition on, the allowed list holds attribute 2 alone, so the
    // deck's single card of attribute 1 is refused.
    MQuestGroup g = MQuestGroupDao::selectById(kGroup);
    g.joinConditionType = 1;
    MQuestGroupDao::updateEntity(g);
    MCardEntryCondition allowed;
    allowed.cardEntryConditionId = 1;
    allowed.questGroupId = kGroup;
    allowed.cardAttribute = 2;
    MCardEntryConditionDao::updateEntity(allowed);
    fillDeck({{1}});
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    press("btn_start");
    auto* popup =
        dynamic_cast<QuestMemberAttrPopup*>(findByName(layer->getParent(), QuestMemberAttrPopup::kPopupName));
    ASSERT_NE(popup, nullptr);
    layer->keyBackClicked(nullptr); // the back key does nothing while the popup is open
    EXPECT_FALSE(layer->getIsMovePage());
    // Calls the right button's callback as the button would. The popup gets itself as the
    // argument, and the expected effect is a move to the deck screen with no request sent.
    ASSERT_TRUE(popup->getCallbackOnRight());
    popup->getCallbackOnRight()(popup);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_DECK_TOP);
    EXPECT_TRUE(server->apiPaths().empty());
    // The popup was found from the screen's parent and need not leave with the screen, so the test
    // takes it away itself.
    popup->removeFromParent();
}

// The counterpart of the broken restriction: the same kind of deck with restriction id 0 gets no
// restriction part at all, so code that uses the part has to allow for null.
TEST_F(PartyPartsTest, NoRestrictionLeavesNoPlateAndAWhiteStart) {
    fillDeck({{1, 3}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::restrictionPartOf(*layer), nullptr);
    EXPECT_FALSE(layer->getNodeVisible("node_restriction_warning"));
    EXPECT_EQ(layer->getObject("btn_start")->getColor(), PartsBaseObj::_color3BWhite);
}

TEST_F(PartyPartsTest, BonusRotationFollowsTheAccountAndTheServerDay) {
    // 100 * 86400 is the start of day 100 in UTC; taking off 32400 seconds moves it to the start
    // of that day in a zone nine hours ahead. Counted in UTC the same moment would still fall on
    // day 99, so the test also notices a missing zone shift.
    const std::int64_t day100 = 100 * 86400 - 32400; // day 100 in the default time zone
    const struct {
        const char* split;
        std::int64_t accountId;
        std::int64_t expected;
    } cases[] = {{"7", 12, 1},
                 {"0", 12, 12 + 100 + 1},
                 {"-1", 12, 1},
                 {"5", 12, (12 % 5 + 100 % 5) % 5 + 1},
                 {"0", 5000000000, 5000000000 + 100 + 1}}; // an account id past the int range
    for (const auto& c : cases) {
        config("account_split_count", c.split);
        EXPECT_EQ(testsupport::TestAccess::bonusRotationOf<QuestMemberLayer>(c.accountId, day100), c.expected)
            << c.split;
    }
}

// fillDeck flags slot 1 as the leader, so the flags are cleared afterwards. The skill line then
// shows the language file's text for this case, the detail is blank and the button that would open
// a skill is hidden.
TEST_F(PartyPartsTest, ADeckWithoutLeaderShowsNoLeaderSkill) {
    fillDeck({{}, {}});
    TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
    for (TUserDeckCard& slot : d.deckCardList)
        slot.leaderFlg = 0;
    TUserDeckDao::updateEntity(d);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getText("txt_leader_skill"), CCINIParserManager::getInstance()->getCNLang("01228"));
    EXPECT_EQ(layer->getText("txt_leader_skill_detail"), "");
    EXPECT_FALSE(layer->getNodeVisible("btn_leader_skill"));
    EXPECT_FALSE(layer->getNodeVisible("ccb_left")) << "one deck: no arrows";
}

// The supporter's leader skill: the lowest seqNo of its division-2 rows names it; the detail
// is cut to one line, and only a cut detail offers the button to read it whole.
TEST_F(PartyPartsTest, TheFriendSkillLineNamesTheSupportersLeaderSkill) {
    // The single member gives master card 10001, and the supporter uses that same master, so the
    // skill rows written below for 10001 are the supporter's.
    fillDeck({{}});
    const std::string shortDetail; // fits the test layout's narrow line
    const std::string longDetail(400, 'w');
    struct Row {
        int seqNo;
        std::int64_t skillId;
        int division;
        std::string detail;
    };
    // In the second case the row with seqNo 1 is of division 1 and must be passed over, so the
    // line names s402. In the third, seqNo 3 comes before 5 although it was written later, so the
    // line names s403.
    const struct Case {
        const char* name;
        std::int64_t supporterCard;
        std::vector<Row> rows;
        std::string line; // after the label "01222"; empty: the no-skill line
        std::string detail;
        bool button;
    } cases[] = {
        {"no supporter", 0, {}, "", "", false},
        {"a short detail",
         10001,
         {{2, 402, 2, shortDetail}, {1, 401, 1, "a battle skill"}},
         "s402",
         shortDetail,
         false},
        {"the lowest seqNo wins",
         10001,
         {{5, 405, 2, shortDetail}, {3, 403, 2, longDetail}},
         "s403",
         "",
         true},
    };
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without these resets a later case would still find the skills of the case before it, and
        // their sequence numbers would compete with its own.
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        for (const Row& r : c.rows) {
            MCardHaveSkill have;
            have.cardId = 10001;
            have.seqNo = r.seqNo;
            have.skillId = r.skillId;
            have.skillDivision = r.division;
            MCardHaveSkillDao::updateEntity(have);
            MCardSkill skill;
            skill.skillId = r.skillId;
            skill.skillName = "s" + std::to_string(r.skillId);
            skill.skillDetail = r.detail;
            MCardSkillDao::updateEntity(skill);
        }
        // A fresh card first, so that nothing but the id given next describes the supporter; the
        // id 0 of the first case stands for no supporter.
        ConfigQuest::getInstance()->configSupporter.supportCardDto = TUserCard();
        ConfigQuest::getInstance()->configSupporter.supportCardDto.cardId = c.supporterCard;
        ASSERT_NE(open(), nullptr);
        // An empty line in the table stands for the no-skill text, which is the format "01223"
        // with the label "01222" put into it. Otherwise the skill's name follows the label
        // directly.
        if (c.line.empty())
            EXPECT_EQ(layer->getText("txt_friend_skill"),
                      PelmoraFormat::format(texts->getCNLang("01223"), texts->getCNLang("01222")));
        else
            EXPECT_EQ(layer->getText("txt_friend_skill"), texts->getCNLang("01222") + c.line);
        // Where the cut falls depends on the font and the width of the label, so a cut detail is
        // only required to differ from the whole text. A detail that fits must appear unchanged.
        if (c.button)
            EXPECT_NE(layer->getText("txt_friend_skill_detail"), longDetail);
        else
            EXPECT_EQ(layer->getText("txt_friend_skill_detail"), c.detail);
        EXPECT_EQ(layer->getNodeVisible("btn_friend_skill"), c.button);
        // The next case opens its own screen. The pointer is cleared so that TearDown does not
        // touch the removed one, and the loop turn lets the removal finish first.
        layer->removeFromParent();
        layer = nullptr;
        engine::Director::getInstance()->mainLoop();
    }
    // clearTables does not cover these two tables, so their rows would otherwise reach the next
    // test.
    MCardHaveSkillDao::destroyInstance();
    MCardSkillDao::destroyInstance();
}

// The row's experience mark: any leader-flagged member with the experience-up leader skill
// lights it, not only the first leader-flagged one; without one, the supporter's skill does.
TEST_F(PartyPartsTest, AnyLeaderWithTheExperienceSkillLightsTheRow) {
    constexpr std::int64_t kExpSkill = 880001;
    // The leader skills below carry only an id; this effect row is what makes that id an
    // experience skill, so it must be in place before the screens open.
    MCardSkillEffect effect;
    effect.skillId = kExpSkill;
    effect.skillEffectSeqNo = 1;
    effect.skillType = 1042;
    MCardSkillEffectDao::updateEntity(effect);
    struct Case {
        const char* name;
        std::vector<bool> skilled; // per leader-flagged slot, in slot order
        bool lit;
        bool supporterSkilled = false;
    };
    const Case cases[] = {
        {"the first leader has it", {true, false}, true},
        {"only the second leader has it", {false, true}, true},
        {"no leader has it", {false, false}, false},
        {"only the supporter has it", {false, false}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into ConfigQuest, so the changes reach the screen directly. The list is
        // emptied in each case, or the supporter's skill would stay on for the cases after it.
        TUserCard& support = ConfigQuest::getInstance()->configSupporter.supportCardDto;
        support.skillJson.clear();
        if (c.supporterSkilled) {
            TUserCardSkill skill;
            skill.skillId = kExpSkill;
            skill.skillDivision = static_cast<int>(SkillDivisionType::Leader);
            support.skillJson.push_back(skill);
        }
        // Writes the deck and cards anew for each case. Three members are used, but only as many
        // slots as the case lists are flagged as leaders, here two, which leaves the third as an
        // ordinary member.
        fillDeck({{}, {}, {}});
        TUserDeck deck = TUserDeckDao::selectById(kAccount, 1);
        for (std::size_t i = 0; i < c.skilled.size(); ++i) {
            TUserDeckCard& slot = deck.deckCardList[i];
            // Both listed slots lead, with or without the skill. "Only the second leader"
            // therefore fails for code that stops at the first flagged slot.
            slot.leaderFlg = 1;
            TUserCard card = TUserCardDao::selectById(slot.userCardId);
            card.skillJson.clear();
            if (c.skilled[i]) {
                TUserCardSkill skill;
                skill.skillId = kExpSkill;
                skill.skillDivision = static_cast<int>(SkillDivisionType::Leader);
                card.skillJson.push_back(skill);
            }
            TUserCardDao::updateEntity(card);
        }
        TUserDeckDao::updateEntity(deck);
        ASSERT_NE(open(), nullptr);
        QuestMemberTableCellCN* cell = firstDeckCell(3);
        ASSERT_NE(cell, nullptr);
        // The mark is read on the third member, which neither leads nor has the skill, so it
        // proves that the effect covers the row and not just the leader's own place.
        EXPECT_EQ(testsupport::TestAccess::memberCellsOf(*cell)[2]->getNodeVisible("exp_up_effect"), c.lit);
        layer->removeFromParent();
        layer = nullptr;
        engine::Director::getInstance()->mainLoop();
    }
    MCardSkillEffectDao::destroyInstance();
}

// Follows both ways on from the detail popup. In touched, true stands for the long press and false
// for the tap. The first half ends in the skill popup, which the back key closes without leaving;
// the second half leaves for the prince's own screen.
TEST_F(PartyPartsTest, MemberTouchesOpenTheEditorOrTheDetailPopups) {
    fillDeck({{}, {}});
    ASSERT_NE(open(), nullptr);
    QuestMemberTableCellCN* cell = firstDeckCell(2);
    ASSERT_NE(cell, nullptr);
    const auto& members = testsupport::TestAccess::memberCellsOf(*cell);
    members[1]->touched(true);
    auto* detail = dynamic_cast<PrinceSimpleDetailPopup*>(
        layer->getChildByName(QuestMemberLayer::kPrinceDetailPopupName));
    ASSERT_NE(detail, nullptr);
    // Member index 1 is slot 2, whose player card is 5000000002; the popup carries the player's
    // card id and not the master's.
    EXPECT_EQ(detail->getUserCardId(), 5000000002LL);
    EXPECT_EQ(detail->getLocalZOrder(), QuestMemberLayer::kPopupZOrder);
    detail->invokeButtonEvent("btn_skill_detail");
    // The two popups change places: the detail has to be gone and the skill popup present, so that
    // the back key never has to choose between them.
    frames(2);
    EXPECT_EQ(layer->getChildByName(QuestMemberLayer::kPrinceDetailPopupName), nullptr);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
    ASSERT_NE(skills, nullptr);
    // The back key is pressed only once the popup has finished opening, so that it meets a popup
    // ready to close.
    ASSERT_TRUE(pumpUntil([&] { return skills->getState() == PelmoraPopupBase::kOpen; }, 2s));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(PrinceSkillPopup::kNodeName); }, 2s));
    EXPECT_TRUE(manager->types.empty()) << "the key went to the skill popup";

    members[0]->touched(true);
    detail = dynamic_cast<PrinceSimpleDetailPopup*>(
        layer->getChildByName(QuestMemberLayer::kPrinceDetailPopupName));
    ASSERT_NE(detail, nullptr);
    detail->invokeButtonEvent("btn_detail");
    EXPECT_TRUE(layer->getIsMovePage());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* shown = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->targetId, 5000000001LL);
    EXPECT_EQ(shown->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    // getIsMovePage is already true here, and a cell touched after that must not push a second
    // scene. The list still holding one entry is the proof.
    members[1]->touched(false); // the screen is leaving: ignored
    EXPECT_EQ(manager->types.size(), 1u);
}

// The party screen shows the skill popup as it fills itself: its blocks follow the card's
// master skills, whatever the card has learned so far.
TEST_F(PartyPartsTest, TheSkillPopupShowsTheBlocksOfTheMastersSkills) {
    fillDeck({{}});
    // One battle skill, 301 in division 1, and one leader skill, 302 in division 2, both belonging
    // to the master card 10001. The skill id doubles as the sequence number, which keeps the two
    // rows apart.
    for (auto [skillId, division] : std::vector<std::pair<std::int64_t, int>>{{301, 1}, {302, 2}}) {
        MCardHaveSkill have;
        have.cardId = 10001;
        have.seqNo = static_cast<int>(skillId);
        have.skillId = skillId;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill skill;
        skill.skillId = skillId;
        skill.skillName = "s";
        MCardSkillDao::updateEntity(skill);
    }
    struct Case {
        std::vector<int> learned; // divisions in the card's skill list
        bool battle, leader;      // blocks shown
    } cases[] = {
        {{1, 2}, true, true},
        {{1}, true, true}, // the leader skill not learned yet
        {{2}, true, true},
    };
    ASSERT_NE(open(), nullptr);
    // The screen stays open through the cases and only the card's learned skills change. All three
    // cases expect both blocks, which is the point: had the popup read the learned list, the
    // second and third would each lose one.
    for (const Case& c : cases) {
        TUserCard user = TUserCardDao::selectById(5000000001LL);
        user.skillJson.clear();
        for (int division : c.learned) {
            TUserCardSkill learned;
            learned.skillId = division == 1 ? 301 : 302;
            learned.skillLevel = 1;
            learned.skillDivision = division;
            user.skillJson.push_back(learned);
        }
        TUserCardDao::updateEntity(user);
        layer->showPrinceSkillPopup(5000000001L, false);
        auto* popup = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getObject("node_battle_skill")->isVisible(), c.battle) << c.learned.size();
        EXPECT_EQ(popup->getObject("node_leader_skill")->isVisible(), c.leader) << c.learned.size();
        // Each popup is removed before the next is shown, as all of them carry the same node name
        // and the lookup could otherwise return an old one.
        popup->removeFromParent();
    }
    MCardHaveSkillDao::destroyInstance();
    MCardSkillDao::destroyInstance();
}

// A card id the player lacks opens neither popup (the table's empty row is no card).
TEST_F(PartyPartsTest, ACardThePlayerLacksOpensNoPopup) {
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    // No player card has the id 999. Both calls must return without a popup, and the party's own
    // card is tried last to show that the screen could open one all the time.
    layer->showPrinceSimpleDetailPopup(999L, false);
    EXPECT_EQ(layer->getChildByName(QuestMemberLayer::kPrinceDetailPopupName), nullptr);
    layer->showPrinceSkillPopup(999L, false);
    EXPECT_EQ(layer->getChildByName(PrinceSkillPopup::kNodeName), nullptr);
    // The party's own card still opens.
    layer->showPrinceSimpleDetailPopup(5000000001L, false);
    EXPECT_NE(layer->getChildByName(QuestMemberLayer::kPrinceDetailPopupName), nullptr);
}

// The plain totals go to their plain labels, an attribute without attack showing 0; which
// groups show is left as it was.
TEST_F(PartyPartsTest, ThePlainTotalsFillOnlyTheirLabels) {
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    const char* const groups[] = {"_node_normal_hp", "_node_up_hp", "_upAttrAttack[COOL]",
                                  "_normalAttrAttack[COOL]"};
    // Visibility is recorded before the totals are set and compared afterwards, so the test does
    // not depend on which groups the layout shows at the start.
    std::vector<bool> shown;
    for (const char* g : groups)
        shown.push_back(layer->getNodeVisible(g));
    // Only the attack for Cool is entered. PASSION is expected as "0", so a missing entry must
    // still write its label, or the number of the deck shown before would stay there.
    DeckTotalStatus status;
    status.totalCost = 12;
    status.totalHp = 3400;
    status.totalRecovery = 560;
    status.attrAttack[CardAttr::Cool] = 900;
    layer->showTotalStatus(status);
    EXPECT_EQ(layer->getText("_totalCostLabel"), "12");
    EXPECT_EQ(layer->getText("_totalHpLabel"), "3400");
    EXPECT_EQ(layer->getText("_totalRecoveryLabel"), "560");
    EXPECT_EQ(layer->getText("_totalAttrAttackLabel[PASSION]"), "0");
    EXPECT_EQ(layer->getText("_totalAttrAttackLabel[COOL]"), "900");
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(layer->getNodeVisible(groups[i]), shown[i]) << groups[i];
}

// The daily challenge's party opens the deck editor on its prince tab and loops its pages,
// so its arrows show even for one deck; the ordinary party keeps the editor's last tab.
TEST_F(PartyPartsTest, TheDeckButtonAndTheArrowsOfEachParty) {
    fillDeck({{}});
    struct Case {
        const char* layout;
        bool challenge;
    } cases[] = {{QuestMemberLayer::kLayout, false}, {QuestMemberLayer_Ultimate::kLayout, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The scene list keeps growing across the cases; emptied here, it can be compared as a
        // whole after the one press.
        manager->types.clear();
        layer = c.challenge ? openScreen<QuestMemberLayer_Ultimate>(c.layout)
                            : openScreen<QuestMemberLayer>(c.layout);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getNodeVisible("ccb_left"), c.challenge);
        EXPECT_EQ(layer->getNodeVisible("ccb_right"), c.challenge);
        press("btn_deck");
        ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
        auto* parameter = dynamic_cast<DeckSelectAtOnceLayerParameter*>(manager->parameters.back().get());
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->deckNo, 1);
        // The deck button is not tied to a member, so the slot is 0. A tap on a member passes its
        // slot counted from 1.
        EXPECT_EQ(parameter->slotNo, 0);
        EXPECT_EQ(parameter->hasTab, c.challenge);
        EXPECT_TRUE(parameter->isPrinceTab);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The party's page arrows are the layout's arrow parts: shown from two decks on, and their
// buttons turn the deck pages.
TEST_F(PartyPartsTest, TheArrowPartsTurnTheDeckPages) {
    fillDeck({{}});
    // A copy of deck 1 under number 2, with the main flag taken off so that there is still one
    // main deck. Two decks are the smallest number at which the ordinary party shows its arrows.
    TUserDeck second = TUserDeckCustomDao::selectByDeckNo(1);
    second.deckNo = 2;
    second.mainDeckFlg = 0;
    TUserDeckDao::updateEntity(second);
    ASSERT_NE(open(), nullptr);
    auto* left = dynamic_cast<SwipeLeft*>(layer->getObject("ccb_left"));
    auto* right = dynamic_cast<SwipeRight*>(layer->getObject("ccb_right"));
    ASSERT_TRUE(left && right && left->getButton() && right->getButton());
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    // A SwipeRight pointer fits into the SwipeLeft field because the class derives from it, and so
    // both arrows can go through one table. Right leads from index 0 to 1, then left back to 0.
    const struct {
        SwipeLeft* arrow;
        int shown;
    } taps[] = {{right, 1}, {left, 0}};
    for (const auto& t : taps) {
        t.arrow->btnEvent(t.arrow->getButton(), PartsBase::kTouchUpInside);
        frames(60);
        EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), t.shown);
    }
}

// The challenge's deck pages loop: right from the last deck comes the first, left from the
// first the last; an arrow pressed again while a page still turns, or while the controls are
// off for a start request, is not taken.
TEST_F(PartyPartsTest, TheChallengesPagesLoopAndAnArrowWaitsForTheTurn) {
    fillDeck({{}});
    // Adds decks 2 and 3 as copies of deck 1, none of them main. Three pages are enough to tell a
    // wrap from a plain step back: from index 0, left gives 2, whereas with two decks left and
    // right would both give 1.
    for (int deckNo = 2; deckNo <= 3; ++deckNo) {
        TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
        d.deckNo = deckNo;
        d.mainDeckFlg = 0;
        TUserDeckDao::updateEntity(d);
    }
    layer = openScreen<QuestMemberLayer_Ultimate>(QuestMemberLayer_Ultimate::kLayout);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(testsupport::TestAccess::deckListOf(*layer).size(), 3u);
    ASSERT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), 0);
    const struct {
        int step;
        // Starting from index 0 the row goes back over the front to 2, forward over the end to 0,
        // then through 1 and 2, and over the end once more. It finishes on 0, which the check with
        // the controls off relies on.
        int shown;
    } turns[] = {{-1, 2}, {+1, 0}, {+1, 1}, {+1, 2}, {+1, 0}};
    for (const auto& t : turns) {
        layer->pressedArrow(t.step);
        // If the second press were taken, the first entry would end on index 1 instead of 2, and
        // the +1 entries would advance by two pages.
        layer->pressedArrow(t.step); // while the first turn runs: not taken
        frames(60);
        EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), t.shown) << "step " << t.step;
    }
    // A start request switches the controls off: the arrows turn nothing until they are back.
    layer->disableControll();
    layer->pressedArrow(+1);
    frames(60);
    EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), 0);
    // Turning works again as soon as the controls are back, and by one page only: the press
    // refused before is dropped and not made up for later.
    layer->enableControll();
    layer->pressedArrow(+1);
    frames(60);
    EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), 1);
}

// The places are built one a run: the shown deck first, then the decks after it, wrapping
// round. A page whose cell did not load still takes its runs, so the decks after it fill too.
TEST_F(PartyPartsTest, PlacesFillFromTheShownDeckOnwardsPastAPageWithoutCell) {
    fillDeck({{}});
    for (int deckNo = 2; deckNo <= 3; ++deckNo) {
        TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
        d.deckNo = deckNo;
        d.mainDeckFlg = 0;
        TUserDeckDao::updateEntity(d);
    }
    // Deck number 2 is index 1, so the building order for the three pages is index 1, 2, 0.
    // Starting away from index 0 is what makes the order visible.
    ConfigQuest::getInstance()->deckNo = 2;
    layer = openScreen<QuestMemberLayer_Ultimate>(QuestMemberLayer_Ultimate::kLayout);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(testsupport::TestAccess::deckCellsOf(*layer).size(), 3u);
    ASSERT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), 1);
    // Counts the finished member places of one page. A page without a cell counts as 0, so the
    // lambda can be used on the page emptied below.
    auto built = [this](std::size_t deck) {
        auto* cell =
            dynamic_cast<QuestMemberTableCellCN*>(testsupport::TestAccess::deckCellsOf(*layer)[deck]);
        return cell ? testsupport::TestAccess::memberCellsOf(*cell).size() : 0u;
    };
    auto* first = dynamic_cast<QuestMemberTableCellCN*>(testsupport::TestAccess::deckCellsOf(*layer)[0]);
    ASSERT_NE(first, nullptr);
    // The third page's cell did not load, as a layout that cannot be read leaves it.
    const_cast<std::vector<QuestMemberTableCell*>&>(testsupport::TestAccess::deckCellsOf(*layer))[2] =
        nullptr;
    // The screen keeps the same cells in two lists, one by base class and one by the class that is
    // filled in steps. Both entries are emptied, so that neither list still leads to the cell.
    const_cast<std::vector<QuestMemberTableCellCN*>&>(testsupport::TestAccess::editionCellsOf(*layer))[2] =
        nullptr;
    layer->regSchedule(-1);
    // Six is the complete row, five members and the supporter. At the moment the shown page is
    // complete the first page must still have no place at all; only then is it certain that the
    // pages are not filled side by side.
    ASSERT_TRUE(pumpUntil([&] { return built(1) == 6; }, 10s));
    EXPECT_EQ(testsupport::TestAccess::memberCellsOf(*first).size(), 0u) << "the shown deck comes first";
    EXPECT_TRUE(pumpUntil([&] { return testsupport::TestAccess::memberCellsOf(*first).size() == 6; }, 10s))
        << "the first deck, after the page without cell";
}

TEST_F(PartyPartsTest, ASlotTapOpensTheBulkEditorOnThatSlot) {
    fillDeck({{}, {}});
    ASSERT_NE(open(), nullptr);
    QuestMemberTableCellCN* cell = firstDeckCell(2);
    ASSERT_NE(cell, nullptr);
    // The second cell, index 1, becomes slot 2 in the editor's parameter. The false makes it a
    // tap, where the long press would have opened the detail popup.
    testsupport::TestAccess::memberCellsOf(*cell)[1]->touched(false);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
    auto* parameter = dynamic_cast<DeckSelectAtOnceLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->deckNo, 1);
    EXPECT_EQ(parameter->slotNo, 2);
    EXPECT_TRUE(parameter->hasTab);
    EXPECT_TRUE(parameter->isPrinceTab);
    EXPECT_FALSE(parameter->isBackedUp);
}

// The memory pieces under the members: a tap edits the deck on the memory-piece tab, a long
// press opens the piece's detail popup, whose buttons lead on to its skills or its screen.
class MemopiTouchTest : public PartyPartsTest {
protected:
    void SetUp() override {
        PartyPartsTest::SetUp();
        fillDeck({{}, {}});
        piece(300, 7001, "First");
        piece(301, 7002, "Second");
        TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
        for (int slot : {1, 2}) {
            // The equipped ids are calculated as 7001 and 7002 and have to match the two pieces
            // created above; slot 1 therefore shows First and slot 2 shows Second.
            TUserDeckMemoryPiece equipped;
            equipped.slotNo = slot;
            equipped.userMemoryPieceId = 7000 + slot;
            d.deckMemoryPieceList.push_back(equipped);
        }
        TUserDeckDao::updateEntity(d);
        // The same object is written again as deck 2. It holds the same cards and pieces, so a
        // touch on the hidden page would open a proper popup if the screen did not check which
        // page is shown.
        d.deckNo = 2;
        d.mainDeckFlg = 0;
        TUserDeckDao::updateEntity(d);
        MMemoryPiece lent;
        lent.memoryPieceId = 302;
        lent.name = "Lent";
        MMemoryPieceDao::updateEntity(lent);
        ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
        // The supporter's card copies the first member's but gets an id the player does not own,
        // just as a card of another player would have.
        supporter.supportCardDto = TUserCardDao::selectById(5000000001LL);
        supporter.supportCardDto.userCardId = 6000000001LL;
        supporter.supportMemoryPiece.userMemoryPieceId = 8001; // another player's: not in our table
        supporter.supportMemoryPiece.memoryPieceId = 302;
    }
    // Creates the master with the name and the player's copy that refers to it. Both are needed:
    // the detail popup is opened by the player's id, and the name comes from the master.
    static void piece(std::int64_t masterId, std::int64_t userId, const char* name) {
        MMemoryPiece master;
        master.memoryPieceId = masterId;
        master.name = name;
        MMemoryPieceDao::updateEntity(master);
        TUserMemoryPiece owned;
        owned.userMemoryPieceId = userId;
        owned.memoryPieceId = masterId;
        TUserMemoryPieceDao::updateEntity(owned);
    }
    // The memory-piece thumbnail of member `member` of deck page `deck`, once the page is complete.
    MemopiThumbnailViewItem* thumbnail(std::size_t deck, std::size_t member) {
        // Works for both kinds of row. The stepwise row is accepted only when it has all its
        // places, so the index is valid and later building cannot disturb the touch. The light row
        // has its members in the layout, named ccb_member1 onwards, so index 0 becomes number 1.
        // Null comes back when nothing is found within the wait.
        QuestMemberCell* found = nullptr;
        pumpUntil(
            [&] {
                if (testsupport::TestAccess::deckCellsOf(*layer).size() <= deck) return false;
                QuestMemberTableCell* row = testsupport::TestAccess::deckCellsOf(*layer)[deck];
                if (auto* cell = dynamic_cast<QuestMemberTableCellCN*>(row)) {
                    if (testsupport::TestAccess::memberCellsOf(*cell).size() !=
                        QuestMemberTableCellCN::kCellCount)
                        return false;
                    found = testsupport::TestAccess::memberCellsOf(*cell)[member];
                } else {
                    found = dynamic_cast<QuestMemberCell*>(
                        row->getObject(("ccb_member" + std::to_string(member + 1)).c_str()));
                }
                return found != nullptr;
            },
            8s);
        return found ? dynamic_cast<MemopiThumbnailViewItem*>(found->getObject("memopi_thumbnail")) : nullptr;
    }
    // The thumbnail's own gestures: a long press or a tap.
    void touch(MemopiThumbnailViewItem* item, bool hold) {
        ASSERT_NE(item, nullptr);
        ThumbnailViewItemDelegate* delegate = item->getDelegate();
        ASSERT_NE(delegate, nullptr);
        // Calls the stored gesture directly, so no press has to be timed. A gesture that is not
        // set is skipped, which counts as a touch without effect and is what the tests on ignored
        // touches allow.
        const ThumbnailViewItemDelegate::Gesture& gesture = hold ? delegate->onLongTap : delegate->onTap;
        if (gesture) gesture(item, 0, 0);
        frames(2);
    }
    // Looked up afresh on each call, so a test sees null as soon as the popup has been replaced or
    // closed and never holds on to a removed one.
    MemopiSimpleDetailPopup* detail() {
        return dynamic_cast<MemopiSimpleDetailPopup*>(
            layer->getChildByName(QuestMemberLayer::kMemopiDetailPopupName));
    }
    MemopiSkillPopup* skills() {
        return dynamic_cast<MemopiSkillPopup*>(layer->getChildByName(MemopiSkillPopup::kNodeName));
    }
};

TEST_F(MemopiTouchTest, ALongPressOpensTheDetailAndItsButtonsLeadOn) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* label;
        std::size_t member;
        const char* name; // of the piece the detail shows
        bool detailButton;
    };
    const std::vector<Case> cases = {
        {"the second member's piece", 1, "Second", true},
        {"the supporter's piece", kSupporterSlot, "Lent", false},
    };
    // Both sources go through the same steps. They differ in the detail button: a lent piece has
    // no screen of its own for this player, so the button is hidden, while the way to the skills
    // stays open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        touch(thumbnail(0, c.member), true);
        MemopiSimpleDetailPopup* shown = detail();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLocalZOrder(), QuestMemberLayer::kPopupZOrder);
        EXPECT_EQ(shown->getText("txt_name"), c.name);
        EXPECT_EQ(shown->getNodeVisible("btn_detail"), c.detailButton);
        shown->invokeButtonEvent("btn_skill_detail");
        frames(2);
        EXPECT_EQ(detail(), nullptr) << "the detail hands over to the skills";
        MemopiSkillPopup* skill = skills();
        ASSERT_NE(skill, nullptr) << "the skills of that piece";
        EXPECT_EQ(skill->getLocalZOrder(), QuestMemberLayer::kPopupZOrder);
        // The back key closes the skill popup and pushes no scene, which also leaves the screen
        // ready for the next case.
        layer->keyBackClicked(nullptr);
        EXPECT_TRUE(pumpUntil([&] { return skills() == nullptr; }, 3s));
        EXPECT_TRUE(manager->types.empty());
    }

    // The detail button of an own piece leaves for its screen; the cells then ignore input.
    touch(thumbnail(0, 0), true);
    ASSERT_NE(detail(), nullptr);
    detail()->invokeButtonEvent("btn_detail");
    EXPECT_TRUE(layer->getIsMovePage());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_MEMOPI_DETAIL});
    auto* parameter = dynamic_cast<MemopiDetailLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->userMemoryPieceId, 7001);
    // The piece touched here is a valid one on the shown page, so only the page change under way
    // can be the reason that no second scene is pushed.
    touch(thumbnail(0, 1), false);
    EXPECT_EQ(manager->types.size(), 1u);
}

TEST_F(MemopiTouchTest, ATapEditsTheDeckOnTheMemoryPieceTab) {
    ASSERT_NE(open(), nullptr);
    touch(thumbnail(0, 1), false);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
    auto* parameter = dynamic_cast<DeckSelectAtOnceLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->deckNo, 1);
    EXPECT_EQ(parameter->slotNo, 2);
    EXPECT_TRUE(parameter->hasTab);
    // This flag is the difference from a tap on the member itself, which passes the same deck and
    // slot but asks for the prince tab.
    EXPECT_FALSE(parameter->isPrinceTab);
    EXPECT_TRUE(layer->getIsMovePage());
}

// The light download mode's rows fill their members at once; their pieces answer alike.
TEST_F(MemopiTouchTest, TheLightModeRowsPiecesAnswerToo) {
    // Set before the screen opens, as the kind of row is chosen while the pages are made. The cast
    // checked below proves that the light rows are really in use and that the rest does not run on
    // the ordinary ones.
    engine::UserDefault::getInstance()->setIntegerForKey(QuestMemberLayer::kDownLoadModeKey, 1);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(dynamic_cast<QuestMemberTableCellCN*>(testsupport::TestAccess::deckCellsOf(*layer).at(0)),
              nullptr);
    for (const auto& [member, name] :
         {std::pair<std::size_t, const char*>{0, "First"}, {kSupporterSlot, "Lent"}}) {
        SCOPED_TRACE(name);
        touch(thumbnail(0, member), true);
        ASSERT_NE(detail(), nullptr);
        EXPECT_EQ(detail()->getText("txt_name"), name);
        // Removed by hand, or the next turn of the loop could find this popup under the same name
        // and read the old text.
        detail()->removeFromParent();
    }
    touch(thumbnail(1, 1), true); // the page not shown
    EXPECT_EQ(detail(), nullptr);
    touch(thumbnail(0, 1), false);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
    auto* parameter = dynamic_cast<DeckSelectAtOnceLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->slotNo, 2);
    EXPECT_FALSE(parameter->isPrinceTab);
}

// Each case is tried with a long press and a tap, and both must stay without popup and without
// scene.
TEST_F(MemopiTouchTest, TouchesThatMustOpenNothing) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        std::size_t deck, member;
    };
    // The second case empties the piece masters and does not write them back, so it stands last.
    // Its change is made after the screen has opened: the thumbnail is already there, and the row
    // disappears underneath it.
    const std::vector<Case> cases = {
        {"a piece of the page not shown", [] {}, 1, 1},
        {"a supporter piece without its master row",
         [] { MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false); }, 0, kSupporterSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(open(), nullptr);
        c.arrange();
        for (const bool hold : {true, false})
            touch(thumbnail(c.deck, c.member), hold);
        EXPECT_EQ(detail(), nullptr);
        EXPECT_TRUE(manager->types.empty());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// By questSeqNo the order is 2002, 2004, 2001, 2003. The first two have no story, so the first
// story of the group is 55, at sequence 3, and 66 comes too late. Ids and writing order are mixed
// on purpose, so neither can stand in for the sequence.
TEST_F(PartyPartsTest, TheFirstBeforeStoryOfAGroupGoesByQuestOrder) {
    for (const auto& [id, seq, story] :
         std::vector<std::tuple<int, int, int>>{{2001, 3, 55}, {2002, 1, 0}, {2003, 4, 66}, {2004, 2, 0}}) {
        MQuest q;
        q.questId = id;
        q.questGroupId = 500;
        q.questSeqNo = seq;
        q.questBeforeStoryId = story;
        MQuestDao::updateEntity(q);
    }
    EXPECT_TRUE(QuestMemberLayer::isFirstStoryInQuestGroup(500, 55));
    EXPECT_FALSE(QuestMemberLayer::isFirstStoryInQuestGroup(500, 66));
    // The group's one quest was written without a story. Asking for story 0 must not count as a
    // match with such a quest.
    EXPECT_FALSE(QuestMemberLayer::isFirstStoryInQuestGroup(kGroup, 0)) << "no quest with a story";
}

TEST_F(PartyPartsTest, TheBackgroundFollowsTheClearedAreaEffect) {
    MArea area;
    area.areaId = 3;
    area.areaBackgroundImageId = "bg_area";
    MAreaDao::updateEntity(area);
    // The effect covers a period from 2000 to 2099, so the date never decides here. Quest 1001 as
    // its trigger is the only condition the test changes.
    MAreaEffect effect;
    effect.areaEffectId = 1;
    effect.targetAreaId = 3;
    effect.triggerQuestId = 1001;
    effect.questBackgroundImageFile = "bg_effect";
    effect.effectStartDate = "2000-01-01 00:00:00";
    effect.effectEndDate = "2099-01-01 00:00:00";
    MAreaEffectDao::updateEntity(effect);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(testsupport::TestAccess::keyquestOf(*layer));
    layer->setupBackgroundFile(area);
    EXPECT_EQ(testsupport::TestAccess::backgroundFileOf(*layer), "bg_area") << "trigger quest not cleared";

    TQuestStatus status;
    status.accountId = kAccount;
    status.questId = 1001;
    // Status 2 is what counts as cleared for the trigger; before this row existed the area kept
    // its own picture.
    status.playStatus = 2;
    TQuestStatusDao::updateEntity(status);
    layer->removeFromParent();
    // A new screen is opened after the rows change, so the result cannot come from anything the
    // previous screen had kept.
    ASSERT_NE(open(), nullptr);
    layer->setupBackgroundFile(area);
    EXPECT_EQ(testsupport::TestAccess::backgroundFileOf(*layer), "bg_effect");

    // The highest priority with a cleared trigger decides, even with no image of its own; one
    // whose trigger is not cleared is passed over.
    effect.targetPriority = 5;
    MAreaEffectDao::updateEntity(effect);
    // Two effects now compete: the first with priority 5 and a picture, this one with priority 9
    // and none. With trigger 1001, cleared, the second wins and its missing picture falls back to
    // bg_area. With trigger 1002, not cleared, it drops out and the first gives bg_effect.
    MAreaEffect top = effect;
    top.areaEffectId = 2;
    top.targetPriority = 9;
    top.questBackgroundImageFile = "";
    for (const auto& [trigger, expected] :
         {std::pair<std::int64_t, const char*>{1001, "bg_area"}, {1002, "bg_effect"}}) {
        top.triggerQuestId = trigger;
        MAreaEffectDao::updateEntity(top);
        layer->removeFromParent();
        ASSERT_NE(open(), nullptr);
        layer->setupBackgroundFile(area);
        EXPECT_EQ(testsupport::TestAccess::backgroundFileOf(*layer), expected) << "trigger " << trigger;
    }
}

// The beginner lesson on its own quest: a message guide's lines play one after another in
// one overlay, the step is reported once after the last, and the arrow guide that follows
// points at the start and is reported in its turn; no section tutorial starts meanwhile.
class PartyLessonTest : public PartyPartsTest {
protected:
    void SetUp() override {
        PartyPartsTest::SetUp();
        // The lesson's own quest is this fixture's quest group.
        ConfigBeginnerLessonFixedId* fixed = ConfigBeginnerLessonFixedId::getInstance();
        // The lesson compares the chosen area, area group and quest group with these ids. The
        // ConfigQuest fields below are read back from the same object, so the two sides agree
        // whatever numbers are entered, apart from the group, which must stay 101 like kGroup.
        fixed->setup(
            {{"areaId", engine::Value(engine::ValueMap{{"startingForest", engine::Value(3)}})},
             {"areaGroupId", engine::Value(engine::ValueMap{{"arusutoria", engine::Value(2)}})},
             {"questGroupId", engine::Value(engine::ValueMap{{"lessonQuest", engine::Value(101)}})}});
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = fixed->getAreaGroupIds().arusutoria;
        quest->selectAreaId = fixed->getAreaIds().startingForest;
        quest->questGroupId = fixed->getQuestGroupIds().lessonQuest;
        // Reverses what the base SetUp did. A finished section would not start anyway, and the
        // checks for zero tutorial/exec/start requests would then prove nothing.
        fixture::setSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0, false);
        server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    }
    // The base goes first because it removes the screen; the lesson's repository and ids are taken
    // away only when no screen can ask for them any more.
    void TearDown() override {
        PartyPartsTest::TearDown();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        ConfigBeginnerLessonFixedId::destroyInstance();
    }
    // The order counts: the guide rows are written first, then the current lesson is set, and only
    // then does updateGuideInfo pick the step from those rows. The guiding flag comes last and has
    // to be on before the screen opens. The id 1 given to the rows is the lesson set here.
    static void lesson(const std::vector<MBeginnerLessonGuide>& steps) {
        for (MBeginnerLessonGuide step : steps) {
            step.beginnerLessonId = 1;
            MBeginnerLessonGuideDao::updateEntity(step);
        }
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, 1, 0);
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    }
    // In these tests type 1 is a message guide, whose param is the unit id of its text, and type 2
    // is the arrow at the start button. The scene name must be the party screen's, since a step
    // belongs to one screen.
    static MBeginnerLessonGuide step(int seq, int type, int param = 0) {
        MBeginnerLessonGuide row;
        row.seq = seq;
        row.sceneId = "SCENE_QUEST_MEMBER";
        row.guideType = type;
        row.guideParam = param;
        return row;
    }
    // Counts the requests with exactly this path since the list was last cleared, which lets a
    // test tell one report from two.
    std::size_t sent(const char* path) {
        std::size_t n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // Finds the overlay by the lesson's tag. Overlays of the section tutorial have another tag or
    // none, so they do not count here.
    TutorialMessageParts* lessonParts() {
        return dynamic_cast<TutorialMessageParts*>(
            layer->getChildByTag(QuestMemberLayer::kBeginnerLessonTag));
    }
};

TEST_F(PartyLessonTest, TheLinesPlayInTurnThenTheStepIsReportedAndTheArrowFollows) {
    // The unit id 7001 has to agree with the param of the first step. The reply splits one text
    // into three lines, so the step is complete only after the third.
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"},)"
                     R"({"unitId":7001,"seqNo":2,"textString":"two"},)"
                     R"({"unitId":7001,"seqNo":3,"textString":"three"}]}})");
    lesson({step(1, 1, 7001), step(2, 2)});
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (parts = lessonParts()) != nullptr; }, 5s));
    EXPECT_EQ(parts->getLocalZOrder(), QuestMemberLayer::kGuideZOrder);
    // The report count is checked before each line is ended, so a report sent after the first or
    // second line would be caught. Comparing the overlay with the first pointer shows that the
    // lines change inside it and it is not rebuilt.
    for (int line = 1; line <= 3; ++line) {
        waitIdle();
        EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 0u) << "before line " << line << " ends";
        ASSERT_EQ(lessonParts(), parts) << "one overlay for every line";
        ASSERT_NE(parts->getMessageWnd(), nullptr);
        // The first tap shows the whole line, the next one ends it.
        for (int tap = 0; tap < 10 && !parts->getMessageWnd()->isDisplayedAll(); ++tap) {
            // The loop is limited to ten taps, so a window that never finishes its text makes the
            // test fail and not hang.
            parts->advanceMessage();
            frames(2);
        }
        parts->advanceMessage();
        frames(2);
    }
    // The arrow at the start button comes once the message step is reported, and is reported too.
    ASSERT_TRUE(pumpUntil(
        [&] {
            TutorialMessageParts* shown = lessonParts();
            // Two reports in all: one for the message step and one for the arrow step. Waiting for
            // the second together with the arrow avoids looking at the state in between, when only
            // the message has been reported.
            return sent("mission/beginner-lesson/guideSeq") == 2 && shown && shown->getGuideArrow(0);
        },
        5s));
    // Further frames after the goal was reached show that nothing else happens: no third report,
    // and no overlay that disappears by itself.
    frames(10);
    waitIdle();
    ASSERT_NE(lessonParts(), nullptr) << "the arrow stays until the start is tapped";
    EXPECT_NE(lessonParts()->getGuideArrow(0), nullptr);
    EXPECT_FALSE(lessonParts()->isWindowVisible());
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 2u);
    EXPECT_EQ(sent("tutorial/exec/start"), 0u) << "the lesson takes the place of the section tutorial";
}

// On the challenge's party every lesson step starts by taking the lines' overlay away; its
// arrow step is the section tutorial's arrow, untagged, with the screen waiting on it.
TEST_F(PartyLessonTest, TheChallengesArrowStepIsAFreshSectionArrow) {
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"}]}})");
    // The same two steps as on the ordinary party, here on QuestMemberLayer_Ultimate, which ends
    // the first overlay where the ordinary party keeps the lesson's tag on it.
    lesson({step(1, 1, 7001), step(2, 2)});
    fillDeck({{}});
    layer = openScreen<QuestMemberLayer_Ultimate>(QuestMemberLayer_Ultimate::kLayout);
    ASSERT_NE(layer, nullptr);
    TutorialMessageParts* lines = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (lines = lessonParts()) != nullptr; }, 5s));
    waitIdle();
    for (int tap = 0; tap < 10 && !lines->getMessageWnd()->isDisplayedAll(); ++tap) {
        lines->advanceMessage();
        frames(2);
    }
    lines->advanceMessage();
    // The arrow carries no lesson tag on this screen, so it is searched for among the children by
    // class and by its having an arrow. Up to its appearance the lambda gives null, which the wait
    // below relies on.
    const auto arrow = [&]() -> TutorialMessageParts* {
        for (engine::Node* child : layer->getChildren())
            if (auto* parts = dynamic_cast<TutorialMessageParts*>(child); parts && parts->getGuideArrow(0))
                return parts;
        return nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return sent("mission/beginner-lesson/guideSeq") == 2 && arrow(); }, 5s));
    // The pointer to the lines' overlay is not used any more from here on, because that object has
    // been removed; the lookup by tag shows it.
    EXPECT_EQ(lessonParts(), nullptr) << "the lines' overlay has gone";
    TutorialMessageParts* shown = arrow();
    EXPECT_NE(shown->getTag(), QuestMemberLayer::kBeginnerLessonTag);
    EXPECT_EQ(shown->getLocalZOrder(), QuestMemberLayer::kGuideZOrder);
    // The cast turns the screen's pointer into that of its IWaitManager base. With several bases
    // the two can have different addresses, so both sides are compared as the same type.
    EXPECT_EQ(shown->getWaitManager(), static_cast<IWaitManager*>(layer));
    EXPECT_FALSE(shown->isWindowVisible());
    EXPECT_EQ(sent("tutorial/exec/start"), 0u);
}

TEST_F(PartyLessonTest, AMessageGuideWithoutTextShowsAndReportsNothing) {
    // The param 0 names no text. The step must then neither load a text nor open an overlay nor
    // report itself, and the section tutorial must not fill the gap either.
    lesson({step(1, 1, 0)});
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    frames(10);
    waitIdle();
    EXPECT_EQ(lessonParts(), nullptr);
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 0u);
    EXPECT_EQ(sent("load/data/storyText"), 0u);
    EXPECT_EQ(sent("tutorial/exec/start"), 0u);
}

// The puzzle mission's section tutorial: its overlay (tag 102) plays the section's lines, its
// end asks for the finish and the finish reply takes it away; a section that cannot play
// takes its overlay away at once.
TEST_F(PartyPartsTest, ThePuzzleMissionSectionOverlayEndsWithItsFinishOrAtOnceWithoutLines) {
    ConfigQuest::getInstance()->isPuzzleMission = true;
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    waitIdle();
    // Looked up by tag each time, because the test follows the overlay as it appears, is replaced
    // and goes.
    const auto overlay = [&] { return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(102)); };
    const auto finishes = [&] {
        std::size_t n = 0;
        for (const std::string& path : server->apiPaths())
            n += path == "tutorial/exec/finish" ? 1 : 0;
        return n;
    };
    ASSERT_EQ(overlay(), nullptr);

    // No lines for the section: the overlay goes and nothing is finished.
    MTutorialDao::destroyInstance();
    // The overlay exists at once after the call and is taken away only in later frames, so both
    // states can be checked. With the tutorial table just emptied no section can be found for it.
    layer->setPuzzleMissionSectionTutorialParts(0);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getLocalZOrder(), QuestMemberLayer::kGuideZOrder);
    ASSERT_TRUE(pumpUntil([&] { return overlay() == nullptr; }, 5s));
    waitIdle();
    EXPECT_EQ(finishes(), 0u);

    // The row is written for both scene ids, so the section is found whether the screen looks it
    // up as the ordinary party or as the puzzle mission's. The cast to int lets the ids be used as
    // plain numbers for the lookup.
    for (const int scene :
         {static_cast<int>(SCENE_QUEST_MEMBER), static_cast<int>(SCENE_PUZZLE_MISSION_MEMBER)}) {
        MTutorial row;
        row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(scene, 0);
        row.storyUnitId = 9101;
        MTutorialDao::updateEntity(row);
    }
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9101,"seqNo":1,"textString":"one"}]}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    layer->setPuzzleMissionSectionTutorialParts(0);
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return parts->isWindowVisible(); }, 5s));
    // Taps until the window closes, at most twenty times. One line needs up to two taps, one to
    // show it whole and one to end it, so the limit is reached only when something is stuck.
    for (int i = 0; i < 20 && parts->isWindowVisible(); ++i) {
        parts->advanceMessage(); // as a tap does
        frames(2);
    }
    EXPECT_FALSE(parts->isWindowVisible());
    EXPECT_EQ(overlay(), parts) << "the overlay waits for the finish";
    // The finish as the ended section asks for it under the puzzle mission's party screen.
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PUZZLE_MISSION_MEMBER, layer, 0);
    ASSERT_TRUE(pumpUntil([&] { return finishes() == 1 && overlay() == nullptr; }, 5s));
    MTutorialDao::destroyInstance();
}

// Adds the repetition tickets to the party fixture. The number that can be used is bounded twice,
// by the tickets owned and by what is left of the daily limit, and each test chooses its numbers
// so that one bound decides.
class TicketTest : public PartyPartsTest {
protected:
    // Tickets allowed 3 a day, one used today, the given number owned.
    void tickets(int owned, int limit = 3, int used = 1, int playCost = 10) {
        // This writes the group row without a restriction, so a test that calls restriction has to
        // settle the order of the two. The call belongs before open, since the panel is filled
        // while the screen builds.
        group(0, limit, playCost);
        MItem ticket;
        ticket.itemId = 900;
        ticket.itemType = 22;
        MItemDao::updateEntity(ticket);
        TUserItem mine;
        mine.accountId = kAccount;
        mine.itemId = 900;
        mine.num = owned;
        TUserItemDao::updateEntity(mine);
        TQuestGroupStatus status;
        status.accountId = kAccount;
        status.questGroupId = kGroup;
        // What is left for today is the limit less this count. The default values give 3 - 1 = 2.
        status.usedTicketCount = used;
        TQuestGroupStatusDao::updateEntity(status);
    }
};

// Five tickets are owned but only two may still be used, so the daily remainder is the bound here.
// The stamina shown is the play cost times the tickets plus one: 10 with none, 20 with one. The
// label for the remainder runs 1, then 0.
TEST_F(TicketTest, ThePanelCountsAndCapsTheTickets) {
    tickets(5);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(layer->getNodeVisible("node_repetition_ticket_info"));
    EXPECT_FALSE(layer->getNodeVisible("node_quest_info"));
    EXPECT_EQ(layer->getText("txt_repetition_ticket_level_value"), "12");
    EXPECT_EQ(layer->getText("txt_repetition_ticket_hp_value"), "10");
    EXPECT_FALSE(layer->getBtnEnable("btn_repetition_ticket_minus"));

    press("btn_repetition_ticket_plus");
    EXPECT_EQ(layer->getText("txt_repetition_ticket_hp_value"), "20");
    EXPECT_EQ(layer->getText("txt_repetition_ticket_used"), "1");
    press("btn_repetition_ticket_plus");
    EXPECT_EQ(testsupport::TestAccess::ticketUseCountOf(*layer), 2);
    EXPECT_EQ(layer->getText("txt_repetition_ticket_used"), "0");
    EXPECT_FALSE(layer->getBtnEnable("btn_repetition_ticket_plus")) << "today's remainder reached";
    // press calls the handler even though the button is disabled, so this shows that the handler
    // keeps the bound itself and not only by means of the button.
    press("btn_repetition_ticket_plus");
    EXPECT_EQ(testsupport::TestAccess::ticketUseCountOf(*layer), 2);
    press("btn_repetition_ticket_minus");
    EXPECT_EQ(testsupport::TestAccess::ticketUseCountOf(*layer), 1);
    EXPECT_TRUE(layer->getBtnEnable("btn_repetition_ticket_plus"));
}

// With a limit of 150 and none used there would be plenty left, so the grey plus comes from owning
// no ticket. The limit label stops at 99, whatever the real number.
TEST_F(TicketTest, LargeCountsAreCappedAndNoOwnedTicketsGreyThePlus) {
    tickets(0, 150, 0);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getText("txt_repetition_ticket_limit"), "99");
    EXPECT_EQ(layer->getText("txt_repetition_ticket_owned"), "0");
    EXPECT_FALSE(layer->getBtnEnable("btn_repetition_ticket_plus"));
}

// Two tickets and the run itself make three plays: 3 * 40 = 120 stamina. From 5, two potions at 50
// each lead to 105, which is still short, and one recovery by coins leads to 155. The popups
// therefore have to come in this order, items before coins, and each is offered only after the one
// before was accepted.
TEST_F(TicketTest, AStartWithTicketsWalksThroughItemsThenCoins) {
    tickets(5, 3, 0, 40); // two tickets: 120 stamina
    MItem potion;
    potion.itemId = 30;
    potion.itemType = 10;
    MItemDao::updateEntity(potion);
    TUserItem potions;
    potions.accountId = kAccount;
    potions.itemId = 30;
    potions.num = 2;
    TUserItemDao::updateEntity(potions);
    TCoin wallet;
    wallet.accountId = kAccount;
    wallet.coin = 100;
    TCoinDao::updateEntity(wallet);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    press("btn_repetition_ticket_plus");
    press("btn_repetition_ticket_plus");
    server->clearRequests();
    press("btn_start");
    CommonDoubleButtonPopup* confirm = popupNamed(kTicketConfirmPopup);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getText("txt_stamina_num"), "120");
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer))
        << "nothing starts before the confirmation";
    // The items and coins popups share one name. accept waits until a popup is gone, so the lookup
    // after it finds the next one and not the one just answered.
    ASSERT_TRUE(accept(confirm));

    CommonDoubleButtonPopup* items = popupNamed(kStaminaRecoverPopup);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getText("txt_stamina_after"), " 105");
    ASSERT_TRUE(accept(items));
    // Both potions are used, because one would give only 55 of the 120.
    EXPECT_EQ(testsupport::TestAccess::recoveryItemCountOf(*layer), 2);

    CommonDoubleButtonPopup* coins = popupNamed(kStaminaRecoverPopup);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getText("txt_stamina_after"), " 155");
    ASSERT_TRUE(accept(coins));
    EXPECT_EQ(testsupport::TestAccess::recoveryCoinCountOf(*layer), 1);
    // The controls stay off once the start is under way. The three numbers below are what the
    // start hands over through ConfigQuest, so they must be stored before it goes out.
    EXPECT_FALSE(testsupport::TestAccess::controlsEnabledOf(*layer)) << "the start went on";
    EXPECT_EQ(ConfigQuest::getInstance()->useTicketNum, 2);
    EXPECT_EQ(ConfigQuest::getInstance()->useStaminaItemNum, 2);
    EXPECT_EQ(ConfigQuest::getInstance()->useCoinToStaminaNum, 1);
}

// The same 120 stamina against 5, but with no potions and no coin row. The recovery popup must not
// appear; the screen shows its two-button popup instead, whose second button, index 1, leads to
// the shop.
TEST_F(TicketTest, AShortageWithNothingToRecoverOffersTheCoinShop) {
    tickets(5, 3, 0, 40);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    press("btn_repetition_ticket_plus");
    press("btn_repetition_ticket_plus");
    press("btn_start");
    ASSERT_TRUE(accept(popupNamed(kTicketConfirmPopup)));
    EXPECT_EQ(popupNamed(kStaminaRecoverPopup), nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels().size(), 2u);
    frames(10);
    layer->getCurrentPopup()->pressButton(1);
    EXPECT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_COIN});
    const std::vector<std::string> sent = server->apiPaths();
    // Other requests may have been sent on the way, so only the start is counted and the list is
    // not required to be empty.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "quest/play/start"), 0) << "nothing was spent";
}

TEST_F(TicketTest, ClosingTheConfirmationStartsNothing) {
    tickets(5);
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    press("btn_repetition_ticket_plus");
    press("btn_start");
    CommonDoubleButtonPopup* confirm = popupNamed(kTicketConfirmPopup);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return confirm->getState() == PelmoraPopupBase::kOpen; }, 2s));
    // Closing is tried on a fully opened popup. Afterwards no recovery is offered, the controls
    // are on, and the one chosen ticket is still chosen, so the player can go on from the same
    // state.
    confirm->onClickedCloseButton(nullptr, PartsBase::kTouchUpInside);
    frames(20);
    EXPECT_EQ(popupNamed(kStaminaRecoverPopup), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::controlsEnabledOf(*layer));
    EXPECT_EQ(testsupport::TestAccess::ticketUseCountOf(*layer), 1);
}

TEST_F(PartyPartsTest, AutomaticBuildingSavesAndRemembersTheChoice) {
    fillDeck({{}, {}});
    TUserDeck d = TUserDeckCustomDao::selectByDeckNo(1);
    // The deck is cut to one card while the player still owns two, so automatic building has a
    // card to add. The growth from one to two is what shows that the new deck arrived.
    d.deckCardList.resize(1);
    TUserDeckDao::updateEntity(d);
    ASSERT_NE(open(), nullptr);
    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    press("btn_auto_deck");
    auto* popup =
        dynamic_cast<PrinceAutoSelectPopup*>(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag));
    ASSERT_NE(popup, nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag), nullptr) << "the back key closes it";

    press("btn_auto_deck");
    // Fetched anew, because the first popup was closed by the back key and its pointer no longer
    // leads to a living popup.
    popup = dynamic_cast<PrinceAutoSelectPopup*>(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag));
    ASSERT_NE(popup, nullptr);
    // The popup keeps its choice in the visibility of the marks, so setting them stands for the
    // player's taps. Prince on and memory off is expected back from the options as the pair (true,
    // false).
    popup->setNodeVisible("_checkPrince", true);
    popup->setNodeVisible("_checkMemory", false);
    popup->btnEvent(popup->getObject("_okButton"), PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag), nullptr);
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getAutoEditTarget(), std::make_pair(true, false));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
    // The save is applied when the reply comes, so the screen's own deck list is polled. The table
    // is checked after it, since both have to hold the new deck.
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::deckListOf(*layer)[0].deckCardList.size() == 2; }, 5s));
    EXPECT_EQ(TUserDeckCustomDao::selectByDeckNo(1).deckCardList.size(), 2u);
}

// With both marks off there is nothing to build. Pressing OK still closes the popup, but no deck
// may be saved.
TEST_F(PartyPartsTest, AutomaticBuildingWithNoMarkSendsNothing) {
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    press("btn_auto_deck");
    auto* popup =
        dynamic_cast<PrinceAutoSelectPopup*>(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag));
    ASSERT_NE(popup, nullptr);
    popup->setNodeVisible("_checkPrince", false);
    popup->setNodeVisible("_checkMemory", false);
    server->clearRequests();
    popup->btnEvent(popup->getObject("_okButton"), PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getChildByTag(QuestMemberLayer::kOptionPopupTag), nullptr);
    waitIdle();
    EXPECT_TRUE(server->apiPaths().empty());
}

TEST_F(PartyPartsTest, APuzzleMissionStartWithoutOrbsOffersTheRecoveryOnce) {
    fillDeck({{1, 3}});
    // Cost and coins are equal, which is the edge case: 10 of 10 must count as enough and lead to
    // the confirmation, not to the shortage popup.
    config("recovery_orb_cost_amount", "10");
    TCoin coin;
    coin.accountId = kAccount;
    coin.coin = 10;
    TCoinDao::updateEntity(coin);
    ASSERT_NE(open(), nullptr);
    server->setReply("scoremode/orb/recovery", R"({"status":0,"result":{"coin":0}})");
    TAccount account = TAccountDao::selectById(kAccount);
    account.orb = 1;
    TAccountDao::updateEntity(account);
    // One orb is enough for a start, so the method returns false and shows nothing. A return of
    // true means that a popup was opened and the start has to wait.
    EXPECT_FALSE(layer->showOrbLackPopup()) << "an orb left: the start goes on";
    account.orb = 0;
    TAccountDao::updateEntity(account);
    server->clearRequests();
    ASSERT_TRUE(layer->showOrbLackPopup());
    // The offer is added beside the screen, or in the screen itself when it has no parent, and the
    // lookup follows the same choice.
    engine::Node* parent = layer->getParent() ? layer->getParent() : layer;
    auto* offer = dynamic_cast<ScoreModeOrbCurePopup*>(parent->getChildByName(kOrbCurePopup));
    ASSERT_NE(offer, nullptr);
    offer->btnEvent(offer->getObject("btn_right"), PartsBase::kTouchUpInside);
    // Exactly the cost: the confirmation, whose answer sends the recovery once.
    auto* remind = dynamic_cast<CommonRemindPopup*>(findByName(parent, "pelmora-popup-CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The flag is on from the answer until the reply. Exactly one recovery request in the end, and
    // no mission start, show that the recovery does not start the game by itself.
    EXPECT_TRUE(testsupport::TestAccess::orbCurePendingOf(*layer));
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::orbCurePendingOf(*layer); }, 3s));
    const std::vector<std::string> paths = server->apiPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "scoremode/orb/recovery"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "puzzlemission/play/start"), 0);
}

// Too few coins for the recovery: the shortage popup counts paid and free coins together, names
// the paid ones apart, and its right button leads to the coin shop.
TEST_F(PartyPartsTest, AnOrbRecoveryShortOfCoinsCountsPaidAndFreeAndLeadsToTheCoinShop) {
    fillDeck({{1, 3}});
    config("recovery_orb_cost_amount", "50");
    TCoin coin;
    coin.accountId = kAccount;
    // The total is 20 + 10 = 30 against a cost of 50. The expected line is built from 50, 30 and
    // 20: the cost, the sum and the paid coins.
    coin.coin = 20;
    coin.fCoin = 10;
    TCoinDao::updateEntity(coin);
    ASSERT_NE(open(), nullptr);
    TAccount account = TAccountDao::selectById(kAccount);
    account.orb = 0;
    TAccountDao::updateEntity(account);
    ASSERT_TRUE(layer->showOrbLackPopup());
    engine::Node* parent = layer->getParent() ? layer->getParent() : layer;
    auto* offer = dynamic_cast<ScoreModeOrbCurePopup*>(parent->getChildByName(kOrbCurePopup));
    ASSERT_NE(offer, nullptr);
    server->clearRequests();
    offer->btnEvent(offer->getObject("btn_right"), PartsBase::kTouchUpInside);
    GachaPopupBase* shortage = testsupport::findOfClass<GachaPopupBase>(parent);
    ASSERT_NE(shortage, nullptr);
    // The label texts are gathered from the whole popup and searched, so the test does not depend
    // on which label holds which line.
    std::vector<std::string> texts;
    testsupport::labelTexts(shortage, texts);
    auto* lang = CCINIParserManager::getInstance();
    for (const std::string& line :
         {lang->getCNLang("01252"), PelmoraFormat::format(lang->getCNLang("01253"), 50, 30, 20)})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    manager->types.clear();
    shortage->btnEvent(shortage->getObject("btn_right"), PartsBase::kTouchUpInside);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_COIN});
    waitIdle();
    EXPECT_TRUE(server->apiPaths().empty()) << "nothing is spent";
}

// The boost choice starts empty and its start takes the chosen boosts (none here) into the
// quest before the battle start goes out.
TEST_F(PartyPartsTest, TheBoostChoiceStoresItsSelectionAndStartsTheBattle) {
    fillDeck({{1, 3}});
    ASSERT_NE(open(), nullptr);
    // A boost is entered beforehand to show that opening the choice empties the list. It is
    // entered a second time before the start, to show that the start overwrites it with the
    // popup's own, empty, selection.
    ConfigQuest::getInstance()->setBonusEffectIdList({5});
    ASSERT_TRUE(layer->showBoostItemSelectPopup());
    EXPECT_TRUE(ConfigQuest::getInstance()->getBonusEffectIdList().empty());
    auto* boost = dynamic_cast<EventPuzzleMissionBoostItemSelectPopup*>(
        layer->getChildByName(EventPuzzleMissionBoostItemSelectPopup::kNodeName));
    ASSERT_NE(boost, nullptr);
    ASSERT_TRUE(boost->callbackOnStart);
    ConfigQuest::getInstance()->setBonusEffectIdList({5});
    server->clearRequests();
    boost->callbackOnStart(boost);
    EXPECT_TRUE(ConfigQuest::getInstance()->getBonusEffectIdList().empty());
    ASSERT_TRUE(pumpUntil([&] { return !server->apiPaths().empty(); }, 3s)) << "no start was sent";
    const std::string first = server->apiPaths().front();
    // The start may first deal with the supporter, so either path is accepted as the first
    // request.
    EXPECT_TRUE(first == "quest/play/support" || first == "quest/play/start") << first;
}

// The puzzle-mission panel follows the still status of the event being played.
TEST_F(PartyPartsTest, ThePuzzleMissionPanelFollowsTheStillStatus) {
    fillDeck({{}});
    // The still id being played is 4, so a status for 9 says nothing and the panel stays. For 4,
    // all missions cleared hides the panel even with mission 3 chosen. Without that flag, only a
    // shut still with no mission hides it; status 1 or a chosen mission is enough to keep it.
    struct Case {
        const char* name;
        const char* still; // the reply's still status map
        int missionId;
        bool shown;
    } cases[] = {
        {"no still status", "{}", 0, true},
        {"another still", R"({"status":0,"puzzleEventStillId":9,"allMissionClearFlg":1})", 0, true},
        {"every mission cleared", R"({"status":1,"puzzleEventStillId":4,"allMissionClearFlg":1})", 3, false},
        {"not cleared yet", R"({"status":1,"puzzleEventStillId":4,"allMissionClearFlg":0})", 3, true},
        {"still shut, no mission", R"({"status":0,"puzzleEventStillId":4})", 0, false},
        {"still shut, a mission", R"({"status":0,"puzzleEventStillId":4})", 3, true},
        {"still open, no mission", R"({"status":1,"puzzleEventStillId":4})", 0, true},
    };
    for (const Case& c : cases) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->isPuzzleMission = true;
        quest->setPuzzleMissionId(c.missionId);
        ConfigEvent* event = ConfigEvent::getInstance();
        // The status is put in the shape of the server's reply, and the id being played is set
        // after it. Both are entered before the screen opens and the mission cell is set up again.
        event->setupPuzzleEventStillData(
            engine::ValueMap{{"puzzleEventStillStatusDto",
                              engine::Value(CCJSONConverter::getInstance()->dictionaryFrom(c.still))}});
        event->setPuzzleEventStillId(4); // the still being played
        ASSERT_NE(open(), nullptr) << c.name;
        testsupport::TestAccess::setupMissionCellOf(*layer);
        engine::Node* cell = layer->getObject("ccb_mission");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isVisible(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_TRUE(layer->getObject("node_mission")->isVisible()) << c.name;
        }
        layer->removeFromParent();
        layer = nullptr;
    }
}

// The mission row decides between the reminder and the mission's own panel: an id the master
// does not hold is no mission.
TEST_F(PartyPartsTest, ThePuzzleMissionPanelShowsTheMissionRowOrTheReminder) {
    fillDeck({{}});
    MPuzzleMissionHint hint;
    hint.puzzleMissionHintId = 2;
    MPuzzleMissionHintDao::updateEntity(hint);
    for (std::int64_t target : {50, 12345}) {
        MPuzzleMission m;
        // Mission 3 has the target 50 and mission 4 the target 12345. Id 9 is never written, which
        // gives the case of a mission the master lacks.
        m.puzzleMissionId = target == 50 ? 3 : 4;
        m.descText = "Beat it";
        m.targetValue = target;
        m.recordingType = 2;
        m.pieceType = 1;
        m.puzzleMissionHintId = 2;
        MPuzzleMissionDao::updateEntity(m);
    }
    const struct {
        const char* name;
        int missionId;
        const char* timeline;
        const char* needed; // "" when the cell shows no progress
    } cases[] = {
        {"no mission", 0, "remind_member", ""},
        {"a mission the master lacks", 9, "remind_member", ""},
        {"a mission", 3, "information_member", "7/50"},
        {"a mission past 9999", 4, "information_member", "7\n/12345"},
    };
    for (const auto& c : cases) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->isPuzzleMission = true;
        quest->setPuzzleMissionId(c.missionId);
        ConfigEvent::getInstance()->puzzleMissionProgressAmount = 7;
        ASSERT_NE(open(), nullptr) << c.name;
        testsupport::TestAccess::setupMissionCellOf(*layer);
        auto* cell = dynamic_cast<MissionEventCell*>(layer->getObject("ccb_mission"));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->isVisible()) << c.name;
        // The name can be null while no sequence runs, and comparing it as a string would not
        // report that clearly, so it is checked first.
        const char* running = cell->getAnimationManager()->getRunningSequenceName();
        ASSERT_NE(running, nullptr) << c.name;
        EXPECT_STREQ(running, c.timeline) << c.name;
        const bool shown = *c.needed != '\0';
        EXPECT_EQ(cell->getNodeVisible("node_hint"), shown) << c.name;
        EXPECT_EQ(cell->getNodeVisible("node_whole_event"), shown) << c.name;
        if (shown) {
            auto* needed = dynamic_cast<engine::Label*>(cell->getObject("txt_needed_point"));
            ASSERT_NE(needed, nullptr);
            EXPECT_EQ(needed->getString(), c.needed) << c.name;
        }
        layer->removeFromParent();
        layer = nullptr;
    }
    // Neither table is covered by clearTables, and a mission left here could turn a later test's
    // reminder into a mission.
    MPuzzleMissionDao::getInstance()->resetEntities(nullptr, false, false);
    MPuzzleMissionHintDao::getInstance()->resetEntities(nullptr, false, false);
}

// The popups the back key closes before the screen's own back: each one goes, the screen stays.
TEST_F(PartyPartsTest, TheBackKeyClosesTheOpenPopupBeforeLeaving) {
    fillDeck({{}});
    MMemoryPiece master;
    master.memoryPieceId = 300;
    MMemoryPieceDao::updateEntity(master);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 7000;
    piece.memoryPieceId = 300;
    TUserMemoryPieceDao::updateEntity(piece);
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* label;
        std::function<engine::Node*()> add;
    };
    // Each entry opens its popup and returns the node, or null when it did not open. The hint is
    // built by hand and so needs its own name and closing callback; the others go through the
    // screen's methods. The orb case changes the account's orbs, which no entry after it depends
    // on.
    const std::vector<Case> cases = {
        {"mission hint",
         [&]() -> engine::Node* {
             EventHintPopup* hint = EventHintPopup::createMissionHint("Hint");
             if (!hint) return nullptr;
             hint->setName(EventHintPopup::kNodeName);
             hint->callbackOnClose = [](EventHintPopup* shown) { shown->removeFromParent(); };
             layer->addChild(hint, QuestMemberLayer::kPopupZOrder);
             return hint;
         }},
        {"memory-piece detail",
         [&]() -> engine::Node* {
             layer->showMemopiSimpleDetailPopup(static_cast<long>(piece.userMemoryPieceId), false);
             return layer->getChildByName(QuestMemberLayer::kMemopiDetailPopupName);
         }},
        {"memory-piece skill",
         [&]() -> engine::Node* {
             layer->showMemopiSkillPopup(static_cast<long>(piece.userMemoryPieceId));
             return layer->getChildByName(MemopiSkillPopup::kNodeName);
         }},
        {"orb recovery",
         [&]() -> engine::Node* {
             TAccount account = TAccountDao::selectById(kAccount);
             account.orb = 0;
             TAccountDao::updateEntity(account);
             if (!layer->showOrbLackPopup()) return nullptr;
             engine::Node* parent = layer->getParent() ? layer->getParent() : layer;
             return parent->getChildByName(kOrbCurePopup);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Holds a reference of its own, because the back key makes the popup leave its parent and
        // the wait below still has to ask it for one.
        engine::RefPtr<engine::Node> popup(c.add());
        ASSERT_NE(popup.get(), nullptr);
        // Gives the popup time to finish opening, since a key pressed during the opening might not
        // be taken.
        frames(30);
        layer->keyBackClicked(nullptr);
        EXPECT_TRUE(pumpUntil([&] { return popup->getParent() == nullptr; }, 3s));
        frames(5);
        EXPECT_FALSE(layer->getIsMovePage());
        EXPECT_TRUE(manager->types.empty()) << "the key went to the popup, not out of the screen";
    }
}

// A saved main deck refreshes the home screen's princes when they come from the deck, that is
// without favourites.
TEST_F(PartyPartsTest, AnAutomaticSaveOfTheMainDeckRebuildsTheHomePrincesWithoutFavourites) {
    for (const bool favourite : {false, true}) {
        SCOPED_TRACE(favourite ? "with a favourite" : "without favourites");
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        if (favourite) {
            TUserFavoritePrince row;
            row.accountId = kAccount;
            row.seqNo = 1;
            TUserFavoritePrinceDao::updateEntity(row);
        }
        fillDeck({{}, {}});
        // Serves as a marker: the list is emptied when the home princes are rebuilt. An entry that
        // is still there after the save therefore shows that no rebuild took place, as is expected
        // with a favourite.
        ConfigMypage::getInstance()->cutinShownPrinceIds = {10001};
        ASSERT_NE(open(), nullptr);
        server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
        server->clearRequests();
        layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::PrinceAndMemory,
                                    ConfigSortPrince::AutoEditType(1), CardAttr(0));
        // Nothing has been waited for yet, so the save is still open at this point. The back key
        // must be refused now, and the flag checked after the reply shows that leaving becomes
        // possible again.
        layer->keyBackClicked(nullptr); // the save is on its way: no leaving that would lose it
        EXPECT_FALSE(layer->getIsMovePage());
        waitIdle();
        ASSERT_EQ(lastApiPath(), "card/deck/exec");
        EXPECT_FALSE(testsupport::TestAccess::deckSaveOnItsWayOf(*layer));
        frames(5);
        EXPECT_EQ(ConfigMypage::getInstance()->cutinShownPrinceIds.empty(), !favourite);
        layer->removeFromParent();
        layer = nullptr;
        engine::Director::getInstance()->mainLoop();
        // The loop opens a second screen, so the delegate of the removed one is cleared here as
        // TearDown does it at the end.
        ConfigQuest::getInstance()->setDelegate(nullptr);
    }
    TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
    ConfigMypage::destroyInstance();
}

} // namespace

namespace {
// Two decks loop over four pages, two of them copies without a cell: the page that comes on
// screen always carries the shown deck's party.
TEST_F(PartyPartsTest, WithTwoDecksEveryPageTurnedToShowsItsParty) {
    fillDeck({{}});
    TUserDeck second = TUserDeckCustomDao::selectByDeckNo(1);
    second.deckNo = 2;
    second.mainDeckFlg = 0;
    TUserDeckDao::updateEntity(second);
    ASSERT_NE(open(), nullptr);
    frames(30);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        LoopPageView* view = layer->getPageView();
        ASSERT_NE(view, nullptr);
        // The page is taken from the view and not from the screen's deck list, as the copies at
        // the ends exist only in the view. Its cell is found by the tag that the screen gives it.
        engine::Layout* page = view->getPage(view->getCurPageIndex());
        ASSERT_NE(page, nullptr);
        auto* cell = dynamic_cast<QuestMemberTableCell*>(page->getChildByTag(QuestMemberLayer::kCellTag));
        ASSERT_NE(cell, nullptr) << "an empty page on screen";
        // Four turns with two decks run over the indexes 0, 1, 0, 1, so the loop passes the end of
        // the view at least once and comes back to a shown party.
        EXPECT_EQ(testsupport::TestAccess::shownDeckIndexOf(*layer), turn % 2);
        view->scrollToPage(view->getCurPageIndex() + 1);
        frames(120);
    }
}
} // namespace

namespace {
// "btn_switch" swaps the skill and status views on a release inside or outside the button only.
TEST_F(PartyPartsTest, TheSwitchButtonTogglesTheViewsOnARelease) {
    fillDeck({{}});
    ASSERT_NE(open(), nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_switch"));
    ASSERT_NE(button, nullptr);
    // The first two events each flip the views, so the second brings back the state from before
    // the first. The event 1 is neither kind of release and has to leave them alone.
    const struct {
        unsigned int event;
        bool toggles;
    } cases[] = {{PartsBase::kTouchUpInside, true}, {PartsBase::kTouchUpOutside, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const bool status = layer->getObject("node_status_root")->isVisible();
        layer->btnEvent(button, c.event);
        // With the status view showing, a toggling event expects true != true, so hidden, and the
        // skill view true == true, so visible. Without a toggle both keep their state. The two
        // lines together also require that exactly one view shows at a time.
        EXPECT_EQ(layer->getObject("node_status_root")->isVisible(), status != c.toggles);
        EXPECT_EQ(layer->getObject("node_skill_root")->isVisible(), status == c.toggles);
    }
}
} // namespace
