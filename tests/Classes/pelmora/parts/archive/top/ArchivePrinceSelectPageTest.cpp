// The archive's prince page from its layouts: slots filled in order and the rest hidden,
// touches reported through the page's callback only on a release inside, and the name fit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class ArchivePrinceSelectPageTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Puts the project's resources folder on the search path, taken from PELMORA_SOURCE_DIR or
        // from the working directory when that is unset. The page's layout has to be found before
        // page() can load it.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Twenty-five cards are five more than the page has room for, so the longest case still
        // has real cards left over. Names follow the id ("P1" to "P25"), which lets a slot's text
        // be worked out from its index.
        for (long id = 1; id <= 25; ++id) {
            MCard c;
            c.cardId = id;
            c.name = "P" + std::to_string(id);
            MCardDao::updateEntity(c);
        }
    }
    void TearDown() override {
        // The cards sit in a shared instance that outlives the test, so they are emptied here.
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
    ArchivePrinceSelectPage* page() {
        // The cast gives null both when the layout fails to load and when its root is another
        // type, so callers assert on the result. Each call adds a further page to the scene and
        // leaves the earlier ones in place.
        auto* p = dynamic_cast<ArchivePrinceSelectPage*>(PartsBase::loadUI(ArchivePrinceSelectPage::kLayout));
        if (p) scene->addChild(p);
        return p;
    }
    static std::vector<long> ids(long n) {
        std::vector<long> out;
        for (long id = 1; id <= n; ++id)
            out.push_back(id);
        return out;
    }
};

TEST_F(ArchivePrinceSelectPageTest, SlotsPastTheListAreHiddenAndExtraIdsIgnored) {
    // Counts of ids given and of slots expected to show: an empty list hides all the slots, 20
    // fills the page exactly, and 25 still shows 20.
    struct Case {
        long count;
        int shown;
    } cases[] = {{0, 0}, {7, 7}, {20, 20}, {25, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ArchivePrinceSelectPage* p = page();
        ASSERT_TRUE(p);
        p->setCardInfo(ids(c.count));
        int shown = 0;
        for (int i = 0; i < ArchivePrinceSelectPage::kSlotCount; ++i) {
            ArchivePrinceSelectPageItem* item = p->getItem(i);
            ASSERT_TRUE(item) << i;
            if (!item->isVisible()) continue;
            ++shown;
            // The ids run from 1, so slot i must hold card i + 1. Checking each visible slot
            // catches a gap or a swap that the count alone would miss.
            EXPECT_EQ(item->getCardId(), i + 1);
            EXPECT_EQ(item->getText("_nodeName"), "P" + std::to_string(i + 1));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ArchivePrinceSelectPageTest, OnlyAReleaseInsideTheButtonReportsTheCardThroughThePage) {
    ArchivePrinceSelectPage* p = page();
    ASSERT_TRUE(p);
    p->setCardInfo(ids(3));
    // Slots count from 0, so slot 2 holds the third id, 3.
    ArchivePrinceSelectPageItem* item = p->getItem(2);
    engine::Ref* button = item->getObject("_selectPageButton");
    ASSERT_TRUE(button);
    item->btnEvent(button, PartsBase::kTouchUpInside); // no callback yet: nothing happens
    std::vector<long> clicked;
    // The items already exist by now, so the page has to reach them with a callback that arrives
    // late.
    p->setCallbackOnClicked([&](long id) { clicked.push_back(id); }); // set after the fill
    item->btnEvent(button, 1);                                        // touch down
    item->btnEvent(button, PartsBase::kTouchUpOutside);
    item->btnEvent(item->getObject("_nodeName"), PartsBase::kTouchUpInside); // not a button
    item->btnEvent(button, PartsBase::kTouchUpInside);
    // Four events follow the callback and only the last one counts. The release sent before the
    // callback was set is not made up for later.
    EXPECT_EQ(clicked, std::vector<long>{3});
}

TEST(ArchivePrinceSelectPageItemTest, LongNamesAreSqueezedIntoTheSlot) {
    // From 60 up the scale brings the name to a width of 42: 60 * 0.7 and 84 * 0.5 both give 42.
    // The widths 46 and 59 get a fixed 0.8, and 45.9 gives 0.
    struct Case {
        float width;
        float scale; // 0: the layout's own
    } cases[] = {{60.f, 0.7f}, {84.f, 0.5f}, {59.f, 0.8f}, {46.f, 0.8f}, {45.9f, 0.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ArchivePrinceSelectPageItem::nameScaleFor(c.width), c.scale) << c.width;
}

} // namespace
