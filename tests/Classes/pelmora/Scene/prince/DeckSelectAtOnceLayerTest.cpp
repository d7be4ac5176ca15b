// The bulk deck editor built from its layout: the slot and list taps under the leader and
// memory-piece rules, the checks that block saving, the save end to end against the
// fixture server (stored, then leaving), its refusal, leaving without saving, the kept
// editing state and the carousel's neighbours.
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using requestfixture::GameRequestTest;
using Slots = std::vector<std::pair<int, std::int64_t>>; // slot number, id
// Decks are stored and read back under this account, so makeDeck() and the selectById() checks
// must agree on it.
constexpr std::int64_t kAccount = 100001;
// A to D are four owned entries of the same card 101, and the two pieces below are owned entries
// of piece 500. Decks and taps name them by these owned ids, never by the card or piece they come
// from.
constexpr std::int64_t kA = 5001, kB = 5002, kC = 5003, kD = 5004;
constexpr std::int64_t kP1 = 7001, kP2 = 7002;
using Select = DeckSelectAtOnceLayer::DeckSelectType;

// Keeps the requested scene types and builds nothing, so the editor stays in the running scene
// after asking for a change.
class RecordingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        // The parameter arrives with the call and no scene is built to keep it, so it is freed
        // here; null is allowed.
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
};

// Builds a deck with its entries in the given order. The leader flag follows slot 1 and the main
// flag deck number 1, so makeDeck(2, {{2, kC}}) gives a deck that has a prince but no leader.
// Pieces are independent of princes here, which lets a test place one on a slot without a prince.
TUserDeck makeDeck(int deckNo, const Slots& princes, const Slots& pieces = {}) {
    TUserDeck deck;
    deck.accountId = kAccount;
    deck.deckNo = deckNo;
    deck.deckName = "deck" + std::to_string(deckNo);
    deck.mainDeckFlg = deckNo == 1 ? 1 : 0;
    for (auto [slot, id] : princes) {
        TUserDeckCard c;
        c.slotNo = slot;
        c.userCardId = id;
        c.leaderFlg = slot == 1 ? 1 : 0;
        deck.deckCardList.push_back(c);
    }
    for (auto [slot, id] : pieces) {
        TUserDeckMemoryPiece p;
        p.slotNo = slot;
        p.userMemoryPieceId = id;
        deck.deckMemoryPieceList.push_back(p);
    }
    return deck;
}

// Keeps the order of the list, so an expected value also fixes the order in which the editor
// leaves its entries.
Slots princesOf(const TUserDeck& deck) {
    Slots out;
    for (const TUserDeckCard& c : deck.deckCardList)
        out.emplace_back(c.slotNo, c.userCardId);
    return out;
}

// Entries with piece id 0 are kept, so a slot whose piece moved away shows up as {2, 0} and can be
// told from a slot without an entry.
Slots piecesOf(const TUserDeck& deck) {
    Slots out;
    for (const TUserDeckMemoryPiece& p : deck.deckMemoryPieceList)
        out.emplace_back(p.slotNo, p.userMemoryPieceId);
    return out;
}

// The usual order in a test is threeDecks(), then open(), then taps by calling the layer's
// callbacks directly. The screen edits copies of the decks: the stored rows change only after an
// accepted save.
class DeckSelectAtOnceLayerTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        clearTables();
        // The shown tab is a static that outlives the screen. Without this, a test that switched
        // to the memory pieces would decide the tab on which the next one starts.
        DeckSelectAtOnceLayer::s_isPrinceTab = true;
        // The tests count on three decks and on five slots per deck; slot 5 is the highest they
        // tap.
        config("card_deck_max_decks_count", "3");
        config("card_deck_max_cards_count", "5");
        TAccount account;
        account.accountId = kAccount;
        account.cardLimit = 50;
        TAccountDao::updateEntity(account);
        MCard m;
        m.cardId = 101;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
        for (std::int64_t id : {kA, kB, kC, kD}) {
            TUserCard c;
            c.userCardId = id;
            c.cardId = 101;
            c.cardCount = 1;
            TUserCardDao::updateEntity(c);
        }
        MMemoryPiece piece;
        piece.memoryPieceId = 500;
        piece.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(piece);
        for (std::int64_t id : {kP1, kP2}) {
            TUserMemoryPiece p;
            p.userMemoryPieceId = id;
            p.memoryPieceId = 500;
            TUserMemoryPieceDao::updateEntity(p);
        }
    }
    void TearDown() override {
        // The layer leaves, and one loop turn runs, before the tables, the kept editing state and
        // the managers go, as its exit may still need them. It is null when the test removed it
        // itself.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        // The kept editing state is a singleton. Destroying it stops the next test's screen from
        // reading back an edit that this one left behind.
        ConfigDeckSaveTemporary::destroyInstance();
        clearTables();
        GameRequestTest::TearDown();
        // Detached first, so that ApplicationManager does not hold the recording manager when the
        // fixture drops its reference.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // Rows in these singletons would carry over from test to test, so the fixture empties them on
    // both ends.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void config(const char* name, const char* value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    // Three decks: deck 1 holds A (leader), B and piece 1 on slot 2; deck 2 holds C; deck 3 holds D.
    void threeDecks() {
        // All three decks have their leader, and the piece on slot 2 has its prince. OK therefore
        // starts enabled, and a later block comes from what the test itself changed.
        TUserDeckDao::updateEntity(makeDeck(1, {{1, kA}, {2, kB}}, {{2, kP1}}));
        TUserDeckDao::updateEntity(makeDeck(2, {{1, kC}}));
        TUserDeckDao::updateEntity(makeDeck(3, {{1, kD}}));
    }
    // Slot 0 means no slot is selected beforehand. princeTab counts only together with hasTab:
    // with hasTab false the tab stays as s_isPrinceTab has it, even though princeTab defaults to
    // true.
    DeckSelectAtOnceLayer* open(int deckNo = 1, int slotNo = 0, bool hasTab = false, bool princeTab = true) {
        // Owned by the fixture, so it outlives the layer. That is what allows the same parameter
        // to be handed to a second screen after the first one is gone.
        parameter = std::make_unique<DeckSelectAtOnceLayerParameter>(deckNo, slotNo, hasTab, princeTab);
        layer = dynamic_cast<DeckSelectAtOnceLayer*>(PartsBase::loadUI(DeckSelectAtOnceLayer::kLayout));
        if (!layer) return nullptr;
        // Set before the layer enters the scene, so that the deck, slot and tab to start with are
        // known on entry.
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    // A list item that is not part of any grid: it carries just the owned id, which is enough for
    // callbackOnClick() to tell the tapped prince.
    static PrinceThumbnailViewItem* prince(std::int64_t id) {
        PrinceThumbnailViewItem* item = PrinceThumbnailViewItem::create();
        PrinceThumbnailViewItem::Status s;
        s.userCardId = id;
        item->setStatus(s);
        return item;
    }
    static MemopiThumbnailViewItem* piece(std::int64_t id) {
        MemopiThumbnailViewItem* item = MemopiThumbnailViewItem::create();
        MemopiThumbnailViewItem::Status s;
        s.userMemoryPieceId = id;
        item->setStatus(s);
        return item;
    }
    // A button missing from the layout counts as disabled, so the checks that expect it enabled
    // also prove that it is there.
    bool okEnabled() {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_okButton"));
        return button && button->isEnabled();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }
    // Waits for the end of the opening, not just for a popup to exist. An ASSERT inside a helper
    // ends the helper alone, so after a time-out the failure is recorded and the calling test goes
    // on.
    void waitPopupOpen() {
        ASSERT_TRUE(pumpUntil(
            [&] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
    }

    RecordingSceneManager* manager = nullptr;
    DeckSelectAtOnceLayer* layer = nullptr; // the running scene holds it
    std::unique_ptr<DeckSelectAtOnceLayerParameter> parameter;
};

TEST_F(DeckSelectAtOnceLayerTest, EntersOnTheParametersDeckWithEveryDeckAsACopy) {
    threeDecks();
    // Deck numbers start at 1 and list indexes at 0, so deck 2 is expected at index 1 and on page
    // 1.
    ASSERT_NE(open(2), nullptr);
    ASSERT_NE(testsupport::TestAccess::carouselOf(*layer), nullptr);
    EXPECT_EQ(testsupport::TestAccess::currentDeckIndexOf(*layer), 1);
    EXPECT_EQ(testsupport::TestAccess::currentDeckOf(*layer).deckNo, 2);
    EXPECT_EQ(testsupport::TestAccess::editingDeckListOf(*layer).size(), 3u);
    EXPECT_EQ(testsupport::TestAccess::carouselOf(*layer)->getDeckCount(), 3);
    ASSERT_NE(layer->getPageController(), nullptr);
    EXPECT_EQ(layer->getPageController()->getPageCount(), 3);
    EXPECT_EQ(layer->getPageController()->getCurrentPage(), 1);
    EXPECT_TRUE(okEnabled());
    // The deck on screen and both neighbours have their cells once the first scroll ended.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return testsupport::TestAccess::proxyAtOf(*testsupport::TestAccess::carouselOf(*layer), 1)
                       ->getCell() != nullptr;
        },
        2s));
    // The list wraps around, so with the middle deck of three on screen indexes 0 and 2 are its
    // two neighbours, and all three proxies must have a cell.
    for (int i : {0, 2})
        EXPECT_NE(
            testsupport::TestAccess::proxyAtOf(*testsupport::TestAccess::carouselOf(*layer), i)->getCell(),
            nullptr)
            << i;
    EXPECT_EQ(testsupport::TestAccess::carouselOf(*layer)->getCurrentIndex(), 1);
}

TEST_F(DeckSelectAtOnceLayerTest, SettlingOnAnotherDeckKeepsTheEditAndWrapsAround) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // Tapping slot 1 and then slot 2 exchanges A and B, which gives the edit that has to survive
    // the change of deck.
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    // The carousel announces the target and direction first and reports the settling afterwards;
    // the two calls here keep that order. One step back from index 0 of three decks lands on index
    // 2.
    testsupport::TestAccess::willChangeDeck(*layer, 2, -1); // backwards from the first deck: the last one
    testsupport::TestAccess::changeDeck(*layer, 2);
    EXPECT_EQ(testsupport::TestAccess::currentDeckOf(*layer).deckNo, 3);
    // A slot selected on one deck must not stay selected on the next, where the same number would
    // name another prince.
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    // The edited copy has to be in the list entry of deck 1 by now, since the current deck is
    // already another one.
    EXPECT_EQ(princesOf(testsupport::TestAccess::editingDeckListOf(*layer)[0]), (Slots{{1, kB}, {2, kA}}));
    EXPECT_EQ(layer->getPageController()->getCurrentPage(), 2);
    testsupport::TestAccess::changeDeck(*layer, 0);
    // Coming back to index 0 shows the edited copy again and not the deck as stored.
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kB}, {2, kA}}));
}

TEST_F(DeckSelectAtOnceLayerTest, SlotTapsSwapPrincesAndTheLeaderFollowsSlotOne) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // Slot 1 and slot 3: the former slot-3 side (empty) and the leader exchange.
    layer->callbackOnBaseMemberClick(nullptr, 2);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::DeckFrame);
    // Slot 2 was selected by the tap before, so this second tap on another slot makes the
    // exchange: B goes to slot 1 and A to slot 2.
    layer->callbackOnBaseMemberClick(nullptr, 1);
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kB}, {2, kA}}));
    // The flag belongs to the slot and not to the prince: B carries it after the exchange and A,
    // the former leader, has lost it.
    for (const TUserDeckCard& c : testsupport::TestAccess::currentDeckOf(*layer).deckCardList)
        EXPECT_EQ(c.leaderFlg, c.slotNo == 1 ? 1 : 0) << "slot " << c.slotNo;
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    EXPECT_TRUE(layer->isDeckChanged());

    // A list prince in slot 2, then the empty slot 5: it moves, slot 2 is empty.
    layer->callbackOnClick(prince(kA));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::MemberList);
    layer->callbackOnBaseMemberClick(nullptr, 5);
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kB}, {5, kA}}));

    // A list prince not in the deck onto the occupied slot 1: the one there leaves.
    layer->callbackOnClick(prince(kC));
    layer->callbackOnBaseMemberClick(nullptr, 1);
    // C takes over slot 1 from B, and B is in no slot afterwards. A in slot 5 is not touched.
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kC}, {5, kA}}));

    // A list prince in slot 5 onto slot 1: the two exchange places.
    layer->callbackOnClick(prince(kA));
    layer->callbackOnBaseMemberClick(nullptr, 1);
    // Both princes are in the deck, so neither drops out: A comes from 5 to 1 and C goes from 1 to
    // 5.
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kA}, {5, kC}}));

    // The same slot twice deselects; two empty slots deselect.
    layer->callbackOnBaseMemberClick(nullptr, 3);
    layer->callbackOnBaseMemberClick(nullptr, 3);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    layer->callbackOnBaseMemberClick(nullptr, 3);
    layer->callbackOnBaseMemberClick(nullptr, 4);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    // Neither the double tap nor the two empty slots may leave a trace in the deck, so the result
    // of the last exchange still stands.
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kA}, {5, kC}}));
}

TEST_F(DeckSelectAtOnceLayerTest, TakingTheLeaderOutBlocksOkWithItsLabel) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // The slot is selected before the list is tapped, the reverse of the order above. With the
    // slot's own prince tapped, this order means taking out and not placing.
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnClick(prince(kA)); // the selected slot's own prince: taken out
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{2, kB}}));
    // B and its piece on slot 2 are still in order; the missing leader alone is enough to disable
    // OK.
    EXPECT_FALSE(okEnabled());

    // Slot 2's prince taken out too leaves piece 1 alone; a prince back in slot 1 still
    // leaves OK disabled, now for the piece.
    layer->callbackOnBaseMemberClick(nullptr, 2);
    // With a slot selected, the first cell of the grid empties just that slot. Without a selection
    // the same cell clears the whole deck's princes, as the reset test shows.
    testsupport::TestAccess::tapPrinceFirstCell(*layer);
    EXPECT_TRUE(testsupport::TestAccess::currentDeckOf(*layer).deckCardList.empty());
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnClick(prince(kD));
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kD}}));
    // D in slot 1 settles the leader, so what disables OK now is the piece on slot 2, whose prince
    // B was taken out.
    EXPECT_FALSE(okEnabled());
    EXPECT_FALSE(
        DeckSelectAtOnceLayer::isDeckMemopiHasPrince(testsupport::TestAccess::currentDeckOf(*layer)));
}

TEST_F(DeckSelectAtOnceLayerTest, AMovedMemoryPieceLeavesAnEmptyEntryThatCountsAsEmpty) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnMemopiClick(piece(kP1));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::MemberList);
    layer->callbackOnBaseMemopiClick(nullptr, 1);
    // The piece moves from slot 2 to slot 1, and slot 2 keeps an entry with id 0. Code that goes
    // through the pieces must therefore skip zero ids instead of taking each entry for a piece.
    EXPECT_EQ(piecesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kP1}, {2, 0}}));
    EXPECT_TRUE(DeckSelectAtOnceLayer::isDeckMemopiHasPrince(testsupport::TestAccess::currentDeckOf(*layer)));

    // A selected slot with a piece, then another piece of the list: they trade places.
    layer->callbackOnBaseMemopiClick(nullptr, 1);
    layer->callbackOnMemopiClick(piece(kP2));
    // The second piece was not in the deck, so it takes slot 1 and the first piece leaves the
    // deck; the zero entry of slot 2 stays as it was.
    EXPECT_EQ(piecesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kP2}, {2, 0}}));

    // The piece left without a prince in slot 4 disables OK.
    layer->callbackOnBaseMemopiClick(nullptr, 1);
    layer->callbackOnBaseMemopiClick(nullptr, 4);
    // This move goes from slot to slot and leaves no zero entry for slot 1, while the older one
    // for slot 2 remains.
    EXPECT_EQ(piecesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{2, 0}, {4, kP2}}));
    // Slot 4 has no prince, which breaks the piece rule; the leader A is still in slot 1.
    EXPECT_FALSE(okEnabled());
}

TEST_F(DeckSelectAtOnceLayerTest, TheResetCellWithoutASelectionEmptiesTheShownKindOnly) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // No slot is selected, so the cell empties all princes of the deck on screen.
    testsupport::TestAccess::tapPrinceFirstCell(*layer);
    EXPECT_TRUE(testsupport::TestAccess::currentDeckOf(*layer).deckCardList.empty());
    EXPECT_EQ(piecesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{2, kP1}}))
        << "the pieces stay on the prince tab";
    EXPECT_TRUE(layer->isDeckChanged());
    // An empty deck has no leader, and the piece on slot 2 has lost its prince, so either rule
    // would disable OK.
    EXPECT_FALSE(okEnabled());

    // From here the first cell belongs to the memory pieces; the static is checked at once so that
    // the next tap is known to go to the right grid.
    layer->switchTab();
    ASSERT_FALSE(DeckSelectAtOnceLayer::s_isPrinceTab);
    testsupport::TestAccess::tapMemopiFirstCell(*layer);
    EXPECT_TRUE(testsupport::TestAccess::currentDeckOf(*layer).deckMemoryPieceList.empty());
    // Index 1 is deck 2: clearing works on the current deck and leaves the other copies in the
    // list alone.
    EXPECT_EQ(princesOf(testsupport::TestAccess::editingDeckListOf(*layer)[1]), (Slots{{1, kC}}))
        << "other decks untouched";
}

TEST_F(DeckSelectAtOnceLayerTest, OkWithoutChangesLeavesWithoutARequest) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // Requests may already have been made by this time, so the test compares counts instead of
    // expecting none at all.
    const auto sent = server->requests().size();
    layer->onClickedOkButton(nullptr, 0);
    // Nothing has to be sent, so the leave starts within the call itself and needs no pumping,
    // unlike after a save.
    EXPECT_TRUE(layer->hasCaptionEndAction());
    waitIdle();
    EXPECT_EQ(server->requests().size(), sent);
}

TEST_F(DeckSelectAtOnceLayerTest, AnotherDecksFaultBlocksTheSave) {
    struct Case {
        const char* name;
        TUserDeck second;
    } cases[] = {
        {"a deck without a leader", makeDeck(2, {{2, kC}})},
        {"a piece without its prince", makeDeck(2, {{1, kC}}, {{3, kP2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        threeDecks();
        // Deck 2 is overwritten after threeDecks() has restored all three, so each round has one
        // faulty deck and no remains of the round before.
        TUserDeckDao::updateEntity(c.second);
        ASSERT_NE(open(), nullptr);
        const auto sent = server->requests().size();
        // The button's state follows the deck on screen alone, whereas pressing it checks the
        // whole list. Deck 1 is in order here, so the fault shows only on the press.
        EXPECT_TRUE(okEnabled()) << "the deck on screen is fine";
        layer->onClickedOkButton(nullptr, 0);
        EXPECT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_FALSE(layer->hasCaptionEndAction());
        waitIdle();
        EXPECT_EQ(server->requests().size(), sent);
        // The fixture holds one layer at a time. The old one has to leave, and its pointer be
        // cleared, before the next round opens its own.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(DeckSelectAtOnceLayerTest, ASavedEditIsSentStoredAndTheScreenLeaves) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2); // A and B change places
    // The reply is prepared before OK is pressed, so it is ready when the request reaches the
    // server.
    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    layer->keyBackClicked(nullptr); // the save is on its way: no leaving that would lose its reply
    EXPECT_FALSE(layer->hasCaptionEndAction());
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
    // The position in memberList stands for the slot. Pieces stay on their slots when princes
    // change places, so 7001 now goes with 5001 in slot 2. All three decks are sent although one
    // changed, and mainDeckId names the deck with the main flag.
    EXPECT_EQ(
        lastBody(),
        R"({"deckList":[{"deckId":1,"deckName":"deck1","memberList":[{"userCardId":"5002","userMemoryPieceId":"0"},)"
        R"({"userCardId":"5001","userMemoryPieceId":"7001"}]},)"
        R"({"deckId":2,"deckName":"deck2","memberList":[{"userCardId":"5003","userMemoryPieceId":"0"}]},)"
        R"({"deckId":3,"deckName":"deck3","memberList":[{"userCardId":"5004","userMemoryPieceId":"0"}]}],"mainDeckId":1})");
    EXPECT_EQ(princesOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, kB}, {2, kA}}));
    // The first stored entry is B in slot 1, so the flag reached the table with the new leader.
    EXPECT_EQ(TUserDeckDao::selectById(kAccount, 1).deckCardList[0].leaderFlg, 1);
    EXPECT_FALSE(layer->hasCaptionEndAction()) << "the leave waits 0.1 s";
    ASSERT_TRUE(pumpUntil([&] { return layer->hasCaptionEndAction(); }, 2s));
}

TEST_F(DeckSelectAtOnceLayerTest, OkTakesOneSaveUntilItsAnswerAndAgainOnlyAfterARefusal) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    // Counts the deck saves alone, so other requests of the screen cannot disturb the numbers
    // below.
    auto saves = [&] {
        const auto requests = server->requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& r) { return r.apiPath == "card/deck/exec"; });
    };
    server->setReply("card/deck/exec", R"({"status":2,"errorCode":12056,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    // The first press already has a save on its way, so this one must be dropped: the count stays
    // at 1.
    layer->onClickedOkButton(nullptr, 0); // a double tap
    waitIdle();
    EXPECT_EQ(saves(), 1);
    // The refusal's popup is awaited until it is open and then hidden, so that it no longer stands
    // over the screen when OK is pressed again.
    waitPopupOpen();
    layer->hidePopup(false);

    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0); // the refusal gave the button back
    waitIdle();
    EXPECT_EQ(saves(), 2);
    // The save has succeeded but the screen is still there until its delayed leave. A press in
    // this gap must not send the deck a second time.
    layer->onClickedOkButton(nullptr, 0); // saved, before the leave
    waitIdle();
    EXPECT_EQ(saves(), 2);
}

TEST_F(DeckSelectAtOnceLayerTest, TheLockedDeckRefusalKeepsTheEditAndWritesNothing) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    server->setReply("card/deck/exec", R"({"status":2,"errorCode":12056,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    waitPopupOpen();
    // The table still has A as leader, while the screen's copy below keeps B there, so the player
    // can try again without repeating the edit.
    EXPECT_EQ(princesOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, kA}, {2, kB}}));
    EXPECT_EQ(princesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{1, kB}, {2, kA}}));
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

TEST_F(DeckSelectAtOnceLayerTest, LeavingByBackDropsTheEdits) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    // No save is on its way, so the back key starts the leave at once; during a save the same key
    // is ignored.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
    EXPECT_EQ(princesOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, kA}, {2, kB}}));
}

TEST_F(DeckSelectAtOnceLayerTest, AKeptEditingStateIsReadBackOnceOnTheDeckItWasOn) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    // The edit is on deck 1 and the screen moves on to deck 3, so the kept state has to bring back
    // two separate things: the changed deck and the place in the list.
    testsupport::TestAccess::changeDeck(*layer, 2);
    EXPECT_EQ(testsupport::TestAccess::currentDeckOf(*layer).deckNo, 3);
    // Keeps the edited decks for a later screen and marks the parameter as backed up; the screen
    // built below starts from both.
    layer->backupParameter();
    EXPECT_TRUE(parameter->isBackedUp);
    layer->removeFromParent();
    // The layer pointer is cleared but the parameter is left alone, because the next screen has to
    // get the very same object.
    layer = nullptr;
    frames(2);

    // The screen rebuilt on return, with the same parameter object.
    layer = dynamic_cast<DeckSelectAtOnceLayer*>(PartsBase::loadUI(DeckSelectAtOnceLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(parameter.get());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(2);
    // The parameter was made for deck 1 and now names deck 3, the deck on screen when the state
    // was kept.
    EXPECT_EQ(parameter->deckNo, 3);
    EXPECT_EQ(testsupport::TestAccess::currentDeckOf(*layer).deckNo, 3);
    // The decks read back count as changed, so OK will still save them after the return.
    EXPECT_TRUE(layer->isDeckChanged());
    EXPECT_EQ(princesOf(testsupport::TestAccess::editingDeckListOf(*layer)[0]), (Slots{{1, kB}, {2, kA}}));
    // Reading the state uses it up. A screen opened later starts from the stored decks and does
    // not find this edit again.
    EXPECT_FALSE(ConfigDeckSaveTemporary::getInstance()->isNeedReadData());
}

TEST_F(DeckSelectAtOnceLayerTest, ThePreselectedSlotOfTheParameterIsMarkedOnTheChosenTab) {
    threeDecks();
    // Deck 1 with slot 3 selected beforehand; hasTab is true, so the last argument takes effect
    // and opens the memory pieces.
    ASSERT_NE(open(1, 3, true, false), nullptr);
    EXPECT_FALSE(DeckSelectAtOnceLayer::s_isPrinceTab);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::DeckFrame);
    EXPECT_EQ(testsupport::TestAccess::selectedSlotNoOf(*layer), 3);
    layer->callbackOnMemopiClick(piece(kP2));
    // The slot was already selected on entry, so one tap in the list is enough to place the piece.
    // The one on slot 2 stays.
    EXPECT_EQ(piecesOf(testsupport::TestAccess::currentDeckOf(*layer)), (Slots{{2, kP1}, {3, kP2}}));
}

TEST_F(DeckSelectAtOnceLayerTest, ThePrincesShortDetailLeadsToItsSkillsOrItsDetailScreen) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    const TUserCard shown = TUserCardDao::selectById(kB);
    layer->showPrinceSimpleDetailPopup(shown);
    PrinceSimpleDetailPopup* simple = testsupport::TestAccess::princeSimpleDetailPopupOf(*layer);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->getParent(), layer);
    EXPECT_FALSE(simple->getNodeVisible("_lockButton")) << "no lock inside the deck editor";

    // The skill button swaps the short detail for the skill popup; the back key closes that.
    simple->invokeButtonEvent("btn_skill_detail");
    // The change from one popup to the other needs a few frames, so the fields are read after two
    // loop turns.
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::princeSimpleDetailPopupOf(*layer), nullptr);
    EXPECT_EQ(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);
    PrinceSkillPopup* skills = testsupport::TestAccess::princeSkillPopupOf(*layer);
    ASSERT_NE(skills, nullptr);
    // The skill popup must have finished opening before the back key is sent to close it.
    ASSERT_TRUE(pumpUntil([&] { return skills->getState() == PelmoraPopupBase::kOpen; }, 5s));
    layer->keyBackClicked(nullptr);
    // The field is cleared as soon as closing starts, while the node stays a child until its
    // closing has ended. That is why the child is awaited below and the field is not.
    EXPECT_EQ(testsupport::TestAccess::princeSkillPopupOf(*layer), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(PrinceSkillPopup::kNodeName) == nullptr; }, 5s));
    EXPECT_FALSE(layer->hasCaptionEndAction()) << "the back key went to the popup, not the screen";

    // The back key takes the short detail off at once.
    layer->showPrinceSimpleDetailPopup(shown);
    ASSERT_NE(testsupport::TestAccess::princeSimpleDetailPopupOf(*layer), nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::princeSimpleDetailPopupOf(*layer), nullptr);
    EXPECT_EQ(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);
    EXPECT_FALSE(layer->hasCaptionEndAction());

    // The detail button keeps the edit and leaves for the prince's detail once the caption is gone.
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 2);
    layer->showPrinceSimpleDetailPopup(shown);
    ASSERT_NE(testsupport::TestAccess::princeSimpleDetailPopupOf(*layer), nullptr);
    // Set up before the button is pressed, so that the press's own sound is among those recorded.
    SoundCues sound;
    testsupport::TestAccess::princeSimpleDetailPopupOf(*layer)->invokeButtonEvent("btn_detail");
    bool heard = false;
    // Other sounds may have been played as well, so the list is searched for the one cue. The flag
    // makes the test fail when that cue is missing, where the loop alone would check nothing.
    for (const middleware::inspect::SoundPlayback& p : middleware::inspect::soundPlaybacks())
        if (p.cue == "11001") {
            heard = true;
            EXPECT_EQ(p.pitch, 0.f) << "the editor's sounds play at pitch 0";
        }
    EXPECT_TRUE(heard);
    EXPECT_TRUE(parameter->isBackedUp);
    EXPECT_TRUE(ConfigDeckSaveTemporary::getInstance()->isNeedReadData()) << "the edit is kept";
    ASSERT_TRUE(layer->hasCaptionEndAction());
    // The scene change waits for the caption to end; calling this by hand ends it, and the
    // recorded list then holds exactly one change.
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
}

TEST_F(DeckSelectAtOnceLayerTest, AMemoryPiecesShortDetailLeavesForItsSkillsOrByTheBackKey) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    layer->showMemopiSimpleDetailPopup(static_cast<long>(kP1));
    MemopiSimpleDetailPopup* popup = testsupport::TestAccess::memopiSimpleDetailPopupOf(*layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), layer);
    popup->invokeButtonEvent("btn_skill_detail");
    // The short detail gives up its field before the skill popup takes over, so the two are not
    // open together.
    EXPECT_EQ(testsupport::TestAccess::memopiSimpleDetailPopupOf(*layer), nullptr);
    EXPECT_NE(testsupport::TestAccess::memopiSkillPopupOf(*layer), nullptr);
    layer->keyBackClicked(nullptr);
    // The skill popup needs time to close, hence the wait. The short detail below has no such
    // phase, and its child can be checked right after the key.
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiSkillPopup::kNodeName) == nullptr; }, 5s));

    layer->showMemopiSimpleDetailPopup(static_cast<long>(kP1));
    ASSERT_NE(testsupport::TestAccess::memopiSimpleDetailPopupOf(*layer), nullptr);
    layer->keyBackClicked(nullptr); // removed at once, the field with it
    EXPECT_EQ(testsupport::TestAccess::memopiSimpleDetailPopupOf(*layer), nullptr);
    EXPECT_EQ(layer->getChildByName(MemopiSimpleDetailPopup::kNodeName), nullptr);
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

TEST_F(DeckSelectAtOnceLayerTest, TheTabStripFollowsTheShownGrid) {
    threeDecks();
    DeckSelectAtOnceLayer::s_isPrinceTab = false;
    ASSERT_NE(open(), nullptr);
    auto* tab = dynamic_cast<MemopiTab*>(layer->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    // Active means that the tab can be pressed. The tab of the grid on show is inactive, so with
    // the memory pieces showing it is the prince tab that is active.
    EXPECT_TRUE(tab->isPrinceTabActive());
    EXPECT_FALSE(tab->isMemopiTabActive());
    tab->invokeButtonEvent("btn_prince");
    EXPECT_TRUE(DeckSelectAtOnceLayer::s_isPrinceTab);
    EXPECT_FALSE(tab->isPrinceTabActive());
    EXPECT_TRUE(tab->isMemopiTabActive());
}

TEST_F(DeckSelectAtOnceLayerTest, AMemoryPiecesSkillPopupLeavesOnItsCloseAndTheBackKey) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // Both ways of closing run on the same screen, so the second round also shows that the first
    // left nothing that keeps the popup from opening again.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        layer->showMemopiSkillPopup(static_cast<long>(kP1));
        MemopiSkillPopup* popup = testsupport::TestAccess::memopiSkillPopupOf(*layer);
        ASSERT_NE(popup, nullptr);
        // Gives the popup time to open before either way of closing is tried.
        frames(30);
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            popup->invokeButtonEvent("btn_close");
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getChildByName(MemopiSkillPopup::kNodeName) == nullptr; }, 5s));
        EXPECT_EQ(testsupport::TestAccess::memopiSkillPopupOf(*layer), nullptr);
        EXPECT_FALSE(layer->hasCaptionEndAction());
    }
}

} // namespace

// The prince sort popup: a filter that would show nothing is refused with its message, the
// list and the saved sort kept; closing it unchanged only takes it off.
TEST_F(DeckSelectAtOnceLayerTest, APrinceSortThatWouldShowNothingIsRefusedAndTheListKept) {
    threeDecks();
    ASSERT_NE(open(), nullptr);
    // The count before any filter is the reference for both cases; it must be above zero, or a
    // list wrongly emptied would go unnoticed.
    const int listed = layer->getCardContainer()->getCardCount();
    ASSERT_GT(listed, 0);
    // Finds a button by its layout name on the given part and sends it the event that a finger
    // lifted inside it would send, so the handlers bound in the layout run.
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // Looks through the layer's direct children and gives null once the popup has been taken off,
    // so it serves both to reach the popup and to prove that it is gone.
    auto sortPopup = [&]() -> PrinceSortPopup* {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PrinceSortPopup*>(child)) return p;
        return nullptr;
    };
    const struct {
        const char* name;
        const char* filter; // null: nothing changed
        bool refused;
    } cases[] = {{"unchanged", nullptr, false}, {"no prince of that rarity", "_btnRare7", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layer->onClickedSortButton(nullptr, 0);
        PrinceSortPopup* popup = sortPopup();
        ASSERT_NE(popup, nullptr);
        // The rarity buttons belong to a filter cell inside the popup and not to the popup itself,
        // so the cell is searched for first. OK sits on the popup.
        if (c.filter) press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), c.filter);
        press(popup, "_okButton");
        frames(30);
        EXPECT_EQ(sortPopup(), nullptr);
        EXPECT_EQ(layer->getCardContainer()->getCardCount(), listed);
        EXPECT_TRUE(DeckSelectAtOnceLayer::g_configSortPrince.getPrinceSortRareType().empty())
            << "the refused filter is not kept";
        PelmoraPopupBase* message = layer->getCurrentPopup();
        // A popup that has already closed may still be the current one, so being open is part of
        // the check and not just the pointer.
        const bool shown = message && message->isOpen();
        EXPECT_EQ(shown, c.refused);
        if (shown) {
            ASSERT_FALSE(message->getTexts().empty());
            // The message is looked up by its key and not written out here, so the wording can
            // change without touching the test.
            EXPECT_EQ(message->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("00857"));
            layer->hidePopup(false);
            frames(30);
        }
    }
    // The sort setting is a static that is also saved, so the defaults are written back for
    // whatever runs next.
    DeckSelectAtOnceLayer::g_configSortPrince.overwriteAndSave(
        DeckSelectAtOnceLayer::s_defaultConfigSortPrince);
}

namespace {
// Without memory pieces the memory-piece grid has no cell at all (not even its reset cell) and
// its tab says so; the prince grid always keeps its reset cell.
TEST_F(DeckSelectAtOnceLayerTest, NoMemoryPieceLeavesAnEmptyGridWithItsNotice) {
    // The order of the rounds matters: the second one empties the piece table and nothing fills it
    // again before TearDown.
    for (const bool pieces : {true, false}) {
        SCOPED_TRACE(pieces ? "with pieces" : "without pieces");
        if (!pieces) TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        // The deck itself holds no piece in either round, so what differs is just whether the
        // player owns any.
        TUserDeckDao::updateEntity(makeDeck(1, {{1, kA}}));
        ASSERT_NE(open(1, 0, true, false), nullptr);
        frames(5);
        ASSERT_NE(layer->getMemopiView(), nullptr);
        // Row 0, column 0 is where the reset cell sits, so an item there means the grid has cells
        // at all.
        EXPECT_EQ(layer->getMemopiView()->getThumbnailViewItem(0, 0) != nullptr, pieces);
        ASSERT_NE(layer->getObject("node_memopi_info"), nullptr);
        EXPECT_EQ(layer->getObject("node_memopi_info")->isVisible(), !pieces);
        layer->switchTab();
        frames(5);
        ASSERT_NE(layer->getPrinceView(), nullptr);
        EXPECT_NE(layer->getPrinceView()->getThumbnailViewItem(0, 0), nullptr) << "the reset cell";
        // The notice belongs to the memory-piece tab and goes away with it, even in the round
        // where no piece is owned.
        EXPECT_FALSE(layer->getObject("node_memopi_info")->isVisible());
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}
// The deck carousel member: a layout that leaves it out or gives another kind of node writes
// the line-122 assertion once and the field stays empty.
TEST_F(DeckSelectAtOnceLayerTest, ALayoutWithoutTheDeckCarouselIsReported) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = std::string(src ? src : ".") + "/resources/";
    const std::string file = std::string(DeckSelectAtOnceLayer::kLayout) + ".ccbi";
    std::ifstream in(base + file);
    // The shipped layout is read as plain text, so the broken variants differ from it in a single
    // spot and follow later changes of the file.
    const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure the member is in the layout at all: without it, find() in the lambda below would
    // return npos and replace() would throw.
    ASSERT_NE(layout.find("\"_ccbBaseDeckParts\""), std::string::npos);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string out = layout;
        // Replaces the first match only, which is enough as each text to be changed includes the
        // member's name.
        out.replace(out.find(from), from.size(), to);
        return out;
    };
    // The opening of the carousel's node, spelled exactly as in the layout. Swapping its class for
    // a plain Node keeps the name, so the member is still found but is of the wrong kind.
    const std::string carousel = R"({"class": "LayoutFile", "id": 3, "member": {"name": "_ccbBaseDeckParts")";
    const struct {
        const char* what;
        std::string text;
        int reports;
    } cases[] = {
        {"as shipped", layout, 0},
        {"left out", replaced("\"_ccbBaseDeckParts\", \"target\"", "\"_somethingElse\", \"target\""), 1},
        {"another kind",
         replaced(carousel, R"({"class": "Node", "id": 3, "member": {"name": "_ccbBaseDeckParts")"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir("deck-carousel-layout");
        dir.write(file, c.text);
        // The temporary directory comes first, so its copy of the layout wins over the shipped
        // one, while all other resources are still found in the second path.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/", base});
        // Lookups are cached by name. Without the purge a round could read the file that an
        // earlier one had found.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Starts collecting before the layout is loaded, because the report is written during the
        // load.
        ErrorLines errors;
        // This layer is never added to a scene, so the RefPtr is what keeps it until the end of
        // the round.
        engine::RefPtr<DeckSelectAtOnceLayer> read(
            dynamic_cast<DeckSelectAtOnceLayer*>(PartsBase::loadUI(DeckSelectAtOnceLayer::kLayout)));
        ASSERT_NE(read.get(), nullptr);
        int reports = 0;
        for (const std::string& line : errors.lines)
            reports +=
                ErrorLines::isMemberReport(line, "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer") &&
                line.find("line:122") != std::string::npos;
        EXPECT_EQ(reports, c.reports);
        // The field must be set in exactly the rounds without a report, so a report and a filled
        // field cannot go together.
        EXPECT_EQ(testsupport::TestAccess::carouselOf(*read) != nullptr, c.reports == 0);
    }
    // Each temporary directory lasts for its own round, so the search path is put back to the
    // shipped resources alone.
    engine::FileUtils::getInstance()->setSearchPaths({base});
}

} // namespace
