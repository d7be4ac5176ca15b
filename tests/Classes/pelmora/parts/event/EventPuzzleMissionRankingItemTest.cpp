// One ranking row from its layout, filled entry after entry as a recycled table cell is: the
// medal or the number, the leader's picture (style or card), the marks, the stars, the own
// row without a heart; and a heart press without a handler.
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"

#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using Item = EventPuzzleMissionRankingItem;
using Entry = ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto;

constexpr std::int64_t kMe = 900001;

class EventPuzzleMissionRankingItemTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        MCard card;
        card.cardId = 101;
        card.attr = 2;
        card.rare = 4;
        MCardDao::updateEntity(card);
    }
    void TearDown() override {
        PlatformUtils::set64AccoutId("");
        RecordedScreenTest::TearDown();
    }
    static int litStars(engine::Node* node) {
        auto* stars = dynamic_cast<PrinceRarityStars*>(node);
        int lit = 0;
        for (int i = 0; stars && i < PrinceRarityStars::kStarCount; ++i)
            lit += stars->getStar(i) && stars->getStar(i)->isVisible() ? 1 : 0;
        return lit;
    }
};

TEST_F(EventPuzzleMissionRankingItemTest, AReusedRowShowsOnlyTheEntryItIsGiven) {
    auto entry = [](int rank, std::int64_t account, std::int64_t style, bool love, bool limitMax,
                    int dearness, OrbSendableStatusType status) {
        Entry e;
        e.accountId = account;
        e.nickName = "Player" + std::to_string(rank);
        e.leaderCardId = 101;
        e.princeStyleId = style;
        e.highScore = 1234567;
        e.orbSendableStatus = status;
        e.ranking = rank;
        e.isLeaderLimitBreakMax = limitMax;
        e.isLove = love;
        e.dearnessLevel = dearness;
        return e;
    };
    struct Case {
        const char* name;
        Entry entry;
        const char* medal; // null: the number is shown
    } cases[] = {
        {"first, own row, with a style and love", entry(1, kMe, 501, true, true, 3, ORB_SENDABLE),
         "images/ui/ico_00112.png"},
        {"second, love without the limit break", entry(2, 7, 0, true, false, 0, ORB_ALREADY_SENT),
         "images/ui/ico_00113.png"},
        {"third", entry(3, 8, 0, false, false, 0, ORB_SENDABLE), "images/ui/ico_00114.png"},
        {"fourth shows its number", entry(4, 9, 0, false, true, 12, ORB_ALREADY_SENT), nullptr},
        {"no rank shows 0", entry(0, kMe, 0, false, false, 0, ORB_SENDABLE), nullptr},
    };
    auto* item = dynamic_cast<Item*>(PartsBase::loadUI(Item::kLayout));
    ASSERT_NE(item, nullptr);
    addToScene(item);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry& e = c.entry;
        item->configureDispContent(e);
        EXPECT_EQ(item->getText("txt_name"), e.nickName);
        EXPECT_EQ(item->getText("txt_num"), "1,234,567");
        EXPECT_EQ(item->getNodeVisible("img_rank"), c.medal != nullptr);
        EXPECT_EQ(item->getNodeVisible("txt_rank"), c.medal == nullptr);
        const std::string medal = item->getObject("img_rank")->getMissingArt();
        if (c.medal) {
            EXPECT_EQ(medal, c.medal);
        } else {
            EXPECT_EQ(item->getText("txt_rank"), std::to_string(e.ranking));
        }
        EXPECT_EQ(item->getObject("img_prince")->getMissingArt(),
                  PelmoraResourceUtil::getCardImagePath(e.princeStyleId >= 1 ? e.princeStyleId : 101, 1));
        EXPECT_EQ(item->getObject("img_attr")->getMissingArt(),
                  PelmoraResourceUtil::getCardAttrImagePath(2, 1));
        EXPECT_EQ(item->getNodeVisible("img_limit_break"), e.isLove);
        EXPECT_EQ(item->getNodeVisible("_dearnessLevelLabel"), e.dearnessLevel > 0);
        if (e.dearnessLevel > 0) {
            EXPECT_EQ(item->getText("_dearnessLevelLabel"), std::to_string(e.dearnessLevel));
        }
        EXPECT_EQ(item->getNodeVisible("ccb_limit_break_rare"), e.isLeaderLimitBreakMax);
        EXPECT_EQ(item->getNodeVisible("ccb_rare"), !e.isLeaderLimitBreakMax);
        EXPECT_EQ(litStars(item->getObject(e.isLeaderLimitBreakMax ? "ccb_limit_break_rare" : "ccb_rare")),
                  4);
        const bool own = e.accountId == kMe;
        EXPECT_EQ(item->getNodeVisible("node_heart"), !own);
        EXPECT_EQ(item->getNodeVisible("ccb_bg"), own);
        EXPECT_EQ(item->getNodeVisible("img_heart_disable"), e.orbSendableStatus != 0);
        EXPECT_EQ(item->getAccountId(), e.accountId);
        EXPECT_EQ(item->getOrbSendableStatus(), e.orbSendableStatus);
    }
}

TEST_F(EventPuzzleMissionRankingItemTest, AHeartPressReachesOnlyAHandler) {
    auto* item = dynamic_cast<Item*>(PartsBase::loadUI(Item::kLayout));
    ASSERT_NE(item, nullptr);
    addToScene(item);
    EXPECT_EQ(item->getAccountId(), 0);
    EXPECT_EQ(item->getOrbSendableStatus(), 1);
    SoundCues sound;
    item->onClickedHeartButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(sound.started().empty()) << "no handler: no sound";
    Item* pressed = nullptr;
    item->setCallbackHeartButton([&](Item* row) { pressed = row; });
    item->onClickedHeartButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(pressed, item);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
}

} // namespace
