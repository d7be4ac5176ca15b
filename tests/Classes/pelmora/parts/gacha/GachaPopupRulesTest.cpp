// The rates list of a gacha and the info blocks of its contents: what the rows say and in
// which order they read, and taps that count only when the finger did not scroll.
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "engine/2d/Label.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/EditedLayout.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Feeds the parts with maps shaped like the server's data and with rows written into the master
// tables. Names are looked up while a part is being filled, so a test stores its cards and pieces
// before it calls setDispData.
class GachaContentsPartsTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // The purge comes after the base's own tear-down, so the registered layout classes stay
    // available while that runs.
    void TearDown() override {
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // Returns the list already filled, or null if the layout gives another class. The part joins
    // the scene before its data is set, and the last argument chooses between the prince list and
    // the memory-piece list.
    GachaPopupRules* rules(const ValueMap& data, bool memory) {
        auto* part = dynamic_cast<GachaPopupRules*>(PartsBase::loadUI(GachaPopupRules::kLayout));
        if (!part) return nullptr;
        scene->addChild(part);
        part->setDispDataPrince(1101, data, {}, SCENE_GACHA_PRINCE, memory);
        return part;
    }
    // The list from top to bottom, one word per row.
    static std::vector<std::string> reading(GachaPopupRules* part) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(part->getObject("scroll_rules"));
        std::vector<engine::Node*> rows(scroll->getContainer()->getChildren().begin(),
                                        scroll->getContainer()->getChildren().end());
        // Child order need not be reading order, so rows are sorted by height with the highest
        // first. The sort is stable, which keeps rows at the same height in the order they were
        // added.
        std::stable_sort(rows.begin(), rows.end(), [](engine::Node* a, engine::Node* b) {
            return a->getPositionY() > b->getPositionY();
        });
        std::vector<std::string> out;
        for (engine::Node* n : rows) {
            // The row's class decides how it is read. A node of any other class adds no word, so
            // it cannot be noticed through this list.
            if (auto* t = dynamic_cast<GachaCellRuleTitle*>(n)) out.push_back(t->getText("txt_title"));
            if (auto* s = dynamic_cast<GachaCellRuleRarity*>(n)) {
                int stars = 0;
                // Visibility counts as 0 or 1, so the sum is the number of stars shown, whichever
                // they are.
                for (int i = 1; i <= 7; ++i)
                    stars += s->getNodeVisible("img_rare" + std::to_string(i));
                out.push_back("stars" + std::to_string(stars));
            }
            // A row writes its detail into one of two labels and leaves the other empty. Joining
            // both reads the right one without knowing which; a row that filled both would show
            // its text twice.
            if (auto* p = dynamic_cast<GachaCellRulePrince*>(n))
                out.push_back(p->getText("txt_short_detail_expand") + p->getText("txt_pickup_custom_detail") +
                              " " + p->getText("txt_percentage_expand"));
            if (auto* r = dynamic_cast<GachaCellRuleRateRarity*>(n))
                out.push_back("rate " + r->getText("txt_content"));
        }
        return out;
    }
    // Probabilities are in hundredths of a percent, so 150 reads as "1.50%" and 7 as "0.07%". In
    // these tests type 1 finds a card and type 16 a memory piece by the id, while type 17 is shown
    // by the name sent with it.
    static Value reward(int type, long long id, int prob, const char* name = "") {
        ValueMap m;
        m["gameObjectType"] = Value(type);
        m["rewardId"] = Value(id);
        m["probShow"] = Value(prob);
        m["rewardName"] = Value(name);
        return Value(m);
    }
    static Value group(int rare, ValueVector rewards) {
        ValueMap m;
        m["groupRare"] = Value(rare);
        m["GachaRewardDtoList"] = Value(std::move(rewards));
        return Value(m);
    }
    // Packs all the rarity rates into the first entry of the group list, in the order given. The
    // rows use the same inner list key as the reward groups but carry a rarity instead of an id.
    static ValueMap rates(std::initializer_list<std::pair<int, int>> rareProb) {
        ValueVector rows;
        for (auto [rare, prob] : rareProb) {
            ValueMap m;
            m["rewardRare"] = Value(rare);
            m["probShow"] = Value(prob);
            rows.push_back(Value(m));
        }
        ValueMap first;
        first["GachaRewardDtoList"] = Value(rows);
        ValueMap data;
        data["gachaRewardGroupList"] = Value(ValueVector{Value(first)});
        return data;
    }
    // The name is made different from the short detail, so a row that showed "N11" where "Eleven"
    // belongs would fail.
    static void addCard(long long id, const std::string& detail, int attr) {
        MCard card;
        card.cardId = id;
        card.name = "N" + std::to_string(id);
        card.shortDetail = detail;
        card.attr = attr;
        MCardDao::updateEntity(card);
    }
};

TEST_F(GachaContentsPartsTest, RatesListReadsFromTheHeadingDownGroupsInListOrder) {
    addCard(11, "Eleven", 1);
    addCard(12, "Twelve", 2);
    MMemoryPiece piece;
    piece.memoryPieceId = 31;
    piece.name = "Piece";
    MMemoryPieceDao::updateEntity(piece);
    ValueMap data = rates({{5, 300}, {4, 5}});
    // Groups and rewards are expected in exactly this order. The rewards mix the three ways to
    // find a name: cards from their table, "Gold" from the reward itself and a memory piece from
    // its own table.
    data["gachaRewardList"] = Value(ValueVector{
        group(5, {reward(1, 11, 150), reward(1, 12, 25)}),
        group(4, {reward(17, 0, 1000, "Gold"), reward(16, 31, 7)}),
    });
    GachaPopupRules* part = rules(data, false);
    ASSERT_NE(part, nullptr);
    // Two headings stand above the rates and one above the rewards; each group opens with its
    // stars and a closing line ends the list. The chances cover the format's range: 1000 becomes
    // "10.00%", 5 becomes "0.05%".
    const std::vector<std::string> expected = {text("02020"), text("02019"), "rate 3.00%",   "rate 0.05%",
                                               text("02018"), "stars5",      "Eleven 1.50%", "Twelve 0.25%",
                                               "stars4",      "Gold 10.00%", "Piece 0.07%",  text("02016")};
    EXPECT_EQ(reading(part), expected);
    // Rows named by the server and memory pieces on a prince list use the wide label.
    auto* scroll = dynamic_cast<engine::ScrollView*>(part->getObject("scroll_rules"));
    EXPECT_EQ(scroll->getContentSize().height, static_cast<float>(part->getListHeight()));
    // Taller than its view: it opens at its top, with a scroll bar.
    EXPECT_EQ(scroll->getContentOffset().y, scroll->getViewSize().height - part->getListHeight());
    EXPECT_NE(part->getScrollBar(), nullptr);
}

// A layout without the bar's holder lists a tall list without a bar, and scrolls it.
TEST_F(GachaContentsPartsTest, RatesListWithoutTheBarsHolderScrollsWithoutABar) {
    // The layout is edited before rules() loads it, so the part is built without "node_base" from
    // the start.
    testsupport::EditedLayout layout(GachaPopupRules::kLayout,
                                     testsupport::EditedLayout::withoutMember("node_base"));
    ASSERT_TRUE(layout.ok());
    ValueVector rows;
    // Thirty rows are there to make the list taller than its view. The assertion on a negative
    // offset below confirms it, since a list that fits would have no bar anyway.
    for (long long id = 11; id <= 40; ++id) {
        addCard(id, "P" + std::to_string(id), 1);
        rows.push_back(reward(1, id, 10));
    }
    ValueMap data = rates({{5, 300}});
    data["gachaRewardList"] = Value(ValueVector{group(5, std::move(rows))});
    GachaPopupRules* part = rules(data, false);
    ASSERT_NE(part, nullptr);
    auto* scroll = dynamic_cast<engine::ScrollView*>(part->getObject("scroll_rules"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_LT(scroll->getContentOffset().y, 0.f) << "taller than its view";
    EXPECT_EQ(part->getScrollBar(), nullptr);
    frames(2); // past the frame's end
    const float before = scroll->getContentOffset().y;
    // Moved without animation and checked again after two frames, so that anything running per
    // frame would have had the chance to put the old offset back.
    scroll->setContentOffset(engine::Vec2(0, before + 40), false);
    frames(2);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, before + 40);
    EXPECT_EQ(part->getScrollBar(), nullptr);
}

TEST_F(GachaContentsPartsTest, RatesListWithoutRewardKeysHoldsOnlyTheClosingLine) {
    // With both keys absent the headings go too. That differs from a key holding null or an empty
    // list, which the later cases show keeping the headings of its section.
    GachaPopupRules* part = rules({}, false);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(reading(part), std::vector<std::string>{text("02016")});
    EXPECT_EQ(part->getScrollBar(), nullptr) << "a list that fits has no scroll bar";
    // It opens with its heading at the top of the view, not at the bottom.
    auto* scroll = dynamic_cast<engine::ScrollView*>(part->getObject("scroll_rules"));
    ASSERT_NE(scroll, nullptr);
    // The same formula as for a tall list. Here the difference is not negative, so a short list is
    // pushed up to the top of the view.
    EXPECT_EQ(scroll->getContentOffset().y, scroll->getViewSize().height - part->getListHeight());
    // Keys of another kind read as empty lists: their headings stay.
    ValueMap nulls;
    nulls["gachaRewardList"] = Value();
    nulls["gachaRewardGroupList"] = Value();
    GachaPopupRules* third = rules(nulls, false);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(reading(third),
              (std::vector<std::string>{text("02020"), text("02019"), text("02018"), text("02016")}));
    // A rates list the server sent empty shows the headings and no rate.
    ValueMap empty;
    // Only the rates key is present, so its two headings appear without the reward heading 02018:
    // the two sections are decided independently.
    empty["gachaRewardGroupList"] = Value(ValueVector{});
    GachaPopupRules* second = rules(empty, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(reading(second), (std::vector<std::string>{text("02020"), text("02019"), text("02016")}));
}

TEST_F(GachaContentsPartsTest, RewardRowDetailLabelByKindAndLength) {
    // A row without an attribute moves its text to the wide label, unless it belongs to a
    // memory-piece list, which keeps the short label and hides the attribute image. The font
    // shrinks to 8 for the detail of 21 characters but not for the one of 13.
    struct Case {
        const char* detail;
        CardAttr attr;
        bool memory;
        bool shortShown, wideShown, attrShown;
        float fontSize; // 0: the layout's
    } cases[] = {
        {"abcdefghijklmnopqrstu", CardAttr::Passion, false, true, false, true, 8}, // 21 characters, 21 wide
        {"abcdefghijkl", CardAttr::Passion, false, true, false, true, 0},          // 12 characters
        {"abcdefghijklm", CardAttr::Passion, false, true, false, true, 0}, // 13 characters, only 13 wide
        {"Gold", CardAttr{}, false, false, true, true, 0},                 // no attribute: wide label
        {"Piece", CardAttr{}, true, true, false, false, 0},                // memory piece list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        auto* row = dynamic_cast<GachaCellRulePrince*>(PartsBase::loadUI(GachaCellRulePrince::kLayout));
        ASSERT_NE(row, nullptr);
        // Font size and position are read before the row is filled, because filling may change
        // both and the layout's values are what the results are compared with.
        const float layoutSize =
            dynamic_cast<engine::Label*>(row->getObject("txt_short_detail_expand"))->getSystemFontSize();
        const float x = row->getNodePositionX("txt_short_detail_expand");
        row->setDispData(c.detail, "name", c.attr, 150, c.memory);
        EXPECT_EQ(row->getNodeVisible("txt_short_detail_expand"), c.shortShown);
        EXPECT_EQ(row->getNodeVisible("txt_pickup_custom_detail"), c.wideShown);
        EXPECT_EQ(row->getNodeVisible("img_attribute_expand"), c.attrShown);
        EXPECT_EQ(row->getText(c.wideShown ? "txt_pickup_custom_detail" : "txt_short_detail_expand"),
                  c.detail);
        EXPECT_EQ(
            dynamic_cast<engine::Label*>(row->getObject("txt_short_detail_expand"))->getSystemFontSize(),
            c.fontSize > 0 ? c.fontSize : layoutSize);
        // A memory-piece row moves the detail 20 to the left; the other rows leave it in place.
        EXPECT_EQ(row->getNodePositionX("txt_short_detail_expand"), c.memory ? x - 20 : x);
        EXPECT_EQ(row->getText("txt_percentage_expand"), "1.50%");
    }
}

TEST_F(GachaContentsPartsTest, MemoryPieceRatesHaveTheirOwnHeading) {
    MMemoryPiece piece;
    piece.memoryPieceId = 31;
    piece.name = "Piece";
    MMemoryPieceDao::updateEntity(piece);
    // There is no rates key, so the list starts directly with the memory heading 02017, which
    // takes the place of 02018 on a prince list.
    ValueMap data;
    data["gachaRewardList"] = Value(ValueVector{group(3, {reward(16, 31, 100)})});
    GachaPopupRules* part = rules(data, true);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(reading(part),
              (std::vector<std::string>{text("02017"), "stars3", "Piece 1.00%", text("02016")}));
}

TEST_F(GachaContentsPartsTest, StarRowShiftsByStarCountAndKeepsSixAndSeven) {
    for (int stars : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(stars);
        auto* row = dynamic_cast<GachaCellRuleRarity*>(PartsBase::loadUI(GachaCellRuleRarity::kLayout));
        ASSERT_NE(row, nullptr);
        // Star positions come from the layout, not from fixed numbers, so the expected shifts
        // follow if the layout's spacing changes.
        auto x = [row](int i) { return row->getNodePositionX("img_rare" + std::to_string(i)); };
        const float base = row->getNodePositionX("node_rare");
        // The shift centres the visible stars where the middle of six would be. If the stars stood
        // at 0, 10, 20 and so on, one star would move by (20 + 30) / 2 = 25, and five, whose own
        // middle is 20, by (0 + 10) / 2 = 5: both end at 25. Six and seven are not moved.
        const float shifts[] = {
            (x(3) + x(4)) * 0.5f, x(3), (x(2) + x(3)) * 0.5f, x(2), (x(1) + x(2)) * 0.5f, 0, 0};
        row->setDispData(stars);
        EXPECT_FLOAT_EQ(row->getNodePositionX("node_rare"), base + shifts[stars - 1]);
        EXPECT_TRUE(row->getNodeVisible("img_rare" + std::to_string(stars)));
        // The star after the last visible one must be off; seven is excluded because the row has
        // no eighth.
        if (stars < 7) {
            EXPECT_FALSE(row->getNodeVisible("img_rare" + std::to_string(stars + 1)));
        }
    }
}

TEST_F(GachaContentsPartsTest, RatesButtonsBackCallsBackOthersHideTheHostingPopup) {
    GachaPopupBase* host = GachaPopupBase::createFromFile();
    ASSERT_NE(host, nullptr);
    // The list finds the popup to close by this tag, so the host must carry it and be in the scene
    // before a button is pressed.
    host->setTag(GachaPopupRules::kHostTag);
    scene->addChild(host);
    auto* part = dynamic_cast<GachaPopupRules*>(PartsBase::loadUI(GachaPopupRules::kLayout));
    ASSERT_NE(part, nullptr);
    int backs = 0;
    part->setCallbackOnBack([&](GachaPopupRules*) { ++backs; });
    host->addChild(part);
    part->invokeButtonEvent("btn_back");
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(part->getBtnEnable("btn_back"));
    seconds(1);
    // After a full second the host is still there, so the back button does not merely delay the
    // closing; what happens next is up to the callback.
    EXPECT_NE(scene->getChildByTag(GachaPopupRules::kHostTag), nullptr)
        << "back leaves the popup to its owner";
    // Another button of the list closes the popup that hosts it.
    auto* other = engine::ControlButton::create();
    other->setName("btn_close");
    // The button is made by hand and handed straight to the handler. Its release is one outside
    // the button, which this list accepts as a press as well.
    part->btnEvent(other, PartsBase::kTouchUpOutside);
    seconds(1);
    EXPECT_EQ(scene->getChildByTag(GachaPopupRules::kHostTag), nullptr);
}

TEST_F(GachaContentsPartsTest, RarityHeaderStarsFromTheRarityAnchor) {
    auto* header = dynamic_cast<GachaCellRarity*>(PartsBase::loadUI(GachaCellRarity::kLayout));
    ASSERT_NE(header, nullptr);
    header->setDispData(4, true, false);
    // The anchor belongs to the rarity: the row for 4 starts at "node_rarity_4" and the stars
    // follow 11 apart, so the third stands at the anchor's x plus 22. Stars that are hidden are
    // placed in the same way.
    const engine::Vec2 anchor = header->getNodePosition("node_rarity_4");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(header->getNodeVisible("img_rarity" + std::to_string(i)), i <= 4);
        EXPECT_FLOAT_EQ(header->getNodePositionX("img_rarity" + std::to_string(i)), anchor.x + 11 * (i - 1));
    }
    EXPECT_TRUE(header->getNodeVisible("node_notes"));
    // A rarity without its anchor changes nothing.
    auto* other = dynamic_cast<GachaCellRarity*>(PartsBase::loadUI(GachaCellRarity::kLayout));
    const bool before = other->getNodeVisible("img_rarity1");
    // There is no anchor for rarity 9, so the call ends without touching the stars or the notes,
    // and both keep what the layout gave them.
    other->setDispData(9, false, false);
    EXPECT_EQ(other->getNodeVisible("img_rarity1"), before);
    EXPECT_EQ(other->getNodeVisible("node_notes"), true);
}

// --- info blocks ---

// A skill detail is cut to one line by the label's own line breaks, ending in an ellipsis.
TEST_F(GachaContentsPartsTest, ASkillDetailIsCutToOneLineOfItsLabel) {
    auto* block = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kLayout));
    ASSERT_NE(block, nullptr);
    engine::Label* label = engine::Label::createWithSystemFont("", "", 10);
    label->setWidth(40); // four characters of the font size to a line
    EXPECT_EQ(block->trimString(label, "abcd"), "abcd");
    // Eight characters would need 80 where the line has 40. The ellipsis takes one of the four
    // places itself, so three letters remain; a text of exactly four is left whole.
    EXPECT_EQ(block->trimString(label, "abcdefgh"), "abc\u2026");
}

// The memory-piece block at full limit break and as an owned piece, and the style block.
TEST_F(GachaContentsPartsTest, MemoryAndStyleBlocksFillTheirForms) {
    MMemoryPiece piece;
    // The piece has an attack value at full limit break but no skill of any kind, so both blocks
    // below have to deal with missing skills.
    piece.memoryPieceId = 5;
    piece.name = "Piece";
    piece.maxLimitBreakCount = 4;
    piece.limitBreakMaxAttackPoint = 12345;
    MMemoryPieceDao::updateEntity(piece);

    auto* offered = dynamic_cast<GachaMemoryInfo*>(PartsBase::loadUI(GachaMemoryInfo::kLayout));
    ASSERT_NE(offered, nullptr);
    // Switched on first, so that finding it hidden afterwards proves setDispData did it and not
    // the layout.
    offered->setNodeVisible("node_lv", true);
    offered->setDispData(ValueMap{{"memoryPieceId", Value(5)}});
    EXPECT_EQ(offered->getText("txt_name"), "Piece");
    EXPECT_EQ(offered->getText("txt_attackValue"), "12,345");
    EXPECT_EQ(offered->getText("txt_hp"), "MAXHP:");
    EXPECT_FALSE(offered->getNodeVisible("node_lv"));
    // No extra skill at full limit break: the "no skill" text and no release line.
    EXPECT_EQ(offered->getText("txt_exSkillDetail"), text("02000"));
    EXPECT_EQ(offered->getText("txt_exSkillRelease"), "");

    TUserMemoryPiece owned;
    owned.userMemoryPieceId = 9;
    owned.memoryPieceId = 5;
    owned.limitBreakCount = 1;
    owned.memoryPieceLevel = 3;
    owned.maxMemoryPieceLevel = 20;
    auto* own = dynamic_cast<GachaMemoryInfo*>(PartsBase::loadUI(GachaMemoryInfo::kLayout));
    ASSERT_NE(own, nullptr);
    // Both nodes are turned on for the same reason: the checks at the end must see them being
    // hidden.
    own->setNodeVisible("node_exSkill", true);
    own->setNodeVisible("node_skill_detail", true);
    own->setDispData(owned);
    // The count 1 and the level 3/20 come from the owned piece, while the 4 is looked up in the
    // master table through memoryPieceId.
    EXPECT_EQ(own->getText("txt_limit_breakValue"), "1/4");
    EXPECT_EQ(own->getText("txt_lvValue"), "3/20");
    EXPECT_EQ(own->getText("txt_skillDetail"), text("02000"));
    EXPECT_FALSE(own->getNodeVisible("node_exSkill")) << "the owned form hides a missing extra skill";
    EXPECT_FALSE(own->getNodeVisible("node_skill_detail"));

    MCard card;
    card.cardId = 11;
    card.name = "A rather long prince name";
    MCardDao::updateEntity(card);
    MPrinceStyle style;
    style.princeStyleId = 3;
    // The style leads to its card by this id, and the block takes the name from the card and the
    // nickname from the style. Both rows must be stored before the block is filled.
    style.baseCardId = 11;
    style.styleName = "Summer";
    MPrinceStyleDao::updateEntity(style);
    auto* styleBlock =
        dynamic_cast<GachaStyleInfo*>(PartsBase::loadUI("ccbi/parts/gacha/others/GachaRingStyleInfo"));
    ASSERT_NE(styleBlock, nullptr);
    styleBlock->setDispData(ValueMap{{"princeStyleId", Value(3)}, {"objectCount", Value(30)}}, true);
    EXPECT_EQ(styleBlock->getText("txt_name"), card.name);
    EXPECT_EQ(styleBlock->getText("txt_nickname"), "Summer");
    // The suffix follows the name's real width plus 5, so it has to be placed after the name is
    // set; the long name makes a fixed position unlikely to pass.
    EXPECT_FLOAT_EQ(styleBlock->getNodePositionX("txt_suffix"),
                    styleBlock->getNodePositionX("txt_name") +
                        styleBlock->getNodeContentSizeWidth("txt_name") + 5);
    EXPECT_EQ(styleBlock->getText("txt_ring_cnt"), PelmoraFormat::format(text("02025"), 30));
}

class GachaInfoBlockTouchTest : public GachaContentsPartsTest {
protected:
    // A list of no rows, 320 x 200 at the scene's origin.
    struct NoRows : engine::TableViewDataSource {
        engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {320, 50}; }
        engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t) override { return nullptr; }
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    } noRows;
    // Begins a touch on the button, moves it dx points, then releases it as a tap.
    void tap(GachaInfoBlock* block, const char* name, float dx) {
        // The touch goes to the block and the release to its button handler, the two paths a tap
        // takes. The block remembers from the first how far the finger moved and uses it in the
        // second to accept or ignore the release.
        auto* button = dynamic_cast<engine::ControlButton*>(block->getObject(name));
        ASSERT_NE(button, nullptr);
        // The button's position is in its parent's space, while touches are given in the scene's,
        // so it is converted before use.
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        engine::Touch touch;
        touch.setTouchInfo(1, at);
        ASSERT_TRUE(block->onTouchBeganButton(&touch, nullptr));
        // The same touch id keeps the starting point, so the distance is measured from there. Only
        // x changes, which makes dx the whole distance.
        touch.setTouchInfo(1, engine::Vec2(at.x + dx, at.y));
        block->onTouchMovedButton(&touch, nullptr);
        block->btnEvent(button, PartsBase::kTouchUpInside);
    }
};

TEST_F(GachaInfoBlockTouchTest, ATapCountsOnlyWhenTheFingerMovedTenPointsOrLess) {
    auto* prince = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kLayout));
    ASSERT_NE(prince, nullptr);
    scene->addChild(prince);
    int voices = 0;
    prince->setCallbackOnVoice([&](GachaPrinceInfo*) { ++voices; });
    // 11 and 10 lie on either side of the limit, and 10 itself still counts as a tap.
    tap(prince, "btn_voice", 11);
    EXPECT_EQ(voices, 0) << "the finger scrolled the list";
    tap(prince, "btn_voice", 10);
    EXPECT_EQ(voices, 1);
    // A release outside the button after a still touch is a tap too.
    prince->btnEvent(prince->getObject("btn_voice"), PartsBase::kTouchUpOutside);
    EXPECT_EQ(voices, 2);

    auto* memory = dynamic_cast<GachaMemoryInfo*>(PartsBase::loadUI(GachaMemoryInfo::kLayout));
    ASSERT_NE(memory, nullptr);
    scene->addChild(memory);
    int details = 0, closes = 0;
    memory->callbackOnDetail = [&](GachaMemoryInfo*) { ++details; };
    memory->setCallbackOnClickBtn([&](PartsBase*, engine::Ref*, unsigned int) { ++closes; });
    // The move of 20 stays on record after this tap. The back key that follows must get past it,
    // and the tap after that must start over with a distance of 0.
    tap(memory, "btn_detail", 20);
    EXPECT_EQ(details, 0);
    memory->keyBackClicked();
    EXPECT_EQ(closes, 1) << "the back key presses the close button even after a scroll";
    tap(memory, "btn_detail", 0);
    EXPECT_EQ(details, 1);
}

// The memory block forwards every touch to "btn_skill_detail", enabled or not: one disabled
// during a touch still hears its end and does not stay pushed.
TEST_F(GachaInfoBlockTouchTest, TheMemorySkillButtonHearsTheEndOfATouchAfterItWasDisabled) {
    auto* memory = dynamic_cast<GachaMemoryInfo*>(PartsBase::loadUI(GachaMemoryInfo::kLayout));
    ASSERT_NE(memory, nullptr);
    scene->addChild(memory);
    auto* skill = dynamic_cast<engine::ControlButton*>(memory->getObject("btn_skill_detail"));
    ASSERT_NE(skill, nullptr);
    // Enabled for the start, because the button has to take the touch and become pushed before it
    // can be stuck in that state.
    skill->setEnabled(true);
    const engine::Vec2 at = skill->getParent()->convertToWorldSpace(skill->getPosition());
    engine::Touch touch;
    touch.setTouchInfo(1, at);
    ASSERT_TRUE(memory->onTouchBeganButton(&touch, nullptr));
    // Without this check the final expectations would also hold for a button that never reacted to
    // the touch.
    ASSERT_TRUE(skill->isPushed());
    skill->setEnabled(false);
    memory->onTouchEndedButton(&touch, nullptr);
    EXPECT_FALSE(skill->isPushed());
    EXPECT_FALSE(skill->isHighlighted());
}

TEST_F(GachaInfoBlockTouchTest, ATouchBegunOutsideTheListIsNotClaimed) {
    auto* prince = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kLayout));
    ASSERT_NE(prince, nullptr);
    scene->addChild(prince);
    engine::TableView* table = engine::TableView::create(&noRows, engine::Size(320, 200));
    scene->addChild(table);
    // Once a list is set, the block claims a touch only if it starts inside that list's view. The
    // tap tests set no list, and there the touch was claimed without such a limit.
    prince->setTableView(table);
    engine::Touch outside;
    outside.setTouchInfo(1, engine::Vec2(1000, 1000));
    EXPECT_FALSE(prince->onTouchBeganButton(&outside, nullptr));
    engine::Touch inside;
    inside.setTouchInfo(1, engine::Vec2(10, 10));
    EXPECT_TRUE(prince->onTouchBeganButton(&inside, nullptr));

    // A list inside a moved holder: the start point is judged in the holder's space.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(500, 300);
    scene->addChild(holder);
    // Removing the table from the scene drops the scene's hold on it. The extra reference keeps it
    // alive until the holder has taken it over, and is then given back.
    table->retain();
    table->removeFromParent();
    holder->addChild(table);
    table->release();
    engine::Touch inHolder;
    // With the holder at (500, 300) this point is (10, 10) in the table's space, so it is inside.
    // The point tried next, (10, 10) in the scene, is (-490, -290) there and falls outside the
    // list, although it was accepted before the move.
    inHolder.setTouchInfo(1, engine::Vec2(510, 310));
    EXPECT_TRUE(prince->onTouchBeganButton(&inHolder, nullptr));
    engine::Touch atOrigin;
    atOrigin.setTouchInfo(1, engine::Vec2(10, 10));
    EXPECT_FALSE(prince->onTouchBeganButton(&atOrigin, nullptr));
}

TEST_F(GachaContentsPartsTest, PrinceBlockSkillsPrologueAndForm) {
    // Story 77 is the only one stored. The cases use it, 0 for no story and 99 for an id that is
    // not in the table; the last two must look the same.
    MStory story;
    story.storyId = 77;
    MStoryDao::updateEntity(story);
    // Division 1 is the prince's skill and 2 the leader skill. The name and detail sit in a nested
    // "master" map, as they do for the prince itself.
    auto skill = [](int division, const char* name) {
        ValueMap master;
        master["skillName"] = Value(name);
        master["skillDetail"] = Value(std::string(name) + " detail");
        ValueMap m;
        m["skillDivision"] = Value(division);
        m["master"] = Value(master);
        return Value(m);
    };
    // Of two skills in division 1 the first is shown. A division with no entry falls back to the
    // text of 02021, separately for skill and leader skill, as the first row shows with just a
    // leader skill.
    struct Case {
        ValueVector skills;
        long long storyId;
        bool ring;
        const char* skillName;
        const char* leaderName;
    } cases[] = {
        {{skill(2, "Lead")}, 77, false, "02021", "Lead"},
        {{skill(1, "First"), skill(1, "Second"), skill(2, "Lead")}, 0, true, "First", "Lead"},
        {{}, 99, false, "02021", "02021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillName);
        auto* block = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kLayout));
        ASSERT_NE(block, nullptr);
        ValueMap master;
        master["name"] = Value("Prince");
        master["limitBreakMaxAttackPoint"] = Value(12345);
        ValueMap data;
        data["cardId"] = Value(11);
        data["master"] = Value(master);
        data["skillList"] = Value(c.skills);
        data["storyId"] = Value(c.storyId);
        data["objectCount"] = Value(30);
        // A marker text in both labels shows which of them setDispData wrote: the one that belongs
        // to the other form must still read "layout".
        block->setText("txt_attackValue", "layout");
        block->setText("txt_ring_cnt", "layout");
        block->setDispData(data, c.ring);
        // Tells text ids from plain names: five characters starting with 0 are looked up. "First"
        // has five characters too but starts with a letter, so it is taken as it is.
        auto named = [&](const char* s) {
            return std::string(s).size() == 5 && s[0] == '0' ? text(s) : std::string(s);
        };
        EXPECT_EQ(block->getText("txt_skillName"), named(c.skillName));
        EXPECT_EQ(block->getText("txt_leaderSkillName"), named(c.leaderName));
        if (std::string(c.skillName) == "02021") {
            EXPECT_EQ(block->getText("txt_skillDetail"), "");
        }
        // The data names no voice, so the prefix stands alone.
        EXPECT_EQ(block->getText("txt_cv"), "CV:");
        // The node and its button follow whether the story is found, not whether an id was sent:
        // 99 is sent and still hides the prologue.
        const bool story = c.storyId == 77;
        EXPECT_EQ(block->getNodeVisible("node_prologue"), story);
        EXPECT_EQ(block->getBtnEnable("btn_prologue"), story);
        // The ring form shows the rings and leaves the values; the normal form the reverse.
        EXPECT_EQ(block->getText("txt_attackValue"), c.ring ? "layout" : "12,345");
        EXPECT_EQ(block->getText("txt_ring_cnt"), c.ring ? "30 rings" : "layout");
    }
}

} // namespace
