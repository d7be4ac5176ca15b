// The supporter list cell from its layout: which supporters can be chosen, which attribute
// icon it shows, and that an NPC entry without an id leaves the cell alone.
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class QuestSupporterListCellTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        MCard card;
        card.cardId = 10001;
        card.attr = 2;
        card.rare = 3;
        MCardDao::updateEntity(card);
    }
    void TearDown() override {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
    QuestSupporterListCell* load() {
        auto* cell =
            dynamic_cast<QuestSupporterListCell*>(PartsBase::loadUI(QuestSupporterListCell::kLayout));
        if (cell) scene->addChild(cell);
        return cell;
    }
};

TEST_F(QuestSupporterListCellTest, AttributeTabEntriesNeedAKnownCard) {
    struct Case {
        const char* name;
        std::int64_t cardId;
        bool attrTab;
        bool okEnabled;
        bool pictureShown;
        bool attrShown;
    };
    const Case cases[] = {
        {"known card", 10001, false, true, true, true},
        {"known card from an attribute tab", 10001, true, true, true, true},
        {"unknown card", 99999, false, true, false, false},
        {"unknown card from an attribute tab", 99999, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestSupporterListCell* cell = load();
        ASSERT_NE(cell, nullptr);
        ConfigSupporter supporter;
        supporter.accountId = 7;
        supporter.nickname = "Lender";
        supporter.supportCardDto.userCardId = 1;
        supporter.supportCardDto.cardId = c.cardId;
        supporter.useAttrIcon = c.attrTab;
        supporter.iconAttr = 4;
        ConfigSupporter* shown = &supporter;
        cell->setDispData(shown);
        EXPECT_EQ(cell->getText("txt_user_name"), "Lender");
        EXPECT_EQ(cell->getBtnEnable("btn_ok"), c.okEnabled);
        EXPECT_EQ(cell->getNodeVisible("img_chara"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("node_ok"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("btn_info"), c.pictureShown);
        EXPECT_EQ(cell->getNodeVisible("img_attr"), c.attrShown);
        cell->removeFromParent();
    }
}

// Stars for rarities 1 to 7 only, on the limit-break row when the leader's limit break is full;
// a supporter without leader skill says so.
TEST_F(QuestSupporterListCellTest, StarsFollowTheRarityOnTheirRow) {
    const struct {
        int rare;
        bool limitBreakMax;
        int stars;
    } cases[] = {{0, false, 0}, {3, false, 3}, {7, true, 7}, {8, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rare " << c.rare);
        MCard card;
        card.cardId = 10001;
        card.rare = c.rare;
        MCardDao::updateEntity(card);
        QuestSupporterListCell* cell = load();
        ASSERT_NE(cell, nullptr);
        ConfigSupporter supporter;
        supporter.supportCardDto.userCardId = 1;
        supporter.supportCardDto.cardId = 10001;
        supporter.isLeaderLimitBreakMax = c.limitBreakMax;
        ConfigSupporter* shown = &supporter;
        cell->setDispData(shown);
        EXPECT_EQ(cell->getNodeVisible("node_limit_break_rare"), c.limitBreakMax);
        EXPECT_EQ(cell->getNodeVisible("node_rare"), !c.limitBreakMax);
        const char* pattern = c.limitBreakMax ? "img_limit_break_rare%d" : "img_rare%d";
        for (int i = 1; i <= 7; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            EXPECT_EQ(cell->getNodeVisible(name), i <= c.stars) << name;
        }
        EXPECT_EQ(cell->getText("txt_leaderSkillDetail"),
                  CCINIParserManager::getInstance()->getCNLang("01279"));
        cell->removeFromParent();
    }
}

TEST_F(QuestSupporterListCellTest, AnNpcWithoutIdLeavesTheCellAsItWas) {
    QuestSupporterListCell* cell = load();
    ASSERT_NE(cell, nullptr);
    cell->setText("txt_user_name", "before");
    ConfigSupporter npc;
    npc.isNpc = true;
    npc.npcId = 0;
    npc.nickname = "NPC";
    ConfigSupporter* shown = &npc;
    cell->setDispData(shown);
    EXPECT_EQ(cell->getText("txt_user_name"), "before");
}

} // namespace
