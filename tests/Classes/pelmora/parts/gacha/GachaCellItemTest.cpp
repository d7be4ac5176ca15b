/*
 * Loads the real cell layout into the fixture's scene, feeds it maps shaped like reply rows (or a
 * ring DTO) through its setDispData methods, and reads back label texts and node visibility. The
 * rows carry mostly ids and flags, so the matching master and user rows must be in the Dao stores
 * before a cell is filled. Those stores, the scene and the `scenes` recorder are shared by the
 * passes of a loop, while a fresh cell is loaded for every pass so that nothing shown by one case
 * leaks into the next.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

// Adds the two master cards that the card and style tests look up by id: prince 7 and enhancement
// material 8.
class GachaCellItemTest : public GachaFixture {
protected:
    // The base set-up runs first, then the loaders go in before any layout is read. The layout
    // refers to its classes by name, and makeCell's cast as well as the lookup of the nested
    // prince face depend on those names giving the real types.
    void SetUp() override {
        GachaFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaCellItem", BaseNodeLoader<GachaCellItem>::loader());
        library->registerNodeLoader("PrinceFace", BaseNodeLoader<PrinceFace>::loader());
        library->registerNodeLoader("MemopiFace", BaseNodeLoader<MemopiFace>::loader());
        // These limit break maxima are what a card without a user row displays, with thousands
        // separators: 12000 becomes "12,000".
        MCard prince;
        prince.cardId = 7;
        prince.name = "Aki";
        prince.deckAssignType = 1;
        prince.limitBreakMaxAttackPoint = 12000;
        prince.limitBreakMaxHp = 3400;
        prince.limitBreakMaxRecoveryPoint = 560;
        MCardDao::updateEntity(prince);
        // The copy keeps the prince's name and maxima, so the dashes expected for card 8 can come
        // from enhanceType alone and not from missing values.
        MCard material = prince;
        material.cardId = 8;
        material.enhanceType = 1;
        MCardDao::updateEntity(material);
    }
    // Returns null when the layout does not load or its root is another class, so callers assert
    // on the result before using it. The scene holds the cell once it is added; the caller gets a
    // borrowed pointer.
    GachaCellItem* makeCell() {
        auto* cell = dynamic_cast<GachaCellItem*>(PartsBase::loadUI(GachaCellItem::kLayout));
        if (cell) scene->addChild(cell);
        return cell;
    }
    // Builds the part of a reply row the cell reads for a card. A userCardId of 0 stands for a
    // card with no user row, which sends the cell to the master's maxima.
    static engine::ValueMap card(long long userCardId, long long cardId, bool isNew) {
        engine::ValueMap m;
        m["userCardId"] = engine::Value(userCardId);
        m["cardId"] = engine::Value(cardId);
        m["newFlg"] = engine::Value(isNew);
        return m;
    }
};

// Three sources for the same three labels. User card 55 gives its own values without separators
// ("1500"), id 0 falls back to the maxima of card 7 ("12,000"), and material 8 gives dashes. The
// last row passes user card 55 on purpose: a stored user row must not win over the material form.
TEST_F(GachaCellItemTest, CardValuesByOwnerAndKind) {
    TUserCard own;
    own.userCardId = 55;
    own.cardId = 7;
    // The row is stored under the current account, which is what makes it the player's own card in
    // the first case.
    own.accountId = PlatformUtils::getAccountId<long long>();
    own.attackPoint = 1500;
    own.hp = 900;
    own.recoveryPoint = 80;
    TUserCardDao::updateEntity(own);
    struct Case {
        const char* name;
        engine::ValueMap data;
        const char* attack;
        const char* hp;
        const char* cure;
    } cases[] = {
        {"the player's", card(55, 7, false), "1500", "900", "80"},
        {"not stored", card(0, 7, true), "12,000", "3,400", "560"},
        {"enhancement material", card(55, 8, false), "--", "--", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        cell->setDispDataCard(c.data);
        EXPECT_EQ(cell->getText("txt_attackValue"), c.attack);
        EXPECT_EQ(cell->getText("txt_hpValue"), c.hp);
        EXPECT_EQ(cell->getText("txt_cureValue"), c.cure);
        EXPECT_TRUE(cell->getNodeVisible("node_card"));
        EXPECT_FALSE(cell->getNodeVisible("node_item"));
        // The badge has to follow the row's flag, so it shows in the second case and stays hidden
        // in the other two.
        EXPECT_EQ(cell->getNodeVisible("ccb_new"), PartsBaseObj::getDataBool(c.data, "newFlg"));
    }
}

// For a card without a user row, the cell itself opens the detail scene as a preview of the master
// card, and the info callback given by the owner of the cell stays unused.
TEST_F(GachaCellItemTest, InfoOfACardNotOwnedOpensItsDetail) {
    std::vector<long long> shown;
    // The hook sees the parameter of every scene change. The cast drops parameters of other types,
    // so `shown` collects just the card ids of detail previews.
    scenes.seen = [&](int, SceneParameter* p) {
        if (auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(p)) {
            EXPECT_EQ(detail->dispType, PrinceDetailLayerParameter::kDispCardPreview);
            shown.push_back(detail->targetId);
        }
    };
    // An opened detail takes one tap; a refused one leaves the button working.
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opened" : "refused");
        engine::Scene* next = engine::Scene::create();
        // A scene in `accepted` lets the change go through, and null has it refused. The two
        // passes differ in this alone.
        scenes.accepted = opens ? next : nullptr;
        scenes.changes.clear();
        shown.clear();
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        // Counts calls to the outside info callback. It must remain 0 in both passes, even when
        // the change is refused, since a refusal is no reason to fall back to that callback.
        int infos = 0;
        cell->setCallbackOnInfo([&] { ++infos; });
        cell->setDispDataCard(card(0, 7, false));
        auto* face = dynamic_cast<PrinceFace*>(cell->getObject("ccb_prince"));
        ASSERT_NE(face, nullptr);
        ASSERT_TRUE(face->getCallbackInfo());
        // Calling the face's callback twice stands for two quick taps. After an accepted change
        // the second call must do nothing; after a refusal it must ask again.
        face->getCallbackInfo()(face);
        face->getCallbackInfo()(face);
        const std::size_t taps = opens ? 1 : 2;
        // The parentheses build a vector of `taps` equal elements, so one comparison checks both
        // count and target: an accepted change gives one entry and shown {7}, a refused one gives
        // two entries and shown {7, 7}.
        EXPECT_EQ(scenes.changes, std::vector<int>(taps, SCENE_PRINCE_DETAIL));
        EXPECT_EQ(shown, std::vector<long long>(taps, 7));
        EXPECT_EQ(infos, 0);
        // The accepted scene and the scene history reach beyond this pass, so both are cleared
        // before the next cell is tried.
        scenes.accepted = nullptr;
        ApplicationManager::getInstance()->clearSceneHistory();
    }
}

// Gold, gacha points and free coins share the item form and differ in name and unit. The amount
// stands without a separator here, "1200 gold", unlike the card maxima.
TEST_F(GachaCellItemTest, ItemLikeRowsAndRingSummary) {
    engine::ValueMap num;
    num["num"] = engine::Value(1200);
    struct Case {
        // A pointer to member lets one loop drive three setters of the same signature; it is
        // called below on the cell of the current pass.
        void (GachaCellItem::*show)(const engine::ValueMap&);
        const char* name;
        const char* content;
    } cases[] = {
        {&GachaCellItem::setDispDataGold, "Gold", "1200 gold"},
        {&GachaCellItem::setDispDataGachaPoint, "Gacha points", "1200 points"},
        {&GachaCellItem::setDispDataFreeCoin, "Free coins", "1200 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        (cell->*c.show)(num);
        EXPECT_EQ(cell->getText("txt_name"), c.name);
        EXPECT_EQ(cell->getText("txt_content"), c.content);
        EXPECT_TRUE(cell->getNodeVisible("node_item"));
        EXPECT_FALSE(cell->getNodeVisible("node_card"));
        EXPECT_FALSE(cell->getNodeVisible("node_memory"));
    }
    GachaCellItem* ring = makeCell();
    // The summary shows the total over the results, 3 per result times 5 results = 15. The
    // expected text comes from the same resource helper, so the test fixes the total and the item
    // id, not the wording of the unit.
    RingExchangeMultiDto dto;
    dto.objectId = 2001;
    dto.objectType = 2;
    dto.countPerResult = 3;
    dto.resultCount = 5;
    ring->setDispDataRingMultiple(dto);
    EXPECT_EQ(ring->getText("txt_content"),
              PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, 15, 2001, false));
    EXPECT_FALSE(ring->getNodeVisible("imgLabStyle"));
}

// A drawn memory piece: the limit-broken stars only at its top level with its last limit break,
// a granted piece in its place, a material without values; the line-up shows the maxima.
TEST_F(GachaCellItemTest, ADrawnMemoryPieceShowsItsLimitBreakGrantOrMaterialForm) {
    // The top level is the base maximum plus the step for every limit break: 40 + 4 * 5 = 60. User
    // piece 501 below stands exactly there, and 502 at level 55 stays under it.
    MMemoryPiece piece;
    piece.memoryPieceId = 61;
    piece.name = "Lantern";
    piece.rare = MEMORY_PIECE_RARITY_4;
    piece.deckAssignType = 1;
    piece.maxMemoryPieceLevel = 40;
    piece.maxLimitBreakCount = 4;
    piece.limitBreakLevelUpCount = 5;
    piece.maxAttackPoint = 1000;
    piece.limitBreakMaxAttackPoint = 2500;
    MMemoryPieceDao::updateEntity(piece);
    // Differs from the first piece in id and deckAssignType only, so the dashes and the missing
    // limit break block follow from that type and not from absent maxima.
    MMemoryPiece material = piece;
    material.memoryPieceId = 62;
    material.deckAssignType = 0;
    MMemoryPieceDao::updateEntity(material);
    // Keeps maxAttackPoint 1000 from the copied piece, which is the "1,000" expected in the grant
    // case. Its own name and rarity tell it apart from the piece that was drawn.
    MMemoryPiece granted = piece;
    granted.memoryPieceId = 63;
    granted.name = "Granted";
    granted.rare = MEMORY_PIECE_RARITY_5;
    MMemoryPieceDao::updateEntity(granted);
    for (auto [id, level] : {std::pair{501LL, 60}, std::pair{502LL, 55}}) {
        TUserMemoryPiece own;
        own.userMemoryPieceId = id;
        own.memoryPieceId = 61;
        own.memoryPieceLevel = level;
        TUserMemoryPieceDao::updateEntity(own);
    }
    // The reply carries an attack value of its own, 1234, different from both master values. The
    // label therefore reveals its source: "1,234" is the reply, "1,000" the granted piece's
    // maximum, and "2,500" the limit break maximum of the line-up.
    const auto drawnRow = [](long long pieceId, long long userId, int breaks) {
        engine::ValueMap m;
        m["memoryPieceId"] = engine::Value(pieceId);
        m["userMemoryPieceId"] = engine::Value(userId);
        m["limitBreakCount"] = engine::Value(breaks);
        m["attackPoint"] = engine::Value(1234);
        return m;
    };
    // Starts from the very row that shows the full limit break form, so the case proves that the
    // grant flag hides the block and replaces the attack value while the limit-broken stars stay.
    engine::ValueMap grant = drawnRow(61, 501, 4);
    grant["isGrantItem"] = engine::Value(true);
    grant["grantItemMemoryPieceId"] = engine::Value(63LL);
    grant["grantItemCount"] = engine::Value(3);
    const struct {
        const char* name;
        engine::ValueMap row;
        // Passed as the second argument of setDispDataMemory: true for a piece drawn just now,
        // false for the line-up, where the row's attack value is ignored in favour of the maximum.
        bool drawn;
        bool brokenStars, limitBlock, grantText;
        const char* attack;
        bool skillDetail;
    } cases[] = {
        {"top level, last limit break", drawnRow(61, 501, 4), true, true, true, false, "1,234", true},
        {"one level short of the top", drawnRow(61, 502, 4), true, false, true, false, "1,234", true},
        {"top level, not the last break", drawnRow(61, 501, 3), true, false, true, false, "1,234", true},
        {"a granted piece instead", grant, true, true, false, true, "1,000", false},
        {"a material", drawnRow(62, 0, 0), true, false, false, false, "--", false},
        {"the line-up", drawnRow(61, 0, 0), false, false, false, false, "2,500", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        cell->setDispDataMemory(c.row, c.drawn);
        EXPECT_EQ(cell->getNodeVisible("node_memory_limit_break_rare"), c.brokenStars);
        // The two star nodes exclude each other: exactly one of them is visible in every case.
        EXPECT_EQ(cell->getNodeVisible("node_memory_rare"), !c.brokenStars);
        EXPECT_EQ(cell->getNodeVisible("node_sublime_limit_break"), c.limitBlock);
        EXPECT_EQ(cell->getNodeVisible("node_grant_item_text"), c.grantText);
        EXPECT_EQ(cell->getText("txt_memopi_attackValue"), c.attack);
        // The skill detail is compared only for drawn pieces without a grant, so the table's
        // skillDetail value has no effect in the grant and line-up rows.
        if (c.drawn && !c.grantText) {
            EXPECT_EQ(cell->getNodeVisible("node_skill_detail"), c.skillDetail);
        }
        if (c.grantText) {
            EXPECT_EQ(cell->getText("txt_grant_item"), "Granted");
            // The count goes through the same text resource the cell uses, so the expectation
            // holds whatever wording that resource has.
            EXPECT_EQ(cell->getText("txt_grant_item_count"), PelmoraFormat::format(text("01989"), 3));
        }
        cell->removeFromParent();
    }
}

// The levels before and after a limit break come from the reply's count and the master's step,
// and stay within the int range for any count.
TEST_F(GachaCellItemTest, LimitBreakLevelsStayWithinRangeForAnyCount) {
    MMemoryPiece piece;
    piece.memoryPieceId = 64;
    piece.rare = MEMORY_PIECE_RARITY_4;
    piece.deckAssignType = 1;
    piece.maxMemoryPieceLevel = 40;
    piece.maxLimitBreakCount = 4;
    piece.limitBreakLevelUpCount = 2;
    MMemoryPieceDao::updateEntity(piece);
    const struct {
        int breaks;
        const char* previous;
        const char* current;
    } cases[] = {
        {1, "40", "42"},
        {4, "46", "48"},
        {2147483647, "2147483647", "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breaks);
        // The row names no user piece, so the count in it is the sole source of the number of
        // limit breaks.
        engine::ValueMap row;
        row["memoryPieceId"] = engine::Value(64LL);
        row["limitBreakCount"] = engine::Value(c.breaks);
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        cell->setDispDataMemory(row, true);
        // The block is a part with labels of its own, so the two levels are read through it and
        // not through the cell.
        auto* block = dynamic_cast<PartsBase*>(cell->getObject("node_sublime_limit_break"));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(cell->getNodeVisible("node_sublime_limit_break"));
        EXPECT_EQ(block->getText("previous_max_piece_lv"), c.previous);
        EXPECT_EQ(block->getText("current_max_piece_lv"), c.current);
        cell->removeFromParent();
    }
}

// A style drawn again shows the ring grant with the configured count and no voice; a first draw
// shows the prince's voice actor and no ring.
TEST_F(GachaCellItemTest, AStyleShowsItsRingGrantOrItsVoiceActor) {
    MPrinceStyle style;
    style.princeStyleId = 30007;
    style.baseCardId = 7;
    style.styleName = "Summer";
    MPrinceStyleDao::updateEntity(style);
    MCvInside link;
    link.cvId = 5;
    link.seqNo = 1;
    link.cardId = 7;
    MCvInsideDao::updateEntity(link);
    MCv actor;
    actor.cvId = 5;
    actor.cvName = "Ren";
    MCvDao::updateEntity(actor);
    // The configured value is a string; the ring label must show it as the number 3.
    MAppConfig gift;
    gift.name = "style_change_duplicate_gift_count";
    gift.val = "3";
    MAppConfigDao::updateEntity(gift);
    for (const bool duplicate : {true, false}) {
        SCOPED_TRACE(duplicate ? "drawn again" : "first draw");
        GachaCellItem* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        engine::ValueMap data;
        data["princeStyleId"] = engine::Value(30007LL);
        data["duplicateFlg"] = engine::Value(duplicate);
        cell->setDispDataStyle(data);
        EXPECT_EQ(cell->getText("txt_name"), "Aki");
        EXPECT_EQ(cell->getText("txt_styleName"), "Summer");
        EXPECT_TRUE(cell->getNodeVisible("node_style"));
        EXPECT_TRUE(cell->getNodeVisible("imgStyleTab"));
        EXPECT_TRUE(cell->getNodeVisible("node_item"));
        EXPECT_FALSE(cell->getNodeVisible("node_card"));
        // The style form reuses the item node, which stays visible, but the item's own content
        // text has to be hidden or it would show beside the style name.
        EXPECT_FALSE(cell->getNodeVisible("txt_content"));
        // Ring and voice are alternatives: the duplicate flag shows the ring and hides both the
        // actor's name and the voice node, and a first draw does the reverse.
        EXPECT_EQ(cell->getNodeVisible("node_ring"), duplicate);
        EXPECT_EQ(cell->getNodeVisible("txt_cv"), !duplicate);
        EXPECT_EQ(cell->getNodeVisible("node_voice"), !duplicate);
        if (duplicate)
            EXPECT_EQ(cell->getText("txt_ringCnt"), PelmoraFormat::format(text("01989"), 3));
        else
            EXPECT_EQ(cell->getText("txt_cv"), "CV:Ren");
        cell->removeFromParent();
    }
    // A link whose actor row is missing is still a link: "CV:" with an empty name.
    MCvDao::getInstance()->resetEntities(nullptr, false, false);
    GachaCellItem* unnamed = makeCell();
    ASSERT_NE(unnamed, nullptr);
    engine::ValueMap first;
    first["princeStyleId"] = engine::Value(30007LL);
    first["duplicateFlg"] = engine::Value(false);
    unnamed->setDispDataStyle(first);
    EXPECT_TRUE(unnamed->getNodeVisible("txt_cv"));
    EXPECT_TRUE(unnamed->getNodeVisible("node_voice"));
    EXPECT_EQ(unnamed->getText("txt_cv"), "CV:");
    unnamed->removeFromParent();
    // The Dao stores are singletons that outlive the test, so the rows added here are dropped to
    // keep later tests from finding this style, actor link or gift count.
    MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
    MCvDao::getInstance()->resetEntities(nullptr, false, false);
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
}
