// The prince detail read from its layout against the fixture server: what each kind of
// card sends and shows on entry (the release list under its cover for an own deck prince,
// the other player's status, previews from the master row), a refused or failed reply that
// must not leave the cover up or the screen busy, the lock's outcomes with the row after,
// and the back button by the previous scene.
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigOthersStatus.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/prince/SupporterKeepChecks.h"
#include "tests/Classes/pelmora/parts/prince/style/StyleFixture.h"
#include "tests/support/HeldReply.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
// The player's own account. The outfit tests read their rows back under it, while the other player
// in these tests has the account 200002, so a request that named the wrong side would be seen in
// its body.
constexpr std::int64_t kAccount = 100001;
// The plain success answer, with nothing in its result. Status 0 is a taken request; the refusals
// further down use status 10 with an error code.
constexpr const char* kOk = R"({"status":0,"result":{}})";

// The fixture fills the tables and the server's replies first, then open() puts the screen into
// the running scene, and the test waits with waitIdle() or pumpUntil() before it looks. The tables
// are reached through getInstance() and so outlive a test, which is why they are emptied both
// before and after. The recorded scene changes in manager stand for real ones: a test reads there
// where the screen wanted to go.
class PrinceDetailTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        // The base goes first because the server used below is its member.
        ScreenRequestTest::SetUp();
        clearTables();
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        TAccountDao::updateEntity(a);
        master(10001, 1); // a deck prince
        master(90001, 0); // a material
        // Both own cards are unlocked and at level 3 of 10: 1001 is the deck prince and 1003 the
        // material. Many tests write 1001 again with own(), which replaces the row.
        own(1001, 10001, 0);
        own(1003, 90001, 0);
        // The default replies: an empty release list and an accepted lock. A test that needs
        // another answer sets it for the same path before open(), since the release list is asked
        // for on entry.
        server->setReply("card/archive/getNonReleaseList", R"({"status":0,"result":[]})");
        server->setReply("card/detail/protect", kOk);
    }
    void TearDown() override {
        // The screen leaves the scene, and one more frame runs, before the tables are emptied and
        // the base is torn down, so nothing on the screen still works on rows that are gone. After
        // close() the pointer is null and there is nothing left to remove.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        ScreenRequestTest::TearDown();
        // This singleton can hold a screen as its delegate, so it is destroyed and the next test
        // starts with a new one.
        ConfigCardReleaseInfo::destroyInstance();
    }
    // Empties just the three tables that SetUp fills. A test that writes other tables, such as the
    // evolutions or the characters, has to empty them itself or leave that to a derived fixture.
    static void clearTables() {
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes a master row; deckAssignType 1 makes a deck prince and 0 a material. The top level is
    // 20 here but 10 in the rows written by own(), so the level label tells which row it was read
    // from: "3/10" is an owned card, "1/20" a preview.
    static void master(std::int64_t cardId, int deckAssignType) {
        MCard c;
        c.cardId = cardId;
        c.name = "P" + std::to_string(cardId);
        c.deckAssignType = deckAssignType;
        c.maxCardLevel = 20;
        c.baseHp = 500;
        c.baseAttackPoint = 50;
        c.baseRecoveryPoint = 10;
        MCardDao::updateEntity(c);
    }
    // Writes the player's own copy of a card, replacing a row with the same userCardId. That also
    // resets the lock, the level and the worn outfit, and the loops below rely on it to start a
    // case afresh. The hp of 600 differs from the master's base of 500, so the two cannot be
    // confused on the status.
    static void own(std::int64_t userCardId, std::int64_t cardId, int locked) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = 3;
        c.maxCardLevel = 10;
        c.hp = 600;
        c.protectionExists = static_cast<CardProtectionExists>(locked);
        TUserCardDao::updateEntity(c);
    }
    // What the ids mean depends on dispType: for 0 targetId is the player's user card, for 1 it is
    // the other player's account with the user card in subTargetId, and for 2 and 3 it is a master
    // card. An earlier screen has to be closed first, because the new parameter frees the old one
    // and the layer pointer is overwritten. Returns null when the layout does not yield this
    // screen.
    PrinceDetailLayer* open(int dispType, std::int64_t targetId, std::int64_t subTargetId = 0) {
        parameter = std::make_unique<PrinceDetailLayerParameter>();
        parameter->dispType = dispType;
        parameter->targetId = targetId;
        parameter->subTargetId = subTargetId;
        layer = dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout));
        if (!layer) return nullptr;
        // The parameter goes in before addChild(): joining the running scene starts the screen's
        // entry, and what it asks for depends on the target.
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    // Ends one case of a loop. The two frames run before the recorded changes are cleared, so a
    // late scene change of this screen is not counted for the next one. The server's recorded
    // requests are kept; a test that counts them by case calls clearRequests() itself.
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        manager->types.clear();
        manager->parameters.clear();
    }
    // Whether the loading cover is up. It reads through the layer pointer, so it must not be
    // called after close().
    bool covered() const {
        LoadingLayerModule* loading = layer->getLoadingLayerModule();
        return testsupport::TestAccess::coverUpOf(loading);
    }
    // The paths asked for so far, in order and without the load of the card stories, so that a
    // case has to list just the requests that depend on the kind of card.
    std::vector<std::string> sent() {
        std::vector<std::string> paths;
        for (const std::string& p : server->apiPaths())
            if (p != "load/data/cardStory") paths.push_back(p);
        return paths;
    }

    PrinceDetailLayer* layer = nullptr; // the running scene holds it
    // Owned here because the screen gets a bare pointer to it. It has to stay alive as long as the
    // screen does, and TearDown() takes the screen away before the fixture's members go.
    std::unique_ptr<PrinceDetailLayerParameter> parameter;
};

// One table covers the kinds of card. A case that leaves the screen again has no content to check,
// so its level and lock columns are not read.
TEST_F(PrinceDetailTest, EachKindOfCardAsksForWhatItNeeds) {
    struct Case {
        const char* name;
        int dispType;
        std::int64_t target;
        std::vector<std::string> requests;
        std::vector<int> scenes; // changes asked for at once or after the caption
        const char* level;
        bool lockShown;
    };
    // User card 1009 has no row at all, so the screen goes back to the list of princes, and the
    // unknown NPC goes to the top page. The material shows dashes for its level and asks for
    // nothing, and both previews start at level 1 of the master's 20.
    const std::vector<Case> cases = {
        {"own deck prince", 0, 1001, {"card/archive/getNonReleaseList"}, {}, "3/10", true},
        {"own material", 0, 1003, {}, {}, "--/--", false},
        {"own prince without master row", 0, 1009, {}, {SCENE_PRINCE_LIST_ALL}, "", false},
        {"card preview", 2, 10001, {}, {}, "1/20", false},
        {"reward preview", 3, 10001, {}, {}, "1/20", false},
        {"unknown NPC", 4, 77, {}, {SCENE_TOP_PAGE}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        ASSERT_NE(open(c.dispType, c.target), nullptr);
        waitIdle();
        // With no scene expected the condition holds at once and nothing is waited for. With one
        // expected this gives the caption up to three seconds to run out. The exact comparison
        // below then fails for a missing change as well as for one too many.
        pumpUntil([&] { return manager->types.size() >= c.scenes.size(); }, 3s);
        EXPECT_EQ(sent(), c.requests);
        EXPECT_EQ(manager->types, c.scenes);
        if (c.scenes.empty()) {
            EXPECT_EQ(layer->getText("_cardLvLabel"), c.level);
            EXPECT_FALSE(covered()) << "the release list's reply takes the cover away";
            EXPECT_EQ(layer->getNodeVisible("_lockButton"), c.lockShown);
        }
        close();
    }
}

// The limit-break background stands behind a prince at the top of his limit breaks only.
TEST_F(PrinceDetailTest, TheLimitBreakBackgroundStandsOnlyAtTheTop) {
    // The row makes 10001 the evolved form of 10002. With it in place and the level full in both
    // passes, the limit-break count alone decides: 4 of 4 shows the background, 3 of 4 does not.
    MCardEvolution evolution;
    evolution.cardId = 10002;
    evolution.evoAfterCardId = 10001;
    MCardEvolutionDao::updateEntity(evolution);
    MCard m = MCardDao::selectById(10001);
    m.maxLimitBreakCount = 4;
    MCardDao::updateEntity(m);
    for (const bool maxed : {true, false}) {
        SCOPED_TRACE(maxed ? "at the top" : "one break short");
        TUserCard c = TUserCardDao::selectById(1001);
        c.limitBreakCount = maxed ? 4 : 3;
        c.cardLevel = c.maxCardLevel;
        TUserCardDao::updateEntity(c);
        ASSERT_NE(open(0, 1001), nullptr);
        waitIdle();
        EXPECT_EQ(layer->getNodeVisible("_limitBreakBg"), maxed);
        close();
    }
    // The evolution table is not among those clearTables() empties. The row would otherwise stay
    // for later tests, and one of them takes 10001 as a prince without evolutions.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PrinceDetailTest, AnotherPlayersPrinceComesFromTheStatusReply) {
    // The reply names card 10021, and its name and picture come from the master data, so the row
    // has to exist before the answer arrives.
    master(10021, 1);
    server->setReply("account/status",
                     R"({"status":0,"result":{"nickName":"Other","lv":30,"friend":false,"isLove":true,)"
                     R"("dearnessLevel":2,"leaderUserCard":{"userCardId":"7001","cardId":"10021",)"
                     R"("cardLevel":5,"maxCardLevel":20,"hp":900}}})");
    ASSERT_NE(open(1, 200002, 7001), nullptr);
    // open() has run just two frames and nothing has waited for the server yet, so this looks at
    // the screen while the answer is still due.
    EXPECT_TRUE(layer->isBusy()) << "nothing works until the other prince is in";
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !layer->isBusy(); }, 3s));
    // The marker keeps a request that was not sent apart from one sent with an empty body when the
    // comparison fails.
    std::string body = "<not sent>";
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "account/status") body = requestfixture::ownFields(r);
    EXPECT_EQ(body, R"({"targetAccountId":"200002","targetUserCardId":"7001"})");
    // The player's own table holds no card 7001, so the prince and his "5/20" can come from the
    // reply alone. The lock stays hidden because the card belongs to someone else.
    EXPECT_EQ(layer->getUserCard().userCardId, 7001);
    EXPECT_EQ(layer->getText("_cardLvLabel"), "5/20");
    EXPECT_FALSE(layer->getNodeVisible("_lockButton"));
    close();

    // A reply without a prince sends the player home.
    server->setReply("account/status", R"({"status":0,"result":{"leaderUserCard":{"userCardId":"0"}}})");
    // A userCardId of "0" counts as no prince even though leaderUserCard itself is present in the
    // reply.
    ASSERT_NE(open(1, 200002, 7001), nullptr);
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// Both requests sent on entry are refused in turn. The danger is a screen that stays covered or
// busy with no reply left to free it, so the test also goes on to press back after the error.
TEST_F(PrinceDetailTest, ARefusedReplyLeavesTheScreenFreeToLeave) {
    struct Case {
        const char* path;
        int dispType;
        std::int64_t target;
    };
    for (const Case& c :
         {Case{"card/archive/getNonReleaseList", 0, 1001}, Case{"account/status", 1, 200002}}) {
        SCOPED_TRACE(c.path);
        server->setReply(c.path, R"({"status":10,"result":{"errorCode":10}})");
        ASSERT_NE(open(c.dispType, c.target), nullptr);
        waitIdle();
        frames(2);
        EXPECT_FALSE(covered());
        EXPECT_FALSE(layer->isBusy());
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isOpen());
        // The delegate is looked at for the own prince alone, the one case here that asks for the
        // release list. A delegate left in the singleton would point to this screen after close()
        // has removed it.
        EXPECT_TRUE(c.dispType != 0 || ConfigCardReleaseInfo::getInstance()->getDelegate() == nullptr)
            << "the release list lets the screen go";
        // The error popup goes first and gets ten frames to finish closing; after that the back
        // button has to work as on a screen that loaded well.
        layer->hidePopup(false);
        frames(10);
        layer->pressedBack(nullptr);
        // The way back makes the screen busy at once, before its caption has hidden, so a second
        // tap cannot start another way out.
        EXPECT_TRUE(layer->isBusy());
        // The caption hides and runs the way back.
        EXPECT_TRUE(pumpUntil([&] { return !layer->hasCaptionEndAction(); }, 3s));
        close();
    }
}

// The screen writes the lock to the table before the server has answered and has to take it back
// when the answer is a refusal or does not come. The last column is the lock that remains: 1 after
// "taken", 0 after the other two.
TEST_F(PrinceDetailTest, TheLockStaysOnlyWhenTheServerTookIt) {
    struct Case {
        const char* name;
        const char* reply; // null: the reply is dropped
        int after;
    };
    const std::vector<Case> cases = {
        {"taken", kOk, 1},
        {"refused", R"({"status":10,"result":{"errorCode":10}})", 0},
        {"lost", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After the first case the row is locked. Written anew it is open again, so in every pass
        // the tap means "lock" and not "unlock".
        own(1001, 10001, 0);
        if (c.reply) {
            server->setReply("card/detail/protect", c.reply);
        } else {
            // The count of 100 drops repeated tries as well as the first one, so the request ends
            // as lost rather than succeeding on a retry.
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            drop.count = 100;
            server->setFault("card/detail/protect", drop);
        }
        ASSERT_NE(open(0, 1001), nullptr);
        waitIdle();
        layer->onClickedLockButton(nullptr, 32);
        // The lock counts at once, before the answer.
        EXPECT_EQ(TUserCardDao::selectById(1001).protectionExists, 1);
        waitIdle();
        frames(2);
        // The table row and the screen's own copy of the card are separate. Both have to return to
        // 0 after a failure, or the button and the next visit would disagree.
        EXPECT_EQ(TUserCardDao::selectById(1001).protectionExists, c.after);
        EXPECT_EQ(layer->getUserCard().protectionExists, c.after);
        // The fault belongs to the path on the server and not to one request, so it is taken away
        // before the next case.
        server->clearFault("card/detail/protect");
        close();
    }
}

// While the lessons run, the prince they are played with may not be unlocked: the tap opens an
// explaining popup and sends nothing. Once they are done the same tap unlocks him like any other
// card.
TEST_F(PrinceDetailTest, TheLessonsPrinceStaysLockedUntilTheLessonsAreDone) {
    // Names card 10001, the card behind user card 1001, as the fixed prince of the lessons.
    ConfigBeginnerLessonFixedId::getInstance()->setup(
        {{"cardId", engine::Value(engine::ValueMap{{"avi", engine::Value("10001")}})}});
    for (int lessons : {0, 1}) {
        SCOPED_TRACE(lessons);
        BeginnerLessonInfoRepository::getInstance()->setTotalLessonStatus(lessons);
        // He starts locked, so the tap tries to unlock him. The row has to end at 1 with the
        // lessons open and at 0 when they are done.
        own(1001, 10001, 1);
        ASSERT_NE(open(0, 1001), nullptr);
        waitIdle();
        layer->onClickedLockButton(nullptr, 32);
        waitIdle();
        auto* popup = dynamic_cast<PrinceLockPopup*>(layer->getChildByName(PrinceLockPopup::kNodeName));
        EXPECT_EQ(popup != nullptr, lessons == 0);
        EXPECT_EQ(TUserCardDao::selectById(1001).protectionExists, lessons == 0 ? 1 : 0);
        const auto paths = server->apiPaths();
        // The recorded paths add up over both passes. The first must send nothing, so the single
        // request counted in the second is its own.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "card/detail/protect"), lessons == 0 ? 0 : 1);
        if (popup) {
            frames(10);
            layer->keyBackClicked(nullptr); // the popup goes first, the screen stays
            frames(30);
            EXPECT_EQ(layer->getChildByName(PrinceLockPopup::kNodeName), nullptr);
            EXPECT_TRUE(manager->types.empty());
        }
        close();
    }
}

// The same skill row is given to a prince and to a material. It must show for the prince alone,
// which tells that the kind of card decides and not whether skill data is there.
TEST_F(PrinceDetailTest, TheSkillsShowTheBattleSkillsLevelAndTheLeaderSkill) {
    MCardSkill strike;
    strike.skillId = 900;
    strike.skillName = "Strike";
    strike.skillDetail = "Hits hard";
    MCardSkillDao::updateEntity(strike);
    struct Case {
        const char* name;
        std::int64_t userCardId;
        std::int64_t cardId;
        int level;
        const char* shownName;
        const char* shownLevel;
    };
    // Level 10 stands beside level 5 to show that a high level is written as a plain figure in the
    // same way.
    const Case cases[] = {
        {"a prince below the top level", 1001, 10001, 5, "Strike", "5"},
        {"a prince at level 10", 1001, 10001, 10, "Strike", "10"},
        {"a material never shows one", 1003, 90001, 5, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserCard card = TUserCardDao::selectById(c.userCardId);
        TUserCardSkill skill;
        skill.skillId = 900;
        skill.skillLevel = c.level;
        skill.skillDivision = 1;
        // The list is replaced and not extended, so the skill of the pass before does not stay
        // beside the new one.
        card.skillJson = {skill};
        TUserCardDao::updateEntity(card);
        ASSERT_NE(open(0, c.userCardId), nullptr);
        waitIdle();
        // The labels are reached by an index in the member's name: [0] holds the skill's name and
        // [2] its level. The leader skill and the voice actor have no data here and have to stay
        // empty or hidden.
        EXPECT_EQ(layer->getText("_specificSkillName[0]"), c.shownName);
        EXPECT_EQ(layer->getText("_specificSkillName[2]"), c.shownLevel);
        EXPECT_EQ(layer->getText("_leaderSKillName"), "") << "no leader skill";
        EXPECT_FALSE(layer->getNodeVisible("_cvNameLabel")) << "no voice actor";
        close();
    }
}

// A card that cannot join a deck has no tabs: its profile, name and attribute take the room
// of the status, and it shows its still when the picture is there. A prince's status tab shows the voice
// actor under its name.
TEST_F(PrinceDetailTest, AMaterialsFrameHasNoTabsAndShowsItsStill) {
    testsupport::TempDir pictures("detail-still");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The search paths belong to the one FileUtils instance, so the old list is kept to be put
    // back at the end. The temporary folder is added behind it and the real resources are still
    // found first.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    std::vector<std::string> withPictures = searchPaths;
    withPictures.push_back(pictures.path() + "/");
    files->setSearchPaths(withPictures);
    // 4 by 4 pixels of 4 bytes each are 64 bytes, all 255: a small white picture that is enough to
    // be loaded as the still.
    std::vector<unsigned char> px(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 4, 4));
    const std::string still =
        PelmoraResourceUtil::getCardImagePath(90001, PelmoraResourceUtil::CARD_IMAGE_FULL);
    pictures.write(still, "");
    ASSERT_TRUE(image.saveToFile(pictures.file(still)));
    engine::FileUtils::noteFileChanged(pictures.file(still));
    // No picture is written for 90002, so this card differs from 1003 in that one point and shows
    // what happens when the file is missing.
    own(1004, 90002, 0); // a material without a picture
    master(90002, 0);
    MCard prince = MCardDao::selectById(10001);
    prince.shortDetail = "the short detail";
    MCardDao::updateEntity(prince);

    // A second copy of the layout that does not join a scene, so its nodes stay where the layout
    // put them and serve as the zero point for the moves below. No parent owns it, hence the
    // RefPtr.
    engine::RefPtr<PrinceDetailLayer> plain(
        dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout)));
    ASSERT_TRUE(plain);
    auto at = [](PrinceDetailLayer* shown, const char* name) {
        return shown->getObject(name)->getPosition();
    };
    struct Case {
        const char* name;
        std::int64_t userCardId;
        engine::Vec2 profile, cardName, attr; // moved from the layout's place
        bool tabs, still;
    };
    // The moves are offsets from the layout's place. A material's name, for instance, has to stand
    // 25 to the left and 55 below it, while a deck prince's stays where it was. A missing picture
    // changes nothing about the frame.
    const Case cases[] = {
        {"a deck prince", 1001, {0, 0}, {0, 0}, {0, 0}, true, false},
        {"a material with its still", 1003, {0, -32}, {-25, -55}, {0, -56}, false, true},
        {"a material without a picture", 1004, {0, -32}, {-25, -55}, {0, -56}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(0, c.userCardId), nullptr);
        waitIdle();
        EXPECT_EQ(at(layer, "_profileFieldNode"), at(plain.get(), "_profileFieldNode") + c.profile);
        EXPECT_EQ(at(layer, "_cardNameNode"), at(plain.get(), "_cardNameNode") + c.cardName);
        EXPECT_EQ(at(layer, "_attrNode"), at(plain.get(), "_attrNode") + c.attr);
        // These two labels are moved down by 2 whatever the kind of card, so the check has no
        // column in the table.
        for (const char* label : {"_skillDetailButtonLabel", "_profileDetailButtonLabel"})
            EXPECT_EQ(at(layer, label), at(plain.get(), label) + engine::Vec2(0, -2)) << label;
        EXPECT_EQ(layer->getNodeVisible("_leftTabNode"), c.tabs);
        EXPECT_EQ(layer->getNodeVisible("_notPrinceNode"), !c.tabs);
        if (!c.tabs) {
            EXPECT_TRUE(layer->getNodeVisible("_profileFieldNode"));
            EXPECT_TRUE(layer->getNodeVisible("_attrNode"));
        }
        // Counts plain sprites under the picture's anchor. The animated prince can hang under the
        // same anchor and is a sprite too, so he is left out by his type; otherwise a deck prince
        // would seem to have a still.
        int stills = 0;
        for (engine::Node* child : layer->getObject("_fullPrinceAnchor")->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && !dynamic_cast<EmotionalPrince*>(child)) {
                ++stills;
                EXPECT_FLOAT_EQ(sprite->getScale(), 0.75f);
                EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.8f));
            }
        EXPECT_EQ(stills, c.still ? 1 : 0);
        // The two tabs share one label: it carries the voice actor on the status tab and the
        // prince's short text after the change to the profile tab.
        if (c.tabs) {
            EXPECT_EQ(layer->getText("_cardShortDetailLabel"), layer->getText("_cvNameLabel"))
                << "the status tab";
            layer->changeTab(1);
            EXPECT_EQ(layer->getText("_cardShortDetailLabel"), "the short detail") << "the profile tab";
        }
        close();
    }
    // Put back while the temporary folder still exists, so that later tests do not search in a
    // place that has been removed.
    files->setSearchPaths(searchPaths);
}

// The back button works in two steps: it stores an action for the end of the caption and makes the
// screen busy, and the action runs when the caption has hidden. Until then other ways out are
// refused.
TEST_F(PrinceDetailTest, BackFollowsThePreviousScreen) {
    ASSERT_NE(open(0, 1001), nullptr);
    waitIdle();
    layer->pressedBack(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
    EXPECT_FALSE(layer->menuSelected(SCENE_TOP_PAGE)) << "busy: the first way out stands";
    EXPECT_TRUE(pumpUntil([&] { return !layer->hasCaptionEndAction(); }, 3s));
    frames(10);
    EXPECT_TRUE(manager->types.empty()) << "back with no history stays";
    close();

    // The full view goes at once and leaves the screen busy behind it.
    ASSERT_NE(open(0, 1001), nullptr);
    waitIdle();
    layer->onClickedExpandButton(nullptr, 32);
    // Looked at without waiting: the full view does not pass through the caption as the back
    // button does.
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_FULL});
    EXPECT_TRUE(layer->isBusy());
    layer->pressedBack(nullptr);
    EXPECT_EQ(manager->types.size(), 1u) << "the full view made the screen busy";
}

// The table says for each previous scene whether the supporter list is to be kept: the two quest
// lists and the supporter choice keep it, the prince top does not. Closing sits in a callback of
// its own because close() also wipes the recorded scene changes.
TEST_F(PrinceDetailTest, BackToTheSupportersKeepsTheirListForTheNextVisit) {
    supporterkeep::check(
        SCENE_PRINCE_DETAIL,
        {{SCENE_QUEST_LIST, true},
         {SCENE_KEYQUEST_QUEST_LIST, true},
         {SCENE_SELECT_SUPPORTER, true},
         {SCENE_PRINCE_TOP, false}},
        manager,
        [&] {
            ASSERT_NE(open(0, 1001), nullptr);
            waitIdle();
            layer->pressedBack(nullptr);
        },
        [&](const supporterkeep::Case&, screenfixture::HistoryRecorder&) { close(); });
}

// --- the outfit tab ---

// Prince 100 with its sun form 10100 and moon form 20100; the player's card 1001 is the sun
// form, card 1002 another prince.
class PrinceDetailStyleTest : public PrinceDetailTest {
protected:
    void SetUp() override {
        // The base fixture gives 1001 the card 10001. The own() call further down replaces that
        // with 10100, so it has to come after.
        PrinceDetailTest::SetUp();
        clearStyleTables();
        master(100, 1);
        master(10100, 1);
        master(20100, 1);
        // The middle number is the kind of evolution: 1 leads to the sun form and 2 to the moon
        // form. Both start from 100, which is how the three cards are known as forms of one
        // prince.
        evolution(100, 1, 10100);
        evolution(100, 2, 20100);
        own(1001, 10100, 0);
        own(1002, 10001, 0);
        // Equipping, taking off and reporting seen looks succeed by default. The report is sent
        // when the outfit tab opens, so its reply has to stand ready even in tests that are about
        // something else.
        server->setReply("card/style/equip", kOk);
        server->setReply("card/style/remove", kOk);
        server->setReply("card/style/newFlg", kOk);
    }
    void TearDown() override {
        // The base removes the screen first, so the outfit tables are emptied when no outfit tab
        // is left to show them.
        PrinceDetailTest::TearDown();
        clearStyleTables();
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void clearStyleTables() {
        MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
        TUserPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void evolution(std::int64_t base, int type, std::int64_t after) {
        styletest::evolution(base, type, after);
    }
    // Without a second argument the outfit belongs to prince 100, the base form, and is offered to
    // his sun and moon forms too.
    static void outfit(std::int64_t id, std::int64_t baseCardId = 100) { styletest::outfit(id, baseCardId); }
    // In these tests status 0 and 1 stand for a look not seen yet, 2 for one that was seen and is
    // free, and 3 for one being worn, with the wearer's user card as the third argument.
    static void owned(std::int64_t id, int status, std::int64_t wearer = 0) {
        styletest::owned(id, status, wearer);
    }
    // Sets the card's side of a worn look; the look's own row is written by owned(). A test that
    // wants a look worn from the start needs both, since the two rows point at each other.
    static void wear(std::int64_t userCardId, std::int64_t styleId) {
        TUserCard c = TUserCardDao::selectById(userCardId);
        c.princeStyleId = styleId;
        TUserCardDao::updateEntity(c);
    }
    // Waits twice: first for what the entry asks for, as the release list decides which outfits
    // exist, and then for the report that opening the tab can send.
    PrinceDetailLayer* openOnStyleTab(std::int64_t userCardId = 1001) {
        if (!open(0, userCardId)) return nullptr;
        waitIdle();
        frames(2);
        layer->onClickedTabCButton(nullptr, 32);
        waitIdle();
        return layer;
    }
    // The view of looks hangs in its page under the tag 101. A page that is not there gives null,
    // and so does a child of another type.
    PrinceStyleView* pageView(int page) const {
        engine::Layout* layout = testsupport::TestAccess::stylePageViewOf(*layer)->getPage(page);
        return layout ? dynamic_cast<PrinceStyleView*>(layout->getChildByTag(101)) : nullptr;
    }
    // A short tap on an item of the first page, through the tab's own touch handlers.
    void tapLook(int index) {
        PrinceStyleItem* item = testsupport::TestAccess::pageItemOf(*pageView(0), index);
        engine::Touch touch;
        // An item's position is counted within its parent, while a touch is placed in the world,
        // so it is converted. Beginning and ending at the same point makes it a tap and not a
        // swipe of the pages. Only the first page is reached, which holds the indexes 0 to 4.
        touch.setTouchInfo(0, item->getParent()->convertToWorldSpace(item->getPosition()));
        layer->onTouchBeganForStyleChange(&touch, nullptr);
        layer->onTouchEndedForStyleChange(&touch, nullptr);
        // The look's pictures come first, under the cover.
        EXPECT_TRUE(pumpUntil([&] { return !covered(); }, 3s));
    }
    // Joins path and body into one string, so one comparison covers the kind, the order and the
    // number of the outfit requests. rfind with position 0 matches at the start of the path alone.
    std::vector<std::string> styleRequests() {
        std::vector<std::string> out;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath.rfind("card/style/", 0) == 0)
                out.push_back(r.apiPath + " " + requestfixture::ownFields(r));
        return out;
    }
};

TEST_F(PrinceDetailStyleTest, TheLooksAreTheOtherFormsThenTheReleasedOutfitsHighestFirst) {
    for (std::int64_t id = 301; id <= 309; ++id)
        outfit(id);
    outfit(399);      // not released yet
    outfit(401, 555); // another prince's
    // The list holds the ids that are not released, written as strings. Outfit 399 has its master
    // row and the right prince, and this reply alone keeps it off the tab.
    server->setReply("card/archive/getNonReleaseList", R"({"status":0,"result":["399"]})");
    owned(303, 0);
    owned(305, 1);
    owned(307, 2);
    ASSERT_NE(openOnStyleTab(), nullptr);
    // The form being looked at, 10100, is left out. The base and the moon form come first, then
    // the nine outfits from 309 down to 301: eleven looks in all, and at five to a page that makes
    // three pages with a single look on the last.
    EXPECT_EQ(testsupport::TestAccess::styleIdsOf(*layer),
              std::vector<std::int64_t>({100, 20100, 309, 308, 307, 306, 305, 304, 303, 302, 301}));
    ASSERT_EQ(testsupport::TestAccess::stylePageViewOf(*layer)->getPages().size(), 3u) << "5, 5 and 1";
    // The tab opens on the first page, so there is nothing to turn back to. On the last page the
    // second place has no look and its item is hidden.
    EXPECT_FALSE(layer->getNodeVisible("_ccb_left"));
    EXPECT_TRUE(layer->getNodeVisible("_ccb_right"));
    EXPECT_FALSE(testsupport::TestAccess::pageItemOf(*pageView(2), 1)->isVisible());
    // The two unseen looks were counted and reported when the tab opened.
    EXPECT_EQ(styleRequests(),
              std::vector<std::string>({R"(card/style/newFlg {"princeStyleIds":["305","303"]})"}));
    EXPECT_FALSE(testsupport::TestAccess::newStyleOf(*layer));
    // Reporting also moves the player's own row to the seen state: 303 started at 0 and now stands
    // at 2, so a later visit does not count it as new again.
    EXPECT_EQ(TUserPrinceStyleDao::selectById(kAccount, 303).status, 2);
    close();

    // A prince without other forms or outfits has no outfit tab.
    ASSERT_NE(open(0, 1002), nullptr);
    waitIdle();
    EXPECT_TRUE(testsupport::TestAccess::styleIdsOf(*layer).empty());
    EXPECT_FALSE(layer->getNodeVisible("_node_tab_btn_right1"));
    EXPECT_FALSE(layer->getNodeVisible("_node_tab_btn_right2"));
}

// An alternative card lists the outfits of its main card, whatever the row names as main card
// (0 names no card: no outfit then); a card without a row keeps its own.
TEST_F(PrinceDetailStyleTest, AnAlternativeCardListsItsMainCardsOutfits) {
    // With main card 555 the prince takes over outfit 401 and loses 301, which belongs to 100.
    // With 0 no outfit is left. His other forms, 100 and 20100, stay in both cases because they
    // come from the evolutions and not from the main card.
    struct Case {
        std::int64_t mainCardId;
        std::vector<std::int64_t> ids;
    } cases[] = {{555, {100, 20100, 401}}, {0, {100, 20100}}};
    outfit(301);
    outfit(401, 555);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainCardId);
        MAlternativeCard row;
        // The row is written for the base form 100, although the open card is 10100: the lookup
        // goes by the base.
        row.cardId = 100;
        row.mainCardId = c.mainCardId;
        MAlternativeCardDao::updateEntity(row);
        ASSERT_NE(openOnStyleTab(), nullptr);
        EXPECT_EQ(testsupport::TestAccess::styleIdsOf(*layer), c.ids);
        close();
    }
    // The fixtures' cleaning does not cover this table, and a row left behind would change the
    // outfits of prince 100 in later tests.
    MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
}

// The one button does three things: it takes off the look the prince wears, it puts on a free one,
// and it asks first when another prince wears it. This test goes through the first and the last,
// and both end with the rows of cards and looks in agreement.
TEST_F(PrinceDetailStyleTest, TheWornLookIsTakenOffAndALookWornElsewhereAsksFirst) {
    outfit(301);
    outfit(302);
    // Each look is worn by one prince, 301 by the open card and 302 by the other one. The state is
    // written on both sides, in the look's row and in the card's.
    owned(301, 3, 1001);
    owned(302, 3, 1002);
    wear(1001, 301);
    wear(1002, 302);
    ASSERT_NE(openOnStyleTab(), nullptr);
    // The order gives the indexes for the taps: 100 is 0, 20100 is 1, 302 is 2 and 301 is 3. So
    // tapLook(3) picks the worn look and tapLook(2) the one worn elsewhere.
    ASSERT_EQ(testsupport::TestAccess::styleIdsOf(*layer), std::vector<std::int64_t>({100, 20100, 302, 301}));

    // The worn look: its button takes it off.
    tapLook(3);
    EXPECT_EQ(layer->getText("_txtStyleTitle"), "Outfit 301");
    EXPECT_TRUE(layer->getNodeVisible("_nodeAvailable"));
    layer->onClickedStyleChangeButton(nullptr, 32);
    layer->onClickedStyleChangeButton(nullptr, 32); // a second tap while the first is out
    waitIdle();
    EXPECT_EQ(styleRequests(),
              std::vector<std::string>({R"(card/style/remove {"princeStyleId":"301","userCardId":"1001"})"}));
    EXPECT_EQ(TUserCardDao::selectById(1001).princeStyleId, 0);
    // The change animation ends by reopening the screen on the outfit tab.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    // The screen reopens itself through a new parameter. It has to carry the same user card and
    // the outfit tab, or the player would land on the status tab after the change.
    auto* reopened = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->initialTab, PrinceDetailLayer::kTabC);
    EXPECT_EQ(reopened->targetId, 1001);
    close();

    // A look another prince wears: the warning popup, and only its next button equips.
    server->clearRequests();
    ASSERT_NE(openOnStyleTab(), nullptr);
    tapLook(2);
    layer->onClickedStyleChangeButton(nullptr, 32);
    auto* warning =
        dynamic_cast<CommonDoubleButtonPopup*>(layer->getChildByName("PrinceStyleChangeWarningPopup"));
    ASSERT_NE(warning, nullptr);
    // Waiting here gives a request sent too early the time to arrive; the list has to stay empty
    // until the popup is answered.
    waitIdle();
    EXPECT_TRUE(styleRequests().empty());
    warning->getCallbackOnNext()(warning);
    waitIdle();
    EXPECT_EQ(styleRequests(),
              std::vector<std::string>({R"(card/style/equip {"princeStyleId":"302","userCardId":"1001"})"}));
    // One answer changes three rows: 1001 now wears 302, 1002 wears nothing, and the look names
    // 1001 as its wearer. If the old wearer's row were left alone, two princes would show the same
    // outfit.
    EXPECT_EQ(TUserCardDao::selectById(1001).princeStyleId, 302);
    EXPECT_EQ(TUserCardDao::selectById(1002).princeStyleId, 0) << "one wearer at a time";
    EXPECT_EQ(TUserPrinceStyleDao::selectById(kAccount, 302).ownUserCardId, 1001);
}

// A change that fails must leave card and look as they were, take the cover away and free the
// screen, with the error popup as the only trace.
TEST_F(PrinceDetailStyleTest, ARefusedOrLostChangeKeepsTheTablesAndFreesTheScreen) {
    outfit(301);
    // Status 2 means owned, seen and worn by nobody, so the button equips at once with no warning
    // in between.
    owned(301, 2);
    struct Case {
        const char* name;
        const char* reply; // null: the reply is dropped
    };
    for (const Case& c :
         {Case{"refused", R"({"status":10,"result":{"errorCode":10}})"}, Case{"lost", nullptr}}) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            server->setReply("card/style/equip", c.reply);
        } else {
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            drop.count = 100;
            server->setFault("card/style/equip", drop);
        }
        server->clearRequests();
        ASSERT_NE(openOnStyleTab(), nullptr);
        // With a single outfit the looks are 100, 20100 and 301, so index 2 is the outfit.
        tapLook(2);
        layer->onClickedStyleChangeButton(nullptr, 32);
        EXPECT_TRUE(layer->isBusy());
        waitIdle();
        frames(2);
        EXPECT_EQ(TUserCardDao::selectById(1001).princeStyleId, 0);
        EXPECT_EQ(TUserPrinceStyleDao::selectById(kAccount, 301).status, 2);
        EXPECT_FALSE(layer->isBusy()) << "the player can try again or leave";
        EXPECT_FALSE(covered());
        EXPECT_TRUE(manager->types.empty()) << "no change animation";
        EXPECT_EQ(layer->getChildByName("PrinceStyleChangeWarningPopup"), nullptr);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        // The error popup is closed before the second try, which should meet the screen as the
        // player would.
        layer->hidePopup(false);
        frames(10);
        server->clearFault("card/style/equip");
        if (c.reply) {
            // After a refusal the same look can be put on again (a lost reply has moved the
            // transport to its next line, which the fixture does not serve).
            server->setReply("card/style/equip", kOk);
            layer->onClickedStyleChangeButton(nullptr, 32);
            waitIdle();
            EXPECT_EQ(TUserCardDao::selectById(1001).princeStyleId, 301) << "the second try goes through";
        }
        close();
        // In the refused case the second try has put 301 on. Both rows are set back so that the
        // lost case starts from a free look again.
        wear(1001, 0);
        owned(301, 2);
    }
}

// --- the story buttons and another player's buttons ---

// Base 100 (rare 3) evolves into 10100 (rare 4), whose love story needs level 30; prince 600
// (rare 6) evolves into 10600, whose sweet story needs level 50.
class PrinceDetailStoryTest : public PrinceDetailStyleTest {
protected:
    void SetUp() override {
        // The base has to run first: rare() changes rows that exist already, and the rows of 100
        // and 10100 are written there.
        PrinceDetailStyleTest::SetUp();
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        rare(100, 3);
        rare(10100, 4);
        // The arguments are the card, the story's number, its kind and the level it needs. Kind 3
        // is the love story and kind 4 the sweet one.
        story(10100, 1, 3, 30);
        master(600, 1);
        master(10600, 1);
        rare(600, 6);
        rare(10600, 7);
        evolution(600, 1, 10600);
        story(10600, 1, 4, 50);
        // A third prince whose base form has just rare 2. His evolved form has a love story like
        // that of 10100, yet it must show no heart, and this is the pair that proves it.
        master(300, 1);
        master(10300, 1);
        rare(300, 2);
        rare(10300, 4);
        evolution(300, 1, 10300);
        story(10300, 1, 3, 30);
    }
    void TearDown() override {
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        PrinceDetailStyleTest::TearDown();
    }
    // Another player's prince 7001, its status reply as given; null when it does not settle.
    PrinceDetailLayer* openOthers(bool isFriend, int openReason, const std::string& guildFields) {
        // guildFields is placed right after the value of "friend", so it has to be empty or begin
        // with a comma. The card named here is 10021, whose master row the test must have written
        // before.
        server->setReply("account/status",
                         std::string(R"({"status":0,"result":{"nickName":"Other","lv":30,"friend":)") +
                             (isFriend ? "true" : "false") + guildFields +
                             R"(,"leaderUserCard":{"userCardId":"7001","cardId":"10021","cardLevel":5}}})");
        parameter = std::make_unique<PrinceDetailLayerParameter>();
        parameter->dispType = 1;
        parameter->targetId = 200002;
        parameter->subTargetId = 7001;
        // The reason for opening is what open() does not set; it tells the friend list from the
        // guild's member list and decides which buttons are offered.
        parameter->openReason = openReason;
        layer = dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        waitIdle();
        // When the other prince does not come in within three seconds the caller gets null, so an
        // ASSERT_NE on the result covers both a missing layout and a screen that stays busy.
        if (!pumpUntil([&] { return !layer->isBusy(); }, 3s)) return nullptr;
        return layer;
    }
    // Reads the row, changes the one field and writes it back, so the name and the top level from
    // master() are kept. The card must have a row already.
    static void rare(std::int64_t cardId, int value) {
        MCard c = MCardDao::selectById(cardId);
        c.rare = value;
        MCardDao::updateEntity(c);
    }
    static void story(std::int64_t cardId, int seqNo, int subType, int level) {
        MCardStory s;
        s.cardId = cardId;
        s.cardStorySeqNo = seqNo;
        s.cardStorySubType = subType;
        s.param = level;
        MCardStoryDao::updateEntity(s);
    }
    // Gives the first heart button that is visible, or an empty string when the prince has none.
    std::string shownHeart() {
        for (const char* b : {"_btnHeartNone", "_btnHeartLowLevel", "_btnHeartUnread", "_btnHeartRead"})
            if (layer->getNodeVisible(b)) return b;
        return "";
    }
};

TEST_F(PrinceDetailStoryTest, TheHeartFollowsTheLoveStory) {
    struct Case {
        const char* name;
        std::int64_t cardId;
        int level;
        int playStatus; // -1: no status row
        const char* heart;
    };
    // The story needs level 30: at 10 the heart says the level is too low, at 40 it can be read,
    // and a status of 2 marks it as read. The base form 100 has no story of its own and shows the
    // heart of its evolution. The last case has level and story, but its pre-form is of rare 2, so
    // no heart appears.
    const Case cases[] = {
        {"level too low", 10100, 10, -1, "_btnHeartLowLevel"},
        {"readable", 10100, 40, -1, "_btnHeartUnread"},
        {"read", 10100, 40, 2, "_btnHeartRead"},
        {"base form whose evolution has one", 100, 1, -1, "_btnHeartLowLevel"},
        {"no evolution rows", 10001, 40, -1, ""},
        {"a pre-form of rare 2", 10300, 40, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A status row belongs to user card 1005, which the cases share, so one left by the "read"
        // case must not reach the next.
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        own(1005, c.cardId, 0);
        TUserCard card = TUserCardDao::selectById(1005);
        card.cardLevel = c.level;
        TUserCardDao::updateEntity(card);
        if (c.playStatus >= 0) {
            TUserCardStoryStatus row;
            row.userCardId = 1005;
            row.cardId = c.cardId;
            row.cardStorySeqNo = 1;
            row.playStatus = static_cast<PlayStatus>(c.playStatus);
            TUserCardStoryStatusDao::updateEntity(row);
        }
        ASSERT_NE(open(0, 1005), nullptr);
        waitIdle();
        EXPECT_EQ(shownHeart(), c.heart);
        close();
    }
}

// The status of a deck prince with its dearness bonus: raised figures in the love colour only
// for a prince in love above dearness level 0; the level and limit-break figures turn green
// at their maximum and keep the layout's colour below it.
TEST_F(PrinceDetailStoryTest, TheStatusShowsTheDearnessBonusOnlyForAPrinceInLove) {
    // Dearness is kept by character and not by card. This row ties card 10001 to the character the
    // hideout rows below speak of.
    MCharacter character;
    character.characterId = "c10001";
    character.cardId = 10001;
    MCharacterDao::updateEntity(character);
    MDearnessLevel level2;
    level2.dearnessLevelId = 1;
    level2.dearnessLevel = 2;
    // 250 is shown as 2.50%. With it 600 hp become 615 and 1000 attack become 1025, while 10
    // recovery become 10.25 and are shown as 11, so a fraction is rounded up.
    level2.dearnessQuestBonus = 250;
    MDearnessLevelDao::updateEntity(level2);
    story(10001, 1, 3, 0); // the love story
    MCard master = MCardDao::selectById(10001);
    master.maxLimitBreakCount = 4;
    MCardDao::updateEntity(master);
    const engine::Color3B love(255, 119, 170), top(21, 227, 116);
    struct Case {
        const char* name;
        bool inLove;
        int dearness;
        bool atTop; // level and limit breaks at their maximum
        const char *hp, *attack, *recovery, *bonus;
    };
    // The three cases part the two conditions: love without a dearness level and a dearness level
    // without love both leave the plain figures. The second case also has level and limit breaks
    // at the top, so the green figures are checked apart from the love colour.
    const Case cases[] = {
        {"in love at level 2", true, 2, false, "615", "1025", "11", "+2.50%"},
        {"not in love at level 2", false, 2, true, "600", "1000", "10", "+0.00%"},
        {"in love at level 0", true, 0, false, "600", "1000", "10", "+0.00%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        // Being in love means that the love story has been read to its end. Without the status row
        // the prince is not in love, whatever his dearness level.
        if (c.inLove) {
            TUserCardStoryStatus read;
            read.userCardId = 1002; // prince 10001
            read.cardId = 10001;
            read.cardStorySeqNo = 1;
            read.playStatus = PLAY_STATUS_CLEARED;
            TUserCardStoryStatusDao::updateEntity(read);
        }
        TAccountHideoutPrince prince;
        prince.accountId = kAccount;
        prince.characterId = "c10001";
        prince.dearnessLevel = c.dearness;
        TAccountHideoutPrinceDao::updateEntity(prince);
        TUserCard card = TUserCardDao::selectById(1002);
        card.attackPoint = 1000;
        card.recoveryPoint = 10;
        card.cardLevel = c.atTop ? card.maxCardLevel : 3;
        card.limitBreakCount = c.atTop ? 4 : 1;
        TUserCardDao::updateEntity(card);
        ASSERT_NE(open(0, 1002), nullptr);
        waitIdle();
        // A label that cannot be found comes back as black, which is none of the colours looked
        // for, so the checks on the status figures fail instead of crashing.
        auto colour = [&](const char* member) {
            auto* label = dynamic_cast<engine::Label*>(layer->getObject(member));
            if (!label) return engine::Color3B(0, 0, 0);
            const engine::Color4B& shown = label->getTextColor();
            return engine::Color3B(shown.r, shown.g, shown.b);
        };
        const bool raised = c.inLove && c.dearness > 0;
        EXPECT_EQ(layer->getText("_cardHpLabel"), c.hp);
        EXPECT_EQ(layer->getText("_cardAttackLabel"), c.attack);
        EXPECT_EQ(layer->getText("_cardRecoveryLabel"), c.recovery);
        EXPECT_EQ(layer->getText("_cardDearnessBonusLabel"), c.bonus);
        for (const char* label : {"_cardHpLabel", "_cardAttackLabel", "_cardRecoveryLabel"})
            EXPECT_EQ(colour(label), raised ? love : engine::Color3B::WHITE) << label;
        // Three marks follow different rules: the bonus needs love and a level above 0, the heart
        // or the crown goes by love alone, and the dearness level shows by the level alone. In the
        // last case the heart therefore stands without a bonus.
        EXPECT_EQ(layer->getNodeVisible("node_dearnessBonus"), raised);
        EXPECT_EQ(layer->getNodeVisible("img_heart"), c.inLove);
        EXPECT_EQ(layer->getNodeVisible("img_crown"), !c.inLove);
        EXPECT_EQ(layer->getNodeVisible("_dearnessLevelLabel"), c.dearness > 0);
        // Only the green of the maximum is compared, since the colour below it belongs to the
        // layout and is not repeated here.
        for (const char* label : {"_cardLvLabel", "_limitBreakCount"})
            EXPECT_EQ(colour(label) == top, c.atTop) << label;
        close();
    }
    // These three tables are filled by this test alone, so no fixture empties them.
    MCharacterDao::getInstance()->resetEntities(nullptr, false, false);
    MDearnessLevelDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountHideoutPrinceDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PrinceDetailStoryTest, TheSweetButtonPushesTheHeartsAside) {
    // Prince 600 has no story row himself. The button comes from his evolved form 10600, which
    // needs level 50, and the card is at level 3.
    own(1006, 600, 0);
    ASSERT_NE(open(0, 1006), nullptr);
    waitIdle();
    EXPECT_TRUE(layer->getNodeVisible("_btnSweetLowLevel")) << "the evolved form's sweet story";
    // The hearts give way by the width of the sweet button less a gap of 5: a button 60 wide would
    // put them at 250 - 60 + 5 = 195. All four are moved, so it does not matter which one is
    // shown.
    const float width = layer->getNodeContentSizeWidth("_btnSweetUnRead");
    for (const char* heart : {"_btnHeartNone", "_btnHeartLowLevel", "_btnHeartUnread", "_btnHeartRead"})
        EXPECT_FLOAT_EQ(layer->getNodePositionX(heart), 250 - width + 5) << heart;
    // Its tap explains the level it needs.
    layer->onClickedSweetLowLevel(nullptr, 32);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{"Close"});
    close();

    // A prince of rare 4 has no sweet button, and another player's prince no story buttons.
    own(1007, 10100, 0);
    ASSERT_NE(open(0, 1007), nullptr);
    waitIdle();
    EXPECT_FALSE(layer->getNodeVisible("_btnSweetLowLevel"));
}

TEST_F(PrinceDetailStoryTest, TheStoryButtonLeavesForThePrincesStories) {
    own(1005, 10100, 0);
    ASSERT_NE(open(0, 1005), nullptr);
    waitIdle();
    layer->onClickedStoryButton(nullptr, 32);
    EXPECT_TRUE(layer->isBusy());
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_PRINCE_STORY_LIST});
    // The scene change carries just the scene; the prince is handed over in ConfigPrinceStory, by
    // user card and by card.
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectUserCardId(), 1005);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), 10100);
}

TEST_F(PrinceDetailStoryTest, TheGalleryButtonOpensThePrincesStillsOnceWithTheNavigatorsGreeting) {
    own(1005, 10100, 0);
    ASSERT_NE(open(0, 1005), nullptr);
    waitIdle();
    layer->onClickedGalleryButton(nullptr, 32);
    layer->onClickedGalleryButton(nullptr, 32); // a second tap while the caption goes
    // The greeting is asked for at the tap, before the scene change has gone out.
    EXPECT_TRUE(ConfigNaviVoice::getInstance()->getIsPlayNaviVoice());
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    // The extra frames give a second scene change from the second tap the chance to show up; the
    // list must still hold one.
    frames(10);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_GALLERY});
    auto* opened = dynamic_cast<PrinceGalleryLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->cardId, 10100);
}

// The popups after a draw come one after the other: the meet story first and then, when the card
// opens new voices, a second popup of the same class and name. The flag for a new prince is used
// up by the first, so another visit does not show it again.
TEST_F(PrinceDetailStoryTest, ANewPrincesMeetStoryShowsOnceThenItsNewVoicesWhenThereAreAny) {
    for (bool voices : {false, true}) {
        SCOPED_TRACE(voices ? "with new voices" : "without new voices");
        // The draw's results live in a singleton. It is made anew in each pass so that the voices
        // and the flag of one do not reach the other.
        ConfigGacha::destroyInstance();
        MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStory meet;
        meet.cardId = 90001;
        meet.cardStorySeqNo = 9;
        MCardStoryDao::updateEntity(meet);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        // The draw as the server reports it: card 90001, marked as new. It is also the card behind
        // user card 1003 and the one the meet story belongs to.
        engine::ValueMap drawn;
        drawn["cardId"] = engine::Value(90001LL);
        drawn["newFlg"] = engine::Value(1);
        gacha->getResultList() = {engine::Value(drawn)};
        // The voice is opened by owning this card. The check has to follow the write of its row,
        // since it gathers the draw's new voices for the second popup.
        if (voices) {
            MHideoutPrinceAction action;
            action.hideoutPrinceActionId = "1";
            action.openCardId = 90001;
            MHideoutPrinceActionDao::updateEntity(action);
            gacha->checkHideoutVoivceOpen(90001);
        }
        gacha->setIsNewChara(true);
        ASSERT_NE(open(0, 1003), nullptr); // not a deck prince: the popups come on entry
        waitIdle();
        auto storyPopup = [&] {
            return dynamic_cast<GachaStoryPopup*>(layer->getChildByName("GachaStoryPopup"));
        };
        GachaStoryPopup* story = storyPopup();
        ASSERT_NE(story, nullptr);
        EXPECT_FALSE(gacha->getIsNewChara()) << "shown once";
        engine::RefPtr<GachaStoryPopup> held(story); // the next cannot take its address
        story->onClickedOkButton(nullptr, 32);
        frames(60);
        GachaStoryPopup* next = storyPopup();
        if (!voices) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next, story);
            // The mode tells the voices popup from the meet story, which the class and the name
            // cannot. Its OK also empties the list of voices, so they count as shown.
            EXPECT_EQ(static_cast<int>(gacha->getPopupMode()), 1);
            next->onClickedOkButton(nullptr, 32);
            EXPECT_TRUE(gacha->gethideoutVoiceList().empty());
        }
        close();
    }
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    ConfigGacha::destroyInstance();
}

// The back key while the meet story still closes under the new-voices popup (both have one name):
// the open voices popup takes it and the screen stays.
TEST_F(PrinceDetailStoryTest, TheBackKeyDuringTheMeetStorysCloseGoesToTheVoicesPopup) {
    ConfigGacha::destroyInstance();
    MCardStory meet;
    meet.cardId = 90001;
    meet.cardStorySeqNo = 9;
    MCardStoryDao::updateEntity(meet);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    engine::ValueMap drawn;
    drawn["cardId"] = engine::Value(90001LL);
    drawn["newFlg"] = engine::Value(1);
    gacha->getResultList() = {engine::Value(drawn)};
    MHideoutPrinceAction action;
    action.hideoutPrinceActionId = "1";
    action.openCardId = 90001;
    MHideoutPrinceActionDao::updateEntity(action);
    gacha->checkHideoutVoivceOpen(90001);
    gacha->setIsNewChara(true);
    ASSERT_NE(open(0, 1003), nullptr);
    waitIdle();
    // Both popups carry the same name, and a search by name would give just one of them, so the
    // children are gathered by type and name.
    auto named = [&] {
        std::vector<GachaStoryPopup*> shown;
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<GachaStoryPopup*>(child); p && child->getName() == "GachaStoryPopup")
                shown.push_back(p);
        return shown;
    };
    ASSERT_EQ(named().size(), 1u);
    GachaStoryPopup* story = named().front();
    // The popup gets time to finish opening before its button is used.
    frames(30);
    story->onClickedOkButton(nullptr, 32);
    // Checked with no frame in between: the OK button has already put up the voices while the meet
    // story is still closing. This is the moment the test is about.
    ASSERT_EQ(named().size(), 2u) << "the meet story closes under the voices popup";
    // Picks the voices popup by ruling out the known one, so the order of the children does not
    // matter.
    GachaStoryPopup* voices = named().front() == story ? named().back() : named().front();
    ASSERT_TRUE(voices->isOpen());
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(voices->isOpen()) << "the voices popup took the key";
    EXPECT_FALSE(layer->isBusy()) << "the screen does not leave";
    EXPECT_FALSE(gacha->gethideoutVoiceList().empty()) << "closed without its OK: the voices stay listed";
    frames(60);
    EXPECT_TRUE(named().empty());
    close();
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    ConfigGacha::destroyInstance();
}

// Two things decide together: whether the other player is a friend and the list the screen was
// opened from. A request is offered from the guild's list to someone who is no friend, and ending
// the friendship to a friend from the friend list. A player from the friend list who is no friend
// any more gets neither button.
TEST_F(PrinceDetailStoryTest, FriendButtonsFollowTheRelationAndWhereTheScreenCameFrom) {
    master(10021, 1);
    struct Case {
        const char* name;
        bool isFriend;
        int openReason;
        bool approach;
        bool dissolve;
    };
    const Case cases[] = {
        {"a guild member who is no friend", false, PrinceDetailLayerParameter::kOpenReasonGuildMember, true,
         false},
        {"a friend from the friend list", true, PrinceDetailLayerParameter::kOpenReasonFriend, false, true},
        {"no friend from the friend list", false, PrinceDetailLayerParameter::kOpenReasonFriend, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->setReply("account/status",
                         std::string(R"({"status":0,"result":{"nickName":"Other","lv":30,"friend":)") +
                             (c.isFriend ? "true" : "false") +
                             R"(,"leaderUserCard":{"userCardId":"7001","cardId":"10021","cardLevel":5}}})");
        parameter = std::make_unique<PrinceDetailLayerParameter>();
        parameter->dispType = 1;
        parameter->targetId = 200002;
        parameter->subTargetId = 7001;
        parameter->openReason = c.openReason;
        layer = dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        waitIdle();
        ASSERT_TRUE(pumpUntil([&] { return !layer->isBusy(); }, 3s));
        EXPECT_EQ(layer->getNodeVisible("_friendApproachButtonNode"), c.approach);
        EXPECT_EQ(layer->getNodeVisible("_friendDissolveButtonNode"), c.dissolve);
        close();
    }
}

TEST_F(PrinceDetailStoryTest, AFriendRequestIsConfirmedAndSentOnce) {
    master(10021, 1);
    server->setReply("account/status",
                     R"({"status":0,"result":{"nickName":"Other","lv":30,"friend":false,)"
                     R"("leaderUserCard":{"userCardId":"7001","cardId":"10021","cardLevel":5}}})");
    server->setReply("account/friend/approach", kOk);
    parameter = std::make_unique<PrinceDetailLayerParameter>();
    parameter->dispType = 1;
    parameter->targetId = 200002;
    parameter->subTargetId = 7001;
    parameter->openReason = PrinceDetailLayerParameter::kOpenReasonGuildMember;
    layer = dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout));
    layer->setSceneParameter(parameter.get());
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !layer->isBusy(); }, 3s));
    layer->onClickedFriendApproachButton(nullptr, 32);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), std::vector<std::string>({"Cancel", "OK"}));
    // The popup needs some frames to open before it takes a press. Its buttons are counted from
    // the left: 0 is "Cancel" and 1 is "OK".
    frames(10);
    layer->getCurrentPopup()->pressButton(1);
    // The request goes once the confirmation has closed; its answer is confirmed in turn.
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The question is the current popup at first, so the wait looks at the text and not
            // just for an open popup. It ends when the report of the sent request is the one on
            // show.
            PelmoraPopupBase* shown = layer->getCurrentPopup();
            return shown && shown->isOpen() && !shown->getTexts().empty() &&
                   shown->getTexts().front() == "The friend request was sent.";
        },
        5s));
    int sent = 0;
    std::string body;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "account/friend/approach") {
            ++sent;
            body = requestfixture::ownFields(r);
        }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(body, R"({"applyAccountId":"200002"})");
    EXPECT_FALSE(covered());
}

// A refused friend request: the error is shown, the buttons stay as they were, and the
// request can be sent again.
TEST_F(PrinceDetailStoryTest, ARefusedFriendRequestShowsTheErrorAndKeepsTheButtons) {
    master(10021, 1);
    server->setReply("account/friend/approach", R"({"status":10,"result":{"errorCode":10}})");
    ASSERT_NE(openOthers(false, PrinceDetailLayerParameter::kOpenReasonGuildMember, ""), nullptr);
    // The whole set of friend and guild buttons is compared before and after, as a refusal must
    // not switch to the state of a request that went through.
    const std::vector<const char*> buttons = {"_friendApproachButtonNode", "_friendDissolveButtonNode",
                                              "_communityButtonNode", "_disinviteButtonNode",
                                              "_communityGrayButtonNode"};
    auto shown = [&] {
        std::vector<bool> visible;
        for (const char* b : buttons)
            visible.push_back(layer->getNodeVisible(b));
        return visible;
    };
    const std::vector<bool> before = shown();
    ASSERT_TRUE(before.front()) << "the approach button";
    // Sends one request from the tap to the answer's popup. The question is held in a RefPtr: were
    // it freed, the error popup could be created at the same address and be taken for it.
    auto sendAndWaitForTheAnswer = [&] {
        layer->onClickedFriendApproachButton(nullptr, 32);
        frames(10);
        engine::RefPtr<PelmoraPopupBase> question(layer->getCurrentPopup());
        if (!question) return false;
        question->pressButton(1);
        return pumpUntil(
            [&] {
                PelmoraPopupBase* popup = layer->getCurrentPopup();
                return popup && popup != question.get() && popup->isOpen();
            },
            5s);
    };
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(sendAndWaitForTheAnswer());
        PelmoraPopupBase* error = layer->getCurrentPopup();
        EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
        ASSERT_FALSE(error->getTexts().empty());
        // The error's wording is not fixed here; it is enough that the player is not told of a
        // success.
        EXPECT_NE(error->getTexts().front(), "The friend request was sent.");
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(covered());
        // The requests add up over both attempts, so one is expected after the first and two after
        // the second. A button blocked by the refusal would leave the count at 1.
        int sent = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            sent += r.apiPath == "account/friend/approach";
        EXPECT_EQ(sent, attempt) << "a refusal leaves the button ready for another try";
        frames(10);
        error->pressButton(0);
        frames(30);
    }
    EXPECT_TRUE(manager->types.empty());
}

// The scene change hangs on the closing of the report and not on its button. If it were tied to
// the button, the back key would leave the player on the page of someone who is no friend any
// more.
TEST_F(PrinceDetailStoryTest, TheReportOfAnEndedFriendshipLeavesForTheFriendListHoweverClosed) {
    master(10021, 1);
    server->setReply("account/friend/dissolve", kOk);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "its button");
        ASSERT_NE(openOthers(true, PrinceDetailLayerParameter::kOpenReasonFriend, ""), nullptr);
        layer->onClickedFriendDissolveButton(nullptr, 32);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        frames(10);
        // Held, so that the report cannot take the question's freed address.
        engine::RefPtr<PelmoraPopupBase> question(layer->getCurrentPopup());
        question->pressButton(1);
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* shown = layer->getCurrentPopup();
                return shown && shown != question.get() && shown->isOpen();
            },
            5s));
        frames(10);
        // The answer is in and the report stands open, and the screen still waits. Leaving at once
        // would take the report away unread.
        EXPECT_TRUE(manager->types.empty()) << "the report is read first";
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            layer->getCurrentPopup()->pressButton(0);
        frames(30);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_FRIEND});
        close();
    }
}

TEST_F(PrinceDetailStoryTest, TheSmallFigureStandsForADeckPrinceAndAttacksOnATap) {
    own(1005, 10100, 0);
    ASSERT_NE(open(0, 1005), nullptr);
    waitIdle();
    engine::Node* holder = layer->getObject("_selfyNode");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    // The figure is found by its type among the holder's children, since the holder may carry
    // other nodes.
    ChibiSelfy* figure = nullptr;
    for (engine::Node* child : holder->getChildren())
        if (auto* f = dynamic_cast<ChibiSelfy*>(child)) figure = f;
    ASSERT_NE(figure, nullptr);
    layer->onClickedSelfyButton(nullptr, 32);
    // The motion is read from the figure's dumped fields right after the tap, before a frame could
    // move it on.
    EXPECT_EQ(testsupport::dumpedField(figure, "motion"), "attack");
    close();

    // A material has no figure.
    ASSERT_NE(open(0, 1003), nullptr);
    waitIdle();
    EXPECT_FALSE(layer->getNodeVisible("_selfyNode"));
}

// --- the guild buttons on another player's prince ---

class PrinceDetailGuildTest : public PrinceDetailStoryTest {
protected:
    void SetUp() override {
        PrinceDetailStoryTest::SetUp();
        master(10021, 1);
    }
    // The own guild 50 with the player in the given role, and the guild's sent invitations.
    static void guild(int role, const std::vector<std::int64_t>& invited = {}) {
        // Writes the state the guild buttons depend on. In the cases below the roles 1 and 2 may
        // invite and 0 may not. The outbox is replaced as a whole, so with the default empty list
        // the invitations of an earlier case are gone.
        GuildBelongingDao::getInstance()->setJoinedGuild(true);
        GuildMemberDao::getInstance()->resetEntities(
            {engine::Value(engine::ValueMap{{"guildId", engine::Value("50")},
                                            {"accountId", engine::Value(std::to_string(kAccount))},
                                            {"guildRole", engine::Value(role)}})});
        engine::ValueVector sent;
        for (std::int64_t account : invited)
            sent.push_back(engine::Value(engine::ValueMap{
                {"guildInviteId", engine::Value(std::to_string(account + 1))},
                {"userInfo",
                 engine::Value(engine::ValueMap{{"accountId", engine::Value(std::to_string(account))}})}}));
        GuildInvitationOutboxDao::getInstance()->resetEntities(sent);
    }
    // Gives the guild button on show: invite, withdraw, or the grey one that does nothing; an
    // empty string when none is offered.
    std::string shownGuildButton() const {
        for (const char* b : {"_communityButtonNode", "_disinviteButtonNode", "_communityGrayButtonNode"})
            if (layer->getNodeVisible(b)) return b;
        return "";
    }
    // Accepts the open confirmation and waits for the report of the answer.
    bool acceptAndWaitFor(const char* report) {
        // Presses "OK" on the open question and waits for a popup whose first text is the report.
        // Returns false when no question is open or the report does not come within five seconds.
        frames(10);
        if (!layer->getCurrentPopup()) return false;
        layer->getCurrentPopup()->pressButton(1);
        return pumpUntil(
            [&] {
                PelmoraPopupBase* shown = layer->getCurrentPopup();
                return shown && shown->isOpen() && !shown->getTexts().empty() &&
                       shown->getTexts().front() == report;
            },
            5s);
    }
    // One entry for each request to the path, so its size serves as the number of requests sent.
    std::vector<std::string> bodiesOf(const std::string& path) {
        std::vector<std::string> out;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == path) out.push_back(requestfixture::ownFields(r));
        return out;
    }
};

TEST_F(PrinceDetailGuildTest, TheGuildButtonFollowsTheRoleAndTheOtherPlayersGuild) {
    constexpr int kFriendList = PrinceDetailLayerParameter::kOpenReasonFriend;
    constexpr int kGuildList = PrinceDetailLayerParameter::kOpenReasonGuildMember;
    // Starts with a comma because openOthers() places it right behind the friend field.
    const std::string noGuild = R"(,"guildJoined":false)";
    struct Case {
        const char* what;
        bool isFriend;
        int openReason;
        int role;
        std::vector<std::int64_t> invited;
        std::string guildFields;
        const char* button;
        bool inFriendRow; // moved up to where the approach button stands
    } cases[] = {
        {"a friend, the master may invite", true, kFriendList, 1, {}, noGuild, "_communityButtonNode", false},
        {"a friend already invited", true, kFriendList, 2, {200002}, noGuild, "_disinviteButtonNode", false},
        {"a friend in the own guild",
         true,
         kFriendList,
         1,
         {},
         R"(,"guildJoined":true,"guildInfo":{"guildId":"50"})",
         "_communityGrayButtonNode",
         false},
        {"a friend in another guild",
         true,
         kFriendList,
         2,
         {},
         R"(,"guildJoined":true,"guildInfo":{"guildId":"51"})",
         "_communityGrayButtonNode",
         false},
        {"an ordinary member may not invite", true, kFriendList, 0, {}, noGuild, "", false},
        {"no friend from the friend list: the friend row",
         false,
         kFriendList,
         1,
         {},
         noGuild,
         "_communityButtonNode",
         true},
        {"a guild member who is no friend: only the approach", false, kGuildList, 1, {}, noGuild, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guild(c.role, c.invited);
        ASSERT_NE(openOthers(c.isFriend, c.openReason, c.guildFields), nullptr);
        EXPECT_EQ(shownGuildButton(), c.button);
        // The approach button's height is the mark for the friend row. The three guild buttons are
        // moved together, so the check covers the hidden ones too.
        const float approachY = layer->getNodePositionY("_friendApproachButtonNode");
        for (const char* b : {"_communityButtonNode", "_disinviteButtonNode", "_communityGrayButtonNode"})
            EXPECT_EQ(layer->getNodePositionY(b) == approachY, c.inFriendRow) << b;
        layer->refreshCommunityButton(); // a second call moves nothing
        EXPECT_EQ(layer->getNodePositionY("_communityButtonNode") == approachY, c.inFriendRow);
        close();
    }
}

TEST_F(PrinceDetailGuildTest, AnInvitationIsSentOnceAndWithdrawnAgain) {
    guild(1);
    // The reply gives the new invitation its id 900. It goes into the outbox, and the withdrawal
    // further down has to send this same id.
    server->setReply("guild/invite/invite",
                     R"({"status":0,"result":{"guildInviteId":"900","userInfo":{"accountId":"200002"}}})");
    server->setReply("guild/invite/cancel", kOk);
    ASSERT_NE(openOthers(true, PrinceDetailLayerParameter::kOpenReasonFriend, R"(,"guildJoined":false)"),
              nullptr);
    layer->onClickedCommunityButton(nullptr, 32);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), std::vector<std::string>({"Cancel", "OK"}));
    ASSERT_TRUE(acceptAndWaitFor("The invitation was sent."));
    const std::vector<std::string> invites = bodiesOf("guild/invite/invite");
    ASSERT_EQ(invites.size(), 1u);
    // Looks for single fields and not for the whole body, since the request can carry more. The
    // comment is sent as an empty text and is not left out.
    EXPECT_NE(invites[0].find(R"("targetAccountId":"200002")"), std::string::npos) << invites[0];
    EXPECT_NE(invites[0].find(R"("inviteComment":"")"), std::string::npos) << invites[0];
    EXPECT_EQ(shownGuildButton(), "_disinviteButtonNode");
    EXPECT_FALSE(covered());

    // The report has to be closed before the next tap, which brings up a question of its own.
    frames(10);
    layer->getCurrentPopup()->pressButton(0);
    frames(10);
    layer->onClickedDisinviteButton(nullptr, 32);
    ASSERT_TRUE(acceptAndWaitFor("The invitation was withdrawn."));
    EXPECT_EQ(bodiesOf("guild/invite/cancel"), std::vector<std::string>({R"({"guildInviteId":"900"})"}));
    EXPECT_EQ(shownGuildButton(), "_communityButtonNode");
    // Taking the invitation back also removes it from the outbox; that is what turns the button
    // back to "invite".
    EXPECT_FALSE(GuildInvitationOutboxDao::getInstance()->containsAccountId(200002));
}

// While an answer is awaited no action asks anything, so no confirmed action can be dropped
// unsent; once the answer is in, the next confirmed one is sent, once.
TEST_F(PrinceDetailGuildTest, ATapWhileAnAnswerIsAwaitedAsksNothingAndTheNextActionIsSent) {
    guild(1);
    // Keeps the answer back until release(), so the test can act for as long as it likes while the
    // request is on its way.
    fixture::HeldReply invited(
        R"({"status":0,"result":{"guildInviteId":"900","userInfo":{"accountId":"200002"}}})");
    server->setHandler("guild/invite/invite", invited.handler());
    server->setReply("guild/invite/cancel", kOk);
    ASSERT_NE(openOthers(true, PrinceDetailLayerParameter::kOpenReasonFriend, R"(,"guildJoined":false)"),
              nullptr);
    layer->onClickedCommunityButton(nullptr, 32);
    frames(10);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->getCurrentPopup()->pressButton(1);
    // From here the server has the request and the screen is waiting for the answer; before this
    // the taps below would test nothing.
    ASSERT_TRUE(pumpUntil([&] { return bodiesOf("guild/invite/invite").size() == 1; }, 5s));
    // The four handlers are called directly, also those whose button is not on show for this
    // player, because each of them must refuse while an answer is due.
    const struct {
        const char* button;
        void (PrinceDetailLayer::*tap)(engine::Ref*, unsigned int);
    } taps[] = {
        {"friend request", &PrinceDetailLayer::onClickedFriendApproachButton},
        {"end of friendship", &PrinceDetailLayer::onClickedFriendDissolveButton},
        {"invitation", &PrinceDetailLayer::onClickedCommunityButton},
        {"withdrawal", &PrinceDetailLayer::onClickedDisinviteButton},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.button);
        (layer->*t.tap)(nullptr, 32);
        frames(10);
        PelmoraPopupBase* shown = layer->getCurrentPopup();
        // The current popup may be null or a closed one; both mean that no question was asked.
        EXPECT_FALSE(shown && shown->isOpen()) << "a confirmation opened while the answer was awaited";
    }
    invited.release();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* shown = layer->getCurrentPopup();
            return shown && shown->isOpen() && !shown->getTexts().empty() &&
                   shown->getTexts().front() == "The invitation was sent.";
        },
        5s));
    frames(10);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->getCurrentPopup()->pressButton(0);
    frames(10);
    layer->onClickedDisinviteButton(nullptr, 32);
    ASSERT_TRUE(acceptAndWaitFor("The invitation was withdrawn."));
    // None of the four taps left a request behind: there is still the one invitation, and the
    // withdrawal sent after it arrives once.
    EXPECT_EQ(bodiesOf("guild/invite/invite").size(), 1u);
    EXPECT_EQ(bodiesOf("guild/invite/cancel"), std::vector<std::string>({R"({"guildInviteId":"900"})"}));
    EXPECT_FALSE(covered());
}

// Once an update notice has kept popup actions, an accept pressed twice in one frame runs its
// action twice; the request still goes once.
TEST_F(PrinceDetailGuildTest, AKeptAcceptPressedTwiceInOneFrameSendsOnce) {
    guild(1);
    server->setReply("guild/invite/invite",
                     R"({"status":0,"result":{"guildInviteId":"900","userInfo":{"accountId":"200002"}}})");
    ASSERT_NE(openOthers(true, PrinceDetailLayerParameter::kOpenReasonFriend, R"(,"guildJoined":false)"),
              nullptr);
    // The switch is shared by all popup buttons. It is turned off again below, before the checks,
    // so that it does not change the popups of later tests.
    PopupButton::set_DoNowDeleteCallBack(true);
    layer->onClickedCommunityButton(nullptr, 32);
    frames(10);
    PelmoraPopupBase* question = layer->getCurrentPopup();
    ASSERT_NE(question, nullptr);
    // Both presses fall into one frame, so the second one meets a popup that has had no time to
    // close. The screen itself has to hold back the second request.
    question->pressButton(1);
    question->pressButton(1);
    frames(30);
    waitIdle();
    PopupButton::set_DoNowDeleteCallBack(false);
    EXPECT_EQ(bodiesOf("guild/invite/invite").size(), 1u);
    EXPECT_FALSE(covered());
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* shown = layer->getCurrentPopup();
            return shown && shown->isOpen() && !shown->getTexts().empty() &&
                   shown->getTexts().front() == "The invitation was sent.";
        },
        5s));
}

TEST_F(PrinceDetailGuildTest, WithdrawingWithNoInvitationLeftSendsNothing) {
    guild(1, {200002});
    ASSERT_NE(openOthers(true, PrinceDetailLayerParameter::kOpenReasonFriend, R"(,"guildJoined":false)"),
              nullptr);
    ASSERT_EQ(shownGuildButton(), "_disinviteButtonNode");
    // The button on show is now out of date: it was chosen while the invitation was still in the
    // outbox.
    GuildInvitationOutboxDao::getInstance()->resetEntities({}); // withdrawn elsewhere meanwhile
    layer->onClickedDisinviteButton(nullptr, 32);
    frames(10);
    // The question is still asked. The missing invitation is noticed after "OK", where there is no
    // id left to send, and then the cover must not stay up for a request that does not go out.
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->getCurrentPopup()->pressButton(1);
    frames(30);
    waitIdle();
    EXPECT_TRUE(bodiesOf("guild/invite/cancel").empty());
    EXPECT_FALSE(covered());
}

} // namespace

namespace {
// The profile is broken into lines for its label and cut to three: the button shows only when
// the cut changed the text, and a short profile that itself ends in "…" keeps it hidden.
TEST_F(PrinceDetailTest, TheProfileButtonShowsOnlyForACutProfile) {
    // 60 times 21 characters make 1260, far more than three lines of the label can take.
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "A long profile line. ";
    // The ellipsis in UTF-8: one character of three bytes. Its length in bytes is what the check
    // of the ending below counts with.
    const std::string ellipsis = "\xE2\x80\xA6";
    const struct {
        const char* name;
        std::string detail;
        bool button;
        // Three lines are the limit, so "ab", "cd", "ef" stays whole. With "gh" as a fourth line
        // the text is cut to three, and the last letter of the third gives way to the ellipsis:
        // "ef" becomes "e…" and the button appears.
        std::string shown; // empty: not checked
    } cases[] = {{"short", "Short.", false, "Short."},
                 {"short, ending in an ellipsis", "Wait" + ellipsis, false, "Wait" + ellipsis},
                 {"three lines", "ab\ncd\nef", false, "ab\ncd\nef"},
                 {"four lines", "ab\ncd\nef\ngh", true, "ab\ncd\ne" + ellipsis},
                 {"long", longText, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MCard card = MCardDao::selectById(10001);
        card.detail = c.detail;
        MCardDao::updateEntity(card);
        ASSERT_NE(open(0, 1001), nullptr);
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_profileDetailLabel"));
        ASSERT_NE(label, nullptr);
        // 300 wide and with no fixed height. The size is set after the screen has opened, so the
        // profile is cut once more to apply it.
        label->setDimensions(300, 0); // the box the profile is cut to
        layer->refreshProfileView();
        engine::Node* button = layer->getObject("_profileDetailButtonNode");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.button);
        if (!c.shown.empty()) {
            EXPECT_EQ(label->getString(), c.shown);
        }
        if (c.button) {
            const std::string shown = label->getString();
            // Two line breaks mean exactly three lines, whatever words the font fits into each.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2) << shown;
            EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
        }
        close();
    }
}

// The layout's "More" button opens the whole profile above everything on the screen.
TEST_F(PrinceDetailTest, TheProfileButtonOfTheLayoutOpensTheWholeProfile) {
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "A long profile line. ";
    MCard card = MCardDao::selectById(10001);
    card.detail = longText;
    MCardDao::updateEntity(card);
    ASSERT_NE(open(0, 1001), nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_profileButton"));
    ASSERT_NE(button, nullptr);
    // The button is made visible by hand, so the test does not depend on whether the layout's own
    // label size cuts this text.
    layer->setNodeVisible("_profileDetailButtonNode", true);
    // The event is sent through the button and the handler is not called directly, so this covers
    // the link between layout and screen. A wrong name in it would leave the popup missing.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    auto* popup = dynamic_cast<PrinceProfilePopup*>(layer->getChildByName(PrinceProfilePopup::kNodeName));
    ASSERT_NE(popup, nullptr) << "the tap reached no handler";
    // The largest 32-bit number, so no other child of the screen can stand above the popup.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483647);
    // The popup breaks the text into lines of its own.
    std::function<bool(engine::Node*)> holdsWhole = [&](engine::Node* node) {
        // Goes through the popup's nodes until a label holds the text. The line breaks are taken
        // out before the comparison, which works as long as they are added to the text and do not
        // replace its spaces.
        if (auto* text = dynamic_cast<engine::Label*>(node)) {
            std::string shown = text->getString();
            shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
            if (shown == longText) return true;
        }
        for (engine::Node* child : node->getChildren())
            if (holdsWhole(child)) return true;
        return false;
    };
    EXPECT_TRUE(holdsWhole(popup));
}
} // namespace
