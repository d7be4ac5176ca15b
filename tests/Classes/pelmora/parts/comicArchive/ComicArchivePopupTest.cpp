// The comic archive's prince filter: who is listed and in what order, who is darkened, the
// mark that moves with a pick, and what OK reports.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/data/MComic.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/MComicPrince.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCard.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Runs the popup inside a started app, because it is opened over a real screen. The tests fill the
// tables through card() and comic(), and the last report of the OK button is kept in the two
// fields at the end.
class ComicArchivePopupTest : public StartupRoadFixture {
protected:
    void TearDown() override {
        // The tables are dropped whole rather than emptied, so the next user of each one starts
        // from a new instance. This includes the release settings, which one test fills with a
        // withheld card.
        for (auto destroy :
             {&MCardDao::destroyInstance, &MComicDao::destroyInstance, &MComicPrinceDao::destroyInstance,
              &MCardEvolutionDao::destroyInstance, &MAlternativeCardDao::destroyInstance})
            destroy();
        ConfigCardReleaseInfo::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // The reading name is the sort key, so it is passed in, while the display name only follows
    // the id. With both types left at 0 the card is an ordinary prince that the archive lists.
    static void card(std::int64_t id, const std::string& kana, int archiveViewType = 0, int enhanceType = 0) {
        MCard row;
        row.cardId = id;
        row.name = "Prince " + std::to_string(id);
        row.kanaName = kana;
        row.archiveViewType = archiveViewType;
        row.enhanceType = enhanceType;
        MCardDao::updateEntity(row);
    }
    // Writes the comic and its link to one prince. Comics given the same cardId add up, which is
    // how prince 100 gets several of them.
    static void comic(int id, std::int64_t cardId, const char* start) {
        MComic c;
        c.comicId = id;
        c.comicTitle = "c";
        c.startDate = start;
        MComicDao::updateEntity(c);
        MComicPrince p;
        p.comicId = id;
        p.cardId = cardId;
        MComicPrinceDao::updateEntity(p);
    }
    // Brings up the top page and waits until it is idle before building the popup, giving up with
    // null after ten seconds. The preset prince and page are set before open(), so that the popup
    // starts out on them. The two frames at the end let it settle before a test looks inside.
    ComicArchivePopup* openPopup(long preset, long page) {
        recordScreen(SCENE_TOP_PAGE);
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        if (!pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s)) return nullptr;
        ComicArchivePopup* popup = ComicArchivePopup::createFromFile();
        if (!popup) return nullptr;
        popup->setSearchTarget(preset);
        popup->setSelectPageIndex(page);
        popup->setCallbackOnOk([this](std::vector<int> ids, long prince) {
            reportedIds = std::move(ids);
            reportedPrince = prince;
        });
        popup->open();
        lastBuilt->addChild(popup);
        frames(2);
        return popup;
    }
    // Searches the pages for the item showing the card. It gives null when there is none, so the
    // page that holds a prince has to be filled before the prince is looked up.
    static ArchivePrinceSelectPageItem* itemOf(ComicArchivePopup* popup, std::int64_t cardId) {
        for (engine::Layout* page : popup->getPageView()->getPages())
            for (engine::Node* child : page->getChildren())
                if (auto* item = dynamic_cast<ArchivePrinceSelectPageItem*>(child);
                    item && item->getCardId() == cardId)
                    return item;
        return nullptr;
    }
    // The starting values of -1 cannot be mistaken for a report: OK with nobody picked gives an
    // empty list and prince 0.
    std::vector<int> reportedIds{-1};
    long reportedPrince = -1;
};

TEST_F(ComicArchivePopupTest, OnlyPrincesOfTheArchiveAreListedByReadingName) {
    card(1, "ka");
    card(2, "a");
    card(3, "sa", 1);    // not shown in the archive
    card(4, "ta", 3);    // nor this
    card(5, "na", 0, 1); // a material
    card(6, "ha");       // an evolved form of 1
    card(7, "ma");       // an alternative card
    card(8, "ya");       // not released yet
    card(9, "aa");
    MCardEvolution evolution;
    evolution.cardId = 1;
    evolution.characterType = CharacterType::Sun;
    evolution.evoAfterCardId = 6;
    MCardEvolutionDao::updateEntity(evolution);
    MAlternativeCard alternative;
    alternative.cardId = 7;
    MAlternativeCardDao::updateEntity(alternative);
    ConfigCardReleaseInfo::getInstance()->nonReleaseCardIds = {8};
    // Listing needs no screen, so the popup is built directly and only createCardList() is run.
    ComicArchivePopup* popup = ComicArchivePopup::createFromFile();
    ASSERT_TRUE(popup);
    popup->createCardList();
    std::vector<std::int64_t> listed;
    for (const MCard* c : popup->getPrinces())
        listed.push_back(c->cardId);
    // Of nine cards six drop out, each for a reason of its own. The other three follow their
    // reading names "a", "aa" and "ka", which gives 2, 9, 1 and not the order of their ids.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{2, 9, 1}));
}

TEST_F(ComicArchivePopupTest, APickMovesTheMarkADarkPrinceIgnoresItAndOkReportsTheReleasedComics) {
    // Twenty-one princes are one more than a page holds, so 120 falls alone onto the second page.
    // The letters 'a' to 'u' as reading names keep the list in the order of the ids.
    for (int i = 0; i < 21; ++i)
        card(100 + i, std::string(1, static_cast<char>('a' + i)));
    // The starts lie in 2000 or in 2099, far from the present on both sides, so the outcome does
    // not hang on the day the test is run.
    comic(11, 100, "2000-01-01 00:00:00");
    comic(12, 100, "2000-02-01 00:00:00");
    comic(13, 100, "2099-01-01 00:00:00"); // not yet
    comic(14, 101, "2099-01-01 00:00:00"); // 101 has nothing released: dark
    comic(15, 120, "2000-01-01 00:00:00");
    comic(16, 100, "");  // an unreadable start counts as released
    MComicPrince orphan; // a comic missing from its table is never reported
    orphan.comicId = 17;
    orphan.cardId = 100;
    MComicPrinceDao::updateEntity(orphan);
    // Opens on the second page (index 1) with prince 120 already picked, so the mark later has to
    // move from one page to another.
    ComicArchivePopup* popup = openPopup(120, 1);
    ASSERT_TRUE(popup && popup->getPageView());
    EXPECT_EQ(popup->getPageCount(), 2);
    ASSERT_EQ(popup->getPageView()->getPage(1)->getChildren().size(), 1u)
        << "the 21st prince alone, top left";
    ArchivePrinceSelectPageItem* preset = itemOf(popup, 120);
    ASSERT_TRUE(preset);
    // The picked item carries this node name as its mark, together with the visible "mask_wh".
    // Both have to move when the pick changes.
    EXPECT_EQ(preset->getName(), "ComicPopupSelectPrince");

    // The popup was opened on page 1, so page 0 is filled by hand here before its items are looked
    // up.
    popup->createPage(0);
    ArchivePrinceSelectPageItem* dark = itemOf(popup, 101);
    ASSERT_TRUE(dark);
    EXPECT_TRUE(dark->getNodeVisible("mask_bk"));
    // Prince 101 has a comic, but it starts in 2099. The item is therefore darkened and the pick
    // must leave 120 in place.
    testsupport::TestAccess::pickPrince(*popup, 101, dark, 0);
    EXPECT_EQ(testsupport::TestAccess::searchTargetOf(*popup), 120) << "a dark prince cannot be picked";

    ArchivePrinceSelectPageItem* first = itemOf(popup, 100);
    testsupport::TestAccess::pickPrince(*popup, 100, first, 0);
    EXPECT_EQ(first->getName(), "ComicPopupSelectPrince");
    EXPECT_TRUE(first->getNodeVisible("mask_wh"));
    // The old item lost its mark although it sits on the other page, so clearing it cannot be
    // limited to the page being touched.
    EXPECT_EQ(preset->getName(), "");
    EXPECT_FALSE(preset->getNodeVisible("mask_wh"));
    // The pick also carries over the page it was made on, moving the index from 1 to 0.
    EXPECT_EQ(popup->getSelectPageIndex(), 0);
    popup->onClickedOkButton(nullptr, 0);
    // Of the five ids tied to prince 100, 13 has not started and 17 has no comic row. That leaves
    // 11, 12 and 16.
    EXPECT_EQ(reportedIds, (std::vector<int>{11, 12, 16}));
    EXPECT_EQ(reportedPrince, 100);

    // Reset takes the mark off and forgets the pick. OK then reports no comics and prince 0, which
    // tells the receiver that there is no filter by prince.
    popup->onClickedResetButton(nullptr, 0);
    EXPECT_EQ(first->getName(), "");
    popup->onClickedOkButton(nullptr, 0);
    EXPECT_TRUE(reportedIds.empty());
    EXPECT_EQ(reportedPrince, 0);
}

} // namespace
