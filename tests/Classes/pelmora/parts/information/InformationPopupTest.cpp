// The notice board against the fixture server: one list request per opening, details kept
// until the close, notices and mission groups apart, the close time stored.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/pelmora/parts/information/InformationCellNode.h"
#include "Classes/pelmora/parts/information/InformationDetailLayout.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Runs the notice board on a real top page against a local fixture server and reads the server's
// request log to tell a detail that was fetched from one the board had kept. SetUp brings the page
// up first, because the board needs it as parent and delegate. Tests then open the board, ask for
// details and wait by pumping frames until a status, a layout or a request count is reached.
// Detail layouts and notice cells are also built on their own, where buttons, sizes and touches
// can be checked without a reply.
class InformationPopupTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("home-services");
        recordScreen(SCENE_TOP_PAGE);
        app->runWithSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        // The recorded screen is not there until the page has been built, and the board is
        // attached to it below.
        ASSERT_TRUE(pumpUntil([&] { return lastBuilt && idle(); }, 10s));
        popup = InformationPopup::createFromFile();
        ASSERT_TRUE(popup);
        popup->setDelegate(lastBuilt);
        lastBuilt->addChild(popup, InformationPopup::getDefaultZOrder());
    }
    // Counts over the server's whole log, so a test that sends in several steps compares with a
    // count taken beforehand.
    int sent(const std::string& path) const {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.apiPath == path;
        return n;
    }
    // An empty queue is enough here, even when a request has yet to be queued. Where a request
    // must have gone out, the tests wait on sent() as well.
    bool settle() {
        return pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
    }
    // The opening timeline and the list reply end independently, so both are awaited. A failed
    // ASSERT in this helper leaves the helper but not the test that called it.
    void open() {
        popup->showInformationPopup();
        popup->openPopup();
        ASSERT_TRUE(
            pumpUntil([&] { return popup->isOpen() && testsupport::TestAccess::listLoadedOf(*popup); }, 5s));
    }
    void close() {
        popup->closePopup();
        ASSERT_TRUE(pumpUntil([&] { return popup->getPopupStatus() == InformationPopup::CLOSED; }, 5s));
    }
    // Null until the board has put a detail into its web view holder, which lets the tests use it
    // to wait for a reply.
    InformationDetailLayout* detail() const {
        engine::Node* holder = popup->getObject("_node_webView");
        return holder ? dynamic_cast<InformationDetailLayout*>(holder->getChildByName("detailLayout"))
                      : nullptr;
    }

    InformationPopup* popup = nullptr; // a child of the screen
};

TEST_F(InformationPopupTest, OneListRequestPerOpeningAndDetailsKeptUntilTheClose) {
    open();
    popup->showInformationPopup(); // a second look while open
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/list"), 1);
    // The notice hidden on Android is not listed; the other is.
    ListboxView<InformationListItemDto>* list = popup->getListView(InformationPopup::INFORMATION);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getRows().size(), 1u);
    EXPECT_EQ(list->getRows()[0].informationId, 101);

    popup->showInformationDetail(101, true, false, false);
    ASSERT_TRUE(pumpUntil([&] { return detail() != nullptr; }, 5s));
    // The notice is already kept, so the request count below must stay at one.
    popup->showInformationDetail(101, true, false, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/detail"), 1);
    // A mission group of the same number is another thing: it is asked for, whole.
    popup->showMissionListDetail(101LL + (1LL << 32), false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/detail"), 2);
    // The loop runs through the log in order and keeps the last match, which is the group's
    // request.
    fixture::RecordedRequest group;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "account/information/detail") group = r;
    // 4294967397 is 2^32 + 101. Cut to 32 bits it would be 101, the number of the notice already
    // kept, and the two would be mixed up.
    EXPECT_NE(group.paramText.find("\"missionGroupId\":4294967397"), std::string::npos) << group.paramText;

    close();
    EXPECT_FALSE(PelmoraOptionManager::getInstance()->getInformationOpenTime().empty());
    open();
    // The close has dropped the kept details, so notice 101 is fetched again: a second list and a
    // third detail in all.
    popup->showInformationDetail(101, true, false, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/list"), 2);
    EXPECT_EQ(sent("account/information/detail"), 3);
}

// With details held off a reply is kept but not shown; shown again later, it needs no request.
TEST_F(InformationPopupTest, ADetailHeldOffIsKeptButNotShown) {
    open();
    popup->enableDetail = false;
    popup->showInformationDetail(101, true, false, false);
    // The count comes first in the condition, since an empty queue alone would also hold before
    // the request was sent.
    ASSERT_TRUE(pumpUntil([&] { return sent("account/information/detail") == 1 && settle(); }, 5s));
    // The extra frames give the reply time to appear, so a null detail means it was held back and
    // not merely late.
    frames(2);
    EXPECT_EQ(detail(), nullptr);
    popup->enableDetail = true;
    popup->showInformationDetail(101, true, false, false);
    ASSERT_TRUE(settle());
    EXPECT_NE(detail(), nullptr);
    // Still one request: the reply that came in while details were off is the one shown now.
    EXPECT_EQ(sent("account/information/detail"), 1);
}

// The close button answers only while the board is open (or closed), never during its
// timelines; a close runs the closed callback once.
TEST_F(InformationPopupTest, TheCloseButtonWaitsForTheTimelines) {
    int closed = 0;
    popup->setCallbackOnClosed([&] { ++closed; });
    popup->showInformationPopup();
    popup->openPopup();
    ASSERT_EQ(popup->getPopupStatus(), InformationPopup::OPENING);
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(popup->getPopupStatus(), InformationPopup::OPENING);
    ASSERT_TRUE(pumpUntil([&] { return popup->isOpen(); }, 5s));
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(popup->getPopupStatus(), InformationPopup::CLOSING);
    // The press during the closing timeline must neither restart it nor lead to a second callback.
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(popup->getPopupStatus(), InformationPopup::CLOSING);
    ASSERT_TRUE(pumpUntil([&] { return popup->getPopupStatus() == InformationPopup::CLOSED; }, 5s));
    // A second callback would arrive in these frames, after the status has already become CLOSED.
    frames(5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PelmoraOptionManager::getInstance()->getInformationOpenTime().empty());
}

TEST_F(InformationPopupTest, ATouchedNoticeWithADetailOpensItWithTheWayBack) {
    // Made before the board opens, so that it records the page, its base address and the settings
    // in force when the detail is loaded.
    FakeWebView web;
    open();
    ListboxView<InformationListItemDto>* list = popup->getListView(InformationPopup::INFORMATION);
    ASSERT_TRUE(list && !list->getRows().empty());
    popup->interfaceClickedMotion(list->getRows()[0]);
    popup->interfaceClickedMotion(list->getRows()[0]); // a second quick touch replaces the first
    ASSERT_TRUE(pumpUntil([&] { return detail() != nullptr; }, 5s));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/detail"), 1);
    EXPECT_TRUE(detail()->getObject("_returnButtonNode")->isVisible());
    // The reply's "[$...$]" tags are cut before the body is kept for display; hideInputTag is
    // checked on its own further down.
    EXPECT_EQ(detail()->getBody().find("[$"), std::string::npos);
    // The server's page resolves its pictures against the cache, but its scripts are locked in.
    EXPECT_TRUE(web.shown);
    EXPECT_EQ(web.baseUrl, PlatformUtils::getCachePath());
    EXPECT_NE(web.html.find("images/notice/winter.png"), std::string::npos);
    const std::map<std::string, bool> locked = {{"setAllowFileAccessFromFileURLs", false},
                                                {"setAllowUniversalAccessFromFileURLs", false},
                                                {"setJavaScriptInterfaceEnabled", false}};
    // The whole map is compared as it stood at load time: a setting left out, left on or made
    // after the page was loaded fails here.
    EXPECT_EQ(web.settingsAtLoad, locked);
}

TEST_F(InformationPopupTest, ANoticeLinkUsesAnOpenBoardElseTheTopmostElseABoardOfItsOwn) {
    // Looks at the direct children of the screen, so it counts closed boards as well as open ones.
    auto boards = [this] {
        std::vector<InformationPopup*> out;
        for (engine::Node* child : lastBuilt->getChildren())
            if (auto* board = dynamic_cast<InformationPopup*>(child)) out.push_back(board);
        return out;
    };
    auto link = [this] {
        // The link goes the way of a banner action, with the notice number passed as text.
        BannerLogic::getBannerAction("InformationDetailPopup", "101", 0).execute(lastBuilt);
    };

    // Closed but topmost: it opens on the notice.
    link();
    ASSERT_TRUE(pumpUntil([&] { return popup->isOpen(); }, 5s));
    EXPECT_EQ(boards().size(), 1u);
    // Open, it takes the notice even with another child above it.
    lastBuilt->addChild(engine::Node::create(), InformationPopup::getDefaultZOrder());
    // The plain node was added later at the same z-order, so the board is no longer topmost and is
    // chosen here because it is open.
    link();
    EXPECT_EQ(boards().size(), 1u);
    close();
    // Closed and under another child: a board of its own, gone again once it closes.
    link();
    // The new board must be on the screen as soon as the action returns; no frame is pumped in
    // between.
    ASSERT_EQ(boards().size(), 2u);
    InformationPopup* own = boards().back();
    EXPECT_NE(own, popup);
    EXPECT_EQ(own->getName(), "InformationPopup");
    ASSERT_TRUE(pumpUntil([&] { return own->isOpen(); }, 5s));
    own->closePopup();
    // The linked board takes itself off the screen after closing, while the first one stays there
    // although it is closed too.
    ASSERT_TRUE(pumpUntil([&] { return boards().size() == 1u; }, 5s));
    EXPECT_EQ(boards().front(), popup);
    // Lets the requests of the linked board finish before the test and its server go away.
    ASSERT_TRUE(settle());
}

// With only the second link set the one button is still the first one's: its label and its
// action.
TEST_F(InformationPopupTest, WithOnlyTheSecondLinkTheOneButtonIsStillTheFirst) {
    InformationDetailLayout* layout = InformationDetailLayout::createFromFile();
    ASSERT_TRUE(layout);
    lastBuilt->addChild(layout);
    InformationDetailDto d;
    // The title holds a backslash followed by an n, not a line break; the layout turns the pair
    // into one, as the title check below expects.
    d.title = "A\\nB";
    d.actionUrl2 = "SCENE_GACHA_TOP";
    d.actionLabel = "Shop";
    d.actionLabel2 = "去扭蛋";
    layout->setDispData(d, false, false, false);
    int first = 0, second = 0;
    layout->setCallbackOnActionButton([&] { ++first; });
    layout->setCallbackOnActionButton2([&] { ++second; });
    // The event is handed to the layout directly. Its callback is chosen by the button and not by
    // which link is set, so the first counter moves.
    layout->btnEvent(layout->getObject("_under_button"), PartsBase::kTouchUpInside);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(layout->getNodeVisible("_node_under_button_1"));
    EXPECT_EQ(layout->getText("_node_under_button_text"), "Shop");
    EXPECT_EQ(layout->getText("_titleLabel"), "A\nB");
    EXPECT_FALSE(layout->getObject("_returnButtonNode")->isVisible());
    layout->hideWebView();
}

// The links choose the buttons under the notice and their labels; the action flag turns the
// single one off.
TEST_F(InformationPopupTest, TheLinksChooseTheButtonsAndTheirLabels) {
    // The first four members are the input, the rest what must be seen. "one" and "two" also
    // decide which label checks run, so without a link the button container's visibility and the
    // enabled state are all that is checked.
    struct Case {
        const char* name;
        const char* url;
        const char* url2;
        bool disable;
        bool buttons, one, two, enabled;
    } cases[] = {
        {"no link", "", "", false, false, false, false, true},
        {"first link", "SCENE_SHOP_COIN", "", false, true, true, false, true},
        {"both links", "SCENE_SHOP_COIN", "SCENE_GACHA_TOP", false, true, false, true, true},
        {"first link, actions off", "SCENE_SHOP_COIN", "", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InformationDetailLayout* layout = InformationDetailLayout::createFromFile();
        ASSERT_TRUE(layout);
        lastBuilt->addChild(layout);
        InformationDetailDto d;
        d.actionUrl = c.url;
        d.actionLabel = "Shop";
        d.actionUrl2 = c.url2;
        d.actionLabel2 = "Gacha";
        layout->setDispData(d, false, c.disable, false);
        EXPECT_EQ(layout->getNodeVisible("_node_button"), c.buttons);
        if (c.one) {
            EXPECT_TRUE(layout->getNodeVisible("_node_under_button_1"));
            EXPECT_FALSE(layout->getNodeVisible("_node_under_button_2"));
            EXPECT_EQ(layout->getText("_node_under_button_text"), "Shop");
        }
        if (c.two) {
            EXPECT_FALSE(layout->getNodeVisible("_node_under_button_1"));
            EXPECT_TRUE(layout->getNodeVisible("_node_under_button_2"));
            EXPECT_EQ(layout->getText("_node_under_button_text_left"), "Shop");
            EXPECT_EQ(layout->getText("_node_under_button_text_right"), "Gacha");
        }
        // The single button exists in all four cases, even behind the pair, and the action flag
        // alone turns it off.
        auto* single = dynamic_cast<engine::ControlButton*>(layout->getObject("_under_button"));
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->isEnabled(), c.enabled);
        // Each case builds a layout of its own, so the old one and its web view leave the screen
        // before the next arrives.
        layout->hideWebView();
        layout->removeFromParent();
    }
}

// The web view follows its part as the part moves (the board slides in), and only then: a
// change of the area's size alone gives it no new frame. The return button without a way
// back keeps the page.
TEST_F(InformationPopupTest, TheWebViewFollowsItsPartAndStaysWithoutAWayBack) {
    FakeWebView web;
    InformationDetailLayout* layout = InformationDetailLayout::createFromFile();
    ASSERT_TRUE(layout);
    lastBuilt->addChild(layout);
    frames(1);
    InformationDetailDto d;
    d.body = "<p>a</p>";
    layout->setDispData(d, true, false, false);
    ASSERT_TRUE(web.shown);
    frames(2);
    // A frame in which the part has not moved must not send the web view a new position.
    EXPECT_EQ(web.moves, 0) << "standing still";
    const int x = web.x, y = web.y;
    // The engine's y grows upwards, so moving the part up by 20 must lower the window's y. Just
    // the directions are compared, which keeps the check free of the view's scale.
    layout->setPosition(layout->getPosition() + engine::Vec2(10, 20));
    frames(1);
    EXPECT_EQ(web.moves, 1);
    EXPECT_GT(web.x, x);
    EXPECT_LT(web.y, y) << "the window's y grows downwards";
    engine::Node* area = layout->getObject("_webviewArea");
    ASSERT_NE(area, nullptr);
    const engine::Size size = area->getContentSize();
    area->setContentSize(engine::Size(size.width, size.height + 40));
    frames(2);
    // Still the single move from before: the taller area alone caused none.
    EXPECT_EQ(web.moves, 1);

    // No return callback is set yet, so the press leaves the page showing; with one set it runs
    // the callback and hides the page.
    layout->onClickedReturnButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(web.shown);
    int back = 0;
    layout->setCallbackOnReturnButton([&back] { ++back; });
    layout->onClickedReturnButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(web.shown);
    layout->removeFromParent();
}

// The event tab lists the banners the list reply names, group by group: the first banner of
// each group is a heading cell, the others plain cells.
TEST_F(InformationPopupTest, TheEventTabHeadsEachBannerGroupWithItsFirstBanner) {
    // All banners share this condition, open from 2000 to 2037 with its seven week flags set, so
    // that the date does not decide which of them are listed.
    MDateActivationCondition always;
    always.dateActivationId = 1;
    always.startDate = DateUtil::timeValueOf("2000-01-01 00:00:00");
    always.endDate = DateUtil::timeValueOf("2037-12-31 00:00:00");
    always.week = std::vector<int>(7, 1);
    MDateActivationConditionDao::updateEntity(always);
    for (auto [id, sort] : {std::pair{4, 1}, std::pair{9, 2}}) {
        MBannerGroup group;
        group.bannerGroupId = id;
        group.bannerPlace = BANNER_PLACE_INFORMATION;
        group.sortOrder = sort;
        MBannerGroupDao::updateEntity(group);
    }
    struct Row {
        int id, group, priority;
    };
    // Banners 10 and 11 belong to group 4, which sorts first, and 12 and 13 to group 9.
    for (Row r : {Row{10, 4, 2}, Row{11, 4, 1}, Row{12, 9, 1}, Row{13, 9, 0}}) {
        MBanner banner;
        banner.bannerId = r.id;
        banner.bannerGroupId = r.group;
        banner.priority = r.priority;
        banner.dateActivationId = 1;
        MBannerDao::updateEntity(banner);
    }
    // 13 is not named by the reply.
    server->setReply("account/information/list",
                     R"({"status":0,"result":{"informationItemList":[],"mBannerIdList":["10","11","12"]}})");
    // The list is asked for on opening, so the reply had to be replaced before this call.
    open();
    popup->onClickedEventTabButton(nullptr, PartsBase::kTouchUpInside);
    frames(5);
    ListboxView<MBanner>* list = nullptr;
    // The list is found by its row type, which sets it apart from the notice lists in the same
    // scroll area.
    for (engine::Node* child : popup->getObject("_scrollArea")->getChildren())
        if (auto* l = dynamic_cast<ListboxView<MBanner>*>(child)) list = l;
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const MBanner& b : list->getRows())
        ids.push_back(b.bannerId);
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 12}));
    // Searches depth first and skips a hidden banner cell itself but still looks through its
    // children. Null means that the table cell shows no banner.
    std::function<EventBannerCellNode*(engine::Node*)> cellIn = [&](engine::Node* n) -> EventBannerCellNode* {
        if (auto* cell = dynamic_cast<EventBannerCellNode*>(n); cell && cell->isVisible()) return cell;
        for (engine::Node* child : n->getChildren())
            if (EventBannerCellNode* found = cellIn(child)) return found;
        return nullptr;
    };
    std::vector<bool> heads;
    for (ssize_t i = 0; i < 3; ++i) {
        // Cells are requested by index from the list itself, so the result does not depend on
        // which rows are scrolled into view.
        EventBannerCellNode* cell = cellIn(list->tableCellAtIndex(list->getTableView(), i));
        ASSERT_NE(cell, nullptr) << i;
        heads.push_back(cell->isHead());
    }
    // Rows 0 and 2 are banners 10 and 12, the first of groups 4 and 9; row 1 is the second banner
    // of group 4.
    EXPECT_EQ(heads, (std::vector<bool>{true, false, true}));
}

TEST_F(InformationPopupTest, ANoticeCellGrowsWithItsTitleAndPictureAndTakesItsKindsLabel) {
    // "grown" is the height beyond a cell for an empty notice. The middle title has three lines,
    // so it adds two line heights, and its picture adds the picture height.
    struct Case {
        const char* title;
        const char* picture;
        int informationClass;
        float grown;
        bool label;
    } cases[] = {
        {"one line", "", 1, 0.f, true},
        {"a\\nb\\nc", "info/p.png", 12,
         2 * InformationCellNode::kLineHeight + InformationCellNode::kPictureHeight, true},
        {"plain", "", 2, 0.f, false},
    };
    const float base = InformationCellNode::createFromFile(InformationListItemDto())->getContentSize().height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        InformationListItemDto item;
        item.title = c.title;
        item.titleImageName = c.picture;
        item.informationClass = c.informationClass;
        InformationCellNode* cell = InformationCellNode::createFromFile(item);
        ASSERT_TRUE(cell);
        // The height is checked before setDispData: it already follows from the notice given to
        // createFromFile.
        EXPECT_FLOAT_EQ(cell->getContentSize().height, base + c.grown);
        cell->setDispData(item);
        EXPECT_EQ(cell->getObject("_node_label")->getChildrenCount() > 0, c.label);
        EXPECT_FALSE(cell->getObject("_startDateLabel")->isVisible()); // no display date
    }
}

TEST_F(InformationPopupTest, ANoticePictureThatArrivesLateGrowsInAndLeavesItsTouchesToTheList) {
    InformationListItemDto item;
    item.title = "picture";
    item.titleImageName = "info/late_notice.png";
    // The target gives the path where the downloaded picture would lie. Removing a file left there
    // makes the cell start without its picture.
    PelmoraDownloader::TargetInfo target;
    ASSERT_TRUE(PelmoraDownloader::makeVolatileTarget(item.titleImageName, target));
    std::filesystem::remove(target.path);
    InformationCellNode* cell = InformationCellNode::createFromFile(item);
    ASSERT_TRUE(cell);
    lastBuilt->addChild(cell);
    engine::Node* picture = cell->getObject("_node_title_image");
    ASSERT_TRUE(picture);
    // A picture that claimed touches would keep them from the list behind it.
    auto* claiming = engine::EventListenerTouchOneByOne::create();
    claiming->setSwallowTouches(true);
    claiming->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener is in place before the cell gets its data, so the tap at the end reaches the
    // list only if the cell has stopped the picture from claiming it.
    picture->getEventDispatcher()->addEventListenerWithSceneGraphPriority(claiming, picture);
    // The list's own listener sits on a node drawn under the cell.
    int reachedList = 0;
    engine::Node* behind = engine::Node::create();
    lastBuilt->addChild(behind, -1);
    auto* list = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and returns false, so the listener sees that it began but does not claim
    // it.
    list->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++reachedList, false; };
    picture->getEventDispatcher()->addEventListenerWithSceneGraphPriority(list, behind);

    cell->setDispData(item);
    EXPECT_FALSE(picture->isVisible());
    // Hidden at 0.6 is the state from which the picture grows in once its file is there.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.6f);
    // The download directory may not exist yet, and copy_file does not create it.
    std::filesystem::create_directories(std::filesystem::path(target.path).parent_path());
    const std::string source =
        engine::FileUtils::getInstance()->fullPathForFilename("pelmora/images/quest/quest_white_ball.png");
    std::filesystem::copy_file(source, target.path, std::filesystem::copy_options::overwrite_existing);
    engine::FileUtils::noteFileChanged(target.path); // as the downloader does
    // Full scale marks the end of the growth, so the tap below meets the picture at its final
    // size.
    ASSERT_TRUE(pumpUntil([&] { return picture->isVisible() && picture->getScale() == 1.f; }, 5s));
    // The world position of the picture's anchor point, which lies on the picture and so in the
    // path of the claiming listener.
    const engine::Vec2 at = picture->convertToWorldSpaceAR(engine::Vec2::ZERO);
    engine::input::tap(at.x, at.y);
    EXPECT_EQ(reachedList, 1);
    // Left in place, the file would be found at once by a later run and nothing would arrive late.
    std::filesystem::remove(target.path);
}

TEST(InformationDetailLayoutTest, InputTagsAreCutAndTheLinksChooseTheButtons) {
    // A tag is cut when its opening mark is followed by a closing one, even with nothing between
    // them. An opening mark without an end, or the two in the wrong order, leaves the text as it
    // is.
    struct Case {
        const char* body;
        const char* shown;
    } tags[] = {{"x[$a$]y[$bb$]z", "xyz"}, {"x[$a", "x[$a"}, {"[$$]", ""}, {"a$]b[$", "a$]b[$"}};
    for (const Case& c : tags)
        EXPECT_EQ(InformationDetailLayout::hideInputTag(c.body), c.shown) << c.body;
    InformationDetailDto detail;
    // The number is that of the links set, whichever they are: the second alone gives 1, both give
    // 2.
    EXPECT_EQ(InformationDetailLayout::calcUnderButtonNum(detail), 0);
    detail.actionUrl2 = "SCENE_GACHA_TOP";
    EXPECT_EQ(InformationDetailLayout::calcUnderButtonNum(detail), 1);
    detail.actionUrl = "SCENE_SHOP_TOP";
    EXPECT_EQ(InformationDetailLayout::calcUnderButtonNum(detail), 2);
}

} // namespace

// The key of a kept detail has to come from the request, because a group's reply carries a notice
// id that has nothing to do with the group. The cases send two requests back to back and then look
// at both details again.
TEST_F(InformationPopupTest, EachDetailReplyIsKeptUnderTheNoticeOrGroupItAnswers) {
    // The server answers each detail with a body naming what the request asked for.
    server->setHandler(
        "account/information/detail", [](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
            // A missing or non-numeric key gives 0, so a group number of 0 below means that a
            // notice was asked for. valuedouble carries group numbers beyond 32 bits, which
            // valueint would clip.
            auto number = [&](const char* key) -> long long {
                const cJSON* item = r.param ? cJSON_GetObjectItem(r.param.get(), key) : nullptr;
                return item && cJSON_IsNumber(item) ? static_cast<long long>(item->valuedouble) : 0;
            };
            const long long notice = number("informationId");
            const long long group = number("missionGroupId");
            // The body names what was asked for, so a shown detail can be traced to its request
            // even though all groups share the reply id 900.
            const std::string body =
                group ? "group " + std::to_string(group) : "notice " + std::to_string(notice);
            // A group's detail names a notice id of its own.
            return fixture::Reply::json(R"({"status":0,"result":{"informationId":)" +
                                        std::to_string(group ? 900 : notice) + R"(,"title":"t","body":")" +
                                        body + R"("}})");
        });
    open();
    struct Case {
        const char* name;
        std::function<void()> first, second, againFirst, againSecond;
        const char *firstBody, *secondBody;
    };
    const Case cases[] = {
        {"two notices, the second asked while the first is on its way",
         [&] { popup->showInformationDetail(201, false, false, false); },
         [&] { popup->showInformationDetail(202, false, false, false); },
         [&] { popup->showInformationDetail(201, false, false, false); },
         [&] { popup->showInformationDetail(202, false, false, false); }, "notice 201", "notice 202"},
        {"a group, then a notice of the same number", [&] { popup->showMissionListDetail(7, false); },
         [&] { popup->showInformationDetail(7, false, false, false); },
         [&] { popup->showMissionListDetail(7, false); },
         [&] { popup->showInformationDetail(7, false, false, false); }, "group 7", "notice 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log still holds the requests of the case before, so the two new ones are counted
        // from here.
        const int before = sent("account/information/detail");
        c.first();
        // No frame runs between the two calls, so the first reply cannot have arrived when the
        // second detail is asked for.
        c.second();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(
            pumpUntil([&] { return sent("account/information/detail") == before + 2 && settle(); }, 5s));
        frames(2);
        // Both are kept, each under its own key: looking again asks for nothing.
        c.againFirst();
        // Checked without pumping a frame: a kept detail must be on the board when the call
        // returns.
        ASSERT_NE(detail(), nullptr);
        EXPECT_EQ(detail()->getBody(), c.firstBody);
        c.againSecond();
        ASSERT_NE(detail(), nullptr);
        EXPECT_EQ(detail()->getBody(), c.secondBody);
        // A request sent by mistake in the second look would be in the log after this wait.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent("account/information/detail"), before + 2);
    }
}

// A detail request that fails leaves nothing queued behind it: the next reply is kept under
// its own notice, and the failed group is asked for again.
TEST_F(InformationPopupTest, AFailedDetailLeavesTheNextReplyItsOwnKey) {
    // Answers all detail requests as notice 201, so a reply filed under the wrong key would show
    // that body for the group.
    server->setHandler(
        "account/information/detail", [](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
            return fixture::Reply::json(
                R"({"status":0,"result":{"informationId":201,"title":"t","body":"notice 201"}})");
        });
    fixture::Fault down;
    down.httpStatus = 500;
    // The fault hits one request, the group's; those after it reach the handler.
    down.count = 1;
    server->setFault("account/information/detail", down);
    open();
    const int before = sent("account/information/detail");
    popup->showMissionListDetail(7, false);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(pumpUntil([&] { return sent("account/information/detail") == before + 1 && settle(); }, 5s));
    frames(2);
    // If the failed request had left its key waiting, this reply would be kept for group 7. The
    // group would then need no request below, and notice 201 would need one.
    popup->showInformationDetail(201, false, false, false);
    ASSERT_TRUE(pumpUntil([&] { return sent("account/information/detail") == before + 2 && settle(); }, 5s));
    frames(2);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getBody(), "notice 201");
    popup->showMissionListDetail(7, false); // not kept: asked for again
    ASSERT_TRUE(pumpUntil([&] { return sent("account/information/detail") == before + 3 && settle(); }, 5s));
    popup->showInformationDetail(201, false, false, false); // kept under its own key
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("account/information/detail"), before + 3);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getBody(), "notice 201");
}

// Which notices a tab lists now: the tab's visible types, the display period with both ends
// included, the hours after the player's game start, the display control and the hidden class.
TEST_F(InformationPopupTest, ANoticeIsListedOnlyOnItsTabWithinItsPeriodAndHours) {
    TimeSyncLogic::getInstance()->setServerTime("2026-12-01 12:00:00");
    // Read back from the clock just set, so the boundary cases lie exactly on it or one second to
    // either side.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    TAccount account = TMyAccountDao::selectMyTAccount();
    // Without an account row yet the id comes from the platform, so that the row written below
    // belongs to the current player.
    if (account.accountId == 0) account.accountId = PlatformUtils::getAccountId<long long>();
    // The game start lies 10 hours back, between the 9 and 11 hours of the cases: 9 have passed
    // and the notice shows, 11 have not.
    account.startGameDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 10 * 3600);
    TAccountDao::updateEntity(account);
    // visibleType works as two bits, 1 for the information tab and 2 for the malfunction tab, so 3
    // is listed on both and 0 on neither. The platform defaults to 0, which leaves the notice
    // listed.
    struct Case {
        const char* what;
        int visibleType;
        std::int64_t start, end;
        int disableFromStart;
        int informationClass;
        bool information, malfunction; // listed on each tab
        int platform = 0;
    };
    const Case cases[] = {
        {"information only", 1, now - 60, now + 60, 0, 1, true, false},
        {"malfunction only", 2, now - 60, now + 60, 0, 1, false, true},
        {"both tabs", 3, now - 60, now + 60, 0, 1, true, true},
        {"no tab", 0, now - 60, now + 60, 0, 1, false, false},
        {"ends now: still listed", 3, now - 60, now, 0, 1, true, true},
        {"starts a second ahead", 3, now + 1, now + 60, 0, 1, false, false},
        {"ended a second ago", 3, now - 60, now - 1, 0, 1, false, false},
        {"9 hours after the start: shown", 3, now - 60, now + 60, 9, 1, true, true},
        {"11 hours after the start: not yet", 3, now - 60, now + 60, 11, 1, false, false},
        {"class 5 is never listed", 3, now - 60, now + 60, 0, 5, false, false},
        {"platform 2: left out on this device", 3, now - 60, now + 60, 0, 1, false, false, 2},
        {"platform 1: listed", 3, now - 60, now + 60, 0, 1, true, true, 1},
        {"platform 3: left out only elsewhere", 3, now - 60, now + 60, 0, 1, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InformationListItemDto item;
        item.informationId = 1;
        item.visibleType = c.visibleType;
        item.startDate = c.start;
        item.endDate = c.end;
        item.disableFromStart = c.disableFromStart;
        item.informationClass = c.informationClass;
        item.platform = c.platform;
        // isDisplayableInfo judges by the tab selected at the moment, so the tab has to be chosen
        // before each check.
        popup->onClickedInformationTabButton(nullptr, 32);
        EXPECT_EQ(popup->isDisplayableInfo(item), c.information) << "information tab";
        popup->onClickedMalfunctionTabButton(nullptr, 32);
        EXPECT_EQ(popup->isDisplayableInfo(item), c.malfunction) << "malfunction tab";
    }
}
