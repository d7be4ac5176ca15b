// The archive's still page from its layout: up to 25 thumbnails, in colour only when the
// player has the still, the rest hidden, each reporting its tap.
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Fills the still page with lists of different lengths and checks which thumbnails show, which
// count as acquired and what a tap reports. Stills go into the slots in list order, and item()
// finds a slot again by its name in the layout. Whether a still is acquired depends on two things
// agreeing: the account id set in SetUp and the record stored through TGetStillDao.
class PrinceGallerySelectPageTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Must be the same account as the TGetStill record below, which uses 5, or that still
        // would not count as the player's.
        PlatformUtils::set64AccoutId("5");
    }
    PrinceGalleryItem* item(PrinceGallerySelectPage* page, int i) {
        return dynamic_cast<PrinceGalleryItem*>(
            page->getObject((PrinceGallerySelectPage::itemName(i)).c_str()));
    }
};

TEST_F(PrinceGallerySelectPageTest, ShowsTheFirstTwentyFiveAndHidesTheRest) {
    TGetStill got;
    got.accountId = 5;
    got.stillId = 2;
    // Stored before the page is filled, and once for all the cases; still 2 is the one the player
    // has.
    TGetStillDao::updateEntity(got);
    struct Case {
        int stills;
        int shown;
    };
    // An empty list, one that leaves slots over, and one longer than the page: 30 stills show 25
    // and the other 5 are dropped.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{30, 25}}) {
        SCOPED_TRACE(c.stills);
        auto* page = dynamic_cast<PrinceGallerySelectPage*>(addPart(PrinceGallerySelectPage::kLayout));
        ASSERT_NE(page, nullptr);
        // Slot i gets still id i + 1, so the acquired still 2 lands in slot 1 and slot 0 holds
        // still 1, which the player lacks.
        std::vector<MStill> stills(c.stills);
        for (int i = 0; i < c.stills; ++i)
            stills[i].stillId = i + 1;
        page->setStillInfo(stills);
        int shown = 0;
        // Hidden slots still exist in the layout, so all of them must be found and visibility
        // alone tells how many are in use.
        for (int i = 0; i < PrinceGallerySelectPage::kItemCount; ++i) {
            PrinceGalleryItem* it = item(page, i);
            ASSERT_NE(it, nullptr) << i;
            shown += it->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        // With no stills, slots 0 and 1 have nothing to compare.
        if (c.stills >= 2) {
            EXPECT_FALSE(testsupport::TestAccess::acquiredOf(*item(page, 0)));
            EXPECT_TRUE(testsupport::TestAccess::acquiredOf(*item(page, 1)));
            EXPECT_EQ(item(page, 1)->getMStill().stillId, 2);
        }
        page->removeFromParent();
    }
}

TEST_F(PrinceGallerySelectPageTest, ATapOnAThumbnailIsReportedWithIt) {
    auto* page = dynamic_cast<PrinceGallerySelectPage*>(addPart(PrinceGallerySelectPage::kLayout));
    ASSERT_NE(page, nullptr);
    std::vector<MStill> stills(2);
    // The ids 7 and 8 differ from the slot numbers 0 and 1, so a slot number reported in place of
    // the still would be noticed.
    stills[0].stillId = 7;
    stills[1].stillId = 8;
    page->setStillInfo(stills);
    PrinceGalleryItem* touched = nullptr;
    page->setCallbackOnClicked([&](PrinceGalleryItem* i) { touched = i; });
    // The event is sent to the layout's own button, so the path from button to item to page
    // callback is covered as well.
    auto* button = dynamic_cast<engine::ControlButton*>(item(page, 1)->getObject("btn_select"));
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(touched, nullptr) << "only a release inside counts";
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(touched, nullptr);
    EXPECT_EQ(touched->getMStill().stillId, 8);
}

} // namespace
