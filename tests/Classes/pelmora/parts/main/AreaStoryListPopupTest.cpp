// The area story list of a country from the app's layout: which stories are listed and
// how they page, the arrows, the lower area by the player's progress and the lock texts,
// the one-shot buttons and the stored last seen time.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryListParts.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The figure a page shows in a slot (1 to 10), by its layout name.
AreaStorySDPrince* figureAt(const AreaStoryListParts* page, int slot) {
    // Nine of the sixteen bytes are used at most: six letters, two digits and the terminator, so
    // slot 3 gives "prince03" and slot 10 gives "prince10".
    char name[16];
    std::snprintf(name, sizeof name, "prince%02d", slot);
    // Null comes back both for a name the layout lacks and for an object of another class, which
    // is why callers assert the result before they use it.
    return dynamic_cast<AreaStorySDPrince*>(page->getObject(name));
}

// The same 12 is spelled out at the end of kLastSeenKey, so changing the id here means changing
// the key's text too. The default type 12 in story() is a quest group type and has nothing to do
// with it.
constexpr long kAreaGroup = 12;
// The setting the popup keeps the area group's last seen time under.
constexpr const char* kLastSeenKey = "pelmora:area_story_list_popup_disp_new_time:12";
// Links stories to the country: story() puts its quest groups in this area, and the area's row in
// SetUp names kAreaGroup. Without that row the country would have no stories to list.
constexpr long kArea = 120;

// The tables, the settings and the clock are shared singletons, so a test starts from the single
// country written in SetUp, adds its own rows, and leaves the cleaning to TearDown.
class AreaStoryListPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The old instance goes before the path changes, so that settings read from here on come
        // from the test's own temporary file and no last seen time is left over from an earlier
        // test.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(tmp.file("settings.xml"));
        PlatformUtils::resetForTests();
        // The status rows written by the tests carry accountId 42 to match this account; with
        // another number here they would belong to somebody else and progress would not show.
        PlatformUtils::set64AccoutId("42");
        TimeSyncLogic::getInstance()->resetForTesting();
        // Read once, after the clock's reset. Story dates and expected times are both offsets from
        // this value, which lets the tests compare exact seconds however long they run.
        now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        MAreaGroup group;
        group.areaGroupId = kAreaGroup;
        group.areaGroupName = "North";
        group.areaGroupDetail = "the north";
        MAreaGroupDao::updateEntity(group);
        MArea area;
        area.areaId = kArea;
        area.areaGroupId = kAreaGroup;
        MAreaDao::updateEntity(area);
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        // The list holds plain function pointers of one type, as the loop's deduction requires.
        // Dropping the table instances makes the next test build empty ones, so a new table used
        // by these tests needs its entry here.
        for (auto destroy :
             {&MQuestGroupDao::destroyInstance, &MAreaDao::destroyInstance, &MAreaGroupDao::destroyInstance,
              &MQuestGroupAreaStoryAppearanceDao::destroyInstance, &TQuestGroupStatusDao::destroyInstance,
              &MOpenConditionDao::destroyInstance, &MQuestConditionDao::destroyInstance,
              &TAreaGroupStatusDao::destroyInstance, &MCardDao::destroyInstance,
              &MQuestRootDao::destroyInstance})
            destroy();
        // The instance is dropped while its temporary directory still exists: tmp is a member and
        // is deleted only after TearDown has returned.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
        PlatformUtils::resetForTests();
    }
    // A story of the area group, open from `startsAgo` seconds ago for a day more.
    void story(long id, int type = 12, long startsAgo = 3600, long endsIn = 86400) {
        // Both offsets may be negative. A startsAgo of -3600 starts the story in an hour, and an
        // endsIn of -60 ended it a minute ago.
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = kArea;
        g.questGroupType = type;
        g.questGroupName = "Story " + std::to_string(id);
        // The tables keep dates as text with whole seconds, so an offset of one second is the
        // smallest difference a test can express.
        g.playableStartDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - startsAgo);
        g.playableEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now + endsIn);
        MQuestGroupDao::updateEntity(g);
        // The appearance row is what gives a story its figure on a page. A quest group without one
        // is passed over there, which a later test brings about by deleting the row.
        MQuestGroupAreaStoryAppearance a;
        a.questGroupId = id;
        MQuestGroupAreaStoryAppearanceDao::updateEntity(a);
    }
    // Follows the order the app's layout part needs: create, add to the scene, then fill with the
    // country's data. The popup is already showing its first story on return.
    AreaStoryListPopup* open() {
        auto* popup = AreaStoryListPopup::createPopup();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is handed on for the caller to assert.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispData(kAreaGroup);
        return popup;
    }
    std::string text(AreaStoryListPopup* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }

    // Built before SetUp runs and removed after TearDown, so the settings file has a directory for
    // the whole test.
    testsupport::TempDir tmp{"pelmora-areastory"};
    // Unix time in seconds, not milliseconds.
    std::int64_t now = 0;
};

// Odd ids get type 12 and even ids type 20. Both types are listed, so the 23 stories fill pages of
// 10, 10 and 3 in the order of their ids.
TEST_F(AreaStoryListPopupTest, ListedStoriesPageByTenWithTheirArrows) {
    for (long id = 1001; id <= 1023; ++id)
        story(id, id % 2 ? 12 : 20);
    story(2001, 14);               // a type that is never listed
    story(2002, 12, 7200, -60);    // ended a minute ago
    story(2003, 12, -3600, 86400); // starts in an hour
    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    const auto& pages = popup->getPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(0).size(), 10u);
    // Page 0 takes 1001 to 1010, so 1011 opens the next one, and 23 - 20 = 3 ids are left for the
    // last.
    EXPECT_EQ(pages.at(1).front(), 1011);
    EXPECT_EQ(pages.at(2), (std::vector<long>{1021, 1022, 1023}));
    EXPECT_EQ(text(popup, "country_name_txt"), "North");
    EXPECT_EQ(popup->getCurrentQuestGroupId(), 1001); // the first story is shown
    const struct {
        int page;
        bool left, right;
    } arrows[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    // The arrows depend on the page index alone: the left one is hidden at index 0 and the right
    // one at the last index, here 2. Calling setupScrollUi directly avoids having to scroll.
    for (const auto& a : arrows) {
        popup->setupScrollUi(a.page);
        EXPECT_EQ(popup->getNodeVisible("left_button"), a.left) << a.page;
        EXPECT_EQ(popup->getNodeVisible("right_button"), a.right) << a.page;
    }
}

TEST_F(AreaStoryListPopupTest, AnEmptyCountryHasOnePageAndNoArrows) {
    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // No stories still make one empty page rather than an empty list, so code that reads the first
    // page needs no special case. That page is first and last at once, which hides both arrows.
    ASSERT_EQ(popup->getPages().size(), 1u);
    EXPECT_TRUE(popup->getPages().at(0).empty());
    EXPECT_FALSE(popup->getNodeVisible("left_button"));
    EXPECT_FALSE(popup->getNodeVisible("right_button"));
    // 0 stands for "no story shown"; the ids used for stories are above it.
    EXPECT_EQ(popup->getCurrentQuestGroupId(), 0);
}

// Three stories in three states: 1001 has status 2 and offers reading, 1002 has status 1 and leads
// into the quest, and 1003 has no status row and an unmet condition, so it is masked.
TEST_F(AreaStoryListPopupTest, LowerAreaFollowsTheProgressAndTheLock) {
    story(1001);
    story(1002);
    story(1003);
    TQuestGroupStatus cleared;
    cleared.accountId = 42;
    cleared.questGroupId = 1001;
    cleared.playStatus = 2;
    TQuestGroupStatusDao::updateEntity(cleared);
    // Copying keeps accountId 42; only the quest group and the status differ from the cleared row.
    TQuestGroupStatus played = cleared;
    played.questGroupId = 1002;
    played.playStatus = 1;
    TQuestGroupStatusDao::updateEntity(played);
    // 1003 waits for quest group 900, of type 18.
    MQuestGroup need;
    need.questGroupId = 900;
    need.questGroupType = 18;
    need.questGroupName = "Gate";
    MQuestGroupDao::updateEntity(need);
    // The lock is a chain of two rows. This one ties story 1003 to condition group 7, and the next
    // says that group 7 needs quest group 900. With no status row for 900, the condition stays
    // unmet.
    MOpenCondition condition;
    condition.questGroupId = 1003;
    condition.conditionGroupId = 7;
    MOpenConditionDao::updateEntity(condition);
    MQuestCondition needs;
    needs.conditionGroupId = 7;
    needs.needQuestGroupId = 900;
    MQuestConditionDao::updateEntity(needs);

    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    const struct {
        long id;
        bool read, intoQuest, locked;
    } cases[] = {{1001, true, false, false}, {1002, false, true, false}, {1003, false, false, true}};
    // Locked story 1003 has to stay last in the table, because the release texts checked after the
    // loop are the ones its refresh left behind.
    for (const auto& c : cases) {
        popup->refreshPrinceInfo(c.id);
        EXPECT_EQ(popup->getNodeVisible("read_story_btn_node"), c.read) << c.id;
        EXPECT_EQ(popup->getNodeVisible("into_quest_btn_node"), c.intoQuest) << c.id;
        EXPECT_EQ(popup->getNodeVisible("no_released_mask_node"), c.locked) << c.id;
    }
    EXPECT_EQ(text(popup, "release_txt1"), "the north");
    EXPECT_EQ(text(popup, "release_txt2"), "Read");
    // A hex escape swallows all hex digits that follow it. It ends here because G is not one; a
    // name starting with A to F or a digit would need the literal split in two.
    EXPECT_EQ(text(popup, "release_txt3"), "\xE3\x80\x8EGate\xE3\x80\x8F");
    EXPECT_EQ(text(popup, "release_txt4"), "Not open yet");
}

// The four lock lines by the type of the first quest group needed: a main-road group names
// its part and chapter, area groups name the country's detail, other types say nothing.
TEST_F(AreaStoryListPopupTest, TheLockLinesFollowTheNeededGroupsType) {
    story(1003);
    MOpenCondition condition;
    condition.questGroupId = 1003;
    condition.conditionGroupId = 7;
    MOpenConditionDao::updateEntity(condition);
    MQuestCondition needs;
    needs.conditionGroupId = 7;
    needs.needQuestGroupId = 900;
    MQuestConditionDao::updateEntity(needs);
    // Root 55 supplies the main-road texts: partNo 3 becomes "Part 3", and the name joined with
    // the needed group's questRootSeqNo 4 becomes "Dawn-4". Root 56 in the table below is
    // deliberately not created.
    MQuestRoot root;
    root.questRootId = 55;
    root.questRootName = "Dawn";
    root.partNo = 3;
    MQuestRootDao::updateEntity(root);
    // Opened once, while quest group 900 does not exist yet. The loop then changes only that
    // group's row, so the lines can follow it only if refreshPrinceInfo reads the table anew.
    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    const std::string gate = "\xE3\x80\x8EGate\xE3\x80\x8F";
    const struct {
        int type;
        std::int64_t rootId;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 55, {"Part 3", "Clear chapter Dawn-4 first.", gate, "Not open yet"}},
        {17, 55, {"Part 3", "Clear chapter Dawn-4 first.", gate, "Not open yet"}},
        {0, 56, {"", "", "", ""}}, // no such root
        {12, 0, {"the north", "Open", gate, "Not open yet"}},
        {20, 0, {"the north", "Open", gate, "Not open yet"}},
        {14, 0, {"", "the north", gate, "Not open yet"}},
        {21, 0, {"", "the north", gate, "Not open yet"}},
        {23, 0, {"the north", "Read", gate, "Not open yet"}},
        {5, 0, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The id stays 900, so the update replaces the row of the previous case instead of adding
        // a second needed group.
        MQuestGroup need;
        need.questGroupId = 900;
        need.questGroupType = c.type;
        need.questGroupName = "Gate";
        need.questRootId = c.rootId;
        need.questRootSeqNo = 4;
        MQuestGroupDao::updateEntity(need);
        popup->refreshPrinceInfo(1003);
        // The mask does not depend on the lines: it shows even for type 5 and for the unknown
        // root, where all four texts are empty.
        EXPECT_TRUE(popup->getNodeVisible("no_released_mask_node"));
        EXPECT_EQ((std::vector<std::string>{text(popup, "release_txt1"), text(popup, "release_txt2"),
                                            text(popup, "release_txt3"), text(popup, "release_txt4")}),
                  c.lines);
    }
    // A needed group that is gone leaves the lines empty; the mask still shows.
    MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
    // The reset removed story 1003 together with group 900, so the story is written again and only
    // the needed group stays gone.
    story(1003);
    popup->refreshPrinceInfo(1003);
    EXPECT_TRUE(popup->getNodeVisible("no_released_mask_node"));
    EXPECT_EQ(text(popup, "release_txt3"), "");
    // Nothing needed but badges of the country: their count on the second line.
    MAreaBadgeQuestOpenCondition badges;
    // The condition rows still name group 900, but its row is gone, so the badges are all that is
    // left to tell: needBadgeNum 6 becomes "6 pcs" on the second line and the other three stay
    // empty.
    badges.areaGroupId = kAreaGroup;
    badges.openQuestGroupId = 1003;
    badges.needBadgeNum = 6;
    MAreaBadgeQuestOpenConditionDao::updateEntity(badges);
    popup->refreshPrinceInfo(1003);
    EXPECT_EQ((std::vector<std::string>{text(popup, "release_txt1"), text(popup, "release_txt2"),
                                        text(popup, "release_txt3"), text(popup, "release_txt4")}),
              (std::vector<std::string>{"", "6 pcs", "", ""}));
}

TEST_F(AreaStoryListPopupTest, AnAppearingPrinceShowsOnlyWithItsLoadedPicture) {
    // Card 501 has its small picture, 502 exists without one, 503 is not in the table.
    for (long id : {501L, 502L}) {
        MCard card;
        card.cardId = id;
        card.name = "Prince " + std::to_string(id);
        MCardDao::updateEntity(card);
    }
    // An 8 by 8 picture with four bytes a pixel, 256 bytes in all. The content does not matter,
    // only that a texture exists.
    std::vector<unsigned char> rgba(8 * 8 * 4, 200);
    engine::Image image;
    image.initWithRawData(rgba.data(), 8, 8);
    // Registered under the name looked up for card 501, with the id padded to five digits, so no
    // picture file is needed on disk.
    engine::TextureCache::getInstance()->addImage(&image, "images/prince/pri_00501_s.png");
    story(1001);
    // This is a copy of the row story() wrote; the changes take effect only with the updateEntity
    // call below.
    MQuestGroupAreaStoryAppearance appearance = MQuestGroupAreaStoryAppearanceDao::selectById(1001);
    // The main card gives the name text and needs no picture for that: 502 has none, yet "Prince
    // 502" is shown.
    appearance.mainCardId = 502;
    appearance.appearanceCardId1 = 501;
    appearance.appearanceCardId2 = 502;
    appearance.appearanceCardId3 = 503;
    MQuestGroupAreaStoryAppearanceDao::updateEntity(appearance);

    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentQuestGroupId(), 1001);
    EXPECT_EQ(text(popup, "prince_name"), "Prince 502");
    // One reason to hide for each slot after the first: no picture for 502, no card row for 503,
    // and no card id set at all for the fourth.
    const struct {
        const char* slot;
        bool shown;
    } cases[] = {{"appearance_prince_node_01", true},
                 {"appearance_prince_node_02", false},
                 {"appearance_prince_node_03", false},
                 {"appearance_prince_node_04", false}};
    for (const auto& c : cases)
        EXPECT_EQ(popup->getNodeVisible(c.slot), c.shown) << c.slot;
    // The texture cache outlives the test, so the entry is taken out again; otherwise card 501
    // would keep its picture in later tests.
    engine::TextureCache::getInstance()->removeTextureForKey("images/prince/pri_00501_s.png");
}

TEST_F(AreaStoryListPopupTest, ButtonsAnswerOnceAndTheNewestStartIsStored) {
    // The starts differ, 7200 and 600 seconds ago, so the stored time tells the newest start from
    // the earliest.
    story(1001, 12, 7200);
    story(1002, 12, 600);
    AreaStoryListPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Nothing was stored: the newest playable start of the listed stories is.
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kLastSeenKey);
    EXPECT_EQ(stored, DateUtil::format("%Y-%m-%d %H:%M:%S", now - 600));

    int reads = 0, cancels = 0;
    // -1 is no area id, so it shows that the callback never ran.
    long intoArea = -1;
    popup->setCallbackOnReadStory([&](AreaStoryListPopup*) { ++reads; });
    popup->setCallbackOnCancel([&](AreaStoryListPopup*) { ++cancels; });
    popup->setCallbackOnIntoQuest([&](AreaStoryListPopup*, long area) { intoArea = area; });
    // The first press uses up the popup for all three buttons, not just its own: the second read,
    // the cancel and the way into the quest are all ignored after it.
    popup->onClickedReadStoryButton(nullptr, PartsBase::kTouchUpInside);
    popup->onClickedReadStoryButton(nullptr, PartsBase::kTouchUpInside);
    popup->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
    popup->onClickedIntoQuestButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(intoArea, -1);
}

// A country of world 1 whose story period holds now unless told.
MAreaGroup country(long id, int seqNo, int visible = 1, long periodEndsIn = 86400) {
    // A free function has no access to the fixture's now, so it asks the synced clock itself. The
    // margins of an hour and more make a second's difference harmless.
    const std::int64_t t = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    MAreaGroup g;
    g.areaGroupId = id;
    g.worldId = 1;
    g.seqNo = seqNo;
    g.areaVisible = visible;
    g.storyStartDate = DateUtil::format("%Y-%m-%d %H:%M:%S", t - 3600);
    // A negative periodEndsIn ends the period in the past: -60 closed it a minute ago.
    g.storyEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", t + periodEndsIn);
    return g;
}

TEST_F(AreaStoryListPopupTest, LatestCountriesComeHighestSeqFirstAndOnlyWhenShownNumberedAndInPeriod) {
    // Only two of the five pass. 14 has sequence number 0, 15 is not visible and 16 has ended,
    // although 15 and 16 have the highest numbers. What remains is 13 with 9, then kAreaGroup with
    // 5.
    for (const MAreaGroup& g : {country(kAreaGroup, 5), country(13, 9), country(14, 0), country(15, 12, 0),
                                country(16, 20, 1, -60)})
        MAreaGroupDao::updateEntity(g);
    std::vector<std::int64_t> ids;
    for (const MAreaGroup& g : MAreaGroupCustomDao::findAreaGroupListToLatestOrder(1))
        ids.push_back(g.areaGroupId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{13, kAreaGroup}));
    // All countries above belong to world 1, so another world gets an empty list.
    EXPECT_TRUE(MAreaGroupCustomDao::findAreaGroupListToLatestOrder(2).empty());
}

TEST_F(AreaStoryListPopupTest, AFirstVisitMarksAgainstTheEarliestStartOnlyWhenTheNewestCountryIsOpen) {
    MAreaGroupDao::updateEntity(country(kAreaGroup, 5));
    // 9 is above 5, so 13 is the newest country. Its status decides the result although the popup
    // opens kAreaGroup.
    MAreaGroupDao::updateEntity(country(13, 9));
    story(1001, 12, 7200);
    story(1002, 12, 600);
    // A missing status row counts as not open, unlike a row with status 0, which does count as
    // open; that is why hasStatus is kept apart from the number.
    const struct {
        bool hasStatus;
        int status;
        bool playable;
    } cases[] = {{false, 0, false}, {true, 3, true}, {true, 0, true}, {true, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Drops the status row of the previous case, so that a case without one really has none.
        TAreaGroupStatusDao::destroyInstance();
        // Opening the popup stores a last seen time, so the key is deleted to make each pass a
        // first visit again.
        engine::UserDefault::getInstance()->deleteValueForKey(kLastSeenKey);
        if (c.hasStatus) {
            TAreaGroupStatus status;
            status.accountId = 42;
            status.areaGroupId = 13;
            status.playStatus = c.status;
            TAreaGroupStatusDao::updateEntity(status);
        }
        AreaStoryListPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isNextAreaGroupPlayable(), c.playable);
        // Two stories started 7200 and 600 seconds ago. The earliest counts here, while the stored
        // last seen time takes the newest; 0 means there is no time to mark against.
        EXPECT_EQ(popup->getAreaStoryPlayableMinTime(), c.playable ? now - 7200 : 0);
        popup->removeFromParent();
    }
}

// Works on a single page without the popup around it, with the ids and the threshold given by
// hand, while the country, story() and the cleaning come from the popup's fixture.
class AreaStoryListPartsTest : public AreaStoryListPopupTest {
protected:
    // The callback appends to reported, including during setDispData, which already reports the
    // page's first story. A markTime of 0 turns the new marks off.
    AreaStoryListParts* page(const std::vector<long>& ids, long markTime) {
        AreaStoryListParts* p = AreaStoryListParts::createFromFile();
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        scene->addChild(p);
        p->setDispData(kAreaGroup, ids, markTime, [this](long id) { reported.push_back(id); });
        return p;
    }
    void status(long id, int playStatus) {
        TQuestGroupStatus s;
        s.accountId = 42;
        s.questGroupId = id;
        s.playStatus = playStatus;
        TQuestGroupStatusDao::updateEntity(s);
    }
    // Ids in the order the pages reported them, from the first selection, from taps and from page
    // turns. Pages of one test share it, so it is cleared between them.
    std::vector<long> reported;
};

TEST_F(AreaStoryListPartsTest, NewMarksShowForStoriesStartedAfterTheThresholdAndNeverWhenCleared) {
    // The comparison is strict: 1001 starts at now - 1800, equal to the threshold, and gets no
    // mark, while 1002 at now - 1799 gets one.
    const long mark = static_cast<long>(now) - 1800;
    story(1001, 12, 1800); // starts exactly at the threshold
    story(1002, 12, 1799); // one second later
    story(1003, 12, 100);  // later still, but cleared
    story(1004, 12, -600); // not playable yet: its mark stays as laid out
    story(1005, 12, 100);  // played, not cleared
    status(1003, 2);
    status(1005, 1);
    AreaStoryListParts* p = page({1001, 1002, 1003, 1004, 1005}, mark);
    ASSERT_NE(p, nullptr);
    const struct {
        int slot;
        bool isNew, clear;
    } cases[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, false, false}, {5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        AreaStorySDPrince* figure = figureAt(p, c.slot);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->isVisible());
        EXPECT_EQ(figure->getChildByName("node_new")->isVisible(), c.isNew);
        EXPECT_EQ(figure->getChildByName("clear_node")->isVisible(), c.clear);
        EXPECT_TRUE(figure->getChildByName("spot_node")->isVisible());
    }
    // Five ids fill five slots; a slot left over keeps its figure object but hides it.
    AreaStorySDPrince* sixth = figureAt(p, 6);
    ASSERT_NE(sixth, nullptr);
    EXPECT_FALSE(sixth->isVisible());
    // 1003 and 1005 started 100 seconds ago, and being cleared does not exclude 1003. 1004 starts
    // in 600 seconds and would otherwise win with now + 600.
    EXPECT_EQ(p->getLatestPlayableStartTime(), now - 100); // the unstarted story does not count
    EXPECT_EQ(reported, std::vector<long>{1001});

    // Threshold 0: no marks at all.
    AreaStoryListParts* unmarked = page({1002}, 0);
    ASSERT_NE(unmarked, nullptr);
    AreaStorySDPrince* first = figureAt(unmarked, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getChildByName("node_new"), nullptr);
    // The same story had its mark in the second slot above, so only the threshold makes the
    // difference.
    EXPECT_FALSE(first->getChildByName("node_new")->isVisible());
}

TEST_F(AreaStoryListPartsTest, IdsWithoutFiguresGiveTheirSlotToTheNextAndATapStaysSelected) {
    story(1001);
    story(1002);
    // Deleting takes the entity rather than an id, so the row is read first. The quest group of
    // 1001 itself stays in its table.
    const MQuestGroupAreaStoryAppearance gone = MQuestGroupAreaStoryAppearanceDao::selectById(1001);
    MQuestGroupAreaStoryAppearanceDao::deleteEntity(gone); // no figure for the first id
    AreaStoryListParts* p = page({1001, 1002}, 0);
    ASSERT_NE(p, nullptr);
    // The second id takes the first slot; the second slot stays empty.
    AreaStorySDPrince* first = figureAt(p, 1);
    AreaStorySDPrince* second = figureAt(p, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(reported, std::vector<long>{1002});
    first->onClickedSerifButton(nullptr, PartsBase::kTouchUpInside); // the slot carries 1002, not 1001
    EXPECT_EQ(reported, (std::vector<long>{1002, 1002}));

    story(1003);
    // Leaves the reports of the first page out, so the list checked at the end belongs to the
    // second page alone.
    reported.clear();
    AreaStoryListParts* two = page({1002, 1003}, 0);
    ASSERT_NE(two, nullptr);
    AreaStorySDPrince* tapped = figureAt(two, 2);
    AreaStorySDPrince* other = figureAt(two, 1);
    ASSERT_NE(tapped, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(tapped->getChildByName("active_node"), nullptr);
    ASSERT_NE(other->getChildByName("active_node"), nullptr);
    tapped->onClickedSerifButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(tapped->getChildByName("active_node")->isVisible());
    EXPECT_FALSE(other->getChildByName("active_node")->isVisible());
    two->pageChangeRefreshPrinceInfo(); // turning back to the page re-reports the tapped story
    // 1002 comes from building the page, the first 1003 from the tap and the second from turning
    // back; without a kept selection the last would be 1002 again.
    EXPECT_EQ(reported, (std::vector<long>{1002, 1003, 1003}));
}

} // namespace
