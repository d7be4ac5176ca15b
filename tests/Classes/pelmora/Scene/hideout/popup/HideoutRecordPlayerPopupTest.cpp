// The record player: rows in the masters' order with the stored or default music chosen,
// a tap previews or deselects (matched by cue), the decision stores the choice (0 for none)
// and clears the sleeping-music flag only while the prince sleeps; a cancel stores nothing.
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class HideoutRecordPlayerPopupTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // The sound cues are set up after the base fixture and released before it in TearDown, so they
    // never outlive what the base provides.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        cues = std::make_unique<SoundCues>(
            std::vector<middleware::soundbank::Cue>{{1, "11001", 500, false, 1, 0},
                                                    {2, "11002", 500, false, 1, 0},
                                                    {3, "00201", 5000, true, 0, 0},
                                                    {4, "00202", 5000, true, 0, 0},
                                                    {5, "00117", 5000, true, 0, 0}});
        // seq 3, 1, 2; the one with the configured default cue "00117" in the middle.
        addMusic(10, 3, "00201", "Rain");
        // Ids and order numbers disagree on purpose for the checks: sorted by seq the rows read
        // 11, 12, 10, which neither the ids nor the order of insertion would give.
        addMusic(11, 1, "00202", "Sun");
        addMusic(12, 2, "00117", "Home");
    }
    void TearDown() override {
        cues.reset();
        RecordedScreenTest::TearDown();
    }
    static void addMusic(std::int64_t id, int seq, const char* cue, const char* name) {
        MHideoutBgm row;
        row.hideoutBgmId = id;
        row.seq = seq;
        row.bgmId = cue;
        row.bgmName = name;
        MHideoutBgmDao::updateEntity(row);
    }
    // Writes a new account row in which only the sleep state is set, with 1 for sleeping and 0 for
    // awake. Anything else a test needs in that row would have to be set here too.
    static void setSleeping(bool sleeping) {
        TAccountHideout row;
        row.accountId = PlatformUtils::getAccountId<long long>();
        row.sleepStatus = sleeping ? 1 : 0;
        TAccountHideoutDao::updateEntity(row);
    }
    HideoutRecordPlayerPopup* openPopup() {
        HideoutRecordPlayerPopup* popup = HideoutRecordPlayerPopup::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    // Turns the list into one short text: the id, then a star if chosen, t for the top row and l
    // for the last, and a space after each row. A last row that is chosen reads 10*l.
    static std::string rows(HideoutRecordPlayerPopup* popup) {
        std::string out;
        for (const auto& r : popup->getItemList())
            out += std::to_string(r->hideoutBgmId) + (r->isSelected ? "*" : "") + (r->isTop ? "t" : "") +
                   (r->isLast ? "l" : "") + " ";
        return out;
    }
    std::unique_ptr<SoundCues> cues;
    static std::string playing() { return PelmoraSoundManager::getInstance()->getCurrentBgmCueName(); }
};

TEST_F(HideoutRecordPlayerPopupTest, ListsByOrderAndChoosesTheStoredOrTheDefaultMusic) {
    engine::RefPtr<HideoutRecordPlayerPopup> fresh(HideoutRecordPlayerPopup::createFromCcb());
    ASSERT_NE(fresh.get(), nullptr);
    // With nothing stored, row 12 is chosen because its cue is the default one, not because of its
    // place in the list.
    EXPECT_EQ(rows(fresh.get()), "11t 12* 10l ");

    HideoutWork::setHideoutBgmId(10);
    engine::RefPtr<HideoutRecordPlayerPopup> stored(HideoutRecordPlayerPopup::createFromCcb());
    EXPECT_EQ(rows(stored.get()), "11t 12 10*l ");

    // An id that matches no row must not leave the list without a choice; it falls back to the
    // same default row as when nothing is stored.
    HideoutWork::setHideoutBgmId(99); // no longer offered
    engine::RefPtr<HideoutRecordPlayerPopup> gone(HideoutRecordPlayerPopup::createFromCcb());
    EXPECT_EQ(rows(gone.get()), "11t 12* 10l ");
}

// The second case taps the same row twice, so the choice is taken back and 0 is stored. The first
// and third differ only in the sleep state, which alone decides whether the flag is cleared.
TEST_F(HideoutRecordPlayerPopupTest, ATapPreviewsOrDeselectsAndTheDecisionStoresIt) {
    struct Case {
        bool sleeping;
        int taps; // taps on the first row
        std::int64_t stored;
        bool flagAfter;
    } cases[] = {
        {false, 1, 11, true},
        {false, 2, 0, true},
        {true, 1, 11, false},
    };
    for (const Case& c : cases) {
        setSleeping(c.sleeping);
        // Each pass stores its own result, so the choice, the flag and the playing music are put
        // back before the next one. Starting from 12 also makes sure that a tap on row 11 changes
        // something.
        HideoutWork::setHideoutBgmId(12);
        HideoutWork::setHideoutDefaultSleepingBgmEnable(true);
        PelmoraSoundManager::getInstance()->playBGM("00117", true);
        HideoutRecordPlayerPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        // The first row is id 11 with cue 00202. Holding on to the item lets the second tap hit
        // the very same entry as the first.
        const auto first = popup->getItemList().front();
        for (int i = 0; i < c.taps; ++i)
            popup->selectActionFromCell(first);
        // A deselecting tap leaves the preview playing.
        EXPECT_EQ(playing(), "00202") << c.taps;
        EXPECT_EQ(HideoutWork::getHideoutBgmId(), 12) << "nothing is stored before the decision";
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2)));
        EXPECT_EQ(HideoutWork::getHideoutBgmId(), c.stored) << c.sleeping << c.taps;
        EXPECT_EQ(HideoutWork::isHideoutDefaultSleepingBgmEnable(), c.flagAfter) << c.sleeping;
    }
}

TEST_F(HideoutRecordPlayerPopupTest, PreviewsThenCancelStoreNothing) {
    HideoutRecordPlayerPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->selectActionFromCell(popup->getItemList()[0]);
    popup->selectActionFromCell(popup->getItemList()[2]);
    // The second tap moves the choice from row 11 to row 10, so there is one star and not two, and
    // the preview follows to that row's cue.
    EXPECT_EQ(rows(popup), "11t 12 10*l ");
    EXPECT_EQ(playing(), "00201");
    popup->onTouchedOutOfFrame();
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2)));
    // Reads the key itself with a fallback that is no id, so the check shows that nothing was
    // written at all, not merely that the value looks unchanged.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("pelmora:hideout:bgm_id", "none"), "none");
}

// Row taps count only while the popup is at rest: not while it opens, not while it closes.
TEST_F(HideoutRecordPlayerPopupTest, RowTapsDuringTheAnimationsDoNothing) {
    // Opened by hand, since openPopup would wait until the popup is at rest and the first tap has
    // to come before that.
    HideoutRecordPlayerPopup* popup = HideoutRecordPlayerPopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    AbstractListboxView* list = nullptr;
    NodeUtility::recursiveFunction(popup, [&](engine::Node* n) {
        if (!list) list = dynamic_cast<AbstractListboxView*>(n);
    });
    ASSERT_NE(list, nullptr);
    // Sends the tap through the list's own touch handler and not straight to selectActionFromCell,
    // so the whole way from the list to the popup takes part in refusing it.
    auto tap = [&](ssize_t index) {
        engine::TableViewCell* cell = nullptr;
        NodeUtility::recursiveFunction(list, [&](engine::Node* n) {
            auto* c = dynamic_cast<engine::TableViewCell*>(n);
            if (c && c->getIdx() == index) cell = c;
        });
        // A failed assert leaves only this lambda, not the test; the checks on the rows after each
        // call still run.
        ASSERT_NE(cell, nullptr) << index;
        list->tableCellTouched(nullptr, cell);
    };
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->open();
    ASSERT_NE(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    tap(0);
    EXPECT_EQ(rows(popup), "11t 12* 10l ") << "while it opens";
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    // The same tap that was refused during the opening is taken now, which shows that the state of
    // the popup made the difference and not the way the test taps.
    tap(0);
    EXPECT_EQ(rows(popup), "11*t 12 10l ");
    popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    // Comes right after the cancel with no frame in between, while the popup and its list still
    // exist. Had it counted, row 10 would be chosen and cue 00201 would play instead of 00202.
    tap(2);
    EXPECT_EQ(rows(popup), "11*t 12 10l ") << "while it closes";
    EXPECT_EQ(playing(), "00202");
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2)));
}

} // namespace
