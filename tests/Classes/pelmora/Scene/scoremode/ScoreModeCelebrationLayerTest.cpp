// The post-play screens: where the result's close leads, the buttons blocked until the
// celebration has played, and a notice answered after the player has already left, which
// changes the scene no second time.
#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/Scene/scoremode/ScoreModeScreenTestBase.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace scoremodescreentest;
using namespace std::chrono_literals;

// An overtaken friend outranks a title reward: with both flags set the close goes to the rank-up,
// and the title-up is reached directly only when nobody was overtaken. The both-set row is checked
// only here; the other three are also driven through a real layer further down.
TEST(ScoreModeResultRules, WhereTheCloseLeads) {
    EXPECT_EQ(testsupport::TestAccess::closeTargetOf<ScoreModeResultLayer>(true, true),
              SCENE_SCORE_MODE_RANK_UP);
    EXPECT_EQ(testsupport::TestAccess::closeTargetOf<ScoreModeResultLayer>(true, false),
              SCENE_SCORE_MODE_RANK_UP);
    EXPECT_EQ(testsupport::TestAccess::closeTargetOf<ScoreModeResultLayer>(false, true),
              SCENE_SCORE_MODE_TITLE_UP);
    EXPECT_EQ(testsupport::TestAccess::closeTargetOf<ScoreModeResultLayer>(false, false),
              SCENE_SCORE_MODE_TOP);
}

// One ranking row as the state holds it. The score is text without commas, so the "1,500,000"
// expected on the rank-up shows the layer's own formatting. Name and score are the same in each
// row; only account and rank tell rows apart.
engine::ValueMap rankRow(long long account, int rank) {
    return {{"accountId", engine::Value(account)},
            {"ranking", engine::Value(rank)},
            {"nickName", engine::Value("n")},
            {"highScore", engine::Value("1500000")}};
}

class ScoreModeCelebrationTest : public ScreenTest {
protected:
    // Opened layers leave the scene before the base fixture is taken down. A test that removes a
    // layer itself must also drop it from the list, or this loop would use a pointer that may no
    // longer be valid.
    void TearDown() override {
        for (engine::Node* layer : layers)
            layer->removeFromParent();
        ScreenTest::TearDown();
    }
    // Gives null when the layout does not load or its root is not a T, and then nothing is added
    // to the scene or the list, so callers assert on the result first. Two frames run before it
    // returns. In a loop, layers of earlier turns stay in the scene until the teardown unless the
    // test removes them.
    template <class T> T* open() {
        auto* layer = dynamic_cast<T*>(PartsBase::loadUI(T::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        layers.push_back(layer);
        frames(2);
        return layer;
    }
    // The picture a sprite of the celebration's layout was asked to show.
    static std::string picture(PartsBase* anim, const char* name) {
        // The path recorded as missing art is asked for first, so an expectation can name the
        // picture the layer wanted even where no image was loaded. The bracketed fallbacks match
        // no path, so a missing sprite fails the comparison instead of crashing on a null pointer.
        auto* sprite = anim ? dynamic_cast<engine::Sprite*>(anim->getObject(name)) : nullptr;
        if (!sprite) return "<no sprite>";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string("<none>");
    }
    static std::string text(PartsBase* anim, const char* name) {
        // A missing label reads differently from an empty one, so an expected "" passes only when
        // the label is really there.
        auto* label = anim ? dynamic_cast<engine::Label*>(anim->getObject(name)) : nullptr;
        return label ? label->getString() : "<no label>";
    }
    // Waits up to five seconds for a popup that has reached its open state; one still on its way
    // in does not count. The popup's text is not looked at.
    bool errorShown(PelmoraCoreLayer* layer) {
        return pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            5s);
    }
    std::vector<engine::Node*> layers;
};

// Once the celebration has played: the score mode offers the way back and, to a guild member,
// the notice; the challenge has its own way back, to its own result.
TEST_F(ScoreModeCelebrationTest, TheHighScoreShowsTheWaysOfThePlaysKind) {
    // The last row is in a guild and still expects no notice: the kind of play decides before
    // membership does.
    struct Case {
        bool ultimate, inGuild;
        bool back, back2, notice;
        int next;
    } cases[] = {
        {false, true, true, false, true, SCENE_SCORE_MODE_RESULT},
        {false, false, true, false, false, SCENE_SCORE_MODE_RESULT},
        {true, true, false, true, false, SCENE_SCORE_MODE_RESULT_ULTIAMTE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ultimate ? "ultimate" : "score mode") + (c.inGuild ? " in a guild" : ""));
        // Both values live in singletons and outlast a turn, so each turn sets both, and does so
        // before the layer is opened.
        ConfigQuest::getInstance()->isUltimate = c.ultimate;
        GuildBelongingDao::getInstance()->setJoinedGuild(c.inGuild);
        auto* high = open<ScoreModeHighScoreLayer>();
        ASSERT_NE(high, nullptr);
        EXPECT_FALSE(high->getNodeVisible("node_back"));
        EXPECT_FALSE(high->getNodeVisible("node_notice"));
        // Which way back appears depends on the case, so the wait accepts either one. A wrong
        // choice then fails the expectations below instead of running into the timeout.
        ASSERT_TRUE(pumpUntil(
            [&] { return high->getNodeVisible("node_back") || high->getNodeVisible("node_back2"); }, 5s));
        EXPECT_EQ(high->getNodeVisible("node_back"), c.back);
        EXPECT_EQ(high->getNodeVisible("node_back2"), c.back2);
        EXPECT_EQ(high->getNodeVisible("node_notice"), c.notice);
        auto* anim = dynamic_cast<PartsBase*>(high->getObject("ccb_highScore"));
        ASSERT_NE(anim, nullptr);
        // This part follows the kind of play alone: in the second row the player has no guild and
        // no notice button, yet it is still expected to be visible.
        EXPECT_EQ(anim->getNodeVisible("_TellMyFriends"), !c.ultimate);
        manager->types.clear();
        // Two presses must give a single scene change. The recorded types are cleared first
        // because the previous turn left its own change there.
        high->keyBackClicked(nullptr);
        high->keyBackClicked(nullptr);
        EXPECT_EQ(manager->types, (std::vector<int>{c.next}));
    }
}

// The notices to friends: a success moves on without a press; a refusal is reported, the
// button stays off and the screen stays until the player leaves by its back button.
TEST_F(ScoreModeCelebrationTest, ANoticeRefusedKeepsTheScreenWithItsButtonOff) {
    // The two rank rows feed the rank-up, and guild membership lets the high score show its
    // notice. The empty reward list matters for the rank-up's target: with a title reward waiting
    // it would lead to the title-up and not to the top.
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->myRank = rankRow(kMe, 1);
    state->overlookUser = rankRow(kFriend, 2);
    ConfigQuest::getInstance()->setTitleRewardList({});
    ConfigQuest::getInstance()->isUltimate = false;
    GuildBelongingDao::getInstance()->setJoinedGuild(true);
    const char* const refused = R"({"status":3,"errorCode":500,"result":{}})";
    const char* const taken = R"({"status":0,"result":{}})";
    struct Case {
        bool rankUp;
        const char* reply;
        int next; // 0: the screen stays
    } cases[] = {
        {false, taken, SCENE_SCORE_MODE_RESULT},
        {false, refused, 0},
        {true, taken, SCENE_SCORE_MODE_TOP},
        {true, refused, 0},
    };
    for (const auto& c : cases) {
        const char* path = c.rankUp ? "push/app-reserve/overtaking" : "scoremode/feed/highScore";
        SCOPED_TRACE(std::string(path) + " " + c.reply);
        server->setReply(path, c.reply);
        // Both screens are driven through their common base. The cast on one branch gives the
        // conditional a common type; the other pointer then converts by itself.
        ScoreModeCelebrationLayer* layer =
            c.rankUp ? static_cast<ScoreModeCelebrationLayer*>(open<ScoreModeRankUpLayer>())
                     : open<ScoreModeHighScoreLayer>();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("node_back"); }, 5s));
        // Requests add up over the turns, so only the difference counts: the second turn starts
        // with the first turn's feed already counted and must end one higher.
        const int before = count(path);
        manager->types.clear();
        layer->btnEvent(layer->getObject("btn_notice"), PartsBase::kTouchUpInside);
        // Checked before any frame runs: the press itself turns the button off, not the reply, so
        // a second press cannot send another notice while the first is out.
        EXPECT_FALSE(layer->getBtnEnable("btn_notice"));
        waitIdle();
        frames(5);
        EXPECT_EQ(count(path), before + 1);
        // No button is pressed on this path, so the one recorded change can come only from the
        // successful reply.
        if (c.next) {
            EXPECT_EQ(manager->types, (std::vector<int>{c.next}));
            continue;
        }
        EXPECT_TRUE(errorShown(layer));
        EXPECT_TRUE(manager->types.empty());
        EXPECT_FALSE(layer->getBtnEnable("btn_notice"));
        // The error popup is closed and given twenty frames to go before the back button is tried.
        layer->hidePopup(true);
        frames(20);
        layer->btnEvent(layer->getObject("btn_back"), PartsBase::kTouchUpInside);
        // Leaving after a refusal leads to the same scene a successful notice would have opened.
        EXPECT_EQ(manager->types,
                  (std::vector<int>{c.rankUp ? SCENE_SCORE_MODE_TOP : SCENE_SCORE_MODE_RESULT}));
        EXPECT_EQ(count(path), before + 1) << "never sent again";
    }
}

// Both rows of the rank-up: a medal for the first three places with no number, the plain
// mark and the number from the fourth.
TEST_F(ScoreModeCelebrationTest, TheRankUpRowsShowMedalsOrTheirPlace) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // Places 2 and 4 lie on either side of the medal limit, so one opening covers both kinds of
    // row. The first row is the player's, the second the overtaken friend's.
    state->myRank = rankRow(kMe, 2);
    state->overlookUser = rankRow(kFriend, 4);
    auto* rankUp = open<ScoreModeRankUpLayer>();
    ASSERT_NE(rankUp, nullptr);
    auto* anim = dynamic_cast<PartsBase*>(rankUp->getObject("ccb_rankUp"));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(picture(anim, "img_rank1"), "images/ui/ico_00113.png");
    EXPECT_EQ(text(anim, "txt_rank1"), "");
    EXPECT_EQ(picture(anim, "img_rank2"), "images/ui/ico_00115.png");
    EXPECT_EQ(text(anim, "txt_rank2"), "4");
    EXPECT_EQ(text(anim, "txt_num1"), "1,500,000");
}

// The title-up: the player's own row gives his prince (his style when he has one), the
// title and the first reward's picture; without his row nothing is filled. The back key
// waits for the celebration, then leads to the score-mode top.
TEST_F(ScoreModeCelebrationTest, TheTitleUpShowsThePlayersRowAndWaitsForItsCelebration) {
    MCard card;
    card.cardId = 3001;
    MCardDao::updateEntity(card);
    MTitle title;
    title.titleId = 12;
    title.titleName = "Champion";
    MTitleDao::updateEntity(title);
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->user = {{"titleId", engine::Value(12)}};
    // The object type 5 and id 0 given here are the same two values the expected picture path is
    // built from below.
    ConfigQuest::getInstance()->setTitleRewardList(
        {engine::Value(engine::ValueMap{{"o", engine::Value(5)}, {"i", engine::Value(0)}})});
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "his row listed" : "no row of his");
        // The list holds one row in both turns and only its account differs, so the second turn
        // shows that the row is matched by account and not simply taken as the first. The style
        // 3002 must win over the leader card 3001.
        engine::ValueMap row = rankRow(listed ? kMe : kFriend, 3);
        row["leaderCardId"] = 3001;
        row["princeStyleId"] = 3002;
        state->friendRankingList = {engine::Value(row)};
        auto* titleUp = open<ScoreModeTitleUpLayer>();
        ASSERT_NE(titleUp, nullptr);
        auto* anim = dynamic_cast<PartsBase*>(titleUp->getObject("ccb_titleUp"));
        ASSERT_NE(anim, nullptr);
        // The prince is found by type among the slot's children. A missing slot leaves this null,
        // which fails the turn where his row is listed.
        EmotionalPrince* prince = nullptr;
        if (engine::Node* slot = anim->getObject("img_prince1"))
            for (engine::Node* child : slot->getChildren())
                if (auto* p = dynamic_cast<EmotionalPrince*>(child)) prince = p;
        EXPECT_EQ(prince != nullptr, listed);
        if (prince) {
            EXPECT_EQ(prince->getCardId(), 3002);
        }
        // In the turn without his row these comparisons ask only that the text and pictures differ
        // from the expected ones, not what they are instead. Both item pictures show the same
        // first reward.
        EXPECT_EQ(text(anim, "txt_title") == "Champion", listed);
        const std::string reward = PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(5), 0);
        EXPECT_EQ(picture(anim, "img_item1") == reward, listed);
        EXPECT_EQ(picture(anim, "img_item2") == reward, listed);

        manager->types.clear();
        // The early press must be dropped, not kept for later: the list is not cleared again, so a
        // delayed change would show up as a second entry at the end.
        titleUp->keyBackClicked(nullptr);
        EXPECT_TRUE(manager->types.empty()) << "before the celebration ends";
        ASSERT_TRUE(pumpUntil([&] { return titleUp->getNodeVisible("node_back"); }, 5s));
        titleUp->keyBackClicked(nullptr);
        EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TOP}));
    }
}

// The retry is offered only when the close would lead to the top. If a rank-up or title-up is due,
// the close is the way on to it.
TEST_F(ScoreModeCelebrationTest, TheResultOffersTheRetryOnlyWhenNothingFollows) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // With a score type already set, the result has its values at once and does not ask the server
    // for its info.
    state->scoreType = 1;
    struct Case {
        bool overtook, title;
        int next;
    } cases[] = {{false, false, SCENE_SCORE_MODE_TOP},
                 {true, false, SCENE_SCORE_MODE_RANK_UP},
                 {false, true, SCENE_SCORE_MODE_TITLE_UP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        // An empty map stands for nobody overtaken, and an empty list for no title reward.
        state->overlookUser = c.overtook ? rankRow(kFriend, 2) : engine::ValueMap{};
        ConfigQuest::getInstance()->setTitleRewardList(
            c.title ? engine::ValueVector{engine::Value(engine::ValueMap{{"o", engine::Value(5)}})}
                    : engine::ValueVector{});
        // The play's title is 12 with 340 points while the account is put back to 3 with 5 each
        // turn, so an update made too early, such as on the way to the rank-up, would be seen.
        state->user = {{"titleId", engine::Value(12)}, {"titlePoint", engine::Value(340)}};
        TAccount before = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        before.titleId = 3;
        before.titlePoint = 5;
        TAccountDao::updateEntity(before);
        auto* result = open<ScoreModeResultLayer>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getNodeVisible("node_retry"), !c.overtook && !c.title);
        manager->types.clear();
        result->keyBackClicked(nullptr); // the back key is the close
        result->invokeButtonEvent("btn_close");
        EXPECT_EQ(manager->types, (std::vector<int>{c.next})) << "one change for two presses";
        // Only the way to the title-up takes the new title into the account first.
        const TAccount after = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        EXPECT_EQ(after.titleId, c.title ? 12 : 3);
        EXPECT_EQ(after.titlePoint, c.title ? 340 : 5);
    }
    // With nothing to follow, the retry leads to the stage select.
    state->overlookUser = engine::ValueMap{};
    // The last turn left a title reward behind; unless it is cleared, the retry would not be
    // offered.
    ConfigQuest::getInstance()->setTitleRewardList({});
    auto* result = open<ScoreModeResultLayer>();
    ASSERT_NE(result, nullptr);
    manager->types.clear();
    result->invokeButtonEvent("btn_retry");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCORE_MODE_SELECT});
}

// A state without a mission type waits for "scoremode/disp/info" before any value shows; a
// refused info shows none. The values: a zero bonus reads "0%", no item is the bare image
// folder, the high scores have their commas.
TEST_F(ScoreModeCelebrationTest, TheResultWaitsForItsInfoAndShowsItsValues) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    ConfigQuest::getInstance()->setTitleRewardList({});
    struct Case {
        int scoreType;
        const char* reply; // null: nothing asked
        bool shown;
    } cases[] = {
        {1, nullptr, true},
        {0, nullptr, true}, // the scenario's info
        {0, R"({"status":3,"errorCode":500,"result":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scoreType) + (c.reply ? " refused" : ""));
        state->scoreType = c.scoreType;
        // The second row sets no reply and gets the scenario's standing answer; the refusal is put
        // in place only in the last row, after that one has run.
        if (c.reply) server->setReply("scoremode/disp/info", c.reply);
        const int before = count("scoremode/disp/info");
        auto* result = open<ScoreModeResultLayer>();
        ASSERT_NE(result, nullptr);
        waitIdle();
        frames(5);
        EXPECT_EQ(count("scoremode/disp/info"), before + (c.scoreType == 0 ? 1 : 0));
        // Set after this turn's layer has opened, these scores are checked on the layer opened
        // after the loop, which has a score type and so sends no info request.
        ConfigScoreMode::setWeekHighScore(1234567);
        ConfigScoreMode::setTotalHighScore(7654321);
        if (c.shown) {
            EXPECT_EQ(result->getText("txt_bonus_rate"), "0%");
            EXPECT_EQ(result->getText("txt_num3"), "0Pt");
            auto* item = dynamic_cast<engine::Sprite*>(result->getObject("img_item2"));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getMissingArt(), "images/ui/");
        } else {
            EXPECT_TRUE(errorShown(result));
            // The refused info must leave the bonus unfilled; the label's own text from the layout
            // is not fixed here.
            EXPECT_NE(result->getText("txt_bonus_rate"), "0%");
        }
        // Removed by hand so the next turn starts without this result. The open put it last in the
        // list, so dropping the last entry keeps the teardown from touching it again.
        result->removeFromParent();
        layers.pop_back();
        frames(2);
    }
    state->scoreType = 1;
    auto* result = open<ScoreModeResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getText("txt_highScore1"), "1,234,567");
    EXPECT_EQ(result->getText("txt_highScore2"), "7,654,321");
}

TEST_F(ScoreModeCelebrationTest, TheRankUpNoticeAnsweredAfterLeavingChangesNothingMore) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->myRank = rankRow(kMe, 1);
    state->overlookUser = rankRow(kFriend, 2);
    ConfigQuest::getInstance()->setTitleRewardList({});
    auto* rankUp = open<ScoreModeRankUpLayer>();
    ASSERT_NE(rankUp, nullptr);
    // Blocked until the celebration has played.
    rankUp->keyBackClicked(nullptr);
    EXPECT_TRUE(manager->types.empty());
    ASSERT_TRUE(pumpUntil([&] { return rankUp->getNodeVisible("node_back"); }, 5s));
    // No frame runs between this press and the back button's, so the player leaves while the
    // notice is still unanswered.
    rankUp->btnEvent(rankUp->getObject("btn_notice"), PartsBase::kTouchUpInside);
    EXPECT_FALSE(rankUp->getBtnEnable("btn_notice"));
    rankUp->btnEvent(rankUp->getObject("btn_back"), PartsBase::kTouchUpInside);
    waitIdle();
    // The change waits for the notice's reply to clear the application's lock.
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 5s));
    // The first change has already been seen; the further frames give a second one, set off by the
    // reply, time to appear before the list is compared.
    frames(45);
    EXPECT_EQ(count("push/app-reserve/overtaking"), 1);
    // The notice names the account from the overtaken friend's row, sent as quoted text and not as
    // a number. It has to be the last request made.
    EXPECT_NE(server->requests().back().paramText.find("\"targetAccountId\":\"100002\""), std::string::npos);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TOP}));
}

// The reply alone moves the screen on, and with a title reward waiting it goes to the title-up,
// where an empty list leads to the top.
TEST_F(ScoreModeCelebrationTest, TheNoticeAnsweredMovesOnByItself) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->myRank = rankRow(kMe, 1);
    state->overlookUser = rankRow(kFriend, 2);
    ConfigQuest::getInstance()->setTitleRewardList(
        {engine::Value(engine::ValueMap{{"o", engine::Value(5)}})});
    auto* rankUp = open<ScoreModeRankUpLayer>();
    ASSERT_NE(rankUp, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rankUp->getNodeVisible("node_back"); }, 5s));
    rankUp->btnEvent(rankUp->getObject("btn_notice"), PartsBase::kTouchUpInside);
    waitIdle();
    frames(5);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TITLE_UP}));
}

// The success reply and the back key both lead to the result, so a double change would show as the
// same scene recorded twice; the exact one-entry list is what rules it out.
TEST_F(ScoreModeCelebrationTest, TheHighScoreFeedAnsweredAfterLeavingChangesNothingMore) {
    ConfigQuest::getInstance()->isUltimate = false;
    server->setReply("scoremode/feed/highScore", R"({"status":0,"result":{}})");
    auto* high = open<ScoreModeHighScoreLayer>();
    ASSERT_NE(high, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return high->getNodeVisible("node_back"); }, 5s));
    EXPECT_FALSE(high->getNodeVisible("node_back2"));
    // The notice goes to guild members only; with the button made reachable it is sent once.
    high->btnEvent(high->getObject("btn_notice"), PartsBase::kTouchUpInside);
    high->keyBackClicked(nullptr);
    waitIdle();
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 5s));
    frames(45);
    EXPECT_EQ(count("scoremode/feed/highScore"), 1);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_RESULT}));
}

} // namespace
