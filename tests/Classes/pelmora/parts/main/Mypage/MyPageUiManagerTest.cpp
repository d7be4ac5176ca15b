// The home HUD from the app's layout: its timelines by type, the all-prince controls
// that hide a while after the last touch, its buttons and the one-time normal view.
#include <string>
#include <vector>

#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerOnBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

// The part a member name binds, as the manager keeps it.
engine::Node* partOf(const MyPageUiManager& ui, const std::string& member) {
    using testsupport::TestAccess;
    if (member == "ccb_MyPageLeftButtons") return TestAccess::hudLeftButtonsOf(ui);
    if (member == "ccb_MyPageRightButtons") return TestAccess::hudRightButtonsOf(ui);
    if (member == "ccb_MyPageBanner") return TestAccess::hudBannerOf(ui);
    if (member == "ccb_MyPageRaffle") return TestAccess::hudRaffleOf(ui);
    if (member == "ccb_BannerOnBanner") return TestAccess::hudBannerOnBannerOf(ui);
    if (member == "ccb_MyPageShopSale") return TestAccess::hudShopSaleOf(ui);
    return nullptr;
}

constexpr const char* kLayout = "ccbi/parts/main/Mypage/MyPageUiManager";

class MyPageUiManagerTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        // The shipped layout binds each of its parts to its own class, without a complaint.
        LogLines asserts(
            "Classes/pelmora/parts/main/Mypage/MyPageUiManager function:onAssignCCBMemberVariable line:");
        ui = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI(kLayout));
        ASSERT_NE(ui, nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << asserts.lines().front();
        scene->addChild(ui);
    }
    bool shown(const char* name) { return ui->getNodeVisible(name); }

    MyPageUiManager* ui = nullptr;
};

// The home screen waits locked on the memory-mode part's "start": a part without it still hands
// over, once.
TEST_F(MyPageUiManagerTest, TheMemoryModeSwitchEndsOnceWhenItsButtonLacksItsStartTimeline) {
    testsupport::LayoutWithoutTimelines edited("ccbi/parts/main/Mypage/MyPageMemopiModeButton", {"start"});
    ASSERT_TRUE(edited.ok());
    auto* hud = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI(kLayout));
    ASSERT_NE(hud, nullptr);
    scene->addChild(hud);
    int done = 0;
    hud->moveToMemopiMode([&done] { ++done; }, nullptr, nullptr);
    for (int i = 0; i < 600 && done == 0; ++i)
        frames(1);
    EXPECT_EQ(done, 1);
    seconds(2.0f);
    EXPECT_EQ(done, 1);
    hud->removeFromParent();
}

// The switch to the memory-piece mode calls its done function once: at the end of the HUD's
// "MemoryModeOpen" timeline, or at once on a layout without it.
TEST_F(MyPageUiManagerTest, TheMemoryModeSwitchEndsOnceWithOrWithoutItsTimeline) {
    for (bool withTimeline : {true, false}) {
        SCOPED_TRACE(withTimeline ? "with its timeline" : "without it");
        testsupport::LayoutWithoutTimelines edited(kLayout, {"MemoryModeOpen"});
        ASSERT_TRUE(edited.ok());
        MyPageUiManager* hud = ui;
        if (!withTimeline) {
            hud = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI(kLayout));
            ASSERT_NE(hud, nullptr);
            scene->addChild(hud);
        }
        int done = 0;
        hud->moveToMemopiMode([&done] { ++done; }, nullptr, nullptr);
        for (int i = 0; i < 600 && done == 0; ++i)
            frames(1);
        EXPECT_EQ(done, 1);
        seconds(2.0f);
        EXPECT_EQ(done, 1);
        if (!withTimeline) hud->removeFromParent();
    }
}

TEST_F(MyPageUiManagerTest, TimelineNamesByType) {
    const std::vector<std::string> names = {"MemoryModeOpen", "AllModeOpen", "AllModeClose",
                                            "CutInOpen",      "CutInClose",  "DefaultOpen"};
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(MyPageUiManager::convertEnumToString(type), names[static_cast<std::size_t>(type)]);
    EXPECT_EQ(MyPageUiManager::convertEnumToString(-1), "");
    EXPECT_EQ(MyPageUiManager::convertEnumToString(6), "");
    ui->runAnimation(6); // nothing to run, nothing breaks
    ui->runAnimation(MyPageUiManager::DefaultOpen);
}

TEST_F(MyPageUiManagerTest, AllPrinceControlsHideThreeSecondsAfterTheLastTouch) {
    ui->onTouchBegin();
    EXPECT_TRUE(shown("node_all_prince_mode"));
    ui->setNodeVisible("node_swipe_prince", true); // the layout's timelines show it
    ui->onTouchEnd();
    seconds(2.5f);
    EXPECT_TRUE(shown("node_all_prince_mode"));
    ui->onTouchBegin(); // a new touch within the 3 s keeps them
    seconds(1.0f);
    EXPECT_TRUE(shown("node_all_prince_mode"));
    ui->onTouchEnd();
    seconds(2.9f);
    EXPECT_TRUE(shown("node_all_prince_mode"));
    seconds(0.2f);
    EXPECT_FALSE(shown("node_all_prince_mode"));
    EXPECT_FALSE(shown("node_swipe_prince"));
}

TEST_F(MyPageUiManagerTest, ButtonsCallTheirCallbacksOnTouchUpInsideOnly) {
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        return [&calls, what](MyPageUiManager* manager) {
            EXPECT_NE(manager, nullptr);
            calls.push_back(what);
        };
    };
    // No callback: nothing happens.
    ui->onClickedExpandButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(calls.empty());

    ui->setCallbackExpand(record("expand"));
    ui->setCallbackConstract(record("constract"));
    ui->setCallbackPrinceChange(record("change"));
    ui->setCallbackPrinceChangeLeft(record("left"));
    ui->setCallbackPrinceChangeRight(record("right"));
    ui->onClickedExpandButton(nullptr, PartsBase::kTouchUpOutside);
    ui->onClickedExpandButton(nullptr, PartsBase::kTouchUpInside);
    ui->onClickedConstractButton(nullptr, PartsBase::kTouchUpInside);
    ui->onClickedPrinceChangeButton(nullptr, PartsBase::kTouchUpInside);
    ui->onClickedEvent(ui->getObject("btn_swipe_left"), PartsBase::kTouchUpInside);
    ui->onClickedEvent(ui->getObject("btn_swipe_right"), PartsBase::kTouchUpInside);
    ui->onClickedEvent(ui->getObject("btn_expand"), PartsBase::kTouchUpInside); // another name
    ui->onClickedEvent(nullptr, PartsBase::kTouchUpInside);
    engine::Node* notAButton = engine::Node::create();
    notAButton->setName("btn_swipe_right");
    ui->onClickedEvent(notAButton, PartsBase::kTouchUpInside); // only a button's press counts
    EXPECT_EQ(calls, (std::vector<std::string>{"expand", "constract", "change", "left", "right"}));
    // The selectors of the layout resolve only for the manager itself.
    EXPECT_NE(ui->onResolveCCBCCControlSelector(ui, "onClickedEvent:"), nullptr);
    EXPECT_EQ(ui->onResolveCCBCCControlSelector(nullptr, "onClickedEvent:"), nullptr);
    EXPECT_EQ(ui->onResolveCCBCCControlSelector(ui, "onClickedOther"), nullptr);
}

TEST_F(MyPageUiManagerTest, NormalViewIsSetUpOnce) {
    ui->setNodeVisible("node_all_prince_mode", true);
    ui->setupNormalUIView();
    EXPECT_TRUE(testsupport::TestAccess::normalViewShownOf(*ui));
    EXPECT_FALSE(shown("node_all_prince_mode"));
    ui->setNodeVisible("node_all_prince_mode", true);
    ui->setupNormalUIView(); // changes nothing
    EXPECT_TRUE(shown("node_all_prince_mode"));
}

TEST_F(MyPageUiManagerTest, AllPrinceViewShowsItsControlsAndStartsTheHideTimer) {
    auto* left = testsupport::findOfClass<MyPageLeftButtons>(ui);
    ASSERT_NE(left, nullptr);
    ui->setupPrinceAllModeView();
    EXPECT_TRUE(shown("node_all_prince_mode"));
    // The left tab stays shut while the all-prince mode is up.
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*left), MyPageLeftButtons::Locked);
    ui->setupClosePrinceModeView();
    EXPECT_EQ(testsupport::TestAccess::tabStateOf(*left), MyPageLeftButtons::Closed);
    ui->setupPrinceAllModeView();
    seconds(3.1f);
    EXPECT_FALSE(shown("node_all_prince_mode"));
    ui->setNodeVisible("node_swipe_prince", true);
    ui->setupPrinceCutInModeView();
    EXPECT_FALSE(shown("node_swipe_prince"));
}

// The six parts are kept in their own fields, not in the name map.
TEST_F(MyPageUiManagerTest, TheSixPartsAreFieldsOutsideTheNameMap) {
    for (const char* member : {"ccb_MyPageLeftButtons", "ccb_MyPageRightButtons", "ccb_MyPageBanner",
                               "ccb_MyPageRaffle", "ccb_BannerOnBanner", "ccb_MyPageShopSale"}) {
        SCOPED_TRACE(member);
        ASSERT_NE(partOf(*ui, member), nullptr);
        EXPECT_EQ(partOf(*ui, member)->getName(), member) << "found in the scene by that name";
        EXPECT_EQ(ui->getObject(member), nullptr);
    }
}

// The six parts it drives are each of their own class: one of another class is reported with
// the manager's source and left empty, and what would drive it does nothing.
TEST_F(MyPageUiManagerTest, APartOfAnotherClassIsReportedAndLeftEmpty) {
    for (const char* member : {"ccb_MyPageLeftButtons", "ccb_MyPageShopSale", "ccb_BannerOnBanner"}) {
        SCOPED_TRACE(member);
        const std::string doc = layoutWithMemberAs(kLayout, member, "Node");
        ASSERT_FALSE(doc.empty());
        LogLines asserts(
            "Classes/pelmora/parts/main/Mypage/MyPageUiManager function:onAssignCCBMemberVariable line:");
        engine::RefPtr<MyPageUiManager> other(dynamic_cast<MyPageUiManager*>(readLayoutText(doc)));
        ASSERT_TRUE(other);
        EXPECT_EQ(asserts.lines().size(), 1u);
        EXPECT_EQ(partOf(*other, member), nullptr);
        scene->addChild(other.get());
        other->setupNormalUIView();
        other->shopSalebannerOpenAnimation();
        frames(2);
        other->removeFromParent();
    }
}

// A layout that leaves a part out binds the others without a word; the forwarding to the
// absent part does nothing.
TEST_F(MyPageUiManagerTest, APartTheLayoutLeavesOutIsSilent) {
    auto* files = engine::FileUtils::getInstance();
    const std::string shipped =
        files->getStringFromFile(files->fullPathForFilename(std::string(kLayout) + ".ccbi"));
    ASSERT_FALSE(shipped.empty());
    for (const char* member :
         {"ccb_MyPageLeftButtons", "ccb_MyPageRightButtons", "ccb_MyPageShopSale", "ccb_BannerOnBanner"}) {
        SCOPED_TRACE(member);
        std::string doc = shipped;
        const std::string quoted = std::string("\"") + member + "\"";
        const std::size_t at = doc.find(quoted);
        ASSERT_NE(at, std::string::npos);
        doc.replace(at, quoted.size(), "\"ccb_notAPart\"");
        ASSERT_EQ(doc.find(quoted), std::string::npos);
        LogLines asserts(
            "Classes/pelmora/parts/main/Mypage/MyPageUiManager function:onAssignCCBMemberVariable line:");
        engine::RefPtr<MyPageUiManager> other(dynamic_cast<MyPageUiManager*>(readLayoutText(doc)));
        ASSERT_TRUE(other);
        EXPECT_TRUE(asserts.lines().empty()) << asserts.lines().front();
        EXPECT_EQ(partOf(*other, member), nullptr);
        scene->addChild(other.get());
        other->setupNormalUIView();
        other->shopSalebannerOpenAnimation();
        frames(2);
        other->removeFromParent();
    }
}

} // namespace
