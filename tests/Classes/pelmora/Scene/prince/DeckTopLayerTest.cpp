// The deck top against the fixture server: the deck opened from the parameter and kept
// while paging, the summary and its two warnings, the three saves with what they send and
// how a failure is undone, the ways out and the back key; the deck page's slot geometry
// and rows, the totals node and the automatic selection popup on their own.
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "engine/base/Clock.h"
#include "engine/events/Input.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"
#include "Classes/pelmora/parts/prince/DeckTopMembersLayout.h"
#include "Classes/pelmora/parts/prince/DeckTopPagingDisplay.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceListItemNode.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Touch.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/PackagedNetwork.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The skill and rename popups, by the names the deck top gives them.
constexpr const char* kPrinceSkillPopup = "pelmora-popup-PrinceSkillPopup";
constexpr const char* kDeckNamePopup = "pelmora-popup-DeckNameEditPopup";

using namespace std::chrono_literals;
// The decks written by deck() and the account row share this owner. Tests that need another cost
// limit or register status select the row by this id, change the copy and write it back, so the
// other columns keep what SetUp gave them.
constexpr std::int64_t kAccount = 100001;
// A success is status 0, here with an empty result, so what the tests find on the screen after a
// save comes from the client's own rows and not from the reply. The failure replies in these tests
// carry status 2 instead.
constexpr const char* kSaved = R"({"status":0,"result":{}})";

// Each test starts from the same rows: four decks of two princes, deck 1 being the main one. A
// test may rewrite rows before calling open(), then drives the layer through its public handlers
// or TestAccess and compares the label, the layer's own deck copies, the table and the server's
// request log. Decks are counted from 0 in deckIndex but from 1 in deckNo, so index 2 is "Deck 3".
class DeckTopTest : public screenfixture::ScreenRequestTest {
protected:
    // The tables are emptied before they are filled, so that rows left by another test cannot add
    // decks or princes to the counts checked here.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        // Five cards per deck is also the slot count the deck page tests rely on, both for the
        // empty slots they list and for the points they map.
        config("card_deck_max_cards_count", "5");
        config("card_deck_max_decks_count", "5");
        TAccount account;
        account.accountId = kAccount;
        // Each card costs 10, so the usual two-card deck costs 20 and stays well under this limit.
        // The warnings test lowers it to bring the cost popup up.
        account.attackCostLimit = 100;
        account.registerStatus = 1; // the first-run tutorial is over
        TAccountDao::updateEntity(account);
        for (std::int64_t id : {10001, 10002, 10003}) {
            MCard card;
            card.cardId = id;
            // Gives the three cards three different attributes: 10001 gets 1, 10002 gets 2 and
            // 10003 gets 3.
            card.attr = static_cast<int>(id - 10000);
            card.cost = 10;
            card.deckAssignType = 1;
            MCardDao::updateEntity(card);
        }
        // Six owned princes share three cards in turn: i = 1 gives 10001, i = 3 gives 10003, and i
        // = 4 gives (4 - 1) % 3 = 0, so 10001 again. The warnings test needs this pair, 5000000001
        // and 5000000004, as the same prince owned twice.
        for (int i = 1; i <= 6; ++i)
            prince(5000000000LL + i, 10001 + (i - 1) % 3);
        // The four decks hold the same two princes and differ by number, name and main flag only.
        // Tests that tell decks apart therefore look at the name or number, not at the members.
        for (int no = 1; no <= 4; ++no)
            deck(no, "Deck " + std::to_string(no), {5000000001LL, 5000000002LL}, no == 1);
        // The screen's section tutorial is over unless a test wants it.
        fixture::setSectionTutorialFinished(SCENE_DECK_TOP, 0, true);
    }
    void TearDown() override {
        // A test that takes the layer off itself must also set the pointer to null, or this would
        // call into a layer that may already be gone. The layer goes before the tables are emptied
        // and before the parameter, a member of the fixture, is destroyed.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        ScreenRequestTest::TearDown();
        ConfigTutorialState::destroyInstance();
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        ConfigSectionTutorial::destroyInstance();
        TTutorialDao::destroyInstance();
        MTutorialDao::destroyInstance();
    }
    // Covers the tables SetUp fills and no others. Favourite princes and the home screen's
    // ConfigMypage are not among them, so the tests that touch those put them back themselves.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void prince(std::int64_t userCardId, std::int64_t cardId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = 1;
        TUserCardDao::updateEntity(c);
    }
    // Writes one whole deck row. Tests call it again with a number already in use to put that deck
    // back or to change its members. An empty card list gives a deck with neither members nor
    // leader. Only the named row is written, so moving the main flag by hand takes one call for
    // each of the two decks.
    static void deck(int no, const std::string& name, const std::vector<std::int64_t>& cards, bool main) {
        TUserDeck d;
        d.accountId = kAccount;
        d.deckNo = no;
        d.deckName = name;
        d.mainDeckFlg = main ? 1 : 0;
        int slot = 0;
        for (std::int64_t id : cards) {
            TUserDeckCard c;
            // Slots are numbered from 1 without gaps, in the order of the list. The increment
            // comes before the leader test two lines down, so the first card has slot 1 and
            // becomes the leader.
            c.slotNo = ++slot;
            c.userCardId = id;
            c.leaderFlg = slot == 1 ? 1 : 0;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    // Loads the layer, hands it the parameter and puts it on the running scene. The deck check is
    // skipped by default, so no warning popup gets in the way of a test about something else; only
    // the warnings test passes its own value. Before a second call the earlier layer has to be
    // removed, because the parameter it was given is destroyed here.
    DeckTopLayer* open(int deckIndex, bool skipDeckCheck = true) {
        layer = dynamic_cast<DeckTopLayer*>(PartsBase::loadUI(DeckTopLayer::kLayout));
        if (!layer) return nullptr;
        parameter = std::make_unique<DeckTopLayerParameter>(deckIndex, skipDeckCheck);
        // The layer gets a plain pointer and writes back through it: paging changes deckIndex and
        // a drawing clears skipDeckCheck. The fixture therefore owns the object and keeps it while
        // the layer is on the scene, and the tests read the results from it.
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    // Pumps until the caption's hide has run the leave action.
    bool left() {
        // The list of scene types is not emptied here, so this waits only for the first scene
        // change of a test; with one already recorded it returns true at once.
        return pumpUntil([&] { return !manager->types.empty(); }, 3s);
    }
    // Gives null both for a name the layer does not know and for an object that is not a control
    // button.
    engine::ControlButton* button(const char* name) {
        return dynamic_cast<engine::ControlButton*>(layer->getObject(name));
    }
    // Joins the popup's name and its first text with a bar, or gives an empty string when no popup
    // is open. The expected values in the tests start with the bar, as the warning popups carry no
    // name.
    std::string popupName() {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        return popup && popup->isOpen() ? popup->getName() + "|" + popupText(popup) : "";
    }
    static std::string popupText(PelmoraPopupBase* popup) {
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // A reference to the selected row, not a copy. A test that wants to edit a deck copies it
    // first and writes the copy with updateEntity, as the leader test does.
    const TUserDeck& stored(int no) { return TUserDeckCustomDao::selectByDeckNo(no); }

    DeckTopLayer* layer = nullptr; // the running scene holds it
    std::unique_ptr<DeckTopLayerParameter> parameter;
};

// Index 2 opens deck 3, which is not the main deck, so the assign button shows and the main icon
// does not. Four decks give four pages.
TEST_F(DeckTopTest, OpensOnTheParametersDeckAndKeepsThePagedDeckInIt) {
    ASSERT_NE(open(2), nullptr);
    ASSERT_EQ(testsupport::TestAccess::userDecksOf(*layer).size(), 4u);
    EXPECT_EQ(layer->getText("_deckNameLabel"), "Deck 3");
    EXPECT_TRUE(layer->getNodeVisible("_assignMainButton"));
    EXPECT_FALSE(layer->getNodeVisible("_mainMemberIcon"));
    EXPECT_TRUE(layer->getNodeVisible("_prevDeckArrow"));
    EXPECT_EQ(layer->getLeaderUserCardId(), 5000000001LL);
    ASSERT_NE(layer->getPagingDisplay(), nullptr);
    EXPECT_EQ(layer->getPagingDisplay()->getPages().size(), 4u);

    // A turn to the next page, as the page view reports it: deck 4, then around to deck 1.
    for (int expected : {3, 0}) {
        layer->pageScrollStarted(1, 0);
        // The flag is up only between the start of a scroll and pageTurned. In between,
        // pageIndexChanged moves the deck: from index 2 to 3, then from 3 around to 0, where the
        // label reads "Deck 1".
        EXPECT_TRUE(layer->isDeckChanged());
        testsupport::TestAccess::pageIndexChanged(*layer, 2, 1);
        layer->pageTurned();
        EXPECT_FALSE(layer->isDeckChanged());
        EXPECT_EQ(parameter->deckIndex, expected);
        EXPECT_EQ(layer->getText("_deckNameLabel"), "Deck " + std::to_string(expected + 1));
    }
    // And back: from the first deck to the last.
    layer->pageScrollStarted(0, 1);
    // The second argument gives the direction: with 0 the deck steps back, so index 0 wraps round
    // to 3, the last of the four.
    testsupport::TestAccess::pageIndexChanged(*layer, 0, 0);
    layer->pageTurned();
    EXPECT_EQ(parameter->deckIndex, 3);
}

// With a single deck there is nothing to turn to: the arrows are hidden, and a page change
// reported all the same leaves the index at 0.
TEST_F(DeckTopTest, OneDeckHidesTheArrowsAndStaysOnIt) {
    TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    deck(1, "Only", {5000000001LL}, true);
    ASSERT_NE(open(0), nullptr);
    EXPECT_FALSE(layer->getNodeVisible("_prevDeckArrow"));
    EXPECT_FALSE(layer->getNodeVisible("_nextDeckArrow"));
    EXPECT_TRUE(layer->getNodeVisible("_mainMemberIcon"));
    layer->pageScrollStarted(1, 0);
    testsupport::TestAccess::pageIndexChanged(*layer, 0, 1);
    EXPECT_EQ(parameter->deckIndex, 0);
}

TEST_F(DeckTopTest, TheDeckWarningsShowOncePerDrawingUnlessSkipped) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> cards;
        // The decks of all cases cost 10 + 10 = 20. A limit of 19 is exceeded and warns with
        // 00864, while 20 is met exactly and does not. With a limit of 5 both warnings would
        // apply, and the one about the same prince is shown.
        int costLimit;
        bool skip;
        std::string text; // the popup's text id, empty for none
    };
    // Cards 5000000001 and 5000000004 are both card 10001.
    const std::vector<Case> cases = {
        {"same prince twice", {5000000001LL, 5000000004LL}, 100, false, "00863"},
        {"same prince wins over cost", {5000000001LL, 5000000004LL}, 5, false, "00863"},
        {"cost over the limit", {5000000001LL, 5000000002LL}, 19, false, "00864"},
        {"cost exactly at the limit", {5000000001LL, 5000000002LL}, 20, false, ""},
        {"skipped on the first drawing", {5000000001LL, 5000000004LL}, 100, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deck(1, "Deck 1", c.cards, true);
        // A copy of the row is changed and written back whole, so the register status stays 1 and
        // the first-run tutorial does not start in place of the check.
        TAccount account = TAccountDao::selectById(kAccount);
        account.attackCostLimit = c.costLimit;
        TAccountDao::updateEntity(account);
        ASSERT_NE(open(0, c.skip), nullptr);
        const std::string expected =
            c.text.empty() ? "" : "|" + CCINIParserManager::getInstance()->getCNLang(c.text.c_str());
        EXPECT_EQ(popupName(), expected);
        // The skip is used up by the first drawing: whatever value the case passed in, the
        // parameter holds false afterwards. That is why the same deck warns when it is drawn
        // again.
        EXPECT_FALSE(parameter->skipDeckCheck);
        if (c.skip) {
            // The next drawing of the same deck warns again.
            layer->showDeck(0);
            EXPECT_NE(popupName(), "");
        }
        // Takes the layer off and forgets it before the next case, because open() replaces the
        // parameter this layer still points to.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A rename is shown and stored before the server has answered, which is why the label and the
// table are read ahead of waitIdle. A name of blanks trims to nothing: it brings up the 00865
// popup, keeps the old name and sends no request.
TEST_F(DeckTopTest, RenameTrimsSendsAndRefusesAnEmptyName) {
    ASSERT_NE(open(1), nullptr);
    server->setReply("card/deck/exec", kSaved);
    layer->onClickedDeckNameEditButton(nullptr, 32);
    testsupport::TestAccess::applyNewDeckName(*layer, "  New name  ");
    EXPECT_EQ(layer->getText("_deckNameLabel"), "New name");
    EXPECT_EQ(stored(2).deckName, "New name");
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
    // A rename sends the whole deck, not the name alone: the members go in slot order with their
    // ids as strings, and a slot without a memory piece sends "0". The main deck id goes along
    // unchanged, here still 1 although deck 2 is the one renamed.
    EXPECT_EQ(lastBody(), R"({"deckList":[{"deckId":2,"deckName":"New name","memberList":[)"
                          R"({"userCardId":"5000000001","userMemoryPieceId":"0"},)"
                          R"({"userCardId":"5000000002","userMemoryPieceId":"0"}]}],"mainDeckId":1})");
    EXPECT_EQ(layer->getText("_deckNameLabel"), "New name");

    // The count is taken before the refused rename and compared after waitIdle, so a request that
    // went out a little late would still be noticed.
    const std::size_t sent = server->apiPaths().size();
    testsupport::TestAccess::applyNewDeckName(*layer, "   ");
    EXPECT_EQ(popupName(), "|" + CCINIParserManager::getInstance()->getCNLang("00865"));
    EXPECT_EQ(stored(2).deckName, "New name");
    waitIdle();
    EXPECT_EQ(server->apiPaths().size(), sent);
}

// The name lives in three places: the table, the label and the layer's own list of decks. A failed
// save has to take the new one out of all three, or the next drawing or save would bring it back.
TEST_F(DeckTopTest, AFailedRenameWritesTheOldNameBack) {
    ASSERT_NE(open(1), nullptr);
    server->setReply("card/deck/exec", R"({"status":2,"result":{}})");
    layer->onClickedDeckNameEditButton(nullptr, 32);
    testsupport::TestAccess::applyNewDeckName(*layer, "Broken");
    waitIdle();
    EXPECT_EQ(stored(2).deckName, "Deck 2");
    EXPECT_EQ(layer->getText("_deckNameLabel"), "Deck 2");
    EXPECT_EQ(testsupport::TestAccess::userDecksOf(*layer)[1].deckName, "Deck 2");
}

// A rename whose first send fails writes the old name back; the request still carries the new
// one, so a re-send that succeeds must leave the new name on the screen and in the table.
TEST_F(DeckTopTest, ARenameResentAfterAFailureKeepsTheNewName) {
    struct Case {
        const char* road;
        bool silent; // no answer: re-sent by itself; otherwise the error popup's Retry
    };
    const PackagedNetwork network(server->baseUrl());
    // The first road needs the player to press Retry, the second runs without a popup. Both start
    // from the same stored name and must end with the new name in the label, the layer's list and
    // the table.
    for (const Case& c : {Case{"the error popup's retry", false}, Case{"a silent re-send", true}}) {
        SCOPED_TRACE(c.road);
        // The first round leaves deck 2 named "Renamed". Without the old name back, the second
        // round would pass even if the rename did nothing.
        deck(2, "Deck 2", {5000000001LL, 5000000002LL}, false);
        ASSERT_NE(open(1), nullptr);
        // The number of saves is counted from zero in each round; requests of the round before
        // would otherwise reach the expected two too early.
        server->clearRequests();
        if (c.silent) {
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            // Only the first save is dropped. The reply set below is then what the second one
            // gets, so this road succeeds without any popup.
            drop.count = 1;
            server->setReply("card/deck/exec", kSaved);
            server->setFault("card/deck/exec", drop);
        } else {
            // The reply allows a retry, which puts a Retry button last in the popup. A status 2
            // with an empty result, as in the test above, is enough for the undo but says nothing
            // about retrying.
            server->setReply("card/deck/exec",
                             R"({"status":2,"result":{"errorCode":2,"errorMsg":"10024","retryAble":true,)"
                             R"("closeAble":true,"loginAble":false}})");
        }
        layer->onClickedDeckNameEditButton(nullptr, 32);
        testsupport::TestAccess::applyNewDeckName(*layer, "Renamed");
        if (!c.silent) {
            waitIdle();
            EXPECT_EQ(stored(2).deckName, "Deck 2") << "the failure writes the old name back";
            PelmoraPopupBase* popup = layer->getCurrentPopup();
            ASSERT_NE(popup, nullptr);
            const std::vector<std::string> labels = popup->getButtonLabels();
            ASSERT_FALSE(labels.empty());
            // The button is pressed by its index, so its label is checked first: if the order
            // changed, the test should stop here and not press something else.
            ASSERT_EQ(labels.back(), "Retry");
            // The good reply is in place before the button is pressed, so the re-sent request
            // cannot meet the failure again.
            server->setReply("card/deck/exec", kSaved);
            // Waits until the popup has finished opening, so that the press is not made while it
            // is still coming up.
            ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
            popup->pressButton(labels.size() - 1);
        }
        // Counts saves only, by path, so that another request of the screen does not pass for a
        // re-send.
        auto sends = [&] {
            std::size_t n = 0;
            for (const std::string& path : server->apiPaths())
                n += path == "card/deck/exec";
            return n;
        };
        // One failed send and one re-send make two. Waiting for the second before waitIdle matters
        // on the silent road, where nothing on the screen tells that the first attempt is over.
        ASSERT_TRUE(pumpUntil([&] { return sends() == 2; }, 10s));
        waitIdle();
        frames(5);
        EXPECT_EQ(layer->getText("_deckNameLabel"), "Renamed");
        EXPECT_EQ(testsupport::TestAccess::userDecksOf(*layer)[1].deckName, "Renamed");
        EXPECT_EQ(stored(2).deckName, "Renamed");
        server->clearFault("card/deck/exec");
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The flag moves from deck 1 to deck 3 in the table before the reply arrives. The request has an
// empty deck list and the new main deck id alone. The button and the icon are checked once the
// save has been answered.
TEST_F(DeckTopTest, MainDeckMovesTheFlagAndSendsNoDeckContent) {
    ASSERT_NE(open(2), nullptr);
    server->setReply("card/deck/exec", kSaved);
    layer->onClickedAssignMainButton(nullptr, 32);
    EXPECT_EQ(stored(1).mainDeckFlg, 0);
    EXPECT_EQ(stored(3).mainDeckFlg, 1);
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"deckList":[],"mainDeckId":3})");
    EXPECT_FALSE(layer->getNodeVisible("_assignMainButton"));
    EXPECT_TRUE(layer->getNodeVisible("_mainMemberIcon"));
}

// A new main deck changes the home screen's princes only when they come from it, that is
// without favourites: their cache is emptied then.
TEST_F(DeckTopTest, ANewMainDeckWithoutFavouritesRebuildsTheHomePrinces) {
    for (const bool favourite : {false, true}) {
        SCOPED_TRACE(favourite ? "with a favourite" : "without favourites");
        // Starts each round without favourites, so that only the branch below decides which of the
        // two cases is run.
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        if (favourite) {
            TUserFavoritePrince row;
            row.accountId = kAccount;
            row.seqNo = 1;
            TUserFavoritePrinceDao::updateEntity(row);
        }
        // A marker: the list must hold something before the save, or finding it empty afterwards
        // would prove nothing.
        ConfigMypage::getInstance()->cutinShownPrinceIds = {10001};
        ASSERT_NE(open(2), nullptr);
        server->setReply("card/deck/exec", kSaved);
        layer->onClickedAssignMainButton(nullptr, 32);
        waitIdle();
        // Without a favourite the list must be empty after the save, with one it must still hold
        // 10001; comparing with !favourite checks both in one line.
        EXPECT_EQ(ConfigMypage::getInstance()->cutinShownPrinceIds.empty(), !favourite);
        layer->removeFromParent();
        layer = nullptr;
        engine::Director::getInstance()->mainLoop();
        // The save has made deck 3 the main deck. Both rows are written again so that the next
        // round starts with deck 1 as main and has a change to make.
        deck(1, "Deck 1", {5000000001LL, 5000000002LL}, true);
        deck(3, "Deck 3", {5000000001LL, 5000000002LL}, false);
    }
    // Neither of these is covered by clearTables, so the favourite and the home screen's state
    // would reach the tests that follow.
    TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
    ConfigMypage::destroyInstance();
}

// Unlike a rename, a failed change of main deck is not undone in the rows. What waits for a
// successful answer is the emptying of the home screen's list: it still holds its entry after the
// failure and is empty after the retry.
TEST_F(DeckTopTest, AFailedMainDeckSaveKeepsTheChangedFlagsAndARetryMovesTheLeader) {
    ConfigMypage::getInstance()->cutinShownPrinceIds = {10001};
    ASSERT_NE(open(2), nullptr);
    server->setReply("card/deck/exec",
                     R"({"status":2,"result":{"errorCode":2,"errorMsg":"10024","retryAble":true,)"
                     R"("closeAble":true,"loginAble":false}})");
    layer->onClickedAssignMainButton(nullptr, 32);
    layer->keyBackClicked(nullptr); // the save is on its way: leaving now would lose its answer
    EXPECT_FALSE(layer->getIsMovePage());
    waitIdle();
    // The flags were changed before sending and stay so; the name is kept, the leader untouched.
    EXPECT_EQ(stored(3).deckName, "Deck 3");
    EXPECT_EQ(stored(3).mainDeckFlg, 1);
    EXPECT_EQ(stored(1).mainDeckFlg, 0);
    EXPECT_EQ(testsupport::TestAccess::userDecksOf(*layer)[2].mainDeckFlg, 1);
    EXPECT_FALSE(ConfigMypage::getInstance()->cutinShownPrinceIds.empty());

    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), "Retry");
    server->setReply("card/deck/exec", kSaved);
    // The requests are forgotten so that the wait after the press ends on the retried save and not
    // on the failed one, which is already in the log.
    server->clearRequests();
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    popup->pressButton(labels.size() - 1);
    ASSERT_TRUE(pumpUntil([&] { return !server->apiPaths().empty(); }, 5s));
    waitIdle();
    frames(5);
    // The retry sends the same request again: no deck content, and deck 3 as the main deck.
    EXPECT_EQ(lastBody(), R"({"deckList":[],"mainDeckId":3})");
    EXPECT_TRUE(ConfigMypage::getInstance()->cutinShownPrinceIds.empty())
        << "the retried save moves the leader";
    EXPECT_FALSE(layer->getNodeVisible("_assignMainButton"));
    EXPECT_TRUE(layer->getNodeVisible("_mainMemberIcon"));
    ConfigMypage::destroyInstance();
}

// The first way out locks the screen, so the second tap, the support edit button and the back
// arrow that follow add nothing. Only the bulk editor may be in the list, even after 30 more
// frames in which a second change could have come through.
TEST_F(DeckTopTest, WaysOutLockTheScreenExceptTheSupportDeck) {
    ASSERT_NE(open(0), nullptr);
    layer->onClickedDeckAtOnceButton(button("btn_deck_at_once"), 32);
    layer->onClickedDeckAtOnceButton(button("btn_deck_at_once"), 32); // locked: nothing more
    layer->onClickedSupportEditButton(button("btn_support_edit"), 32);
    layer->pressedBack(nullptr);
    ASSERT_TRUE(left());
    frames(30);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
    EXPECT_FALSE(button("btn_deck_at_once")->isEnabled());

    // The support deck does not look at the lock and goes at once.
    layer->onClickedSupportSet(nullptr, 32);
    // The bulk editor is still first in the list, so the support deck is looked for at the end. No
    // frames are run in between: this change is made within the call itself.
    EXPECT_EQ(manager->types.back(), SCENE_SUPPORT_TOP);
}

// A button whose centre lies under the global menu cannot be tapped: the menu takes the
// touch (the supporters button once opened the shop).
TEST_F(DeckTopTest, EveryButtonOfTheScreenLiesClearOfTheGlobalMenu) {
    ASSERT_NE(open(0), nullptr);
    frames(60); // the menu's slide in is over
    PelmoraGlobalMenu* menu = layer->getGlobalMenu();
    ASSERT_NE(menu, nullptr);
    // The menu's area in world coordinates, from its lower left corner and its content size. The
    // button centres are brought into the same coordinates below, as they belong to different
    // parents.
    const engine::Rect covered(menu->convertToWorldSpace(engine::Vec2(0, 0)), menu->getContentSize());
    // An area without height would contain no centre and the test would pass without checking
    // anything. The flag for the supporters button guards the walk in the same way.
    ASSERT_GT(covered.size.height, 0);
    std::vector<std::string> under;
    bool supportersWalked = false;
    // Goes through the whole tree below the layer and collects the names of buttons whose centre
    // is covered. It is a std::function because the body calls itself by name. Visibility is not
    // looked at, so a hidden button counts too.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        // The menu's own buttons lie inside its area by nature, so its branch is left out.
        if (node == menu) return;
        if (auto* control = dynamic_cast<engine::ControlButton*>(node)) {
            supportersWalked = supportersWalked || control->getName() == "btn_support_edit";
            const engine::Size& size = control->getContentSize();
            const engine::Vec2 centre =
                control->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
            if (covered.containsPoint(centre)) under.push_back(control->getName());
        }
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(layer);
    EXPECT_TRUE(supportersWalked);
    // Comparing with an empty list, and not just asking for emptiness, makes a failure print the
    // names of the covered buttons.
    EXPECT_EQ(under, std::vector<std::string>{});
}

// The layer's index 2 must reach the editor as deck number 3. The rest of the parameter shows an
// entry without a chosen slot: slot 0, no tab asked for, the prince tab in front and nothing
// backed up.
TEST_F(DeckTopTest, TheBulkEditorOpensOnTheShownDeck) {
    ASSERT_NE(open(2), nullptr);
    layer->onClickedDeckAtOnceButton(button("btn_deck_at_once"), 32);
    ASSERT_TRUE(left());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_SELECT_ATONCE});
    // This local name hides the fixture's parameter: it is the one handed to the next scene, kept
    // by the scene manager, while the fixture's belongs to the deck top.
    auto* parameter = dynamic_cast<DeckSelectAtOnceLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->deckNo, 3);
    EXPECT_EQ(parameter->slotNo, 0);
    EXPECT_FALSE(parameter->hasTab);
    EXPECT_TRUE(parameter->isPrinceTab);
    EXPECT_FALSE(parameter->isBackedUp);
}

// The long tap names a deck number and a slot number, both from 1. Decks hold two cards, so slot 3
// of deck 1 is empty, and there is no deck 9; neither opens anything. Deck 2, slot 2 gives
// 5000000002 although deck 1 is on the screen.
TEST_F(DeckTopTest, MemberLongTapOpensTheDetailThenTheSkillOrTheDetailScreen) {
    ASSERT_NE(open(0), nullptr);
    testsupport::TestAccess::princeLongTapped(*layer, 1, 3); // an empty slot
    testsupport::TestAccess::princeLongTapped(*layer, 9, 1); // no such deck
    EXPECT_EQ(layer->getChildByName(DeckTopLayer::kPrinceDetailPopupName), nullptr);

    testsupport::TestAccess::princeLongTapped(*layer, 2, 2); // any page, not only the one shown
    auto* popup =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(DeckTopLayer::kPrinceDetailPopupName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), DeckTopLayer::kPopupZOrder);
    EXPECT_EQ(popup->getUserCardId(), 5000000002LL);
    popup->invokeButtonEvent("btn_skill_detail");
    frames(2);
    EXPECT_EQ(layer->getChildByName(DeckTopLayer::kPrinceDetailPopupName), nullptr);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(kPrinceSkillPopup));
    ASSERT_NE(skills, nullptr);
    // The back key is sent once the popup is fully open. It must close that popup and leave the
    // screen alone, which getIsMovePage confirms.
    ASSERT_TRUE(pumpUntil([&] { return skills->getState() == PelmoraPopupBase::kOpen; }, 2s));
    layer->keyBackClicked(nullptr); // to the skill popup, not out of the screen
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(kPrinceSkillPopup); }, 2s));
    EXPECT_FALSE(layer->getIsMovePage());

    testsupport::TestAccess::princeLongTapped(*layer, 1, 1);
    popup =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(DeckTopLayer::kPrinceDetailPopupName));
    ASSERT_NE(popup, nullptr);
    popup->invokeButtonEvent("btn_detail");
    EXPECT_TRUE(layer->getIsMovePage());
    ASSERT_TRUE(left());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    // The detail screen is given the owned card's id, 5000000001, and not the card's own id,
    // 10001; two owned copies of one card would otherwise look the same to it.
    EXPECT_EQ(parameter->targetId, 5000000001LL);
    EXPECT_EQ(parameter->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    EXPECT_EQ(parameter->openReason, PrinceDetailLayerParameter::kOpenReasonNone);
}

// Follows the short detail of a memory piece through its three ends: giving way to the skill
// popup, being closed by the back key, and leaving for the detail screen. The master row and the
// owned row are tied by the memory piece id 40.
TEST_F(DeckTopTest, AMemoryPiecesShortDetailBearsTheSkillNameAndGivesWayToTheSkills) {
    MMemoryPiece master;
    master.memoryPieceId = 40;
    master.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(master);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 6000000001LL;
    piece.memoryPieceId = 40;
    TUserMemoryPieceDao::updateEntity(piece);
    ASSERT_NE(open(0), nullptr);
    // Looks the popup up again on each call. It is removed several times during the test, and a
    // pointer kept from before would no longer be valid.
    auto detail = [&] {
        return dynamic_cast<MemopiSimpleDetailPopup*>(
            layer->getChildByName(DeckTopLayer::kMemopiDetailPopupName));
    };
    layer->showMemopiSimpleDetailPopup(6000000001L);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getLocalZOrder(), DeckTopLayer::kPopupZOrder);
    detail()->invokeButtonEvent("btn_skill_detail");
    frames(2);
    EXPECT_EQ(detail(), nullptr);
    ASSERT_NE(dynamic_cast<MemopiSkillPopup*>(layer->getChildByName("pelmora-popup-MemopiPopup")), nullptr);

    // The back key reaches the short detail before the skill popup and the screen.
    layer->showMemopiSimpleDetailPopup(6000000001L);
    frames(10);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return detail() == nullptr; }, 2s));
    EXPECT_NE(layer->getChildByName("pelmora-popup-MemopiPopup"), nullptr);
    EXPECT_FALSE(layer->getIsMovePage());

    // Its detail button leaves for the memory piece's screen whatever the input lock says.
    layer->showMemopiSimpleDetailPopup(6000000001L);
    ASSERT_NE(detail(), nullptr);
    // Sets by hand the lock that a way out would set, to show that the detail button gets through
    // all the same.
    layer->setIsMovePage(true);
    detail()->invokeButtonEvent("btn_detail");
    ASSERT_TRUE(left());
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_MEMOPI_DETAIL});
}

// Deck 1 keeps its leader and deck 2 loses his flag but not his card, so the test shows that the
// button goes by the flag and not by who stands in slot 1. The changed row is written before the
// layer opens, because the layer works on its own list of decks.
TEST_F(DeckTopTest, LeaderSkillButtonOpensTheLeadersSkillsOnlyWithALeader) {
    TUserDeck leaderless = stored(2);
    for (TUserDeckCard& slot : leaderless.deckCardList)
        slot.leaderFlg = 0;
    TUserDeckDao::updateEntity(leaderless);
    ASSERT_NE(open(0), nullptr);
    layer->onClickedSkillOpenButton(nullptr, 32);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(kPrinceSkillPopup));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->getLocalZOrder(), DeckTopLayer::kPopupZOrder);
    // Removed by hand, so that finding no popup at the end can only mean that the second press
    // opened none.
    layer->removeChild(skills, true);

    layer->showDeck(1);
    ASSERT_EQ(layer->getLeaderUserCardId(), 0);
    layer->onClickedSkillOpenButton(nullptr, 32);
    EXPECT_EQ(layer->getChildByName(kPrinceSkillPopup), nullptr);
}

// Two passes through the popup: the back key closes it with nothing stored, and its OK button
// passes the text to the layer, which trims " Renamed " and saves it.
TEST_F(DeckTopTest, RenamePopupHandsItsTextOverAndTheBackKeyClosesIt) {
    ASSERT_NE(open(1), nullptr);
    server->setReply("card/deck/exec", kSaved);
    layer->onClickedDeckNameEditButton(nullptr, 32);
    auto* popup = dynamic_cast<DeckNameEditPopup*>(layer->getChildByName(kDeckNamePopup));
    ASSERT_NE(popup, nullptr);
    // The largest 32-bit signed value, so no sibling can have a higher order than this popup.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483647);
    EXPECT_EQ(popup->getText(), "Deck 2");
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 2s));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(kDeckNamePopup); }, 2s));
    EXPECT_FALSE(layer->getIsMovePage()) << "the key went to the popup";
    EXPECT_EQ(stored(2).deckName, "Deck 2");

    layer->onClickedDeckNameEditButton(nullptr, 32);
    popup = dynamic_cast<DeckNameEditPopup*>(layer->getChildByName(kDeckNamePopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 2s));
    popup->setText(" Renamed ");
    popup->onClickedOkButton(nullptr, 32);
    // Name and label have changed by the time the OK handler returns; the popup still has to close
    // and the request still has to be answered.
    EXPECT_EQ(stored(2).deckName, "Renamed");
    EXPECT_EQ(layer->getText("_deckNameLabel"), "Renamed");
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(kDeckNamePopup); }, 2s));
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
}

TEST_F(DeckTopTest, BackKeyClosesTheAutoSelectPopupBeforeLeaving) {
    ASSERT_NE(open(0), nullptr);
    layer->onClickedAutoEditButton(nullptr, 32);
    ASSERT_NE(dynamic_cast<PrinceAutoSelectPopup*>(layer->getChildByTag(DeckTopLayer::kOptionPopupTag)),
              nullptr);
    layer->onClickedAutoEditButton(nullptr, 32); // already open: only the sound
    // Looking a child up by its tag gives one popup even if two had been added, so the children
    // are counted by type.
    int popups = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PrinceAutoSelectPopup*>(child)) ++popups;
    EXPECT_EQ(popups, 1);
    layer->keyBackClicked(nullptr);
    // No frame is run between the key and this check: the popup is gone at once, unlike the others
    // here, which are waited for.
    EXPECT_EQ(layer->getChildByTag(DeckTopLayer::kOptionPopupTag), nullptr);
    frames(30);
    // After 30 frames no scene change has been recorded, so the first key was spent on the popup.
    // The second one finds none open and starts the way out.
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->getIsMovePage()) << "now the key leaves the screen";
}

// The section tutorial of the screen: its lines play on the overlay, the last one sends the
// finish, and the finish reply takes the overlay away.
TEST_F(DeckTopTest, TheSectionTutorialPlaysAndItsFinishFreesTheScreen) {
    const int id = ConfigTutorialState::getTutorialIdBySceneType(SCENE_DECK_TOP, 0);
    fixture::setSectionTutorialFinished(SCENE_DECK_TOP, 0, false);
    MTutorial row;
    row.tutorialId = id;
    // The unit number ties the tutorial to its lines: the story text reply below carries the same
    // 9002, which is how the overlay has something to play.
    row.storyUnitId = 9002;
    MTutorialDao::updateEntity(row);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9002,"seqNo":1,"textString":"decks"}]}})");
    // The reply names the same tutorial id the row was given, with status 1. The test for a failed
    // finish sends no such record and expects the tutorial to stay unfinished.
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{"tTutorialDto":{"tutorialId":)" +
                                                 std::to_string(id) + R"(,"tutorialStatus":1}}})");
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::sectionTutorialActiveOf(*layer));
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(DeckTopLayer::kTutorialTag));
            return parts && parts->isWindowVisible();
        },
        5s));
    EXPECT_EQ(parts->getLocalZOrder(), DeckTopLayer::kSectionTutorialZOrder);
    // The overlay is taken off the layer when the tutorial ends. This reference keeps the object
    // alive so that the loop may still ask for its parent and its window.
    engine::RefPtr<TutorialMessageParts> held(parts);
    // Steps through the lines until the window hides or the overlay is taken off. The limit of ten
    // keeps the test from hanging if a line never ends.
    for (int i = 0; i < 10 && parts->getParent() && parts->isWindowVisible(); ++i) {
        parts->advanceMessage();
        frames(5);
    }
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByTag(DeckTopLayer::kTutorialTag) == nullptr; }, 5s));
    EXPECT_EQ(lastApiPath(), "tutorial/exec/finish");
    EXPECT_TRUE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(id));

    // The screen works again: a main-deck save goes out.
    server->setReply("card/deck/exec", kSaved);
    layer->onClickedAssignMainButton(nullptr, 32);
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
}

// Once its lines are read the section overlay's window is hidden and takes no tap: a failed
// finish takes it off too, or it would cover the screen for good.
TEST_F(DeckTopTest, AFailedSectionFinishUncoversTheScreen) {
    const int id = ConfigTutorialState::getTutorialIdBySceneType(SCENE_DECK_TOP, 0);
    fixture::setSectionTutorialFinished(SCENE_DECK_TOP, 0, false);
    MTutorial row;
    row.tutorialId = id;
    row.storyUnitId = 9002;
    MTutorialDao::updateEntity(row);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9002,"seqNo":1,"textString":"decks"}]}})");
    server->setReply("tutorial/exec/finish", R"({"status":2,"result":{}})");
    ASSERT_NE(open(1), nullptr);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(DeckTopLayer::kTutorialTag));
            return parts && parts->isWindowVisible();
        },
        5s));
    engine::RefPtr<TutorialMessageParts> held(parts);
    // Only the window ends this loop, as the overlay is expected to be taken off later, by the
    // failed reply and not by the last line.
    for (int i = 0; i < 10 && parts->isWindowVisible(); ++i) {
        parts->advanceMessage();
        frames(5);
    }
    waitIdle();
    frames(5);
    EXPECT_EQ(lastApiPath(), "tutorial/exec/finish");
    EXPECT_EQ(layer->getChildByTag(DeckTopLayer::kTutorialTag), nullptr);
    // The screen is freed, but the tutorial does not count as done: removing the overlay and
    // marking the tutorial finished are separate results.
    EXPECT_FALSE(ConfigTutorialState::getInstance()->isSectionTutorialFinished(id));
}

// The tutorial is open, but neither a tutorial row nor story text is set up. The overlay must then
// go by itself, and since nothing was played, no finish is sent either.
TEST_F(DeckTopTest, ASectionTutorialWithoutLinesLeavesTheScreenUsable) {
    fixture::setSectionTutorialFinished(SCENE_DECK_TOP, 0, false);
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByTag(DeckTopLayer::kTutorialTag) == nullptr; }, 5s));
    frames(10);
    EXPECT_TRUE(server->apiPaths().empty());
}

// The first-run step 14: the message shows with its callbacks off until the checkpoint's
// start and finish have been answered.
TEST_F(DeckTopTest, FirstRunCheckpointRequestsHoldTheMessageUntilAnswered) {
    TAccount account = TAccountDao::selectById(kAccount);
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The index names the next step, so 15 makes 14 the current one.
    info->setNextTutorialIndex(15);
    // Read from the step and not fixed in the test. The counts further down follow it: a start
    // from checkpoint 1 on, a finish from checkpoint 2 on.
    const int checkPoint = info->getTutorialNowCheckPointId();
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    ASSERT_NE(open(0), nullptr);
    auto* parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(DeckTopLayer::kTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->getLocalZOrder(), DeckTopLayer::kTutorialZOrder);
    EXPECT_FALSE(parts->getCallbackEnable());
    // Two rounds of frames and waiting, because the finish may only be sent once the start has
    // been answered; a single round could stop between the two.
    frames(30);
    waitIdle();
    frames(30);
    waitIdle();
    const std::vector<std::string> paths = server->apiPaths();
    auto count = [&](const char* p) { return std::count(paths.begin(), paths.end(), p); };
    EXPECT_EQ(count("tutorial/exec/start"), checkPoint >= 1 ? 1 : 0);
    EXPECT_EQ(count("tutorial/exec/finish"), checkPoint >= 2 ? 1 : 0);
    if (checkPoint >= 2) {
        EXPECT_TRUE(parts->getCallbackEnable()) << "the finish reply gives the overlay its taps back";
        // The finish belongs to the checkpoint before the current one: at checkpoint 3, for
        // example, it would be the one with id 2.
        EXPECT_EQ(ConfigSectionTutorial::getInstance()->getTutorialId(), checkPoint - 1);
    }
}

// Checkpoint c sends its start with id c, and its finish with id c - 1 only from 2 on; no
// checkpoint sends nothing.
TEST_F(DeckTopTest, CheckpointRequestsFollowTheCheckpointOfTheStep) {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // Gives the first step whose checkpoint the condition accepts, or 0 if there is none. It moves
    // the tutorial's index while searching and leaves it there, so the steps are set again before
    // they are used.
    auto indexWith = [&](auto accept) {
        for (int index = 1; index <= ConfigTutorialInfo::kStepCount; ++index) {
            info->setNextTutorialIndex(index);
            if (accept(info->getTutorialNowCheckPointId())) return index;
        }
        return 0;
    };
    const int first = indexWith([](int c) { return c == 1; });
    const int later = indexWith([](int c) { return c >= 2; });
    ASSERT_NE(first, 0);
    ASSERT_NE(later, 0);
    info->setNextTutorialIndex(later);
    const int c = info->getTutorialNowCheckPointId();
    const struct {
        const char* name;
        // One past the last step, which stands for having no checkpoint at all.
        int index;
        std::vector<std::string> sent; // path and tutorial id of each request
    } cases[] = {
        {"no checkpoint", ConfigTutorialInfo::kStepCount + 1, {}},
        {"checkpoint 1", first, {"tutorial/exec/start {\"tutorialId\":1}"}},
        {"a later checkpoint",
         later,
         {"tutorial/exec/start {\"tutorialId\":" + std::to_string(c) + "}",
          "tutorial/exec/finish {\"cardId\":0,\"tutorialId\":" + std::to_string(c - 1) + "}"}},
    };
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    ASSERT_NE(open(0), nullptr);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Opening the layer may already have sent requests of its own; only those of the call
        // below are to be compared.
        server->clearRequests();
        info->setNextTutorialIndex(k.index);
        layer->requestTutorialStart(0);
        // Three rounds leave room for the start, its answer, the finish and its answer, and for
        // one more request that should not be there.
        for (int i = 0; i < 3; ++i) {
            waitIdle();
            frames(30);
        }
        std::vector<std::string> sent;
        const std::vector<std::string> paths = server->apiPaths();
        const auto requests = server->requests();
        for (std::size_t i = 0; i < requests.size() && i < paths.size(); ++i)
            sent.push_back(paths[i] + " " + requestfixture::ownFields(requests[i]));
        // The lists are compared in order, so the start has to come before the finish, and any
        // additional request fails the case as well.
        EXPECT_EQ(sent, k.sent);
    }
}

// A failed checkpoint request of the first run keeps the overlay and gives it its taps back.
TEST_F(DeckTopTest, AFailedFirstRunCheckpointKeepsTheOverlayWithItsTaps) {
    TAccount account = TAccountDao::selectById(kAccount);
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    info->setNextTutorialIndex(15); // step 14: the message, then the checkpoint's start
    if (info->getTutorialNowCheckPointId() < 1) GTEST_SKIP() << "step 14 has no checkpoint here";
    server->setReply("tutorial/exec/start", R"({"status":2,"result":{}})");
    ASSERT_NE(open(0), nullptr);
    auto* parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(DeckTopLayer::kTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_FALSE(parts->getCallbackEnable());
    ASSERT_TRUE(pumpUntil([&] { return !server->apiPaths().empty(); }, 3s));
    waitIdle();
    frames(5);
    EXPECT_EQ(lastApiPath(), "tutorial/exec/start");
    // The very same overlay object is still there and not a new one. This is the opposite of the
    // section tutorial, whose overlay is removed when its finish fails.
    EXPECT_EQ(layer->getChildByTag(DeckTopLayer::kTutorialTag), parts);
    EXPECT_TRUE(parts->getCallbackEnable());
}

// Register status 0 means that the first run is still going on. After the key neither a scene
// change nor a pending leave action may exist; checking both catches a way out that has only
// begun.
TEST_F(DeckTopTest, DuringTheFirstRunTutorialTheBackKeyIsIgnored) {
    TAccount account = TAccountDao::selectById(kAccount);
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    ASSERT_NE(open(0), nullptr);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_FALSE(testsupport::TestAccess::hasLeaveActionOf(*layer));
}

TEST_F(DeckTopTest, AutomaticSelectionSavesTheBuiltDeckAndRefreshesThePage) {
    // Deck 2 starts empty, so every member found in it later was put there by the selection.
    deck(2, "Deck 2", {}, false);
    ASSERT_NE(open(1), nullptr);
    server->setReply("card/deck/exec", kSaved);
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::Prince,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(0));
    // The expected deck is built by the same logic with the same choices. Deck number 2 here is
    // the layer's index 1. Only the number of members is compared, and the last check makes sure
    // it is not zero, or two empty decks would pass.
    const TUserDeck built = DeckStatusLogic::getAutoSelectDeck(2, ConfigSortPrince::EditTarget::Prince,
                                                               ConfigSortPrince::AutoEditType::StatusAll,
                                                               static_cast<CardAttr>(0), false);
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
    // The page is refreshed some time after the answer, so the members are compared only once this
    // area is visible again.
    ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("_serifArea"); }, 5s));
    EXPECT_EQ(testsupport::TestAccess::userDecksOf(*layer)[1].deckCardList.size(), built.deckCardList.size());
    EXPECT_EQ(stored(2).deckCardList.size(), built.deckCardList.size());
    EXPECT_FALSE(built.deckCardList.empty());
}

// A player without decks: the automatic selection has no deck to build, sends nothing, says so
// in the log and takes its cover down, so the screen stays usable.
TEST_F(DeckTopTest, AnAutomaticSelectionWithoutItsDeckSendsNothingAndUncovers) {
    TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(testsupport::TestAccess::userDecksOf(*layer).empty());
    waitIdle();
    // Counted after the requests of the opening have settled, so that a difference can only come
    // from the selection.
    const std::size_t sent = server->apiPaths().size();
    // Collects error lines from here on, after the screen has opened, so that the one expected
    // below is the selection's own.
    ErrorLines errors;
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::Prince,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(0));
    frames(30);
    EXPECT_EQ(server->apiPaths().size(), sent);
    EXPECT_EQ(errors.lines.size(), 1u);
    ASSERT_NE(layer->getLoadingLayerModule(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::fadeLayerOf(*layer->getLoadingLayerModule()), nullptr)
        << "the cover is down";
}

// Here the old state is an empty deck: after the failure both the table and the layer's list must
// still be empty, and the area hidden during the selection must be back.
TEST_F(DeckTopTest, AFailedAutomaticSelectionLeavesTheDeckAsItWas) {
    deck(2, "Deck 2", {}, false);
    ASSERT_NE(open(1), nullptr);
    server->setReply("card/deck/exec", R"({"status":2,"result":{}})");
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::PrinceAndMemory,
                                ConfigSortPrince::AutoEditType::Attack, static_cast<CardAttr>(0));
    waitIdle();
    EXPECT_TRUE(stored(2).deckCardList.empty());
    EXPECT_TRUE(testsupport::TestAccess::userDecksOf(*layer)[1].deckCardList.empty());
    EXPECT_TRUE(layer->getNodeVisible("_serifArea"));
}

// --- the deck page ---

TEST(DeckTopMembersLayoutGeometry, SlotCentresAndPointsFollowTheirOwnRules) {
    // Neighbouring centres lie 63.75 apart around the middle of the row: slot 3 is at 320, slot 1
    // at 320 - 2 * 63.75 = 192.5. The second and fourth values are rounded to one decimal, which
    // the tolerance of 0.1 allows for.
    const float centres[] = {192.5f, 256.3f, 320.0f, 383.7f, 447.5f};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_NEAR(DeckTopMembersLayout::getSlotNoToPointX(slot, 640, 5), centres[slot - 1], 0.1f) << slot;
    EXPECT_FLOAT_EQ(DeckTopMembersLayout::getSlotNoToPointX(1, 640, 0), 320.0f) << "no slots: no division";
}

class DeckTopPageTest : public DeckTopTest {};

// The results are those of one walk over the slots and the cards together, cards in slot order. A
// card that fits no slot holds the walk up: with {1, 2, 2, 3} the second 2 is still waiting when
// slot 3 is reached, so slots 3 to 5 stay empty. A card for slot 0 blocks all five in the same
// way, while {4, 1} loses nothing by its order.
TEST_F(DeckTopPageTest, RowsMatchCardsToSlotsInStep) {
    struct Case {
        const char* name;
        std::vector<int> slots; // slot numbers of the deck's cards, in list order
        std::vector<int> empty;
    };
    const std::vector<Case> cases = {
        {"full row", {1, 2, 3, 4, 5}, {}},
        {"gaps", {4, 1}, {2, 3, 5}},
        {"a slot 0 card empties every slot", {0, 1}, {1, 2, 3, 4, 5}},
        {"a second card for slot 2 empties the rest", {1, 2, 2, 3}, {3, 4, 5}},
        {"above the slot count is not shown", {1, 7}, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserDeck d;
        d.deckNo = 3;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            TUserDeckCard card;
            card.slotNo = c.slots[i];
            // The longest case has five cards, so the ids stay within the six princes SetUp
            // creates.
            card.userCardId = 5000000001LL + static_cast<std::int64_t>(i);
            d.deckCardList.push_back(card);
        }
        DeckTopMembersLayout* page = DeckTopMembersLayout::create();
        page->setContentSize(engine::Size(640, 240));
        page->setUserDeck(d, nullptr);
        EXPECT_EQ(page->getDeckNo(), 3);
        const auto& empty = testsupport::TestAccess::emptySlotsOf(*page);
        EXPECT_EQ(std::vector<int>(empty.begin(), empty.end()), c.empty);
        // Each of the five slots is either assigned or empty, so the two numbers must add up to
        // five, and each empty slot has its mark.
        EXPECT_EQ(testsupport::TestAccess::assignedSlotsOf(*page).size(), 5 - c.empty.size());
        EXPECT_EQ(testsupport::TestAccess::emptyMarksOf(*page).size(), c.empty.size());
    }
}

TEST_F(DeckTopPageTest, PointsMapToSlotsAsTheRowCountsThem) {
    DeckTopMembersLayout* page = DeckTopMembersLayout::create();
    page->setContentSize(engine::Size(640, 240));
    page->setUserDeck(TUserDeck(), nullptr);
    // This is not the inverse of the slot centres: 320 is the centre of slot 3 but counts as slot
    // 4, and 200, close to the centre of slot 1, counts as slot 2. Points near the edges go to the
    // outermost slots, 10 to slot 1 and 630 to slot 5.
    const std::pair<float, int> cases[] = {{10, 1}, {200, 2}, {250, 3}, {320, 4}, {400, 5}, {630, 5}};
    for (const auto& [x, slot] : cases)
        EXPECT_EQ(page->pointToSlotNo(engine::Vec2(x, 100)), slot) << x;

    // No slots configured: the same rules, the first giving slot 1 and the others at most 0.
    config("card_deck_max_cards_count", "0");
    page->setUserDeck(TUserDeck(), nullptr);
    const std::pair<float, int> none[] = {{10, 1}, {320, 0}, {630, 0}};
    for (const auto& [x, slot] : none)
        EXPECT_EQ(page->pointToSlotNo(engine::Vec2(x, 100)), slot) << x;
}

// Counts long taps and taps for the same touch with different ends. Once a hold has been reported,
// the release must not count as a tap too; a cancelled touch must give neither.
TEST_F(DeckTopPageTest, AHeldSlotIsALongTapOnceAndACancelledTouchIsNone) {
    struct Case {
        const char* name;
        bool cancel;
        int longTaps;
        int taps;
    };
    const Case cases[] = {
        {"held then released", false, 1, 0},
        {"held then cancelled", true, 0, 0},
    };
    // Time moves only when the test advances it, so a hold of 0.6 seconds needs no real waiting
    // and always passes the half-second mark.
    engine::clock::useSteppedTime(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckTopMembersLayout* page = DeckTopMembersLayout::create();
        page->setContentSize(engine::Size(640, 240));
        page->setTouchEnabled(true);
        page->setUserDeck(TUserDeck(), nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(page);
        int longTaps = 0, taps = 0;
        page->setCallbackOnLongTapped([&longTaps](int, int) { ++longTaps; });
        page->setCallbackOnSelected([&taps](int, int) { ++taps; });
        engine::input::touchBegan(0, 320, 120);
        // Cancelled before the clock moves, so the check for a held touch finds none left.
        if (c.cancel) engine::input::touchCancelled(0, 320, 120);
        engine::clock::advance(0.6);
        frames(2); // the half-second check runs once the hold is over
        if (!c.cancel) engine::input::touchEnded(0, 320, 120);
        EXPECT_EQ(longTaps, c.longTaps);
        EXPECT_EQ(taps, c.taps);
        // The callbacks refer to counters that end with this round, so the page is taken off while
        // they still exist.
        page->removeFromParent();
    }

    // A long tap whose touch is then cancelled does not swallow the next touch's tap.
    DeckTopMembersLayout* page = DeckTopMembersLayout::create();
    page->setContentSize(engine::Size(640, 240));
    page->setTouchEnabled(true);
    page->setUserDeck(TUserDeck(), nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(page);
    int longTaps = 0, taps = 0;
    page->setCallbackOnLongTapped([&longTaps](int, int) { ++longTaps; });
    page->setCallbackOnSelected([&taps](int, int) { ++taps; });
    engine::input::touchBegan(0, 320, 120);
    engine::clock::advance(0.6);
    frames(2);
    engine::input::touchCancelled(0, 320, 120);
    engine::input::touchBegan(0, 320, 120);
    engine::input::touchEnded(0, 320, 120);
    EXPECT_EQ(longTaps, 1);
    EXPECT_EQ(taps, 1) << "the next tap selects its slot";

    // A move of more than 10 points is neither a tap nor, held on, a long tap; 10 is still a tap.
    for (const auto& [dx, counts] : {std::pair<float, bool>{20, false}, {10, true}}) {
        SCOPED_TRACE(dx);
        longTaps = taps = 0;
        engine::input::touchBegan(0, 320, 120);
        engine::input::touchMoved(0, 320 + dx, 120);
        // The 20-point move is held for 0.6 seconds, to show that it does not become a long tap
        // either. The 10-point move is released without any time passing, as a quick tap is.
        engine::clock::advance(counts ? 0 : 0.6);
        frames(2);
        engine::input::touchEnded(0, 320 + dx, 120);
        EXPECT_EQ(longTaps, 0);
        EXPECT_EQ(taps, counts ? 1 : 0);
    }
    page->removeFromParent();
    // Later tests expect real time; the stepped clock would stand still for them.
    engine::clock::useWallTime();
}

// --- the totals node ---

TEST_F(DeckTopPageTest, TotalsNodeColoursEachTotalAgainstTheReference) {
    auto* node =
        dynamic_cast<DeckTotalStatusNode*>(PartsBase::loadUI("ccbi/parts/prince/DeckTotalStatusNode"));
    ASSERT_NE(node, nullptr);
    DeckTotalStatus current, reference;
    // Both records give one example of each result: HP rises from 100 to 120, recovery falls from
    // 30 to 10, Passion stays at 50. Cool is absent from the current record and 40 in the
    // reference, so it counts as 0 and falls; Sexy is absent from both and counts as equal.
    current.totalCost = 500; // above the limit: shown unchanged, never coloured
    current.totalHp = 120;
    reference.totalHp = 100;
    current.totalRecovery = 10;
    reference.totalRecovery = 30;
    current.attrAttack = {{CardAttr::Passion, 50}};
    reference.attrAttack = {{CardAttr::Passion, 50}, {CardAttr::Cool, 40}};
    // A colour the node uses nowhere else in this test. If it is still there after the update, the
    // cost label was not coloured at all, not even white.
    node->setTextColor("_totalCostLabel", engine::Color3B(1, 2, 3));
    node->showTotalStatus(current, reference);
    auto colour = [&](const char* name) {
        const engine::Color4B c = dynamic_cast<engine::Label*>(node->getObject(name))->getTextColor();
        return engine::Color3B(c.r, c.g, c.b);
    };
    EXPECT_EQ(node->getText("_totalCostLabel"), "500");
    EXPECT_EQ(colour("_totalCostLabel"), engine::Color3B(1, 2, 3));
    // The same 100 that SetUp gives the account as its attack cost limit; neither of the two
    // records names a limit.
    EXPECT_EQ(node->getText("_maxCostLabel"), "100");
    EXPECT_EQ(colour("_totalHpLabel"), engine::Color3B(85, 224, 114));
    EXPECT_TRUE(node->getNodeVisible("_totalHpUpMark"));
    EXPECT_FALSE(node->getNodeVisible("_totalHpDownMark"));
    EXPECT_EQ(colour("_totalRecoveryLabel"), engine::Color3B(252, 107, 120));
    EXPECT_TRUE(node->getNodeVisible("_totalRecoveryDownMark"));
    EXPECT_EQ(node->getText("_totalAttrAttackLabel[PASSION]"), "50");
    EXPECT_EQ(colour("_totalAttrAttackLabel[PASSION]"), engine::Color3B(255, 255, 255));
    EXPECT_EQ(node->getText("_totalAttrAttackLabel[COOL]"), "0");
    EXPECT_TRUE(node->getNodeVisible("_totalAttrAttackDownMark[COOL]"));
    EXPECT_EQ(node->getText("_totalAttrAttackLabel[SEXY]"), "0");
    EXPECT_FALSE(node->getNodeVisible("_totalAttrAttackUpMark[SEXY]"));
    EXPECT_FALSE(node->getNodeVisible("_totalAttrAttackDownMark[SEXY]"));

    // The same record twice: white everywhere, no marks.
    node->showTotalStatus(current, current);
    // The node still shows the marks and colours of the first comparison at this point, so the
    // second one has to take them back and not merely add nothing.
    EXPECT_EQ(colour("_totalHpLabel"), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(node->getNodeVisible("_totalHpUpMark"));
    EXPECT_FALSE(node->getNodeVisible("_totalRecoveryDownMark"));
}

// --- the automatic selection popup ---

TEST_F(DeckTopPageTest, AutoSelectPopupReadsTheRememberedChoiceAndGuardsOk) {
    PelmoraOptionManager::getInstance()->setAutoEditSetting(9, 7, false); // both out of range
    PelmoraOptionManager::getInstance()->setAutoEditTarget(false, true, false);
    PrinceAutoSelectPopup* popup = PrinceAutoSelectPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    // Values out of range fall back to the choice for all statuses and to attribute 0. The target
    // was remembered as memory pieces without princes.
    EXPECT_EQ(popup->getAutoEditType(), ConfigSortPrince::AutoEditType::StatusAll);
    EXPECT_EQ(static_cast<int>(popup->getPrinceSortAttrType()), 0);
    EXPECT_EQ(popup->getEditTarget(), ConfigSortPrince::EditTarget::Memory);
    EXPECT_FALSE(popup->getBtnEnable("_btnPassion")) << "memory pieces only: no attribute";

    // Sends the event straight to the popup's handler with the named object as its sender, so the
    // test can also try events other than a normal press.
    auto press = [&](const char* name, unsigned event = 32) {
        popup->btnEvent(popup->getObject(name), event);
    };
    press("_btnCheckPrince", 64); // released outside: still a press
    EXPECT_EQ(popup->getEditTarget(), ConfigSortPrince::EditTarget::PrinceAndMemory);
    EXPECT_TRUE(popup->getBtnEnable("_btnPassion"));
    press("_btnCheckPrince");
    press("_btnCheckMemory");
    // Starting from memory pieces only, the first press added princes, the second took them away
    // again and the third removed the memory pieces. With neither chosen there is nothing to fill,
    // so OK is disabled.
    EXPECT_EQ(popup->getEditTarget(), ConfigSortPrince::EditTarget::None);
    EXPECT_FALSE(popup->getBtnEnable("_okButton"));
    press("_btnCheckPrince");
    press("_btnRecover");
    press("_btnCool");
    press("_btnHP", 1); // a touch-down is not a press
    // Recover was pressed before the touch-down on HP, so it would have been replaced if that
    // event had counted.
    EXPECT_EQ(popup->getAutoEditType(), ConfigSortPrince::AutoEditType::Recover);
    EXPECT_EQ(popup->getPrinceSortAttrType(), CardAttr::Cool);

    int yes = 0, no = 0;
    popup->setYesCallback([&](PrinceAutoSelectPopup* p) {
        ++yes;
        p->removeFromParent(); // the copy keeps the callable alive
    });
    popup->setNoCallback([&] { ++no; });
    // The yes callback takes the popup off the scene in the middle of its own button event. This
    // extra reference keeps it alive until the press has returned.
    popup->retain();
    // Pressed before OK, because after the yes callback the popup no longer has a parent. Each
    // button must call its own callback exactly once.
    press("_cancelButton");
    press("_okButton");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
    popup->release();
}

TEST_F(DeckTopPageTest, AutoSelectPopupDuringTheFirstRunTutorialFillsPrincesOnly) {
    TAccount account = TAccountDao::selectById(kAccount);
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    PelmoraOptionManager::getInstance()->setAutoEditSetting(2, 1, false);
    PelmoraOptionManager::getInstance()->setAutoEditTarget(false, true, false);
    PrinceAutoSelectPopup* popup = PrinceAutoSelectPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    // Memory pieces alone were remembered, yet the popup comes up with princes alone. As both
    // check buttons and the cancel button are disabled too, the player can neither change this nor
    // back out.
    EXPECT_EQ(popup->getEditTarget(), ConfigSortPrince::EditTarget::Prince);
    EXPECT_EQ(popup->getAutoEditType(), ConfigSortPrince::AutoEditType::Attack);
    for (const char* name : {"_cancelButton", "_btnCheckMemory", "_btnCheckPrince", "_btnAttack", "_btnHP",
                             "_btnAttrAll", "_btnPassion"})
        EXPECT_FALSE(popup->getBtnEnable(name)) << name;
    popup->removeFromParent();
}

// The caller's card is changed to level 9 after it was set, and the item must still hold level 3.
// A press without a callback does nothing. The callbacks get the item itself, from which the card
// id 77 is read.
TEST(PrinceListItemNodeTest, ButtonsReportTheItemWithItsOwnCopyOfTheCard) {
    engine::Director::getInstance();
    PrinceListItemNode* item = PrinceListItemNode::create();
    // The item has no parent, so the test holds it by a reference of its own and gives it back
    // before the engine is shut down.
    item->retain();
    TUserCard card;
    card.userCardId = 77;
    card.cardLevel = 3;
    item->setUserCard(card);
    card.cardLevel = 9;
    EXPECT_EQ(item->getUserCard().cardLevel, 3);
    item->onClickedSelectButton(nullptr, 0); // no callback yet: nothing
    std::vector<std::string> calls;
    item->setCallbackOnSelect([&](PrinceListItemNode* i) {
        calls.push_back("select " + std::to_string(i->getUserCard().userCardId));
    });
    item->setCallbackOnInfo([&](PrinceListItemNode*) { calls.push_back("info"); });
    item->onClickedSelectButton(nullptr, 1); // neither sender nor event is looked at
    item->onClickedInfoButton(nullptr, 64);
    EXPECT_EQ(calls, (std::vector<std::string>{"select 77", "info"}));
    item->release();
    engine::shutdownEngine();
}

TEST(TurnTableObjectContainerTest, ReplacingTheBodyDetachesTheOldOne) {
    engine::Director::getInstance();
    TurnTableObjectContainer* container = TurnTableObjectContainer::create();
    container->retain();
    EXPECT_EQ(container->getAngle(), 0.0f);
    TurnTableShadingObject* first = TurnTableShadingObject::create(engine::Node::create());
    TurnTableShadingObject* second = TurnTableShadingObject::create(nullptr);
    container->setBodyObject(first);
    EXPECT_EQ(first->getParent(), container);
    container->setBodyObject(second);
    // The old body is still alive here although the container has let it go, as the pool has not
    // been cleared yet. After the clearing below it is not touched again.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(container->getBodyObject(), second);
    // The same body again, owned by the container alone once the pool is drained: it is taken
    // off and put back, alive.
    engine::AutoreleasePool::getInstance()->clear();
    // The container now holds the last reference. If it let the body go before taking hold of it
    // again, the body would be destroyed and then put back as a dead pointer.
    container->setBodyObject(second);
    EXPECT_EQ(container->getBodyObject(), second);
    EXPECT_EQ(second->getParent(), container);
    // Null is a valid body: the old one comes off and no child is left behind.
    container->setBodyObject(nullptr);
    EXPECT_EQ(container->getBodyObject(), nullptr);
    EXPECT_TRUE(container->getChildren().empty());
    container->release();
    engine::shutdownEngine();
}

} // namespace

namespace {
// Two decks loop over four pages of their own: each turn, by swipe or arrow, lands on a page of
// the deck the screen names, and an automatic selection redraws both pages of its deck.
TEST_F(DeckTopTest, TwoDecksShowTheirOwnPageOnEveryTurn) {
    TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    deck(1, "Deck 1", {5000000001LL, 5000000002LL}, true);
    // Deck 2 starts empty, so the members counted at the end must come from the automatic
    // selection.
    deck(2, "Deck 2", {}, false);
    ASSERT_NE(open(0), nullptr);
    frames(30);
    DeckTopPagingDisplay* view = layer->getPagingDisplay();
    ASSERT_NE(view, nullptr);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        // The page is asked for its own deck number, which must be the deck the screen names.
        // Comparing the index alone would not notice a page of the other deck sliding in.
        auto* page = dynamic_cast<DeckTopMembersLayout*>(view->getPage(view->getCurPageIndex()));
        ASSERT_NE(page, nullptr) << "a page without members";
        EXPECT_EQ(page->getDeckNo(), parameter->deckIndex + 1);
        // The index goes 0, 1, 0, 1 over the four turns, and the fourth press brings it back to 0,
        // from where the second half starts.
        EXPECT_EQ(parameter->deckIndex, turn % 2);
        layer->pressedArrow(1);
        ASSERT_TRUE(pumpUntil([&] { return !view->isMovingPage(); }, 3s));
        frames(30);
    }
    EXPECT_EQ(view->getPages().size(), 4u);

    ASSERT_EQ(parameter->deckIndex, 0);
    layer->pressedArrow(1);
    ASSERT_TRUE(pumpUntil([&] { return !view->isMovingPage(); }, 3s));
    frames(30);
    ASSERT_EQ(parameter->deckIndex, 1);
    server->setReply("card/deck/exec", kSaved);
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::Prince,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(0));
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("_serifArea"); }, 5s));
    const std::size_t built = stored(2).deckCardList.size();
    ASSERT_GT(built, 0u);
    // Four pages for two decks mean that deck 2 appears twice. Both pages must show the new
    // members, or the next turn would bring up the old, empty row.
    for (engine::Layout* p : view->getPages())
        if (auto* page = dynamic_cast<DeckTopMembersLayout*>(p); page && page->getDeckNo() == 2) {
            EXPECT_EQ(testsupport::TestAccess::assignedSlotsOf(*page).size(), built);
        }
}
} // namespace

namespace {
// A touch that ends outside the window answers no; inside the window, or without a no
// callable, it does nothing.
TEST_F(DeckTopPageTest, AutoSelectPopupAnswersNoToATouchOutsideItsWindow) {
    PrinceAutoSelectPopup* popup = PrinceAutoSelectPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    // The inside point is this position itself, and the outside point is half the window's width
    // plus one to its right, so the test depends on the window being centred here.
    popup->setPosition(engine::Vec2(320, 480));
    auto* window = dynamic_cast<engine::Scale9Sprite*>(popup->getObject("img_windowOpen"));
    ASSERT_NE(window, nullptr);
    const engine::Size size = window->getContentSize();
    // Builds a touch at the given point and hands it to the popup directly, so only the popup's
    // own check of the window is tried and not the way touches are passed around.
    auto end = [&](float x, float y) {
        engine::Touch t;
        t.setTouchInfo(0, engine::Vec2(x, y));
        popup->onTouchEnded(&t, nullptr);
    };
    int no = 0;
    popup->setNoCallback([&] { ++no; });
    end(320, 480);
    EXPECT_EQ(no, 0) << "inside the window";
    end(320 + size.width / 2 + 1, 480);
    EXPECT_EQ(no, 1) << "outside it";
    // Clearing the callback must be allowed: the same outside touch then calls nothing, and the
    // count stays at 1.
    popup->setNoCallback(nullptr);
    end(320 + size.width / 2 + 1, 480); // nothing to call
    EXPECT_EQ(no, 1);
    popup->removeFromParent();
}
} // namespace
