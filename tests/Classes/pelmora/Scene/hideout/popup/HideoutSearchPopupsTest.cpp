// The hideout list filters: the item filter's stored copy takes only a known sort key; a
// filter edits a copy and hands it back only on the decision; a sort key chooses its own
// direction; the name picker lists the hideout princes by kana reading.
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceNameSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "engine/2d/Label.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using ItemParameter = HideoutPrinceItemSearchParameter;

class HideoutSearchPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // A tap on the layout's button of that selector.
    template <class P> static void press(P& popup, const char* selector) {
        // Asks the popup for the handler bound to the selector name and calls it as a member
        // function. A button whose name is no longer bound thus fails here with that name in the
        // message.
        engine::SEL_CCControlHandler handler = popup.onResolveCCBCCControlSelector(&popup, selector);
        ASSERT_NE(handler, nullptr) << selector;
        (popup.*handler)(nullptr, PartsBase::kTouchUpInside);
    }
    // Brings the popup to rest before returning it, waiting two seconds at most, so that the
    // button presses of the tests do not fall into the opening animation. Null means it could not
    // be created.
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    static bool shown(PartsBaseObj* popup, const char* member) {
        return popup->getObject(member)->isVisible();
    }
};

// The values 2 and -1 lie on either side of the known keys and both load as 1, the default sort by
// count. A stored 0 is a known key and is kept.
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
    // One name is the start of the other, so the comparison has to look at the whole text to tell
    // the two filters apart.
    b.name = "Renji";
    EXPECT_NE(a, b);
    b.name = "Ren";
    b.hasOnly = true;
    b.save();
    ItemParameter back;
    back.load();
    // The loaded filter equals the saved one in name as well as in the held-only flag, so both
    // survive being stored.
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
        // An optional tells no answer apart from an answer that happens to hold the default
        // values, which a plain parameter could not.
        std::optional<ItemParameter> handed;
        popup->_decisionCallback = [&](ItemParameter p) { handed = p; };
        // Choosing the name key switches the direction to ascending, and going back to the count
        // key switches it to descending again, without a press on a direction button.
        press(*popup, "pressedPrinceNameSort:");
        EXPECT_TRUE(shown(popup, "_ascOnSprite"));
        press(*popup, "pressedCountSort:");
        EXPECT_TRUE(shown(popup, "_descOnSprite"));
        popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
        // The direction has to be pressed after the sort key, because choosing a key sets the
        // direction anew. The handed copy then has key 1, by count, with an ascending order that
        // the key alone would not give.
        press(*popup, "pressedAsc:");
        int closedFrames = 0;
        if (decide)
            popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        else
            popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        // Waits for some frames instead of for the callback, since in the cancelling pass the
        // point is that it never comes.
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
        // The prince row is already written at this point, so c9 does exist as a hideout prince
        // and it is the picker that has to skip it.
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
    // The readings ao, ke and so put the list in the order Aoi, Ken, Sora, although the rows were
    // written as Sora, Aoi, Ken.
    for (const auto& item : names->createDataList())
        order += item->name + " ";
    EXPECT_EQ(order, "Aoi Ken Sora ");
}

// The prince filter: by name ascending at first, the level key starts descending, and the
// reset ("11002") brings the defaults back.
TEST_F(HideoutSearchPopupsTest, ThePrinceFilterSortsByNameOrLevelAndResets) {
    SoundCues sound;
    HideoutPrinceSearchPopup* popup = openPopup<HideoutPrinceSearchPopup>();
    ASSERT_NE(popup, nullptr);
    popup->setParameter(HideoutPrinceSearchParameter());
    // Sums up the four sort sprites in one text, so that a sprite left on by mistake also shows:
    // two lit keys would read name level and fail the comparison.
    auto view = [&] {
        return std::string(shown(popup, "_princeNameSortOn") ? "name " : "") +
               (shown(popup, "_princeLevelSortOn") ? "level " : "") +
               (shown(popup, "_ascOnSprite") ? "asc" : "") + (shown(popup, "_descOnSprite") ? "desc" : "");
    };
    EXPECT_EQ(view(), "name asc");
    press(*popup, "pressedPrinceLevelSort:");
    EXPECT_EQ(view(), "level desc");
    // In this filter key 1 stands for the level, while in the item filter the same number stands
    // for the count.
    EXPECT_EQ(popup->getParameter().sort, 1);
    // Called only to take away the cues started so far, so that the list compared below holds
    // nothing but the sound of the reset.
    sound.started();
    popup->pressedReset(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    EXPECT_EQ(view(), "name asc");
    EXPECT_TRUE(popup->getParameter().isDefault());
}

// The name button opens the picker over the filter: a name picked there lands in the filter,
// and leaving it without a match clears the name.
TEST_F(HideoutSearchPopupsTest, ThePickedNameLandsInThePrinceFilter) {
    for (const char* id : {"c1", "c2"}) {
        MHideoutPrince prince;
        prince.characterId = id;
        MHideoutPrinceDao::updateEntity(prince);
        MCharacter character;
        character.characterId = id;
        character.characterName = std::string(id) == "c1" ? "Sora" : "Aoi";
        character.kanaName = std::string(id) == "c1" ? "so" : "ao";
        MCharacterDao::updateEntity(character);
    }
    struct Case {
        const char* before;
        bool pick;
        const char* after;
    };
    // In the first case the picker's first row is Aoi, since ao reads before so. In the second the
    // filter starts with Zed, which is none of the names offered, and leaving the picker must
    // clear it.
    const Case cases[] = {{"", true, "Aoi"}, {"Zed", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        HideoutPrinceSearchPopup* popup = openPopup<HideoutPrinceSearchPopup>();
        ASSERT_NE(popup, nullptr);
        HideoutPrinceSearchParameter parameter;
        parameter.name = c.before;
        popup->setParameter(parameter);
        popup->pressedPrinceName(nullptr, PartsBase::kTouchUpInside);
        HideoutPrinceNameSearchPopup* names = nullptr;
        // The picker is added beside the filter, under the same parent, so it is searched for
        // among the parent's children and not inside the filter.
        for (engine::Node* child : popup->getParent()->getChildren())
            if (auto* n = dynamic_cast<HideoutPrinceNameSearchPopup*>(child)) names = n;
        ASSERT_NE(names, nullptr);
        engine::RefPtr<HideoutPrinceNameSearchPopup> keep(names); // read after it leaves the scene
        ASSERT_TRUE(
            pumpUntil([&] { return testsupport::TestAccess::stateOf(*names) == AbstractPopupBase::kAtRest; },
                      std::chrono::seconds(2)));
        if (c.pick) {
            // The choice alone does not reach the filter; it takes the decision that follows to
            // hand it over and close the picker.
            names->selectActionFromCell(testsupport::TestAccess::itemDataListOf(*names).front());
            names->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        } else {
            names->onKeyBackClicked(nullptr);
        }
        // The filter's name is read only after the picker has left the scene, because both the
        // decision and the back key are carried out over several frames.
        ASSERT_TRUE(pumpUntil([&] { return names->getParent() == nullptr; }, std::chrono::seconds(2)));
        EXPECT_EQ(popup->getParameter().name, c.after);
        auto* label = dynamic_cast<engine::Label*>(popup->getObject("_princeNameButtonLabel"));
        ASSERT_NE(label, nullptr);
        // The button text is compared only when a name was picked. What it shows without a name is
        // left open here, and the parameter check above covers that case.
        if (*c.after) {
            EXPECT_EQ(label->getString(), c.after);
        }
        // Only the picker was closed, so the filter is taken out of the scene by hand before the
        // next pass opens its own.
        popup->removeFromParent();
    }
}

} // namespace
