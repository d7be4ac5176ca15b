// The jewel exchange's prize cells from their layouts: the exchange side of the base (counts
// and no-limit groups, daily reset, a prize exchanged out, the jewels needed, its own end),
// the buttons reported on release inside only, and what each cell kind adds by state.
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"

#include <gtest/gtest.h>

#include <ctime>

#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Both the need and the holding that prize() builds carry this id, so the cost and the held amount
// speak of the same jewel.
constexpr long long kJewel = 60001;

// Tests follow one pattern: store master rows in the DAO singletons, build a prize with prize(),
// load and fill a cell with cell(), then read its members back by their layout names. The prize
// config and the DAOs are global state, so rows and settings must be in place before cell() runs,
// and TearDown drops them.
class JewelExchangeCellsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // Expected texts are looked up with lang(), so the language table is read before a test
        // builds its first cell.
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        // Tests write held jewels, the day boundary and the exchange's end date into this
        // singleton; destroying it keeps them out of the next test.
        ConfigJewelExchangeTop::destroyInstance();
        // Rows stored by one test would otherwise be found by the next, for example an owned style
        // or a card under a reused id. The base TearDown comes last, the reverse of SetUp.
        for (auto destroy : {&MAppConfigDao::destroyInstance, &MCardDao::destroyInstance,
                             &MPrinceStyleDao::destroyInstance, &TUserPrinceStyleDao::destroyInstance,
                             &MMemoryPieceDao::destroyInstance, &MHideoutClothesGroupDao::destroyInstance})
            destroy();
        PartsTest::TearDown();
    }
    // A prize of one reward that costs `cost` of the jewel, with `held` of it held.
    static JewelExchangePrize prize(int status, int type, long long id, int cost = 10, int held = 10) {
        JewelExchangePrize p;
        p.changeableStatus = status;
        JewelExchangePrizeDetail d;
        // Tests pass the reward kind as a plain number; in this file 1 goes with the ring cell, 15
        // with the style cell, 16 with the memory piece cell, and 2 and 26 with the item cell.
        d.objectType = static_cast<GameObjectType>(type);
        d.objectId = id;
        d.ammount = 1;
        p.prizeDetailDtoList.push_back(d);
        JewelExchangeNeed need;
        need.itemId = kJewel;
        // The list has a single entry, and it still applies to later exchanges: a prize with
        // exchangeCount 3 and cost 50 is expected to show "/50".
        need.needNums = {cost};
        p.needItemList.push_back(need);
        JewelInfo jewel;
        jewel.itemId = kJewel;
        jewel.num = held;
        // This replaces the whole held list in the shared config but leaves its other fields, such
        // as dateBoundaryMinute and showEndDate, as the test set them. A later prize() call
        // overwrites the holding, so set a cell up before building the next prize.
        ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.itemList = {jewel};
        return p;
    }
    // Changes to the prize must be made before this call, because the display is built here once.
    // Returns null when the layout does not load as T.
    template <class T> T* cell(const char* layout, const JewelExchangePrize& p) {
        T* c = load<T>(layout);
        if (!c) return nullptr;
        // setupDispInfo() takes no argument and works from the prize set here, so the order
        // matters.
        c->setPrizeData(p);
        c->setupDispInfo();
        return c;
    }
    // Gives false for a button that is off, and also for a member that is missing or is no
    // ControlButton.
    static bool enabled(PartsBaseObj& part, const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(part.getObject(member));
        return button && button->isEnabled();
    }
    // A picture only the cache holds, under exactly that key.
    static engine::Texture2D* seed(const std::string& key) {
        // One pixel is enough, because tests compare texture pointers and not picture contents.
        engine::Image image;
        const unsigned char pixel[] = {1, 2, 3, 255};
        if (!image.initWithRawData(pixel, 1, 1)) return nullptr;
        // The key is stored as given, even with ".." in it. The returned pointer is borrowed from
        // the cache and is meant for comparison while the entry stays there.
        return engine::TextureCache::getInstance()->addImage(&image, key);
    }
    // Null covers a missing member, a member that is no sprite, and a sprite without a texture.
    static engine::Texture2D* picture(PartsBaseObj& part, const char* member) {
        auto* sprite = dynamic_cast<engine::Sprite*>(part.getObject(member));
        return sprite ? sprite->getTexture() : nullptr;
    }
    // The member must exist, as its colour is read without a null check.
    static bool colored(PartsBaseObj& part, const char* member, const engine::Color3B& c) {
        return part.getObject(member)->getColor() == c;
    }
};

TEST_F(JewelExchangeCellsTest, TheCountShowsTheLimitUnlessThereIsNoneOrTheCategoryIsANoLimitGroup) {
    struct Case {
        const char* what;
        // A comma-separated list of groups. Group 123 covers category 1234 while 124 does not, and
        // pieces such as "x" or an empty one are passed over without stopping the search.
        const char* groups; // app-config 154
        // A max of 0 means no limit, whatever the groups say.
        int categoryId, max;
        bool noLimit;
        std::string noLimitText; // empty: the layout's own
    } cases[] = {
        {"a limit", "", 1234, 5, false, ""},
        {"no limit", "", 1234, 0, true, "no limit"},
        {"a no-limit group", "7,x,123", 1234, 5, true, "10528"},
        {"a no-limit group after an empty piece", "7,,123", 1234, 5, true, "10528"},
        {"another group", "7,124", 1234, 5, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the groups stored by the previous case before this case's list is written.
        MAppConfigDao::destroyInstance();
        appConfig("cn_ten_years_prince_exchange_limit_time", c.groups);
        JewelExchangePrize p = prize(1, 2, 100);
        p.categoryId = c.categoryId;
        p.maxExchangeCount = c.max;
        p.exchangeCount = 2;
        auto* item = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(shown(*item, "_txtNoLimit"), c.noLimit);
        EXPECT_EQ(shown(*item, "_nodeExchangeCount"), !c.noLimit);
        // "10528" in the table is a text id, not the text itself; its placeholder takes 2, the
        // exchangeCount set above. A plain no-limit prize keeps the layout's wording, and a
        // limited one shows count and max in two labels, read here as "2/5".
        if (c.noLimitText == "10528")
            EXPECT_EQ(text(*item, "_txtNoLimit"), PelmoraFormat::format(lang("10528"), 2));
        else if (c.noLimit)
            EXPECT_EQ(text(*item, "_txtNoLimit"), c.noLimitText);
        else
            EXPECT_EQ(text(*item, "_exchangeCount") + "/" + text(*item, "_exchangeMax"), "2/5");
    }
}

TEST_F(JewelExchangeCellsTest, APrizeExchangedOutWhileShortIsTintedOffAndTellsTheNextReset) {
    // The day boundary is in minutes after midnight: 270 / 60 = 4 and 270 % 60 = 30, so the daily
    // reset text below is expected to say 4 and 30.
    ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.dateBoundaryMinute = 270;
    // Status 2 is exchanged out; the cost of 50 against 20 held makes the prize unaffordable as
    // well.
    JewelExchangePrize p = prize(2, 2, 100, 50, 20);
    p.dayCountClearFlg = true;
    p.countVisibleFlg = true;
    p.exchangeCount = 3;
    auto* c = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(enabled(*c, "_btnExchange"));
    EXPECT_TRUE(colored(*c, "_btnExchange", PartsBaseObj::_color3BBtnDisable));
    EXPECT_EQ(text(*c, "_txtResetEveryday"), PelmoraFormat::format(lang("02117"), 4, 30));
    EXPECT_NE(text(*c, "_txtResetTime"), "");
    // The title names the coming exchange: three are done, so the number is 3 + 1 = 4.
    EXPECT_EQ(text(*c, "_needJewelTitle"), PelmoraFormat::format(lang("02855"), 4));
    auto* first = dynamic_cast<JewelNecessary*>(c->getObject("_necessary0"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(enabled(*first, "_imgIcon"));
    EXPECT_EQ(text(*first, "_needCount"), "/50");
    EXPECT_FALSE(enabled(*c, "_btnInfo"));

    // Exchangeable and affordable: untinted, on, no reset time, no own end.
    JewelExchangePrize open = prize(1, 2, 100, 10, 20);
    // Without needs, the first indicator is hidden and the title changes from the numbered text to
    // the plain one.
    open.needItemList.clear();
    auto* d = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, open);
    EXPECT_TRUE(enabled(*d, "_btnExchange"));
    EXPECT_FALSE(colored(*d, "_btnExchange", PartsBaseObj::_color3BBtnDisable));
    EXPECT_EQ(text(*d, "_txtResetTime"), "");
    EXPECT_FALSE(shown(*d, "_necessary0")) << "no need, no indicator";
    EXPECT_FALSE(shown(*d, "node_end_date"));
    EXPECT_EQ(text(*d, "_needJewelTitle"), lang("02856"));
}

// A prize that ends before the exchange shows its own end (month, day, weekday, hour, minute);
// one ending with the exchange, or later, or with no end date, shows none, and so does a text
// that does not read whole as a date.
TEST_F(JewelExchangeCellsTest, APrizeEndingBeforeTheExchangeShowsItsOwnEnd) {
    std::tm shownEnd{};
    // std::tm counts years from 1900 and months from 0, so 126 and 5 make June 2026, and the
    // exchange ends on 2026-06-30 at 23:59:00.
    shownEnd.tm_year = 126;
    shownEnd.tm_mon = 5;
    shownEnd.tm_mday = 30;
    shownEnd.tm_hour = 23;
    shownEnd.tm_min = 59;
    // A negative value lets mktime work out daylight saving time; the call also fills in the
    // weekday and normalises the fields in place.
    shownEnd.tm_isdst = -1;
    std::mktime(&shownEnd);
    ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.showEndDate = shownEnd;
    // The second row equals the exchange's end to the second and shows nothing, so the comparison
    // is strict. The last five rows fail as dates: empty, wrong separators, no time part, trailing
    // words, and no date at all.
    struct Case {
        const char* end;
        bool shown;
    } cases[] = {{"2026-06-15 12:05:00", true},           {"2026-06-30 23:59:00", false},
                 {"2026-07-01 00:00:00", false},          {"", false},
                 {"2026/06/15 12:05:00", false},          {"2026-06-15", false},
                 {"2026-06-15 12:05:00 and more", false}, {"abc", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        JewelExchangePrize p = prize(1, 2, 100, 10, 20);
        p.exchangeEndDate = c.end;
        auto* cellShown = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
        ASSERT_NE(cellShown, nullptr);
        EXPECT_EQ(shown(*cellShown, "node_end_date"), c.shown);
        if (c.shown) {
            // 15 June 2026 is a Monday, index 1 when Sunday is 0. The month is printed as 6, not
            // as tm's 5, and text 02857 is appended after the formatted date.
            EXPECT_EQ(text(*cellShown, "txt_end_date"),
                      PelmoraFormat::format(lang("02846"), 6, 15, DateUtil::getWeekDayByIndex(1), 12, 5) +
                          lang("02857"));
        }
    }
}

TEST_F(JewelExchangeCellsTest, ButtonsReportTheCellOnReleaseInsideOnly) {
    auto* c = cell<JewelExchangeRingCell>(JewelExchangeRingCell::kLayout, prize(1, 1, 20001));
    ASSERT_NE(c, nullptr);
    std::vector<std::string> got;
    // The pointer handed over is compared with the cell, so reporting some other cell would record
    // "?" and fail the final comparison.
    c->setCallbackOnExchange([&](JewelExchangeCellBase* p) { got.push_back(p == c ? "exchange" : "?"); });
    c->setCallbackOnPrinceDetail([&](JewelExchangeCellBase*) { got.push_back("detail"); });
    // Handlers are called directly with the touch event, so no real touch is needed. This release
    // outside must leave no entry, which the exact list below confirms.
    c->onClickedExchange(nullptr, PartsBase::kTouchUpOutside);
    c->onClickedVoice(nullptr, PartsBase::kTouchUpInside); // no callback: nothing
    c->onClickedExchange(nullptr, PartsBase::kTouchUpInside);
    c->onClickedPrinceDetail(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(got, (std::vector<std::string>{"exchange", "detail"}));
    std::vector<JewelNecessary*> icons;
    // The callback is set after cell() has already filled the indicators, and a click on the first
    // indicator must still reach it through the cell.
    c->setCallbackOnJewelIcon([&](JewelNecessary* n) { icons.push_back(n); });
    auto* first = dynamic_cast<JewelNecessary*>(c->getObject("_necessary0"));
    ASSERT_NE(first, nullptr);
    first->onClickedJewelIcon(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(icons, std::vector<JewelNecessary*>{first});
}

TEST_F(JewelExchangeCellsTest, APrinceIsGreyUntilReleasedAndItsDetailOffOnceExchangedOut) {
    MCard card;
    card.cardId = 20001;
    card.name = "Prince";
    card.shortDetail = "short";
    MCardDao::updateEntity(card);
    struct Case {
        // Status 0 is not yet released, 1 exchangeable and 2 exchanged out. Grey belongs to 0
        // alone, while the detail button goes off at 2 alone.
        int status;
        bool gray, detail;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        auto* c = cell<JewelExchangeRingCell>(JewelExchangeRingCell::kLayout, prize(k.status, 1, 20001));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(colored(*c, "_prince", PartsBaseObj::_color3BGray), k.gray);
        EXPECT_EQ(enabled(*c, "_btnPrinceDetail"), k.detail);
        EXPECT_EQ(text(*c, "_name"), "Prince");
        EXPECT_EQ(text(*c, "_shortDetail"), "short");
        // Exactly one node sits between the picture and _nodePrince.
        EXPECT_EQ(c->getObject("_prince")->getParent()->getParent(), c->getObject("_nodePrince"))
            << "clipped inside its node";
    }
}

TEST_F(JewelExchangeCellsTest, AStyleAlreadyOwnedLooksOwnedButStaysExchangeable) {
    MPrinceStyle style;
    style.princeStyleId = 801;
    style.baseCardId = 20001;
    style.styleName = "Style";
    MPrinceStyleDao::updateEntity(style);
    TUserPrinceStyle owned;
    // Ownership is per account, so the row must carry the fixture's own account id.
    owned.accountId = scoremodetest::kMe;
    owned.princeStyleId = 801;
    TUserPrinceStyleDao::updateEntity(owned);
    auto* c = cell<JewelExchangeStyleCell>(JewelExchangeStyleCell::kLayout, prize(1, 15, 801));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(text(*c, "_txtExchange"), lang("02123"));
    EXPECT_TRUE(colored(*c, "_txtExchange", PartsBaseObj::_color3BBtnDisable));
    // Owning the style changes only the wording and its tint; the button follows the prize status,
    // which is 1 here.
    EXPECT_TRUE(enabled(*c, "_btnExchange"));
    EXPECT_EQ(text(*c, "_shortDetail"), "Style");
    // Not owned: the layout's own text.
    auto* other = cell<JewelExchangeStyleCell>(JewelExchangeStyleCell::kLayout, prize(1, 15, 802));
    EXPECT_EQ(text(*other, "_txtExchange"), "exchange");
}

TEST_F(JewelExchangeCellsTest, AMemoryPieceNameGoesToItsLayoutsLabelByRarity) {
    // Rarity 3 goes with the icon layout and 4 with the full one. Both passes reuse id 70001, so
    // the row is updated before the matching layout is loaded.
    for (int rare : {3, 4}) {
        SCOPED_TRACE(rare);
        MMemoryPiece piece;
        piece.memoryPieceId = 70001;
        piece.name = "Piece";
        piece.rare = static_cast<MemoryPieceRarityType>(rare);
        MMemoryPieceDao::updateEntity(piece);
        const char* layout =
            rare > 3 ? JewelExchangeMemopiCell::kLayout : JewelExchangeMemopiCell::kIconLayout;
        auto* c = cell<JewelExchangeMemopiCell>(layout, prize(2, 16, 70001));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(text(*c, "_name"), "Piece");
        EXPECT_TRUE(shown(*c, "_name"));
        EXPECT_FALSE(enabled(*c, "_btnInfo"));
    }
    // A prize without a reward is left with the base's side only.
    JewelExchangePrize empty = prize(1, 16, 70001);
    // Setup must get through an empty reward list without reading a first entry; reaching the
    // non-null check is the whole test.
    empty.prizeDetailDtoList.clear();
    EXPECT_NE(cell<JewelExchangeMemopiCell>(JewelExchangeMemopiCell::kLayout, empty), nullptr);
}

TEST_F(JewelExchangeCellsTest, ASetContentLineShowsCountAndUnitTogether) {
    JewelExchangeSetContentCell* row = JewelExchangeSetContentCell::createNode();
    ASSERT_NE(row, nullptr);
    // Holds a reference for the whole test, since the row is otherwise used through a raw pointer.
    engine::RefPtr<JewelExchangeSetContentCell> keep(row);
    JewelExchangeSetSummaryInfo info;
    info.name = "Gold";
    info.num = 12;
    row->setDispData(info);
    EXPECT_EQ(text(*row, "txt_itemName"), "Gold");
    EXPECT_EQ(text(*row, "txt_itemCount"), "12");
    // The unit joins the number in the same label with no space. The same row is filled again, so
    // the second call must replace "12" and not add to it.
    info.unit = "个";
    row->setDispData(info);
    EXPECT_EQ(text(*row, "txt_itemCount"), "12个");
}

TEST_F(JewelExchangeCellsTest, AClothesPrizeShowsItsGroupThroughTheHideoutTile) {
    MHideoutClothesGroup g;
    g.hideoutClothesGroupId = 5;
    g.displayClothesName = "Coat";
    g.clothesImageId = "clothes_1.png";
    MHideoutClothesGroupDao::updateEntity(g);
    // A parcel name takes precedence over the group's display name; when it is empty the name
    // falls back to "Coat". The tile and its group id are the same either way.
    for (const char* parcel : {"", "Parcel"}) {
        SCOPED_TRACE(parcel);
        JewelExchangePrize p = prize(1, 26, 5);
        p.parcelName = parcel;
        p.parcelImage = "parcel_1.png";
        auto* c = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
        ASSERT_NE(c, nullptr);
        auto* tile = dynamic_cast<HideoutClothesTableViewItem*>(c->getObject("hideout_cloth_item"));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isVisible());
        ASSERT_NE(tile->getData(), nullptr);
        EXPECT_EQ(tile->getData()->hideoutClothesGroupId, 5);
        // The tile stands in for the item's own icon, so the two are not shown together.
        EXPECT_FALSE(shown(*c, "_icon"));
        EXPECT_EQ(text(*c, "_name"), *parcel ? "Parcel" : "Coat");
    }
}

TEST_F(JewelExchangeCellsTest, AClothesPrizeTakesTheStatusAndTheHiddenInformationLikeAnyItem) {
    MHideoutClothesGroup g;
    g.hideoutClothesGroupId = 5;
    g.displayClothesName = "Coat";
    MHideoutClothesGroupDao::updateEntity(g);
    struct Case {
        const char* parcel;
        int status;
        // Two independent rules meet here: the hide flag decides visibility and the status decides
        // whether the button is on. In the third row the button is therefore hidden yet still
        // enabled.
        bool forceHide, infoShown, infoEnabled;
    } cases[] = {
        {"Parcel", 1, false, true, true},
        {"Parcel", 2, false, true, false},
        {"Parcel", 1, true, false, true},
        {"", 2, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.parcel) + " status " + std::to_string(k.status) +
                     (k.forceHide ? " hidden" : ""));
        JewelExchangePrize p = prize(k.status, 26, 5);
        p.parcelName = k.parcel;
        p.forceHideInformationFlg = k.forceHide;
        auto* c = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
        ASSERT_NE(c, nullptr);
        // Visibility is compared only for prizes with a parcel name; without one, only the enabled
        // state is checked.
        if (*k.parcel) {
            EXPECT_EQ(shown(*c, "_btnInfo"), k.infoShown);
        }
        EXPECT_EQ(enabled(*c, "_btnInfo"), k.infoEnabled);
    }
}

TEST_F(JewelExchangeCellsTest, AParcelPictureIsReadOnlyUnderItsFolder) {
    MHideoutClothesGroup g;
    g.hideoutClothesGroupId = 5;
    MHideoutClothesGroupDao::updateEntity(g);
    // Item pictures are looked up under "images/ui/" plus the given name, while a clothes prize
    // gives its path whole. Each refused name is seeded under the key such a lookup would form, so
    // a cell that accepted it would find the picture and fail the test.
    engine::Texture2D* inside = seed("images/ui/parcel_1.png");
    engine::Texture2D* outside = seed("images/ui/../secret.png");
    engine::Texture2D* clothesInside = seed("images/clothes/parcel_2.png");
    engine::Texture2D* clothesOutside = seed("../secret.png");
    ASSERT_TRUE(inside && outside && clothesInside && clothesOutside);
    struct Case {
        int type;
        const char* image;
        const char* member;
        engine::Texture2D* expected; // null: not the seeded picture
        engine::Texture2D* refused;
    } cases[] = {
        {2, "parcel_1.png", "_icon", inside, nullptr},
        {2, "../secret.png", "_icon", nullptr, outside},
        {26, "images/clothes/parcel_2.png", "_clothesImage", clothesInside, nullptr},
        {26, "../secret.png", "_clothesImage", nullptr, clothesOutside},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.image);
        // A clothes prize needs the id of the group stored above; the plain item uses 100.
        JewelExchangePrize p = prize(1, k.type, k.type == 26 ? 5 : 100);
        p.parcelName = "Set";
        p.parcelImage = k.image;
        auto* c = cell<JewelExchangeItemCell>(JewelExchangeItemCell::kLayout, p);
        ASSERT_NE(c, nullptr);
        PartsBaseObj* holder = c;
        // For clothes the picture belongs to the hideout tile inside the cell, so the member is
        // looked up there.
        if (k.type == 26) holder = dynamic_cast<PartsBaseObj*>(c->getObject("hideout_cloth_item"));
        ASSERT_NE(holder, nullptr);
        if (k.expected) {
            EXPECT_EQ(picture(*holder, k.member), k.expected);
        }
        if (k.refused) {
            EXPECT_NE(picture(*holder, k.member), k.refused);
        }
        // A refused picture does not cost the prize its name.
        EXPECT_EQ(text(*c, "_name"), "Set");
    }
    // The texture cache is shared beyond this test, so the seeded keys are removed to keep later
    // lookups from finding them.
    for (const char* key : {"images/ui/parcel_1.png", "images/ui/../secret.png",
                            "images/clothes/parcel_2.png", "../secret.png"})
        engine::TextureCache::getInstance()->removeTextureForKey(key);
}

} // namespace
