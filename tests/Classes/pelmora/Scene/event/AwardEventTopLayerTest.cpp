// The award top (151) read from its layout against the fixture server: what comes before
// the page (an unread story, one notice), the request's story list, the counting term
// without princes, the end animation for end rewards and the end-reward popup shown once;
// every button of the page clear of the global menu that stays over it.
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/event/MAwardEventStoryDao.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/event/AwardVoteFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace awardvote;
using namespace std::chrono_literals;

// Stands in for the scene manager so that a requested change can be checked without leaving the
// layer under test. It notes the scene type, keeps a copy of the three parameter kinds the tests
// read, and returns no scene.
class TopRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        // A cast that does not match, or a null parameter, leaves the earlier copy as it was. The
        // copies therefore hold the last parameter of their kind, and clearing types does not
        // clear them; read them together with types.
        if (auto* p = dynamic_cast<ScenarioSecondLayerParameter*>(parameter)) story = *p;
        if (auto* p = dynamic_cast<AwardEventEndAnimLayerParameter*>(parameter)) endAnim = *p;
        if (auto* p = dynamic_cast<AwardEventTopLayerParameter*>(parameter)) top = *p;
        // The parameter is handed over with the call, so it is freed here. The copies above have
        // to be made first; deleting null does nothing.
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
    ScenarioSecondLayerParameter story;
    AwardEventEndAnimLayerParameter endAnim;
    AwardEventTopLayerParameter top;
};

class AwardEventTopLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The base comes first because it brings up the server used at the end. The recorder must be
    // in place before a layer opens, or the first change would go to another scene manager. The
    // default reply is a successful one, which a test overrides before it calls open.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        recorder = new TopRecorder();
        ApplicationManager::getInstance()->setSceneManager(recorder);
        openEvent();
        server->setReply("event/award/top", R"({"status":0,"result":{"eventPeriod":"6/1-6/7"}})");
    }
    // The layer leaves the scene while the base fixture still stands. The recorder's reference
    // from new is dropped last, so the pointer stays valid for whatever the base does while it
    // shuts down.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        recorder->release();
    }
    // Takes a page through its opening the way the scene would: parameter, preload, then the
    // scene. The parameter stays the caller's, so a test can pass a local one and look at it
    // afterwards. Null comes back when the layout does not yield the layer; a page that asked for
    // another scene is still returned.
    AwardEventTopLayer* open(AwardEventTopLayerParameter* parameter = nullptr, bool popups = true) {
        layer = dynamic_cast<AwardEventTopLayer*>(PartsBase::loadUI(AwardEventTopLayer::kLayout));
        if (!layer) return nullptr;
        // Set before the preload, so that an error during the opening already meets the setting.
        // With false, the error popup cannot be made.
        testsupport::TestAccess::setPopupsAllowed(*layer, popups);
        layer->setSceneParameter(parameter);
        layer->startPreloadResource();
        addToScene(layer);
        // Two waits: one until the outstanding work is done, then 30 frames for what the page does
        // with the result, such as opening a popup.
        waitIdle();
        frames(30);
        return layer;
    }
    // Adds one entry of event 12, with a period from 2000 to 2099 so that the date does not shut
    // it out. The tests use a story id with information id 0 for a story, and story id 0 with an
    // information id for a notice.
    static void story(int seq, int priority, std::int64_t storyId, int informationId) {
        MAwardEventStory row;
        row.awardEventId = 12;
        row.seqNo = seq;
        row.priority = priority;
        row.startDate = "2000-01-01 00:00:00";
        row.endDate = "2099-12-31 00:00:00";
        row.storyId = storyId;
        row.informationId = informationId;
        MAwardEventStoryDao::updateEntity(row);
    }
    // Marks a story as read for this account. Without such a row the page takes the story as
    // unread and plays it before anything else.
    static void played(std::int64_t storyId) {
        TStoryStatus row;
        row.accountId = kMe;
        row.storyId = storyId;
        row.playStatus = 2;
        TStoryStatusDao::updateEntity(row);
    }
    // Moves the stored event into a term by putting its dates in the past; 1 leaves the row alone.
    // It edits the row that is there and puts no date back, so a test that goes through several
    // terms calls openEvent before each one.
    static void term(int which) {
        MAwardEvent row = MAwardEventDao::selectById(12);
        // Counting: voting over, results not yet; result: results running.
        if (which == 2) row.votingEndDate = "2000-06-01 00:00:00";
        // Both dates move together: with the voting end alone in the past the event would still be
        // in the counting term, as for 2.
        if (which == 3) row.votingEndDate = row.resultStartDate = "2000-06-01 00:00:00";
        MAwardEventDao::updateEntity(row);
    }
    // The reward list for the current event, built and shown; null when its layout is unreadable.
    AwardEventRewardListLayer* openRewardList(AwardEventRewardListLayerParameter& p) {
        // The event is read at the time of the call, so the event row has to be stored before. The
        // list gets p by address and p belongs to the caller; the prince detail test hands the
        // same p to two lists in turn.
        p.eventInfo = AwardEventLogic::getCurrentEvent();
        auto* rewards =
            dynamic_cast<AwardEventRewardListLayer*>(PartsBase::loadUI(AwardEventRewardListLayer::kLayout));
        if (!rewards) return nullptr;
        rewards->setSceneParameter(&p);
        addToScene(rewards);
        frames(5);
        return rewards;
    }
    // Steps 1..count of both voting types, each step's votes ten times its number, each with
    // one reward of that object.
    static void votingSteps(int count, int objectType, const char* objectId) {
        // Builds the rows as one JSON array, with a comma before each object but the first. A
        // count of 2 gives four rows: step 1 of types 1 and 2 at 10 votes, then step 2 of both at
        // 20. As each step has one reward, each tab gets count rows.
        std::string steps;
        for (int seq = 1; seq <= count; ++seq)
            for (int type : {1, 2})
                steps += std::string(steps.empty() ? "" : ",") + R"({"awardEventId":12,"votingType":)" +
                         std::to_string(type) + R"(,"seqNo":)" + std::to_string(seq) +
                         R"(,"requiredVoteCount":)" + std::to_string(seq * 10) +
                         R"(,"rewardObjectList":[{"objectType":)" + std::to_string(objectType) +
                         R"(,"objectId":")" + objectId + R"(","rewardCount":1}]})";
        VotingRewardDao::resetEntities(list(("[" + steps + "]").c_str()));
    }
    // Grand-prix votes for the card.
    static void votedFor(std::int64_t card, int votes) {
        // The ranking and the princes shown are worked out from these rows, so the vote counts
        // given by a test decide the order it expects.
        TVotingStatus row;
        row.accountId = kMe;
        row.awardEventId = 12;
        row.votingType = VotingType::Main;
        row.cardId = card;
        row.voteCount = votes;
        TVotingStatusDao::updateEntity(row);
    }
    // One favourite as a test describes it; the helper below turns it into the rows of up to three
    // tables.
    struct Favourite {
        std::int64_t card, style; // style 0: shown as the card itself
        bool nominated;
    };
    // The favourite set in this order, each an owned card.
    static void favourites(const std::vector<Favourite>& list) {
        // The set refers to owned cards by their user card id, so each card gets its own id from
        // 900 up and a slot from 1 up. The second favourite, for example, is user card 901 in slot
        // 2.
        TUserFavoritePrince set;
        set.seqNo = 1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            TUserCard owned;
            owned.userCardId = 900 + static_cast<std::int64_t>(i);
            owned.cardId = list[i].card;
            owned.princeStyleId = list[i].style;
            TUserCardDao::updateEntity(owned);
            TUserFavoritePrinceCard entry;
            entry.slotNo = static_cast<int>(i) + 1;
            entry.userCardId = owned.userCardId;
            entry.cardId = list[i].card;
            set.cardJson.push_back(entry);
            // A favourite that is not nominated is still owned and still in the set; the
            // nomination row alone is left out. If the page passes it over, the missing nomination
            // is the reason.
            if (!list[i].nominated) continue;
            MNominatedCard row;
            row.awardEventId = 12;
            row.cardId = list[i].card;
            MNominatedCardDao::updateEntity(row);
        }
        TUserFavoritePrinceDao::updateEntity(set);
    }
    // The result button's reports of its banner.
    int resultReports() {
        // The action is compared with the text the language table holds, so the check does not
        // depend on the language. The count runs over the requests the server has kept so far; a
        // test takes it before and after a press and compares the difference.
        const std::string action = CCINIParserManager::getInstance()->getCNLang("00377");
        int n = 0;
        for (const auto& r : server->requests())
            n += r.apiPath == "history/register/registerActionHistory" && r.paramValue("action") == action;
        return n;
    }
    // Opens a fresh page over the rows and replies already set. The records are cleared after the
    // old layer is gone, so a change it asked for is not charged to the new one. The assertion
    // ends this helper alone, not the test that called it.
    void reopen(bool popups = true) {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        recorder->types.clear();
        ASSERT_NE(open(nullptr, popups), nullptr);
    }
    std::string topBody() {
        // Each match overwrites the one before, so the body of the latest top request is returned.
        // The marker text keeps "no request was sent" apart from a request with an empty body.
        std::string body = "<none>";
        for (const auto& r : server->requests())
            if (r.apiPath == "event/award/top") body = requestfixture::ownFields(r);
        return body;
    }

    TopRecorder* recorder = nullptr;
    // A plain pointer to a layer that the scene holds. Whoever removes the layer sets this to null
    // or opens another at once, because TearDown removes what it still points to.
    AwardEventTopLayer* layer = nullptr;
};

// The same story entry is met twice, first without a status row and then with one. The first
// opening must end in the scenario scene, with the top as the scene to return to; the second must
// go on to the request and the page.
TEST_F(AwardEventTopLayerTest, AnUnreadStoryPlaysFirstAndOnceReadIsOnlyReported) {
    story(1, 1, 7001, 0);
    ASSERT_NE(open(), nullptr);
    // The change of scene does not come within the opening itself, so the test runs further frames
    // before it looks at the records.
    frames(60);
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_SCENARIO_SECOND_TOP}));
    EXPECT_EQ(recorder->story.storyId, 7001);
    EXPECT_EQ(recorder->story.nextSceneType, SCENE_AWARD_EVENT_TOP);
    EXPECT_EQ(count("event/award/top"), 0) << "nothing is asked before the story";

    layer->removeFromParent();
    // The first visit's change is still on record and would make the check for an empty list below
    // fail.
    recorder->types.clear();
    played(7001);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(recorder->types.empty());
    // The body is compared as whole text, so an extra field or another order of the fields fails
    // as well.
    EXPECT_EQ(topBody(), R"({"awardEventId":12,"completeAwardStoryIdList":[7001]})");
    EXPECT_TRUE(layer->getNodeVisible("_baseNode"));
    EXPECT_EQ(layer->getText("_eventTermLabel"), "6/1-6/7");
}

TEST_F(AwardEventTopLayerTest, OfTwoNoticesOnlyTheHigherPriorityOpens) {
    // Entries with story id 0 are notices, so no scenario is played for either. The request still
    // lists one id per entry: two notices give 0 twice, and the equal ids are not merged into one.
    story(1, 1, 0, 501);
    story(2, 5, 0, 502);
    // The notice fetches its text from this path, so the reply has to be set before the page
    // opens.
    server->setReply("account/information/detail", R"({"status":0,"result":{}})");
    ASSERT_NE(open(), nullptr);
    EXPECT_NE(layer->getChildByName("InformationPopup"), nullptr);
    // The notice asks for its page first; the top's request follows it.
    pumpUntil([this] { return count("event/award/top") == 1; }, std::chrono::seconds(5));
    EXPECT_EQ(topBody(), R"({"awardEventId":12,"completeAwardStoryIdList":[0,0]})")
        << "both reported, whatever their story id";
}

// A status other than 0 stops the opening after the request: the base node stays hidden and no
// change of scene is asked for, so the player stays on this layer with the error in front.
TEST_F(AwardEventTopLayerTest, ARefusedTopBuildsNoPageAndShowsTheError) {
    server->setReply("event/award/top", R"({"status":61})");
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(layer->getNodeVisible("_baseNode"));
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    EXPECT_TRUE(recorder->types.empty());
}

TEST_F(AwardEventTopLayerTest, TheTermDecidesThePageAndThePrinces) {
    // One row per term: which of the three nodes shows, and how many princes the page lists.
    // Exactly one of the nodes is visible in each term.
    struct Case {
        int term;
        bool countingShown, votingShown, resultShown;
        std::size_t princes;
    };
    for (const Case& c :
         {Case{1, false, true, false, 1}, Case{2, true, false, false, 0}, Case{3, false, false, true, 0}}) {
        SCOPED_TRACE(c.term);
        if (layer) layer->removeFromParent();
        // Puts the event back before the term is set, since term works on the stored row and the
        // earlier pass has moved its dates.
        openEvent();
        term(c.term);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(testsupport::TestAccess::eventInfoOf(*layer).term, c.term);
        EXPECT_EQ(layer->getNodeVisible("_countingNode"), c.countingShown);
        EXPECT_EQ(layer->getNodeVisible("_votingCountButtonNode"), c.votingShown);
        EXPECT_EQ(layer->getNodeVisible("_resultButtonNode"), c.resultShown);
        EXPECT_EQ(testsupport::TestAccess::viewCardInfoListOf(*layer).size(), c.princes);
        if (c.term == 1) {
            // With neither votes nor favourites the list would be empty in the voting term, and
            // the page fills it with a single default prince. One prince leaves nothing to swipe
            // to, hence the check that swiping is off.
            EXPECT_EQ(testsupport::TestAccess::viewCardInfoListOf(*layer).front().cardId, 46)
                << "no vote and no favourite: the default prince";
            EXPECT_FALSE(testsupport::TestAccess::swipeEnabledOf(*layer));
            EXPECT_EQ(layer->getText("_grandprixVoteItemCountLabel"), "25");
        }
        if (c.term == 2) {
            // There is no prince to drag in this term, so the touch has to be refused. Null
            // arguments are enough, as the refusal does not depend on where the touch was.
            EXPECT_FALSE(layer->onTouchBegan(nullptr, nullptr));
        }
    }
}

TEST_F(AwardEventTopLayerTest, EndRewardsGoToTheEndAnimationThenShowOnceOnReturn) {
    // The reply names rank 2 before rank 1, and its card and item ids are strings. The check on
    // the front entry below shows that the page puts the list in order of rank before handing it
    // on.
    server->setReply("event/award/top", R"({"status":0,"result":{"specialEffectList":[
        {"rank":2,"cardId":"1002","itemId":"94002"},{"rank":1,"cardId":"1001","itemId":"94001"}]}})");
    ASSERT_NE(open(), nullptr);
    frames(60);
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_END_ANIM}));
    ASSERT_EQ(recorder->endAnim.endRewardList.size(), 2u);
    EXPECT_EQ(recorder->endAnim.endRewardList.front().rank, 1);
    EXPECT_FALSE(layer->getNodeVisible("_baseNode")) << "the page is not shown";

    // Back from the animation with the rewards: the popup once, the page shown.
    layer->removeFromParent();
    recorder->types.clear();
    server->setReply("event/award/top", R"({"status":0,"result":{}})");
    // Lives in the test so that its list can be checked after the opening. The page empties the
    // list when it shows the popup, and that is what keeps a second opening with this parameter
    // from showing it again.
    AwardEventTopLayerParameter back;
    back.endRewardList = recorder->endAnim.endRewardList;
    ASSERT_NE(open(&back), nullptr);
    auto* popup = dynamic_cast<AwardEventEndRewardPopup*>(layer->getChildByName("AwardEventEndRewardPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(back.endRewardList.empty()) << "shown once";
    EXPECT_TRUE(layer->getNodeVisible("_baseNode"));
    // The key goes to the open popup first. The frames after it let the popup close and leave the
    // layer before it is looked up by name.
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(layer->getChildByName("AwardEventEndRewardPopup"), nullptr);
    EXPECT_TRUE(recorder->types.empty()) << "the back key closed only the popup";
}

TEST_F(AwardEventTopLayerTest, WithoutAnEventTheTopGoesHome) {
    // SetUp has already stored an event, so the table is emptied here. With no current event there
    // is nothing to ask the server about, and the page goes home without sending its request.
    MAwardEventDao::getInstance()->resetEntities(nullptr, false, false);
    ASSERT_NE(open(), nullptr);
    frames(60);
    EXPECT_EQ(recorder->types, (std::vector<int>{SCENE_TOP_PAGE}));
    EXPECT_EQ(count("event/award/top"), 0);
}

// The end animation: the winners from the last place up, the end rewards handed back.
TEST_F(AwardEventTopLayerTest, TheEndShowGoesFromTheLastPlaceUpAndHandsTheRewardsBack) {
    // The cards are stored out of order on purpose: 9, 5 and 7 votes make 1001 the first, 1003 the
    // second and 1002 the third.
    for (auto [card, count] : {std::pair{1001LL, 9}, std::pair{1002LL, 5}, std::pair{1003LL, 7}}) {
        TVotingStatus row;
        row.accountId = kMe;
        row.awardEventId = 12;
        row.votingType = VotingType::Main;
        row.cardId = card;
        row.voteCount = count;
        TVotingStatusDao::updateEntity(row);
    }
    AwardEventEndAnimLayerParameter rewards;
    // One end reward as rank, card and item. The show does not use it up; it has to arrive
    // unchanged in the parameter of the top scene.
    rewards.endRewardList = {{1, 1001, 94001}};
    auto* show = dynamic_cast<AwardEventEndAnimLayer*>(PartsBase::loadUI(AwardEventEndAnimLayer::kLayout));
    ASSERT_NE(show, nullptr);
    show->setSceneParameter(&rewards);
    addToScene(show);
    // The queue stands with the most votes in front. The show takes its winners from the back, so
    // the one with 5 votes comes first and the one with 9 last.
    EXPECT_EQ(testsupport::TestAccess::messageCardIdsOf(*show), (std::deque<std::int64_t>{1001, 1003, 1002}));
    std::vector<std::size_t> left;
    // Each pass runs 35 frames, with a tap tried after 15 of them, and then notes how many winners
    // wait. The counts go 2, 1, 0; the fourth pass finds the queue still empty while the first
    // place has its showing.
    for (int i = 0; i < 4; ++i) {
        frames(15);
        EXPECT_FALSE(show->onTouchBegan(nullptr, nullptr)) << "the first showing cannot be skipped";
        frames(20);
        left.push_back(testsupport::TestAccess::messageCardIdsOf(*show).size());
    }
    EXPECT_EQ(left, (std::vector<std::size_t>{2, 1, 0, 0})) << "3rd, then 2nd, then the 1st";
    frames(30);
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_TOP}));
    ASSERT_EQ(recorder->top.endRewardList.size(), 1u);
    EXPECT_EQ(recorder->top.endRewardList.front().cardId, 1001);
    show->removeFromParent();

    // A replay with no rewards: a tap after the timeline allows it moves on at once.
    recorder->types.clear();
    auto* replay = dynamic_cast<AwardEventEndAnimLayer*>(PartsBase::loadUI(AwardEventEndAnimLayer::kLayout));
    ASSERT_NE(replay, nullptr);
    // An empty reward list is what makes this a replay, and a replay may be skipped. The object
    // stays in scope for as long as the layer is used.
    AwardEventEndAnimLayerParameter none;
    replay->setSceneParameter(&none);
    addToScene(replay);
    EXPECT_FALSE(replay->onTouchBegan(nullptr, nullptr)) << "before the timeline allows it";
    // A few frames bring the timeline to the point where it lets a tap through; the same tap was
    // refused just before.
    frames(6);
    EXPECT_TRUE(replay->onTouchBegan(nullptr, nullptr));
    // The tap takes the next winner off the queue at once, from three to two. A second tap in the
    // same step is refused, so a quick double tap cannot jump over a winner.
    EXPECT_EQ(testsupport::TestAccess::messageCardIdsOf(*replay).size(), 2u);
    EXPECT_FALSE(replay->onTouchBegan(nullptr, nullptr)) << "once a step";
    replay->removeFromParent();
}

// A layout without the show's timelines: each step still ends and the rewards still go back.
TEST_F(AwardEventTopLayerTest, AnEndShowWithoutItsTimelinesStillReachesTheTop) {
    // Supplies the layout with these three timelines taken out. It is created before loadUI and
    // lives to the end of the test, so the show below is built from the altered layout.
    testsupport::LayoutWithoutTimelines layout(AwardEventEndAnimLayer::kLayout,
                                               {"AwardAnimOp", "AwardAnimLoop", "AwardAnimFirst"});
    ASSERT_TRUE(layout.ok());
    for (auto [card, count] : {std::pair{1001LL, 9}, std::pair{1002LL, 5}}) {
        TVotingStatus row;
        row.accountId = kMe;
        row.awardEventId = 12;
        row.votingType = VotingType::Main;
        row.cardId = card;
        row.voteCount = count;
        TVotingStatusDao::updateEntity(row);
    }
    AwardEventEndAnimLayerParameter rewards;
    rewards.endRewardList = {{1, 1001, 94001}};
    auto* show = dynamic_cast<AwardEventEndAnimLayer*>(PartsBase::loadUI(AwardEventEndAnimLayer::kLayout));
    ASSERT_NE(show, nullptr);
    show->setSceneParameter(&rewards);
    addToScene(show);
    // Thirty frames are enough for both winners here, while the full show above needs several
    // passes of 35. A step whose timeline is missing ends without waiting for it; if it waited for
    // an end that never comes, the player would be stuck.
    frames(30);
    ASSERT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_TOP}));
    EXPECT_EQ(recorder->top.endRewardList.size(), 1u);
    show->removeFromParent();
}

TEST_F(AwardEventTopLayerTest, WithoutWinnersTheEndShowReturnsAtOnceAndPlaysNothing) {
    // Neither votes nor a scene parameter are given, so the show has to cope with both empty
    // queues and a missing parameter.
    auto* show = dynamic_cast<AwardEventEndAnimLayer*>(PartsBase::loadUI(AwardEventEndAnimLayer::kLayout));
    ASSERT_NE(show, nullptr);
    addToScene(show);
    frames(5);
    EXPECT_EQ(recorder->types, (std::vector<int>{SCENE_AWARD_EVENT_TOP}));
    EXPECT_FALSE(testsupport::TestAccess::hasAnimCallbackOf(*show)) << "no opening over empty queues";
    // The further frames would bring out a second request for the top scene, for instance from a
    // step that ended later. The count has to stay at one.
    frames(60);
    EXPECT_EQ(recorder->types.size(), 1u);
    show->removeFromParent();
}

// The reward list: a row per reward object, the first step not received marked next, the
// tab opened past the rows received.
TEST_F(AwardEventTopLayerTest, RewardListMarksTheFirstMissingStepAndOpensPastTheReceived) {
    // The steps of type 1 need 3, 10, 20 and 30 votes, and the third has three rewards, which
    // makes six rows in all. Type 2 has a single step with nothing received.
    VotingRewardDao::resetEntities(list(R"([
        {"awardEventId":12,"votingType":1,"seqNo":1,"requiredVoteCount":3,"rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":1}]},
        {"awardEventId":12,"votingType":1,"seqNo":2,"requiredVoteCount":10,"rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":2}]},
        {"awardEventId":12,"votingType":1,"seqNo":3,"requiredVoteCount":20,"rewardObjectList":[
            {"objectType":2,"objectId":"94002","rewardCount":3},{"objectType":2,"objectId":"94001","rewardCount":1},
            {"objectType":2,"objectId":"94001","rewardCount":2}]},
        {"awardEventId":12,"votingType":1,"seqNo":4,"requiredVoteCount":30,"rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":4}]},
        {"awardEventId":12,"votingType":2,"seqNo":1,"requiredVoteCount":5,"rewardObjectList":[{"objectType":2,"objectId":"94001","rewardCount":1}]}])"));
    for (int seq : {1, 2, 4}) { // 4 received after a missing one: shown, not counted
        TReceivedVotingReward mark;
        mark.accountId = kMe;
        mark.awardEventId = 12;
        mark.votingType = VotingType::Main;
        mark.seqNo = seq;
        TReceivedVotingRewardDao::updateEntity(mark);
    }
    AwardEventRewardListLayerParameter p = AwardEventRewardListLayer::createDefaultSceneParam();
    p.requestedTab = 1;
    AwardEventRewardListLayer* rewards = openRewardList(p);
    ASSERT_NE(rewards, nullptr);
    // The parts of a row that matter here. The defaulted comparison lets the whole list be checked
    // in one go, order included.
    struct Mark {
        int required;
        bool received, next;
        bool operator==(const Mark&) const = default;
    };
    std::vector<Mark> marks;
    for (const auto& row : rewards->rowsOf(VotingType::Main))
        marks.push_back({row.requiredVoteCount, row.isReceived, row.isNext});
    // The step at 20 votes is the first one not received. Its three rewards give three rows, and
    // the first of them alone is marked next. The step at 30 keeps its received mark although it
    // lies behind the gap.
    EXPECT_EQ(marks, (std::vector<Mark>{{3, true, false},
                                        {10, true, false},
                                        {20, false, true},
                                        {20, false, false},
                                        {20, false, false},
                                        {30, true, false}}));
    // Two rows of 88 less 33 make 143. The received step behind the gap is left out; counted as
    // well, it would give 3 * 88 - 33 = 231 and the list would open beyond the step marked next.
    EXPECT_FLOAT_EQ(AwardEventRewardListLayer::_scrollOffsetY[0], 2 * 88 - 33) << "past the two received";
    EXPECT_FLOAT_EQ(AwardEventRewardListLayer::_scrollOffsetY[1], 0);
    ASSERT_NE(rewards->getTableView(AwardEventRewardListLayer::REWARD_TAB_TOTAL), nullptr);
    // A null table asks about the tab now shown, so the same call gives 6 here and 1 after the
    // switch to the other tab.
    EXPECT_EQ(rewards->numberOfCellsInTableView(nullptr), 6);
    EXPECT_FLOAT_EQ(rewards->tableCellSizeForIndex(nullptr, 0).height, 88) << "its first row was received";
    rewards->onClickedRewardTabButton(AwardEventRewardListLayer::REWARD_TAB_PART);
    EXPECT_EQ(rewards->getCurrentTab(), AwardEventRewardListLayer::REWARD_TAB_PART);
    EXPECT_EQ(rewards->numberOfCellsInTableView(nullptr), 1);
    // A row marked next is taller than the others, 101 against 88. Row heights therefore depend on
    // the marks, not on the index alone.
    EXPECT_FLOAT_EQ(rewards->tableCellSizeForIndex(nullptr, 0).height, 101)
        << "the first row is the next one";
    rewards->removeFromParent();
}

// Each reward row fills its cell by the reward's kind: a story by its titles, event points by
// the plan event's name, a count of kind 9 in its own text, a style with its mark and no
// attribute, a memory piece the tables lack with no face and its content moved down.
TEST_F(AwardEventTopLayerTest, RewardListCellsAreFilledByTheRewardsKind) {
    const auto text = [](const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); };
    // The story and plan event tables get the rows that the rewards below refer to by id. The
    // title ends in a blank because title and subtitle are joined with nothing between them:
    // "Spring " and "Walk" show as "Spring Walk".
    MStory story;
    story.storyId = 801;
    story.storyTitle = "Spring ";
    story.storySubtitle = "Walk";
    MStoryDao::updateEntity(story);
    MPlanEvent plan;
    plan.planEventId = 5;
    plan.halfName = "Gala";
    MPlanEventDao::updateEntity(plan);
    // One step with five rewards, so the rows come out in the order written here and match the
    // cases below by index. Nothing in this test stores anything under 99999, which leaves that
    // reward without data.
    VotingRewardDao::resetEntities(list(R"([
        {"awardEventId":12,"votingType":1,"seqNo":1,"requiredVoteCount":10,"rewardObjectList":[
            {"objectType":14,"objectId":"801","rewardCount":1},
            {"objectType":10,"objectId":"5","rewardCount":300},
            {"objectType":9,"objectId":"0","rewardCount":12345},
            {"objectType":15,"objectId":"61","rewardCount":1},
            {"objectType":16,"objectId":"99999","rewardCount":1}]}])"));
    AwardEventRewardListLayerParameter p = AwardEventRewardListLayer::createDefaultSceneParam();
    AwardEventRewardListLayer* rewards = openRewardList(p);
    ASSERT_NE(rewards, nullptr);
    PelmoraTableView* table = rewards->getTableView(AwardEventRewardListLayer::REWARD_TAB_TOTAL);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(rewards->numberOfCellsInTableView(table), 5);
    // An empty name means that the name is not checked. An empty count is checked for the story
    // alone, where the text has to be blank.
    const struct {
        const char* kind;
        std::string name, count;
        bool itemPicture, styleMark;
    } cases[] = {
        {"story", "Spring Walk", "", true, false},
        {"event points", "Gala" + text("00370"), "300pt", true, false},
        {"kind 9", "", PelmoraFormat::format(text("00369"), "12,345"), true, false},
        {"style", "", "", false, true},
        {"memory piece", "", "", false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.kind);
        engine::TableViewCell* cell = rewards->tableCellAtIndex(table, static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr);
        ASSERT_FALSE(cell->getChildren().empty());
        // The row's part is taken as the last child of the cell, so it has to stay the child added
        // last for this lookup to find it.
        auto* part = dynamic_cast<PartsBase*>(cell->getChildren().back());
        ASSERT_NE(part, nullptr);
        if (!c.name.empty()) {
            EXPECT_EQ(part->getText("txt_content1"), c.name);
        }
        if (!c.count.empty() || i == 0) {
            EXPECT_EQ(part->getText("txt_content2"), c.count);
        }
        EXPECT_EQ(part->getNodeVisible("img_item"), c.itemPicture);
        EXPECT_EQ(part->getNodeVisible("imgLabStyle"), c.styleMark);
        if (c.styleMark) {
            EXPECT_FALSE(part->getNodeVisible("_attrSprite"));
        }
        if (std::string(c.kind) == "memory piece") {
            // With no face above it the content is shifted, so the row does not show an empty gap.
            // A reward the tables lack must still give a cell rather than none.
            EXPECT_FLOAT_EQ(part->getNodePositionY("_contentNode"), -9);
        }
    }
    rewards->removeFromParent();
}

// A tab left while its list still scrolls: the list stops where it was, so it neither moves
// on hidden nor drives the scroll bar of the tab now shown.
TEST_F(AwardEventTopLayerTest, RewardListTabsStopTheListTheyLeave) {
    // Thirty steps give thirty rows in each tab, enough to make the list longer than its view.
    votingSteps(30, 2, "94002");
    AwardEventRewardListLayerParameter p = AwardEventRewardListLayer::createDefaultSceneParam();
    p.requestedTab = 1;
    AwardEventRewardListLayer* rewards = openRewardList(p);
    ASSERT_NE(rewards, nullptr);
    PelmoraTableView* total = rewards->getTableView(AwardEventRewardListLayer::REWARD_TAB_TOTAL);
    ASSERT_NE(total, nullptr);
    // The vertical offset is negative at the top of a long list and rises to 0 at its end. Half of
    // the top value is therefore a place midway down the list.
    const float top = total->getContentOffset().y;
    ASSERT_LT(top, 0) << "the list is taller than its view";
    // The scroll takes a second and the tab is left after three frames, so it is still under way
    // at the switch.
    total->setContentOffsetInDuration(engine::Vec2(0, top / 2), 1.0f);
    frames(3);
    rewards->onClickedRewardTabButton(AwardEventRewardListLayer::REWARD_TAB_PART);
    // Read right after the switch, this is where the list was stopped. Forty frames later it must
    // be the same, and the offset saved for the tab must agree with it; a list still scrolling
    // would have moved on.
    const float left = total->getContentOffset().y;
    frames(40);
    EXPECT_FALSE(total->isAnimating());
    EXPECT_FLOAT_EQ(total->getContentOffset().y, left);
    EXPECT_FLOAT_EQ(AwardEventRewardListLayer::_scrollOffsetY[AwardEventRewardListLayer::REWARD_TAB_TOTAL],
                    left);
    rewards->removeFromParent();
}

// The first prince face with an info callback under the node.
PrinceFace* infoFace(engine::Node* node) {
    // Looks at the node itself before its children, depth first. A face without an info callback
    // does not end the search, and null means that there is none below this node.
    if (auto* face = dynamic_cast<PrinceFace*>(node); face && face->getCallbackInfo()) return face;
    for (engine::Node* child : node->getChildren())
        if (PrinceFace* face = infoFace(child)) return face;
    return nullptr;
}

// A prince row's info button keeps the shown tab's offset (-0.1 at the very end of the list)
// and 0 for the other tab; the list built again opens that tab at that offset.
TEST_F(AwardEventTopLayerTest, RewardListPrinceDetailKeepsTheTabAndItsOffset) {
    // The reward rows refer to this card by its id, so it is stored before the list is built; the
    // face the test looks for belongs to such a row.
    MCard prince;
    prince.cardId = 7001;
    prince.rare = 3;
    MCardDao::updateEntity(prince);
    votingSteps(20, 1, "7001");
    using L = AwardEventRewardListLayer;
    struct Case {
        const char* what;
        L::RewardTabType tab;
        bool atTheEnd;
    };
    for (const Case& c : {Case{"total tab at its top", L::REWARD_TAB_TOTAL, false},
                          Case{"part tab at its end", L::REWARD_TAB_PART, true}}) {
        SCOPED_TRACE(c.what);
        // This flag and the saved offsets are static and outlive a list. Without the reset, a case
        // could open at the offset the previous one had kept.
        L::_keepScrollOffsetY = false;
        recorder->types.clear();
        AwardEventRewardListLayerParameter p = L::createDefaultSceneParam();
        L* rewards = openRewardList(p);
        ASSERT_NE(rewards, nullptr);
        // The list may already show the wanted tab, in which case no switch is needed.
        if (c.tab != rewards->getCurrentTab()) rewards->onClickedRewardTabButton(c.tab);
        PelmoraTableView* table = rewards->getTableView(c.tab);
        ASSERT_NE(table, nullptr);
        ASSERT_LT(table->getContentOffset().y, 0) << "the list is taller than its view";
        // Offset 0 is the end of the list. It is set directly, without a scroll, so the place is
        // reached before the info button is used.
        if (c.atTheEnd) table->setContentOffset(engine::Vec2(table->getContentOffset().x, 0));
        frames(2);
        const float shownAt = table->getContentOffset().y;
        PrinceFace* face = infoFace(table);
        ASSERT_NE(face, nullptr);
        // The callback is called directly, as the button would do it. It has to save the offsets
        // and raise the flag before it asks for the detail scene, since the list is gone when the
        // player comes back.
        face->getCallbackInfo()(face);
        // At the very end the offset would be 0, the same value that is stored for the other tab.
        // The kept value of -0.1 stays distinct from it and is too small a shift to notice.
        const float kept = c.atTheEnd ? -0.1f : shownAt;
        EXPECT_FLOAT_EQ(L::_scrollOffsetY[c.tab], kept);
        // There are two tabs, 0 and 1, so 1 minus the tab gives the other one.
        EXPECT_FLOAT_EQ(L::_scrollOffsetY[1 - c.tab], 0);
        EXPECT_TRUE(L::_keepScrollOffsetY);
        EXPECT_EQ(recorder->types, std::vector<int>{SCENE_PRINCE_DETAIL});
        rewards->removeFromParent();
        frames(2);

        // The test does not alter p between the two lists, so the tab and offset checked here come
        // from what the first list left behind.
        L* again = openRewardList(p);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->getCurrentTab(), c.tab);
        ASSERT_NE(again->getTableView(c.tab), nullptr);
        EXPECT_FLOAT_EQ(again->getTableView(c.tab)->getContentOffset().y, kept);
        EXPECT_FALSE(L::_keepScrollOffsetY) << "used once";
        again->removeFromParent();
        frames(2);
    }
}

// The page's buttons, not the menu's own.
void collectButtons(engine::Node* node, std::vector<engine::ControlButton*>& out) {
    // Returning here leaves out the menu with everything below it, as its own buttons lie in the
    // band by design.
    if (dynamic_cast<PelmoraGlobalMenu*>(node)) return;
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) out.push_back(button);
    for (engine::Node* child : node->getChildren())
        collectButtons(child, out);
}

// The menu stays over the page (it is never hidden here): a button under its band takes no tap.
TEST_F(AwardEventTopLayerTest, NoButtonOfThePageLiesUnderTheGlobalMenu) {
    // Loaded to measure its height and not added to the scene. Taking the height from the layout
    // keeps the check right when the menu changes size.
    engine::Node* menu = PartsBase::loadUI("ccbi/parts/common/PelmoraGlobalMenu");
    ASSERT_NE(menu, nullptr);
    const float band = menu->getContentSize().height;
    ASSERT_GT(band, 0.f);
    ASSERT_NE(open(), nullptr);
    std::vector<engine::ControlButton*> buttons;
    collectButtons(layer, buttons);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(buttons.empty());
    for (engine::ControlButton* button : buttons) {
        const engine::Size size = button->getContentSize();
        // The middle of the button's lower edge in world coordinates, so offsets and scales of its
        // parents are included. Visibility is not asked about: buttons hidden in the present term
        // have to clear the band too.
        const engine::Vec2 bottom = button->convertToWorldSpace(engine::Vec2(size.width / 2, 0));
        EXPECT_GE(bottom.y, band) << button->getName();
    }
}

// The princes shown: the top five first (a favourite's style for one of them), then in the
// voting term the nominated favourites not yet listed, up to five in all.
TEST_F(AwardEventTopLayerTest, ThePrincesShownAreTheTopFiveThenTheNominatedFavourites) {
    // What the page lists for one prince: the card, the id it is shown as, and whether it came in
    // by votes. For a favourite with a style the first two differ, as in 2002 shown as 12002.
    struct Entry {
        std::int64_t card, shown;
        bool top;
        bool operator==(const Entry&) const = default;
    };
    struct Case {
        const char* what;
        int term;
        std::vector<std::pair<std::int64_t, int>> votes;
        std::vector<Favourite> favourites;
        std::vector<Entry> shown;
        bool swipe;
    };
    // In the first case 2002 is both voted and a favourite: it keeps its place among the voted,
    // takes its style 12002 and is not listed again. Next 3001 and 3002 fill places four and five,
    // and 3003 is left out although it is nominated, because five is the limit.
    const Case cases[] = {
        {"three voted, four nominated favourites, one of them voted",
         1,
         {{2001, 9}, {2002, 7}, {2003, 5}},
         {{2002, 12002, true}, {3001, 0, true}, {3002, 13002, true}, {3003, 0, true}},
         {{2001, 2001, true},
          {2002, 12002, true},
          {2003, 2003, true},
          {3001, 3001, false},
          {3002, 13002, false}},
         true},
        {"a favourite not nominated is passed over",
         1,
         {},
         {{3001, 0, false}, {3002, 0, true}},
         {{3002, 3002, false}},
         false},
        {"five voted leave no room for favourites",
         1,
         {{2001, 9}, {2002, 8}, {2003, 7}, {2004, 6}, {2005, 5}},
         {{3001, 0, true}},
         {{2001, 2001, true}, {2002, 2002, true}, {2003, 2003, true}, {2004, 2004, true}, {2005, 2005, true}},
         true},
        {"the result term shows the voted only",
         3,
         {{2001, 9}},
         {{3001, 0, true}},
         {{2001, 2001, true}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four tables are emptied so that votes, favourites, owned cards or nominations of the
        // case before cannot slip into this one. The event is put back before its term is set, for
        // the same reason.
        TVotingStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        MNominatedCardDao::getInstance()->resetEntities(nullptr, false, false);
        openEvent();
        term(c.term);
        for (auto [card, votes] : c.votes)
            votedFor(card, votes);
        favourites(c.favourites);
        // The page works out its princes while it opens, so the rows have to be complete by now.
        reopen();
        std::vector<Entry> shown;
        for (const auto& info : testsupport::TestAccess::viewCardInfoListOf(*layer))
            shown.push_back({info.cardId, info.dispCardId, info.isTopFiveVoted});
        EXPECT_EQ(shown, c.shown);
        // Swiping depends on the number of princes: on with five of them, off with one.
        EXPECT_EQ(testsupport::TestAccess::swipeEnabledOf(*layer), c.swipe);
        // One prince per entry, in its order, one of them on show.
        std::vector<std::int64_t> pictures, wanted;
        int visible = 0;
        engine::Node* node = layer->getObject("_princeNode");
        ASSERT_NE(node, nullptr);
        for (engine::Node* child : node->getChildren())
            if (auto* prince = dynamic_cast<EmotionalPrince*>(child)) {
                pictures.push_back(prince->getCardId());
                visible += prince->isVisible() ? 1 : 0;
            }
        for (const Entry& e : c.shown)
            wanted.push_back(e.shown);
        EXPECT_EQ(pictures, wanted);
        EXPECT_EQ(visible, 1);
    }
}

// The player's totals are shown up to 99,999 votes and 9,999 vote items.
TEST_F(AwardEventTopLayerTest, VoteTotalsAndVoteItemsStopAtTheirCaps) {
    // The three cases lie below, at and above the caps. A total of 1,234 is shown as it is and
    // 99,999 just fits, while 123,456 is cut to 99,999; the vote items behave the same at 9,999.
    struct Case {
        int votes, items;
        const char *votesShown, *itemsShown;
    };
    for (const Case& c : {Case{1234, 25, "1,234", "25"}, Case{99999, 9999, "99,999", "9,999"},
                          Case{123456, 12345, "99,999", "9,999"}}) {
        SCOPED_TRACE(c.votes);
        voted(c.votes);
        own(kMainItem, c.items);
        // The labels are filled when the page opens, so the new totals are stored first and a
        // fresh page is built for each case.
        reopen();
        EXPECT_EQ(layer->getText("_voteCountGrandprixLabel"), c.votesShown);
        EXPECT_EQ(layer->getText("_grandprixVoteItemCountLabel"), c.itemsShown);
    }
}

// The back key closes the category popup alone; with nothing open it leads home.
TEST_F(AwardEventTopLayerTest, TheBackKeyClosesTheCategoryPopupOrLeadsHome) {
    // The scenes a single press of the back key should lead to; an empty list means that the key
    // was used up by the popup.
    struct Case {
        const char* what;
        bool category;
        std::vector<int> scenes;
    };
    for (const Case& c :
         {Case{"category popup open", true, {}}, Case{"nothing open", false, {SCENE_TOP_PAGE}}}) {
        SCOPED_TRACE(c.what);
        reopen();
        if (c.category) {
            layer->onClickedCategoryButton(nullptr, 0);
            // Gives the popup time to open, so that the key meets an open popup and not one still
            // on its way in.
            frames(15);
            ASSERT_NE(layer->getChildByName(AwardEventTopLayer::kCategoryPopup), nullptr);
        }
        layer->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(recorder->types, c.scenes);
        // A popup may be gone from the layer or still be there in a closed state, and both are
        // accepted.
        auto* popup = dynamic_cast<AwardEventCategorySelectPopup*>(
            layer->getChildByName(AwardEventTopLayer::kCategoryPopup));
        EXPECT_TRUE(!popup || !popup->isOpen());
    }
}

// While a change waits for the caption to hide, the buttons that lead away or open a popup do
// nothing; the rule, about and result buttons still act.
TEST_F(AwardEventTopLayerTest, WhileAChangeWaitsOnlyThePagesAndTheResultStillAct) {
    // The buttons for the rules, the explanation and the result work from ids in the event row,
    // and the result also from its banner. They are filled in here so that a button doing nothing
    // is due to the waiting change and not to missing data.
    MAwardEvent event = MAwardEventDao::selectById(12);
    event.ruleInformationId = 501;
    event.aboutInformationId = 502;
    event.resultBannerId = 77;
    MAwardEventDao::updateEntity(event);
    MBanner banner;
    banner.bannerId = 77;
    MBannerDao::updateEntity(banner);
    server->setReply("account/information/detail", R"({"status":0,"result":{}})");
    using Handler = void (AwardEventTopLayer::*)(engine::Ref*, unsigned int);
    enum class Acts { No, OpensAPage, Reports };
    struct Case {
        const char* what;
        Handler press;
        Acts acts;
    };
    const Case cases[] = {
        {"history", &AwardEventTopLayer::onClickedHistoryButton, Acts::No},
        {"category", &AwardEventTopLayer::onClickedCategoryButton, Acts::No},
        {"grand prix", &AwardEventTopLayer::onClickedGrandprixButton, Acts::No},
        {"reward list", &AwardEventTopLayer::onClickedRewardListButton, Acts::No},
        {"best five", &AwardEventTopLayer::onClickedBestFiveButton, Acts::No},
        {"rule", &AwardEventTopLayer::onClickedRuleButton, Acts::OpensAPage},
        {"about", &AwardEventTopLayer::onClickedAboutButton, Acts::OpensAPage},
        {"about the result", &AwardEventTopLayer::onClickedAboutResultButton, Acts::OpensAPage},
        {"result", &AwardEventTopLayer::onClickedResultButton, Acts::Reports},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        // The server still holds the requests of the cases before, so the reports are counted from
        // here.
        const int reports = resultReports();
        // No frame runs between this call and the press below, so the change home is still waiting
        // for the caption when the button acts.
        layer->pressedBack(layer->caption); // home, once the caption has hidden
        (layer->*c.press)(nullptr, 0);
        EXPECT_EQ(layer->getChildByName(AwardEventTopLayer::kCategoryPopup), nullptr);
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        EXPECT_FALSE(popup && popup->isOpen()) << "no popup";
        // The information page is looked up by name because it does not count as the current
        // popup: it may be there while the check above still finds no open popup.
        EXPECT_EQ(layer->getChildByName("InformationPopup") != nullptr, c.acts == Acts::OpensAPage);
        waitIdle();
        EXPECT_EQ(resultReports() - reports, c.acts == Acts::Reports ? 1 : 0);
        frames(60);
        // One entry in the list shows both things: the button did not add a change of its own, and
        // it did not replace or cancel the one that was waiting.
        EXPECT_EQ(recorder->types, std::vector<int>{SCENE_TOP_PAGE}) << "the waiting change is kept";
    }
}

// An error on the top's request, closed without its retry (or shown with no popup at all),
// leaves the player the caption's way home; its retry covers the screen again until its reply
// builds the page, and the built page's back leads home.
TEST_F(AwardEventTopLayerTest, AnErrorOnTheTopLeavesTheWayHomeAndItsRetryBuildsThePage) {
    const char* refused = R"({"status":61,"result":{"retryAble":true}})";
    const char* failed = R"({"status":2,"result":{"closeAble":true,"retryAble":true}})";
    const char* built = R"({"status":0,"result":{"eventPeriod":"6/1-6/7"}})";
    struct Case {
        const char* what;
        const char* reply;
        bool popups;        // off: the error popup cannot be made
        const char* button; // pressed on the error popup
        bool retried;
    };
    const Case cases[] = {
        {"refused, closed", refused, true, "10077", false},
        {"refused, no popup", refused, false, nullptr, false},
        {"failed, closed", failed, true, "10077", false},
        {"failed, retried", failed, true, "10076", true},
    };
    // Taps the screen at the place of the caption's back button and does not call the handler.
    // That way a cover lying over the caption can swallow the tap, as it would for a player.
    auto tapBack = [this] {
        Caption* caption = layer->caption;
        ASSERT_NE(caption, nullptr);
        const engine::Vec2 back = caption->getBackBtnPosition();
        engine::input::tap(back.x, back.y);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("event/award/top", c.reply);
        reopen(c.popups);
        PelmoraPopupBase* error = layer->getCurrentPopup();
        // Counted after the failed opening, so one more than this means a retry. The requests of
        // earlier cases are part of the number.
        const int sent = count("event/award/top");
        // The failure has already been received by now, so the good reply is there for whatever is
        // asked next.
        server->setReply("event/award/top", built);
        // Holds the retry's reply back until release, which leaves time to try the back button
        // while the request is open. The handler has to be set before the retry button is pressed,
        // or the reply would come at once.
        fixture::HeldReply held(built);
        if (c.retried) server->setHandler("event/award/top", held.handler());
        if (c.button) {
            ASSERT_TRUE(error && error->isOpen());
            // The popup counts as open while it is still coming in. The press waits for the final
            // state, so that it is not lost during the opening.
            ASSERT_TRUE(pumpUntil([&] { return error->getState() == PelmoraPopupBase::kOpen; }, 5s));
            const std::vector<std::string> labels = error->getButtonLabels();
            // The button is found by its text in the language table, as the set and order of the
            // buttons depend on the error. Its place among the labels is the index to press.
            const auto button = std::find(labels.begin(), labels.end(),
                                          CCINIParserManager::getInstance()->getCNLang(c.button));
            ASSERT_NE(button, labels.end());
            error->pressButton(static_cast<std::size_t>(button - labels.begin()));
        } else {
            EXPECT_FALSE(error && error->isOpen());
        }
        if (c.retried) {
            // Waits until the retry has reached the server and is held there. The tap that follows
            // must have no effect, or the player would leave a page that is about to be built.
            ASSERT_TRUE(pumpUntil([&] { return count("event/award/top") == sent + 1; }, 5s));
            frames(30);
            tapBack(); // under the cover while the retry waits
            frames(30);
            EXPECT_TRUE(recorder->types.empty());
            EXPECT_FALSE(layer->getNodeVisible("_baseNode"));
            // The page appears with this reply and not before. The earlier tap must not take
            // effect late either, so the list of changes is checked again afterwards.
            held.release();
            waitIdle();
            frames(60);
            EXPECT_TRUE(layer->getNodeVisible("_baseNode"));
            EXPECT_TRUE(recorder->types.empty());
        } else {
            // Without a retry there is no page, and the caption is the one way out. Both the
            // caption and its button have to be visible, because a hidden parent would hide the
            // button.
            frames(30);
            Caption* caption = layer->caption;
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(caption->getBackButton(), nullptr);
            EXPECT_TRUE(caption->isVisible() && caption->getBackButton()->isVisible());
            EXPECT_FALSE(layer->getNodeVisible("_baseNode"));
        }
        tapBack();
        waitIdle();
        frames(60);
        // Going home must not send the top request again; the retry is the one that may have been
        // added.
        EXPECT_EQ(count("event/award/top"), sent + (c.retried ? 1 : 0));
        EXPECT_EQ(recorder->types, std::vector<int>{SCENE_TOP_PAGE});
        // The handler belongs to the held reply, which ends with this pass of the loop. Taking it
        // off first also lets the next case be answered by its own set reply.
        server->setHandler("event/award/top", nullptr);
    }
}

} // namespace
