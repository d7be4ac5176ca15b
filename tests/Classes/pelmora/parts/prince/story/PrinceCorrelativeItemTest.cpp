// A relation story group's row from its layout: up to four of its princes in their seq order,
// the slots a reused row no longer needs hidden, and the mark of a group read through.
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Used both as the current account and as the owner of the status rows that story writes, so that
// the two match.
constexpr std::int64_t kAccount = 7;

class PrinceCorrelativeItemTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // The cast gives null if the layout fails to load or its root is of another class, and the
        // ASSERT stops the test there.
        item = dynamic_cast<PrinceCorrelativeItem*>(PartsBase::loadUI(PrinceCorrelativeItem::kLayout));
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        PrincePartsFixture::TearDown();
    }
    // Derives the other ids from the group's id, so that expected values can be worked out: group
    // 1 has card group 10 and key card 10001, group 2 has 20 and 10002.
    static MCorrelationStoryGroup group(int id, const std::string& title) {
        MCorrelationStoryGroup g;
        g.correlationStoryGroupId = id;
        g.correlationStoryGroupCardGroupId = id * 10;
        g.title = title;
        g.keyCardId = 10000 + id;
        return g;
    }
    // Takes the card group's id, not the group's: a prince of group 1 is stored under 10.
    static void prince(int cardGroupId, int seqNo, std::int64_t cardId) {
        MCorrelationStoryGroupCard c;
        c.correlationStoryGroupCardGroupId = cardGroupId;
        c.groupSeqNo = seqNo;
        c.cardId = cardId;
        MCorrelationStoryGroupCardDao::updateEntity(c);
    }
    static void story(std::int64_t id, int groupId, int playStatus) {
        MStory s;
        s.storyId = id;
        s.correlationStoryGroupId = groupId;
        MStoryDao::updateEntity(s);
        // A negative status leaves the story without a status row, which is how a story never
        // started is set up.
        if (playStatus < 0) return;
        TStoryStatus t;
        t.accountId = kAccount;
        t.storyId = id;
        t.playStatus = playStatus;
        TStoryStatusDao::updateEntity(t);
    }
    // Gives the path behind a sprite, taken from getMissingArt when that is not empty and from the
    // texture otherwise, so both compare with the same expected string. "?" means the name is
    // absent or not a sprite, and matches no expected picture.
    std::string picture(const std::string& member) const {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getObject(member.c_str()));
        if (!sprite) return "?";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }
    // The princes shown, slot by slot: a card picture, or "-" for a hidden slot.
    std::vector<std::string> princes() const {
        std::vector<std::string> out;
        for (int k = 1; k <= 4; ++k) {
            // Slots are numbered from 1; "img_prince" without a number is a separate picture,
            // which shows the group's key card.
            const std::string slot = "img_prince" + std::to_string(k);
            out.push_back(item->getNodeVisible(slot) ? picture(slot) : "-");
        }
        return out;
    }
    static std::string card(std::int64_t id) { return PelmoraResourceUtil::getCardImagePath(id, 1); }

    PrinceCorrelativeItem* item = nullptr;
};

// The seq order gives 30004, 30001, 30002, 30003 and leaves out 30005. Neither the order of
// insertion nor the order of card ids gives that list, so only sorting by groupSeqNo passes. The
// second group has one prince, so three slots filled by the first must be hidden again.
TEST_F(PrinceCorrelativeItemTest, TheFirstFourPrincesBySeqNoAndAReusedRowHidesWhatItNoLongerShows) {
    // Five princes of group 1, out of their seq order.
    prince(10, 4, 30003);
    prince(10, 2, 30001);
    prince(10, 3, 30002);
    prince(10, 1, 30004);
    prince(10, 5, 30005);
    prince(20, 1, 40001);
    item->setDispData(group(1, "first"));
    EXPECT_EQ(item->getText("txt_title"), "first");
    EXPECT_EQ(picture("img_prince"), card(10001));
    EXPECT_EQ(princes(), (std::vector<std::string>{card(30004), card(30001), card(30002), card(30003)}));
    EXPECT_EQ(item->getCardGroupId(), 10);

    item->setDispData(group(2, "second"));
    EXPECT_EQ(item->getText("txt_title"), "second");
    EXPECT_EQ(picture("img_prince"), card(10002));
    EXPECT_EQ(princes(), (std::vector<std::string>{card(40001), "-", "-", "-"}));
    EXPECT_EQ(item->getCardGroupId(), 20);
}

// Only status 2 counts as cleared here, and a group with no stories counts as read. The uncleared
// story sits in the middle of one case, so looking at just the first or last story would not be
// enough.
TEST_F(PrinceCorrelativeItemTest, TheGroupIsMarkedReadOnlyWhenEveryStoryOfItIsCleared) {
    struct Case {
        const char* what;
        std::vector<int> statuses; // per story of the group; -1 for no status row
        const char* mark;
    };
    const Case cases[] = {
        {"no stories", {}, "images/ui/ico_00106.png"},
        {"all cleared", {2, 2, 2}, "images/ui/ico_00106.png"},
        {"one not cleared in the middle", {2, 1, 2}, "images/ui/ico_00107.png"},
        {"one never started", {2, 2, -1}, "images/ui/ico_00107.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stores start afresh for each case because the story ids repeat. Otherwise story
        // 102, given status 2 by the third case, would keep it in the fourth, where -1 writes no
        // row, and the group would wrongly look read.
        MStoryDao::destroyInstance();
        TStoryStatusDao::destroyInstance();
        for (std::size_t i = 0; i < c.statuses.size(); ++i)
            story(100 + static_cast<std::int64_t>(i), 1, c.statuses[i]);
        // This story is not cleared, so a check that forgot to filter by group would turn the "all
        // cleared" case to unread.
        story(900, 2, 1); // another group's story counts for nothing
        item->setDispData(group(1, "g"));
        EXPECT_EQ(picture("img_get"), c.mark);
    }
}

} // namespace
