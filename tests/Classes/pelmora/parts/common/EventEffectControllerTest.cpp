/*
 * Checks how event effects are worked out for a prince or a memory piece and drawn as a mark on a
 * node. Skill ids lead to skill effects, these are matched against the events running now, and the
 * result maps an effect type to a rate, from which the mark takes its text and image. The tables,
 * the clock and the controller are shared singletons, so each test starts by putting them in a
 * known state. The controller keeps results per prince and per memory piece, and switching effects
 * on again drops the memory piece results but not the prince ones.
 */
#include "Classes/pelmora/parts/common/EventEffectController.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/common/MemopiThumbnailFixture.h"

namespace {

// The tag of an event mark's part on a node.
constexpr int kMarkPartTag = 201;

// Prince 900 has skill 1 (division 3); events 10 (point), 11 (coin, key quest 5 opening
// group 50 of coin 70) and 12 (type 2) run now.
class EventEffectControllerTest : public MemopiThumbnailFixture {
protected:
    // The clock is reset before now is read, and the tables are emptied before they are filled.
    // Event 11 reaches its coin in steps: key quest 5 opens quest group 50, and that group's coin
    // is 70. Group -1 in the last call means no quest-group filter.
    void SetUp() override {
        MemopiThumbnailFixture::SetUp();
        TimeSyncLogic::getInstance()->resetForTesting();
        now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        clear();
        MAppConfig on;
        on.name = "cn_prince_event_effect_enable";
        on.val = "1";
        MAppConfigDao::updateEntity(on);
        event(10, 3, now - 100, now + 100);
        event(11, 4, now - 100, now + 100, 5);
        event(12, 2, now - 100, now + 100);
        MKeyquestOpenGroup g;
        g.keyquestId = 5;
        g.questGroupId = 50;
        MKeyquestOpenGroupDao::updateEntity(g);
        MQuestGroup q;
        q.questGroupId = 50;
        q.eventCoinId = 70;
        MQuestGroupDao::updateEntity(q);
        MCardSkill skill;
        skill.skillId = 1;
        MCardSkillDao::updateEntity(skill);
        MCardHaveSkill have;
        have.cardId = 900;
        have.seqNo = 1;
        have.skillId = 1;
        have.skillDivision = 3;
        MCardHaveSkillDao::updateEntity(have);
        node = engine::Node::create();
        scene->addChild(node);
        controller()->setShowEventEffect(true, -1);
    }
    void TearDown() override {
        clear();
        TimeSyncLogic::getInstance()->resetForTesting();
        MemopiThumbnailFixture::TearDown();
    }
    // A table left out of this list keeps its rows into the next test, unless the base fixture
    // clears it.
    static void clear() {
        for (IGameDataRepository* r : std::initializer_list<IGameDataRepository*>{
                 MAppConfigDao::getInstance(), MPlanEventDao::getInstance(),
                 MKeyquestOpenGroupDao::getInstance(), MQuestGroupDao::getInstance(),
                 MCardSkillDao::getInstance(), MCardHaveSkillDao::getInstance(),
                 MCardSkillEffectDao::getInstance()})
            r->resetEntities(nullptr, false, false);
    }
    // Writes local time in whole seconds. The text takes 19 characters and a terminator, so 32
    // bytes are enough. The events last only 100 seconds either side of now, so reading the text
    // in another time zone would miss them.
    static std::string date(std::int64_t t) {
        char buf[32];
        const std::time_t tt = static_cast<std::time_t>(t);
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", std::localtime(&tt));
        return buf;
    }
    // With the default keyquest of 0, the event matches no row of the open-group table, so it
    // leads to no quest group and no coin.
    static void event(std::int64_t id, int type, std::int64_t start, std::int64_t end, int keyquest = 0) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.planEventStartDate = date(start);
        e.planEventEndDate = date(end);
        e.playKeyquestId = keyquest;
        MPlanEventDao::updateEntity(e);
    }
    // The rows belong to skill 1, the one prince 900 has, and seq tells them apart. What the
    // comma-separated ids mean depends on the skill type: plan event ids for 34, coin ids for
    // 1039.
    static void effect(int seq, int skillType, const char* rate, const char* ids) {
        MCardSkillEffect e;
        e.skillId = 1;
        e.skillEffectSeqNo = seq;
        e.skillType = skillType;
        e.skillEffectParam = rate;
        e.effectApplyParam = ids;
        MCardSkillEffectDao::updateEntity(e);
    }
    static EventEffectController* controller() { return EventEffectController::getInstance(); }
    // Asks for skill 1 directly and not through prince 900, so no kept result gets in the way and
    // a change in the tables shows at once.
    EventEffectController::UpEffectMap current() { return controller()->getCurrentEventUpEffect({1}); }
    // The image is a child of the node itself, not of the mark part, so hiding the part does not
    // hide the image.
    static engine::Sprite* markImage(engine::Node* n) {
        return dynamic_cast<engine::Sprite*>(n->getChildByTag(10201));
    }
    // The file name of the mark image on the node ("" without one).
    static std::string markImageName(engine::Node* n) {
        engine::Sprite* s = markImage(n);
        if (!s || !s->getTexture()) return {};
        const std::string& path = s->getTexture()->getPath();
        // For a path without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path
        // is returned.
        return path.substr(path.rfind('/') + 1);
    }
    static bool marked(engine::Node* n) { return n->getChildByTag(kMarkPartTag) != nullptr; }

    std::int64_t now = 0;
    engine::Node* node = nullptr;
};

TEST_F(EventEffectControllerTest, UpEffectsOfTheEventsRunningNow) {
    struct Case {
        const char* name;
        int skillType;
        const char* ids;
        EventEffectController::UpEffectMap expected;
    };
    // The keys of the expected maps are effect types: 34 gives 2, 1039 gives 3 and 1046 gives 6.
    // The list "9,10" matches through 10 alone, as there is no event 9. For 1039 the ids are
    // coins, so 70 matches by way of event 11, while 11 matches nothing.
    const Case cases[] = {
        {"point event by plan event id", 34, "9,10", {{2, 15}}},
        {"type 2 events never count", 34, "12", {}},
        {"coin events through their quest groups' coins", 1039, "70", {{3, 15}}},
        {"a coin event's own id is no coin", 1039, "11", {}},
        {"skill type 35 parses but marks nothing", 35, "10", {}},
        {"type 1046 by plan event id", 1046, "10", {{6, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied for each case so that the result comes from that case's row alone.
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        effect(1, c.skillType, "15", c.ids);
        EXPECT_EQ(current(), c.expected);
    }
    // An event ending now still counts; one that ended a second ago does not.
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    effect(1, 34, "15", "13,14");
    event(13, 3, now - 100, now);
    event(14, 1, now - 100, now - 1);
    EXPECT_EQ(current(), (EventEffectController::UpEffectMap{{2, 15}}));
    // With event 13 gone, only 14 is left in the effect's id list, so an empty map shows that the
    // rate came from 13.
    MPlanEventDao::deleteEntity(MPlanEventDao::selectById(13));
    EXPECT_TRUE(current().empty());
    // A quest-group filter keeps only events whose key quest opens that group.
    effect(1, 34, "15", "11");
    // Id 11 in the row before names a running event, but a coin event, which skill type 34 does
    // not match. The rate comes from this row only: event 11, group 50, coin 70, rate 25.
    effect(2, 1039, "25", "70");
    controller()->setShowEventEffect(true, 50);
    EXPECT_EQ(current(), (EventEffectController::UpEffectMap{{3, 25}}));
    controller()->setShowEventEffect(true, 51);
    EXPECT_TRUE(current().empty());
    // Switched off, the filter goes with it, whatever group is named.
    controller()->setShowEventEffect(false, 51);
    // The map is still worked out while effects are switched off; the switch stops the drawing,
    // not this calculation.
    EXPECT_EQ(current(), (EventEffectController::UpEffectMap{{3, 25}}));
}

TEST_F(EventEffectControllerTest, MarksAndTheirImages) {
    // Both effects name plan event 10: skill type 34 gives effect type 2 with rate 15, and 1040
    // gives type 4 with rate 30.
    effect(1, 34, "15", "10");
    effect(2, 1040, "30", "10");
    controller()->checkEventUpEffect(900, node);
    auto* part = dynamic_cast<PartsBase*>(node->getChildByTag(kMarkPartTag));
    ASSERT_NE(part, nullptr);
    // Drawing a mark also scales the node it is put on, so a caller's node does not keep its size.
    EXPECT_FLOAT_EQ(node->getScale(), 0.7f);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up1Animation");
    EXPECT_EQ(field(node, "_txt_up_rate", "text"), "15");
    EXPECT_TRUE(shown(node, "_txt_up_rate"));
    EXPECT_EQ(markImageName(node), "node_effect_002.png");
    seconds(0.3f); // up1 ends: the type-5 timeline follows, then up1 again
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up5Animation");
    // Type 5 is not in the map: its step shows no rate and leaves the image as it was.
    EXPECT_FALSE(shown(node, "_txt_up_rate"));
    EXPECT_EQ(markImageName(node), "node_effect_002.png");
    // Each wait steps past one timeline, 0.3 seconds for up1 and 0.2 for up5, so a change to
    // either length can break these checks.
    seconds(0.2f);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up1Animation");
    EXPECT_TRUE(shown(node, "_txt_up_rate"));
    // The part stays hidden while its timelines run; type 4 (30) is never shown.
    EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(markImageName(node), "node_effect_002.png");

    // Cached per prince: a later table change is not seen for the same card.
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    // A fresh node is needed, because the first one already has a part with this tag and would
    // pass without a new mark.
    engine::Node* other = engine::Node::create();
    controller()->checkEventUpEffect(900, other);
    EXPECT_NE(other->getChildByTag(kMarkPartTag), nullptr);
    // Switched off, or with the app-config switch off, nothing is drawn.
    controller()->setShowEventEffect(false, -1);
    engine::Node* off = engine::Node::create();
    controller()->checkEventUpEffect(900, off);
    // Prince 900 has a kept result that would draw a mark, so the missing part is due to the
    // switch alone.
    EXPECT_EQ(off->getChildByTag(kMarkPartTag), nullptr);
}

TEST_F(EventEffectControllerTest, MarkImageFollowsTheRate) {
    struct Case {
        int value;
        const char* image; // "" for no image
    };
    // Rates fall into bands: 1 to 10, 11 to 20, and from 21 up, with no image at 0 or below. The
    // cases sit on both sides of each edge.
    for (const Case& c : {Case{-1, ""}, Case{0, ""}, Case{1, "node_effect_001.png"},
                          Case{10, "node_effect_001.png"}, Case{11, "node_effect_002.png"},
                          Case{20, "node_effect_002.png"}, Case{21, "node_effect_003.png"}}) {
        // Each case needs its own node, since a rate of 0 would leave an earlier image standing.
        engine::Node* n = engine::Node::create();
        controller()->setSpecialUpImageDisp(c.value, n);
        EXPECT_EQ(markImageName(n), c.image) << c.value;
    }
    // One image sprite per node: a later rate changes its picture, a rate of 0 leaves it.
    controller()->setSpecialUpImageDisp(5, node);
    engine::Sprite* image = markImage(node);
    ASSERT_NE(image, nullptr);
    // The anchor is the middle of the bottom edge, so (-26, -20) fixes the foot of the image
    // whatever its size.
    EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(image->getPosition(), engine::Vec2(-26, -20));
    controller()->setSpecialUpImageDisp(25, node);
    controller()->setSpecialUpImageDisp(0, node);
    EXPECT_EQ(markImage(node), image);
    EXPECT_EQ(markImageName(node), "node_effect_003.png");
    // One child in all: this call adds the image sprite without the mark part.
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

TEST_F(EventEffectControllerTest, SkillsThatCanRaiseAnEvent) {
    // Skill 1 is already stored by SetUp, and skill 3 is left out for the row that refers to it.
    for (std::int64_t id : {2, 4}) {
        MCardSkill skill;
        skill.skillId = id;
        MCardSkillDao::updateEntity(skill);
    }
    struct Row {
        std::int64_t cardId;
        int seqNo;
        std::int64_t skillId;
        int division;
    };
    // Skill 3 is not in the skill table; skill 2 is of another division; card 901 is another prince.
    for (const Row& r : {Row{900, 2, 2, 1}, Row{900, 3, 3, 3}, Row{900, 0, 4, 3}, Row{901, 4, 2, 3}}) {
        MCardHaveSkill have;
        have.cardId = r.cardId;
        have.seqNo = r.seqNo;
        have.skillId = r.skillId;
        have.skillDivision = r.division;
        MCardHaveSkillDao::updateEntity(have);
    }
    // Two rows of prince 900 pass: skill 4 with seqNo 0 and SetUp's skill 1 with seqNo 1. Skill 4
    // comes first although it was stored later, so the order is not that of storing.
    EXPECT_EQ(controller()->getSkillIdListByCardId(900), (std::vector<std::int64_t>{4, 1}));
    EXPECT_TRUE(controller()->getSkillIdListByCardId(555).empty());

    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 77;
    piece.specialSkillId = 4;
    TUserMemoryPieceDao::updateEntity(piece);
    // A memory piece gives a list of one, the skill named by its specialSkillId; division and
    // seqNo play no part.
    EXPECT_EQ(controller()->getSkillIdListByUserMemoryPieceId(77), (std::vector<std::int64_t>{4}));
    // An unknown piece gives skill 0, which has no effects and so no mark.
    EXPECT_EQ(controller()->getSkillIdListByUserMemoryPieceId(78), (std::vector<std::int64_t>{0}));
    controller()->checkMemoryPieceEventUpEffect(78, node);
    EXPECT_FALSE(marked(node));
    // The scale changes only along with a drawn mark, so a node without one keeps 1.
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
}

TEST_F(EventEffectControllerTest, SwitchingOnAgainRecomputesMemoryPiecesButKeepsPrinces) {
    effect(1, 34, "15", "10");
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 77;
    piece.specialSkillId = 1;
    TUserMemoryPieceDao::updateEntity(piece);
    // This first round leaves a kept result for both the prince and the memory piece.
    controller()->checkEventUpEffect(900, node);
    engine::Node* pieceNode = engine::Node::create();
    controller()->checkMemoryPieceEventUpEffect(77, pieceNode);
    EXPECT_TRUE(marked(node));
    EXPECT_TRUE(marked(pieceNode));

    // With the effect rows gone, a result worked out anew is empty, so a mark drawn after this can
    // only come from a kept one.
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    controller()->setShowEventEffect(true, -1);
    // New nodes again, as the marks from the first round stay on the old ones.
    engine::Node* prince = engine::Node::create();
    engine::Node* again = engine::Node::create();
    controller()->checkEventUpEffect(900, prince);
    controller()->checkMemoryPieceEventUpEffect(77, again);
    EXPECT_TRUE(marked(prince));
    EXPECT_FALSE(marked(again));

    // The app-config switch off: nothing is drawn, even from the cache.
    MAppConfig off;
    // The row has the same name as SetUp's and so takes its place. setShowEventEffect is not
    // called again, which shows that the value is read when a mark is about to be drawn.
    off.name = "cn_prince_event_effect_enable";
    off.val = "0";
    MAppConfigDao::updateEntity(off);
    engine::Node* gated = engine::Node::create();
    controller()->checkEventUpEffect(900, gated);
    EXPECT_FALSE(marked(gated));
}

} // namespace
