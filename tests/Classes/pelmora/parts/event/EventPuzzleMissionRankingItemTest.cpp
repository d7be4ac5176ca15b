// One puzzle-mission ranking row from the app's layout, filled again and again as a recycled
// table cell: medal or number, the own row's background instead of the heart, the heart's
// disabled look, the prince picture (style or leader card), the love mark apart from the
// star choice, the dearness label; and the heart press with and without a callback.
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "middleware/inspect/Sound.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/MemberBinding.h"

namespace {

using Row = EventPuzzleMissionRankingItem;
using Entry = ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto;

// The account the fixture signs in as. An entry with this id is the own row; ids 200 to 202 in the
// cases stand for other players.
constexpr std::int64_t kOwnAccount = 100001;

// SetUp signs in a known account and stores two cards, and TearDown puts both back, so a test only
// has to load a row and hand it entries. Entries name cards by id alone, so the cards must be
// stored before a row is filled.
class EventPuzzleMissionRankingItemTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        // The account id is shared by the whole process, so the earlier one is kept here and
        // restored in TearDown; otherwise later tests would run as this account.
        oldAccount = PlatformUtils::getAccountId<std::string>();
        PlatformUtils::set64AccoutId(std::to_string(kOwnAccount));
        // The two cards differ in both rarity and attribute, so stars or an attribute picture left
        // over from the entry before cannot pass for the right ones.
        card(301, 4, 1);
        card(302, 6, 3);
    }
    void TearDown() override {
        // Released here because members are destroyed only after TearDown, when the base fixture
        // has already been taken down. In a test that made no SoundCues this does nothing.
        sound.reset();
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::set64AccoutId(oldAccount);
        AppLayoutPartsFixture::TearDown();
    }
    static void card(std::int64_t id, int rare, int attr) {
        MCard c;
        c.cardId = id;
        c.rare = rare;
        c.attr = attr;
        MCardDao::updateEntity(c);
    }
    // Null both when nothing loads and when the layout's root is of another class, so each caller
    // asserts on the result before using it.
    Row* load() {
        auto* row = dynamic_cast<Row*>(PartsBase::loadUI(Row::kLayout));
        if (row) scene->addChild(row);
        return row;
    }
    // Counts the stars that exist and are visible. A null node or one of another class gives 0,
    // which matches no card here (4 and 6 stars), so a wrong node shows up as a failed count and
    // not as a crash.
    static int starsShown(engine::Node* stars) {
        auto* row = dynamic_cast<PrinceRarityStars*>(stars);
        int n = 0;
        for (int i = 0; row && i < PrinceRarityStars::kStarCount; ++i)
            n += row->getStar(i) && row->getStar(i)->isVisible() ? 1 : 0;
        return n;
    }
    std::unique_ptr<SoundCues> sound;
    std::string oldAccount;
};

// The name follows from the account, as in "P200", and the score is the same for each entry, which
// is why the loop can expect the fixed text "1,234,567".
Entry entry(std::int64_t account, int rank, int status, std::int64_t leader, std::int64_t style, bool love,
            bool limitBreakMax, int dearness) {
    Entry e;
    e.accountId = account;
    e.nickName = "P" + std::to_string(account);
    e.leaderCardId = leader;
    e.princeStyleId = style;
    e.highScore = 1234567;
    e.orbSendableStatus = static_cast<OrbSendableStatusType>(status);
    e.ranking = rank;
    e.isLeaderLimitBreakMax = limitBreakMax;
    e.isLove = love;
    e.dearnessLevel = dearness;
    return e;
}

// One row given each entry in turn, as a recycled cell is: each flag flips between
// neighbouring cases, so a node set in one direction only shows the earlier entry.
TEST_F(EventPuzzleMissionRankingItemTest, ARecycledRowShowsOnlyTheEntryGivenLast) {
    // Exactly one of medal and rankText is set: ranks 1 to 3 expect a medal, ranks 4 and 0 the
    // number. The picture is the style id when that is not 0, else the leader card's id, while
    // rare and attr come from the leader card either way. Leader 302 with style 501 thus expects
    // picture 501, but 6 stars and attribute 3.
    struct Case {
        const char* name;
        Entry entry;
        const char* medal; // null: the number shows
        const char* rankText;
        std::int64_t picture;
        int rare, attr;
    } cases[] = {
        {"first, another's, heart free, leader's picture, loved", entry(200, 1, 0, 301, 0, true, false, 3),
         "images/ui/ico_00112.png", nullptr, 301, 4, 1},
        {"fourth, own, style picture, limit-break stars without love",
         entry(kOwnAccount, 4, 1, 302, 501, false, true, 0), nullptr, "4", 501, 6, 3},
        {"second, another's, heart used, loved and limit-broken", entry(201, 2, 2, 301, 0, true, true, 7),
         "images/ui/ico_00113.png", nullptr, 301, 4, 1},
        {"no rank, another's, heart free, style picture", entry(202, 0, 0, 302, 502, false, false, 0),
         nullptr, "0", 502, 6, 3},
        {"third, own, loved", entry(kOwnAccount, 3, 0, 301, 0, true, false, 1), "images/ui/ico_00114.png",
         nullptr, 301, 4, 1},
    };
    // Loaded once, outside the loop. A fresh row for each case would start clean and hide whatever
    // an earlier entry left behind.
    Row* row = load();
    ASSERT_NE(row, nullptr);
    // Before its first entry a row reports account 0 and a heart already sent, not one that is
    // free.
    EXPECT_EQ(row->getAccountId(), 0);
    EXPECT_EQ(row->getOrbSendableStatus(), ORB_ALREADY_SENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry& e = c.entry;
        row->configureDispContent(e);
        EXPECT_EQ(row->getText("txt_name"), e.nickName);
        EXPECT_EQ(row->getText("txt_num"), "1,234,567");
        EXPECT_EQ(row->getNodeVisible("img_rank"), c.medal != nullptr);
        EXPECT_EQ(row->getNodeVisible("txt_rank"), c.rankText != nullptr);
        // Pictures are compared by the path getMissingArt reports, not by pixels.
        if (c.medal) {
            EXPECT_EQ(row->getObject("img_rank")->getMissingArt(), c.medal);
        }
        if (c.rankText) {
            EXPECT_EQ(row->getText("txt_rank"), c.rankText);
        }

        const bool own = e.accountId == kOwnAccount;
        EXPECT_EQ(row->getAccountId(), e.accountId);
        EXPECT_EQ(row->getOrbSendableStatus(), e.orbSendableStatus);
        EXPECT_EQ(row->getNodeVisible("node_heart"), !own);
        // Any status but 0 shows the disabled look, and it does not depend on whose row it is: the
        // own entry of rank 4 has status 1, so node_heart is hidden while this flag is still
        // expected to be set.
        EXPECT_EQ(row->getNodeVisible("img_heart_disable"), e.orbSendableStatus != 0);
        EXPECT_EQ(row->getNodeVisible("ccb_bg"), own);
        if (own) {
            auto* background = dynamic_cast<PartsBase*>(row->getObject("ccb_bg"));
            ASSERT_NE(background, nullptr);
            // The own background must be playing its timeline, not merely be visible. Without an
            // animation manager the name stays null, and EXPECT_STREQ then fails instead of
            // reading through a null pointer.
            const char* running = background->getAnimationManager()
                                      ? background->getAnimationManager()->getRunningSequenceName()
                                      : nullptr;
            EXPECT_STREQ(running, "Default Timeline");
        }

        EXPECT_EQ(row->getObject("img_prince")->getMissingArt(),
                  PelmoraResourceUtil::getCardImagePath(c.picture, 1));
        EXPECT_EQ(row->getObject("img_attr")->getMissingArt(),
                  PelmoraResourceUtil::getCardAttrImagePath(c.attr, 1));
        // The mark follows isLove alone and the choice of star node below follows
        // isLeaderLimitBreakMax alone. The first two cases set one without the other, so tying the
        // two together would fail.
        EXPECT_EQ(row->getNodeVisible("img_limit_break"), e.isLove);
        engine::Node* plain = row->getObject("ccb_rare");
        engine::Node* limit = row->getObject("ccb_limit_break_rare");
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(plain->isVisible(), !e.isLeaderLimitBreakMax);
        EXPECT_EQ(limit->isVisible(), e.isLeaderLimitBreakMax);
        // Stars are counted only in the node that is shown; what the hidden one holds is left
        // open.
        EXPECT_EQ(starsShown(e.isLeaderLimitBreakMax ? limit : plain), c.rare);
        // Level 0 hides the label, and its text is then not checked.
        EXPECT_EQ(row->getNodeVisible("_dearnessLevelLabel"), e.dearnessLevel > 0);
        if (e.dearnessLevel > 0) {
            EXPECT_EQ(row->getText("_dearnessLevelLabel"), std::to_string(e.dearnessLevel));
        }
    }
}

TEST_F(EventPuzzleMissionRankingItemTest, TheHeartAnswersOnlyWithACallback) {
    // Kept in the fixture and not in a local, so TearDown also releases it when an ASSERT ends the
    // test early.
    sound = std::make_unique<SoundCues>();
    Row* row = load();
    ASSERT_NE(row, nullptr);
    row->configureDispContent(entry(200, 5, 0, 301, 0, false, false, 0));
    // Pressed as a touch would, through the selector the layout names.
    auto* heart = dynamic_cast<engine::ControlButton*>(row->getObject("btn_heart"));
    ASSERT_NE(heart, nullptr);
    const auto press = [heart] {
        heart->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // Drops anything logged while the row was loaded and filled, so the lists below hold only what
    // the presses start.
    middleware::inspect::clearSoundStartLog();
    press();
    // Without a callback the press is silent as well as without effect.
    EXPECT_TRUE(sound->started().empty());

    std::vector<Row*> pressed;
    // The callback is given the pressed row itself, so one callback can serve many rows and read
    // the account from the row it gets.
    row->setCallbackHeartButton([&pressed](Row* r) { pressed.push_back(r); });
    ASSERT_TRUE(row->getCallbackHeartButton());
    press();
    EXPECT_EQ(pressed, std::vector<Row*>{row});
    // The log is not cleared between the two presses, so a single cue here means that only the
    // press with a callback made a sound.
    EXPECT_EQ(sound->started(), std::vector<std::string>{"11001"});
}

// The row binds and resolves only for itself: a member or selector offered for another owner in
// the file is not the row's, and it answers no selector but its heart.
TEST_F(EventPuzzleMissionRankingItemTest, TheRowBindsAndResolvesOnlyForItself) {
    engine::RefPtr<engine::Node> stranger(engine::Node::create());
    // The name txt_name is offered twice, as a Label and as a plain Node, so the table covers the
    // type of the offered node as well as its name.
    expectMemberBindings<Row>([] { return Row::create(); },
                              {
                                  {"txt_name", engine::Label::create(), true, true, false},
                                  {"txt_name", engine::Node::create(), true, false, true},
                                  {"_dearnessLevelLabel", engine::Label::create(), true, true, false},
                                  {"_someOtherNode", engine::Node::create(), true, true, false},
                              },
                              "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem", stranger.get());
    engine::RefPtr<Row> row(Row::create());
    // Each later call changes one thing from this one: the owner, the selector's name, or the kind
    // of selector asked for. Only this first combination may resolve.
    EXPECT_NE(row->onResolveCCBCCControlSelector(row.get(), "onClickedHeartButton"), nullptr);
    EXPECT_EQ(row->onResolveCCBCCControlSelector(stranger.get(), "onClickedHeartButton"), nullptr);
    EXPECT_EQ(row->onResolveCCBCCControlSelector(row.get(), "btnEvent:"), nullptr);
    EXPECT_EQ(row->onResolveCCBCCCallFuncSelector(row.get(), "callFunc"), nullptr);
}

} // namespace
