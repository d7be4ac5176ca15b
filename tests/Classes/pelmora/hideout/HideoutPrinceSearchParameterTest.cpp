// The prince list filter: defaults, comparison and its stored copy.
#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"

#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"

namespace {

using P = HideoutPrinceSearchParameter;

// The three stored keys are deleted before each test, because load() reads what an earlier save()
// left behind.
class HideoutPrinceSearchParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {P::kNameKey, P::kSortKey, P::kOrderStateKey})
            engine::UserDefault::getInstance()->deleteValueForKey(key);
    }
};

TEST_F(HideoutPrinceSearchParameterTest, SavedFiltersComeBackAndUnknownSortKeysDoNot) {
    P loaded;
    loaded.name = "x";
    // load() overwrites the fields even when nothing is stored, so the name "x" must not survive
    // it.
    loaded.load(); // nothing stored: the defaults
    EXPECT_TRUE(loaded.isDefault());

    P saved;
    saved.name = "A";
    saved.sort = 1;
    saved.orderState = false;
    saved.save();
    loaded.load();
    EXPECT_EQ(loaded, saved);

    // 5 is not a known sort key. Loading replaces that one field with kSortName and keeps the rest
    // of the filter, here the name "A".
    engine::UserDefault::getInstance()->setIntegerForKey(P::kSortKey, 5);
    loaded.load();
    EXPECT_EQ(loaded.sort, P::kSortName);
    EXPECT_EQ(loaded.name, "A");
}

TEST_F(HideoutPrinceSearchParameterTest, ComparisonAndReset) {
    P a;
    a.name = "A";
    EXPECT_FALSE(a.isDefault());
    a.reset();
    EXPECT_TRUE(a.isDefault());
    P b;
    // One differing field is enough to make two filters unequal; the names of both are empty here.
    b.orderState = false;
    EXPECT_NE(a, b);
}

} // namespace
