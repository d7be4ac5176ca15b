// The level fund from the app's layouts: each level's marks for a player of level 12, the lock
// while the fund is not bought (a receive then opens the prompt and sends nothing), the reward
// pictures, and the get-all button off when nothing reached is left to receive.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"
#include "Classes/CN/shop/ShopPrinceFundPageLayer.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

using testsupport::TestAccess;

// Runs the level fund page and its rows for a player of level 12, with no server to answer the
// requests. Entering a scene makes the page ask for the fund's info; the tests mostly put the rows
// in themselves through TestAccess and then call receive, createTableView or the connection
// handlers directly, or press a button by its selector name. A request can still be on its way
// when a test ends, so many tests take the page off as its delegate first. Those that record scene
// changes also destroy the application manager, which holds the history.
constexpr long long kMe = 42;

class ShopPrinceFundPageLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        TAccount account;
        account.accountId = kMe;
        account.lv = 12;
        // The row is stored under the same id that was just set as the player's own, which is how
        // the page and its cells come to see level 12. That level lies between the 10 and 20 used
        // in most lists, so one level is reached and the next is not.
        TAccountDao::updateEntity(account);
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        // The stored player goes with the test, so level 12 does not carry over into another one.
        TAccountDao::destroyInstance();
    }
    // Builds rows from pairs of level and state. In these tests state 0 is a level not yet
    // reached, 1 a reward waiting to be received and 2 one already received. The amount is 10
    // throughout, and the type keeps its default.
    static std::vector<LvFoundInfoRewardDto> entries(std::vector<std::pair<int, int>> levelsAndStates) {
        std::vector<LvFoundInfoRewardDto> out;
        for (auto [lv, state] : levelsAndStates) {
            LvFoundInfoRewardDto e;
            e.lv = lv;
            e.state = state;
            e.amount = 10;
            out.push_back(e);
        }
        return out;
    }
    // A member that was not bound counts as not shown, just as enabled() below counts a missing
    // button as off.
    static bool shown(PartsBaseObj* part, const char* member) {
        engine::Node* node = part->getObject(member);
        return node && node->isVisible();
    }
    static bool enabled(PartsBaseObj* part, const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(part->getObject(member));
        return button && button->isEnabled();
    }
    ShopPrinceFundPageLayer* load() {
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        engine::Node* root = reader->readNodeGraphFromFile(ShopPrinceFundPageLayer::kLayout, nullptr,
                                                           engine::Director::getInstance()->getWinSize());
        // The reader was made with new, so it is released here once the graph is built. The cast
        // gives null when the layout's root is not the fund page, which the callers check first.
        reader->release();
        return dynamic_cast<ShopPrinceFundPageLayer*>(root);
    }
};

TEST_F(ShopPrinceFundPageLayerTest, EachLevelShowsWhereThePlayerStands) {
    const std::vector<LvFoundInfoRewardDto> list = entries({{10, 1}, {20, 0}, {30, 0}});
    const struct {
        int index;
        bool clean, next, getEnabled;
    } cases[] = {{0, true, false, true}, {1, false, true, false}, {2, false, false, false}};
    // The same expectations hold for both values of locked: apart from the lock picture itself,
    // the lock changes none of the marks checked here, not even whether the get button is enabled.
    for (bool locked : {false, true}) {
        for (const auto& c : cases) {
            auto* cell =
                dynamic_cast<ShopPrinceFundPageCell*>(PartsBase::loadUI(ShopPrinceFundPageCell::kLayout));
            ASSERT_NE(cell, nullptr);
            const LvFoundInfoRewardDto& e = list[c.index];
            // The cell gets the whole list besides its own row, because the "next" mark depends on
            // the other levels: for level 12 it belongs to 20 alone, not to 30, although both are
            // still ahead.
            cell->setDispData(e.lv, e.type, e.state, c.index, list, locked);
            EXPECT_EQ(shown(cell, "_cleanIcon"), c.clean) << c.index;
            EXPECT_EQ(shown(cell, "_beginnerSaleNode"), c.next) << c.index;
            EXPECT_EQ(enabled(cell, "_getButton"), c.getEnabled) << c.index;
            EXPECT_FALSE(shown(cell, "_img_coin"));
            EXPECT_EQ(shown(cell, "_img_lock"), locked) << c.index;
            // Reached levels show their reward even while locked.
            EXPECT_EQ(shown(cell, "node_reward_avaliable"), c.index == 0) << c.index << " " << locked;
        }
    }
    // The next target is the first level above the player's: 12 gives 20. Past the last level the
    // last one stays the target, so 40 gives 30, and an empty list gives -1.
    EXPECT_EQ(ShopPrinceFundPageCell::findNextTargetLevel(12, {10, 20, 30}), 20);
    EXPECT_EQ(ShopPrinceFundPageCell::findNextTargetLevel(40, {10, 20, 30}), 30);
    EXPECT_EQ(ShopPrinceFundPageCell::findNextTargetLevel(1, {}), -1);
    // Both amounts take a picture with a smaller number than their own: 25 takes the 20 and 7 the
    // 5.
    EXPECT_STREQ(ShopPrinceFundPageCell::rewardImage(25), "images/ui/cn_fund_stone20_on.png");
    EXPECT_STREQ(ShopPrinceFundPageCell::rewardImage(7), "images/ui/cn_fund_stone5_on.png");
}

// The screen and its cell bind their members cleanly from the layouts; a listed member of another
// kind is reported with its class's source and left empty, one left out is reported. The screen
// refuses other names (the cell hands them on), and the handler names are the colon forms only.
TEST_F(ShopPrinceFundPageLayerTest, AMemberOfAnotherKindOrMissingIsReportedAndLeftEmpty) {
    // Made before the two loads, so that it catches what they report while binding.
    ErrorLines errors;
    ASSERT_NE(load(), nullptr);
    ASSERT_NE(PartsBase::loadUI(ShopPrinceFundPageCell::kLayout), nullptr);
    for (const std::string& line : errors.lines) {
        EXPECT_FALSE(ErrorLines::isMemberReport(line, "Classes/CN/shop/ShopPrinceFundPageLayer")) << line;
        EXPECT_FALSE(ErrorLines::isMemberReport(line, "Classes/CN/shop/ShopPrinceFundPageCell")) << line;
    }
    const struct {
        bool cell;
        const char* name;
    } cases[] = {
        {false, "allGetButton"}, {true, "_cleanIcon"}, {true, "_itemNameLabel"}, {true, "_img_get"},
        {true, "_img_coin"},     {true, "_img_lock"},  {true, "_getButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.lines.clear();
        // Cell and screen share this base, so the checks after the branch serve both.
        PartsBaseObj* part = nullptr;
        if (c.cell) {
            ShopPrinceFundPageCell* cell = ShopPrinceFundPageCell::create();
            EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, c.name, engine::Node::create()));
            part = cell;
        } else {
            ShopPrinceFundPageLayer* layer = ShopPrinceFundPageLayer::create();
            EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, c.name, engine::Node::create()));
            part = layer;
        }
        EXPECT_EQ(part->getObject(c.name), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        const char* source =
            c.cell ? "Classes/CN/shop/ShopPrinceFundPageCell" : "Classes/CN/shop/ShopPrinceFundPageLayer";
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    }
    ShopPrinceFundPageLayer* layer = ShopPrinceFundPageLayer::create();
    EXPECT_FALSE(layer->onAssignCCBMemberVariable(layer, "btn_help", engine::Node::create()));
    ShopPrinceFundPageCell* cell = ShopPrinceFundPageCell::create();
    EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, "extra", engine::Node::create()));
    // Neither part was given any of its listed members: the screen refused "btn_help", and "extra"
    // is not one the cell lists. Clearing between the two checks keeps the counts apart, 3 for the
    // screen and 8 for the cell.
    errors.lines.clear();
    layoutmembers::checkAfterLoad(layer);
    EXPECT_EQ(errors.lines.size(), 3u);
    errors.lines.clear();
    layoutmembers::checkAfterLoad(cell);
    EXPECT_EQ(errors.lines.size(), 8u);
    // Names have to match exactly, colon included: the get-all and help handlers carry one and the
    // banner's does not. The loop below swaps the forms, and each of them is refused.
    for (const char* name : {"pressedAllGet:", "pressedHelp:", "pressedBanner"})
        EXPECT_NE(layer->onResolveCCBCCControlSelector(layer, name), nullptr) << name;
    for (const char* name : {"pressedAllGet", "pressedHelp", "pressedBanner:"})
        EXPECT_EQ(layer->onResolveCCBCCControlSelector(layer, name), nullptr) << name;
}

TEST_F(ShopPrinceFundPageLayerTest, TheGetAllButtonIsOffWithNothingReachedToReceive) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> list;
        bool on;
    } cases[] = {
        {"a reached level to receive", {{10, 1}, {20, 0}}, true},
        {"below the first level", {{15, 0}, {20, 0}}, false},
        {"every reached level received", {{10, 2}, {20, 0}}, false},
        {"no levels", {}, false},
    };
    for (const auto& c : cases) {
        ShopPrinceFundPageLayer* layer = load();
        ASSERT_NE(layer, nullptr);
        TestAccess::setEntries(*layer, entries(c.list));
        // The rows were put in without a request, so nothing has set the button yet and the check
        // is called by hand. A single row in state 1 turns it on; states 0 and 2 leave nothing to
        // receive, and so does an empty list.
        TestAccess::checkGetAll(*layer);
        EXPECT_EQ(enabled(layer, "allGetButton"), c.on) << c.name;
    }
}

TEST_F(ShopPrinceFundPageLayerTest, WhileTheFundIsNotBoughtAReceiveOpensThePromptAndSendsNothing) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(1);
    ASSERT_NE(TestAccess::infoRequestOf(*layer), nullptr) << "asked for the fund on entering";
    // True stands for a fund that can still be bought, not for one already paid for: with it set,
    // a receive leads to the prompt.
    TestAccess::infoRequestOf(*layer)->isPurchase = true;
    TestAccess::setEntries(*layer, entries({{10, 1}}));
    // The row's receive and the get-all button are separate ways in, and both have to stop at the
    // prompt. One prompt from each makes the two counted below.
    layer->receive(0);
    testsupport::pressSelector(layer, "pressedAllGet:", 32);
    int prompts = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PrinceFoundIsPurchase*>(child)) ++prompts;
    EXPECT_EQ(prompts, 2);
    // The receive request is made when it is first needed, so a null here shows that neither tap
    // got as far as asking.
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer), nullptr) << "no receive request was made";
    layer->removeFromParent();
}

// A second tap before the answer sends nothing more: without the guard it queues the request
// again behind the first, and the server would hand the reward and its popup twice.
TEST_F(ShopPrinceFundPageLayerTest, ASecondTapBeforeTheAnswerSendsNothingMore) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    // Level 20 is chosen to differ from the 10 that get-all asks for. Had the last tap got
    // through, the request would read level 10 and type 0 instead of level 20 and type 1.
    TestAccess::setEntries(*layer, entries({{20, 1}}));
    layer->receive(0);
    ASSERT_NE(TestAccess::receiveRequestOf(*layer), nullptr);
    layer->receive(0);
    testsupport::pressSelector(layer, "pressedAllGet:", 32);
    // A request started again while it is busy waits in the scheduler under this selector, so
    // finding it unscheduled shows that the later taps never reached the request.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        schedule_selector(ConfigBase::checkRetryRequest), TestAccess::receiveRequestOf(*layer)))
        << "the request was sent once";
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->lv, 20) << "the first tap's level";
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->type, 1);
    // The answer may still come after the test, so the page is taken off as the one to be told.
    TestAccess::receiveRequestOf(*layer)->setDelegate(nullptr);
}

// The get-all button asks for every level reached: level 10, type 0, whatever rows are listed.
TEST_F(ShopPrinceFundPageLayerTest, TheGetAllButtonAsksForEveryLevelAtOnce) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    // The only row is level 20, so the level 10 expected below cannot have been taken from the
    // list.
    TestAccess::setEntries(*layer, entries({{20, 1}}));
    testsupport::pressSelector(layer, "pressedAllGet:", 32);
    ASSERT_NE(TestAccess::receiveRequestOf(*layer), nullptr);
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->lv, 10);
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->type, 0);
    TestAccess::receiveRequestOf(*layer)->setDelegate(nullptr);
}

TEST_F(ShopPrinceFundPageLayerTest, TheBackKeyAnswersTheCorePopupBeforeTheShopsMessage) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames(1);
    int core = 0, message = 0;
    // The two popups live in different places, the core one with the page and the message in the
    // scene. Each has its own counter, which shows which of them took the key.
    layer->viewSingleButtonPopup("core", "OK", engine::CallFunc::create([&] { ++core; }), "");
    CommonSingleButtonPopup::showOn(scene, "message", [&](CommonSingleButtonPopup*) { ++message; });
    // Gives both popups time to open; the page's popup has to be open before the key is pressed.
    frames(30);
    ASSERT_TRUE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(core, 1);
    EXPECT_EQ(message, 0) << "the message waits for the next key";
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    layer->removeFromParent();
}

// Keeps the scene types asked for; every change is made, so the history grows and shrinks.
class SceneRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        // The parameter is handed over with the call, so it is deleted here, where no real scene
        // takes it.
        delete parameter;
        return engine::Scene::create();
    }
    std::vector<int> types;
};

// The age confirmation over the page: the back key closes it and goes back once; a second key
// while it closes goes back no further.
TEST_F(ShopPrinceFundPageLayerTest, TheBackKeyOnTheAgeConfirmationGoesBackOnce) {
    auto* recorder = new SceneRecorder();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setSceneManager(recorder);
    // Fills the history with three scenes, so that there is more than one step to go back. From 13
    // one step leads to 12; a second would add an 11 to the recorded types.
    for (int type : {11, 12, 13})
        app->changeSceneExec(SceneBuildInfo(type, nullptr));
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // The page's own list was asked of no server: its answer is dropped, and an error popup
    // it may have shown already is out of the way.
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    frames(5);
    if (PelmoraPopupBase* own = layer->getCurrentPopup()) own->close();
    frames(30);
    ASSERT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    ShopAgeLimitConfirmPopup* age = ShopAgeLimitConfirmPopup::createPopup();
    ASSERT_NE(age, nullptr);
    age->setName("pelmora-popup-ShopAgeLimitConfirmPopup");
    scene->addChild(age);
    age->open();
    frames(30);
    ASSERT_EQ(age->getState(), PelmoraPopupBase::kOpen);
    // Scene changes wait while a request is on its way, and a late error popup of the page's
    // own would take the key first.
    for (int i = 0; i < 500 && HttpRequestCommon::getInstance()->getInFlightCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frames(1);
    }
    ASSERT_EQ(HttpRequestCommon::getInstance()->getInFlightCount(), 0);
    if (PelmoraPopupBase* own = layer->getCurrentPopup(); own && own->isOpen()) own->close();
    layer->keyBackClicked(nullptr);
    // The popup is still in the scene while it closes, so the second key meets it in this state,
    // and that key must not go back again.
    EXPECT_EQ(age->getState(), PelmoraPopupBase::kClosing);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(recorder->types, (std::vector<int>{11, 12, 13, 12}));
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    layer->removeFromParent();
    age->removeFromParent();
    // The page and the popup are gone before the manager lets go of the recorder, and only then is
    // the recorder's own reference released. Destroying the application manager last drops the
    // history, which would otherwise reach the next test.
    app->setSceneManager(nullptr);
    recorder->release();
    TestAccess::destroy<ApplicationManager>();
}

// The received reward's close button rebuilds the page once: a second tap while the popup
// closes would build it again and leave the page twice in the history.
TEST_F(ShopPrinceFundPageLayerTest, ClosingTheReceivedRewardRebuildsThePageOnce) {
    auto* recorder = new SceneRecorder();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setSceneManager(recorder);
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    TestAccess::setEntries(*layer, entries({{10, 1}}));
    // The rows have to be set before this call, since the table builds its cells from them, and
    // without a cell there would be no receive request to finish below.
    layer->createTableView(); // its cells make the receive request, sent by no one here
    ConfigPrinceFundReceiveReward* request = TestAccess::receiveRequestOf(*layer);
    ASSERT_NE(request, nullptr);
    for (int i = 0; i < 500 && HttpRequestCommon::getInstance()->getInFlightCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frames(1);
    }
    ASSERT_EQ(HttpRequestCommon::getInstance()->getInFlightCount(), 0);
    if (PelmoraPopupBase* own = layer->getCurrentPopup(); own && own->isOpen()) own->close();
    // The handler is about to be given this request as finished. With a code other than 0 it would
    // count as refused, and no reward popup could be expected.
    ASSERT_EQ(request->getResultCode(), 0);
    layer->eventConnectionEnd(reqpath::ConfigPrinceFund::receiveReward, request);
    auto* received = dynamic_cast<PrincesFoundPopup*>(layer->getChildByName("PrincesFoundPopup"));
    ASSERT_NE(received, nullptr);
    frames(30);
    // Both taps come without a frame between them, so the second finds the popup still closing. A
    // rebuild for each would record the scene type twice.
    received->onClickedCloseButton(nullptr, 32);
    received->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_SHOP_PRINCE_FOUND_LAYER});
    layer->removeFromParent();
    app->setSceneManager(nullptr);
    recorder->release();
    TestAccess::destroy<ApplicationManager>();
}

// A refused request as the server answers it.
class RefusedInfo : public ConfigPrinceFundInfoStatus {
public:
    // Sets the inherited result code directly, so a refusal can be handed to the page without any
    // exchange with a server.
    explicit RefusedInfo(int code) { m_resultCode = code; }
};

// Looks through the direct children only and returns the first of the wanted type, or null if
// there is none. The parent is used without a check, so it has to exist.
template <class T> T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    return nullptr;
}

// A refused fund list leaves the page without a table and says why; the error's button only
// takes the popup away.
TEST_F(ShopPrinceFundPageLayerTest, ARefusedListShowsTheErrorAndBuildsNoTable) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    frames(1);
    engine::RefPtr<RefusedInfo> refused(new RefusedInfo(3));
    // The RefPtr holds a reference of its own, so the one that came with new is given back here;
    // otherwise the object would outlive the test.
    refused->release();
    // A refusal with a code comes in as a finished connection, not as a connection error, so the
    // page has to look at the code before it builds anything.
    layer->eventConnectionEnd(reqpath::ConfigPrinceFund::getInfo, refused.get());
    frames(30);
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_TRUE(popup && popup->isOpen());
    EXPECT_EQ(childOf<PelmoraTableView>(layer->getObject("node_baseScroll")), nullptr);
    EXPECT_TRUE(layer->getEntries().empty());
    popup->execSingleButtonPressed();
    frames(30);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    // Checked again after the button, because dismissing the error must not build the table
    // either.
    EXPECT_EQ(childOf<PelmoraTableView>(layer->getObject("node_baseScroll")), nullptr);
    // The get-all button kept its layout's state: a tap still asks for everything reached.
    testsupport::pressSelector(layer, "pressedAllGet:", 32);
    ASSERT_NE(TestAccess::receiveRequestOf(*layer), nullptr);
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->lv, 10);
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->type, 0);
    TestAccess::receiveRequestOf(*layer)->setDelegate(nullptr);
    layer->removeFromParent();
}

// Reloading keeps the scroll bar to a list taller than its view.
TEST_F(ShopPrinceFundPageLayerTest, AReloadedListShowsItsScrollBarOnlyWhenTallerThanTheView) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    std::vector<std::pair<int, int>> many;
    // Levels 10 to 200 in steps of ten make twenty rows, enough to overflow the view.
    for (int lv = 10; lv <= 200; lv += 10)
        many.emplace_back(lv, 0);
    TestAccess::setEntries(*layer, entries(many));
    layer->createTableView();
    engine::Node* area = layer->getObject("node_baseScroll");
    auto* bar = childOf<SpriteBuilderScrollBar>(area);
    ASSERT_NE(bar, nullptr) << "twenty levels overflow the view";
    auto* table = childOf<PelmoraTableView>(area);
    ASSERT_NE(table, nullptr);
    const struct {
        const char* name;
        std::size_t levels;
        bool barShown;
    } cases[] = {{"one level", 1, false}, {"twenty levels", 20, true}};
    // One row comes first and twenty after it, on the same bar and table: the bar has to hide for
    // the short list and then come back, not merely keep the state it was created in.
    for (const auto& c : cases) {
        TestAccess::setEntries(
            *layer, entries(std::vector<std::pair<int, int>>(many.begin(), many.begin() + c.levels)));
        layer->resetTable();
        EXPECT_EQ(bar->isVisible(), c.barShown) << c.name;
        // A row is 75 high, so one level makes 75 and twenty make 1500. The content must follow
        // the new list and not keep the height of the first one.
        EXPECT_FLOAT_EQ(table->getContentSize().height, 75.0f * static_cast<float>(c.levels)) << c.name;
        // The bar sits 5 inside the view's right edge, and a reload must leave it there.
        EXPECT_FLOAT_EQ(bar->getPositionX(), table->getPositionX() + table->getViewSize().width - 5)
            << c.name;
    }
    // Making the cells may have created the receive request as well, so its delegate is cleared if
    // there is one.
    if (ConfigPrinceFundReceiveReward* request = TestAccess::receiveRequestOf(*layer))
        request->setDelegate(nullptr);
    layer->removeFromParent();
}

// The receive request's counterpart to RefusedInfo: it carries a failure code from the start, to
// be handed to the page's error handler.
class RefusedReceipt : public ConfigPrinceFundReceiveReward {
public:
    explicit RefusedReceipt(int code) { m_resultCode = code; }
};

// A receipt that fails with a code says why, takes the connecting cover down and lets the get
// buttons ask again: the next tap is a request of its own.
TEST_F(ShopPrinceFundPageLayerTest, AFailedReceiptSaysWhyAndTheGetButtonsAskAgain) {
    ShopPrinceFundPageLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    TestAccess::infoRequestOf(*layer)->setDelegate(nullptr);
    frames(1);
    TestAccess::setEntries(*layer, entries({{20, 1}}));
    layer->receive(0);
    ASSERT_NE(TestAccess::receiveRequestOf(*layer), nullptr);
    engine::RefPtr<RefusedReceipt> refused(new RefusedReceipt(3));
    refused->release();
    // The failure comes in on a separate object, so the page's own request still reads level 20
    // afterwards.
    layer->eventConnectionError(reqpath::ConfigPrinceFund::receiveReward, refused.get());
    frames(30);
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_TRUE(popup && popup->isOpen());
    popup->execSingleButtonPressed();
    frames(30);
    // If the failure had not lifted the guard against a second tap, this one would be dropped and
    // the request would still read level 20. Level 10 and type 0 show that it went through.
    testsupport::pressSelector(layer, "pressedAllGet:", 32);
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->lv, 10) << "the get-all tap asked for its own";
    EXPECT_EQ(TestAccess::receiveRequestOf(*layer)->type, 0);
    TestAccess::receiveRequestOf(*layer)->setDelegate(nullptr);
    layer->removeFromParent();
}

} // namespace
