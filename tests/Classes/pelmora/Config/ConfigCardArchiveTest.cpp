// The archive look-ups end to end: the release list and the voice unlocks as replies leave
// them, and the voice request's body.
#include <string>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Lets a test name a voice type by the same number the reply uses as its JSON key, so voice(3)
// looks up the entry "3".
CardVoiceType voice(int n) {
    return static_cast<CardVoiceType>(n);
}

class ConfigCardArchiveTest : public GameRequestTest {
protected:
    // The listener is a member of this fixture, so the singleton has to drop its pointer before
    // the fixture goes away. Destroying the instance then empties the release list, so the next
    // test starts without one. The base teardown runs last.
    void TearDown() override {
        ConfigCardReleaseInfo::getInstance()->setDelegate(nullptr);
        ConfigCardReleaseInfo::destroyInstance();
        if (archive) archive->release();
        GameRequestTest::TearDown();
    }
    // Sets the reply, sends the request and waits until it is handled, so the caller can check the
    // list on its next line. It returns void because ASSERT_TRUE needs that.
    void release(const char* reply) {
        server->setReply("card/archive/getNonReleaseList", reply);
        ConfigCardReleaseInfo* info = ConfigCardReleaseInfo::getInstance();
        info->setDelegate(&listener);
        ASSERT_TRUE(info->request());
        waitIdle();
    }
    // Null until a test creates one; the reference from new is given back in TearDown.
    ConfigCardArchiveInfo* archive = nullptr;
    Listener listener;
};

// The list names the cards that are not released, so isReleased is false for a listed id and true
// for every other. The strings "100", "200x" and "abc" are read as 100, 200 and 0.
TEST_F(ConfigCardArchiveTest, TheReleaseListIsReplacedOnlyByARepliedResult) {
    ConfigCardReleaseInfo* info = ConfigCardReleaseInfo::getInstance();
    EXPECT_TRUE(info->isReleased(100)); // before any reply
    release(R"({"status":0,"result":["100","200x","abc"]})");
    EXPECT_EQ(lastBody(), "{}");
    EXPECT_FALSE(info->isReleased(100));
    EXPECT_FALSE(info->isReleased(200)); // leading digits
    EXPECT_FALSE(info->isReleased(0));   // no digits
    EXPECT_TRUE(info->isReleased(300));
    release(R"({"status":0})");
    EXPECT_FALSE(info->isReleased(100)); // no "result": the list stays
    for (const char* malformed :
         {R"({"status":0,"result":null})", R"({"status":0,"result":"100"})", R"({"status":0,"result":{}})"}) {
        release(malformed);
        EXPECT_FALSE(info->isReleased(100)) << malformed << ": a list of another type keeps the list";
    }
    // An empty array is still a list, so unlike the replies above it replaces the old one and 100
    // counts as released again.
    release(R"({"status":0,"result":[]})");
    EXPECT_TRUE(info->isReleased(100));
}

// One archive object takes four replies in a row, and each step relies on the entries the earlier
// ones left.
TEST_F(ConfigCardArchiveTest, VoiceUnlocksAccumulatePerCardAndTypeAcrossReplies) {
    archive = new ConfigCardArchiveInfo();
    archive->setDelegate(&listener);
    // The first id does not fit in 32 bits, so it is found again only if it is read whole. Card 8
    // was not asked for but its entry is stored too, and the later steps check it.
    server->setReply("card/archive/info",
                     R"({"status":0,"result":[{"cardId":7000000001,"voiceEnableMap":{"3":true,"5":false}},)"
                     R"({"cardId":8,"voiceEnableMap":{"3":true}}]})");
    ASSERT_TRUE(archive->requestEnableMap(7000000001LL, false));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"cardId":"7000000001","isCard":"false"})"); // both as strings
    EXPECT_TRUE(archive->isEnableVoiceType(7000000001LL, voice(3)));
    EXPECT_FALSE(archive->isEnableVoiceType(7000000001LL, voice(5)));
    // A type missing from a known card's map and a card missing from the reply both read as
    // locked.
    EXPECT_FALSE(archive->isEnableVoiceType(7000000001LL, voice(4)));
    EXPECT_FALSE(archive->isEnableVoiceType(9, voice(3)));

    server->setReply("card/archive/info",
                     R"({"status":0,"result":[{"cardId":7000000001,"voiceEnableMap":{"3":false}}]})");
    ASSERT_TRUE(archive->requestEnableMap(7000000001LL, true));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"cardId":"7000000001","isCard":"true"})");
    EXPECT_FALSE(archive->isEnableVoiceType(7000000001LL, voice(3))); // turned off
    EXPECT_TRUE(archive->isEnableVoiceType(8, voice(3)));             // another card's entries stay

    // The body would lock type 3 of card 8, so the check below fails if the result is read in
    // spite of the non-zero status.
    server->setReply("card/archive/info",
                     R"({"status":4,"result":[{"cardId":8,"voiceEnableMap":{"3":false}}]})");
    ASSERT_TRUE(archive->requestEnableMap(8, true));
    waitIdle();
    EXPECT_TRUE(archive->isEnableVoiceType(8, voice(3))); // a failed reply changes nothing

    // Voice-type keys past the int range are refused, not cut to a real type (4294967299 to 3).
    server->setReply("card/archive/info",
                     R"({"status":0,"result":[{"cardId":9,"voiceEnableMap":{"4294967299":true,)"
                     R"("-4294967291":true,"6":true}}]})");
    ASSERT_TRUE(archive->requestEnableMap(9, true));
    waitIdle();
    EXPECT_FALSE(archive->isEnableVoiceType(9, voice(3)));
    // -4294967291 plus 2^32 is 5, so a key cut to 32 bits would unlock type 5.
    EXPECT_FALSE(archive->isEnableVoiceType(9, voice(5)));
    EXPECT_TRUE(archive->isEnableVoiceType(9, voice(6))) << "the keys in range are read";
}

} // namespace
