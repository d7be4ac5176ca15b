// The hideout reward list: unreached rewards before reached ones (a reward at exactly the
// prince's level is reached), what each kind of reward shows, and a prince card's detail.
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "engine/2d/Label.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using RewardTestBase = screenrecord::RecordedScreenTest<PrinceDetailLayerParameter>;

// Each test queues its rewards and cards first and calls open() afterwards, since the layer is
// built from what the shared reply manager and tables hold then. The manager member from the base
// keeps the scene types asked for and the last parameter passed.
class HideoutRewardLayerTest : public RewardTestBase {
protected:
    // The two rows meet through characterId "c001". The prince's level 3 is what the opened screen
    // measures rewards against, so a reward needing level 1 is reached and one needing level 5 is
    // not.
    void SetUp() override {
        RewardTestBase::SetUp();
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.dearnessLevel = 3;
        TAccountHideoutPrinceDao::updateEntity(prince);
        // The kept position is static and outlives any layer, so it is reset here and in TearDown
        // to stop one test's scrolling from reaching the next.
        HideoutRewardLayer::keptScrollPosition = HideoutListScrollPosition{};
    }
    void TearDown() override {
        // A test that builds no layer leaves the pointer null, hence the check.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        // The reply manager is a singleton and reward() appends to its list; without this the next
        // test would find these rewards in front of its own.
        HideoutApiResponseManager::getInstance()->hideoutRewardList.clear();
        HideoutRewardLayer::keptScrollPosition = HideoutListScrollPosition{};
        RewardTestBase::TearDown();
    }
    // Appends one entry to the shared reply list, so the order of the calls is the reply order
    // that the row sorting is checked against.
    static void reward(int type, std::int64_t id, int level, int count) {
        auto dto = std::make_shared<HideoutRewardDto>();
        dto->objectType = type;
        dto->objectId = id;
        dto->needDearnessLevel = level;
        dto->rewardCount = count;
        HideoutApiResponseManager::getInstance()->hideoutRewardList.push_back(dto);
    }
    // An enhanceType of 0 makes the plain card whose face can be tapped; the test uses 1 for the
    // card whose face carries no callback.
    static void card(std::int64_t id, int enhanceType) {
        MCard row;
        row.cardId = id;
        row.enhanceType = enhanceType;
        row.rare = 3;
        MCardDao::updateEntity(row);
    }
    // Returns null when the layout cannot be built, so callers assert on it. The wait and the
    // extra frames let the list create its cells before cellOf() searches for them.
    HideoutRewardLayer* open() {
        layer = HideoutRewardLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        waitIdle();
        frames(3);
        return layer;
    }
    // Searches by objectId alone, without the reward type, so a test must give its rewards
    // distinct ids. The walk does not stop at a match: with duplicates the last cell visited would
    // be returned, and with no match null.
    HideoutRewardCell* cellOf(std::int64_t objectId) {
        HideoutRewardCell* found = nullptr;
        // A std::function is needed because the lambda calls itself by name for each child.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            auto* cell = dynamic_cast<HideoutRewardCell*>(node);
            if (cell && cell->getData() && cell->getData()->objectId == objectId) found = cell;
            for (engine::Node* child : node->getChildren())
                walk(child);
        };
        if (layer) walk(layer);
        return found;
    }
    static std::string textOf(HideoutRewardCell* cell, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(cell->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // A missing member counts as not shown, so false covers both an absent and a hidden node.
    static bool shown(HideoutRewardCell* cell, const char* member) {
        engine::Node* node = cell->getObject(member);
        return node && node->isVisible();
    }

    HideoutRewardLayer* layer = nullptr;
};

// With the prince at level 3 the needed levels 2, 3, 5, 4 split into unreached ids 3 and 4 and
// reached ids 1 and 2. Each group keeps its reply order: id 3 (level 5) stays before id 4 (level
// 4), so rows are not sorted by level.
TEST_F(HideoutRewardLayerTest, UnreachedFirstInReplyOrder) {
    reward(20, 1, 2, 1);
    reward(20, 2, 3, 1); // exactly the prince's level: reached
    reward(20, 3, 5, 1);
    reward(20, 4, 4, 1);
    // createRows is static and takes the level as an argument, so the ordering is checked without
    // opening a screen.
    const auto rows =
        HideoutRewardLayer::createRows(HideoutApiResponseManager::getInstance()->hideoutRewardList, 3);
    std::vector<std::int64_t> order;
    std::vector<bool> reached;
    for (const auto& row : rows) {
        order.push_back(row->objectId);
        reached.push_back(row->reached);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 4, 1, 2}));
    EXPECT_EQ(reached, (std::vector<bool>{false, false, true, true}));
}

TEST_F(HideoutRewardLayerTest, EachKindShowsItsParts) {
    card(5001, 0);
    card(5002, 1);
    // The first two rewards need level 1 and are reached; the two cards need level 5 and are not,
    // which the "_getNode" checks below rely on.
    reward(14, 70, 1, 1);
    reward(21, 80, 1, 1);
    reward(1, 5001, 5, 1);
    reward(1, 5002, 5, 1);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->listView, nullptr);

    HideoutRewardCell* plain = cellOf(70);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(textOf(plain, "_requiredLabel"), "Lv.1");
    EXPECT_TRUE(shown(plain, "_getNode"));
    for (const char* member : {"_itemSprite", "_princeIconNode", "_memopiIconNode", "_styleSprite"})
        EXPECT_FALSE(shown(plain, member)) << member;

    HideoutRewardCell* action = cellOf(80);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(shown(action, "_itemSprite"));
    EXPECT_EQ(textOf(action, "_countLabel"), "");

    HideoutRewardCell* enhanced = cellOf(5002);
    ASSERT_NE(enhanced, nullptr);
    EXPECT_FALSE(shown(enhanced, "_getNode"));
    EXPECT_TRUE(shown(enhanced, "_princeIconNode"));
    auto* enhancedFace = dynamic_cast<PrinceFace*>(enhanced->getObject("ccb_prince"));
    ASSERT_NE(enhancedFace, nullptr);
    // The face of a card with an enhance type is shown but gets no callback, so tapping it cannot
    // open a detail.
    EXPECT_FALSE(static_cast<bool>(enhancedFace->getCallbackInfo()));

    // A plain card's info opens its detail as a reward preview and keeps the position.
    HideoutRewardCell* plainCard = cellOf(5001);
    ASSERT_NE(plainCard, nullptr);
    auto* face = dynamic_cast<PrinceFace*>(plainCard->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(static_cast<bool>(face->getCallbackInfo()));
    // Calls the stored callback with the face itself, in place of a real touch on the cell.
    face->getCallbackInfo()(face);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    EXPECT_EQ(manager->last.dispType, PrinceDetailLayerParameter::kDispRewardPreview);
    EXPECT_EQ(manager->last.targetId, 5001);
    // SetUp cleared this flag, so a valid position can only come from opening the detail.
    EXPECT_TRUE(HideoutRewardLayer::keptScrollPosition.valid);

    // Other kinds open nothing.
    layer->infoButtonActionFromCell(action);
    layer->infoButtonActionFromCell(nullptr);
    // The one entry is still the prince card's change from above; neither the other kind of cell
    // nor a null cell added a second.
    EXPECT_EQ(manager->types.size(), 1u);
}

// No reward is queued, so no list view is created and the pointer stays null; the back key has to
// work without one.
TEST_F(HideoutRewardLayerTest, AnEmptyListShowsTheFrameOnly) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->listView, nullptr);
    layer->keyBackClicked(nullptr);
    // Touches go off as soon as the back key is pressed, while the way out is stored as an action
    // for after the caption has hidden. The test checks that the action is set and does not run
    // it.
    EXPECT_FALSE(layer->isTouchEnabledNow());
    EXPECT_TRUE(static_cast<bool>(layer->afterCaptionHideAction));
}

} // namespace
