// The photo studio read from its layout: the princes of the favourite record in their slots
// (a prince no longer owned left out), the stored faces applied within the face list, the
// side menus that slide one after the other, and the way back once the device has turned.
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/prince/favorite/FavoriteScreenFixture.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace favoritefixture;
using Access = testsupport::TestAccess;

// The tests share one way of working: fill the tables, write the favourites with favorites(), open
// the studio with open(), then call the layer's handlers directly or send touches and read its
// inner state through Access. The helpers below use `layer` without checking it, so a test has to
// assert that open() gave a layer before it calls tapCatalogue, addStamp or popupOf.
class FavoritePrinceStudioTest : public FavoriteScreenTest {
protected:
    // The photos in the writable folder, oldest first (their names carry the time).
    static std::vector<std::string> writtenPhotos() {
        // The matches keep the order in which listFiles gives them, and the callers take back() as
        // the newest photo. The pattern wants a slash before the name, exactly fourteen digits and
        // ".jpg" at the very end, so other files in the folder are passed over.
        std::vector<std::string> photos;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const std::string& f : files->listFiles(files->getWritablePath()))
            if (std::regex_search(f, std::regex("/orvanel_photo_[0-9]{14}\\.jpg$"))) photos.push_back(f);
        return photos;
    }
    // Four owned princes are ready for every test, with ids 1 to 4 and cards 10001 to 10004, so
    // prince 3 has card 10003. A test puts them into slots with favorites(); an id outside 1 to 4,
    // such as 99, stands for a prince that is not owned.
    void SetUp() override {
        FavoriteScreenTest::SetUp();
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
    }
    // The logic object and the tables outlive a test. Without the destroy, a layout saved by one
    // test would be applied when the next one opens the studio, and leftover stamps, frames or
    // item counts would change its catalogue and its locks. Background rows and share messages are
    // not reset here; the tests that add them do it at their own end.
    void TearDown() override {
        FavoriteScreenTest::TearDown();
        Access::destroy<FavoritePrinceStudioLogic>();
        MPhotoStampDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoForegroundDao::getInstance()->resetEntities(nullptr, false, false);
        TPhotoStampDao::getInstance()->resetEntities(nullptr, false, false);
        TPhotoForegroundDao::getInstance()->resetEntities(nullptr, false, false);
        TUserItemDao::getInstance()->resetEntities(nullptr, false, false);
        MItemDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // A stamp of the catalogue: open type 1 is unlocked with three of item 500.
    static void stamp(int id, int openType, int seq) {
        // The item and the cost are filled in for every open type, but they matter only for type
        // 1. The tests also use types 0 and 2, and those stamps go straight onto the canvas
        // although the player has none of item 500. The place in the catalogue comes from seq, not
        // from the id.
        MPhotoStamp row;
        row.photoStampId = id;
        row.name = "S" + std::to_string(id);
        row.imageFile = "st" + std::to_string(id) + ".png";
        row.stampOpenType = openType;
        row.openItemId = 500;
        row.cost = 3;
        row.seq = seq;
        MPhotoStampDao::updateEntity(row);
    }
    // Sets how many of item 500 the account has. The id has to be the same as openItemId in
    // stamp() and as the item row named "Ring", because the unlock popup shows the count and the
    // name together with the stamp's cost.
    static void owned(int count) {
        TUserItem item;
        item.accountId = kAccount;
        item.itemId = 500;
        item.num = count;
        TUserItemDao::updateEntity(item);
    }
    // The studio open with one locked stamp (8, the catalogue's first) and `items` of its
    // unlock item, the ring.
    FavoritePrinceStudioLayer* openWithLockedStamp(int items) {
        // The limit of 5 keeps the stamp limit out of these tests: with no limit configured it
        // counts as 0, and a tap would be answered by the limit message. The rows are written
        // before open(), so the studio finds the stamp, its item and the count from the start.
        config("max_photo_stamp_num", "5");
        stamp(8, 1, 1);
        owned(items);
        MItem item;
        item.itemId = 500;
        item.itemName = "Ring";
        MItemDao::updateEntity(item);
        favorites({{1, 1}});
        return open(SCENE_FAVORITE_PRINCE);
    }
    // The stamp menu opened and the catalogue cell of entry `index` tapped.
    void tapCatalogue(std::size_t index) {
        // The menu button is pressed only when the catalogue has no view yet, so a second call in
        // the same test uses the one already there. Ten frames are enough for the menus to finish
        // sliding.
        if (!Access::stampThumbnailViewOf(*layer)) {
            layer->onClickedStampButton(nullptr, 0);
            frames(10);
        }
        // Read again, because the press above may just have created the view. An ASSERT in this
        // helper leaves only the helper, not the test that called it, so the caller goes on and
        // has to check the result it needs.
        ThumbnailView* view = Access::stampThumbnailViewOf(*layer);
        ASSERT_NE(view, nullptr);
        // The catalogue is two cells wide: the remainder by two is the first coordinate, the half
        // the second. Entry 0 is at (0, 0), entry 1 at (1, 0) and entry 3 at (1, 1).
        ThumbnailViewItem* item =
            view->getThumbnailViewItem(static_cast<int>(index % 2), static_cast<int>(index / 2));
        ASSERT_NE(item, nullptr);
        // The tap handler is called directly with the limit read from the config, 0 when there is
        // none. Depending on the entry this starts placing a stamp, opens the unlock popup or
        // shows the limit message.
        layer->tapStamp(view, item, PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_PHOTO_STAMP_NUM, 0));
    }
    // A stamp put on the canvas from the catalogue, once its picture is in.
    void addStamp(std::size_t index) {
        // The stamp joins the list some steps after the tap, so the helper waits for the list to
        // grow by one, counted from before the tap. Where the tap is refused the list stays as it
        // was and this fails after five seconds; tests of a refusal call tapCatalogue instead.
        const std::size_t before = Access::stampInfosOf(*layer).size();
        tapCatalogue(index);
        ASSERT_TRUE(pumpUntil([&] { return Access::stampInfosOf(*layer).size() == before + 1; }, 5s));
        frames(2);
    }
    // Gives null both when no popup is up and when the popup there is of another type. The tests
    // use this to tell the unlock popup from the confirmation that follows it; with engine::Node
    // as the type, whatever popup is up will match.
    template <class T> T* popupOf() {
        return dynamic_cast<T*>(layer->getChildByTag(FavoritePrinceStudioLayer::kPopupTag));
    }
    // The first number tells the fingers apart: 0 is the first one and 1 the second, used for
    // scaling and turning. Points are in window coordinates, and each finger put down has to be
    // lifted again before the next gesture begins.
    static void down(int id, engine::Vec2 p) { engine::input::touchBegan(id, p.x, p.y); }
    static void move(int id, engine::Vec2 p) { engine::input::touchMoved(id, p.x, p.y); }
    static void up(int id, engine::Vec2 p) { engine::input::touchEnded(id, p.x, p.y); }
    // Loads the layer, hands it the scene to return to, puts it in the running scene and starts
    // the preload, in that order. The parameter is a local and ends with this method, so its
    // pointer is good only while open() runs. An earlier layer is not removed here; a test that
    // opens the studio twice takes the first one out itself.
    FavoritePrinceStudioLayer* open(int returnScene) {
        layer =
            dynamic_cast<FavoritePrinceStudioLayer*>(PartsBase::loadUI(FavoritePrinceStudioLayer::kLayout));
        if (!layer) return nullptr;
        FavoritePrinceStudioLayerParameter parameter(returnScene);
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        layer->startPreloadResource();
        // The princes appear only when the preload is done. At least one owned prince must be
        // among the favourites, or the list stays empty and this records a failure after five
        // seconds. Saved stamps may come later still and need a wait of their own.
        EXPECT_TRUE(pumpUntil([&] { return !Access::princeInfosOf(*layer).empty(); }, 5s));
        frames(2);
        return layer;
    }
    // The scene holds the layer; this is a plain pointer to it. After removeFromParent() it must
    // not be used until open() has set it again, which is why several tests put it to null at that
    // point.
    FavoritePrinceStudioLayer* layer = nullptr;
};

// The list is packed while the base nodes keep their slot numbers: slots 1, 2 and 4 fill entries
// 0, 1 and 2, so entry 2 stands on node_princeBase_4. No selection is written as the size of the
// list, here 3, unlike the stamps, which use -1.
TEST_F(FavoritePrinceStudioTest, ThePrincesStandInTheirSlotsAndNoneIsSelected) {
    favorites({{1, 1}, {2, 2}, {4, 3}, {5, 99}}); // 99 no longer owned
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    ASSERT_EQ(Access::princeInfosOf(*layer).size(), 3u);
    EXPECT_EQ(Access::princeInfosOf(*layer)[2].baseNode, layer->getObject("node_princeBase_4"));
    EXPECT_EQ(Access::selectedPrinceIndexOf(*layer), 3u);
}

// The stored value is a position in faceIds, not a face id. With the faces {3, 5, 8}, position 2
// gives face 8 and position 0 gives face 3, while -1 and 3 lie outside the positions 0 to 2 and
// give the first face, 3.
TEST_F(FavoritePrinceStudioTest, AStoredFaceOutsideTheListFallsBackToTheFirstFace) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    FavoritePrinceStudioLayer::PrinceInfo& info = Access::princeInfosOf(*layer)[0];
    // The prince's own list is replaced, so that the expected faces do not hang on the card's
    // data. `info` is a reference into the layer's list and is read again after each loadData,
    // which has to leave that list in place.
    info.faceIds = {3, 5, 8};
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    struct Case {
        long stored;
        int face;
    };
    for (const Case& c : {Case{-1, 3}, Case{3, 3}, Case{2, 8}, Case{0, 3}}) {
        // The stored lists are indexed by slot number, so the prince of slot 1 is read from entry
        // 1 and not from entry 0. The whole list is written afresh for each case, and no value of
        // the case before remains.
        store->princeFaceIndexList.assign(6, 0);
        store->princeFaceIndexList[1] = c.stored;
        layer->loadData(true);
        EXPECT_EQ(info.prince->getFaceId(), c.face) << c.stored;
    }
}

// A change asked for during a slide is dropped, not kept for later: after ten frames the menu is
// Stamp, although Prince was asked for last. The OK node ends exactly its own width further right
// than it began.
TEST_F(FavoritePrinceStudioTest, MenusSlideOutThenInAndIgnoreChangesMeanwhile) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // Taken before the first change, because the slide moves this node and the expected place is
    // measured from where the layout put it.
    const float okX = layer->getObject("node_ok")->getPositionX();
    layer->changeLayout(FavoritePrinceStudioLayer::MenuType::Stamp);
    EXPECT_TRUE(Access::slidingMenusOf(*layer));
    layer->changeLayout(FavoritePrinceStudioLayer::MenuType::Prince); // ignored while sliding
    frames(10);
    EXPECT_FALSE(Access::slidingMenusOf(*layer));
    EXPECT_EQ(Access::currentMenuTypeOf(*layer), FavoritePrinceStudioLayer::MenuType::Stamp);
    EXPECT_NEAR(layer->getObject("node_ok")->getPositionX(),
                okX + layer->getObject("node_ok")->getContentSize().width, 0.01f);
}

// The way back has three steps: the confirmation, the hiding of the layer together with the
// request to turn, and the scene change when "ROTATED" arrives. The scene the studio was opened
// from decides both the target and the type of the parameter handed on.
TEST_F(FavoritePrinceStudioTest, BackTurnsThePhoneFirstThenReturnsWhereTheStudioWasOpenedFrom) {
    struct Case {
        int from;
        int to;
    };
    for (const Case& c :
         {Case{SCENE_FAVORITE_PRINCE, SCENE_FAVORITE_PRINCE}, Case{SCENE_TOP_PAGE, SCENE_TOP_PAGE}}) {
        SCOPED_TRACE(c.from);
        // The recorded scene changes are compared as a whole list with one entry, so what the
        // earlier round left has to go first.
        manager->types.clear();
        manager->parameters.clear();
        favorites({{1, 1}});
        ASSERT_NE(open(c.from), nullptr);
        layer->onClickedBackButton(nullptr, 0);
        EXPECT_EQ(popupText(layer), "Leave the studio");
        // Button 1 confirms in the popups with two buttons; button 0 cancels there, and is the
        // button that closes a popup with a plain notice.
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
        frames(5);
        // The layer is hidden by now and five more frames have passed, yet no scene has been asked
        // for. Only the event below may start the change; otherwise the next screen would come up
        // before the phone had turned.
        EXPECT_TRUE(manager->types.empty());
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
        ASSERT_EQ(manager->types, std::vector<int>{c.to});
        if (c.to == SCENE_FAVORITE_PRINCE) {
            // The cast checks the type as well as the contents: the favourite screen and the my
            // page each take a parameter class of their own, and a wrong one gives null here.
            auto* back = dynamic_cast<FavoritePrinceTopLayerParameter*>(manager->parameters.front().get());
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->isReturnFromStudio);
            EXPECT_FALSE(back->isFavoriteChanged);
        } else {
            auto* back = dynamic_cast<MyPageLayerParameter*>(manager->parameters.front().get());
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->isFromFavoritePrinceStudio);
        }
        layer->removeFromParent();
        frames(1);
    }
}

// Entered after the day has changed, the studio says so; its button and the back key both turn
// the phone and go to the title.
TEST_F(FavoritePrinceStudioTest, ADayChangedOnEntryLeavesForTheTitleByTheButtonOrTheBackKey) {
    // The two rounds differ only in how the popup is answered. Both have to end in SCENE_APP_TOP,
    // although the studio was opened from the favourite screen, so a changed day takes precedence
    // over the return scene.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        manager->types.clear();
        favorites({{1, 1}});
        DateBoundaryLogic::setPreviousCheckTime(1); // long before the last day boundary
        ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
        // A popup can be set before it has finished opening, so the wait asks for both. Pressing
        // its button too early would test the opening and not the answer.
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
        EXPECT_EQ(layer->getCurrentPopup()->getName(), "date_change_popup");
        if (byBackKey) {
            // The key is sent only when the layer takes input and the popup has come to rest.
            // While input is held, the back key has another use in this screen: it gives up a wait
            // for the camera.
            ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
            frames(10);
            layer->keyBackClicked(nullptr);
        } else {
            press(layer, 0);
        }
        ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
        EXPECT_TRUE(manager->types.empty());
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_APP_TOP});
        // The check time is shared by the whole process. Left at 1, the next studio opened would
        // meet the day change popup too.
        DateBoundaryLogic::setPreviousCheckTime(0);
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(FavoritePrinceStudioTest, TheShutterSavesTheLayoutAndWritesOnePhoto) {
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // The node is moved directly, without a touch, so the stored position can be compared with an
    // exact value.
    Access::princeInfosOf(*layer)[0].baseNode->setPosition(engine::Vec2(123, 45));
    layer->onClickedSaveButton(nullptr, 0);
    // The layout is stored at once, the photo when the shutter has played.
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    // No frame has passed since the button, so the layout was stored inside the handler itself.
    // Entry 1 is slot 1, the slot of the prince that was moved.
    EXPECT_EQ(store->princePositionList[1], engine::Vec2(123, 45));
    EXPECT_TRUE(store->hasSavedData());
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByTag(201) != nullptr; }, 5s));
    const std::vector<std::string> photos = writtenPhotos();
    ASSERT_FALSE(photos.empty());
    const std::string path = photos.back();
    // The canvas drawn at twice its size, and the window's design size put back.
    engine::Node* canvas = layer->getObject("node_photo");
    ASSERT_NE(canvas, nullptr);
    // The scale is checked before the size is read, because the bounding box grows with it. A
    // canvas left at scale 2 would double the expected size as well. At scale 1, a canvas shown as
    // 100 by 60 has to give a picture of 200 by 120.
    EXPECT_FLOAT_EQ(canvas->getScale(), 1.0f);
    const engine::Size shown = canvas->getBoundingBox().size;
    engine::Image written;
    ASSERT_TRUE(written.initWithImageFile(path)) << path;
    EXPECT_EQ(written.getWidth(), static_cast<int>(shown.width * 2));
    EXPECT_EQ(written.getHeight(), static_cast<int>(shown.height * 2));
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize(),
              engine::Size(320, 568));
    // The save button is off until the popup has closed.
    auto* save = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_save"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
}

// A photo that could not be written says so and offers nothing to save or share, not even
// the photo taken before it; the save button comes back for another try.
TEST_F(FavoritePrinceStudioTest, APhotoNotWrittenOffersNoEarlierPhoto) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // The first photo has to succeed: only then is there an earlier photo that the failed one
    // could wrongly offer. Its popup is taken out directly, so that a photo popup found later can
    // come only from the second try.
    layer->onClickedSaveButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() != nullptr; }, 5s));
    popupOf<CommonDoubleButtonPopup>()->removeFromParent();
    frames(2);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    // A plain file where the folder should be: nothing can be written under it.
    const std::string blocker = writable + "not-a-folder";
    ASSERT_TRUE(files->writeStringToFile("x", blocker));
    // From here on the studio's files go below a path whose folder part is a plain file, so
    // writing the photo fails. The real folder has been kept in `writable` and is put back right
    // after the wait.
    files->setWritablePath(blocker + "/");
    layer->onClickedSaveButton(nullptr, 0);
    // The outcome is kept in a variable and asserted only after the folder is restored and the
    // blocker removed. An ASSERT at this point would leave the test on a failure with the changed
    // path still set for the tests that follow.
    const bool told = pumpUntil([&] { return !popupText(layer).empty(); }, 5s);
    files->setWritablePath(writable);
    files->removeFile(blocker);
    ASSERT_TRUE(told);
    EXPECT_EQ(popupText(layer), "The photo could not be saved.");
    EXPECT_EQ(popupOf<CommonDoubleButtonPopup>(), nullptr) << "no photo popup";
    auto* save = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_save"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    // The menus are hidden while a photo is shown. Since no photo popup comes up here to bring
    // them back, the failure itself has to do it.
    EXPECT_TRUE(layer->getNodeVisible("_uiNode"));
    press(layer, 0);
    frames(20);
    EXPECT_EQ(popupText(layer), "");
}

TEST_F(FavoritePrinceStudioTest, AFrameIsChosenOnceAndTheNoFrameEntryTakesItOff) {
    // The seq runs against the id: frame 3 gets 7 and frame 2 gets 8, so frame 3 comes first. The
    // two frames stand at entries 4 and 5 of the six, after four other entries of the list.
    for (int id : {2, 3}) {
        MPhotoForeground frame;
        frame.photoForegroundId = id;
        frame.name = "F" + std::to_string(id);
        frame.imageFile = "frame.png";
        frame.foregroundOpenType = id == 3 ? 1 : 0; // 3 is opened by an item
        frame.seq = 10 - id;
        MPhotoForegroundDao::updateEntity(frame);
    }
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedFrameButton(nullptr, 0);
    FavoritePrinceStudioForegroundTableView* list = layer->retrieveTableViewForeground();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 6);
    EXPECT_EQ(list->getData(4).photoForegroundId, 3) << "in seq order";
    frames(10);

    // The second argument says whether the entry is locked. The chosen id changes within the call,
    // while the list's mark and the picture follow later, so the id is checked at once and the
    // mark is waited for.
    layer->chooseForeground(list->getData(5), false);
    EXPECT_EQ(Access::foregroundIdOf(*layer), 2);
    ASSERT_TRUE(pumpUntil([&] { return list->selectedId == 2; }, 5s));
    EXPECT_TRUE(layer->getNodeVisible("img_foreground"));
    // A locked frame is not chosen.
    layer->chooseForeground(list->getData(4), true);
    frames(10);
    EXPECT_EQ(Access::foregroundIdOf(*layer), 2);

    // Id 0 means no frame, in the layer as well as in the list's mark. Unlike choosing a frame,
    // taking it off is complete when the call returns, so nothing is waited for.
    layer->hideFrame();
    EXPECT_EQ(Access::foregroundIdOf(*layer), 0);
    EXPECT_EQ(list->selectedId, 0);
    EXPECT_FALSE(layer->getNodeVisible("img_foreground"));
    MPhotoForegroundDao::getInstance()->resetEntities(nullptr, false, false);
}

// A frame is offered from its start to its end, both included; an empty date sets no bound.
TEST_F(FavoritePrinceStudioTest, FramesAndStampsAreOfferedWithinTheirDatesBothEndsIncluded) {
    // The time is fixed, so the bounds can be tested to the second. The clock hook works in
    // milliseconds, hence the factor of 1000; the date texts have whole seconds.
    const std::int64_t now = 1'800'000'000;
    TimeSyncLogic::getInstance()->resetForTesting();
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    // Writes a time in the local zone of the machine, the form in which the tables keep their
    // dates. Formatting through localtime_r lets the cases hold wherever the test runs.
    auto local = [](std::int64_t t) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm tm{};
        localtime_r(&tt, &tm);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
        return std::string(text);
    };
    // The cases lie one second to either side of each bound. Frame 2 starts at now + 1 and is left
    // out, frame 5 starts at now and is in; frame 3 ends at now and is in, frame 6 ended at now -
    // 1 and is out. That leaves 3, 4 and 5.
    const struct {
        int id;
        std::string start, end;
        bool offered;
    } cases[] = {
        {2, local(now + 1), "", false},              // starts one second later
        {3, "", local(now), true},                   // ends this second
        {4, "", "", true},                           // no dates
        {5, local(now), local(now + 60), true},      // starts this second
        {6, local(now - 60), local(now - 1), false}, // ended a second ago
    };
    for (const auto& c : cases) {
        MPhotoForeground frame;
        frame.photoForegroundId = c.id;
        frame.imageFile = "frame.png";
        frame.startDate = c.start;
        frame.endDate = c.end;
        frame.seq = c.id;
        MPhotoForegroundDao::updateEntity(frame);
        MPhotoStamp row;
        row.photoStampId = c.id;
        row.imageFile = "st.png";
        row.startDate = c.start;
        row.endDate = c.end;
        row.seq = 10 - c.id; // the catalogue follows seq, not the id
        MPhotoStampDao::updateEntity(row);
    }
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedFrameButton(nullptr, 0);
    FavoritePrinceStudioForegroundTableView* list = layer->retrieveTableViewForeground();
    ASSERT_NE(list, nullptr);
    std::vector<int> offered;
    // The list also has entries that are no frames. They carry id 0 and are skipped, so only the
    // frames offered are compared.
    for (ssize_t i = 0; i < list->numberOfCellsInTableView(list); ++i)
        if (const int id = list->getData(i).photoForegroundId) offered.push_back(id);
    std::vector<int> expected;
    for (const auto& c : cases)
        if (c.offered) expected.push_back(c.id);
    EXPECT_EQ(offered, expected);
    // The stamp catalogue keeps the same window, in seq order.
    frames(20);
    layer->onClickedStampButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return !Access::stampDataListOf(*layer).empty(); }, 5s));
    std::vector<int> stamps;
    for (const auto& entry : Access::stampDataListOf(*layer))
        stamps.push_back(entry->stampId);
    // The stamps were given seq 10 - id, so 3, 4 and 5 have 7, 6 and 5 and the catalogue runs 5,
    // 4, 3. Turning the expected list round shows that seq orders the stamps; with seq equal to
    // the id the two orders could not be told apart.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(stamps, expected);
    // The device clock and the synced time are shared by the whole process, so both are put back
    // for the tests that follow.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

// A point of the canvas away from the side menus, in the window.
const engine::Vec2 kCanvas(250, 150);

// The ten points are a threshold, not a loss: once the finger is 10 away from where it went down,
// the prince moves by the full 10 and then keeps the finger's whole offset, however small the next
// step. At 9 it still stands at its start.
TEST_F(FavoritePrinceStudioTest, ASelectedPrinceFollowsTheFingerPastTenPointsAndStopsAtItsBounds) {
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // The finger does not have to begin on the prince: the drag moves the selected one, wherever
    // on the canvas it starts.
    layer->selectPrince(0);
    engine::Node* base = Access::princeInfosOf(*layer)[0].baseNode;
    const engine::Vec2 start = base->getPosition();
    down(0, kCanvas);
    move(0, kCanvas + engine::Vec2(9, 0));
    EXPECT_EQ(base->getPosition(), start) << "9 points move nothing";
    move(0, kCanvas + engine::Vec2(10, 0));
    EXPECT_EQ(base->getPosition(), start + engine::Vec2(10, 0));
    move(0, kCanvas + engine::Vec2(13, -4));
    EXPECT_EQ(base->getPosition(), start + engine::Vec2(13, -4)) << "then every move exactly";
    frames(5);
    // While a drag lasts the menu type is Preview, and it goes back to Top after the finger is
    // lifted. The frames in between let the slide run.
    EXPECT_EQ(Access::currentMenuTypeOf(*layer), FavoritePrinceStudioLayer::MenuType::Preview);
    move(0, kCanvas + engine::Vec2(5000, 0));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The position is held at half the window plus 300: in a window 320 wide that is 460, however
    // far the finger goes. A stamp has a narrower bound, half the window alone.
    EXPECT_FLOAT_EQ(base->getPositionX(), window.width / 2 + 300);
    up(0, kCanvas + engine::Vec2(5000, 0));
    frames(10);
    EXPECT_EQ(Access::currentMenuTypeOf(*layer), FavoritePrinceStudioLayer::MenuType::Top);
    EXPECT_TRUE(Access::princeSelectedOf(*layer)) << "a drag is no tap";
}

// Orders count from 1, and a higher order stands further back. "btnBehind" lowers the order and
// "btnFront" raises it, so go by the effect and not by the names. A step past either end changes
// nothing, while the faces wrap round at theirs.
TEST_F(FavoritePrinceStudioTest, ThePrinceButtonsSwapOrdersAndTurnFacesRoundWithinTheirEnds) {
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->selectPrince(0);
    auto& infos = Access::princeInfosOf(*layer);
    ASSERT_EQ(infos[0].order, 1);
    ASSERT_EQ(infos[1].order, 2);
    auto* behind = layer->getObject("btnBehind");
    auto* front = layer->getObject("btnFront");
    auto* inc = layer->getObject("btnInc");
    auto* dec = layer->getObject("btnDec");
    ASSERT_TRUE(behind && front && inc && dec);
    // The handlers look at the event they are given and act only on this one. The call with 1
    // further down shows that another event leaves the order as it was.
    constexpr unsigned kUp = 32;
    layer->onClickedOrderChangeButton(behind, kUp);
    EXPECT_EQ(infos[0].order, 1) << "the front prince goes no further forward";
    layer->onClickedOrderChangeButton(front, kUp);
    EXPECT_EQ(infos[0].order, 2);
    EXPECT_EQ(infos[1].order, 1);
    // The two princes have exchanged their orders, and the drawing order goes the other way: order
    // 1 is drawn at 400 and order 2 at 300, so the prince with order 1 covers the other.
    EXPECT_EQ(infos[0].baseNode->getLocalZOrder(), 300);
    EXPECT_EQ(infos[1].baseNode->getLocalZOrder(), 400);
    layer->onClickedOrderChangeButton(front, kUp);
    EXPECT_EQ(infos[0].order, 2) << "the last prince goes no further back";
    layer->onClickedOrderChangeButton(front, 1);
    EXPECT_EQ(infos[0].order, 2) << "only a release counts";

    // With the faces {1, 2, 3} and face 3 shown, one step up goes past the end and gives 1, and
    // one step down from there gives 3 again. The shown number is checked too, as it has to follow
    // the face.
    infos[0].faceIds = {1, 2, 3};
    infos[0].prince->setFaceId(3);
    layer->onClickedFaceChangeButton(inc, kUp);
    EXPECT_EQ(infos[0].prince->getFaceId(), 1);
    EXPECT_EQ(layer->getText("txt_faceIdx"), "1");
    layer->onClickedFaceChangeButton(dec, kUp);
    EXPECT_EQ(infos[0].prince->getFaceId(), 3);
    EXPECT_EQ(layer->getText("txt_faceIdx"), "3");
    // A hidden prince keeps its face.
    layer->onClickedVisibleButton(layer->getObject("btnVisible"), kUp);
    EXPECT_FALSE(infos[0].baseNode->isVisible());
    // Without the check for a hidden prince this step would wrap round from 3 to 1. The test
    // starts from 3, so a change could not go unseen.
    layer->onClickedFaceChangeButton(inc, kUp);
    EXPECT_EQ(infos[0].prince->getFaceId(), 3);
}

// Orders of stamps start at 1001 and follow their place in the stack, so they lie well apart from
// those of the princes. Removing a stamp closes the gap: of 1001 and 1002 only 1001 is left.
TEST_F(FavoritePrinceStudioTest, StampsComeFromTheCatalogueUpToTheLimitAndAStampDroppedOnTheBinGoes) {
    config("max_photo_stamp_num", "2");
    stamp(7, 0, 1);
    stamp(9, 2, 2);
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    addStamp(0);
    addStamp(1);
    ASSERT_EQ(Access::stampInfosOf(*layer).size(), 2u);
    EXPECT_EQ(Access::stampInfosOf(*layer)[0].order, 1001);
    EXPECT_EQ(Access::stampInfosOf(*layer)[1].order, 1002);
    EXPECT_EQ(Access::selectedStampIndexOf(*layer), 1) << "a new stamp is selected";
    EXPECT_TRUE(layer->multiTouchAllowed);
    // tapCatalogue is used here and not addStamp, because the list must not grow and addStamp
    // would wait for that.
    tapCatalogue(0);
    EXPECT_EQ(popupText(layer), "Up to 2 stamps can be placed.") << "at the limit";
    EXPECT_EQ(Access::stampInfosOf(*layer).size(), 2u);
    // The limit popup has to be gone before the touches below, which are meant for the canvas. The
    // twenty frames let it close.
    layer->hidePopup(false);
    frames(20);

    // The second stamp dragged away from the bin and back: it stays, the bin at rest.
    FavoritePrinceStudioStamp* second = Access::stampInfosOf(*layer)[1].stamp;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    down(0, kCanvas);
    move(0, kCanvas + engine::Vec2(5000, 0));
    EXPECT_FLOAT_EQ(second->getPositionX(), window.width / 2) << "a stamp stays within half the window";
    frames(10);
    engine::Node* bin = layer->getObject("node_img_garbage");
    ASSERT_NE(bin, nullptr);
    // A point 30 to the right of and above the bin's position, turned into window coordinates
    // through its parent. It is taken after the ten frames, when a slide started by the drag is
    // over, and is used again for the second drag.
    const engine::Vec2 onBin =
        bin->getParent()->convertToWorldSpace(bin->getPosition() + engine::Vec2(30, 30));
    move(0, onBin);
    // The flag follows the finger: it is set while the finger is over the bin and cleared as soon
    // as it leaves. What counts is where the finger is lifted, so passing over the bin removes
    // nothing.
    EXPECT_TRUE(Access::overGarbageOf(*layer));
    move(0, kCanvas);
    EXPECT_FALSE(Access::overGarbageOf(*layer));
    up(0, kCanvas);
    frames(10);
    EXPECT_EQ(Access::stampInfosOf(*layer).size(), 2u);
    EXPECT_FLOAT_EQ(bin->getScale(), 1.0f);

    // The first stamp chosen on the canvas comes to the top; dropped on the bin it goes.
    layer->selectStamp(1); // off
    // Selecting the stamp that is already selected lets it go, so the call above clears the
    // selection and this one takes the other stamp.
    layer->selectStamp(0);
    down(0, kCanvas);
    // A first move of 20 passes the drag threshold; only then does the finger go to the bin. The
    // stamp is removed when the finger is lifted there, and the selection is cleared with it,
    // leaving -1.
    move(0, kCanvas + engine::Vec2(20, 0));
    frames(10);
    move(0, onBin);
    up(0, onBin);
    frames(10);
    ASSERT_EQ(Access::stampInfosOf(*layer).size(), 1u);
    EXPECT_EQ(Access::stampInfosOf(*layer)[0].stamp, second);
    EXPECT_EQ(Access::stampInfosOf(*layer)[0].order, 1001) << "the stamp above moves down";
    EXPECT_EQ(Access::selectedStampIndexOf(*layer), -1);
}

// Without a stamp limit in the app config (0) the first stamp is already over it; a negative
// limit never blocks.
TEST_F(FavoritePrinceStudioTest, AMissingStampLimitRefusesTheFirstAndANegativeOneNone) {
    stamp(7, 0, 1);
    favorites({{1, 1}});
    // The round without a limit has to come first: once config() has written "-1" the entry is
    // there for the rest of the test, and its absence could no longer be tried.
    for (const char* limit : {"", "-1"}) {
        SCOPED_TRACE(*limit ? limit : "absent");
        if (*limit) config("max_photo_stamp_num", limit);
        ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
        tapCatalogue(0);
        if (*limit) {
            // Here the list has to grow, and no message may be shown. With the limit absent the
            // refusal comes within the tap itself, so the other branch needs no wait.
            ASSERT_TRUE(pumpUntil([&] { return Access::stampInfosOf(*layer).size() == 1; }, 5s));
            EXPECT_EQ(popupText(layer), "");
        } else {
            EXPECT_EQ(popupText(layer), "Up to 0 stamps can be placed.");
            EXPECT_TRUE(Access::stampInfosOf(*layer).empty());
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Saved, left and opened again: the princes and the stamps come back as they were, a hidden
// prince hidden. Reset keeps the frame and background, puts the princes back to the default
// layout, removes the stamps and leaves nothing saved.
TEST_F(FavoritePrinceStudioTest, ASavedLayoutComesBackAndResetClearsIt) {
    config("max_photo_stamp_num", "2");
    stamp(7, 0, 1);
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    addStamp(0);
    FavoritePrinceStudioStamp* placed = Access::stampInfosOf(*layer)[0].stamp;
    ASSERT_NE(placed, nullptr);
    // Position and rotation are set to values unlike the defaults, so a stamp that was merely
    // placed anew would be noticed after the second opening.
    placed->setPosition(engine::Vec2(40, 50));
    placed->setRotation(30);
    // Taken before the prince is moved: this is the default place that the reset has to give back
    // at the end of the test.
    const engine::Vec2 defaultSecond = Access::princeInfosOf(*layer)[1].baseNode->getPosition();
    Access::princeInfosOf(*layer)[0].baseNode->setPosition(engine::Vec2(123, 45));
    Access::princeInfosOf(*layer)[0].baseNode->setRotation(12);
    Access::princeInfosOf(*layer)[1].baseNode->setVisible(false);
    Access::princeInfosOf(*layer)[1].baseNode->setPosition(engine::Vec2(7, 8));
    // The layout goes into the logic object, which lives on when the layer is removed. The second
    // open() builds a new layer and can know the changes only from there.
    layer->saveData();
    layer->removeFromParent();
    frames(2);

    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // open() waits for the princes alone. The saved stamps are put back later, so their arrival is
    // waited for on its own.
    ASSERT_TRUE(pumpUntil([&] { return Access::stampInfosOf(*layer).size() == 1; }, 5s));
    frames(2);
    const auto& princes = Access::princeInfosOf(*layer);
    ASSERT_EQ(princes.size(), 2u);
    EXPECT_EQ(princes[0].baseNode->getPosition(), engine::Vec2(123, 45));
    EXPECT_FLOAT_EQ(princes[0].baseNode->getRotation(), 12);
    EXPECT_TRUE(princes[0].baseNode->isVisible());
    EXPECT_FALSE(princes[1].baseNode->isVisible()) << "saved hidden, back hidden";
    const FavoritePrinceStudioLayer::StampInfo& back = Access::stampInfosOf(*layer)[0];
    EXPECT_EQ(back.stampId, 7);
    ASSERT_NE(back.stamp, nullptr);
    EXPECT_EQ(back.stamp->getPosition(), engine::Vec2(40, 50));
    EXPECT_FLOAT_EQ(back.stamp->getRotation(), 30);

    // Noted before the reset, as the frame and the background have to stay the same in the layer
    // and in the store.
    const int frame = Access::foregroundIdOf(*layer);
    const int background = Access::backgroundIdOf(*layer);
    layer->onClickedResetButton(nullptr, 32);
    press(layer, 1);
    frames(20);
    EXPECT_TRUE(Access::stampInfosOf(*layer).empty());
    // The nodes have to go from the canvas as well as the entries from the list, or a stamp would
    // stay in the picture that can no longer be selected.
    EXPECT_TRUE(layer->getObject("node_stamp")->getChildren().empty());
    EXPECT_TRUE(princes[1].baseNode->isVisible());
    EXPECT_EQ(princes[1].baseNode->getPosition(), defaultSecond);
    EXPECT_EQ(Access::foregroundIdOf(*layer), frame);
    EXPECT_EQ(Access::backgroundIdOf(*layer), background);
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    // The store still holds the ids of the frame and the background, yet it reports nothing saved;
    // those two alone do not count as a saved layout.
    EXPECT_FALSE(store->hasSavedData());
    EXPECT_EQ(store->foregroundId, frame);
    EXPECT_EQ(store->backgroundId, background);
}

TEST_F(FavoritePrinceStudioTest, TwoFingersScaleAStampWithinItsRangeAndTurnItWithThem) {
    config("max_photo_stamp_num", "5");
    stamp(7, 0, 1);
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    addStamp(0);
    FavoritePrinceStudioStamp* s = Access::stampInfosOf(*layer)[0].stamp;
    engine::Node* picture = s->getObject("img_stamp");
    ASSERT_NE(picture, nullptr);
    struct Case {
        float scale;
        float apart; // the change of the fingers' distance
        float expected;
    };
    for (const Case& c : {Case{0.95f, 100, 1.0f}, Case{0.15f, -90, 0.1f}, Case{0.5f, 100, 0.6f}}) {
        s->setStampScale(c.scale);
        // The fingers start 100 apart, so the case of -90 still leaves 10 between them. Both are
        // lifted after each case, because the next one has to measure from a new start.
        const engine::Vec2 a = kCanvas, b = kCanvas + engine::Vec2(0, 100);
        down(0, a);
        down(1, b);
        move(1, b + engine::Vec2(0, c.apart));
        EXPECT_NEAR(picture->getScale(), c.expected, 1e-4) << c.scale << " " << c.apart;
        up(1, b);
        up(0, a);
        frames(10);
    }
    // A quarter turn counter-clockwise of the finger line lowers the rotation by 90 (here across
    // the half-turn where the angle jumps, so by a whole turn more, which draws the same).
    const float before = s->getRotation();
    down(0, kCanvas);
    down(1, kCanvas + engine::Vec2(100, 0));
    // The second finger goes from the right of the first to above it and stays 100 away, so only
    // the angle changes and the scale is left alone.
    move(1, kCanvas + engine::Vec2(0, 100));
    // std::remainder folds whole turns away: a difference of 360 or -360 becomes 0, so the check
    // accepts a rotation that draws the same.
    EXPECT_NEAR(std::remainder(s->getRotation() - (before - 90), 360.0f), 0.0f, 1e-3);
    up(1, kCanvas);
    up(0, kCanvas);
}

// The path under test is: tap, unlock popup, confirmation, one request, and the reply's rows
// written into the tables. With three of the item and a cost of three the count falls exactly to
// 0.
TEST_F(FavoritePrinceStudioTest, ALockedStampIsUnlockedWithItsItemsByOneRequestThatCarriesOnlyItsOwnId) {
    ASSERT_NE(openWithLockedStamp(3), nullptr);
    // The reply carries the new item count and the row of the unlocked stamp. The checks further
    // down find both in the tables, so the client takes the server's count and does not do the sum
    // itself.
    server->setReply("card/favorite-prince/openStamp",
                     R"({"status":0,"result":{"tUserItem":{"accountId":100001,"itemId":500,"num":0},)"
                     R"("tPhotoStamp":{"accountId":100001,"photoStampId":8}}})");
    server->setReply(
        "card/favorite-prince/openForeground",
        R"({"status":0,"result":{"tPhotoForeground":{"accountId":100001,"photoForegroundId":4}}})");
    tapCatalogue(0);
    ASSERT_TRUE(Access::stampDataListOf(*layer)[0]->isLocked);
    EXPECT_TRUE(Access::stampInfosOf(*layer).empty()) << "a locked stamp is not put on the canvas";
    auto* release = popupOf<CommonDoubleButtonPopup>();
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->getText("_exchangeName"), "Ring");
    frames(20);
    // This leads on to the confirmation; nothing is sent yet. The frames around the two steps give
    // one popup time to close and the next one time to open.
    release->onClickedNextButton(nullptr, 32);
    frames(20);
    auto* confirm = popupOf<CommonConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    frames(20);
    confirm->onClickedOkButton(nullptr, 32);
    confirm->onClickedOkButton(nullptr, 32); // a second tap answers nothing
    // While a request is on its way sendUnlock refuses the next one and returns false. Together
    // with the second tap above, this is why exactly one request is counted below.
    EXPECT_FALSE(layer->sendUnlock(FavoritePrinceStudioLayer::kStampUnlock, 8)) << "one unlock on its way";
    ASSERT_TRUE(pumpUntil([&] { return !Access::sendingUnlockOf(*layer); }, 5s));
    EXPECT_EQ(count("card/favorite-prince/openStamp"), 1);
    EXPECT_TRUE(TPhotoStampDao::isById(kAccount, 8));
    EXPECT_EQ(TUserItemDao::selectById(kAccount, 500).num, 0);
    // The entry in the open catalogue is updated in place; the menu does not have to be opened
    // again for the stamp to be usable.
    EXPECT_FALSE(Access::stampDataListOf(*layer)[0]->isLocked);
    EXPECT_TRUE(Access::stampInfosOf(*layer).empty()) << "tapped again to be placed";

    // The request object is the visit's: a frame unlock after it carries no stamp id.
    ASSERT_TRUE(layer->sendUnlock(FavoritePrinceStudioLayer::kForegroundUnlock, 4));
    ASSERT_TRUE(pumpUntil([&] { return !Access::sendingUnlockOf(*layer); }, 5s));
    const fixture::RecordedRequest frame = lastTo("card/favorite-prince/openForeground");
    ASSERT_TRUE(frame.param);
    // A null pointer means the key is not in the request at all, which is stricter than a value of
    // 0. Had the id of the stamp unlock before it been left in the object, 8 would be found here.
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(frame.param.get(), "photoStampId"), nullptr);
    const cJSON* id = cJSON_GetObjectItemCaseSensitive(frame.param.get(), "photoForegroundId");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->valueint, 4);
    EXPECT_TRUE(TPhotoForegroundDao::isById(kAccount, 4));
}

// The count afterwards is shown as it comes out: 2 owned less the cost of 3 gives -1. The next
// button then opens the shortage notice in place of the confirmation, so there is no way on to a
// request.
TEST_F(FavoritePrinceStudioTest, TooFewItemsShowTheShortageAndSendNothing) {
    ASSERT_NE(openWithLockedStamp(2), nullptr);
    tapCatalogue(0);
    auto* release = popupOf<CommonDoubleButtonPopup>();
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->getText("_txtRingBefore"), "2");
    EXPECT_EQ(release->getText("_txtRingAfter"), "-1") << "negative when not enough";
    frames(20);
    release->onClickedNextButton(nullptr, 32);
    frames(20);
    EXPECT_EQ(popupText(layer), "You do not have enough Ring.");
    EXPECT_EQ(popupOf<CommonConfirmPopup>(), nullptr);
    EXPECT_EQ(count("card/favorite-prince/openStamp"), 0);
}

constexpr const char* kCameraClass = "com/kolvex/pelmora/android/CameraUtilInterface";

// The camera's start and stop calls, in order.
void recordCamera(testsupport::FakeJava& java, std::vector<std::string>& calls) {
    // "()V" is the JNI form of a method without arguments or result. The list is caught by
    // reference and has to be there whenever the camera is called. takePicture is left out on
    // purpose: the tests that need it add it, and one case relies on its absence.
    for (const char* method : {"startCameraOnBackground", "stopCamera"})
        java.on(kCameraClass, method, "()V", [&calls, method](const engine::JniCall&) {
            calls.push_back(method);
            return engine::JniValue();
        });
}

// Input is held from the start of the camera until half a second after "cameraPreviewStart", and
// from its stop until after "waitingForSurfaceDestroyed". The notice comes before the first start
// and is settled only by a confirmation.
TEST_F(FavoritePrinceStudioTest, TheCameraNoticeComesOnceConfirmedAndInputWaitsForThePreviewEachWay) {
    testsupport::FakeJava java;
    std::vector<std::string> calls;
    recordCamera(java, calls);
    // The flag is static and outlives the layer, so each camera test sets the value it needs and
    // puts it back to true at its end.
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    layer->chooseCamera();
    EXPECT_EQ(popupText(layer), "Take a picture of the studio?");
    press(layer, 0); // cancel: the notice comes again next time
    frames(20);
    EXPECT_TRUE(calls.empty());
    layer->chooseCamera();
    EXPECT_EQ(popupText(layer), "Take a picture of the studio?");
    press(layer, 1);
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
    EXPECT_FALSE(FavoritePrinceStudioLayer::s_needCameraNotice);
    EXPECT_EQ(calls, std::vector<std::string>{"startCameraOnBackground"});
    EXPECT_TRUE(Access::cameraOnOf(*layer));
    EXPECT_FALSE(layer->isTouchable()) << "busy until the preview runs";
    // Thirty frames without an answer change nothing: the wait does not run out by itself, it
    // needs the event.
    frames(30);
    EXPECT_FALSE(layer->isTouchable());
    // The background is hidden in the same step as the event, so that the camera picture can be
    // seen through the canvas, while the input still waits.
    events->dispatchCustomEvent("cameraPreviewStart");
    EXPECT_FALSE(layer->getNodeVisible("img_background"));
    frames(5);
    EXPECT_FALSE(layer->isTouchable()) << "half a second more";
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));

    // The camera entry again: off, no notice, the background back.
    frames(20);
    // The same entry turns the camera off when it is on. The stop and the return of the background
    // happen within the call; only the input waits for the surface.
    layer->chooseCamera();
    EXPECT_EQ(calls.back(), "stopCamera");
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    EXPECT_TRUE(layer->getNodeVisible("img_background"));
    EXPECT_FALSE(layer->isTouchable());
    events->dispatchCustomEvent("waitingForSurfaceDestroyed");
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// Leaving with the camera on: the camera stops first, and only once its surface has gone does
// the screen hide and ask for portrait; meanwhile it takes no input.
TEST_F(FavoritePrinceStudioTest, LeavingWithTheCameraOnWaitsForItsSurfaceBeforeTurning) {
    testsupport::FakeJava java;
    std::vector<std::string> calls;
    recordCamera(java, calls);
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    layer->chooseCamera();
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
    events->dispatchCustomEvent("cameraPreviewStart");
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    ASSERT_TRUE(Access::cameraOnOf(*layer));

    layer->onClickedBackButton(nullptr, 0);
    press(layer, 1);
    frames(5);
    EXPECT_EQ(calls.back(), "stopCamera");
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    EXPECT_TRUE(layer->isVisible()) << "not turned while the surface is there";
    EXPECT_FALSE(layer->isTouchable());
    // The event comes too early here and must be ignored. If the studio already listened for it,
    // the scene would change while the camera's surface was still there.
    events->dispatchCustomEvent("ROTATED"); // no turn was asked for yet
    EXPECT_TRUE(manager->types.empty());

    events->dispatchCustomEvent("waitingForSurfaceDestroyed");
    ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
    frames(5);
    EXPECT_TRUE(manager->types.empty());
    events->dispatchCustomEvent("ROTATED");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_FAVORITE_PRINCE});
    // The camera was stopped when the player confirmed, and the later steps of leaving must not
    // stop it a second time.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopCamera"), 1);
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// A camera that never reports its surface gone: the back key gives the wait up and the studio
// goes on as if it had been reported, leaving or taking input again after the camera settles.
TEST_F(FavoritePrinceStudioTest, ASurfaceNeverReportedGoneHoldsNoOneInTheStudio) {
    struct Case {
        const char* what;
        bool leaving;
        bool cameraAgainAtOnce;
    };
    // The first case ends in the turn and the scene change, the other two in the studio taking
    // input again. The third also tries to start the camera directly after giving up.
    const Case cases[] = {{"leaving with the camera on", true, false},
                          {"the camera turned off", false, false},
                          {"the camera turned on right after giving up", false, true}};
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        testsupport::FakeJava java;
        std::vector<std::string> calls;
        recordCamera(java, calls);
        ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        layer->chooseCamera();
        ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
        events->dispatchCustomEvent("cameraPreviewStart");
        ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
        frames(5);
        if (c.leaving) {
            layer->onClickedBackButton(nullptr, 0);
            press(layer, 1);
        } else {
            layer->chooseCamera();
        }
        // Longer than the half second's pause could explain: the input is still held because the
        // event has not come.
        frames(30);
        EXPECT_EQ(calls.back(), "stopCamera");
        EXPECT_FALSE(layer->isTouchable());
        // The key stands in for the missing report and is used up by that. It does not also open
        // the question whether to leave, as the popup check below shows.
        layer->keyBackClicked(nullptr);
        frames(2);
        if (c.leaving) {
            ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
            events->dispatchCustomEvent("ROTATED");
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_FAVORITE_PRINCE});
        } else {
            if (c.cameraAgainAtOnce) {
                layer->chooseCamera(); // the old surface may still be held
                // The last recorded call is still the stop, so the camera was not started again
                // while the wait after the surface was running.
                EXPECT_EQ(calls.back(), "stopCamera");
            }
            ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
            EXPECT_FALSE(Access::cameraOnOf(*layer));
            EXPECT_EQ(layer->getCurrentPopup(), nullptr) << "the key only ended the wait";
        }
        events->dispatchCustomEvent("waitingForSurfaceDestroyed"); // late: changes nothing
        frames(40);
        // The late report must not run the leaving a second time: there is still one scene change
        // when leaving, and none when staying.
        EXPECT_EQ(manager->types.size(), c.leaving ? 1u : 0u);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// No FakeJava is set up here, so the call to start the camera finds nobody to answer it. The
// studio must then not begin a wait for a preview that cannot come.
TEST_F(FavoritePrinceStudioTest, WithoutACameraOnTheDeviceTheCameraStaysOffAndInputGoesOn) {
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->chooseCamera();
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    EXPECT_TRUE(layer->isTouchable());
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// The text is the message, the studio text and one "#name " for each different name among the
// visible princes, in slot order. With message 2 and Bryn hidden that makes "First" + " Studio " +
// "#Alto ".
TEST_F(FavoritePrinceStudioTest, TheShareTextTakesTheMessageOfItsPeriodAndOneTagPerShownPrince) {
    auto message = [](int id, const char* text, int priority, const char* start, const char* end) {
        MStudioTweetMessage row;
        row.tweetMessageId = id;
        row.message = text;
        row.priority = priority;
        row.startDate = start;
        row.endDate = end;
        MStudioTweetMessageDao::updateEntity(row);
    };
    text("01031= Studio \n");
    favorites({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // The card is read and written back with only its name changed, so the other columns the
    // princes are built from stay as they are. This has to happen before the studio opens.
    auto name = [](std::int64_t cardId, const char* n) {
        MCard card = MCardDao::selectById(cardId);
        card.name = n;
        MCardDao::updateEntity(card);
    };
    name(10001, "Alto");
    name(10002, "Alto"); // the same prince twice: one tag
    name(10003, "Who?"); // no tag
    name(10004, "Bryn");
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    EXPECT_EQ(layer->createShareText(), " Studio #Alto #Bryn ") << "no message in its period";
    // Among the messages within their period the lowest priority number wins: message 2 with 0
    // comes before message 1 with 1. Message 3 has -1 and would win, but its period ended in 2001.
    message(1, "Later", 1, "2000-01-01 00:00:00", "2999-01-01 00:00:00");
    message(2, "First", 0, "2000-01-01 00:00:00", "2999-01-01 00:00:00");
    message(3, "Gone", -1, "2000-01-01 00:00:00", "2001-01-01 00:00:00");
    Access::princeInfosOf(*layer)[3].baseNode->setVisible(false);
    EXPECT_EQ(layer->createShareText(), "First Studio #Alto ");
    MStudioTweetMessageDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(FavoritePrinceStudioTest, ARefusedUnlockIsSaidAndUnlocksNothing) {
    ASSERT_NE(openWithLockedStamp(3), nullptr);
    server->setReply("card/favorite-prince/openStamp", R"({"status":10,"result":{"errorCode":2}})");
    tapCatalogue(0);
    // The request is sent directly, without going through the two popups. The tap before it is
    // needed all the same, because it fills the catalogue list that is read below.
    ASSERT_TRUE(layer->sendUnlock(FavoritePrinceStudioLayer::kStampUnlock, 8));
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    EXPECT_EQ(count("card/favorite-prince/openStamp"), 1);
    // Neither the table nor the entry in the catalogue may change on a refusal, and the sending
    // flag has to fall, or sendUnlock would turn down the player's next try.
    EXPECT_FALSE(TPhotoStampDao::isById(kAccount, 8));
    EXPECT_TRUE(Access::stampDataListOf(*layer)[0]->isLocked);
    EXPECT_FALSE(Access::sendingUnlockOf(*layer)) << "the player may decide again";
}

// The unlock spends items: a lost reply is not sent again, by itself or from the error popup.
TEST_F(FavoritePrinceStudioTest, ALostUnlockReplyIsNeverSentAgain) {
    ASSERT_NE(openWithLockedStamp(3), nullptr);
    // The fault covers a single request. Should anything send the unlock again, the count below
    // would read 2 and not 1.
    fixture::Fault lost;
    lost.kind = fixture::FaultKind::Drop;
    lost.count = 1;
    server->setFault("card/favorite-prince/openStamp", lost);
    tapCatalogue(0);
    ASSERT_TRUE(layer->sendUnlock(FavoritePrinceStudioLayer::kStampUnlock, 8));
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    // Time for a repeat that might come by itself. The labels are checked afterwards for the other
    // way to send again, a button in the error popup.
    frames(60);
    EXPECT_EQ(count("card/favorite-prince/openStamp"), 1);
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "Retry"), labels.end()) << "no retry offered";
    EXPECT_FALSE(TPhotoStampDao::isById(kAccount, 8));
    EXPECT_TRUE(Access::stampDataListOf(*layer)[0]->isLocked);
    EXPECT_FALSE(Access::sendingUnlockOf(*layer)) << "the player may decide again";
}

TEST_F(FavoritePrinceStudioTest, ARefusedCameraPermissionShowsTheNoticeAndLeavesTheCameraOff) {
    testsupport::FakeJava java;
    const char* permission = "com/kolvex/pelmora/android/PermissionUtilInterface";
    // The permission check always answers no, so the studio has to ask. The request is only
    // counted; the player's answer is played by the events dispatched below.
    java.answer(permission, "verifyPermission", "(Ljava/lang/String;)Z", false);
    int asked = 0;
    java.on(permission, "requestPermission", "(Ljava/lang/String;I)V", [&asked](const engine::JniCall&) {
        ++asked;
        return engine::JniValue();
    });
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->chooseCamera();
    EXPECT_EQ(asked, 1);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PERMISSION_DENIED");
    ASSERT_TRUE(pumpUntil(
        [&] { return popupText(layer) == "The app may not save pictures. Allow it in the settings."; }, 5s));
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    // A second answer finds no listener: the notice is not shown twice.
    press(layer, 0);
    frames(20);
    // Closing the notice has ended the wait for an answer. If a listener were left, this grant
    // would start the camera long after the refusal.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PERMISSION_GRANTED");
    frames(5);
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// Saving the photo without the storage permission asks for it; refused, the notice is shown, the
// studio's menus come back and nothing is copied.
TEST_F(FavoritePrinceStudioTest, SavingThePhotoWithTheStoragePermissionRefusedCopiesNothing) {
    testsupport::FakeJava java;
    const char* permission = "com/kolvex/pelmora/android/PermissionUtilInterface";
    java.answer(permission, "verifyPermission", "(Ljava/lang/String;)Z", false);
    std::vector<std::string> asked;
    java.on(permission, "requestPermission", "(Ljava/lang/String;I)V", [&asked](const engine::JniCall& c) {
        asked.push_back(c.arg(0).asString());
        return engine::JniValue();
    });
    int copied = 0;
    // This recorder is here to prove that nothing happens: if the copy were made in spite of the
    // refusal, the counter would show it.
    java.on("com/kolvex/pelmora/android/ImageUtilInterface", "saveToExternalStorage",
            "(Ljava/lang/String;)Ljava/lang/String;", [&copied](const engine::JniCall&) {
                ++copied;
                return engine::JniValue(std::string());
            });
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedSaveButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() != nullptr; }, 5s));
    frames(20);
    EXPECT_FALSE(layer->getNodeVisible("_uiNode")) << "hidden behind the photo";
    CommonDoubleButtonPopup* photo = popupOf<CommonDoubleButtonPopup>();
    // One handler serves the buttons of the photo popup and tells them apart by the sender, so the
    // button itself is passed in: "_btnSave" here, "_btnTweet" in the share tests.
    photo->onClickedButton(photo->getObject("_btnSave"), 32);
    EXPECT_EQ(asked, std::vector<std::string>{"android.permission.WRITE_EXTERNAL_STORAGE"});
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PERMISSION_DENIED");
    ASSERT_TRUE(pumpUntil(
        [&] { return popupText(layer) == "The app may not save pictures. Allow it in the settings."; }, 5s));
    EXPECT_TRUE(layer->getNodeVisible("_uiNode"));
    EXPECT_EQ(copied, 0);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PERMISSION_GRANTED");
    frames(5);
    EXPECT_EQ(copied, 0) << "a late grant finds no listener";
}

// The share hands two texts to the Java side, the message first and the path of the photo second.
// The photo popup closes by itself a little later, and the result comes as an event after that.
TEST_F(FavoritePrinceStudioTest, TheShareButtonHandsOnTheTextAndThePhotoAndReportsTheResult) {
    testsupport::FakeJava java;
    std::vector<std::string> shared;
    java.on("com/kolvex/pelmora/android/TwitterInterface", "openTweetDialog",
            "(Ljava/lang/String;Ljava/lang/String;)V", [&shared](const engine::JniCall& c) {
                shared = {c.arg(0).asString(), c.arg(1).asString()};
                return engine::JniValue();
            });
    text("01031=#studio \n");
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedSaveButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() != nullptr; }, 5s));
    frames(20);
    CommonDoubleButtonPopup* photo = popupOf<CommonDoubleButtonPopup>();
    photo->onClickedButton(photo->getObject("_btnTweet"), 32);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0], "#studio ");
    const std::vector<std::string> photos = writtenPhotos();
    ASSERT_FALSE(photos.empty());
    EXPECT_EQ(shared[1], photos.back());
    EXPECT_NE(popupOf<CommonDoubleButtonPopup>(), nullptr) << "closed a moment later";
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() == nullptr; }, 5s));
    // The result may arrive when the photo popup has long gone, so it is shown in a popup of the
    // studio's own. Success and failure have separate events, and either answer has to end the
    // wait for both.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ERROR_TWITTER_SHARE");
    EXPECT_EQ(popupText(layer), "Not shared");
    press(layer, 0);
    frames(20);
    // The result's button drops both listeners: a late answer opens nothing.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("COMP_TWITTER_SHARE");
    EXPECT_EQ(popupText(layer), "");
}

// The photo popup is up in the step the shutter goes: no step in between leaves the studio
// open to a touch or the back key.
TEST_F(FavoritePrinceStudioTest, ThePhotoPopupIsUpWhenTheShutterGoes) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    // Finds the shutter by its drawing order, the largest 32-bit integer, among the layer's direct
    // children. The photo popup is ruled out by its type, so it cannot be taken for the shutter.
    const auto shutterShown = [&] {
        for (engine::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == 2147483647 && dynamic_cast<PartsBase*>(child) &&
                !dynamic_cast<CommonDoubleButtonPopup*>(child))
                return true;
        return false;
    };
    layer->onClickedSaveButton(nullptr, 0);
    ASSERT_TRUE(shutterShown());
    // The wait ends at the first step without the shutter, and the popup is looked for with no
    // frame in between. A popup that came one step later would fail the check.
    ASSERT_TRUE(pumpUntil([&] { return !shutterShown(); }, 5s));
    EXPECT_NE(popupOf<CommonDoubleButtonPopup>(), nullptr);
}

// The camera's answers awaited with the input held: a picture the Java side cannot take ends
// the wait at once; a picture or a preview that never comes is given up by the back key. Each
// time the studio takes input again and the back key leads out.
TEST_F(FavoritePrinceStudioTest, ACameraAnswerThatDoesNotComeHoldsNoOneInTheStudio) {
    struct Case {
        const char* what;
        bool canTakePicture;
        bool previewStarts;
    };
    // The back key is needed only in the second and the third case. In the first the studio finds
    // at once that it cannot take a picture, and the input comes back without help.
    const Case cases[] = {
        {"no way to take a picture", false, true},
        {"a picture never reported", true, true},
        {"a preview never started", true, false},
    };
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::FakeJava java;
        std::vector<std::string> calls;
        recordCamera(java, calls);
        // Leaving takePicture unregistered is what makes the first case: the call then has no Java
        // method to reach.
        if (c.canTakePicture)
            java.on(kCameraClass, "takePicture", "()V", [&calls](const engine::JniCall&) {
                calls.push_back("takePicture");
                return engine::JniValue();
            });
        ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        layer->chooseCamera();
        ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
        if (c.previewStarts) {
            events->dispatchCustomEvent("cameraPreviewStart");
            ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
            layer->onClickedSaveButton(nullptr, 0);
            frames(5);
            if (c.canTakePicture) {
                EXPECT_EQ(calls.back(), "takePicture");
                EXPECT_FALSE(layer->isTouchable());
                layer->keyBackClicked(nullptr);
            }
        } else {
            frames(30);
            EXPECT_FALSE(layer->isTouchable());
            layer->keyBackClicked(nullptr);
        }
        frames(2);
        EXPECT_TRUE(layer->isTouchable());
        auto* save = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_save"));
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(save->isEnabled());
        // A second press, now that nothing is waited for, asks whether to leave. The first press
        // was used up by ending the wait, so the two meanings of the key stay apart.
        layer->keyBackClicked(nullptr);
        EXPECT_NE(layer->getCurrentPopup(), nullptr) << "the way out is offered";
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// The camera's photo: the save button asks for the picture and holds the input; its report
// stops the camera, and once the shutter has played the photo popup is up and the input free.
// A picture whose path cannot be read leaves "img_photo" as it was and still gives the popup.
TEST_F(FavoritePrinceStudioTest, TheCameraPhotoStopsTheCameraAndOpensThePopup) {
    testsupport::FakeJava java;
    std::vector<std::string> calls;
    recordCamera(java, calls);
    java.on(kCameraClass, "takePicture", "()V", [&calls](const engine::JniCall&) {
        calls.push_back("takePicture");
        return engine::JniValue();
    });
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    layer->chooseCamera();
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
    events->dispatchCustomEvent("cameraPreviewStart");
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    auto* photoSprite = dynamic_cast<engine::Sprite*>(layer->getObject("img_photo"));
    ASSERT_NE(photoSprite, nullptr);
    // The texture is compared by its pointer, so even a replacement that looked the same would be
    // noticed.
    engine::Texture2D* before = photoSprite->getTexture();
    layer->onClickedSaveButton(nullptr, 0);
    EXPECT_EQ(calls.back(), "takePicture");
    EXPECT_FALSE(layer->isTouchable());
    events->dispatchCustomEvent("TOOK_PHOTO");
    // The camera is stopped within the event itself, before the shutter has played. The photo
    // popup then comes without waiting for the surface; only the input waits for that.
    EXPECT_EQ(calls.back(), "stopCamera");
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() != nullptr; }, 5s));
    EXPECT_EQ(photoSprite->getTexture(), before) << "no picture could be read";
    events->dispatchCustomEvent("waitingForSurfaceDestroyed");
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// A permission or share answer that comes after the studio has gone reaches no listener of it.
TEST_F(FavoritePrinceStudioTest, AnAnswerThatComesAfterTheStudioHasGoneReachesNothing) {
    testsupport::FakeJava java;
    java.on("com/kolvex/pelmora/android/TwitterInterface", "openTweetDialog",
            "(Ljava/lang/String;Ljava/lang/String;)V",
            [](const engine::JniCall&) { return engine::JniValue(); });
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedSaveButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() != nullptr; }, 5s));
    frames(20);
    CommonDoubleButtonPopup* photo = popupOf<CommonDoubleButtonPopup>();
    photo->onClickedButton(photo->getObject("_btnTweet"), 32);
    ASSERT_TRUE(pumpUntil([&] { return popupOf<CommonDoubleButtonPopup>() == nullptr; }, 5s));
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Shows that the share has really set up a listener. Without this, the checks after the
    // removal would pass even if there had been nothing to take away.
    ASSERT_TRUE(events->hasEventListener("COMP_TWITTER_SHARE"));
    layer->removeFromParent();
    layer = nullptr;
    frames(2);
    for (const char* event : {"COMP_TWITTER_SHARE", "ERROR_TWITTER_SHARE", "PERMISSION_DENIED"}) {
        SCOPED_TRACE(event);
        EXPECT_FALSE(events->hasEventListener(event));
        // Sent after the layer has been removed: a listener left behind would now run on an object
        // that no longer exists.
        events->dispatchCustomEvent(event);
    }
}

// A background chosen while the camera runs replaces the camera picture: the camera stops, the
// screen waits for its surface and half a second more, the choice counts at once and the picture
// and the list's mark follow the download. A locked one leaves the camera on and offers its
// unlock; the chosen one with the camera off is not taken again.
TEST_F(FavoritePrinceStudioTest, ABackgroundReplacesTheCameraButALockedOneLeavesItOn) {
    testsupport::FakeJava java;
    std::vector<std::string> calls;
    recordCamera(java, calls);
    for (int id : {1, 2}) {
        MPhotoBackground row;
        row.photoBackgroundId = id;
        row.name = "B" + std::to_string(id);
        row.imageFile = "bg.png";
        row.backgroundOpenType = id == 2 ? 1 : 0; // 2 is opened by an item
        row.openItemId = 500;
        row.cost = 3;
        row.seq = id;
        MPhotoBackgroundDao::updateEntity(row);
    }
    // Copies of the rows, as the layer takes the chosen row itself and not its id. Row 1 is free;
    // row 2 has open type 1 and a cost, and the account has none of its item.
    const MPhotoBackground open1 = MPhotoBackgroundDao::selectById(1);
    const MPhotoBackground locked2 = MPhotoBackgroundDao::selectById(2);
    FavoritePrinceStudioLayer::s_needCameraNotice = false;
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    layer->onClickedBackgroundButton(nullptr, 0);
    FavoritePrinceStudioBackgroundTableView* list = layer->retrieveTableViewBackground();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    layer->chooseCamera();
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
    events->dispatchCustomEvent("cameraPreviewStart");
    ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
    ASSERT_TRUE(Access::cameraOnOf(*layer));
    const int before = Access::backgroundIdOf(*layer);

    layer->chooseBackground(locked2);
    // Any popup will do here, hence engine::Node. The checks that follow matter more: the camera
    // has had no call but its start, and the chosen background is the one from before.
    ASSERT_TRUE(pumpUntil([&] { return popupOf<engine::Node>() != nullptr; }, 5s)) << "its unlock is offered";
    EXPECT_TRUE(Access::cameraOnOf(*layer));
    EXPECT_EQ(calls, std::vector<std::string>{"startCameraOnBackground"});
    EXPECT_EQ(Access::backgroundIdOf(*layer), before);
    popupOf<engine::Node>()->removeFromParent();
    frames(2);

    // -1 is the id of no row. It is put there so that the later change to 1 can come only from the
    // choice below.
    list->selectedId = -1;
    layer->chooseBackground(open1);
    EXPECT_EQ(Access::backgroundIdOf(*layer), 1) << "at once";
    EXPECT_EQ(calls.back(), "stopCamera");
    EXPECT_FALSE(Access::cameraOnOf(*layer));
    EXPECT_TRUE(Access::cameraBusyOf(*layer));
    // Sixty frames are more than the half second, so the wait is shown to hang on the surface's
    // report; only after that does the pause begin.
    frames(60);
    EXPECT_TRUE(Access::cameraBusyOf(*layer)) << "until the camera's surface has gone";
    events->dispatchCustomEvent("waitingForSurfaceDestroyed");
    frames(10);
    EXPECT_TRUE(Access::cameraBusyOf(*layer)) << "and half a second more";
    ASSERT_TRUE(pumpUntil([&] { return !Access::cameraBusyOf(*layer); }, 5s));
    ASSERT_TRUE(pumpUntil([&] { return list->selectedId == 1; }, 5s));
    EXPECT_TRUE(layer->getNodeVisible("img_background"));

    // The camera off and the same background: nothing happens.
    list->selectedId = -1;
    layer->chooseBackground(open1);
    frames(30);
    // The mark is still the -1 set above, so the second choice of the same background was turned
    // down before it reached the list. The two calls are the start and the stop from before.
    EXPECT_EQ(list->selectedId, -1);
    EXPECT_EQ(calls.size(), 2u);
    MPhotoBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// A frame narrower than the window is widened to it, whatever scale the last one had; a frame
// at least as wide keeps the layout's scale.
TEST_F(FavoritePrinceStudioTest, AFrameNarrowerThanTheWindowIsWidenedToIt) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    auto* frame = dynamic_cast<engine::Sprite*>(layer->getObject("img_foreground"));
    ASSERT_NE(frame, nullptr);
    const float layoutScale = frame->getScale();
    const float window = engine::Director::getInstance()->getWinSize().width;
    testsupport::TempDir pictures("studio-frames");
    struct Case {
        int width;
        float scale;
    };
    // Narrow and wide frames take turns, so a scale left over from the frame before would show. In
    // a window 320 wide the 80 wide frame gets 4 and the 40 wide one 8, with the layout's own
    // scale in between and at the end.
    for (const Case c : {Case{80, window / 80}, Case{static_cast<int>(window), layoutScale},
                         Case{40, window / 40}, Case{400, layoutScale}}) {
        SCOPED_TRACE(c.width);
        // Each width has a file name of its own, so no picture is loaded under a name that stood
        // for another size. The pixels are four bytes each, 20 rows of them, all 255.
        const std::string file = pictures.file("frame" + std::to_string(c.width) + ".png");
        std::vector<unsigned char> pixels(static_cast<std::size_t>(c.width) * 20 * 4, 255);
        engine::Image picture;
        picture.initWithRawData(pixels.data(), c.width, 20);
        ASSERT_TRUE(picture.saveToFile(file));
        layer->setForegroundImage(file);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FLOAT_EQ(frame->getContentSize().width, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(frame->getScale(), c.scale);
    }
}

// The back key over an unlock popup closes only that popup and shows the menus again; with the
// camera on, the preview paused under the popup resumes. Nothing is sent and the screen stays.
TEST_F(FavoritePrinceStudioTest, TheBackKeyOverAnUnlockPopupClosesOnlyIt) {
    for (const bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera on" : "camera off");
        testsupport::FakeJava java;
        std::vector<std::string> calls;
        recordCamera(java, calls);
        java.on(kCameraClass, "restartPreview", "()V", [&calls](const engine::JniCall&) {
            calls.push_back("restartPreview");
            return engine::JniValue();
        });
        FavoritePrinceStudioLayer::s_needCameraNotice = false;
        ASSERT_NE(openWithLockedStamp(3), nullptr);
        if (camera) {
            layer->chooseCamera();
            ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); }, 5s));
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("cameraPreviewStart");
            ASSERT_TRUE(pumpUntil([&] { return layer->isTouchable(); }, 5s));
            ASSERT_TRUE(Access::cameraOnOf(*layer));
        }
        tapCatalogue(0);
        ASSERT_NE(popupOf<CommonDoubleButtonPopup>(), nullptr);
        frames(20);
        // Hidden by hand, so that finding the menus visible afterwards proves that the back key
        // brought them back. The cleared list likewise leaves only the calls the key itself
        // causes.
        layer->setNodeVisible("_uiNode", false);
        calls.clear();
        layer->keyBackClicked(nullptr);
        frames(30);
        EXPECT_EQ(popupOf<CommonDoubleButtonPopup>(), nullptr);
        EXPECT_TRUE(layer->getNodeVisible("_uiNode"));
        // The preview is resumed only where there is one, and the camera is not stopped in either
        // round: closing the popup must not end it.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "restartPreview"), camera ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopCamera"), 0);
        EXPECT_EQ(count("card/favorite-prince/openStamp"), 0);
        EXPECT_TRUE(manager->types.empty());
        EXPECT_TRUE(popupText(layer).empty()) << "no way-back confirmation: " << popupText(layer);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    FavoritePrinceStudioLayer::s_needCameraNotice = true;
}

// Both ways out hide the studio and wait for the phone to turn. Only the way back drops the
// permission listeners; the way to the favourite selection keeps them and takes no parameter.
TEST_F(FavoritePrinceStudioTest, TheWaysOutTurnThePhoneAndOnlyTheWayBackDropsThePermissionListeners) {
    // Each way out is given by a pointer to its button handler, so both run through the same
    // steps. `denied` is how often a listener that does not belong to the studio is still called
    // after leaving.
    struct Case {
        const char* what;
        void (FavoritePrinceStudioLayer::*button)(engine::Ref*, unsigned int);
        int to;
        bool parameter;
        int denied; // calls of another listener of "PERMISSION_DENIED" after leaving
    };
    const Case cases[] = {
        {"change favourites", &FavoritePrinceStudioLayer::onClickedChangeProfilePrinceButton,
         SCENE_FAVORITE_PRINCE_SELECT, false, 1},
        {"back", &FavoritePrinceStudioLayer::onClickedBackButton, SCENE_FAVORITE_PRINCE, true, 0},
    };
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        manager->parameters.clear();
        favorites({{1, 1}});
        ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
        int denied = 0;
        // A listener from outside shows how the way back clears up: it removes whatever listens to
        // the permission events, this one included, so the count is 0 there and 1 on the way to
        // the selection.
        engine::EventListenerCustom* other =
            events->addCustomEventListener("PERMISSION_DENIED", [&](engine::EventCustom*) { ++denied; });
        // The dispatcher may let the listener go when the studio drops the permission events. The
        // extra reference keeps the pointer good until the removal and the release below.
        other->retain();
        (layer->*c.button)(nullptr, 0);
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
        frames(5);
        EXPECT_TRUE(manager->types.empty()) << "not before the turn";
        events->dispatchCustomEvent("PERMISSION_DENIED");
        EXPECT_EQ(denied, c.denied);
        events->dispatchCustomEvent("ROTATED");
        ASSERT_EQ(manager->types, std::vector<int>{c.to});
        EXPECT_EQ(manager->parameters.front() != nullptr, c.parameter);
        // The callback writes to `denied`, a local of this round, so the listener has to be gone
        // before the round ends.
        events->removeEventListener(other);
        other->release();
        layer->removeFromParent();
        frames(1);
    }
}

// A tap on two stamps one over the other picks the later one; a tap on the selected stamp lets it
// go and brings the menus back; a tap on the bare canvas lets a selected stamp go too.
TEST_F(FavoritePrinceStudioTest, ATapPicksTheUppermostStampAndASecondTapLetsItGo) {
    config("max_photo_stamp_num", "5");
    stamp(7, 0, 1);
    stamp(9, 0, 2);
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    addStamp(0);
    addStamp(1);
    ASSERT_EQ(Access::stampInfosOf(*layer).size(), 2u);
    FavoritePrinceStudioStamp* later = Access::stampInfosOf(*layer)[1].stamp;
    ASSERT_NE(later, nullptr);
    engine::Node* frame = later->getObject("img_frame");
    ASSERT_NE(frame, nullptr);
    const engine::Size size = frame->getContentSize();
    // Both stamps stand where the catalogue puts them, one over the other, so the middle of the
    // later one's frame lies on both. The other point, 200 further right at the same height, meets
    // neither.
    const engine::Vec2 on = frame->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const engine::Vec2 off(std::round(on.x + 200), on.y);
    // The finger is lifted where it went down. Without ten points of movement this counts as a tap
    // and not as a drag.
    auto tap = [&](engine::Vec2 p) {
        down(0, p);
        up(0, p);
        frames(30); // the menus have slid
    };
    struct Step {
        const char* what;
        engine::Vec2 at;
        int selected;
        FavoritePrinceStudioLayer::MenuType menu;
    };
    // The steps build on each other and cannot change places: the first needs the stamp that
    // addStamp left selected, the second needs none selected, and the third lets go what the
    // second has picked.
    const Step steps[] = {
        {"the selected stamp lets go", on, -1, FavoritePrinceStudioLayer::MenuType::Top},
        {"the uppermost of the two is picked", on, 1, FavoritePrinceStudioLayer::MenuType::StampEdit},
        {"the bare canvas lets go", off, -1, FavoritePrinceStudioLayer::MenuType::Top},
    };
    ASSERT_EQ(Access::selectedStampIndexOf(*layer), 1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        tap(step.at);
        EXPECT_EQ(Access::selectedStampIndexOf(*layer), step.selected);
        EXPECT_EQ(Access::currentMenuTypeOf(*layer), step.menu);
    }
    EXPECT_EQ(Access::stampInfosOf(*layer).size(), 2u) << "a tap moves or drops nothing";
}

} // namespace
