/*
 * Builds event gacha rows of up to three entries (normal, sequence and complete draw), loads the
 * cell with them and checks what its buttons, labels, tabs and paging dots do. The helpers make
 * reply-shaped entries, the fixture stores matching gachas 4101 to 4103, and makeCell wires up the
 * callbacks that record a hand-off or a full box. Tests that need a plan event id, a table view or
 * paging covers call loadCell directly, since those have to be set around setDispData. Master rows
 * are changed before the cell is loaded, because the cell reads them while it is being filled.
 */
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Input.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// The price is per draw and `count` is the number of draws, so 100 with 10 costs 1000 coins. `own`
// is the coin count the reply claims, and item 9301 is the coin that is spent.
engine::ValueMap eventEntry(long long id, int detail, int subType, double price, int count, int own,
                            int remain = 5) {
    return gachaEntry(id, 1, detail, price, count,
                      {{"gachaSubType", engine::Value(subType)},
                       {"ownCount", engine::Value(own)},
                       {"expendId", engine::Value(9301)},
                       {"remainGachaConditionCount", engine::Value(remain)}});
}

// Works on its own copy of the entry and adds the next reward, one piece of item 9301.
engine::ValueMap withNext(engine::ValueMap entry) {
    entry["nextObjectType"] = engine::Value(2);
    entry["nextObjectId"] = engine::Value(9301);
    entry["nextObjectNum"] = engine::Value(1);
    return entry;
}

} // namespace

class GachaEventCountCompleteTest : public GachaFixture {
protected:
    // The sub info tab is nested in the cell's layout, so its loader is needed as well as the
    // cell's own. The coin is stored with a count of 0: any held count a test sees, such as "100
    // held", must therefore come from the entry's ownCount.
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaEventCountComplete", BaseNodeLoader<GachaEventCountComplete>::loader());
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaSubInfoTab", BaseNodeLoader<GachaSubInfoTab>::loader());
        for (long long id = 4101; id <= 4103; ++id)
            addGacha(id, "E" + std::to_string(id), 70);
        addTickets(9301, "Star coin", 0);
    }
    // Fills the cell as a plan event without paging. The callbacks go in after the data; a draw
    // goes to the fixture's recorder, and a full card box adds to limitCalls.
    GachaEventCountComplete* makeCell(const std::vector<engine::ValueMap>& row) {
        return loadCell<GachaEventCountComplete>(
            GachaEventCountComplete::kLayout, row,
            [this](GachaEventCountComplete* cell, const engine::ValueVector& entries) {
                cell->setDispData(entries, 0, true, false);
                cell->setCbGacha(recorder<GachaEventCountComplete>());
                cell->setUserCardLimitOverCallBack([this] { ++limitCalls; });
            });
    }
    // How often the cell reported a full card box instead of opening a draw.
    int limitCalls = 0;
};

// A single draw costs 100 coins, so 100 open the confirmation and 99 bring the short notice. Ten
// draws cost 1000, yet with 999 the confirmation still opens and hands over gacha 4102.
TEST_F(GachaEventCountCompleteTest, DrawButtonsByEventCoins) {
    struct Case {
        const char* name;
        int own;
        int remain;
        const char* button;
        int kind;
        bool confirm;
        const char* shown;
        int animMode; // -1: no hand-off
        const char* id;
    } cases[] = {
        {"normal with coins", 100, 5, "btn_normal", GachaEventCountComplete::kDrawNormal, true,
         "Star coin: 100 held", 8, "4101"},
        {"normal one coin short", 99, 5, "btn_normal", GachaEventCountComplete::kDrawShort, false,
         "Not enough Star coin", -1, nullptr},
        {"ten draws", 1000, 5, "btn_sequence", GachaEventCountComplete::kDrawSequence, true,
         "Star coin: 1000 held", 9, "4102"},
        // Only a missing sequence warns; the price of one that is there is the server's to judge.
        {"ten draws short", 999, 5, "btn_sequence", GachaEventCountComplete::kDrawSequence, true,
         "Star coin: 999 held", 9, "4102"},
        {"complete draw", 100, 0, "btn_complete", GachaEventCountComplete::kDrawComplete, true,
         "Star coin: 100 held", 8, "4103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MItem coin;
        coin.itemId = 9301;
        coin.itemName = "Star coin";
        MItemDao::updateEntity(coin);
        // The three entries feed the three buttons: 4101 the normal draw, 4102 the sequence and
        // 4103 the complete draw. The remaining count of the case goes into the first entry only,
        // and 0 there is what brings up the complete draw.
        GachaEventCountComplete* cell =
            makeCell({eventEntry(4101, 21, 70, 100, 1, c.own, c.remain),
                      eventEntry(4102, 22, 70, 100, 10, c.own), eventEntry(4103, 21, 71, 100, 1, c.own)});
        ASSERT_NE(cell, nullptr);
        const DrawOutcome out = tapAndConfirm(cell, c.button);
        ASSERT_TRUE(out.opened);
        EXPECT_EQ(cell->getDrawKind(), c.kind);
        EXPECT_EQ(out.confirm, c.confirm);
        if (!c.confirm) {
            EXPECT_EQ(out.window, engine::Size(310, 174)) << "the notice has its centre button only";
        }
        EXPECT_NE(out.texts.find(c.shown), std::string::npos) << out.texts;
        expectTextHandOff(out, c.animMode, c.id);
        // A draw is handed over through the callback, so the cell must not change the scene
        // itself.
        EXPECT_TRUE(out.scenes.empty());
        cell->removeFromParent();
    }
}

// The plan event is found through the gacha's parent. With parent 77, event 5 is passed over
// because it points to 12, and of 6 and 7 the first one wins, giving 6. Parent 99 matches nothing,
// so the preset id 3 remains.
TEST_F(GachaEventCountCompleteTest, APlanEventCellKnowsThePlanEventOfItsParentGacha) {
    MGacha gacha = MGachaDao::selectById(4101);
    gacha.gachaParentId = 77;
    MGachaDao::updateEntity(gacha);
    struct Row {
        std::int64_t planEventId;
        std::int64_t eventGachaId;
    } rows[] = {{5, 12}, {6, 77}, {7, 77}};
    for (const Row& r : rows) {
        MPlanEvent event;
        event.planEventId = r.planEventId;
        event.eventGachaId = r.eventGachaId;
        MPlanEventDao::updateEntity(event);
    }
    const std::vector<engine::ValueMap> row = {eventEntry(4101, 21, 70, 100, 1, 100)};
    struct Case {
        const char* what;
        bool planEvent;
        std::int64_t parent;
        std::int64_t expected;
    } cases[] = {
        {"the first row of the parent gacha", true, 77, 6},
        {"no row of that gacha keeps the id", true, 99, 3},
        {"not a plan event", false, 77, 3},
    };
    for (const Case& c : cases) {
        // The parent is stored again before each load, since the cell looks it up while taking its
        // data.
        gacha.gachaParentId = c.parent;
        MGachaDao::updateEntity(gacha);
        auto* cell = loadCell<GachaEventCountComplete>(
            GachaEventCountComplete::kLayout, row,
            [&](GachaEventCountComplete* cell, const engine::ValueVector& entries) {
                // The id has to be set before setDispData, which may replace it; set afterwards, 3
                // would overwrite the 6 expected in the first case.
                cell->setPlanEventId(3);
                cell->setDispData(entries, 0, c.planEvent, false);
            });
        ASSERT_NE(cell, nullptr) << c.what;
        EXPECT_EQ(cell->getPlanEventId(), c.expected) << c.what;
        cell->removeFromParent();
    }
}

// One draw remains before the complete draw, so the remaining count is shown and 4101 is still the
// active gacha.
TEST_F(GachaEventCountCompleteTest, FullBoxAndRemainingCount) {
    GachaEventCountComplete* cell = makeCell(
        {withNext(eventEntry(4101, 21, 70, 100, 1, 1000, 1)), eventEntry(4102, 22, 70, 2.5, 3, 1000)});
    ASSERT_NE(cell, nullptr);
    // 2.5 * 3 is 7.5, and the cost drops the fraction to give 7.
    EXPECT_EQ(cell->getSequenceCost(), 7);
    EXPECT_TRUE(cell->getNodeVisible("node_remain"));
    EXPECT_FALSE(cell->getNodeVisible("node_complete"));
    EXPECT_EQ(cell->getText("txt_remain"), "1");
    // The next reward's tab: a count of one shows no count.
    auto* tab = dynamic_cast<GachaSubInfoTab*>(cell->getObject("gacha_sub_info"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getText("txtRemain"), "1");
    EXPECT_TRUE(tab->getNodeVisible("rewardNode"));
    EXPECT_FALSE(tab->getNodeVisible("itemNumParent"));
    EXPECT_EQ(cell->getActiveGachaData().at("gachaId").asInt64(), 4101);

    // A single stored card is enough for the box to count as full here. The entry holds 1000
    // coins, so the missing popup and the one callback are due to the box and not to the price.
    TUserCard card;
    card.userCardId = 1;
    TUserCardDao::updateEntity(card);
    cell->invokeButtonEvent("btn_normal");
    EXPECT_EQ(drawPopup(), nullptr);
    EXPECT_EQ(limitCalls, 1);
}

// The sale's end is told only when it is less than a year away, and once it has passed.
TEST_F(GachaEventCountCompleteTest, TheSaleEndIsToldWithinAYear) {
    // Static so that the clock lambda can read it without a capture. The value is in seconds, and
    // the device clock returns milliseconds, hence the factor of 1000.
    static std::int64_t now = 0;
    now = DateUtil::timeValueOf("2026-06-15 12:00:00");
    TimeSyncLogic::setDeviceClockForTesting([] { return now * 1000; });
    // Drops the synchronised time held so far, so that the current time is taken from the clock
    // just installed.
    TimeSyncLogic::getInstance()->resetForTesting();
    // 31536000 seconds are 365 * 86400. Exactly a year left shows nothing, one second less shows
    // the notice, and -60 is a sale that ended a minute ago.
    for (auto [left, shown] :
         {std::pair{31536000LL, false}, std::pair{31535999LL, true}, std::pair{-60LL, true}}) {
        SCOPED_TRACE(left);
        MGacha gacha = MGachaDao::selectById(4101);
        gacha.saleEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now + left);
        MGachaDao::updateEntity(gacha);
        GachaEventCountComplete* cell = makeCell({eventEntry(4101, 21, 70, 100, 1, 100)});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNodeVisible("notify_text"), shown);
        EXPECT_EQ(cell->getNodeVisible("tab_notify"), shown);
        cell->removeFromParent();
    }
    // The clock is shared by the whole process, so the real one is put back for later tests.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

// With paging covers the cell lies in the gacha list: a button released after a touch that
// began outside the list does nothing; one begun inside it, anywhere in the list (which does
// not sit at its parent's origin), opens the draw.
TEST_F(GachaEventCountCompleteTest, AButtonAnswersOnlyATouchBegunInTheList) {
    MGacha gacha = MGachaDao::selectById(4101);
    gacha.headerImageId = "header_4101";
    MGachaDao::updateEntity(gacha);
    MMemoryPiece piece;
    piece.memoryPieceId = 5;
    piece.name = "Spring";
    MMemoryPieceDao::updateEntity(piece);
    engine::ValueMap entry = eventEntry(4101, 21, 70, 100, 1, 100);
    entry["mGachaCoverList"] = engine::Value(engine::ValueVector{engine::Value(
        engine::ValueMap{{"gachaId", engine::Value(4101)}, {"memoryPieceId", engine::Value(5)}})});
    // An empty table is enough, as only the list's area matters. The source is static because the
    // scene still holds the list when the test body ends, and the list must not outlive its
    // source.
    struct NoRows : engine::TableViewDataSource {
        engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t) override { return nullptr; }
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    } static noRows;
    // The list covers 100 to 300 on both axes, so (20, 20) is outside and (120, 120) inside. If
    // its position were left out, the area would be 0 to 200 and the first touch would wrongly
    // count as inside.
    PelmoraTableView* list = PelmoraTableView::create(&noRows, engine::Size(200, 200));
    list->setPosition(100, 100);
    scene->addChild(list);
    GachaEventCountComplete* cell = loadCell<GachaEventCountComplete>(
        GachaEventCountComplete::kLayout, {entry},
        [this, list](GachaEventCountComplete* c, const engine::ValueVector& entries) {
            // Gives the cell the list whose area decides whether a touch counts; paging is
            // switched on by the last argument of the next call.
            c->setTableView(list);
            c->setDispData(entries, 0, true, true);
            c->setCbGacha(recorder<GachaEventCountComplete>());
        });
    ASSERT_NE(cell, nullptr);
    engine::input::touchBegan(0, 20, 20);
    engine::input::touchEnded(0, 20, 20);
    cell->invokeButtonEvent("btn_normal");
    EXPECT_EQ(drawPopup(), nullptr) << "a touch begun outside the list";
    engine::input::touchBegan(0, 120, 120);
    engine::input::touchEnded(0, 120, 120);
    cell->invokeButtonEvent("btn_normal");
    EXPECT_NE(drawPopup(), nullptr) << "a touch begun inside the list, near its corner";
}

// Two covers, the first a memory piece, page through three pages with a dot each, centred;
// without the paging header the cell pages nothing and shows no dots.
TEST_F(GachaEventCountCompleteTest, PagingCoversShowOneDotAPage) {
    MGacha gacha = MGachaDao::selectById(4101);
    gacha.headerImageId = "header_4101";
    MGachaDao::updateEntity(gacha);
    MMemoryPiece piece;
    piece.memoryPieceId = 5;
    MMemoryPieceDao::updateEntity(piece);
    engine::ValueMap entry = eventEntry(4101, 21, 70, 100, 1, 100);
    // The second cover has a sort number and the first has none. Piece 5 is stored above, while
    // this test adds no master row for piece 6, and that cover still counts as a page.
    entry["mGachaCoverList"] = engine::Value(
        engine::ValueVector{engine::Value(engine::ValueMap{{"gachaId", engine::Value(4101)},
                                                           {"memoryPieceId", engine::Value(5)}}),
                            engine::Value(engine::ValueMap{{"gachaId", engine::Value(4101)},
                                                           {"sortNo", engine::Value(1)},
                                                           {"memoryPieceId", engine::Value(6)}})});
    // Both passes use the same entry with the same covers, so the flag alone decides whether there
    // are dots.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "paging" : "still");
        GachaEventCountComplete* cell = loadCell<GachaEventCountComplete>(
            GachaEventCountComplete::kLayout, {entry},
            [animated](GachaEventCountComplete* c, const engine::ValueVector& entries) {
                c->setDispData(entries, 0, true, animated);
            });
        ASSERT_NE(cell, nullptr);
        engine::Node* guide = cell->getObject("_guideRootNode");
        ASSERT_NE(guide, nullptr);
        std::vector<float> xs;
        for (engine::Node* dot : guide->getChildren())
            xs.push_back(dot->getPositionX());
        // Comparing the whole list checks number, order and spacing at once: three dots 10 apart
        // around 0. Without paging the guide node exists but has no children.
        EXPECT_EQ(xs, animated ? (std::vector<float>{-10, 0, 10}) : std::vector<float>{});
        cell->removeFromParent();
    }
}
