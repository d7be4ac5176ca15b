// A reply's facility level-ups on a screen: every level-up popup in list order, then the
// new-visitor popup of each level-up that brings visitors, then the screen's callback once;
// the visitors of a level-up are those above the old level up to the new one, by level.
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupViewLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs the chain of popups that follows a reply's level-ups, and the visitor query that decides
// which of them get a second popup. The fixture provides the visitor rows, the layout loader and
// an empty PelmoraCoreLayer as the screen. FacilityLevelupViewLogic adds its popups to that
// screen, and pressAll() answers them one by one, recording their kinds as a string.
class FacilityLevelupViewLogicTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Layouts are read from the source directory named in the environment, or from the current
        // directory when it isn't set.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // Facility 1: visitors at levels 2, 3, 4 (two), 5; facility 2: none.
        const int rows[][3] = {{1, 5, 1}, {1, 2, 1}, {1, 4, 2}, {1, 3, 1}, {1, 4, 1}};
        // The rows go in out of order, so a sorted result can't be owed to the order of insertion.
        for (const auto& r : rows) {
            MFacilityVisitCard card;
            card.facilityId = r[0];
            card.facilityLevel = r[1];
            card.seq = r[2];
            // The id spells out level and seq: level 4 with seq 2 becomes 402. The expected lists
            // can be read without the table.
            card.cardId = 100 * r[1] + r[2];
            MFacilityVisitCardDao::updateEntity(card);
        }
        screen = PelmoraCoreLayer::create();
        scene->addChild(screen);
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        EngineFixture::TearDown();
    }
    static FacilityLevelupStatus status(int facility, int before, int after) {
        FacilityLevelupStatus s;
        s.facilityId = facility;
        s.beforeLevel = before;
        s.afterLevel = after;
        return s;
    }
    // Presses the newest popup's OK; the kinds in the order they came up.
    std::string pressAll() {
        std::string kinds;
        // The guard stops after ten presses, so a chain that keeps producing popups fails the
        // comparison instead of looping forever.
        for (int guard = 0; guard < 10 && !screen->getChildren().empty(); ++guard) {
            engine::Node* newest = screen->getChildren().back();
            if (auto* levelup = dynamic_cast<FacilityLevelupPopup*>(newest)) {
                kinds += "L";
                levelup->invokeEventOkButton();
            } else if (auto* visitors = dynamic_cast<NewVisitorPopup*>(newest)) {
                kinds += "V";
                visitors->invokeEventOkButton();
            } else {
                // A child of another kind ends the loop and stays on the screen, where the
                // caller's check for no children reports it.
                break;
            }
            // The pointer was taken before OK was pressed, so this removes the popup just answered
            // even when its OK has already put the next one on the screen.
            newest->removeFromParent();
        }
        return kinds;
    }

    PelmoraCoreLayer* screen = nullptr;
};

TEST_F(FacilityLevelupViewLogicTest, LevelUpsComeFirstThenTheirVisitorsThenTheCallbackOnce) {
    struct Case {
        const char* name;
        std::vector<FacilityLevelupStatus> list;
        std::string kinds;
    };
    // Facility 1 going from 1 to 3 gains visitors at levels 2 and 3, yet gets one visitor popup
    // for the whole step; facility 2 has none and adds no V. An empty list shows nothing but must
    // still finish once.
    const Case cases[] = {
        {"two level-ups, one with visitors", {status(1, 1, 3), status(2, 1, 2)}, "LLV"},
        {"both with visitors", {status(1, 1, 2), status(1, 3, 5)}, "LLVV"},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int finished = 0;
        // The logic object stays in scope while pressAll() runs, since the later popups and the
        // callback come out of those presses.
        FacilityLevelupViewLogic logic(screen);
        logic.processLevelup(c.list, [&finished] { ++finished; });
        EXPECT_EQ(pressAll(), c.kinds);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(screen->getChildren().empty());
    }
}

TEST_F(FacilityLevelupViewLogicTest, NewVisitorsAreAboveTheOldLevelUpToTheNewByLevelThenSeq) {
    std::vector<std::int64_t> ids;
    // Above 2 and up to 5 leaves out card 201 and takes in 501. The two cards of level 4 come in
    // the order of their seq, 401 before 402.
    for (const MFacilityVisitCard& card : MFacilityVisitCardCustomDao::selectNewVisitor(1, 2, 5))
        ids.push_back(card.cardId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{301, 401, 402, 501}));
    // From 3 to 3 is an empty range, although level 3 has a visitor of its own.
    EXPECT_TRUE(MFacilityVisitCardCustomDao::selectNewVisitor(1, 3, 3).empty());
    EXPECT_TRUE(MFacilityVisitCardCustomDao::selectNewVisitor(2, 0, 9).empty());
}

} // namespace
