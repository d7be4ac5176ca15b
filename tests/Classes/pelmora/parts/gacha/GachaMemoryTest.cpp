/*
 * Drives the memory piece gacha cell and its banner header: draw popups and hand-offs, the multi
 * button's price and colour, the sale-end notice, and the paged or static header. Most tests write
 * rows into the data tables and set the balances, then build a cell and read its nodes; a cell is
 * filled from what is stored at that moment, so the order matters. Draws run through tapAndConfirm
 * as for the other gacha cells. The last test leaves the cell out and fills a memory header
 * directly. Table rows and the device clock live outside the cell, so some tests put them back at
 * the end.
 */
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// The after-amount is the multi draw's own total price, apart from the price of one draw, and one
// lottery group keeps the unusable button's text at 1 x 10 draws.
engine::ValueMap memoryEntry(long long id, int expend, int detail, double price, int count, int after = 0) {
    return gachaEntry(id, expend, detail, price, count,
                      {{"afterExpendAmount", engine::Value(after)}, {"lotteryGroupCount", engine::Value(1)}});
}

// Takes the entry by value, so the caller's row stays as it was; 9101 is the ticket item SetUp
// gives to the account.
engine::ValueMap withTicket(engine::ValueMap entry) {
    entry["expendId"] = engine::Value(9101);
    return entry;
}

} // namespace

class GachaMemoryTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        for (long long id = 2101; id <= 2106; ++id)
            addGacha(id, "M" + std::to_string(id));
        // The two owned tickets are the "You hold 2" of both ticket cases.
        addTickets(9101, "Piece ticket", 2);
    }
    GachaMemory* makeCell(const std::vector<engine::ValueMap>& row) {
        return loadCell<GachaMemory>(GachaMemory::kLayout, row,
                                     [this](GachaMemory* cell, const engine::ValueVector& entries) {
                                         // The false asks for the unpaged form a later row gets;
                                         // the header test passes its own flag instead.
                                         cell->setDispData(entries, 0, false);
                                         // This cell's draw callback is typed for the prince cell,
                                         // hence the template argument; the recorder ignores the
                                         // cell pointer.
                                         cell->setCbGacha(recorder<GachaPrinceNormal>());
                                     });
    }
};

// Unlike the friend cell, whose hand-off carries the gacha id as a string, this one must hand over
// a number.
TEST_F(GachaMemoryTest, DrawButtonsHandTheIdOverAsANumber) {
    struct Case {
        const char* name;
        std::vector<engine::ValueMap> row;
        // The paid and the free stones: the paid-only case sets 10 and 300 and expects "10 (free
        // 300)".
        int coin, fCoin;
        const char* button;
        bool warning;
        const char* shown;
        int animMode; // -1: no hand-off
        long long id;
        // The scene the popup's right button leads to; 0 stands for no scene change.
        int scene;
    };
    // Ten single draws would cost 10 x 30 = 300, but the multi entry carries its own total of 270,
    // so the two prices can be told apart.
    const auto single = memoryEntry(2101, 2, 73, 30, 1);
    const auto multi = memoryEntry(2102, 2, 74, 30, 10, 270);
    const Case cases[] = {
        {"single", {single, multi}, 0, 30, "btn_normal", false, "You hold 30 stones", 15, 2101, 0},
        {"multi at its own price",
         {single, multi},
         0,
         270,
         "btn_sequence",
         false,
         "You hold 270 stones",
         16,
         2102,
         0},
        // As on the prince cell, only a multi draw without draws left warns.
        {"multi one stone short",
         {single, multi},
         0,
         269,
         "btn_sequence",
         false,
         "You hold 269 stones",
         16,
         2102,
         0},
        {"multi without draws left needs its after-amount",
         {single, memoryEntry(2102, 2, 74, 30, 0, 270)},
         0,
         10,
         "btn_sequence",
         true,
         "Needs 270, you hold 10",
         -1,
         0,
         SCENE_SHOP_COIN},
        {"free", {memoryEntry(2103, 5, 73, 0, 1), single}, 0, 0, "btn_free", false, "Free", 15, 2103, 0},
        {"single ticket",
         {withTicket(memoryEntry(2104, 9, 73, 0, 1)), multi},
         0,
         0,
         "btn_normal",
         false,
         "You hold 2",
         15,
         2104,
         0},
        {"multi ticket",
         {single, withTicket(memoryEntry(2105, 10, 74, 0, 10))},
         0,
         0,
         "btn_sequence",
         false,
         "You hold 2",
         16,
         2105,
         0},
        {"paid-only short of paid stones",
         {memoryEntry(2106, 8, 73, 30, 1)},
         10,
         300,
         "btn_normal",
         true,
         "10 (free 300)",
         -1,
         0,
         SCENE_SHOP_COIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the cell is made, so its fill and the popup both work from this case's
        // stones.
        setBalances(c.coin, c.fCoin);
        GachaMemory* cell = makeCell(c.row);
        ASSERT_NE(cell, nullptr);
        const DrawOutcome out = tapAndConfirm(cell, c.button);
        ASSERT_TRUE(out.opened);
        EXPECT_EQ(out.warning, c.warning);
        EXPECT_NE(out.texts.find(c.shown), std::string::npos) << out.texts;
        // A warning's right button must not start a draw, so nothing may reach the callback.
        if (c.animMode < 0) {
            EXPECT_TRUE(out.handed.empty());
        } else {
            ASSERT_EQ(out.handed.size(), 1u);
            EXPECT_EQ(out.modes[0], c.animMode);
            // The type is checked apart from the value, because a string id could still convert to
            // the right number.
            const engine::Value& id = out.handed[0].at("gachaId");
            EXPECT_NE(id.getType(), engine::Value::Type::STRING);
            EXPECT_EQ(id.asInt64(), c.id);
        }
        // The warnings go to the coin shop and nothing else; a confirmed draw must leave the list
        // of scene changes empty.
        EXPECT_EQ(out.scenes, c.scene ? std::vector<int>{c.scene} : std::vector<int>{});
        cell->removeFromParent();
    }
}

TEST_F(GachaMemoryTest, TicketOnlyRowShowsTheMultiButtonAlone) {
    // The after-amount 3 is the number of tickets and the count 10 the draws, which gives "Use 3
    // for 10".
    GachaMemory* cell = makeCell({memoryEntry(2105, 10, 75, 0, 10, 3)});
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getNodeVisible("node_normal"));
    EXPECT_FALSE(cell->getNodeVisible("node_free"));
    EXPECT_EQ(cell->getText("txt_sequence"), "Use 3 for 10");
    // As the only button, the multi one moves to the free button's place.
    EXPECT_EQ(cell->getNodePosition("node_sequence"), cell->getNodePosition("node_free"));
    EXPECT_TRUE(cell->getNodeVisible("img_ticket"));
}

// The multi button counts the paid stones alone on a paid-only row (whose stone pictures stay
// in colour), and needs two draws or more; unusable, it shows ten draws a group.
TEST_F(GachaMemoryTest, TheMultiButtonWeighsTheStonesThatCountAndGreysWhenShort) {
    // The price to reach is the after-amount of 270, not 5 x 30 = 150. 300 free stones fail a
    // paid-only row, while 270 paid ones are just enough. With one draw left even 999 stones do
    // not help. A usable button shows the count left, x5, and an unusable one x10.
    const struct {
        const char* name;
        int expend, count, coin, fCoin;
        bool usable;
        const char* shown;
    } cases[] = {
        {"stones of either kind", 2, 5, 0, 270, true, "270 jewels x5"},
        {"paid-only, free stones do not count", 8, 5, 0, 300, false, "270 jewels x10"},
        {"paid-only, enough paid stones", 8, 5, 270, 0, true, "270 jewels x5"},
        {"a single draw left", 2, 1, 0, 999, false, "270 jewels x10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBalances(c.coin, c.fCoin);
        GachaMemory* cell = makeCell(
            {memoryEntry(2101, c.expend, 73, 30, 1), memoryEntry(2102, c.expend, 74, 30, c.count, 270)});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getText("txt_sequence"), c.shown);
        EXPECT_EQ(cell->getObject("btn_sequence")->getColor() != PartsBaseObj::_color3BGray, c.usable);
        // Paid-only rows, expend type 8, show a stone picture of their own, so the colour has to
        // be read from the one in use.
        const char* stone = c.expend == 8 ? "img_stone_paid" : "img_stone";
        EXPECT_TRUE(cell->getNodeVisible(stone));
        // The second case is the telling one: its button is grey and its paid stone still in
        // colour.
        EXPECT_EQ(cell->getObject(stone)->getColor() != PartsBaseObj::_color3BGray, c.usable || c.expend == 8)
            << "a paid-only row's stones are never greyed";
        cell->removeFromParent();
    }
}

// The sale's end is told only when it is less than a year away.
TEST_F(GachaMemoryTest, TheSaleEndIsToldWithinAYear) {
    // Static, so the clock lambda can read it without a capture.
    static std::int64_t now = 0;
    now = DateUtil::timeValueOf("2026-06-15 12:00:00");
    // The test counts in seconds and the device clock in milliseconds, hence the factor of 1000.
    TimeSyncLogic::setDeviceClockForTesting([] { return now * 1000; });
    // Time kept from before must go once the clock is replaced, or the cell could measure the sale
    // against the old time.
    TimeSyncLogic::getInstance()->resetForTesting();
    // A year is 365 x 86400 = 31536000 seconds. Exactly that much left hides the notice, and one
    // second less shows it.
    for (auto [left, shown] : {std::pair{31536000LL, false}, std::pair{31535999LL, true}}) {
        SCOPED_TRACE(left);
        // Starts from the stored row, so only the end date changes and the name from SetUp stays.
        MGacha gacha = MGachaDao::selectById(2101);
        gacha.saleEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now + left);
        MGachaDao::updateEntity(gacha);
        GachaMemory* cell = makeCell({memoryEntry(2101, 2, 73, 30, 1)});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNodeVisible("notify_text"), shown);
        EXPECT_EQ(cell->getNodeVisible("tab_notify"), shown);
        cell->removeFromParent();
    }
    // Clock and time logic outlast the test, so both are put back for the tests that follow.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
}

// The header: the first row with covers pages through the gacha's picture and one page per
// memory piece ("memory_name" on a piece's page, "Default Timeline" back on the first); a
// later row, or a first row without covers, gets the static header; without any header
// picture there is none.
TEST_F(GachaMemoryTest, TheFirstRowWithCoversPagesItsPiecesAndTheOthersStayStill) {
    MGacha gacha = MGachaDao::selectById(2101);
    gacha.headerImageId = "header_2101";
    MGachaDao::updateEntity(gacha);
    MMemoryPiece piece;
    piece.memoryPieceId = 5;
    piece.name = "Spring";
    MMemoryPieceDao::updateEntity(piece);
    // Two covers, for pieces 5 and 6, but only piece 5 is in the table; the page of piece 6 shows
    // what a missing piece looks like.
    auto covered = memoryEntry(2101, 2, 73, 30, 1);
    covered["mGachaCoverList"] = engine::Value(
        engine::ValueVector{engine::Value(engine::ValueMap{{"gachaId", engine::Value(2101)},
                                                           {"memoryPieceId", engine::Value(5)}}),
                            engine::Value(engine::ValueMap{{"gachaId", engine::Value(2101)},
                                                           {"sortNo", engine::Value(1)},
                                                           {"memoryPieceId", engine::Value(6)}})});
    // Stands in for makeCell because the header depends on the animated flag; no draw callback is
    // set, as nothing is tapped here.
    auto make = [this](const engine::ValueMap& entry, bool animated) {
        return loadCell<GachaMemory>(GachaMemory::kLayout, {entry},
                                     [animated](GachaMemory* cell, const engine::ValueVector& entries) {
                                         cell->setDispData(entries, 0, animated);
                                     });
    };
    // Gives an empty string when the node is no part, has no animation manager or runs no
    // timeline, so a comparison fails plainly instead of crashing on null.
    auto running = [](engine::Node* node) -> std::string {
        auto* part = dynamic_cast<PartsBase*>(node);
        auto* timelines = part ? part->getAnimationManager() : nullptr;
        return timelines && timelines->getRunningSequenceName() ? timelines->getRunningSequenceName() : "";
    };

    GachaMemory* first = make(covered, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getPageView(), nullptr);
    // A reference into the cell, so it is used only up to the cell's removal.
    const auto& pages = first->getBannerPageNodes();
    ASSERT_EQ(pages.size(), 3u) << "the picture, then one page per cover";
    EXPECT_EQ(dynamic_cast<PartsBase*>(pages[1])->getText("txt_memory_name"), "Spring");
    EXPECT_EQ(dynamic_cast<PartsBase*>(pages[2])->getText("txt_memory_name"), "")
        << "a piece not in the table";
    // The index picks the page and runBannerAnimation then applies it: the chosen page is shown,
    // the others are hidden and its timeline starts.
    first->getPageView()->setCurrentPageIndex(1);
    first->runBannerAnimation();
    EXPECT_TRUE(pages[1]->isVisible());
    EXPECT_FALSE(pages[0]->isVisible() || pages[2]->isVisible());
    EXPECT_EQ(running(pages[1]), "memory_name");
    // Going back checks that the first page is shown again and runs its default timeline, not the
    // one for pieces.
    first->getPageView()->setCurrentPageIndex(0);
    first->runBannerAnimation();
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_EQ(running(pages[0]), "Default Timeline");
    first->removeFromParent();

    // What the scroll view holds besides a header: the same cell without any header picture.
    auto held = [](GachaMemory* cell) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(cell->getObject("scroll_banner"));
        return scroll ? scroll->getContainer()->getChildrenCount() : 0;
    };
    // The covers stay in the entry, so this shows that without a header picture they alone bring
    // up no page view.
    gacha.headerImageId.clear();
    MGachaDao::updateEntity(gacha);
    GachaMemory* none = make(covered, true);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getPageView(), nullptr) << "no header picture, no header";
    // Kept as a number, because the cell is removed before the static cases are compared with it.
    const auto bare_count = held(none);
    none->removeFromParent();

    // The picture has to be back in the table before the next cells are made, or they would have
    // no header either.
    gacha.headerImageId = "header_2101";
    MGachaDao::updateEntity(gacha);
    engine::ValueMap bare = covered;
    bare.erase("mGachaCoverList");
    // Each entry misses one of the two conditions for paging: the first has covers but is not
    // animated, the second is animated but has no covers.
    for (const auto& [entry, animated, why] :
         {std::tuple{covered, false, "a later row"}, std::tuple{bare, true, "a first row without covers"}}) {
        SCOPED_TRACE(why);
        GachaMemory* still = make(entry, animated);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->getPageView(), nullptr);
        // Exactly one child more than the bare cell means that the static header was added, and
        // added once.
        EXPECT_EQ(held(still), bare_count + 1) << "the static header";
        still->removeFromParent();
    }
    // Drops the table's instance together with the piece written above, which would otherwise stay
    // for later tests.
    MMemoryPieceDao::destroyInstance();
}

// A memory piece's page: its name, and its skills at its highest limit break cut to one line
// ending in an ellipsis; a skill the card skill table lacks keeps "01970"; a piece the
// table lacks leaves the name empty.
TEST_F(GachaMemoryTest, AMemoryPageShowsThePiecesSkillsOnOneLine) {
    MMemoryPiece piece;
    piece.memoryPieceId = 7;
    piece.name = "Autumn";
    MMemoryPieceDao::updateEntity(piece);
    // The higher row, limit break 2, must win. Skill 900 of the lower row has no skill entry, so
    // picking that row would show the fallback text and fail the check on the detail.
    for (auto [lb, normal, extra] : {std::tuple{0, 900LL, 0LL}, std::tuple{2, 901LL, 902LL}}) {
        MMemoryPieceLimitBreakSkill row;
        row.memoryPieceId = 7;
        row.limitBreakCount = lb;
        row.normalSkillId = normal;
        row.extraSkillId = extra;
        MMemoryPieceLimitBreakSkillDao::updateEntity(row);
    }
    // Only 901 gets an entry; 902, the extra skill of the same row, has none and must fall back to
    // the text of "01970".
    MCardSkill skill;
    skill.skillId = 901;
    std::string detail;
    // Forty repeats of a 35-character sentence make 1400 characters, far too long for one line, so
    // the label has to be cut.
    for (int i = 0; i < 40; ++i)
        detail += "Raises the attack of every prince. ";
    skill.skillDetail = detail;
    MCardSkillDao::updateEntity(skill);
    // Piece 7 has a name and skills, while piece 8 is in none of the tables.
    for (const std::int64_t id : {std::int64_t{7}, std::int64_t{8}}) {
        SCOPED_TRACE(id);
        auto* header = dynamic_cast<PartsBase*>(PartsBase::loadUI(gachabanner::kMemoryHeaderLayout));
        ASSERT_NE(header, nullptr);
        scene->addChild(header);
        MGachaCover cover;
        cover.memoryPieceId = id;
        gachabanner::fillMemoryHeader(header, cover, "01970");
        if (id == 7) {
            EXPECT_EQ(header->getText("txt_memory_name"), "Autumn");
            const std::string normal = header->getText("normal_skill_label");
            EXPECT_EQ(normal.find('\n'), std::string::npos) << normal;
            // Guards the substr calls below: the size is unsigned, so subtracting 3 from a shorter
            // text would wrap round.
            ASSERT_GE(normal.size(), 3u);
            // The ellipsis is one character but three bytes in UTF-8, which is why three bytes are
            // compared here and taken off below.
            EXPECT_EQ(normal.substr(normal.size() - 3), "\u2026") << normal;
            // What stands before the ellipsis must be the unchanged start of the detail, found at
            // position 0.
            EXPECT_EQ(detail.rfind(normal.substr(0, normal.size() - 3), 0), 0u) << "the detail's start";
            EXPECT_EQ(header->getText("extra_skill_label"), text("01970"));
        } else {
            EXPECT_EQ(header->getText("txt_memory_name"), "");
            // Without a limit break row there is no skill to look up, so the label shows the same
            // fallback as an unknown skill.
            EXPECT_EQ(header->getText("normal_skill_label"), text("01970"));
        }
        header->removeFromParent();
    }
}
