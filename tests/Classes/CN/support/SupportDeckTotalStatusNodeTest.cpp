// The support deck's totals: princes with the memory piece at the same position, the piece
// raised by its relationship rate and rounded down; and the panels' comparison colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportTotalStatusNode.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/MemberBinding.h"
#include "tests/support/TestAccess.h"

namespace {

class SupportTotalsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Prince 1 (attribute 1): 100 HP, 10 recovery, 1000 attack; prince 2 (attribute 2).
        card(1, 101, 1, 100, 10, 1000);
        card(2, 102, 2, 200, 20, 2000);
        // Piece 11 relates to every prince (rarity 3, rate 10); piece 12 to none.
        piece(11, 1001, 3, 1, 50, 5, 1000);
        piece(12, 1002, 3, 0, 40, 4, 333);
        // The rate is a percentage on top of the stored value. At 10, piece 11 counts 50 HP as 55,
        // 5 recovery as 5.5 and so 5, and 1000 attack as 1100.
        MAppConfig rate;
        rate.name = "memory_piece_rare_relationship_status_up_param";
        rate.val = "10";
        MAppConfigDao::updateEntity(rate);
    }
    // Writes two rows: the attribute sits on the master card, the points on the player's copy. The
    // totals can only sort an attack under its attribute by going from the copy to the master
    // through cardId.
    static void card(std::int64_t userCardId, std::int64_t cardId, int attr, int hp, int recovery,
                     int attack) {
        MCard m;
        m.cardId = cardId;
        m.attr = attr;
        MCardDao::updateEntity(m);
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.hp = hp;
        c.recoveryPoint = recovery;
        c.attackPoint = attack;
        TUserCardDao::updateEntity(c);
    }
    // The rarity and the relationship type belong to the master piece, the points to the player's
    // copy. A viewType of 1 makes the piece relate to the princes of these tests, 0 to none of
    // them.
    static void piece(std::int64_t id, std::int64_t masterId, int rare, int viewType, int hp, int recovery,
                      int attack) {
        MMemoryPiece m;
        m.memoryPieceId = masterId;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.relationshipViewType = viewType;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece p;
        p.userMemoryPieceId = id;
        p.memoryPieceId = masterId;
        p.hp = hp;
        p.recoveryPoint = recovery;
        p.attackPoint = attack;
        TUserMemoryPieceDao::updateEntity(p);
    }
    // Keeps both lists just as given, with zeros, repeated ids and unequal lengths, because the
    // totals pair a prince with a piece by index and the cases below rely on such input.
    static TUserSupport support(std::vector<std::int64_t> cards, std::vector<std::int64_t> pieces) {
        TUserSupport s;
        for (std::int64_t id : cards) {
            TUserSupportCard c;
            c.userCardId = id;
            s.cardList.push_back(c);
        }
        for (std::int64_t id : pieces) {
            TUserSupportMemoryPiece m;
            m.userMemoryPieceId = id;
            s.memoryPieceList.push_back(m);
        }
        return s;
    }
    // An attribute without an entry reads as 0, so a case can expect 0 whether the totals leave
    // the attribute out or store a zero for it.
    static int attack(const SupportDeckTotalStatus& s, int attr) {
        auto it = s.totalAttrAttack.find(attr);
        return it == s.totalAttrAttack.end() ? 0 : it->second;
    }
};

TEST_F(SupportTotalsTest, PrincesWithTheirPiecesByPosition) {
    struct Case {
        const char* name;
        TUserSupport support;
        int hp, recovery, attack1, attack2;
    };
    // The related piece gives 100 + 55 HP, 10 + 5 recovery and 1000 + 1100 attack. The unrelated
    // one gives 200 + 40, 20 + 4 and 2000 + 333, all of the attack under attribute 2. In the last
    // row the second entry of prince 1 has piece 0 and replaces the first, so nothing of piece 11
    // remains in the sums.
    const Case cases[] = {
        {"empty", support({}, {}), 0, 0, 0, 0},
        {"a prince alone (piece 0)", support({1}, {0}), 100, 10, 1000, 0},
        {"a related piece: 1000 at 10 is 1100", support({1}, {11}), 155, 15, 2100, 0},
        {"an unrelated piece counts as stored", support({2}, {12}), 240, 24, 0, 2333},
        {"a prince past the end of m is left out", support({1, 2}, {0}), 100, 10, 1000, 0},
        {"a card twice counts once, with the later piece", support({1, 1}, {11, 0}), 100, 10, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SupportDeckTotalStatus t = SupportDeckTotalStatusNode::calcTotalStatus(c.support);
        EXPECT_EQ(t.totalHp, c.hp);
        EXPECT_EQ(t.totalRecovery, c.recovery);
        EXPECT_EQ(attack(t, 1), c.attack1);
        EXPECT_EQ(attack(t, 2), c.attack2);
    }
    // 333 at rate 5 is 349.65, kept as 349.
    MAppConfig rate;
    rate.name = "memory_piece_rare_relationship_status_up_param";
    rate.val = "5";
    // Takes the place of the rate of 10 from SetUp, as it has the same name; the sum below holds
    // only with the 5 in force.
    MAppConfigDao::updateEntity(rate);
    piece(13, 1003, 3, 1, 0, 0, 333);
    // Prince 2 brings 2000 and the piece 349, which makes 2349. Rounding to the nearest would give
    // 2350.
    EXPECT_EQ(attack(SupportDeckTotalStatusNode::calcTotalStatus(support({2}, {13})), 2), 2349);
}

TEST_F(SupportTotalsTest, PanelsColourEachValueAgainstItsComparison) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    // The layouts name the project's own node classes, so these are registered before the first
    // loadUI(); the casts below need nodes of exactly those types.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto* deck = dynamic_cast<SupportDeckTotalStatusNode*>(
        PartsBase::loadUI("ccbi/cn/scene/support/SupportDeckTotalStatusNode"));
    auto* single = dynamic_cast<SupportTotalStatusNode*>(
        PartsBase::loadUI("ccbi/cn/scene/support/SupportTotalStatusNode"));
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(single, nullptr);
    // Reads the label's text colour and drops its alpha, so that it can be compared with the three
    // plain colours below. The name has to belong to a label, since the cast is used unchecked.
    auto colour = [](PartsBaseObj* node, const char* name) {
        const engine::Color4B c = dynamic_cast<engine::Label*>(node->getObject(name))->getTextColor();
        return engine::Color3B(c.r, c.g, c.b);
    };
    // Green stands for a value above its comparison, red for one below it and white for an equal
    // one.
    const engine::Color3B green(85, 224, 114), red(252, 107, 120), white(255, 255, 255);

    SupportDeckTotalStatus shown, baseline;
    shown.totalHp = 120;
    baseline.totalHp = 100;
    shown.totalRecovery = 5;
    baseline.totalRecovery = 9;
    // Attribute 1 is the one shown as PASSION. The 99 under attribute 0 must not turn up on a
    // label: COOL has no entry of its own and shows 0.
    shown.totalAttrAttack = {{1, 7}, {0, 99}};
    deck->showTotalStatus(shown, baseline);
    EXPECT_EQ(deck->getText("_totalHpLabel"), "120");
    EXPECT_EQ(colour(deck, "_totalHpLabel"), green);
    EXPECT_TRUE(deck->getNodeVisible("_totalHpUpMark"));
    EXPECT_FALSE(deck->getNodeVisible("_totalHpDownMark"));
    EXPECT_EQ(colour(deck, "_totalRecoveryLabel"), red);
    EXPECT_TRUE(deck->getNodeVisible("_totalRecoveryDownMark"));
    EXPECT_EQ(deck->getText("_totalAttrAttackLabel[PASSION]"), "7");
    EXPECT_EQ(deck->getText("_totalAttrAttackLabel[COOL]"), "0");
    // COOL is missing on both sides, so 0 meets 0 and counts as equal.
    EXPECT_EQ(colour(deck, "_totalAttrAttackLabel[COOL]"), white);
    // The same totals on both sides have to undo the earlier drawing: the colour goes back to
    // white and the up mark is hidden again.
    deck->showTotalStatus(shown, shown);
    EXPECT_EQ(colour(deck, "_totalHpLabel"), white);
    EXPECT_FALSE(deck->getNodeVisible("_totalHpUpMark"));

    // The single selection: the chosen prince against the slot's previous one, the attack of
    // the support's princes (a card that is gone adds 0 under no attribute shown). Its colour
    // goes to the label's node; the text colour stays the layout's.
    auto nodeColour = [](PartsBaseObj* node, const char* name) { return node->getObject(name)->getColor(); };
    // Taken before the first refresh, as the later check needs the colour that the layout itself
    // gave the text.
    const engine::Color3B laidOut = colour(single, "_totalHpLabel");
    // Id 0 means the slot had no prince before, so the 100 HP are compared with 0 and count as a
    // rise.
    single->refreshSupportHPAndRecovery(1, 0);
    EXPECT_EQ(single->getText("_totalHpLabel"), "100");
    EXPECT_EQ(nodeColour(single, "_totalHpLabel"), green);
    EXPECT_EQ(colour(single, "_totalHpLabel"), laidOut);
    // Prince 1 has 100 HP against the 200 of prince 2, hence red.
    single->refreshSupportHPAndRecovery(1, 2);
    EXPECT_EQ(nodeColour(single, "_totalHpLabel"), red);
    single->refreshSupportHPAndRecovery(2, 2);
    EXPECT_EQ(nodeColour(single, "_totalRecoveryLabel"), white);
    SupportAttrAttack before;
    // Only attribute 2 has an earlier value. The princes bring 1000 under attribute 1, a rise from
    // 0, and 2000 under attribute 2, a fall from 2500. Id 77 has no card row.
    before.attrAttack = {{2, 2500}};
    single->refreshSupportAttack(support({1, 2, 77}, {}), before);
    EXPECT_EQ(single->getText("_totalAttrAttackLabel[PASSION]"), "1000");
    EXPECT_EQ(nodeColour(single, "_totalAttrAttackLabel[PASSION]"), green);
    EXPECT_EQ(nodeColour(single, "_totalAttrAttackLabel[COOL]"), red);
    EXPECT_TRUE(single->getNodeVisible("_totalAttrAttackDownMark[COOL]"));
    // The loader library is shared by the whole process, so the classes registered here are
    // dropped before another test registers them.
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// The single panel binds its 21 members only; a label name needs a label. A bad one is logged
// with the panel's source and stays empty; its layout binds every one cleanly.
TEST_F(SupportTotalsTest, TheSinglePanelBindsItsOwnMembersOfTheirKind) {
    // The flags of a row say, in order, whether the panel claims the name, keeps the node and logs
    // an error. A sprite under a label name, or no node at all, is claimed but refused with a log.
    // [GOLD] is not one of the panel's names, so it is turned down silently.
    expectMemberBindings<SupportTotalStatusNode>(
        [] { return SupportTotalStatusNode::create(); },
        {
            {"_totalHpLabel", engine::Label::create(), true, true, false},
            {"_totalRecoveryLabel", engine::Sprite::create(), true, false, true},
            {"_totalAttrAttackLabel[SEXY]", engine::Sprite::create(), true, false, true},
            {"_totalHpUpMark", engine::Sprite::create(), true, true, false},
            {"_totalAttrAttackDownMark[CUTE]", nullptr, true, false, true},
            {"_totalAttrAttackLabel[GOLD]", engine::Label::create(), false, false, false},
        },
        "Classes/CN/support/SupportTotalStatusNode", scene);
    // Created after the wrong bindings above, so that their reports do not count against the clean
    // load of the layout.
    ErrorLines errors;
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto* single = dynamic_cast<SupportTotalStatusNode*>(
        PartsBase::loadUI("ccbi/cn/scene/support/SupportTotalStatusNode"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(testsupport::TestAccess::memberCountOf(*single), 21u);
    for (const std::string& line : errors.lines)
        EXPECT_EQ(line.find("SupportTotalStatusNode"), std::string::npos) << line;
    // A member bound again: the panel draws on the later node and lets the earlier one go (the
    // name map keeps the first).
    engine::RefPtr<engine::Node> earlier(single->getObject("_totalHpUpMark"));
    engine::RefPtr<engine::Node> earlierLabel(single->getObject("_totalHpLabel"));
    const unsigned held = earlier->getReferenceCount();
    engine::Label* later = engine::Label::create();
    engine::Node* laterMark = engine::Node::create();
    // Starts hidden, so that being visible after showHp() proves that the panel drew on this node.
    laterMark->setVisible(false);
    EXPECT_TRUE(single->onAssignCCBMemberVariable(single, "_totalHpUpMark", laterMark));
    // Exactly one reference goes, the panel's own; the name map still holds the node, as the
    // getObject() check below shows.
    EXPECT_EQ(earlier->getReferenceCount(), held - 1);
    EXPECT_TRUE(single->onAssignCCBMemberVariable(single, "_totalHpLabel", later));
    EXPECT_EQ(single->getObject("_totalHpUpMark"), earlier.get());
    // Hidden by hand for the opposite proof: it would show again if the panel still drew on the
    // earlier mark.
    earlier->setVisible(false);
    // 10 against 5 is a rise, which calls for the up mark.
    single->showHp(10, 5);
    EXPECT_EQ(later->getString(), "10");
    EXPECT_TRUE(laterMark->isVisible());
    EXPECT_FALSE(earlier->isVisible());
    EXPECT_NE(dynamic_cast<engine::Label*>(earlierLabel.get())->getString(), "10");
    // A label name given another kind draws nothing there.
    EXPECT_TRUE(single->onAssignCCBMemberVariable(single, "_totalRecoveryLabel", laterMark));
    // Must get by without a recovery label; the "10" checked next is the HP text from before,
    // untouched by this call.
    single->showRecovery(3, 3);
    EXPECT_EQ(later->getString(), "10");
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

} // namespace
