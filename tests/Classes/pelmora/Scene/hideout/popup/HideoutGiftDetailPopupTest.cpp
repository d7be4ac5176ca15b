// The gift detail's received day: the stored timestamp with its fraction of a second read as
// its calendar day; a text read in part gives the day it names, and one that names no day
// gives none. What the detail and the bonus popups show of a gift, and their ways out.
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

TEST(HideoutGiftDetailPopupTest, ReceivedDayFromTheTimestamp) {
    // When read is false, the three numbers are placeholders that are never compared.
    struct Case {
        const char* text;
        bool read;
        int year, month, day;
    };
    // The date at the front decides: a fraction, an offset or the whole time of day may be absent.
    // "2019-04" stops before the day and so counts as unread, just like the empty text and the
    // plain word.
    for (const Case& c : {Case{"2019-04-01 10:00:00.000+0800", true, 2019, 4, 1},
                          Case{"2026-12-31 12:30:00+0900", true, 2026, 12, 31}, Case{"", false, 0, 0, 0},
                          Case{"yesterday", false, 0, 0, 0}, Case{"2019-04-01", true, 2019, 4, 1},
                          Case{"2019-04", false, 0, 0, 0}}) {
        int year = 0, month = 0, day = 0;
        EXPECT_EQ(testsupport::TestAccess::readDay<HideoutGiftDetailPopup>(c.text, year, month, day), c.read)
            << c.text;
        // After a failed read the contents of year, month and day are left open, so no caller
        // should rely on them.
        if (!c.read) continue;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

class HideoutGiftPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    static std::string textOf(AbstractPopupBase* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
};

// The gift item 9101 "Rose", received last on 1 April 2019 from the current prince.
TEST_F(HideoutGiftPopupsTest, WhatEachPopupShowsOfTheGift) {
    // The account id is set as text, while the rows below carry it as the number 100001. The two
    // must agree, or the popup finds neither the current prince nor the gift he gave.
    PlatformUtils::set64AccoutId("100001");
    TAccountHideout hideout;
    hideout.accountId = 100001;
    // Makes c001 the current prince. The received gift is stored under the same character, which
    // ties its date to him.
    hideout.setCharacterId = "c001";
    TAccountHideoutDao::updateEntity(hideout);
    TAccountHideoutPresent received;
    received.accountId = 100001;
    received.characterId = "c001";
    received.itemId = 9101;
    // Differs on purpose of the check from the 3 passed to the bonus popup below, so "3 pcs" can
    // come only from the argument and not from this stored number.
    received.presentNum = 2;
    received.presentReceiveDate = "2019-04-01 10:00:00+0800";
    TAccountHideoutPresentDao::updateEntity(received);
    MItem rose;
    rose.itemId = 9101;
    rose.itemName = "Rose";
    rose.itemImageId = "ite_9101.png";
    MItemDao::updateEntity(rose);

    enum Call { kDetail, kDetailWithDay, kBonus, kBonusWithTitle };
    const struct {
        const char* what;
        Call call;
        const char* title;
        // The detail popup has a label for the name alone, while the bonus popup puts name and
        // count into one label, parted by the full-width space U+3000.
        const char* nameMember;
        const char* name;
        bool lastDayShown;
        // Null where no text is compared. The shown day drops leading zeros, so the stored
        // 2019-04-01 becomes 2019/4/1.
        const char* lastDay;
    } cases[] = {
        {"detail without the day", kDetail, "Gift", "_nameLabel", "Rose", false, nullptr},
        {"detail with the day", kDetailWithDay, "Gift", "_nameLabel", "Rose", true,
         "Last received: 2019/4/1"},
        {"bonus", kBonus, "Bonus", "_nameAndCountLabel", "Rose\u30003 pcs", false, nullptr},
        {"bonus with its title", kBonusWithTitle, "Date bonus!", "_nameAndCountLabel", "Rose\u30003 pcs",
         false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AbstractPopupBase* popup = nullptr;
        if (c.call == kDetail || c.call == kDetailWithDay) {
            auto* detail = HideoutGiftDetailPopup::createFromCcb();
            ASSERT_NE(detail, nullptr);
            // The second argument asks for the line with the last received day. The same gift is
            // used with and without it, so the flag alone accounts for the difference.
            detail->setData(9101, c.call == kDetailWithDay);
            popup = detail;
        } else {
            auto* bonus = HideoutGiftBonusPopup::createFromCcb();
            ASSERT_NE(bonus, nullptr);
            if (c.call == kBonus)
                bonus->setData(GameObjectType::Item, 9101, 3);
            else
                bonus->setDataWithTitle("Date bonus!", GameObjectType::Item, 9101, 3);
            popup = bonus;
        }
        // These popups are never added to the scene, so this reference is what holds them. It also
        // means that the labels must be filled by the setData calls themselves, without waiting
        // for the popup to enter or open.
        engine::RefPtr<AbstractPopupBase> keep(popup);
        EXPECT_EQ(textOf(popup, "_titleLabel"), c.title);
        EXPECT_EQ(textOf(popup, c.nameMember), c.name);
        // The picture is not there in the test, and the sprite reports the path it looked for.
        // That path shows that itemImageId was used, under images/ui/.
        EXPECT_EQ(popup->getObject("_itemSprite")->getMissingArt(), "images/ui/ite_9101.png");
        // The last day label is looked up for the detail popup alone; the bonus rounds skip it.
        if (c.call == kDetail || c.call == kDetailWithDay) {
            EXPECT_EQ(popup->getNodeVisible("_lastDayLabel"), c.lastDayShown);
            if (c.lastDay) {
                EXPECT_EQ(textOf(popup, "_lastDayLabel"), c.lastDay);
            }
        }
    }
}

// The bonus popup cancels with the back cue only when its opener asks for it, OK is the confirm
// cue; the detail popup cancels with the back cue. Each closes once and calls its callback only
// once it has left the screen.
TEST_F(HideoutGiftPopupsTest, EachWayOutPlaysItsCueAndCallsBackOnceGone) {
    enum Way { kBack, kOutside, kOk };
    const struct {
        const char* what;
        // backSound is applied to the bonus popup only, so its value in the detail row has no
        // effect.
        bool detail, backSound;
        Way way;
        const char* cue;
    } cases[] = {
        {"bonus, back key, back cue asked", false, true, kBack, "11002"},
        {"bonus, outside, back cue asked", false, true, kOutside, "11002"},
        {"bonus, back key", false, false, kBack, "11001"},
        {"bonus, outside", false, false, kOutside, "11001"},
        {"bonus, OK, back cue asked", false, true, kOk, "11001"},
        {"detail, back key", true, false, kBack, "11002"},
    };
    SoundCues sound;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AbstractPopupBase* popup = nullptr;
        // Holds the OK press together with the concrete popup type, since the loop further down
        // sees just the common base pointer.
        std::function<void()> ok;
        int closed = 0;
        bool goneWhenCalled = false;
        // Captures popup by reference because the callback is set before popup is assigned; the
        // pointer is read when the popup closes, and by then it is filled in. The parent is
        // checked inside the callback, since a check afterwards could not tell which came first,
        // the removal or the call.
        auto onClose = [&] {
            ++closed;
            goneWhenCalled = popup->getParent() == nullptr;
        };
        if (c.detail) {
            auto* detail = HideoutGiftDetailPopup::createFromCcb();
            ASSERT_NE(detail, nullptr);
            detail->callbackOnClose = onClose;
            popup = detail;
            ok = [detail] { detail->pressedDecision(nullptr, PartsBase::kTouchUpInside); };
        } else {
            auto* bonus = HideoutGiftBonusPopup::createFromCcb();
            ASSERT_NE(bonus, nullptr);
            bonus->_isBackSoundOnCancel = c.backSound;
            bonus->callbackOnClose = onClose;
            popup = bonus;
            ok = [bonus] { bonus->pressedDecision(nullptr, PartsBase::kTouchUpInside); };
        }
        // Leaving the scene drops the parent's hold on the popup. This reference keeps it valid
        // for the getParent() call in the callback.
        engine::RefPtr<AbstractPopupBase> keep(popup);
        addToScene(popup);
        popup->open();
        ASSERT_TRUE(
            pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                      std::chrono::seconds(2)));
        // Clears the cues of the opening and of earlier rounds, so the next read holds those of
        // this press alone.
        sound.started();
        if (c.way == kBack)
            popup->onKeyBackClicked(nullptr);
        else if (c.way == kOutside)
            popup->onTouchedOutOfFrame();
        else
            ok();
        // Read before another frame runs, so the cue has to start with the press itself and not at
        // the end of the closing animation. Comparing the whole vector also rules out a second
        // cue.
        EXPECT_EQ(sound.started(), std::vector<std::string>{c.cue});
        ASSERT_TRUE(pumpUntil([&] { return closed > 0; }, std::chrono::seconds(2)));
        // A few frames beyond the first callback, so that a repeated one would still be counted.
        frames(3);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(goneWhenCalled);
    }
}

} // namespace
