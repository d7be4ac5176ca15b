// The prince confirmations: the decision runs the callback once after the popup has gone,
// a cancel (button, outside touch, back key) runs nothing; the notes tell a first choice
// from a change, the level reads against the cap, and an unselectable prince keeps OK off.
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSelectConfirmPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemDetailPopup.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class HideoutPrinceChoicePopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // Waits up to two seconds for the popup to come to rest, because a decision made while it
    // still opens is ignored and the test would then see no callback at all.
    HideoutPrinceSelectConfirmPopup* openConfirm() {
        auto* popup = HideoutPrinceSelectConfirmPopup::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    static std::string text(PartsBaseObj* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(HideoutPrinceChoicePopupsTest, OnlyTheDecisionRunsTheCallbackAfterClosing) {
    // The order matters: index 0 is the decision and the other three are cancels, and the checks
    // in the loop tell them apart by index alone.
    const std::function<void(HideoutPrinceSelectConfirmPopup*)> ways[] = {
        [](auto* p) { p->pressedDecision(nullptr, PartsBase::kTouchUpInside); },
        [](auto* p) { p->pressedCancel(nullptr, PartsBase::kTouchUpInside); },
        [](auto* p) { p->onTouchedOutOfFrame(); },
        [](auto* p) { p->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr); },
    };
    for (int i = 0; i < 4; ++i) {
        HideoutPrinceSelectConfirmPopup* popup = openConfirm();
        ASSERT_NE(popup, nullptr);
        int ran = 0;
        bool goneFirst = false;
        popup->_decisionCallback = [&] {
            ++ran;
            // Having no parent shows that the popup had already left the scene when the callback
            // ran. The flag is read only for the decision, since a cancel never sets it.
            goneFirst = popup->getParent() == nullptr;
        };
        ways[i](popup);
        // The second call repeats the same action while the first is being carried out. It must
        // not run the callback again, so the count for a decision stays at one.
        ways[i](popup);
        int frames = 0;
        // The condition counts its own calls and ends the wait on the 31st, or after two seconds.
        // This gives a late or repeated callback time to show up, which waiting for the first one
        // would not.
        pumpUntil([&] { return ++frames > 30; }, std::chrono::seconds(2));
        EXPECT_EQ(ran, i == 0 ? 1 : 0) << i;
        if (i == 0) {
            EXPECT_TRUE(goneFirst);
        }
    }
}

// A tap while the popup still opens is not taken; the first one once it is at rest decides.
TEST_F(HideoutPrinceChoicePopupsTest, ADecisionWhileOpeningIsIgnored) {
    // Created and opened by hand because openConfirm returns only after the opening has ended, and
    // this test has to press before that.
    auto* popup = HideoutPrinceSelectConfirmPopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    int ran = 0;
    popup->_decisionCallback = [&] { ++ran; };
    addToScene(popup);
    popup->open();
    // Makes sure the press below really falls into the opening phase. Without this check a popup
    // that opened at once would be tested for something else.
    ASSERT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kOpening);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kOpening);
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    // The early press is dropped, not kept for later: even after the popup has come to rest the
    // callback has not run.
    EXPECT_EQ(ran, 0);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    int frames = 0;
    pumpUntil([&] { return ++frames > 30; }, std::chrono::seconds(2));
    EXPECT_EQ(ran, 1);
}

// The name comes from the character row and the level from the account's own prince row, joined by
// the id c001 that setData receives. All rows are therefore written before setData is called.
TEST_F(HideoutPrinceChoicePopupsTest, TheNotesTellAFirstChoiceFromAChange) {
    MCharacter prince;
    prince.characterId = "c001";
    prince.characterName = "Ren";
    MCharacterDao::updateEntity(prince);
    TAccountHideoutPrince row;
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.characterId = "c001";
    row.dearnessLevel = 12;
    TAccountHideoutPrinceDao::updateEntity(row);
    for (bool hasPrince : {false, true}) {
        TAccountHideout hideout;
        hideout.accountId = PlatformUtils::getAccountId<long long>();
        hideout.setCharacterId = hasPrince ? "c001" : "";
        // Both passes write the row of the same account, so the second replaces the first. A new
        // popup is made in each pass to read the row as it then stands.
        TAccountHideoutDao::updateEntity(hideout);
        engine::RefPtr<HideoutPrinceSelectConfirmPopup> popup(
            HideoutPrinceSelectConfirmPopup::createFromCcb());
        ASSERT_NE(popup.get(), nullptr);
        popup->setData("c001");
        EXPECT_EQ(text(popup.get(), "_nameLabel"), "Ren");
        // Only the level and the slash are compared, so the test holds for whatever cap follows
        // them.
        EXPECT_EQ(text(popup.get(), "_levelLabel").substr(0, 3), "12/");
        // Exactly one of the two notes may be visible. Checking both against the same flag catches
        // a popup that shows both or neither.
        EXPECT_EQ(popup->getObject("_annotationLabel")->isVisible(), hasPrince);
        EXPECT_EQ(popup->getObject("_annotationFirstLabel")->isVisible(), !hasPrince);
    }
    engine::RefPtr<HideoutPrinceItemDetailPopup> item(HideoutPrinceItemDetailPopup::createFromCcb());
    ASSERT_NE(item.get(), nullptr);
    item->setData(10001, "Ren", 5, 0, false);
    EXPECT_EQ(text(item.get(), "_ownerLabel"), "Ren");
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(item->getObject("_decisionButton"))->isEnabled());
}

} // namespace
