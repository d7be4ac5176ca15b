// The tutorial's name screen against the fixture server: which names it refuses, the one
// request it sends however often OK is pressed, what the reply stores, and the account
// that has sent its names already.
#include "Classes/pelmora/Scene/tutorial/TutorialRegistNameLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
constexpr const char* kLayout = "ccbi/scene/tutorial/TutorialRegistNameLayer";
constexpr const char* kPath = "tutorial/exec/registNickname";

// The check is called directly through TestAccess, with no screen open. Ten characters pass and
// eleven get 02242. The last name is 30 bytes long, so a check that counted bytes instead of
// characters would refuse it.
TEST(TutorialRegistNameCheck, NamesAreRefusedEmptyBlankOrTooLong) {
    struct Case {
        const char* name;
        const char* refusal;
    };
    const Case cases[] = {
        {"", "02240"},
        {"   ", "02241"},
        {"Alto", ""},
        {"abcdefghij", ""},
        {"abcdefghijk", "02242"},
        {"\xE7\x8E\x8B\xE5\xAD\x90\xE7\x8E\x8B\xE5\xAD\x90\xE7\x8E\x8B\xE5\xAD\x90\xE7\x8E\x8B\xE5\xAD\x90"
         "\xE7\x8E\x8B"
         "\xE5\xAD\x90",
         ""}, // ten characters of three bytes each: counted as ten
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::nameRefusalOf<TutorialRegistNameLayer>(c.name), c.refusal)
            << c.name;
}

class TutorialRegistNameLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The account is rebuilt with only its id set, so a name stored by an earlier test can't pass
    // for one stored here. The default reply accepts the names, and its nextTutorial of 2 is the
    // value expected later in the account's tutorial field.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TAccountDao::destroyInstance();
        TAccount me;
        me.accountId = 100001;
        TAccountDao::updateEntity(me);
        server->setReply(kPath, R"({"status":0,"result":{"nextTutorial":2}})");
    }
    // ConfigTutorialInfo keeps the mark that the names were sent, and it outlives the screen.
    // Without this reset the next test's screen would start as already registered and move on
    // without sending.
    void TearDown() override {
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        TAccountDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // Counts only the requests to the name path, so other traffic from opening a screen doesn't
    // disturb the tests. Each comparison adds 0 or 1.
    int sentNames() {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == kPath;
        return n;
    }
    // Opens the screen and fills both fields as a player would, without pressing OK. The fields
    // are found by their node names, so renaming them in the layout means changing them here too.
    // Returns null if the screen didn't open, which the callers assert on.
    TutorialRegistNameLayer* open(const char* nickname, const char* characterName) {
        auto* screen = openScreen<TutorialRegistNameLayer>(kLayout);
        if (!screen) return nullptr;
        dynamic_cast<engine::EditBox*>(screen->getChildByName("_nicknameField"))->setText(nickname);
        dynamic_cast<engine::EditBox*>(screen->getChildByName("_characterNameField"))->setText(characterName);
        return screen;
    }
};

TEST_F(TutorialRegistNameLayerTest, TheNamesGoOnceAndTheReplyStoresThem) {
    TutorialRegistNameLayer* screen = open("Alto", "Mia");
    ASSERT_NE(screen, nullptr);
    screen->onClickedOkButton(nullptr, 32);
    screen->onClickedOkButton(nullptr, 32); // a second press while the first is out
    // The scene change is the sign that the reply has been handled, so the count and the stored
    // account are read only after it.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(sentNames(), 1);
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(lastBody(), R"({"characterName":"Mia","nickname":"Alto"})");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TUTORIAL_BASE});
    const TAccount& me = TAccountDao::selectById(100001);
    EXPECT_EQ(me.nickname, "Alto");
    EXPECT_EQ(me.characterName, "Mia");
    EXPECT_EQ(me.tutorial, 2);
    EXPECT_TRUE(ConfigTutorialInfo::getInstance()->isAlreadyRegist());

    // Back on the screen in the same run: nothing is sent again.
    screen->removeFromParent();
    // Emptied so that the next wait sees only a scene change made by the second visit.
    manager->types.clear();
    TutorialRegistNameLayer* again = open("Other", "Name");
    ASSERT_NE(again, nullptr);
    // No button has been pressed yet: the reopened screen has to move on by itself. The press
    // after it must then add neither a request nor a second scene change.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 2s));
    again->onClickedOkButton(nullptr, 32);
    waitIdle();
    EXPECT_EQ(sentNames(), 1);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TUTORIAL_BASE});
}

// The texture is given to no node, so nothing but the cache keeps it. Opening the screen must be
// enough to make its key find nothing.
TEST_F(TutorialRegistNameLayerTest, EnteringDropsThePicturesOnlyTheCachesHold) {
    engine::Image image;
    const unsigned char pixel[] = {1, 2, 3, 255};
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    ASSERT_NE(cache->addImage(&image, "tutorial/opening.png"), nullptr);
    ASSERT_NE(open("Alto", "Mia"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("tutorial/opening.png"), nullptr);
}

TEST_F(TutorialRegistNameLayerTest, RefusedNamesStayOnTheScreen) {
    struct Case {
        const char* nickname;
        const char* characterName;
        const char* reply; // null: refused before sending
    };
    const Case cases[] = {
        {"", "Mia", nullptr},
        {"Alto", "  ", nullptr},
        {"Alto", "Mia", R"({"status":17})"}, // the server's NG word
        {"Alto", "Mia", R"({"status":2})"},
    };
    // The cases share one fixture, so the requests and scene changes of the previous round are
    // cleared first. A reply is set only for names that get as far as the server.
    for (const Case& c : cases) {
        server->clearRequests();
        manager->types.clear();
        if (c.reply) server->setReply(kPath, c.reply);
        TutorialRegistNameLayer* screen = open(c.nickname, c.characterName);
        ASSERT_NE(screen, nullptr);
        screen->onClickedOkButton(nullptr, 32);
        // A name refused on the screen sends nothing, so there is no sending to wait out. For the
        // others, the end of sending shows that the refusal has arrived.
        if (c.reply) {
            ASSERT_TRUE(pumpUntil([&] { return !screen->isSending(); }, 5s));
        }
        waitIdle();
        EXPECT_EQ(sentNames(), c.reply ? 1 : 0) << c.nickname << "/" << c.characterName;
        EXPECT_TRUE(manager->types.empty());
        // This also protects the next round: with the mark set, its screen would leave without
        // sending anything.
        EXPECT_FALSE(ConfigTutorialInfo::getInstance()->isAlreadyRegist());
        EXPECT_EQ(TAccountDao::selectById(100001).nickname, "");
        screen->removeFromParent();
    }
}

} // namespace
