// The member replace screen end to end against the fixture server: put in, take out and
// move with what they send, the "isAnyMove" message before the refresh, input held while a
// move is on its way, an error closed without a retry, the card box's selection rule, and a
// prince's short detail whose lock shows in the list once it closes.
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/prince/PrinceTableViewTap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using requestfixture::GameRequestTest;
// The server replies below spell this id out as the string "100001", so the two must be changed
// together.
constexpr std::int64_t kAccount = 100001;

// Runs the real layer on seeded tables. A typical test stores cards, opens a tab, taps princes to
// select them, sets the server's reply, starts a request and pumps until it is done, then compares
// the path and body sent and the state of the screen.
class MemberReplaceLayerTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        // The resource folder hangs off the source tree. Without the environment variable the
        // tests must be started from the root of that tree.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The layout's own classes have to be known before open() loads it, or the cast to
        // MemberReplaceLayer has nothing to find.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        clearTables();
        // The tests count on these small limits: a box is full at 2 princes, and 3 is the highest
        // number of boxes although only two are stored below.
        config("card_warehouse_capacity", "2");
        config("card_warehouse_max_house_num", "3");
        config("card_material_block_max_count", "99");
        TAccount account;
        account.accountId = kAccount;
        // The limit for princes held in the card box, which the take-out tests run up against. It
        // is separate from the capacity of a box.
        account.cardLimit = 3;
        TAccountDao::updateEntity(account);
        MCard prince;
        prince.cardId = 10010;
        prince.deckAssignType = 1;
        MCardDao::updateEntity(prince);
        for (int houseId : {1, 2}) {
            TUserCardWarehouse box;
            box.accountId = kAccount;
            box.houseId = houseId;
            box.houseName = houseId == 1 ? "First" : "Second";
            TUserCardWarehouseDao::updateEntity(box);
        }
    }
    // The layer goes first and one frame runs, so that it is off the scene before the request
    // configs, tables and engine it works with are taken down. A test that removes the layer
    // itself must null the field.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        // The delegates are cleared before the instances are destroyed, so that none still points
        // to the removed screen.
        for (ConfigBase* c :
             std::vector<ConfigBase*>{ConfigWarehousePutIn::getInstance(), ConfigWarehouseMove::getInstance(),
                                      ConfigWarehouseTakeOut::getInstance()})
            c->setDelegate(nullptr);
        ConfigWarehousePutIn::destroyInstance();
        ConfigWarehouseMove::destroyInstance();
        ConfigWarehouseTakeOut::destroyInstance();
        clearTables();
        GameRequestTest::TearDown();
        // The application manager lets go of the scene manager before the fixture drops its own
        // reference from the new in SetUp.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // The screen's fallback sort, built from the same defaults.
    static ConfigSortPrince defaultSort() {
        return ConfigSortPrince(
            static_cast<ConfigSortPrince::SortType>(sortdefault::MemberReplaceLayer::prince.sortType),
            sortdefault::MemberReplaceLayer::prince.ascending,
            sortdefault::MemberReplaceLayer::prince.membersFirst);
    }
    // The tables are singletons shared by all tests in the process, so this runs both before
    // seeding and after each test. A table newly filled by a test needs its line here, or its rows
    // leak into the next test.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountByAttributeSupportDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Rows are stored by name, so a second call with the same name replaces the value, as the
    // select-all test does with the capacity.
    static void config(const char* name, const char* value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    // Where a prince is kept depends on the status row: with houseId 0 none is written and the
    // prince is in the card box, otherwise the row places it in that box. All cards made here
    // share card 10010, so a material has to be stored by hand.
    static TUserCard card(std::int64_t userCardId, int houseId = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = 10010;
        c.cardCount = 1;
        TUserCardDao::updateEntity(c);
        if (houseId) {
            TUserCardWarehouseStatus s;
            s.userCardId = userCardId;
            s.accountId = kAccount;
            s.houseId = houseId;
            TUserCardWarehouseStatusDao::updateEntity(s);
        }
        return c;
    }
    // Tab 0 is the card box and tab 1 the boxes, starting on box 1. The parameter is set before
    // the layer enters the scene, and the fixture keeps it because the layer is handed a bare
    // pointer. On failure null is returned and the field is null too.
    MemberReplaceLayer* open(int tab) {
        layer = dynamic_cast<MemberReplaceLayer*>(PartsBase::loadUI(MemberReplaceLayer::kLayout));
        if (!layer) return nullptr;
        parameter.reset(MemberReplaceLayerParameter::create(1, tab));
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        engine::Director::getInstance()->mainLoop();
        return layer;
    }
    // Takes a house id, which starts at 1, while the module's callback takes an index, which
    // starts at 0: index 0 is box 1 and index 1 is box 2.
    PrinceTableView* box(int houseId) {
        return testsupport::TestAccess::slideViewOf(*layer)->getWarehouseTableView(houseId);
    }
    PrinceWarehouseModule* module() { return PrinceWarehouseModule::findOn(layer); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    // Puts one of the two card-box princes into box 1; the reply's "isAnyMove" as given.
    void putIn(bool anyMove) {
        // The ids are above 4294967295, the most that 32 bits hold, so an id cut short on its way
        // would not match the request body below.
        const TUserCard a = card(5000000001LL);
        card(5000000002LL);
        open(0);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(testsupport::TestAccess::tabATableOf(*layer), nullptr);
        EXPECT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getCardAllCount(), 2);
        tapPrince(testsupport::TestAccess::tabATableOf(*layer), a);
        ASSERT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getSelectionNum(), 1);
        // The reply lists both cards but gives a status row to the first alone. That row moves it
        // to box 1, which is why the card box drops from 2 princes to 1 after the refresh.
        server->setReply("card/warehouse/put/in",
                         std::string(R"({"status":0,"result":{"isAnyMove":)") + (anyMove ? "true" : "false") +
                             R"(,"updateTUserCardList":[{"userCardId":"5000000001","cardId":"10010"},
                                   {"userCardId":"5000000002","cardId":"10010"}],
            "updateTUserCardWarehouseStatusList":[{"userCardId":"5000000001","accountId":"100001","houseId":1}]}})");
        // Index 0 is the target box here and must appear in the body as houseId 1.
        module()->getCallbackWarehouseReplace()(0);
        EXPECT_TRUE(layer->isBusy());
        waitIdle();
        EXPECT_EQ(lastApiPath(), "card/warehouse/put/in");
        EXPECT_EQ(lastBody(), R"({"houseId":1,"userCardIds":["5000000001"]})");
        // With isAnyMove set, the reply alone does not free the screen. The message has to be
        // answered first, and the frames let it close and the refresh run.
        if (anyMove) {
            EXPECT_TRUE(layer->isBusy()) << "the refresh waits for the message";
            ASSERT_NE(layer->getCurrentPopup(), nullptr);
            EXPECT_EQ(layer->getCurrentPopup()->getName(), "any-move-popup");
            layer->getCurrentPopup()->execSingleButtonPressed();
            frames(20);
        }
        EXPECT_FALSE(layer->isBusy());
        EXPECT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getSelectionNum(), 0);
        EXPECT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getCardAllCount(), 1);
    }

    RecordingSceneManager* manager = nullptr;
    MemberReplaceLayer* layer = nullptr; // the running scene holds it
    // Outlives each layer that open() makes, and is replaced only when the next one is opened.
    std::unique_ptr<MemberReplaceLayerParameter> parameter;
};

TEST_F(MemberReplaceLayerTest, PutInRefreshesAtOnceWhenNothingElseMoved) {
    putIn(false);
}

TEST_F(MemberReplaceLayerTest, PutInShowsTheMessageBeforeTheRefreshWhenMoreMoved) {
    putIn(true);
}

TEST_F(MemberReplaceLayerTest, TakingOutMustFitTheCardLimit) {
    const TUserCard kept = card(5000000011LL, 1);
    card(5000000001LL);
    open(1);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(testsupport::TestAccess::slideViewOf(*layer), nullptr);
    ASSERT_NE(box(1), nullptr);
    // Lists box 1 in a known order before the tap, using the same sort the screen falls back on.
    testsupport::TestAccess::slideViewOf(*layer)->updateTableContents(
        1, MemberReplaceLayer::g_configSortWarehouse, defaultSort());
    tapPrince(box(1), kept);
    // 1 selected + 1 in the card box is within the card limit of 3: it goes.
    server->setReply("card/warehouse/take/out", R"({"status":0,"result":{"isAnyMove":false,
        "updateTUserCardList":[{"userCardId":"5000000001","cardId":"10010"},
                               {"userCardId":"5000000011","cardId":"10010"}],
        "updateTUserCardWarehouseStatusList":[]}})");
    layer->requestWarehouseTakeOut();
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/warehouse/take/out");
    EXPECT_EQ(lastBody(), R"({"houseId":1,"userCardIds":["5000000011"]})");
    EXPECT_FALSE(layer->isBusy());
    // The reply's status list is empty, so no prince is in a box any more and both count for the
    // card box.
    EXPECT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getCardAllCount(), 2);

    // Four in the card box and one more selected is over the limit: nothing is sent.
    const TUserCard another = card(5000000012LL, 1);
    card(5000000002LL);
    card(5000000003LL);
    // The new rows went straight into the tables, past the screen, so the card box and the box
    // list both have to be read again before the tap.
    layer->updateTableContents();
    testsupport::TestAccess::slideViewOf(*layer)->updateTableContents(
        1, MemberReplaceLayer::g_configSortWarehouse, defaultSort());
    tapPrince(box(1), another);
    // The server keeps the path of the earlier take-out, so the check compares the number of
    // requests and not the last path.
    const std::size_t sent = server->apiPaths().size();
    layer->requestWarehouseTakeOut();
    EXPECT_EQ(server->apiPaths().size(), sent);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "capacity-over-popup");
    EXPECT_TRUE(layer->isBusy());
    layer->getCurrentPopup()->execSingleButtonPressed();
    frames(20);
    EXPECT_FALSE(layer->isBusy()) << "the message's button frees the screen";
}

// A material taken out over the card limit still goes when it joins a stack of its kind in the
// card box that is below the stack maximum (99 here); a full stack takes none.
TEST_F(MemberReplaceLayerTest, TakingOutOverTheLimitGoesOntoAStackWithRoom) {
    MCard material;
    material.cardId = 90010;
    material.deckAssignType = 0;
    MCardDao::updateEntity(material);
    // Worked through with the maximum of 99: 5 + 1 = 6 still fits and the request goes out, while
    // 99 + 1 = 100 does not and the capacity message comes up instead.
    const struct {
        const char* name;
        int stackCount; // the card box's stack of the material
        bool sent;
    } cases[] = {{"a stack with room", 5, true}, {"a full stack", 99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the user's cards and their places are emptied between the cases. The account, the
        // boxes and the card masters from the setup are still needed.
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        card(5000000001LL);
        card(5000000002LL);
        card(5000000003LL); // the card box is at its limit of 3 without the stack
        TUserCard stack;
        stack.userCardId = 5000000004LL;
        stack.cardId = 90010;
        stack.cardCount = c.stackCount;
        TUserCardDao::updateEntity(stack);
        // The copy keeps card id 90010, which makes it the same kind as the stack. Its own user
        // card id and a count of 1 make it a separate entry to take out.
        TUserCard stored = stack;
        stored.userCardId = 5000000021LL;
        stored.cardCount = 1;
        TUserCardDao::updateEntity(stored);
        // Written by hand because card() would store a prince of card 10010 and not the material.
        TUserCardWarehouseStatus status;
        status.userCardId = stored.userCardId;
        status.accountId = kAccount;
        status.houseId = 1;
        TUserCardWarehouseStatusDao::updateEntity(status);
        open(1);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(box(1), nullptr);
        testsupport::TestAccess::slideViewOf(*layer)->updateTableContents(
            1, MemberReplaceLayer::g_configSortWarehouse, defaultSort());
        tapPrince(box(1), stored);
        ASSERT_EQ(box(1)->getSelectionNum(), 1);
        server->setReply("card/warehouse/take/out", R"({"status":0,"result":{"isAnyMove":false,
            "updateTUserCardList":[],"updateTUserCardWarehouseStatusList":[]}})");
        // Taken after opening the screen, so that only a request made by the take-out itself is
        // counted.
        const std::size_t before = server->apiPaths().size();
        layer->requestWarehouseTakeOut();
        waitIdle();
        EXPECT_EQ(server->apiPaths().size(), before + (c.sent ? 1 : 0));
        const bool capacityPopup =
            layer->getCurrentPopup() && layer->getCurrentPopup()->getName() == "capacity-over-popup";
        EXPECT_EQ(capacityPopup, !c.sent);
        if (capacityPopup) {
            layer->getCurrentPopup()->execSingleButtonPressed();
            frames(20);
        }
        // The field is nulled at once, so that neither the next pass nor TearDown touches the
        // removed layer.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A move whose error popup closes without a retry keeps the screen busy (only a reply frees
// it), and the caption's back still leaves.
TEST_F(MemberReplaceLayerTest, AnErrorClosedWithoutARetryKeepsTheScreenBusyAndTheCaptionLeaves) {
    const TUserCard kept = card(5000000011LL, 1);
    open(1);
    ASSERT_NE(layer, nullptr);
    testsupport::TestAccess::slideViewOf(*layer)->updateTableContents(
        1, MemberReplaceLayer::g_configSortWarehouse, defaultSort());
    tapPrince(box(1), kept);
    server->setReply("card/warehouse/move", R"({"status":2,"result":{}})"); // an error the screen shows
    // Index 1 names the target, box 2, and the source is the box on show, so the body runs from
    // house 1 to house 2.
    module()->getCallbackWarehouseReplace()(1);
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"fromHouseId":1,"toHouseId":2,"userCardIds":["5000000011"]})");
    EXPECT_TRUE(layer->isBusy());
    layer->keyBackClicked(nullptr); // ignored while busy
    // Leaving would have recorded a scene type, so an empty list shows that the key did nothing.
    EXPECT_TRUE(manager->types.empty());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // Closes the popup without pressing one of its buttons, so no retry is sent and no reply will
    // come to free the screen.
    layer->hidePopup(false);
    frames(20);
    EXPECT_TRUE(layer->isBusy());
    const std::size_t sent = server->apiPaths().size();
    // The same call sent a request a moment ago with the same selection, so the unchanged count
    // comes from the busy state alone.
    module()->getCallbackWarehouseReplace()(1); // refused while busy
    waitIdle();
    EXPECT_EQ(server->apiPaths().size(), sent);

    Caption* caption = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* c = dynamic_cast<Caption*>(child)) caption = c;
    ASSERT_NE(caption, nullptr);
    // The caption's back takes another way than the back key and is not held by the busy state, so
    // the player can still leave after a failed move.
    caption->pressedBack(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(layer->hasCaptionEndAction()) << "the way back waits for the caption's hide";
}

TEST_F(MemberReplaceLayerTest, TapsOnPrincesChangeNoSelectionWhileAMoveIsOnItsWay) {
    const TUserCard a = card(5000000001LL);
    const TUserCard b = card(5000000002LL);
    const TUserCard kept = card(5000000011LL, 1);
    open(0);
    ASSERT_NE(layer, nullptr);
    PrinceTableView* cardBox = testsupport::TestAccess::tabATableOf(*layer);
    ASSERT_NE(cardBox, nullptr);
    ASSERT_NE(box(1), nullptr);
    tapPrince(cardBox, a);
    // The reply carries no card updates, so both princes are still in the card box afterwards and
    // can be tapped again.
    server->setReply("card/warehouse/put/in", R"({"status":0,"result":{"isAnyMove":false}})");
    module()->getCallbackWarehouseReplace()(0);
    ASSERT_TRUE(layer->isBusy());
    // Accepting both taps would select b and drop a, which also leaves a count of 1. The badge of
    // a is what tells this apart from both taps being ignored.
    tapPrince(cardBox, b);
    tapPrince(cardBox, a);
    EXPECT_EQ(cardBox->getSelectionNum(), 1);
    EXPECT_EQ(cardBox->getSelectionBadgeNo(static_cast<long>(a.userCardId)), 1);
    // The other list is held as well, even though the request concerns the card box.
    tapPrince(box(1), kept);
    EXPECT_EQ(box(1)->getSelectionNum(), 0);

    waitIdle();
    ASSERT_FALSE(layer->isBusy());
    // The refresh cleared the selection, so the 1 counted here is b alone. Had a stayed selected,
    // the count would be 2.
    tapPrince(cardBox, b); // free again once the reply is in
    EXPECT_EQ(cardBox->getSelectionNum(), 1);
    tapPrince(box(1), kept);
    EXPECT_EQ(box(1)->getSelectionNum(), 1);
}

TEST_F(MemberReplaceLayerTest, TheCardBoxRefusesTheProfilePrinceAndAFullSelection) {
    TAccount account = TAccountDao::selectById(kAccount);
    // The fourth card becomes the profile prince. The other three are free, one more than the
    // capacity of 2.
    account.profileUserCardId = 5000000004LL;
    TAccountDao::updateEntity(account);
    std::vector<TUserCard> cards;
    for (std::int64_t id = 5000000001LL; id <= 5000000004LL; ++id)
        cards.push_back(card(id));
    open(0);
    ASSERT_NE(layer, nullptr);
    PrinceTableView* table = testsupport::TestAccess::tabATableOf(*layer);
    // Tapped first, while nothing is selected, so that a full selection cannot be the reason for
    // the refusal.
    tapPrince(table, cards[3]); // the profile prince
    EXPECT_EQ(table->getSelectionNum(), 0);
    tapPrince(table, cards[0]);
    tapPrince(table, cards[1]);
    tapPrince(table, cards[2]); // capacity 2 reached
    EXPECT_EQ(table->getSelectionNum(), 2);
    // Badge numbers start at 1 and 0 means not selected, so this shows that the third tap did not
    // push out an earlier choice.
    EXPECT_EQ(table->getSelectionBadgeNo(static_cast<long>(cards[2].userCardId)), 0);
    tapPrince(table, cards[0]); // a selected one can always go
    EXPECT_EQ(table->getSelectionNum(), 1);
}

// Select all on the card box takes the shown princes up to a box's capacity and never a deck
// member, a favourite, the profile prince or a supporter.
TEST_F(MemberReplaceLayerTest, SelectAllStopsAtTheCapacityAndSkipsTheProtectedPrinces) {
    // Each protected prince has just one reason to be skipped, so a rule that stops working shows
    // up under its own id.
    const std::int64_t kDeck = 5000000001LL, kFavourite = 5000000002LL, kProfile = 5000000003LL,
                       kSupporter = 5000000004LL;
    const std::vector<std::int64_t> free = {5000000005LL, 5000000006LL, 5000000007LL};
    TUserDeck deck;
    deck.accountId = kAccount;
    deck.deckNo = 1;
    TUserDeckCard slot;
    slot.slotNo = 1;
    slot.userCardId = kDeck;
    deck.deckCardList.push_back(slot);
    TUserDeckDao::updateEntity(deck);
    TUserFavoritePrince favourites;
    favourites.accountId = kAccount;
    favourites.seqNo = 1;
    TUserFavoritePrinceCard favourite;
    favourite.slotNo = 1;
    favourite.userCardId = kFavourite;
    favourite.cardId = 10010;
    favourites.cardJson.push_back(favourite);
    TUserFavoritePrinceDao::updateEntity(favourites);
    TAccount account = TAccountDao::selectById(kAccount);
    account.profileUserCardId = kProfile;
    TAccountDao::updateEntity(account);
    TAccountByAttributeSupport support;
    support.accountId = kAccount;
    support.attributeSupportType = static_cast<AttributeSupportType>(1);
    support.userCardId = kSupporter;
    TAccountByAttributeSupportDao::updateEntity(support);
    for (std::int64_t id : {kDeck, kFavourite, kProfile, kSupporter})
        card(id);
    for (std::int64_t id : free)
        card(id);

    // Capacity 2 stops the selection before the three free princes run out. Capacity 10 leaves
    // room for all seven cards, so there only the protection rules can hold the count at 3.
    const struct Case {
        const char* capacity;
        int selected;
    } cases[] = {{"2", 2}, {"10", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        // Replaces the value from SetUp before the screen opens, so the new layer works with it
        // from the start.
        config("card_warehouse_capacity", c.capacity);
        open(0);
        ASSERT_NE(layer, nullptr);
        PrinceTableView* table = testsupport::TestAccess::tabATableOf(*layer);
        ASSERT_NE(table, nullptr);
        testsupport::pressSelector(layer, "onClickedAllSelectButton");
        EXPECT_EQ(table->getSelectionNum(), c.selected);
        for (std::int64_t id : {kDeck, kFavourite, kProfile, kSupporter})
            EXPECT_EQ(table->getSelectionBadgeNo(static_cast<long>(id)), 0) << id;
        int freeSelected = 0;
        // Each selected free prince adds 1. The sum must equal the whole selection, so no other
        // card can be filling a place.
        for (std::int64_t id : free)
            freeSelected += table->getSelectionBadgeNo(static_cast<long>(id)) > 0;
        EXPECT_EQ(freeSelected, c.selected);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(MemberReplaceLayerTest, ALongPressShowsTheShortDetailWhoseLockTheListShowsOnClosing) {
    const TUserCard shown = card(5000000001LL);
    open(0);
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<PrinceBookItem> item = PrinceBookItem::createFromFile(); // no list holds it
    ASSERT_NE(item.get(), nullptr);
    item->setDispDataTuserCard(shown, nullptr, nullptr);
    // The starting point for the lock check: without it, a lock icon that is shown all the time
    // would pass further down.
    EXPECT_FALSE(item->getNodeVisible("img_lock"));

    layer->onLongClickedPrinceBookItem(item.get());
    auto* popup =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    // One below the largest int, 2147483647, which puts the popup above nearly everything else in
    // the layer.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483646);
    EXPECT_EQ(parameter->tab, 0);
    // The reply holds no card data, so the protection stored afterwards cannot have come from it.
    server->setReply("card/detail/protect", R"({"status":0,"result":{}})");
    popup->invokeButtonEvent("btn_lock");
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/detail/protect");
    EXPECT_EQ(lastBody(), R"({"protectionState":1,"userCardId":"5000000001"})");
    EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, 1);

    popup->invokeButtonEvent("btn_close");
    // Checked before a frame runs, because the item must change in the close call itself. The
    // popup node takes some frames to go, hence the pause before it is looked up.
    EXPECT_TRUE(item->getNodeVisible("img_lock")); // the pressed item, at once
    frames(20);
    EXPECT_EQ(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);

    // Opened a second time because the close button ended the first popup, and the detail button
    // needs a live one.
    layer->onLongClickedPrinceBookItem(item.get());
    popup = dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    popup->invokeButtonEvent("btn_detail");
    // Called by hand in place of the caption's own hide, after which the layer asks for the detail
    // scene.
    layer->notifyCaptionEndComplete(nullptr);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
    auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->openReason, PrinceDetailLayerParameter::kOpenReasonWarehouse);
    EXPECT_EQ(detail->targetId, 5000000001LL);
}

// Going to the card box clears its selection and keeps the box's; going to the boxes clears the
// box's. A move into a full box sends nothing: its message holds the screen until its button,
// which brings the box list back in replace mode on the current box.
TEST_F(MemberReplaceLayerTest, TabsClearTheirOwnSelectionAndAFullBoxSendsNothing) {
    // One prince in the card box and one in box 1, so that each tab has something to select and
    // the two selections can be told apart.
    const TUserCard loose = card(5000000001LL);
    const TUserCard kept = card(5000000011LL, 1);
    card(5000000021LL, 2);
    card(5000000022LL, 2); // box 2 holds its capacity of 2
    open(1);
    ASSERT_NE(layer, nullptr);
    testsupport::TestAccess::slideViewOf(*layer)->updateTableContents(
        1, MemberReplaceLayer::g_configSortWarehouse, defaultSort());
    tapPrince(box(1), kept);
    ASSERT_EQ(box(1)->getSelectionNum(), 1);
    layer->onClickedTabAButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getCurrentTab(), 0);
    EXPECT_EQ(box(1)->getSelectionNum(), 1) << "the box keeps its selection";
    tapPrince(testsupport::TestAccess::tabATableOf(*layer), loose);
    ASSERT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getSelectionNum(), 1);
    layer->onClickedTabBButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_EQ(box(1)->getSelectionNum(), 0);
    // This checks the card box's selection from before the switch to the boxes, which must not
    // come back with its tab.
    layer->onClickedTabAButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::tabATableOf(*layer)->getSelectionNum(), 0);
    layer->onClickedTabBButton(nullptr, PartsBase::kTouchUpInside);

    tapPrince(box(1), kept);
    const std::size_t sent = server->apiPaths().size();
    // Both arguments are indexes: from index 0, box 1, to index 1, box 2. That box already holds
    // 2, and one more would make 3 against a capacity of 2.
    layer->requestWarehouseMove(0, 1);
    EXPECT_EQ(server->apiPaths().size(), sent);
    EXPECT_TRUE(layer->isBusy());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "capacity-over-popup");
    // The current tab is still the boxes, so a change to 0 here would mean that the held screen
    // let the press through.
    layer->onClickedTabAButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getCurrentTab(), 1) << "no tab change while the screen is held";
    layer->getCurrentPopup()->execSingleButtonPressed();
    frames(20);
    EXPECT_FALSE(layer->isBusy());
    auto* list = dynamic_cast<PrinceWarehousePopup*>(
        layer->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->_dispType, PrinceWarehouseItem::DISP_TYPE_REPLACE);
    // Index 0 is box 1, the box the refused move started from.
    EXPECT_EQ(list->_currentIndex, 0);
}

// Coming back from the prince detail: the tab, the box and its selection come back; the page
// dots stand under the guide root beside the layout's own node, mark the shown box and are not
// added again by a second enter.
TEST_F(MemberReplaceLayerTest, TheParametersBoxAndTabComeBackUnderOneRowOfPageDots) {
    // Plain white 8 by 8 pictures, 4 bytes a pixel, stand in for the two dot images. The folder
    // must last as long as the sprites are loaded from it, so it belongs to the whole test.
    testsupport::TempDir pictures("member-replace-dots");
    std::vector<unsigned char> px(8 * 8 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 8, 8));
    for (const char* name : {"images/ui/ico_00087.png", "images/ui/ico_00088.png"}) {
        std::filesystem::create_directories(std::filesystem::path(pictures.file(name)).parent_path());
        ASSERT_TRUE(image.saveToFile(pictures.file(name)));
    }
    // Put at the front of the search paths, so these pictures are found before any of the same
    // name in the resources.
    engine::FileUtils::getInstance()->addSearchPath(pictures.path() + "/", true);
    const TUserCard kept = card(5000000021LL, 2);

    // The extra reference keeps the layer alive when it is taken off its parent below, so that the
    // same object can enter a second time. open() is not used because the guide root must be
    // changed before the first enter.
    engine::RefPtr<MemberReplaceLayer> held(
        dynamic_cast<MemberReplaceLayer*>(PartsBase::loadUI(MemberReplaceLayer::kLayout)));
    layer = held.get();
    ASSERT_NE(layer, nullptr);
    engine::Node* guide = testsupport::findNamed(layer, "_houseGuideRoot");
    ASSERT_NE(guide, nullptr);
    // Makes the guide root non-empty before the dots are added, so the screen cannot take a child
    // already there as a sign that its dots are in place. With three dots the count becomes 4.
    guide->addChild(engine::Node::create()); // a backing of the layout's own
    parameter.reset(MemberReplaceLayerParameter::create(2, MemberReplaceLayerParameter::kTabHouses));
    // Stands for the selection kept while the prince detail was open. It must be set before the
    // layer enters, which is when the box and its selection are restored.
    parameter->houseSelection = {kept};
    layer->setSceneParameter(parameter.get());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(2);

    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_EQ(layer->getCurrentHouseId(), 2);
    ASSERT_NE(box(2), nullptr);
    EXPECT_EQ(box(2)->getSelectionNum(), 1);
    auto dots = [guide] {
        std::vector<engine::Sprite*> found;
        // The dots carry the tags 1000 to 1002. They are looked up anew on each call, and a
        // missing one comes back as null.
        for (int i = 0; i < 3; ++i)
            found.push_back(dynamic_cast<engine::Sprite*>(guide->getChildByTag(1000 + i)));
        return found;
    };
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* dot = dots()[i];
        ASSERT_NE(dot, nullptr) << i;
        // Places the three dots at -10, 0 and 10, centred on the guide root. There are three
        // although only two boxes are stored.
        EXPECT_FLOAT_EQ(dot->getPositionX(), 10.f * i - 10.f);
        EXPECT_FLOAT_EQ(dot->getScale(), 0.8f);
    }
    EXPECT_EQ(guide->getChildrenCount(), 4);

    layer->updateWarehouseDisplay(1, 2);
    // Only the middle dot, index 1 for box 2, may carry the marked picture. The two others must
    // have the plain one.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dots()[i]->getTexture()->getPath().ends_with(i == 1 ? "ico_00087.png" : "ico_00088.png"))
            << i;

    // The second enter runs on the same layer with its guide root still filled. Adding the dots
    // again would give 7 children and not 4.
    layer->removeFromParent();
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    frames(2);
    EXPECT_EQ(guide->getChildrenCount(), 4) << "one row of dots after a second enter";
}

} // namespace
