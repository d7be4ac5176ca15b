// The clothes rules over a small wardrobe: the dearness levels owned clothes add to a
// prince's limit, the owned groups the current prince can wear, and his night wear.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

class HideoutClothesRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // Groups: 1 (+3, owned), 2 (+5, owned), 3 (+4, not owned), 4 (+0, owned), 5 (+2, owned,
        // none of c001's clothes).
        const struct {
            std::int64_t id;
            int add;
            bool owned;
        } groups[] = {{1, 3, true}, {2, 5, true}, {3, 4, false}, {4, 0, true}, {5, 2, true}};
        for (const auto& g : groups) {
            MHideoutClothesGroup group;
            group.hideoutClothesGroupId = g.id;
            group.addLimitDearnessLevel = g.add;
            MHideoutClothesGroupDao::updateEntity(group);
            if (!g.owned) continue;
            TAccountHideoutClothes owned;
            owned.accountId = 100001;
            owned.hideoutClothesGroupId = g.id;
            TAccountHideoutClothesDao::updateEntity(owned);
        }
        for (auto [id, group] :
             {std::pair<std::int64_t, std::int64_t>{11, 1}, {12, 1}, {13, 2}, {14, 3}, {15, 4}, {16, 5}}) {
            MHideoutClothes clothes;
            clothes.hideoutClothesId = id;
            clothes.hideoutClothesGroupId = group;
            MHideoutClothesDao::updateEntity(clothes);
        }
        const struct {
            const char* id;
            const char* prince;
            std::int64_t clothes;
            ClothesType type;
        } rows[] = {
            {"p1", "c001", 11, ClothesType::Select},     {"p2", "c001", 12, ClothesType::Select},
            {"p3", "c001", 13, ClothesType::NightWear},  {"p4", "c001", 14, ClothesType::Select},
            {"p5", "c001", 15, ClothesType::Select},     {"p6", "c001", 99, ClothesType::Select},
            {"p7", "c002", 11, ClothesType::Select},     {"n9", "c001", 13, ClothesType::NightWear},
            {"n10", "c001", 13, ClothesType::NightWear},
        };
        for (const auto& r : rows) {
            MHideoutPrinceClothes row;
            row.hideoutPrinceClothesId = r.id;
            row.characterId = r.prince;
            row.hideoutClothesId = r.clothes;
            row.clothesType = r.type;
            MHideoutPrinceClothesDao::updateEntity(row);
        }
    }
    void TearDown() override { PlatformUtils::resetForTests(); }
};

// Each selectable row of an owned group that adds levels counts, a group reached twice twice;
// night wear, a group not owned, a group adding 0, a missing clothing and another prince's
// rows add nothing.
TEST_F(HideoutClothesRulesTest, OwnedSelectableClothesAddTheirGroupsLevels) {
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c001"), 6);
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c002"), 3);
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c003"), 0);
    TAccountHideoutClothesDao::destroyInstance();
    EXPECT_FALSE(HideoutWork::hasAnyClothesGroup());
    EXPECT_EQ(HideoutWork::getAddedDearnessLevelByClothes("c001"), 0);
}

// Owned groups with a clothing the current prince has a row for, of any type, in key order.
TEST_F(HideoutClothesRulesTest, TheOwnedGroupsTheCurrentPrinceCanWear) {
    std::vector<std::int64_t> groups;
    for (const MHideoutClothesGroup& g : HideoutWork::getClothesListOfHaving())
        groups.push_back(g.hideoutClothesGroupId);
    EXPECT_EQ(groups, (std::vector<std::int64_t>{1, 2, 4}));
}

// The first night-wear row by its key as text: "n10" before "n9".
TEST_F(HideoutClothesRulesTest, NightWearIsTheFirstRowByItsKeyAsText) {
    EXPECT_EQ(HideoutWork::getCurrentCharacterNightWare().hideoutPrinceClothesId, "n10");
    std::vector<std::string> selectable;
    for (const MHideoutPrinceClothes& r : HideoutWork::getTypeSelectPrinceClothesList())
        selectable.push_back(r.hideoutPrinceClothesId);
    EXPECT_EQ(selectable, (std::vector<std::string>{"p1", "p2", "p4", "p5", "p6"}));
}

} // namespace
