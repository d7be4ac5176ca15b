// The warehouse module as a screen embeds it: installed once under its name, boxes by
// position, the back key with nothing of its own open, replies that are not its own
// passed to the screen; and the member replace screen's fresh parameter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseButton.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Tests the warehouse module on a host layer in the fixture's scene, driving it through its
// methods, the popups it adds to the host under fixed names, and network replies fed to its
// delegate. Box rows go into a shared table before the module reads them, and results are read
// back from recorded scene requests, callback counters and the host's children. The host layer
// keeps the reply paths and counts the display reloads that reach it, which shows what the module
// passed on and what it kept for itself. Tables, scene manager and class loader are shared by the
// whole process, so what a test puts there has to be cleared before the next one.
class HostLayer : public PelmoraCoreLayer {
public:
    void eventConnectionEnd(std::string path, engine::Ref*) override { ended.push_back(path); }
    void reloadSetDispData() override { ++reloads; }
    std::vector<std::string> ended;
    int reloads = 0;
};

// Both tables are emptied before and after a test, so a box or a setting stored by one test can't
// change the positions, popups or limits another one sees.
class PrinceWarehouseModuleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the path becomes ./resources/, so the tests then have to run from
        // the source root to find the layouts.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The access objects are singletons and outlive the fixture, so rows left by an earlier
        // test would count as boxes here.
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        host = engine::createAutoreleased<HostLayer>();
        scene->addChild(host);
    }
    void TearDown() override {
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
    }
    // Stores an owned box of account 1. The position the module uses for it is not stored; it
    // follows from the order of the house ids.
    static void box(int houseId, const char* name) {
        TUserCardWarehouse row;
        row.accountId = 1;
        row.houseId = houseId;
        row.houseName = name;
        TUserCardWarehouseDao::updateEntity(row);
    }
    // Not owned by the fixture: the object is autoreleased and stays alive because the scene holds
    // it as a child.
    HostLayer* host = nullptr;
};

// A module of another class, stored under the warehouse module's name to show that the lookup
// checks the class as well as the key.
struct OtherModule : PelmoraCoreLayerModule {};

TEST_F(PrinceWarehouseModuleTest, InstalledOnceUnderItsNameAndFoundOnlyAsItsOwnClass) {
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    ASSERT_NE(module, nullptr);
    // A second install hands back the module of the first, so a caller may install without asking
    // whether it is there already.
    EXPECT_EQ(PrinceWarehouseModule::installOn(host), module);
    EXPECT_EQ(PrinceWarehouseModule::findOn(host), module);
    EXPECT_EQ(module->_dispType, 0);

    auto* other = engine::createAutoreleased<HostLayer>();
    scene->addChild(other);
    EXPECT_EQ(PrinceWarehouseModule::findOn(other), nullptr);
    // Now the name has an entry of the wrong class. findOn must reject it and not cast it blindly,
    // and installOn must leave it in place and return null.
    other->layerModules[PrinceWarehouseModule::kModuleName] = new OtherModule();
    EXPECT_EQ(PrinceWarehouseModule::findOn(other), nullptr);
    EXPECT_EQ(PrinceWarehouseModule::installOn(other), nullptr); // the name is taken
}

// A box chosen in the jump list opens the member replace screen on that box's tab, unless the
// host scrolls to the box itself.
TEST_F(PrinceWarehouseModuleTest, AJumpOpensTheBoxOnTheReplaceScreenOrScrollsTheHost) {
    // Registered here and purged in the last line, so the loader set up for this test does not
    // stay for those that follow.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    // The reference keeps the autoreleased recorder alive for the whole test. The application
    // manager is given nullptr before the reference goes out of scope, so it isn't left pointing
    // at the recorder.
    engine::RefPtr<RecordingSceneManager> scenes(engine::createAutoreleased<RecordingSceneManager>());
    ApplicationManager::getInstance()->setSceneManager(scenes.get());
    box(1, "one");
    box(2, "two");
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    ASSERT_NE(module, nullptr);
    // Opens a new list and answers it through its stored jump callback, which stands for a tap on
    // the box. A failed ASSERT in here leaves only the lambda, so the test body goes on to its
    // next check.
    const auto jump = [&](int index) {
        module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP,
                                   0); // on the layer it was installed on
        // The cast gives null both when no child has the name and when the child is of another
        // class, so one check covers both.
        auto* list = dynamic_cast<PrinceWarehousePopup*>(
            host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->getCallbackOnJump());
        list->getCallbackOnJump()(list, index);
    };
    jump(1);
    // This also guards the next line: parameters[0] may be read only once a scene has been
    // recorded.
    ASSERT_EQ(scenes->types, std::vector<int>{SCENE_WAREHOUSE_MEMBER_REPLACE});
    auto* replace = dynamic_cast<MemberReplaceLayerParameter*>(scenes->parameters[0].get());
    ASSERT_NE(replace, nullptr);
    // The answer was position 1 and the parameter carries a house id: with boxes 1 and 2 stored,
    // position 1 is house id 2.
    EXPECT_EQ(replace->houseId, 2);
    EXPECT_EQ(replace->tab, MemberReplaceLayerParameter::kTabHouses);

    std::vector<int> scrolled;
    // Once this callback is set, a jump goes to it and not to a scene: it gets the position 0
    // unchanged, and the number of recorded scenes stays at the one from the first jump.
    module->setCallbackWarehouseScrollPage([&](int i) { scrolled.push_back(i); });
    jump(0);
    EXPECT_EQ(scrolled, std::vector<int>{0});
    EXPECT_EQ(scenes->types.size(), 1u);
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// What the list's answers lead to once the list has closed: the whole prince list from the jump
// list, the take-out from the replace list, the jump list again on the same box after a declined
// purchase, and the jump list after a rename reply, which the screen hears of first.
TEST_F(PrinceWarehouseModuleTest, TheListsAnswersLeadOnOnceItHasClosed) {
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    engine::RefPtr<RecordingSceneManager> scenes(engine::createAutoreleased<RecordingSceneManager>());
    ApplicationManager::getInstance()->setSceneManager(scenes.get());
    box(1, "one");
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    ASSERT_NE(module, nullptr);
    int takenOut = 0;
    module->setCallbackWarehouseTakeOut([&] { ++takenOut; });
    // Looked up anew at each use, because a closed list is gone and the next one is a different
    // object. Null means that no list is open.
    auto list = [&]() {
        return dynamic_cast<PrinceWarehousePopup*>(
            host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"));
    };
    auto closeList = [&] { frames(40); }; // the closing timeline's end

    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, 0);
    ASSERT_NE(list(), nullptr);
    // The answer starts the closing, and the scene is requested at the end of it. Checking before
    // and after closeList pins down that order.
    list()->getCallbackOnMemberAll()(list());
    EXPECT_TRUE(scenes->types.empty()) << "the list closes first";
    closeList();
    EXPECT_EQ(scenes->types, std::vector<int>{SCENE_PRINCE_LIST_ALL});
    EXPECT_EQ(takenOut, 0);

    // The same answer means something else in replace mode: the take-out callback runs at once,
    // while the list is still closing, and no scene is requested, so the count stays at 1.
    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_REPLACE, 0);
    ASSERT_NE(list(), nullptr);
    list()->getCallbackOnMemberAll()(list());
    EXPECT_EQ(takenOut, 1);
    closeList();
    EXPECT_EQ(scenes->types.size(), 1u);

    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_REPLACE, 0);
    ASSERT_NE(list(), nullptr);
    // Expanding closes the list first and then puts up the confirmation, which is why the
    // confirmation is looked for only after closeList.
    list()->getCallbackOnExpand()(list());
    closeList();
    auto* confirm = dynamic_cast<PrinceWarehouseAddPopup*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_EXPAND_WAREHOUSE"));
    ASSERT_NE(confirm, nullptr);
    // Declining closes the confirmation and brings a list back. It was a replace list on box 0
    // before; it returns as a jump list, still on box 0.
    confirm->invokeButtonEventCancel();
    frames(40);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->_dispType, PrinceWarehouseItem::DISP_TYPE_JUMP);
    EXPECT_EQ(list()->_currentIndex, 0);
    // This list has to be gone before the rename part, or the check for a reopened list there
    // would be met by the old one.
    list()->onClickedCancel();
    closeList();
    ASSERT_EQ(list(), nullptr);

    std::vector<std::string> order;
    // The callback notes whether a list is open at the moment it runs. A single "renamed"
    // therefore proves two things: it ran once, and it ran before the list came back.
    module->setCallbackWarehouseRenamed([&] { order.push_back(list() ? "list first" : "renamed"); });
    // Set to replace so that the switch to jump mode after the reply can be seen.
    module->_dispType = PrinceWarehouseItem::DISP_TYPE_REPLACE;
    // The reply object is null, so the path alone has to be enough for the module to act on.
    module->networkDelegate()->eventConnectionEnd("card/warehouse/name", nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"renamed"});
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->_dispType, PrinceWarehouseItem::DISP_TYPE_JUMP);
    // After a rename the list has no current box, unlike after the declined purchase above, which
    // kept position 0.
    EXPECT_EQ(list()->_currentIndex, -1);
    EXPECT_EQ(module->_dispType, PrinceWarehouseItem::DISP_TYPE_JUMP);
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// The rows are stored in the order 3, 1, 2, yet position 0 is house id 1: positions follow the
// ascending house ids and not the order of storing.
TEST_F(PrinceWarehouseModuleTest, BoxesArePositionsByHouseIdAndOutsideThemIsTheNullRow) {
    box(3, "c");
    box(1, "a");
    box(2, "b");
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    // The last two cases lie one past the end and one before the start. Both give a row with house
    // id 0 and an empty name, so a caller gets a usable row for a bad position and can recognise
    // it by the id 0.
    const struct {
        int index;
        int houseId;
        const char* name;
    } cases[] = {{0, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}, {3, 0, ""}, {-1, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const TUserCardWarehouse row = module->getTUserCardWarehouseByIndex(c.index);
        EXPECT_EQ(row.houseId, c.houseId);
        EXPECT_EQ(row.houseName, c.name);
    }
}

TEST_F(PrinceWarehouseModuleTest, TheBackKeyIsTheScreensWhenNoBoxPopupIsOpen) {
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    // False leaves the key to the screen; true would mean that the module has used it.
    EXPECT_FALSE(module->keyBackClicked(nullptr));
    // A child whose name looks like a popup's, but is none of the module's, must not make the
    // module claim the key.
    auto* unrelated = engine::Node::create();
    unrelated->setName("pelmora-popup-Something");
    host->addChild(unrelated);
    EXPECT_FALSE(module->keyBackClicked(nullptr));
}

TEST_F(PrinceWarehouseModuleTest, RepliesOfOtherRequestsReachTheScreenUnchanged) {
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    int renamed = 0;
    int expanded = 0;
    module->setCallbackWarehouseRenamed([&] { ++renamed; });
    module->setCallbackWarehouseExpanded([&] { ++expanded; });
    // Replies enter through the module's delegate, which either handles them or passes them to the
    // host's eventConnectionEnd.
    INetworkManager* face = module->networkDelegate();
    face->eventConnectionEnd("quest/play/start", nullptr);
    face->eventConnectionEnd("card/warehouse/name", nullptr);
    face->eventConnectionEnd("sales/shop/plus/warehouse", nullptr);
    face->eventConnectionEnd("card/warehouse/names", nullptr); // whole paths only
    // Four replies go in and two come out, in their order of arrival. The rename and purchase
    // paths run their callbacks and do not reach the screen; "card/warehouse/names" merely begins
    // like the rename path and is passed on.
    EXPECT_EQ(host->ended, (std::vector<std::string>{"quest/play/start", "card/warehouse/names"}));
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(expanded, 1);
    EXPECT_EQ(host->reloads, 1); // the coins changed
}

TEST_F(PrinceWarehouseModuleTest, AFreshMemberReplaceParameterHasEveryBoxAtItsTop) {
    // The setting is text and becomes the number of scroll positions: "4" gives four zeros, "0"
    // none. "-3" must be cut to 0 before it serves as a size, since a negative number turned into
    // an unsigned size would be huge.
    for (const auto& [configured, expected] :
         std::vector<std::pair<const char*, std::size_t>>{{"4", 4}, {"0", 0}, {"-3", 0}}) {
        SCOPED_TRACE(configured);
        MAppConfig r;
        r.name = "card_warehouse_max_house_num";
        r.val = configured;
        // The row has to be in place before create, because the parameter takes its number of
        // scroll positions from the setting while it is being made.
        MAppConfigDao::updateEntity(r);
        MemberReplaceLayerParameter* p =
            MemberReplaceLayerParameter::create(2, MemberReplaceLayerParameter::kTabHouses);
        EXPECT_EQ(p->houseId, 2);
        // Compared with the plain number, so a changed value of kTabHouses is noticed here.
        EXPECT_EQ(p->tab, 1);
        EXPECT_EQ(p->houseScrolls, std::vector<float>(expected, 0.0f));
        EXPECT_EQ(p->cardBoxScroll, 0.0f);
        EXPECT_TRUE(p->cardBoxSelection.empty() && p->houseSelection.empty() && p->otherList.empty());
        // The parameter belongs to the caller of create here, so the test deletes it at the end of
        // each case.
        delete p;
    }
}

TEST_F(PrinceWarehouseModuleTest, ALaterPurchaseShowsTheResultOfItsModeAndTheBackKeyActsAsItsLeftButton) {
    box(1, "a");
    box(2, "b");
    // The mode decides both the popup shown and what its left button does: after a purchase in
    // jump mode the back key leads to one reload, in present mode to none.
    const struct {
        int dispType;
        const char* shown;
        int reloadsAfterBack;
    } cases[] = {
        {PrinceWarehouseItem::DISP_TYPE_JUMP, "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_2ND", 1},
        {PrinceWarehouseItem::DISP_TYPE_GET_PRESENT,
         "PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_PRESENT_2ND", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new screen for each case: on the same one installOn would return the module of the
        // case before, with its mode and callback.
        auto* screen = engine::createAutoreleased<HostLayer>();
        scene->addChild(screen);
        PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(screen);
        int reloads = 0;
        module->setCallbackWarehouseReload([&] { ++reloads; });
        // The mode is set directly, without opening a list, because the purchase reply picks its
        // popup by this field.
        module->_dispType = c.dispType;
        module->networkDelegate()->eventConnectionEnd("sales/shop/plus/warehouse", nullptr);
        ASSERT_NE(screen->getChildByName(c.shown), nullptr);
        frames(30);
        EXPECT_TRUE(module->keyBackClicked(nullptr));
        EXPECT_EQ(reloads, 0); // the left button reloads only once the popup has closed
        frames(30);
        EXPECT_EQ(screen->getChildByName(c.shown), nullptr);
        EXPECT_EQ(reloads, c.reloadsAfterBack);
        EXPECT_FALSE(module->keyBackClicked(nullptr)); // the next back key is the screen's
    }
}

TEST_F(PrinceWarehouseModuleTest, TheRightButtonOfALaterPurchaseReloadsAtOnce) {
    box(1, "a");
    box(2, "b");
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    int reloads = 0;
    module->setCallbackWarehouseReload([&] { ++reloads; });
    // The mode isn't set in this test. A fresh module's mode 0 leads to the same popup as the jump
    // mode in the test above.
    module->networkDelegate()->eventConnectionEnd("sales/shop/plus/warehouse", nullptr);
    // The base class is enough here, as pressButton takes the button's index; 1 is the right one.
    auto* popup = dynamic_cast<PelmoraPopupBase*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_2ND"));
    ASSERT_NE(popup, nullptr);
    frames(30);
    popup->pressButton(1);
    frames(1); // the button's action runs on the next frame
    EXPECT_EQ(reloads, 1);
    EXPECT_NE(host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_2ND"),
              nullptr); // still closing
    frames(30);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_ADDED_2ND"), nullptr);
    // Still 1 after the popup has gone: the right button's reload is not repeated at the end of
    // the closing, which is when the left button does its own.
    EXPECT_EQ(reloads, 1);
}

TEST_F(PrinceWarehouseModuleTest, EveryMessagePopupClosesOnTheBackKeyAndLeavesTheHost) {
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    int declined = 0;
    // Each case brings its own call because the three methods take different arguments. No box is
    // stored in this test, so the messages have to open without one.
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY", [&] { module->openNameEmptyPopup(); }},
        {"PrinceWarehouseModule::POPUP_WAREHOUSE_NO_EMPTY_SPACE", [&] { module->openNoEmptySpacePopup(2); }},
        {"PrinceWarehouseModule::POPUP_NOT_ENOUGH_COIN",
         [&] { module->openNotEnoughCoinPopup([&] { ++declined; }); }},
    };
    // The cases share one host and one module, so each popup must be gone before the next opens.
    // Otherwise the back key could reach the wrong one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_NE(host->getChildByName(c.name), nullptr);
        frames(30);
        EXPECT_TRUE(module->keyBackClicked(nullptr));
        frames(30);
        EXPECT_EQ(host->getChildByName(c.name), nullptr);
    }
    // The back key on the coin message counts as declining and runs the callback exactly once; the
    // other two messages have no part in the count.
    EXPECT_EQ(declined, 1);
}

TEST_F(PrinceWarehouseModuleTest, TheEntryButtonShowsForABoxOwnerAndOpensOnlyOnARelease) {
    // Added while the box table is still empty, so it stays hidden. The second button is made only
    // after a row is stored, since the test depends on that order.
    auto* hidden = engine::createAutoreleased<PrinceWarehouseButton>();
    host->addChild(hidden);
    EXPECT_FALSE(hidden->isVisible());

    box(1, "a");
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    // The extra node puts the button two levels below the host, so it has to look up through its
    // ancestors for the screen and not just at its parent.
    auto* holder = engine::Node::create();
    host->addChild(holder);
    auto* button = engine::createAutoreleased<PrinceWarehouseButton>();
    holder->addChild(button);
    EXPECT_TRUE(button->isVisible());

    // The module's mode serves as the sign that a list was asked for. It is put back to replace
    // before each event, so a press leaves it at replace, while a release, inside or outside the
    // button, turns it to jump.
    const struct {
        unsigned int event;
        int dispType;
    } cases[] = {{1u /* press */, PrinceWarehouseItem::DISP_TYPE_REPLACE},
                 {PartsBase::kTouchUpInside, PrinceWarehouseItem::DISP_TYPE_JUMP},
                 {PartsBase::kTouchUpOutside, PrinceWarehouseItem::DISP_TYPE_JUMP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        module->_dispType = PrinceWarehouseItem::DISP_TYPE_REPLACE;
        button->btnEvent(nullptr, c.event);
        EXPECT_EQ(module->_dispType, c.dispType);
    }

    auto* loose = engine::createAutoreleased<PrinceWarehouseButton>();
    scene->addChild(loose); // no screen above it: the tap opens no screen's list
    // The module is installed on the host in the same scene. Its mode staying at replace shows
    // that the loose button did not fall back on a screen that isn't its ancestor.
    module->_dispType = PrinceWarehouseItem::DISP_TYPE_REPLACE;
    loose->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(module->_dispType, PrinceWarehouseItem::DISP_TYPE_REPLACE);
}

} // namespace
