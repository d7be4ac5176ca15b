// A prince form's row of the story archive: how far its stories are read (ordinary stories,
// the walk over secret ones, an evolved twinkle form's sun or moon secret), and a form not met:
// its text, and a secret form's picture hidden.
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/archive/story/StoryArchivePartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

using namespace storyarchivetest;
constexpr int kNone = -1; // no status row

class PrinceMainStoryCellTest : public StoryArchivePartsFixture {
protected:
    // The base class adds the resources path first, then the folder with the test's own language
    // lines is added. The parser is dropped last, so its next use starts anew instead of keeping
    // lines loaded earlier.
    void SetUp() override {
        StoryArchivePartsFixture::SetUp();
        auto* files = engine::FileUtils::getInstance();
        texts.write(testsupport::kLanguageFile,
                    "01752=[all read]\n01753=[waiting]\n01754=[neither]\n10477=[not met]\n10478=[ not met]\n"
                    "00321=[base]\n00322=[sun]\n00323=[moon]\n");
        files->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
    }
    // The parser goes here as well, or the bracketed texts would stay loaded for whichever test
    // runs next in the process.
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        StoryArchivePartsFixture::TearDown();
    }
    // The card's story number seq of the given sub type, its story `storyId` at that status.
    static void cardStory(std::int64_t cardId, int seq, int subType, std::int64_t storyId, int playStatus) {
        MCardStory s;
        s.cardId = cardId;
        s.cardStorySeqNo = seq;
        s.cardStorySubType = subType;
        s.cardStoryTypeParam = storyId;
        MCardStoryDao::updateEntity(s);
        // With kNone the story still gets its MCardStory row and lacks just the status, which the
        // cases below tell apart from status 0, unread.
        if (playStatus != kNone) status(storyId, playStatus);
    }
    // Gives null when the cell cannot be created, so callers assert on the result before using it.
    // The card and its stories must already be in the tables, since setData is called here.
    PrinceMainStoryCell* shown(std::int64_t cardId) {
        auto* cell = PrinceMainStoryCell::createFromFile();
        if (cell) {
            scene->addChild(cell);
            cell->setData(static_cast<long>(cardId));
        }
        return cell;
    }
    testsupport::TempDir texts{"prince-main-story-texts"};
};

TEST_F(PrinceMainStoryCellTest, TheReadingProgressOfAMetPrince) {
    struct Story {
        int subType;
        int playStatus;
    };
    // The seq number is the position in the list, starting at 1. In {0,2}, {3,2}, {0,0} the secret
    // story at seq 2 is read, so the unread one at seq 3 is left out and the text is [all read].
    // In {0,0}, {3,1} the secret story is merely opened, so the unread one at seq 1 counts and
    // gives [waiting].
    struct Case {
        const char* what;
        std::vector<Story> stories;
        const char* text;
    } cases[] = {
        {"no stories", {}, "[all read]"},
        {"every ordinary story read", {{0, 2}, {1, 2}}, "[all read]"},
        {"one unread", {{0, 2}, {0, 0}}, "[waiting]"},
        {"one without a status, none unread", {{0, 2}, {0, kNone}}, "[neither]"},
        {"an unread story after the cleared secret one does not count",
         {{0, 2}, {3, 2}, {0, 0}},
         "[all read]"},
        {"a secret story not read: the unread before it count", {{0, 0}, {3, 1}}, "[waiting]"},
        {"a secret story opened, nothing unread", {{0, 2}, {3, 1}}, "[neither]"},
    };
    archivetest::card(10001);
    // Set once for all cases, since the loop drops the story and status tables but not the record
    // of met princes.
    archivetest::met(10001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases reuse seq numbers and story ids from 7001 up, so rows left from a longer case
        // would count in a shorter one.
        MCardStoryDao::destroyInstance();
        TStoryStatusDao::destroyInstance();
        int seq = 0;
        for (const Story& s : c.stories)
            ++seq, cardStory(10001, seq, s.subType, 7000 + seq, s.playStatus);
        PrinceMainStoryCell* cell = shown(10001);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsMeet());
        EXPECT_EQ(cell->getText("_txt_StoryStatus"), c.text);
        EXPECT_TRUE(cell->getNodeVisible("_txt_StoryStatus"));
        EXPECT_FALSE(cell->getNodeVisible("_txt_ReleaseStatus"));
    }
}

TEST_F(PrinceMainStoryCellTest, ASunFormWhoseTwinkleFormHoldsTheSunSecretWaitsForIt) {
    // 20000 grows into its sun form 20001, and 20001 only into its twinkle form 20005.
    archivetest::evolution(20000, CharacterType::Sun, 20001);
    archivetest::evolution(20001, CharacterType::Twinkle, 20005);
    // Just the sun form gets a card row and is met; 20005 is known here through its evolution row
    // and its stories.
    archivetest::card(20001);
    archivetest::met(20001);
    struct Case {
        const char* what;
        int ownSecret;  // playStatus of 20001's secret story
        int sunSecret;  // of 20005's sun secret (sub type 4)
        // Set against the sun secret's status in the first two cases: sun 0 with moon 2 must wait,
        // sun 2 with moon 0 must not. Taking the moon secret by mistake would swap the two texts.
        int moonSecret; // of 20005's moon secret (sub type 5): not the sun form's
        const char* text;
    } cases[] = {
        {"its sun secret unread", 2, 0, 2, "[waiting]"},
        {"its sun secret read and its own secret read", 2, 2, 0, "[all read]"},
        {"its sun secret read, its own secret opened", 1, 2, 0, "[neither]"},
        {"no sun secret: as its own stories", 2, kNone, 0, "[neither]"},
    };
    // In the kNone case the sun secret's story row is still written and only its status is
    // missing; the text is then [neither], although the form's own secret is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCardStoryDao::destroyInstance();
        TStoryStatusDao::destroyInstance();
        cardStory(20001, 1, 3, 8001, c.ownSecret);
        // The moon secret gets the lower seq number, so picking the first secret of 20005 instead
        // of going by sub type would find the wrong one.
        cardStory(20005, 1, 5, 8051, c.moonSecret);
        cardStory(20005, 2, 4, 8052, c.sunSecret);
        PrinceMainStoryCell* cell = shown(20001);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getText("_txt_StoryStatus"), c.text);
        EXPECT_EQ(cell->getText("_txt_evolveStatus"), "[sun]");
    }
}

TEST_F(PrinceMainStoryCellTest, AFormNotMetSaysSoAndASecretFormHidesItsPicture) {
    archivetest::card(10001);
    archivetest::card(10002, 3, 2); // a secret form
    archivetest::evolution(10001, CharacterType::Moon, 10002);
    struct Case {
        std::int64_t cardId;
        const char* text;
        bool secret;
    } cases[] = {{10001, "[not met]", false}, {10002, "[moon][ not met]", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        PrinceMainStoryCell* cell = shown(c.cardId);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->IsMeet());
        EXPECT_EQ(cell->getText("_txt_ReleaseStatus"), c.text);
        EXPECT_TRUE(cell->getNodeVisible("_txt_ReleaseStatus"));
        EXPECT_FALSE(cell->getNodeVisible("_txt_StoryStatus"));
        // The secret node and the prince's picture exclude each other, so both are checked for
        // each form.
        EXPECT_EQ(cell->getNodeVisible("node_secret"), c.secret);
        EXPECT_EQ(cell->getNodeVisible("_img_prince"), !c.secret);
    }
}

} // namespace
