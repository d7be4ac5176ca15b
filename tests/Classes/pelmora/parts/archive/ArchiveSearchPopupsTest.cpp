// The archive's search popups from their layouts: toggles, the check flag, reset, the list
// popup's answer, Search and the close button, and that the screen's copy changes only on OK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Builds popups from their real layout files and drives them by member name, so a renamed node in
// a layout fails here as well as a changed handler.
class ArchiveSearchPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the layouts are looked for below the working directory, so the
        // tests must then be run from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // Passes null through, leaving the failed creation to the caller's ASSERT_TRUE.
    template <class Popup> Popup* add(Popup* popup) {
        if (popup) scene->addChild(popup);
        return popup;
    }
    // Calls the popup's button handler directly. No touch is hit-tested, so a covered or hidden
    // button answers just the same.
    static void press(PartsBase* popup, const char* member, unsigned event = PartsBase::kTouchUpInside) {
        popup->btnEvent(popup->getObject(member), event);
    }
};

TEST_F(ArchiveSearchPopupsTest, ThePrincePopupEditsItsOwnCopyUntilSearch) {
    // Changes only in the OK callback below. Comparing it with the popup's own parameter shows at
    // each step which side an edit has reached.
    ArchiveSearchParameter stored;
    auto* popup = add(PrinceArchiveSearchPopup::createFromFile());
    ASSERT_TRUE(popup);
    popup->setDispData(stored);
    EXPECT_EQ(popup->getText("txt_prince"), CardSelectLogic::kPrinceNameCaption);
    EXPECT_EQ(popup->getText("txt_age"), CardSelectLogic::kAgeCaption);
    EXPECT_FALSE(popup->getNodeVisible("_checkPrince"));
    int oks = 0;
    popup->setCallbackOnOK([&](PrinceArchiveSearchPopup* p) {
        ++oks;
        stored = p->getSearchParameter();
    });

    // Reads the popup's current parameter on each call, so it reflects every press made so far.
    // With at(), an attribute missing from the map throws instead of being added as false.
    auto attr = [&](CardAttr a) { return popup->getSearchParameter().common->attributeSelection.at(a); };
    // Pressed twice, Passion ends where it began; Cute, pressed once, stays on.
    press(popup, "_btnPassion");
    press(popup, "_btnPassion");
    press(popup, "_btnCute");
    press(popup, "_btnSexy", 1); // a touch down toggles nothing
    EXPECT_FALSE(attr(CardAttr::Passion));
    EXPECT_TRUE(attr(CardAttr::Cute));
    EXPECT_FALSE(attr(CardAttr::Sexy));
    press(popup, "_btnCheck");
    EXPECT_TRUE(popup->getSearchParameter().onlyMeet);
    EXPECT_TRUE(popup->getNodeVisible("_checkPrince"));
    EXPECT_FALSE(stored.common->attributeSelection.at(CardAttr::Cute)); // not yet handed back

    // The age list's answer sets the slot; confirming with nothing chosen returns it to default.
    press(popup, "btn_age");
    // The list is a child of the scene, not of the search popup, and is found by its node name.
    auto* list =
        dynamic_cast<PrinceGallerySelectPopup*>(scene->getChildByName(PrinceGallerySelectPopup::kNodeName));
    ASSERT_TRUE(list);
    const std::string band = CardSelectLogic::createAgeConditionList(false)[2].label;
    // The second argument tells whether something is chosen. With true, index 2 takes the third
    // condition; with false, the index is ignored and the slot returns to its caption.
    list->getCallbackOnClick()(2, true);
    EXPECT_EQ(popup->getText("txt_age"), band);
    EXPECT_EQ(popup->getSearchParameter().common->ageCondition.label, band);
    list->getCallbackOnClick()(0, false);
    EXPECT_EQ(popup->getText("txt_age"), CardSelectLogic::kAgeCaption);
    // Chosen again so that Search has an age condition to hand back, not just the toggles.
    list->getCallbackOnClick()(2, true);

    press(popup, "_btnSearch");
    press(popup, "_btnSearch"); // during the closing timeline Search still answers
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(stored.common->attributeSelection.at(CardAttr::Cute));
    EXPECT_TRUE(stored.onlyMeet);
    EXPECT_EQ(stored.common->ageCondition.label, band);
    EXPECT_FALSE(stored.isDefault());

    press(popup, "_btnReset");
    EXPECT_TRUE(popup->getSearchParameter().isDefault());
    EXPECT_EQ(popup->getText("txt_age"), CardSelectLogic::kAgeCaption);
    // The attributes and the age are reached through the pointer "common". If the copy handed back
    // shared that object with the popup, this reset would clear the screen's parameter too.
    EXPECT_FALSE(stored.isDefault()); // reset is the popup's own until Search
}

TEST_F(ArchiveSearchPopupsTest, TheCloseButtonLocksThePopupAndItLeavesAfterItsClosingTimeline) {
    struct Case {
        const char* name;
        // Plain function pointers to lambdas without captures, cast to the shared base so one
        // table fits all three. Each popup is built only in its own round.
        PartsBase* (*make)();
    } cases[] = {
        {"princes", [] { return static_cast<PartsBase*>(PrinceArchiveSearchPopup::createFromFile()); }},
        {"stills", [] { return static_cast<PartsBase*>(StillArchiveSearchPopup::createFromFile()); }},
        {"memory pieces", [] { return static_cast<PartsBase*>(MemopiArchiveSearchPopup::createFromFile()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartsBase* popup = c.make();
        ASSERT_TRUE(popup);
        scene->addChild(popup);
        // The popup removes itself from the scene. This reference keeps it alive so that its
        // parent can still be asked for afterwards.
        engine::RefPtr<PartsBase> keep(popup);
        press(popup, "btn_dummy");
        // Set at the press itself, before any frame has run, so there is no gap in which another
        // button could answer.
        EXPECT_TRUE(popup->getIsMovePage());
        press(popup, "_btnCheck"); // ignored while closing
        EXPECT_FALSE(popup->getNodeVisible("_checkPrince"));
        // Longer than the closing timeline, at whose end the popup leaves its parent.
        seconds(0.5f);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(ArchiveSearchPopupsTest, TheMemoryPiecePopupTogglesRaritiesAndTheStillPopupOnlyItsFlag) {
    ArchiveMemopiSearchParameter pieces;
    // Starts with rarity 4 on, so one press each must turn 4 off and 5 on. This shows that the
    // toggles work from the given values and not from the defaults.
    pieces.raritySelection[static_cast<MemoryPieceRarityType>(4)] = true;
    auto* memopi = add(MemopiArchiveSearchPopup::createFromFile());
    ASSERT_TRUE(memopi);
    memopi->setDispData(pieces);
    press(memopi, "_btnRarity4");
    press(memopi, "_btnRarity5");
    press(memopi, "btn_act"); // not offered here: nothing opens
    EXPECT_EQ(scene->getChildByName(PrinceGallerySelectPopup::kNodeName), nullptr);
    const auto& rarity = memopi->getSearchParameter().raritySelection;
    EXPECT_FALSE(rarity.at(static_cast<MemoryPieceRarityType>(4)));
    EXPECT_TRUE(rarity.at(static_cast<MemoryPieceRarityType>(5)));
    EXPECT_TRUE(pieces.raritySelection.at(static_cast<MemoryPieceRarityType>(4))); // the given one unchanged

    auto* still = add(StillArchiveSearchPopup::createFromFile());
    ASSERT_TRUE(still);
    // The temporary is gone at the end of this statement, so the popup has to keep a copy and not
    // a reference.
    still->setDispData(ArchiveStillSearchParameter());
    press(still, "_btnCheck");
    EXPECT_TRUE(still->getSearchParameter().onlyHave);
    press(still, "_btnReset");
    EXPECT_TRUE(still->getSearchParameter().isDefault());
}

} // namespace
