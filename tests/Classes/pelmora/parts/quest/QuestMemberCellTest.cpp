// One party slot from its layout: the touch window, the tap and the long press by frames,
// the move that cancels both, the level colour, the experience-up rules and the empty slot.
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class QuestMemberCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        engine::clock::useSteppedTime(1000000);
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        for (std::int64_t id : {7, 8}) {
            MCard card;
            card.cardId = id;
            card.attr = id == 7 ? 2 : 3;
            MCardDao::updateEntity(card);
            TUserCard mine;
            mine.userCardId = 500 + id;
            mine.cardId = id;
            mine.cardLevel = 40;
            mine.maxCardLevel = id == 7 ? 40 : 41;
            TUserCardDao::updateEntity(mine);
        }
        cell = dynamic_cast<QuestMemberCell*>(PartsBase::loadUI(QuestMemberCell::kLayout));
        ASSERT_NE(cell, nullptr);
        cell->setPosition(engine::Vec2(100, 0));
        scene->addChild(cell);
    }
    void TearDown() override {
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        engine::clock::useWallTime();
        CustomClassPartsFixture::TearDown();
    }
    void fill(std::int64_t userCardId) {
        TUserDeckCard slot;
        slot.slotNo = 1;
        slot.userCardId = userCardId;
        slot.leaderFlg = 1;
        cell->setDispData(
            slot, 0, 0, 0, [this](bool hold) { presses.push_back(hold ? "hold" : "tap"); }, nullptr);
    }
    engine::Vec2 centre() const {
        const engine::Rect box = cell->getBoundingBox();
        return engine::Vec2(box.getMidX() + cell->touchOffsetX, box.getMidY());
    }
    QuestMemberCell* cell = nullptr;
    std::vector<std::string> presses;
};

TEST_F(QuestMemberCellTest, TapHoldAndMoveByFrames) {
    fill(507);
    const engine::Vec2 at = centre() + engine::Vec2(0, 120);
    struct Case {
        const char* what;
        int heldFrames;
        float move;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"short tap", 5, 0, {"tap"}},
        {"hold past half a second", 20, 0, {"hold"}},
        {"small move", 5, 9, {"tap"}},
        {"move of more than 10 points", 20, 11, {}},
    };
    for (const Case& c : cases) {
        presses.clear();
        ASSERT_TRUE(cell->touchBegan(at)) << c.what;
        frames(2);
        cell->touchMovedTo(at + engine::Vec2(c.move, 0));
        frames(c.heldFrames);
        cell->touchEnded();
        EXPECT_EQ(presses, c.reported) << c.what;
    }
    presses.clear();
    ASSERT_TRUE(cell->touchBegan(at));
    frames(5);
    cell->touchEnded();
    EXPECT_EQ(presses, std::vector<std::string>{"tap"}) << "a hold leaves the next tap a tap";
}

TEST_F(QuestMemberCellTest, TouchWindowStartsHigherOnAFilledSlot) {
    fill(507);
    EXPECT_FALSE(cell->touchBegan(centre() + engine::Vec2(0, 30))) << "90 points above the centre";
    EXPECT_TRUE(cell->touchBegan(centre() + engine::Vec2(0, 100)));
    cell->touchEnded();
    EXPECT_FALSE(cell->touchBegan(centre() + engine::Vec2(27, 100))) << "26.25 points either side";
    cell->setDispDataNoMember([](bool) {}, false, false, nullptr);
    EXPECT_TRUE(cell->lowTouchEdge);
    EXPECT_TRUE(cell->touchBegan(centre() + engine::Vec2(0, 30))) << "an emptied slot starts at 25";
    cell->touchEnded();
}

TEST_F(QuestMemberCellTest, LevelColourAndTheEmptySlot) {
    fill(507);
    auto* level = dynamic_cast<engine::Label*>(cell->getObject("txt_lvValue"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "40");
    EXPECT_EQ(level->getTextColor().g, 227) << "at the maximum level";
    EXPECT_TRUE(cell->getNodeVisible("img_leader"));
    fill(508);
    EXPECT_EQ(level->getTextColor().g, 255) << "one below it";
    EXPECT_EQ(cell->cardId, 8);
    cell->applyHatching(true);
    EXPECT_TRUE(cell->getNodeVisible("_messageLabel"));
    EXPECT_EQ(cell->getObject("img_prince")->getColor().r, 102);
    fill(507);
    EXPECT_FALSE(cell->getNodeVisible("_messageLabel")) << "a fill resets the hatching";
    EXPECT_EQ(cell->getObject("img_prince")->getColor().r, 255);
    cell->setDispDataNoMember(nullptr, true, false, nullptr);
    EXPECT_EQ(cell->cardId, 0);
    EXPECT_FALSE(cell->getNodeVisible("img_prince"));
    EXPECT_FALSE(cell->getNodeVisible("img_leader"));
    EXPECT_TRUE(cell->isNoMember());
}

TEST_F(QuestMemberCellTest, ExperienceUpMatchesTypeCardAndAttribute) {
    auto effect = [](int type, const char* param) {
        MBonusEffect e;
        e.bonusEffectType = type;
        e.targetParam = param;
        return e;
    };
    struct Case {
        std::int64_t userCardId;
        std::list<MBonusEffect> effects;
        bool allMembers;
        bool shown;
    };
    const Case cases[] = {
        {507, {effect(5, "")}, false, true},     {507, {effect(6, "3,7")}, false, true},
        {508, {effect(6, "3,7")}, false, false}, {507, {effect(7, "2")}, false, true},
        {508, {effect(7, "2")}, false, false},   {508, {effect(9, "8")}, true, true},
        {508, {effect(9, "8")}, false, false},
    };
    for (const Case& c : cases) {
        fill(c.userCardId);
        cell->setBonusEffectDisp(c.effects, c.allMembers);
        EXPECT_EQ(cell->getNodeVisible("exp_up_effect"), c.shown) << c.userCardId;
    }
    cell->setDispDataNoMember(nullptr, false, false, nullptr);
    cell->setBonusEffectDisp({effect(5, "")}, true);
    EXPECT_FALSE(cell->getNodeVisible("exp_up_effect")) << "an empty slot never shows it";
}

} // namespace

namespace {

TEST_F(QuestMemberCellTest, NonPlayerSupporterShowsItsEventBadgeOnlyWhenItsRowSaysSo) {
    struct Case {
        bool npc;
        bool eventTarget;
        bool hidden;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
        supporter.isNpc = c.npc;
        supporter.isSpecialUpEffectTarget = c.eventTarget;
        supporter.supportCardDto.cardId = 7;
        cell->hideUpEffect = false;
        cell->setDispDataFriend(0, 0, nullptr, nullptr);
        EXPECT_EQ(cell->hideUpEffect, c.hidden) << c.npc << c.eventTarget;
    }
    ConfigQuest::destroyInstance();
}

} // namespace
