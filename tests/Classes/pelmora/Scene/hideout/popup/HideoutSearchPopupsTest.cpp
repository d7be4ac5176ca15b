// The hideout list filters: the item filter's stored copy takes only a known sort key; a
// filter edits a copy and hands it back only on the decision; a sort key chooses its own
// direction; the name picker lists the hideout princes by kana reading.
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceNameSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using ItemParameter = HideoutPrinceItemSearchParameter;

class HideoutSearchPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return popup->getState() == AbstractPopupBase::kAtRest; }, std::chrono::seconds(2));
        return popup;
    }
    static bool shown(PartsBaseObj* popup, const char* member) {
        return popup->getObject(member)->isVisible();
    }
};

TEST_F(HideoutSearchPopupsTest, TheStoredItemFilterTakesOnlyAKnownSortKey) {
    auto* store = engine::UserDefault::getInstance();
    for (int stored : {2, 0, -1}) {
        store->setIntegerForKey(ItemParameter::kSortKey, stored);
        ItemParameter loaded;
        loaded.load();
        EXPECT_EQ(loaded.sort, stored == 0 ? 0 : 1) << stored;
    }
    ItemParameter a, b;
    a.name = "Ren";
    b.name = "Renji";
    EXPECT_NE(a, b);
    b.name = "Ren";
    b.hasOnly = true;
    b.save();
    ItemParameter back;
    back.load();
    EXPECT_EQ(back, b);
    EXPECT_FALSE(back.isDefault());
}

TEST_F(HideoutSearchPopupsTest, AFilterHandsBackItsCopyOnlyOnTheDecision) {
    for (bool decide : {false, true}) {
        HideoutPrinceItemSearchPopup* popup = openPopup<HideoutPrinceItemSearchPopup>();
        ASSERT_NE(popup, nullptr);
        popup->setParameter(ItemParameter());
        // The defaults: the layout's name text, by count descending, not only held.
        EXPECT_TRUE(shown(popup, "_countSortOn"));
        EXPECT_TRUE(shown(popup, "_descOnSprite"));
        EXPECT_FALSE(shown(popup, "_checkSprite"));
        std::optional<ItemParameter> handed;
        popup->_decisionCallback = [&](ItemParameter p) { handed = p; };
        popup->pressedPrinceNameSort(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(shown(popup, "_ascOnSprite"));
        popup->pressedCountSort(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(shown(popup, "_descOnSprite"));
        popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
        popup->pressedAsc(nullptr, PartsBase::kTouchUpInside);
        int closedFrames = 0;
        if (decide)
            popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        else
            popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        pumpUntil([&] { return ++closedFrames > 30; }, std::chrono::seconds(2));
        ASSERT_EQ(handed.has_value(), decide);
        if (decide) {
            EXPECT_EQ(handed->sort, 1);
            EXPECT_TRUE(handed->orderState);
            EXPECT_TRUE(handed->hasOnly);
        }
    }
}

TEST_F(HideoutSearchPopupsTest, TheNamePickerListsHideoutPrincesByReading) {
    const char* rows[][3] = {{"c1", "Sora", "so"}, {"c2", "Aoi", "ao"}, {"c3", "Ken", "ke"}, {"c9", "", ""}};
    for (const auto& r : rows) {
        MHideoutPrince prince;
        prince.characterId = r[0];
        MHideoutPrinceDao::updateEntity(prince);
        if (!*r[1]) continue; // a hideout prince without a character row is left out
        MCharacter character;
        character.characterId = r[0];
        character.characterName = r[1];
        character.kanaName = r[2];
        MCharacterDao::updateEntity(character);
    }
    engine::RefPtr<HideoutPrinceNameSearchPopup> names(HideoutPrinceNameSearchPopup::createFromCcb());
    ASSERT_NE(names.get(), nullptr);
    std::string order;
    for (const auto& item : names->createDataList())
        order += item->name + " ";
    EXPECT_EQ(order, "Aoi Ken Sora ");
}

} // namespace
