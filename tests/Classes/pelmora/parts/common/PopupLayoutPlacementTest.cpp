// Popups that centre themselves on the screen (PelmoraPopupBase::initPopup) draw their layout's
// "base" at the popup's origin: a base laid out at the screen's centre as well would sit in the
// top-right corner, its buttons half off the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Loads one popup layout per parameter, opens it in a scene and measures where its "base" child
// ends up. The fixture's scene holds the popup, and the check compares the base's world position
// with the middle of the visible screen. The steps depend on each other: the popup is initialised,
// added to the scene, opened and given frames to run before anything is measured.
class PopupLayoutPlacementTest : public CustomClassPartsFixture,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The layouts are read from the source tree's own resources. Without PELMORA_SOURCE_DIR
        // the path is relative to the working directory, so the test must then be run from the
        // source root.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

TEST_P(PopupLayoutPlacementTest, TheBaseSitsAtTheScreensCentreOnceOpen) {
    // The cast gives null both for a layout that did not load and for a root of another class, so
    // the assertion covers both before the pointer is used.
    auto* popup = dynamic_cast<PelmoraPopupBase*>(PartsBase::loadUI(GetParam()));
    ASSERT_NE(popup, nullptr) << GetParam();
    popup->initPopup();
    scene->addChild(popup);
    popup->open();
    frames(30);
    engine::Node* base = popup->getChildByName("base");
    ASSERT_NE(base, nullptr);
    // The base's position is relative to the popup, so the popup does the conversion. With the
    // popup's origin at (320, 480) on a 640 by 960 screen, a base at (0, 0) passes, while one at
    // (320, 480) comes out at (640, 960).
    const engine::Vec2 world = popup->convertToWorldSpace(base->getPosition());
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    EXPECT_NEAR(world.x, screen.width / 2, 1.0f) << GetParam();
    EXPECT_NEAR(world.y, screen.height / 2, 1.0f) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PopupLayoutPlacementTest,
    ::testing::Values("ccbi/parts/prince/PrinceStoryListPopup", "ccbi/parts/prince/story/PrinceNewStoryPopup",
                      "ccbi/parts/prince/story/PrinceSearchEventStoryPopup",
                      "ccbi/parts/beginnerLesson/BeginnerLessonSelectPrincePopup",
                      "ccbi/parts/scenario/ScenarioPrinceChoiceConfirmPopup",
                      "ccbi/parts/scenario/ScenarioPrinceChoiceLastConfirmPopup",
                      "ccbi/parts/scenario/ScenarioPrinceChoiceOnceConfirmPopup",
                      "ccbi/parts/scenario/ScenarioMemoryPlayConfirmPopup",
                      "ccbi/parts/gacha/others/GachaPrinceSimpleDetailPopup",
                      "ccbi/parts/gacha/stamp/StampAchivementDetailPopup", "ccbi/parts/shop/ShopTendingPopup",
                      "ccbi/parts/shop/ShopCoinPackBuyPopup", "ccbi/parts/shop/ShopCoinListPopup2",
                      "ccbi/parts/shop/ShopLimitedItemBuyOnlyPopup",
                      "ccbi/parts/shop/ShopLimitedItemBuyPopup", "ccbi/parts/shop/ShopUnableBuyItemPopup",
                      "ccbi/parts/shop/ShopUseCoinPopup2", "ccbi/parts/shop/ConfirmExpandCardLimitPopup",
                      "ccbi/parts/shop/ShopUseCoinLimitPopup",
                      // Already centred: the gate popups, the home sale and the fund popups.
                      "ccbi/parts/shop/ShopAgeLimitConfirmPopup", "ccbi/cn/CN_TopShopLimitSaleBanner2"));

} // namespace
