// The home limited-sale popup from the app's layout: which slots show the gifts, the price on
// the yes button, the countdown's units, and that only "btn_close" closes it.
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Gives each test a small language file and a standing clock, plus helpers that build an offer,
// open the popup with it and read its nodes back. The expected countdown texts are made of the
// language lines written in SetUp, so the two must change together.
class CN_topShopLimitSaleTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile, "10398=last\n10403=d\n10404=h\n10405=m\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary directory comes first, so its language file is found ahead of one in the
        // resources. Both the file and the paths must be in place before readLanguageFile.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        TimeSyncLogic::getInstance()->resetForTesting();
        // A clock that stands still: the countdown's boundaries are exact to the second, and a
        // loaded machine must not move them between the offer and its text.
        const std::int64_t fixedMs = TimeSyncLogic::getInstance()->getSyncedUnixTime() * 1000;
        // The clock works in milliseconds, hence the factor of 1000 above. The lambda holds its
        // own copy of the value, since it is called long after SetUp has returned.
        TimeSyncLogic::setDeviceClockForTesting([fixedMs] { return fixedMs; });
        // Read again once the clock stands, so that the offers' dates and the popup's countdown
        // start from the same second.
        now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    }
    void TearDown() override {
        // Takes the standing clock away, as it would otherwise stay set for tests of other
        // fixtures.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // The milliseconds and the zone are fixed text put behind the formatted time; they are not
    // worked out from t.
    static std::string at(std::int64_t t) { return DateUtil::format("%Y-%m-%d %H:%M:%S", t) + ".000+0800"; }
    // The count is passed as text, which lets a test hand in one that is not a number.
    static ValueMap gift(const char* image, const char* count) {
        return ValueMap{{"images", Value(image)},
                        {"giftName", Value("G")},
                        {"giftNum", Value(count)},
                        {"giftType", Value(2)}};
    }
    // Builds the map the popup is shown with. Takes 0 to 4 gifts: the counts array has four
    // entries, and a larger number would read past its end.
    ValueMap offer(int gifts, std::int64_t start, std::int64_t end) {
        ValueVector list;
        const char* counts[] = {"3", "12", "abc", "1"};
        for (int i = 0; i < gifts; ++i)
            list.push_back(Value(gift("g.png", counts[i])));
        return ValueMap{{"flag", Value(true)},
                        {"startDate", Value(at(start))},
                        {"endDate", Value(at(end))},
                        {"packGiftMsgDto", Value(list)},
                        {"sendPaymentDto", Value(ValueMap{{"amount", Value(6)}})}};
    }
    // Opens a popup in the scene and runs one frame before handing it back. It returns a value, so
    // it can't use ASSERT; it records the failure and returns null, and the callers assert on
    // that.
    CN_topShopLimitSale* open(const ValueMap& map) {
        auto* popup = CN_topShopLimitSale::createPopup();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->showShopLimitPopup(scene, map);
        popup->open();
        frames(1);
        return popup;
    }
    std::string text(CN_topShopLimitSale* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // Looks at the node's own flag only: a hidden parent is not noticed, and a missing node counts
    // as not shown.
    bool shown(CN_topShopLimitSale* popup, const char* member) {
        engine::Node* node = popup->getObject(member);
        return node && node->isVisible();
    }
    // Sends a real touch, so the button must be where a touch can reach it. A node's position is
    // in its parent's space, so the parent does the conversion. Each tap takes a new touch id, and
    // the frame lets its effects run before the test looks.
    void tap(engine::Node* node) {
        const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
        engine::input::touchBegan(touchId, p.x, p.y);
        engine::input::touchEnded(touchId, p.x, p.y);
        ++touchId;
        frames(1);
    }

    testsupport::TempDir tmp{"pelmora-cn-sale"};
    std::int64_t now = 0;
    int touchId = 1;
};

TEST_F(CN_topShopLimitSaleTest, TheGiftsTakeTheSlotsOfTheirCount) {
    // One gift takes the middle slot, two take the outer ones, three take all. Gifts keep the
    // order of the offer, so with two the second gift's "x12" stands in the third slot.
    const struct {
        int gifts;
        bool slots[3];
        const char* counts[3];
    } cases[] = {
        {1, {false, true, false}, {"", "x3", ""}},
        {2, {true, false, true}, {"x3", "", "x12"}},
        // A count that is not a number shows as 0.
        {3, {true, true, true}, {"x3", "x12", "x0"}},
    };
    const char* pictures[] = {"img_item", "img_item1", "img_item2"};
    const char* counts[] = {"item1text", "item2text", "item3text"};
    for (const auto& c : cases) {
        CN_topShopLimitSale* popup = open(offer(c.gifts, now - 60, now + 3600));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testsupport::TestAccess::giftsOf(*popup).size(), static_cast<std::size_t>(c.gifts));
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(shown(popup, pictures[slot]), c.slots[slot]) << c.gifts << " gifts, slot " << slot;
            EXPECT_EQ(shown(popup, counts[slot]), c.slots[slot]) << c.gifts << " gifts, slot " << slot;
            // The text of a hidden slot is not compared; the empty strings in the table are only
            // fillers.
            if (c.slots[slot]) {
                EXPECT_EQ(text(popup, counts[slot]), c.counts[slot]);
            }
        }
        EXPECT_EQ(text(popup, "txtyes"), "6元购买");
        // Closed in each round, so the popups don't pile up in the scene.
        popup->closeBase();
    }
    // Four gifts: the layout's slots stay as they are, and so does the price.
    CN_topShopLimitSale* popup = open(offer(4, now - 60, now + 3600));
    ASSERT_NE(popup, nullptr);
    for (const char* member : pictures)
        EXPECT_TRUE(shown(popup, member));
    EXPECT_EQ(text(popup, "txtyes"), "");
}

// Its two handler names, as the layout writes them; any other name is the popup base's.
TEST_F(CN_topShopLimitSaleTest, OnlyItsOwnHandlerNamesResolve) {
    CN_topShopLimitSale* popup = open(offer(1, now - 60, now + 3600));
    ASSERT_NE(popup, nullptr);
    // The name must match in full: "btnEvent:" resolves, and the same word without its colon does
    // not.
    const struct {
        const char* name;
        bool own;
    } cases[] = {{"onClickedYes", true}, {"btnEvent:", true}, {"btnEvent", false}, {"onClickedNo", false}};
    for (const auto& c : cases)
        EXPECT_EQ(popup->onResolveCCBCCControlSelector(popup, c.name) != nullptr, c.own) << c.name;
    popup->closeBase();
}

// A plain relative name is put under "images/ui/", subfolders included. A name that climbs out
// with "..", an absolute path and an empty name all leave the layout's own picture in place.
TEST_F(CN_topShopLimitSaleTest, AGiftPictureIsReadOnlyUnderItsOwnFolder) {
    struct Case {
        const char* name;
        const char* read; // the picture asked for, or the layout's own ("img_item1") when none is
    };
    const Case cases[] = {{"g.png", "images/ui/g.png"},
                          {"sale/g.png", "images/ui/sale/g.png"},
                          {"../../pelmora/data/secret.png", "img_item1"},
                          {"/etc/passwd", "img_item1"},
                          {"", "img_item1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap map = offer(0, now - 60, now + 3600);
        // Replaces the empty list with one gift whose picture name the case chooses. A single gift
        // takes the middle slot, hence "img_item1" and "item2text" below.
        map["packGiftMsgDto"] = Value(ValueVector{Value(gift(c.name, "2"))});
        CN_topShopLimitSale* popup = open(map);
        ASSERT_NE(popup, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(popup->getObject("img_item1"));
        ASSERT_NE(sprite, nullptr);
        // The sprite reports the picture it was asked for and did not find, so the path can be
        // checked without any picture files.
        EXPECT_EQ(sprite->getMissingArt(), c.read);
        EXPECT_EQ(text(popup, "item2text"), "x2") << "the count shows either way";
        popup->closeBase();
    }
}

TEST_F(CN_topShopLimitSaleTest, TheCountdownNamesDaysHoursMinutesThenTheLastMinute) {
    // The countdown shows the largest whole unit, rounded down: 47 hours are 1 day and 23 hours,
    // so "1d", and 61 seconds give "1m". Exactly 24 hours and exactly 60 minutes already belong to
    // the larger unit. With 30 seconds left no number is shown, only the language line.
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {
        {47 * 3600, "1d"}, {24 * 3600, "1d"}, {90 * 60, "1h"}, {60 * 60, "1h"},
        {59 * 60, "59m"},  {61, "1m"},        {30, "last"},
    };
    for (const auto& c : cases) {
        CN_topShopLimitSale* popup = open(offer(1, now - 60, now + c.left));
        ASSERT_NE(popup, nullptr);
        // Gives the countdown time to write its text. The clock stands still, so 61 seconds left
        // are still 61 afterwards.
        seconds(0.2f);
        EXPECT_EQ(text(popup, "txt_time1"), c.text) << c.left;
        popup->closeBase();
    }
    // Not begun yet: the layout's text stays.
    CN_topShopLimitSale* popup = open(offer(1, now + 600, now + 3600));
    ASSERT_NE(popup, nullptr);
    seconds(0.2f);
    EXPECT_EQ(text(popup, "txt_time1"), "");
}

TEST_F(CN_topShopLimitSaleTest, YesAndTheBackKeyLeaveItOpenOnlyCloseClosesIt) {
    CN_topShopLimitSale* popup = open(offer(2, now - 60, now + 3600));
    ASSERT_NE(popup, nullptr);
    int yes = 0;
    popup->setYesCallback([&yes] { ++yes; });
    tap(popup->getChildByName("base")->getChildByName("btn_yes"));
    EXPECT_EQ(yes, 1);
    popup->execBackKey();
    frames(1);
    EXPECT_EQ(popup->getParent(), scene) << "still open";
    // Keeps the popup alive past its closing; without this reference the getParent call below
    // could read a freed object.
    engine::RefPtr<CN_topShopLimitSale> kept(popup);
    tap(popup->getChildByName("base")->getChildByName("btn_close"));
    EXPECT_EQ(kept->getParent(), nullptr);
    // Still 1: closing does not count as a yes.
    EXPECT_EQ(yes, 1);
}

TEST_F(CN_topShopLimitSaleTest, TheHomeNoticeOpensItAndItsYesMarksThePurchase) {
    // The purchase mark is kept in the user options, so it is cleared here and again at the end. A
    // mark left set would make the check after the yes hold without the press.
    engine::UserDefault::getInstance()->setBoolForKey(myPageShopSale::kSaleKey, false);
    auto* sale = dynamic_cast<myPageShopSale*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageShopSale"));
    ASSERT_NE(sale, nullptr);
    sale->setPosition(engine::Vec2(100, 100));
    scene->addChild(sale);
    sale->setDispData(offer(1, now - 60, now + 3600));
    sale->setupNotify(true, "");
    frames(1);
    // The touch goes to the notice's own position, which setPosition has put at a known spot.
    const engine::Vec2 p = scene->convertToWorldSpace(sale->getPosition());
    engine::input::touchBegan(1, p.x, p.y);
    engine::input::touchEnded(1, p.x, p.y);
    frames(1);
    // Opened this way the popup is a child of the notice, not of the scene, and is found by its
    // name.
    auto* popup = dynamic_cast<CN_topShopLimitSale*>(sale->getChildByName("pelmora-cn-shoptopsale"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), CN_topShopLimitSale::kZOrder);
    tap(popup->getChildByName("base")->getChildByName("btn_yes"));
    // The test sets no yes callback, so the mark can only come from what the notice itself hooked
    // up.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(myPageShopSale::kSaleKey, false));
    sale->closeTopShopLimitSaleBase();
    frames(1);
    EXPECT_EQ(sale->getChildByName("pelmora-cn-shoptopsale"), nullptr);
    engine::UserDefault::getInstance()->setBoolForKey(myPageShopSale::kSaleKey, false);
}

// The popup closed by its own button is gone: the notice's close then does nothing, and the
// next popup opened from the notice is the one it closes.
TEST_F(CN_topShopLimitSaleTest, TheNoticeClosesOnlyThePopupStillOpen) {
    auto* sale = dynamic_cast<myPageShopSale*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageShopSale"));
    ASSERT_NE(sale, nullptr);
    sale->setPosition(engine::Vec2(100, 100));
    scene->addChild(sale);
    sale->setDispData(offer(1, now - 60, now + 3600));
    sale->setupNotify(true, "");
    frames(1);
    const engine::Vec2 p = scene->convertToWorldSpace(sale->getPosition());
    // Taps the notice and gives the popup found under it, or null when the tap opened none.
    auto openFromNotice = [&] {
        engine::input::touchBegan(1, p.x, p.y);
        engine::input::touchEnded(1, p.x, p.y);
        frames(1);
        return dynamic_cast<CN_topShopLimitSale*>(sale->getChildByName("pelmora-cn-shoptopsale"));
    };
    CN_topShopLimitSale* first = openFromNotice();
    ASSERT_NE(first, nullptr);
    tap(first->getChildByName("base")->getChildByName("btn_close"));
    frames(2); // the closed popup is freed
    EXPECT_EQ(sale->getChildByName("pelmora-cn-shoptopsale"), nullptr);
    // By now the notice must have let go of the first popup: a pointer kept to it would lead to a
    // freed object here.
    sale->closeTopShopLimitSaleBase(); // nothing open: nothing to close
    frames(1);
    CN_topShopLimitSale* second = openFromNotice();
    ASSERT_NE(second, nullptr);
    // The second popup is closed through the notice, which shows that the first one's own closing
    // did not leave the notice stuck.
    sale->closeTopShopLimitSaleBase();
    frames(1);
    EXPECT_EQ(sale->getChildByName("pelmora-cn-shoptopsale"), nullptr);
}

} // namespace
