// Who speaks a logged line: the player only by the exact placeholder, a withheld name, a
// prince on stage by the name before his title, any card or story character by its exact
// name once blanks are dropped, else an unknown speaker; and the colour tags a line loses.
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Each of these signs takes three bytes in UTF-8, so it is joined to a name as a string; no single
// char could hold it.
constexpr const char* kTitle = "\xEF\xBC\x9A";    // full-width colon
constexpr const char* kWithheld = "\xEF\xBC\x9F"; // full-width question mark
constexpr const char* kWide = "\xE3\x80\x80";     // ideographic blank

// Sets up a small cast whose names overlap on purpose. Cards 102 and 104 are both Bell once the
// title is cut off, which separates a match on stage from an exact one. No card is named plain
// Allen, so that name finds 101 only while he is on stage.
class ScenarioLogPlayGlayScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        card(101, std::string("Allen") + kTitle + "Knight");
        card(102, "Bell");
        card(104, std::string("Bell") + kTitle + "King");
        MStoryMob villager;
        villager.mobId = 501;
        villager.name = "Villager";
        MStoryMobDao::updateEntity(villager);
    }
    // The DAOs are singletons that outlive the fixture, so rows left in them would give later
    // tests speakers they never set up.
    void TearDown() override {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryMobDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void card(std::int64_t id, const std::string& name) {
        MCard c;
        c.cardId = id;
        c.name = name;
        MCardDao::updateEntity(c);
    }
};

TEST_F(ScenarioLogPlayGlayScaleTest, TheSpeakerOfALine) {
    using P = ScenarioLogPrinceNode;
    // Earlier rules win over later ones: the withheld name stays hidden although 101 is on stage,
    // and Bell means 104 while he is there but 102 on an empty stage. Only a prince or a story
    // character gets an id; the other kinds keep 0.
    const struct {
        const char* what;
        std::string speaker;
        std::vector<std::int64_t> onStage;
        P::DispType type;
        std::int64_t id;
    } cases[] = {
        {"no speaker", "", {}, P::NARRATION, 0},
        {"the player", "${USER_NAME}", {101}, P::PLAYER, 0},
        {"the placeholder and more", "${USER_NAME} jr", {}, P::UNKNOWN, 0},
        {"a withheld name", std::string("Allen") + kWithheld, {101}, P::HIDDEN, 0},
        {"a prince on stage by the name before his title", "Allen", {101}, P::PRINCE, 101},
        {"the same prince off stage", "Allen", {}, P::UNKNOWN, 0},
        {"an exact card name", "Bell", {}, P::PRINCE, 102},
        {"the prince on stage before an exact card name", "Bell", {104}, P::PRINCE, 104},
        {"an ASCII blank dropped", "Be ll", {}, P::PRINCE, 102},
        {"an ideographic blank dropped", std::string("Be") + kWide + "ll", {}, P::PRINCE, 102},
        {"a story character on stage", "Villager", {501}, P::MOB, 501},
        {"a story character by name", "Villager", {}, P::MOB, 501},
        {"nobody of that name", "Stranger", {101, 501}, P::UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MStoryText line;
        line.speakerName = c.speaker;
        // A fresh entry for each case, so an id found for one speaker cannot show up under the
        // next.
        ScenarioLogPlayGlayScale::LogEntry entry;
        // The stage list mixes card ids and story character ids: 101 is found among the cards and
        // 501 among the characters.
        ScenarioLogPlayGlayScale::setTalkingCharaInfo(line, c.onStage, entry);
        EXPECT_EQ(entry.dispType, c.type);
        EXPECT_EQ(entry.cardId, c.id);
    }
}

// The closing tag of the first word touches the opening tag of the second. A search that went on
// one character too far after a removal would miss that second tag.
TEST_F(ScenarioLogPlayGlayScaleTest, EveryTagOfALineGoesTwoInARowToo) {
    EXPECT_EQ(testsupport::TestAccess::withoutColourTags<ScenarioLogPlayGlayScale>(
                  "<c1>red</><c2>blue</> and plain"),
              "redblue and plain");
    // A sign that is never closed begins no tag, so the text comes back whole.
    EXPECT_EQ(testsupport::TestAccess::withoutColourTags<ScenarioLogPlayGlayScale>("a < b"), "a < b")
        << "an unclosed sign stays";
}

// Makes account 100001 the current one and names its player Mika, the name that replaces the
// placeholder. The id is given as text to PlatformUtils and as a number in the account row, and
// the two must agree.
class ScenarioLogOpenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        TAccount me;
        me.accountId = 100001;
        me.characterName = "Mika";
        TAccountDao::updateEntity(me);
    }
    void TearDown() override {
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    static MStoryText line(const std::string& speaker, const std::string& text) {
        MStoryText l;
        l.speakerName = speaker;
        l.textString = text;
        return l;
    }
};

// The log keeps only lines with text, with the player's name in both the speaker and the text
// and the colour tags gone.
TEST_F(ScenarioLogOpenTest, LinesWithoutTextAreLeftOutAndThePlayersNameIsFilledIn) {
    ScenarioLogPlayGlayScale* log = ScenarioLogPlayGlayScale::create();
    ASSERT_NE(log, nullptr);
    // Bell's line has no text and is dropped, so four lines give three entries. The line without a
    // speaker stays, because only the text decides. The first text holds the placeholder twice,
    // and both must be replaced.
    log->setLog({line("${USER_NAME}", "${USER_NAME}, it is ${USER_NAME}!"), line("Bell", ""),
                 line("", "<c1>quiet</> now"), line("Hi ${USER_NAME}", "b")},
                {});
    const struct {
        const char* name;
        const char* log;
    } expected[] = {{"Mika", "Mika, it is Mika!"}, {"", "quiet now"}, {"Hi Mika", "b"}};
    // Checked before the loop, which reads both lists by the same index.
    ASSERT_EQ(testsupport::TestAccess::logEntriesOf(*log).size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(testsupport::TestAccess::logEntriesOf(*log)[i].name, expected[i].name);
        EXPECT_EQ(testsupport::TestAccess::logEntriesOf(*log)[i].log, expected[i].log);
    }
}

// A close tells the reader once, however many releases reach the log before it is gone.
TEST_F(ScenarioLogOpenTest, TwoReleasesInOneFrameTellTheReaderOnce) {
    // Declared before the log, so it is destroyed after it; the log is given only a pointer to it.
    struct Reader : ScenarioLogDelegate {
        int told = 0;
        void touchUpLogBtn(ScenarioLogPlayGlayScale*) override { ++told; }
    } reader;
    // This reference keeps the log alive once the first release has taken it off the scene.
    // Without it the second btnEvent could run on a freed object.
    engine::RefPtr<ScenarioLogPlayGlayScale> log(ScenarioLogPlayGlayScale::create());
    ASSERT_NE(log.get(), nullptr);
    log->setScenarioLogDelegate(&reader);
    scene->addChild(log.get());
    log->btnEvent(nullptr, PartsBase::kTouchUpInside);
    log->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(reader.told, 1);
    // The same release that tells the reader also takes the log off its parent.
    EXPECT_EQ(log->getParent(), nullptr);
}

} // namespace
