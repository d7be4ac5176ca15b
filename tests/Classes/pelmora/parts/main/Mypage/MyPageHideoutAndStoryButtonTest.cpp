// The hideout and story pair of the home HUD, loaded with the app's layouts: the badge
// rule, the open state, the press that hands over the hideout button and its effect.
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class MyPageHideoutAndStoryButtonTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        ConfigMypage::destroyInstance();
        ui = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageUiManager"));
        ASSERT_NE(ui, nullptr);
        scene->addChild(ui);
        pair = dynamic_cast<MyPageHideoutAndStoryButton*>(ui->getObject("mypage_hideout_and_story_btn"));
        ASSERT_NE(pair, nullptr);
    }
    void TearDown() override {
        ConfigMypage::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    MyPageUiManager* ui = nullptr;
    MyPageHideoutAndStoryButton* pair = nullptr;
};

TEST_F(MyPageHideoutAndStoryButtonTest, BadgeShowsTheHeartOnADateDayElseTheNewMark) {
    const struct {
        bool dateToday, badgeFlag, heart, badge;
    } cases[] = {
        {true, true, true, false},
        {true, false, true, false},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateToday << c.badgeFlag);
        ConfigMypage::getInstance()->setDateTodayFlg(c.dateToday);
        ConfigMypage::getInstance()->badgeVisibleFlg = c.badgeFlag;
        pair->setNodeVisible("_heartIcon", !c.heart); // the opposite of what must come
        ui->setupBadgeImage();
        EXPECT_EQ(pair->getNodeVisible("_heartIcon"), c.heart);
        EXPECT_EQ(pair->getNodeVisible("node_badge"), c.badge);
    }
}

TEST_F(MyPageHideoutAndStoryButtonTest, OpenStateFollowsTheHideoutRestriction) {
    MyPageHideoutButton* button = pair->hideoutButton();
    ASSERT_NE(button, nullptr);
    ui->setupRestricted(); // no entry: not open
    frames(5);
    EXPECT_FALSE(button->getNodeVisible("node_open"));
    EXPECT_TRUE(button->getNodeVisible("node_not_open"));
    ConfigMypage::getInstance()->restrictFunctionList = {engine::Value(engine::ValueMap{
        {"functionType", engine::Value(FUNCTION_TYPE_HIDEOUT)}, {"playStatus", engine::Value(2)}})};
    ui->setupRestricted();
    frames(5);
    EXPECT_TRUE(button->getNodeVisible("node_open"));
    EXPECT_FALSE(button->getNodeVisible("node_not_open"));
}

TEST_F(MyPageHideoutAndStoryButtonTest, PressHandsOverTheButtonAndItsEffectEndsOnce) {
    pair->pressedHideout(nullptr, PartsBase::kTouchUpInside); // no callback: nothing
    MyPageHideoutButton* pressed = nullptr;
    int presses = 0;
    ui->setCallbackPressedHideoutBtn([&](MyPageHideoutButton* b) {
        pressed = b;
        ++presses;
    });
    pair->pressedHideout(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(presses, 0);
    pair->pressedHideout(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(presses, 1);
    ASSERT_EQ(pressed, pair->hideoutButton());

    int first = 0, second = 0;
    pressed->playEffect([&] { ++first; });
    pressed->playEffect([&] { ++second; }); // replaces the first before "openEff" ends
    seconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_GT(ui->getButtonRectPrinceStoryButton().size.width, 0.f); // the story icon's button
}

} // namespace
