// The one-slot member selection built from its layout: the display type of each listed
// prince against the edited deck, taps that fill, replace or empty the slot, the rows of
// the list, the save end to end against the fixture server in slot order, and its refusals.
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using requestfixture::GameRequestTest;
using Slots = std::vector<std::pair<int, std::int64_t>>;
// Decks are written under this account id by deck() and read back with it after a save, so both
// sides must use the same value.
constexpr std::int64_t kAccount = 100001;

// Records each requested scene type instead of building a scene, so a test can read from types
// where the screen wanted to go and in what order.
class RecordingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        // With no scene built to take the parameter over, it ends here and would leak otherwise.
        // Deleting null does nothing, so a change without a parameter needs no check.
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
};

// Reduces a deck to its slot and id pairs in the order deckCardList holds them. Nothing is sorted,
// so a comparison checks the order too: {{2, 6102}, {1, 6105}} differs from {{1, 6105}, {2,
// 6102}}.
Slots slotsOf(const TUserDeck& deck) {
    Slots out;
    for (const TUserDeckCard& c : deck.deckCardList)
        out.emplace_back(c.slotNo, c.userCardId);
    return out;
}

// A test stores its deck with deck() first and then calls open(), because the screen works on
// copies taken from the stored deck. A deck stored later reaches an open screen through
// loadEditDeckList().
class DeckMemberSelectLayerTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without the environment variable the resources are looked up under the working
        // directory, so the run must then start from the source root.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Registration has to come before open() loads the layout, since the cast there needs the
        // layer's own class. TearDown purges the library, so each test registers anew.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        clearTables();
        TAccount account;
        account.accountId = kAccount;
        // 40 is the right-hand side of the "12/40" label. The cost limit of 30 leaves room for
        // three princes of 10, while 10 + 10 + 15 = 35 goes over it.
        account.cardLimit = 40;
        account.attackCostLimit = 30;
        TAccountDao::updateEntity(account);
        // Cards 101-111 are eleven princes of cost 10; 199 is the same prince as 101.
        for (std::int64_t cardId = 101; cardId <= 111; ++cardId) {
            MCard m;
            m.cardId = cardId;
            m.deckAssignType = 1;
            m.cost = 10;
            MCardDao::updateEntity(m);
            TUserCard c;
            // An owned card's id is its card id plus 6000: card 101 is owned as 6101 and card 111
            // as 6111. The tests use these ids throughout.
            c.userCardId = 6000 + cardId;
            c.cardId = cardId;
            c.cardCount = 1;
            TUserCardDao::updateEntity(c);
        }
        // A second owned entry of card 101 under its own id. It brings the list to twelve entries
        // and lets a test offer a prince whose other copy is already in the deck.
        TUserCard copy;
        copy.userCardId = 6199;
        copy.cardId = 101;
        copy.cardCount = 1;
        TUserCardDao::updateEntity(copy);
    }
    void TearDown() override {
        // The layer leaves the scene, and one loop turn passes, while the tables and managers
        // still exist, because its exit may still use them. The pointer is null when a test has
        // already removed the layer.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        GameRequestTest::TearDown();
        // ApplicationManager lets go of the recording manager before the fixture gives up its own
        // reference, so it is not left holding a deleted object.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        if (manager) manager->release(); // null when the set-up stopped early
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // The tables are singletons that outlive a test. They are emptied before the set-up fills them
    // and again at the end, so that rows of one test do not show up in the next.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Stores deck 1 with its entries in the order given. Only slot 1 gets the leader flag, so
    // deck({{2, 6102}}) makes a deck without a leader. A second call replaces the stored deck, as
    // account and deck number stay the same.
    static void deck(const Slots& slots) {
        TUserDeck d;
        d.accountId = kAccount;
        d.deckNo = 1;
        d.deckName = "deck1";
        d.mainDeckFlg = 1;
        for (auto [slot, id] : slots) {
            TUserDeckCard c;
            c.slotNo = slot;
            c.userCardId = id;
            c.leaderFlg = slot == 1 ? 1 : 0;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    DeckMemberSelectLayer* open(int slotNo) {
        // The fixture owns the parameter and the layer gets a bare pointer to it. That lets a test
        // change slotNo while the screen is open and have the next tap apply to the new slot.
        parameter = std::make_unique<DeckMemberSelectLayerParameter>(1, slotNo);
        layer = dynamic_cast<DeckMemberSelectLayer*>(PartsBase::loadUI(DeckMemberSelectLayer::kLayout));
        if (!layer) return nullptr;
        // Handed over before the layer joins the running scene, so that deck and slot number are
        // known when the layer enters.
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    // The listed item of that card, drawn against the edited deck as the list draws it.
    PrinceBookItem* item(std::int64_t userCardId) {
        PrinceBookItem* it = PrinceBookItem::create();
        it->setDispDataTuserCard(TUserCardDao::selectById(userCardId), nullptr, nullptr);
        // The status comes from the edited deck and the slot number as they are at this moment.
        // The tests therefore make a new item for each tap or check instead of keeping one.
        it->setDeckStatus(testsupport::TestAccess::editDeckOf(*layer), parameter->slotNo);
        return it;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    RecordingSceneManager* manager = nullptr;
    // Not owned: the running scene holds the layer. A test that removes it must also set this to
    // null, or TearDown would call into a layer that may be gone.
    DeckMemberSelectLayer* layer = nullptr;
    std::unique_ptr<DeckMemberSelectLayerParameter> parameter;
};

// The filter sheet's remembered position lasts as long as the screen that opened it.
TEST_F(DeckMemberSelectLayerTest, LeavingForgetsTheFilterPosition) {
    ASSERT_NE(open(1), nullptr);
    const std::string key = PrinceSortPopup::createKeyString(SCENE_DECK_MEMBER_SELECT, 0);
    PrinceSortPopup::s_filterScrollOffsetYMap[key] = 80; // as the screen's sort popup leaves it
    layer->removeFromParent();
    layer = nullptr;
    engine::Director::getInstance()->mainLoop();
    // Reading a missing key of the map would create a zero entry, so -1 shows that the entry was
    // reset on leaving and neither kept at 80 nor merely erased.
    EXPECT_EQ(PrinceSortPopup::s_filterScrollOffsetYMap[key], -1);
}

TEST_F(DeckMemberSelectLayerTest, EachPrinceIsMarkedByHowItStandsToTheEditedSlot) {
    // Slot 3 is the edited one and the leader sits in slot 1. The cost of the edited slot's own
    // prince does not count against a replacement: 6104 makes 10 + 10 = 20 of 30.
    deck({{1, 6101}, {3, 6103}});
    ASSERT_NE(open(3), nullptr);
    struct Case {
        const char* name;
        std::int64_t userCardId;
        int dispType;
    } cases[] = {
        {"the slot's own prince", 6103, PrinceBookItem::kDispTypeRemovable},
        {"the leader in another slot", 6101, PrinceBookItem::DISP_TYPE_UNAVAILABLE},
        {"a copy of a prince in the deck", 6199, PrinceBookItem::DISP_TYPE_UNAVAILABLE},
        {"a free prince within the cost", 6104, PrinceBookItem::kDispTypeSelectable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(item(c.userCardId)->getDispType(), c.dispType);
    }
    // Over the cost limit: two others of 10 plus this one's 15 exceed 30.
    MCard dear = MCardDao::selectById(104);
    dear.cost = 15;
    MCardDao::updateEntity(dear);
    // Slot 2 has to be filled for the limit to bite: with the leader alone, 10 + 15 = 25 would
    // still fit.
    deck({{1, 6101}, {2, 6102}, {3, 6103}});
    // The screen edits a copy, so the newly stored deck has to be loaded into it before an item is
    // drawn against it.
    layer->loadEditDeckList();
    EXPECT_EQ(item(6104)->getDispType(), PrinceBookItem::DISP_TYPE_UNAVAILABLE);
    // The leader in its own slot cannot be taken out.
    parameter->slotNo = 1;
    // Without the rule for the leader this would be the removable type, as it is for 6103 in slot
    // 3 above.
    EXPECT_EQ(item(6101)->getDispType(), PrinceBookItem::DISP_TYPE_UNAVAILABLE);
}

TEST_F(DeckMemberSelectLayerTest, TapsFillReplaceOrEmptyTheSlotKeepingTheLeaderFlag) {
    deck({{2, 6102}});
    ASSERT_NE(open(1), nullptr);
    layer->callbackOnClick(item(6105)); // an empty slot 1 becomes the leader's slot
    // A prince put into an empty slot is appended, so slot 1 stands behind slot 2. The index reads
    // below depend on this order, which is why this check ends the test when it fails.
    ASSERT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{2, 6102}, {1, 6105}}));
    EXPECT_EQ(testsupport::TestAccess::editDeckOf(*layer).deckCardList[1].leaderFlg, 1);

    parameter->slotNo = 3;
    layer->callbackOnClick(item(6106));
    // Index 2 is the entry just appended for slot 3; a slot other than 1 does not get the leader
    // flag.
    EXPECT_EQ(testsupport::TestAccess::editDeckOf(*layer).deckCardList[2].leaderFlg, 0);
    layer->callbackOnClick(item(6106)); // the slot's own prince: taken out
    EXPECT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{2, 6102}, {1, 6105}}));

    parameter->slotNo = 2;
    layer->callbackOnClick(item(6107)); // a filled slot: its prince is replaced in place
    // The entry keeps its index and only its id changes, from 6102 to 6107, where taking out and
    // appending would have moved slot 2 to the end.
    EXPECT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{2, 6107}, {1, 6105}}));
    layer->callbackOnClick(item(6105)); // the leader elsewhere: nothing happens
    EXPECT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{2, 6107}, {1, 6105}}));
    EXPECT_EQ(slotsOf(testsupport::TestAccess::loadedDeckOf(*layer)), (Slots{{2, 6102}}))
        << "the loaded deck never changes";

    // Replacing keeps the slot's flag as it was.
    layer->setUserDeckCard(1, 6108);
    ASSERT_EQ(testsupport::TestAccess::editDeckOf(*layer).deckCardList[1].slotNo, 1);
    EXPECT_EQ(testsupport::TestAccess::editDeckOf(*layer).deckCardList[1].userCardId, 6108);
    EXPECT_EQ(testsupport::TestAccess::editDeckOf(*layer).deckCardList[1].leaderFlg, 1);
}

TEST_F(DeckMemberSelectLayerTest, ElevenPrincesMakeThreeRowsAndTheCountIgnoresTheFilter) {
    deck({{1, 6101}});
    ASSERT_NE(open(2), nullptr);
    ASSERT_NE(layer->getListView(), nullptr);
    // The owned cards are 6101 to 6111 and 6199, twelve in all; at five to a row they make 5 + 5 +
    // 2.
    EXPECT_EQ(layer->numberOfCellsInTableView(layer->getListView()), 3);
    engine::TableViewCell* last = layer->tableCellAtIndex(layer->getListView(), 2);
    ASSERT_NE(last, nullptr);
    int shown = 0;
    // The items of a row carry five consecutive tags. A place without a prince may have no node or
    // a hidden one, and the loop counts neither.
    for (int tag = DeckMemberSelectLayer::kFirstItemTag; tag < DeckMemberSelectLayer::kFirstItemTag + 5;
         ++tag)
        if (last->getChildByTag(tag) && last->getChildByTag(tag)->isVisible()) ++shown;
    EXPECT_EQ(shown, 2) << "12 princes: the last row shows two";
    auto* label = dynamic_cast<engine::Label*>(layer->getObject("_memberCountLabel"));
    ASSERT_NE(label, nullptr);
    // The twelve owned cards stand over the account's limit of 40.
    EXPECT_EQ(label->getString(), "12/40");
}

TEST_F(DeckMemberSelectLayerTest, SavingSendsTheDeckInSlotOrderStoresItAndGoesBack) {
    // Starting from slot 3 makes the edited deck run 3, 1, 2, so a save that merely kept that
    // order would fail the checks below.
    deck({{3, 6103}});
    ASSERT_NE(open(1), nullptr);
    layer->callbackOnClick(item(6101));
    parameter->slotNo = 2;
    layer->callbackOnClick(item(6102));
    ASSERT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{3, 6103}, {1, 6101}, {2, 6102}}));
    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    layer->keyBackClicked(nullptr); // ignored while the save is on its way
    EXPECT_FALSE(layer->hasCaptionEndAction());
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/deck/exec");
    // The members carry no slot number, so their position in the list is what tells the slot. A
    // prince without a memory piece is sent with piece id "0".
    EXPECT_NE(lastBody().find(R"("memberList":[{"userCardId":"6101","userMemoryPieceId":"0"},)"
                              R"({"userCardId":"6102","userMemoryPieceId":"0"},)"
                              R"({"userCardId":"6103","userMemoryPieceId":"0"}])"),
              std::string::npos)
        << lastBody();
    // The stored deck is in slot order as well, although the edited one was not.
    EXPECT_EQ(slotsOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, 6101}, {2, 6102}, {3, 6103}}));
    // Leaving comes some time after the answer, so the loop is pumped for up to two seconds
    // instead of checking at once.
    ASSERT_TRUE(pumpUntil([&] { return layer->hasCaptionEndAction(); }, 2s));
}

TEST_F(DeckMemberSelectLayerTest, ALockedDeckShowsItsOwnRefusalAndNothingIsStored) {
    deck({{1, 6101}});
    ASSERT_NE(open(2), nullptr);
    layer->callbackOnClick(item(6102));
    server->setReply("card/deck/exec", R"({"status":2,"errorCode":12056,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    EXPECT_TRUE(testsupport::TestAccess::connectionErrorOf(*layer));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // The deck is written to the table only after the server accepts it, so a refusal leaves the
    // row as it was before the tap.
    EXPECT_EQ(slotsOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, 6101}}));
    EXPECT_EQ(slotsOf(testsupport::TestAccess::editDeckOf(*layer)), (Slots{{1, 6101}, {2, 6102}}))
        << "the edit stays";
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

// The warehouse module forwards its own failures to the screen: the popup tells the failed
// request's codes, not those of the last deck save.
TEST_F(DeckMemberSelectLayerTest, AForwardedFailureShowsTheCodesOfTheRequestThatFailed) {
    deck({{1, 6101}});
    ASSERT_NE(open(2), nullptr);
    layer->callbackOnClick(item(6102));
    server->setReply("card/deck/exec", R"({"status":2,"errorCode":500,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // The popup of the failed save has to go first, or the check after the forwarded failure could
    // find this one.
    layer->hidePopup(false);

    // A request of the module, refused with codes of its own.
    struct Refused : ConfigBase {
        // The error code 777 differs from the 500 of the save before, so the popup's text tells
        // whose codes were used.
        Refused() {
            m_resultCode = 2;
            m_errorCode = 777;
        }
    };
    engine::RefPtr<Refused> other(new Refused());
    // The RefPtr holds a reference of its own. Dropping the one that came with new leaves it the
    // sole owner, and the object goes at the end of the test.
    other->release();
    layer->eventConnectionError("card/warehouse/expand", other.get());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
    // The expected text comes from the function that turns a path and its codes into a message, so
    // a change of wording does not break the test.
    const std::string expected = PelmoraCoreLayer::getApiErrorMsg("card/warehouse/expand", 2, 777);
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST_F(DeckMemberSelectLayerTest, AfterAFailedSaveTheBackKeyRetriesInsteadOfLeaving) {
    deck({{1, 6101}});
    ASSERT_NE(open(2), nullptr);
    layer->callbackOnClick(item(6102));
    server->setReply("card/deck/exec", R"({"status":2,"errorCode":500,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    // The popup exists before it has finished opening. The back key is meant for an open popup, so
    // the state is awaited and not just the pointer.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    // Counted before the retry, so that sent + 1 below shows one new request and that the second
    // back key sent none.
    const auto sent = server->requests().size();
    server->setReply("card/deck/exec", R"({"status":0,"result":{}})");
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->isSaving());
    layer->keyBackClicked(nullptr); // the retry is on its way: no leaving
    EXPECT_FALSE(layer->hasCaptionEndAction());
    waitIdle();
    EXPECT_EQ(server->requests().size(), sent + 1);
    EXPECT_EQ(slotsOf(TUserDeckDao::selectById(kAccount, 1)), (Slots{{1, 6101}, {2, 6102}}));
    EXPECT_FALSE(layer->isSaving());
}

TEST_F(DeckMemberSelectLayerTest, TheTotalsFollowEachTapAndALongPressOpensThePrincesDetail) {
    deck({{1, 6101}});
    ASSERT_NE(open(2), nullptr);
    auto* totals = dynamic_cast<DeckTotalStatusNode*>(layer->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    layer->callbackOnClick(item(6105));
    // The leader's 10 and the new prince's 10 make 20; tapping the same prince again takes it out
    // and leaves 10.
    EXPECT_EQ(totals->getText("_totalCostLabel"), "20");
    layer->callbackOnClick(item(6105)); // taken out again
    EXPECT_EQ(totals->getText("_totalCostLabel"), "10");

    layer->callbackOnLongClick(item(6105));
    ASSERT_TRUE(layer->hasCaptionEndAction());
    EXPECT_TRUE(manager->types.empty()) << "the change waits for the caption";
    // The test ends the caption itself, since the scene change is carried out from this call and
    // not from the long press.
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
}

} // namespace
