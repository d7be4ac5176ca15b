// The lock request end to end: its body, an owner told of the reply and of an error, the
// object that lives until answered though nobody holds it; and the short detail popup's
// lock button, which turns the player's row and sends the new state at each tap.
#include "Classes/pelmora/Config/ConfigPrinceProtection.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Drives the lock request against a scripted server, first directly and then through the lock
// button of a popup in a running scene. A tap writes the card row at once and sends the new state;
// the answer then either leaves the row or puts the previous state back. Tests therefore read the
// row before waitIdle() for the immediate write and after it for the final outcome. The card
// tables are shared by the popup, the request and the tests, so they are emptied on both sides of
// a test.
class ConfigPrinceProtectionTest : public GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = std::string(src ? src : ".") + "/";
        // The popup's layout and images are looked up through these paths, so they are set before
        // a test creates one. Without the environment variable the root is the working directory.
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "resources/", root + "tests/fixtures/Classes/parts/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        clearTables();
        // The master row for card 10010, the id that card() gives to the player's cards.
        MCard prince;
        prince.cardId = 10010;
        prince.deckAssignType = 1;
        MCardDao::updateEntity(prince);
    }
    void TearDown() override {
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        // One turn of the main loop runs after the popups are detached and before the tables and
        // the engine they use are taken down.
        engine::Director::getInstance()->mainLoop();
        clearTables();
        GameRequestTest::TearDown();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    static void clearTables() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static TUserCard card(std::int64_t userCardId, int protectionExists) {
        TUserCard c;
        c.userCardId = userCardId;
        c.accountId = 100001;
        c.cardId = 10010;
        // The cast lets a test store a state other than 0 and 1, such as the 2 used below.
        c.protectionExists = static_cast<CardProtectionExists>(protectionExists);
        return c;
    }
    PrinceSimpleDetailPopup* show(const TUserCard& shown) {
        PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(shown);
        // The scene holds the popup from here on, so removeFromParent() is how a test closes it. A
        // popup that could not be created is returned as null for the caller to check.
        if (popup) engine::Director::getInstance()->getRunningScene()->addChild(popup);
        return popup;
    }
};

TEST_F(ConfigPrinceProtectionTest, SentWithNobodyHoldingItAndTheOwnerHearsTheEnd) {
    server->setReply("card/detail/protect", R"({"status":0,"result":{}})");
    ASSERT_TRUE(ConfigPrinceProtection::create()->request(5000000001LL, 1));
    // Clearing the pool drops the reference create() left there. From here only the request's own
    // hold keeps it alive until the answer.
    engine::AutoreleasePool::getInstance()->clear(); // the sender let go at once
    waitIdle();
    EXPECT_EQ(lastApiPath(), "card/detail/protect");
    // The id is sent as text and the state as a number. 5000000001 does not fit in 32 bits, so a
    // narrowed id would show up here.
    EXPECT_EQ(lastBody(), R"({"protectionState":1,"userCardId":"5000000001"})");

    const struct {
        const char* reply;
        const char* event;
    } cases[] = {{R"({"status":0,"result":{}})", "end card/detail/protect"},
                 {R"({"status":2,"result":{}})", "error card/detail/protect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server->setReply("card/detail/protect", c.reply);
        // Declared before the request and alive past waitIdle(), because the delegate is called
        // when the answer arrives. The request pointer is not used again once the pool is cleared.
        Listener owner;
        ConfigPrinceProtection* request = ConfigPrinceProtection::create();
        request->setDelegate(&owner);
        ASSERT_TRUE(request->request(5000000002LL, 0));
        engine::AutoreleasePool::getInstance()->clear();
        waitIdle();
        EXPECT_EQ(lastBody(), R"({"protectionState":0,"userCardId":"5000000002"})");
        EXPECT_EQ(owner.events, (std::vector<std::string>{c.event}));
    }
    // Every object has gone once answered: the leak check at exit sees none.
}

TEST_F(ConfigPrinceProtectionTest, EachTapOfTheLockTurnsTheRowAndSendsTheNewState) {
    server->setReply("card/detail/protect", R"({"status":0,"result":{}})");
    const struct {
        int before;
        int after;
        const char* image;
    } cases[] = {{1, 0, PrinceSimpleDetailPopup::kUnlockedImage},
                 {0, 1, PrinceSimpleDetailPopup::kLockedImage},
                 {2, 2, PrinceSimpleDetailPopup::kUnlockedImage}}; // another state is sent as it is
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        TUserCardDao::updateEntity(card(5000000001LL, c.before));
        PrinceSimpleDetailPopup* popup = show(TUserCardDao::selectById(5000000001LL));
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent("btn_lock");
        // Read before waitIdle(), so this is the tap's own write and not an effect of the answer.
        EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, c.after); // at once
        waitIdle();
        EXPECT_EQ(lastBody(),
                  R"({"protectionState":)" + std::to_string(c.after) + R"(,"userCardId":"5000000001"})");
        auto* image = dynamic_cast<engine::Sprite*>(popup->getObject("_lockButtonImage"));
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->getTexture(), nullptr);
        // The image follows the new state: 1 to 0 shows the unlocked one, 0 to 1 the locked one.
        // State 2 stays 2 and shows the unlocked one.
        EXPECT_NE(image->getTexture()->getPath().find(c.image), std::string::npos);
        popup->removeFromParent();
    }
    // The lock takes no page-move flag: a second tap turns it back.
    TUserCardDao::updateEntity(card(5000000001LL, 0));
    PrinceSimpleDetailPopup* popup = show(TUserCardDao::selectById(5000000001LL));
    ASSERT_NE(popup, nullptr);
    popup->invokeButtonEvent("btn_lock");
    waitIdle();
    popup->invokeButtonEvent("btn_lock");
    waitIdle();
    EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, 0);
    // Three taps in the loop and two on the last popup make five requests; no tap was swallowed.
    EXPECT_EQ(server->apiPaths().size(), 5u);
}

// A lock the server did not take is put back, unless a later tap wrote its own state.
TEST_F(ConfigPrinceProtectionTest, AFailedOrRefusedLockGoesBackToThePreviousState) {
    // The row starts at 0 and the tap writes 1. Status 0 leaves the 1, while status 12 and status
    // 2 both bring back the 0.
    const struct {
        const char* what;
        const char* reply;
        int after;
    } cases[] = {{"taken", R"({"status":0,"result":{}})", 1},
                 {"refused with a result code", R"({"status":12,"result":{}})", 0},
                 {"failed", R"({"status":2,"result":{}})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("card/detail/protect", c.reply);
        TUserCardDao::updateEntity(card(5000000001LL, 0));
        PrinceSimpleDetailPopup* popup = show(TUserCardDao::selectById(5000000001LL));
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent("btn_lock");
        EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, 1) << "at once";
        // With the popup gone, putting the row back has to be the work of the request, not of the
        // screen that sent it.
        popup->removeFromParent(); // closed before the answer
        waitIdle();
        EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, c.after);
    }
    server->setReply("card/detail/protect", R"({"status":2,"result":{}})");
    TUserCardDao::updateEntity(card(5000000001LL, 0));
    // The third argument is the state to go back to: 1 is sent, and a failure would restore 0. The
    // row holds 2 by the time the answer comes, no longer the 1 that was sent, so it is left
    // alone.
    ASSERT_TRUE(ConfigPrinceProtection::create()->request(5000000001LL, 1, 0));
    TUserCardDao::updateEntity(card(5000000001LL, 2)); // written by something later
    waitIdle();
    EXPECT_EQ(TUserCardDao::selectById(5000000001LL).protectionExists, 2);
}

TEST_F(ConfigPrinceProtectionTest, ACardThatIsNotThePlayersIsNeitherWrittenNorSent) {
    // The card is handed to the popup but never stored, so a tap that wrote without looking for
    // the player's row would create one, and countAll() would be 1.
    TUserCard lent = card(5000000099LL, 0); // a supporter's prince: no row of the player
    lent.accountId = 200002;
    PrinceSimpleDetailPopup* popup = show(lent);
    ASSERT_NE(popup, nullptr);
    popup->invokeButtonEvent("btn_lock");
    waitIdle();
    EXPECT_FALSE(TUserCardDao::isById(5000000099LL));
    EXPECT_EQ(TUserCardDao::countAll(), 0);
    EXPECT_TRUE(server->apiPaths().empty());
}

} // namespace
