// The medal exchange cell from its layout: the look an offer takes, the exchange side by the
// offer's state (exchangeable, waiting for the daily reset, not reached), the limit and the
// daily reset with the count moved up, a reused cell set up again, and the buttons: the
// exchange and the medal icon report the cell, the information popups need a top layer.
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"

#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using Cell = EventPuzzleMissionExchangeCell;

// Builds an offer with one detail, three of the given object, at a price of five of item 9400,
// with one of three exchanges used. It is returned by value, so a test can change its copy, for
// instance to a parcel or to an unlimited offer.
JewelExchangePrize prizeOf(int type, std::int64_t id, int status = 1) {
    JewelExchangePrize prize;
    prize.prizeId = 7;
    prize.changeableStatus = status;
    JewelExchangePrizeDetail detail;
    detail.objectType = static_cast<GameObjectType>(type);
    detail.objectId = id;
    detail.ammount = 3;
    prize.prizeDetailDtoList.push_back(detail);
    JewelExchangeNeed need;
    need.itemId = 9400;
    need.needNums = {5};
    prize.needItemList.push_back(need);
    prize.maxExchangeCount = 3;
    prize.exchangeCount = 1;
    return prize;
}

// Seeds the master rows the looks depend on. Cards 101 and 102 are both offered as object type 1
// and differ in enhance type, so the cell has to read the card's row to tell them apart.
class EventPuzzleMissionExchangeCellTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        MCard prince;
        prince.cardId = 101;
        prince.name = "Prince";
        prince.enhanceType = 0;
        MCardDao::updateEntity(prince);
        MCard fairy;
        fairy.cardId = 102;
        fairy.name = "Fairy";
        fairy.enhanceType = 1;
        MCardDao::updateEntity(fairy);
        MPrinceStyle style;
        style.princeStyleId = 501;
        // Ties the style to card 101, which is where the prince's name on a style offer comes
        // from.
        style.baseCardId = 101;
        style.styleName = "Style";
        MPrinceStyleDao::updateEntity(style);
    }
    // The scene holds the cell, so a pointer from here must not be used after removeFromParent().
    Cell* load() {
        auto* cell = dynamic_cast<Cell*>(PartsBase::loadUI(Cell::kLayout));
        addToScene(cell);
        return cell;
    }
};

TEST_F(EventPuzzleMissionExchangeCellTest, AnOfferTakesTheLookOfWhatItGives) {
    struct Case {
        const char* name;
        JewelExchangePrize prize;
        int dispType;
        const char* group;
        bool setInfo, frame;
    } cases[] = {
        {"a prince", prizeOf(1, 101), Cell::DISP_PRINCE, "node_prince", false, false},
        {"a card with an enhance type is a fairy", prizeOf(1, 102), Cell::DISP_FAIRY, "node_fairy", false,
         true},
        {"a style", prizeOf(15, 501), Cell::DISP_PRINCE, "node_prince", false, false},
        {"an item", prizeOf(7, 1), Cell::DISP_ITEM, "node_item", false, true},
        {"a parcel is a set whatever it holds",
         [] {
             // The parcel holds the same prince as the first case, so the item look can only come
             // from the parcel fields taking precedence over the content.
             JewelExchangePrize p = prizeOf(1, 101);
             p.parcelName = "Box";
             p.parcelImage = "box.png";
             return p;
         }(),
         Cell::DISP_ITEM, "node_item", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cell* cell = load();
        ASSERT_NE(cell, nullptr);
        cell->setupCell(c.prize);
        EXPECT_EQ(cell->getDispType(), c.dispType);
        // Checks all four groups and not just the expected one, so a group left visible beside it
        // fails as well.
        for (const char* group : {"node_prince", "node_memopi", "node_fairy", "node_item"})
            EXPECT_EQ(cell->getNodeVisible(group), std::string(group) == c.group) << group;
        EXPECT_EQ(cell->getNodeVisible("btn_set_info"), c.setInfo);
        EXPECT_EQ(cell->getNodeVisible("img_frame"), c.frame);
        cell->removeFromParent();
    }
    // A style draws on two rows: the name comes from base card 101, the detail line from style 501
    // itself.
    Cell* style = load();
    style->setupCell(prizeOf(15, 501));
    EXPECT_EQ(style->getText("txt_prince_name"), "Prince");
    EXPECT_EQ(style->getText("txt_short_detail"), "Style");
    EXPECT_TRUE(style->getNodeVisible("txt_suffix"));
    EXPECT_TRUE(style->getNodeVisible("imgLabStyle"));
    EXPECT_FALSE(style->getNodeVisible("node_attr"));
    // The suffix has to stand to the right of the name, whatever width the name takes.
    EXPECT_GT(style->getNodePositionX("txt_suffix"), style->getNodePositionX("txt_prince_name"));
    // The style's own picture, the one the exchange screen fetches, not its base card's.
    const std::string shown = style->getObject("img_prince")->getMissingArt();
    EXPECT_EQ(shown, PelmoraResourceUtil::getCardImagePath(501, 0));
}

// The server names a set's picture under images/ui/; a name reaching out of it loads nothing.
TEST_F(EventPuzzleMissionExchangeCellTest, ASetPictureIsReadOnlyUnderItsFolder) {
    // Puts a one-pixel picture into the texture cache under the full path, so the cell can find it
    // there without a file on disk. It returns null if the image cannot be built, which the
    // assertion below catches.
    auto seed = [](const std::string& key) {
        engine::Image image;
        const unsigned char pixel[] = {1, 2, 3, 255};
        return image.initWithRawData(pixel, 1, 1) ? engine::TextureCache::getInstance()->addImage(&image, key)
                                                  : nullptr;
    };
    engine::Texture2D* inside = seed("images/ui/box.png");
    // The key is exactly what joining the folder and the name gives, so a cell that merely joined
    // them would show this picture and fail the second case.
    engine::Texture2D* outside = seed("images/ui/../secret.png");
    ASSERT_TRUE(inside && outside);
    struct Case {
        const char* image;
        // The absolute name also ends in box.png: cutting a name down to its last part would show
        // the inside picture, which that case rules out.
        engine::Texture2D* expected; // null: none of the seeded pictures
    } cases[] = {{"box.png", inside}, {"../secret.png", nullptr}, {"/etc/box.png", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        JewelExchangePrize prize = prizeOf(7, 1);
        prize.parcelName = "Box";
        prize.parcelImage = c.image;
        Cell* cell = load();
        ASSERT_NE(cell, nullptr);
        cell->setupCell(prize);
        auto* sprite = dynamic_cast<engine::Sprite*>(cell->getObject("img_item"));
        ASSERT_NE(sprite, nullptr);
        engine::Texture2D* shown = sprite->getTexture();
        // A refused name need not leave the sprite without a texture, so it is compared with both
        // seeded pictures and not with null.
        if (c.expected) {
            EXPECT_EQ(shown, c.expected);
        } else {
            EXPECT_NE(shown, inside);
            EXPECT_NE(shown, outside);
        }
        // Refusing the picture does not change the look, which still follows from the parcel.
        EXPECT_EQ(cell->getDispType(), Cell::DISP_ITEM) << "still a set";
        cell->removeFromParent();
    }
    // The cache outlives the test, so the seeded entries are taken out again.
    for (const char* key : {"images/ui/box.png", "images/ui/../secret.png"})
        engine::TextureCache::getInstance()->removeTextureForKey(key);
}

TEST_F(EventPuzzleMissionExchangeCellTest, TheExchangeSideFollowsTheOfferState) {
    // Status 1 can be exchanged. Status 2 keeps the exchange side but disables its buttons and
    // shows the reset time. Statuses 0 and 3 swap that side for the not-achieved one, and there
    // the buttons still report enabled.
    struct Case {
        int status;
        bool active, changeEnabled, resetTime;
    } cases[] = {
        {1, true, true, false}, {2, true, false, true}, {0, false, true, false}, {3, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Cell* cell = load();
        // A prince offer, so the nodes read below are those ending in _prince; an item offer uses
        // its own set ending in _item.
        cell->setupCell(prizeOf(1, 101, c.status));
        EXPECT_EQ(cell->getNodeVisible("exchange_button_node_prince"), c.active);
        EXPECT_EQ(cell->getNodeVisible("not_achieved_node_prince"), !c.active);
        EXPECT_EQ(cell->getBtnEnable("btn_change_prince"), c.changeEnabled);
        EXPECT_EQ(cell->getBtnEnable("btn_prince_info"), c.changeEnabled);
        EXPECT_EQ(cell->getNodeVisible("node_reset_time_prince"), c.resetTime);
        // The price is a part of its own inside the cell, so its medal button has to be asked
        // there; it follows the exchange button.
        auto* price = dynamic_cast<PartsBase*>(cell->getObject("medal_necessary_prince"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getBtnEnable("medal_icon"), c.changeEnabled);
        // The picture is plain white whenever the exchange side shows, so waiting for the reset
        // does not tint it; an offer not reached does.
        const engine::Color3B colour = cell->getObject("img_prince")->getColor();
        EXPECT_EQ(colour == PartsBaseObj::_color3BWhite, c.active);
        cell->removeFromParent();
    }
}

TEST_F(EventPuzzleMissionExchangeCellTest, LimitsAndTheDailyResetOnAReusedCell) {
    Cell* cell = load();
    ASSERT_NE(cell, nullptr);
    // Read before the first setup, because a setup with a daily reset moves this node.
    const float y = cell->getNodePositionY("node_count_item");
    JewelExchangePrize prize = prizeOf(7, 1);
    prize.dayCountClearFlg = true;
    cell->setupCell(prize);
    EXPECT_TRUE(cell->getNodeVisible("node_remain_item"));
    EXPECT_FALSE(cell->getNodeVisible("txt_no_limit_item"));
    EXPECT_EQ(cell->getText("txt_count_item"), "1");
    EXPECT_EQ(cell->getText("txt_max_item"), "3");
    EXPECT_TRUE(cell->getNodeVisible("txt_reset_item"));
    // The reset line appears and the count makes room for it by moving up 6.
    EXPECT_FLOAT_EQ(cell->getNodePositionY("node_count_item"), y + 6);
    // The same cell for an unlimited offer without reset: the layout's place, no counts.
    prize.dayCountClearFlg = false;
    // A maximum of 0 means no limit.
    prize.maxExchangeCount = 0;
    prize.exchangeCount = 2;
    cell->setupCell(prize);
    EXPECT_FALSE(cell->getNodeVisible("node_remain_item"));
    EXPECT_TRUE(cell->getNodeVisible("txt_no_limit_item"));
    // The count is now 2, yet the text still reads 1 from the first setup: an unlimited offer
    // hides the counts and does not write them.
    EXPECT_EQ(cell->getText("txt_count_item"), "1");
    EXPECT_FALSE(cell->getNodeVisible("txt_reset_item"));
    // The place is set from the layout's position at each setup. If it were only ever added to,
    // the reused cell would still stand at y + 6 here.
    EXPECT_FLOAT_EQ(cell->getNodePositionY("node_count_item"), y);
}

TEST_F(EventPuzzleMissionExchangeCellTest, ButtonsReportTheCellAndPopupsNeedATopLayer) {
    Cell* cell = load();
    JewelExchangePrize prize = prizeOf(7, 1);
    // A parcel name makes this offer a set, the kind that shows the set information button.
    prize.parcelName = "Box";
    cell->setupCell(prize);
    Cell* exchanged = nullptr;
    Cell* medal = nullptr;
    cell->setCallbackExchange([&exchanged](Cell* c) { exchanged = c; });
    cell->setupCallbackMedalIcon([&medal](Cell* c) { medal = c; });
    // The sender is null, so the cell passed to the callback is the one that owns the handler and
    // is not derived from the button.
    cell->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(exchanged, cell);
    auto* price = dynamic_cast<PartsBase*>(cell->getObject("medal_necessary_item"));
    ASSERT_NE(price, nullptr);
    // Pressed on the nested price part, yet the callback receives the cell around it, so the cell
    // relays the part's event.
    price->invokeButtonEvent("medal_icon");
    EXPECT_EQ(medal, cell);

    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    cell->onClickedSetInfoButton(nullptr, PartsBase::kTouchUpInside);
    // Without a top layer the popup does not fall back to the running scene; the press simply
    // opens nothing.
    EXPECT_EQ(scene->getChildByName("popup_exchange_set_info"), nullptr);
    auto* top = PelmoraCoreLayer::create();
    addToScene(top);
    cell->setTopLayer(top);
    cell->onClickedSetInfoButton(nullptr, PartsBase::kTouchUpInside);
    engine::Node* popup = top->getChildByName("popup_exchange_set_info");
    ASSERT_NE(popup, nullptr);
    // The popup is added with the cell's own order constant, which decides how it stacks among the
    // layer's other children.
    EXPECT_EQ(popup->getLocalZOrder(), Cell::kPopupZOrder);
}

// The memory piece's information opens with the master's row, or with an empty one for a piece
// the master does not have yet; it needs a prize detail and a top layer.
TEST_F(EventPuzzleMissionExchangeCellTest, TheMemoryPieceInformationOpensForAnyPieceOfADetail) {
    // Only piece 600 gets a row, so 601 is the piece the master lacks.
    MMemoryPiece known;
    known.memoryPieceId = 600;
    known.name = "Known";
    MMemoryPieceDao::updateEntity(known);
    struct Case {
        const char* name;
        JewelExchangePrize prize;
        bool top, opens;
    } cases[] = {
        {"a piece of the master", prizeOf(16, 600), true, true},
        {"a piece the master lacks", prizeOf(16, 601), true, true},
        {"no detail",
         [] {
             // The piece's id is carried by the detail, so with the list emptied there is nothing
             // to look up and the press must return quietly.
             JewelExchangePrize p = prizeOf(16, 600);
             p.prizeDetailDtoList.clear();
             return p;
         }(),
         true, false},
        {"no top layer", prizeOf(16, 600), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cell* cell = load();
        ASSERT_NE(cell, nullptr);
        cell->setupCell(c.prize);
        // Created in every case, even where the cell is not given it, so the lookup below has a
        // layer to search and finds no popup there.
        auto* top = PelmoraCoreLayer::create();
        addToScene(top);
        if (c.top) cell->setTopLayer(top);
        cell->onClickedMemopiInfoButton(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(top->getChildByName("popup_memopi_detail") != nullptr, c.opens);
        top->removeFromParent();
        cell->removeFromParent();
    }
}

} // namespace
