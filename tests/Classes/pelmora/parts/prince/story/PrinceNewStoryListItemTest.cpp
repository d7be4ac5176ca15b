// A prince of the new-story list from its layout: the voice actor line and the place of the
// info below it, the past-stories button, a secret or sweet story's own marks, the level
// notice that names an evolution before the last story, and the buttons' reports.
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::int64_t kCard = 200;
constexpr std::int64_t kUserCard = 20;

// Takes the place of the list and notes what the row reports, in order. Only the id is copied out
// of the story row, so nothing refers to it after the call.
class Recorder : public PrinceNewStoryListItemDelegate {
public:
    void showStoryPast(long userCardId) override { past.push_back(userCardId); }
    void readStory(const CellQuestStory& row) override { read.push_back(row.storyId); }
    std::vector<long> past;
    std::vector<std::int64_t> read;
};

// Keeps one row in the scene together with its card. Tests write stories and evolutions, then call
// applyData, which looks them up again. A change in the stores shows only after another applyData.
class PrinceNewStoryListItemTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        // The bracketed texts stand for the last-story notice and the evolution notice, so a test
        // can tell which was chosen.
        texts.write(testsupport::kLanguageFile, "10507=[last story]\n10518=[evolve]\n");
        engine::FileUtils::getInstance()->addSearchPath(texts.path() + "/", true);
        CCINIParserManager::destroyInstance();
        // The row is handed a plain pointer to the recorder, which as a fixture member is still
        // there throughout the test body and TearDown.
        item = PrinceNewStoryListItem::createNode(&recorder);
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        MCard card;
        card.cardId = kCard;
        card.name = "Prince";
        // Level 50 is the card's highest, the level at which the evolution notice is expected
        // below.
        card.maxCardLevel = 50;
        MCardDao::updateEntity(card);
        owned(10);
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        PrincePartsFixture::TearDown();
    }
    // Replaces the record of the same owned card, so calling it again changes the level. Other
    // fields, the sun and moon points among them, go back to their defaults.
    static void owned(int level) {
        TUserCard c;
        c.userCardId = kUserCard;
        c.cardId = kCard;
        c.cardLevel = level;
        TUserCardDao::updateEntity(c);
    }
    // The subtype makes a story ordinary, secret or sweet. In the level notice test param is the
    // level at which the story opens.
    static void story(int seq, int subType = 0, int param = 0) {
        MCardStory s;
        s.cardId = kCard;
        s.cardStorySeqNo = seq;
        s.cardStoryTotalSeqNo = seq;
        s.cardStorySubType = subType;
        s.param = param;
        MCardStoryDao::updateEntity(s);
    }
    // Fills in ids and numbers only. The subtype is not part of it, so the item has to find it in
    // the card story record through card and episode number.
    static CellQuestStory row(int seq, int total = 1) {
        CellQuestStory r;
        r.storyId = 7000 + seq;
        r.cardId = kCard;
        r.userCardId = kUserCard;
        r.cardStorySeqNo = seq;
        r.rootOrTotalSeqNo = total;
        return r;
    }

    testsupport::TempDir texts{"new-story-item"};
    Recorder recorder;
    PrinceNewStoryListItem* item = nullptr;
};

TEST_F(PrinceNewStoryListItemTest, TheInfoSitsLowerWithoutAVoiceActorAndNeverDrifts) {
    story(1);
    // Read before the first applyData, because that call already moves the node.
    const float layoutY = item->getNodePositionY("nodeInfo");
    item->applyData(row(1));
    EXPECT_FALSE(item->getNodeVisible("labelCv"));
    EXPECT_FLOAT_EQ(item->getNodePositionY("nodeInfo"), layoutY - 5);
    // A second fill must not lower the node by another 5. Rows in a list are filled again and
    // again, and a step relative to the current place would add up.
    item->applyData(row(1));
    EXPECT_FLOAT_EQ(item->getNodePositionY("nodeInfo"), layoutY - 5) << "moved from the layout's place, once";

    MCv cv;
    cv.cvId = 3;
    cv.cvName = "Voice";
    MCvDao::updateEntity(cv);
    // Joins voice actor 3 to the card. Without this record the actor's name alone would not be
    // found for the prince.
    MCvInside inside;
    inside.cvId = 3;
    inside.cardId = kCard;
    MCvInsideDao::updateEntity(inside);
    item->applyData(row(1));
    EXPECT_TRUE(item->getNodeVisible("labelCv"));
    EXPECT_EQ(item->getText("labelCv"), "CV:Voice");
    // Once there is a voice actor, the info returns to its place in the layout, which shows that
    // the lower place is not kept from the earlier fills.
    EXPECT_FLOAT_EQ(item->getNodePositionY("nodeInfo"), layoutY);
}

// The total opens the past-stories button and the subtype picks the mark: 3 is secret, 4 and 5 are
// sweet.
TEST_F(PrinceNewStoryListItemTest,
       PastStoriesOpenFromTheSecondEpisodeAndSecretOrSweetStoriesShowTheirOwnMark) {
    struct Case {
        const char* what;
        int subType;
        int total;
        bool past, secret, sweet;
    };
    const Case cases[] = {
        {"the first episode", 0, 1, false, false, false},
        {"a later episode", 0, 3, true, false, false},
        {"a secret story", 3, 2, true, true, false},
        {"a sweet story", 4, 2, true, false, true},
        {"a sweet story of the other side", 5, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes episode 1 anew with its own subtype, so the store is emptied first.
        MCardStoryDao::destroyInstance();
        story(1, c.subType);
        item->applyData(row(1, c.total));
        EXPECT_EQ(item->getBtnEnable("buttonStoryPast"), c.past);
        EXPECT_EQ(item->getNodeVisible("nodeSecret"), c.secret);
        EXPECT_EQ(item->getNodeVisible("nodeSweet"), c.sweet);
        // A secret or sweet mark replaces the form, the balance and the level notice, so none of
        // them may show beside it.
        if (c.secret || c.sweet) {
            EXPECT_FALSE(item->getNodeVisible("nodeCharacterType"));
            EXPECT_FALSE(item->getNodeVisible("nodeBalance"));
            EXPECT_FALSE(item->getNodeVisible("balloonNotice"));
        }
        EXPECT_TRUE(item->getNodeVisible("iconNew"));
    }
}

TEST_F(PrinceNewStoryListItemTest, TheLevelNoticeNamesTheEvolutionBeforeTheLastStory) {
    // The card evolves further and is itself an evolution, with a last story at level 40.
    MCardEvolution onward;
    onward.cardId = kCard;
    // This record leads away from the card, so it can still evolve. The one below leads to it,
    // which makes the card an evolution that has a last story.
    onward.evoAfterCardId = kCard + 1;
    onward.characterType = CharacterType::Sun;
    MCardEvolutionDao::updateEntity(onward);
    MCardEvolution from;
    from.cardId = kCard - 1;
    from.evoAfterCardId = kCard;
    from.characterType = CharacterType::Sun;
    MCardEvolutionDao::updateEntity(from);
    story(1);
    // Episode 2 is the last story and opens at level 40. The row shown is episode 1, so the notice
    // points to something ahead of it.
    story(2, 0, 40);
    struct Case {
        int level;
        const char* notice; // null for none
    };
    // Level 10 reaches neither limit. Level 40 reaches the last story, and level 50 is the card's
    // highest, where the evolution is named although the last story's level is passed too.
    const Case cases[] = {{10, nullptr}, {40, "[last story]"}, {50, "[evolve]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        owned(c.level);
        item->applyData(row(1));
        EXPECT_EQ(item->getNodeVisible("balloonNotice"), c.notice != nullptr);
        if (c.notice) {
            // The notice text may belong to a balloon that is a part of its own or to the item
            // itself, so it is read from whichever holds it.
            auto* balloon = dynamic_cast<PartsBase*>(item->getObject("balloonNotice"));
            EXPECT_EQ(balloon ? balloon->getText("txt_effect") : item->getText("txt_effect"), c.notice);
        }
    }
}

TEST_F(PrinceNewStoryListItemTest, TheButtonsReportTheRowToTheList) {
    story(1);
    item->applyData(row(1, 2));
    // The sender is null, so the handler has to act on the event and on the row it was filled
    // with.
    item->onClickButtonRead(nullptr, PartsBase::kTouchUpInside);
    item->onClickButtonStoryPast(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(recorder.read, (std::vector<std::int64_t>{7001}));
    EXPECT_EQ(recorder.past, (std::vector<long>{kUserCard}));
    // Without a delegate a click has to do nothing, and the recorder still holds its single entry.
    item->setDelegate(nullptr);
    item->onClickButtonRead(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(recorder.read.size(), 1u);
}

} // namespace

namespace {

// An evolved card (so its last story can be told) with three episodes and a secret story.
class PrinceStoryCellMarksTest : public PrinceNewStoryListItemTest {
protected:
    // Writes its own texts after the base SetUp, then drops the parser once more because building
    // the row may already have read the earlier ones.
    void SetUp() override {
        PrinceNewStoryListItemTest::SetUp();
        texts.write(testsupport::kLanguageFile, "10512=[secret]\n10513=[final]\n10514=[episode %d]\n");
        CCINIParserManager::destroyInstance();
    }
    // Makes kCard the result of an evolution of the given type, from card 199 to 200.
    static void evolvedFrom(CharacterType type) {
        MCardEvolution from;
        from.cardId = kCard - 1;
        from.evoAfterCardId = kCard;
        from.characterType = type;
        MCardEvolutionDao::updateEntity(from);
    }
};

TEST_F(PrinceStoryCellMarksTest, TheRewardBalloonAndTheEpisodeLabelFollowTheStorysPlace) {
    evolvedFrom(CharacterType::Sun);
    for (int seq = 1; seq <= 3; ++seq)
        story(seq);
    // The secret story comes after the three episodes but does not take the place of the last one:
    // episode 3 is still labelled as final.
    story(4, 3);
    // The balloon shows for the last story while it is unread or has a further reward, and for a
    // secret story that is held back. An ordinary earlier story has none.
    const struct {
        const char* name;
        int seq;
        bool read, readBack, extra;
        bool balloon, secret;
        const char* episodes;
    } cases[] = {
        {"the last story, unread", 3, false, false, false, true, false, "[final]"},
        {"the last story, read", 3, true, false, false, false, false, "[final]"},
        {"the last story, read, with a reward to come", 3, true, false, true, true, false, "[final]"},
        {"an earlier story", 2, false, false, false, false, false, "[episode 2]"},
        {"a secret story", 4, false, false, false, false, true, "[secret]"},
        {"a secret story held back", 4, false, true, false, true, true, "[secret]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CellQuestStory r = row(c.seq, 3);
        r.isRead = c.read;
        r.isReadBack = c.readBack;
        r.hasAdditionalReward = c.extra;
        item->applyData(r);
        EXPECT_EQ(item->getNodeVisible("balloonStone"), c.balloon);
        EXPECT_EQ(item->getText("labelEpisodes"), c.episodes);
        EXPECT_EQ(item->getNodeVisible("frameSecret"), c.secret);
        EXPECT_EQ(item->getNodeVisible("frameNormal"), !c.secret);
        // Just one of the two frames is visible, and its opacity is checked: 76 is about 30
        // percent of 255 and 178 about 70 percent.
        EXPECT_EQ(item->getObject(c.secret ? "frameSecret" : "frameNormal")->getOpacity(),
                  c.secret ? 76 : 178);
    }
}

// A card of both forms tells each story's form: 1 and 2 the sun, 3 and 4 the moon, later none.
TEST_F(PrinceStoryCellMarksTest, ACardOfBothFormsMarksEachStorysForm) {
    evolvedFrom(CharacterType::Twinkle);
    for (int seq = 1; seq <= 5; ++seq)
        story(seq);
    const char* const expected[] = {"sun", "sun", "moon", "moon", "none"};
    for (int seq = 1; seq <= 5; ++seq) {
        SCOPED_TRACE(seq);
        item->applyData(row(seq, 5));
        // The sun is asked for first, so this text alone would hide a moon mark shown at the same
        // time. The check at the end of the loop covers that.
        const std::string shown = item->getNodeVisible("markSun")    ? "sun"
                                  : item->getNodeVisible("markMoon") ? "moon"
                                                                     : "none";
        EXPECT_EQ(shown, expected[seq - 1]);
        EXPECT_FALSE(item->getNodeVisible("markSun") && item->getNodeVisible("markMoon"));
    }
}

// A secret or sweet story of a card of both forms is drawn with the form of its side: the card
// it evolved from whose own first evolution row is of that side, the last such one in table
// order.
TEST_F(PrinceStoryCellMarksTest, ASecretStoryOfBothFormsTakesTheCardOfItsSide) {
    auto evolution = [](std::int64_t from, std::int64_t to, CharacterType type) {
        MCardEvolution e;
        e.cardId = from;
        e.evoAfterCardId = to;
        e.characterType = type;
        MCardEvolutionDao::updateEntity(e);
    };
    // Three cards lead to the shown one. The rows after them say how each came about: 198 by the
    // moon, 199 and 201 by the sun.
    evolution(198, kCard, CharacterType::Twinkle);
    evolution(199, kCard, CharacterType::Twinkle);
    evolution(201, kCard, CharacterType::Twinkle);
    evolution(150, 198, CharacterType::Moon);
    evolution(150, 199, CharacterType::Sun);
    evolution(151, 201, CharacterType::Sun);
    // The episode number gives the side, as for the form marks: 1 and 2 look for a sun card, 3 and
    // 4 for a moon card, 5 for none.
    const struct {
        int seq, subType;
        std::int64_t card;
    } cases[] = {
        {1, 3, 201},   // two sun-side cards: the last wins
        {2, 5, 201},   // a sweet story too
        {3, 4, 198},   // the moon side
        {1, 0, kCard}, // an ordinary story keeps the card
        {5, 3, kCard}, // no side after the fourth story
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "story " << c.seq << " subtype " << c.subType);
        // Writes over an earlier record of the same episode, so episode 1 is first secret and
        // later ordinary without clearing the store.
        story(c.seq, c.subType);
        item->applyData(row(c.seq, 5));
        // The row passed in always names card 200, so another id here means the item replaced it
        // in the data it holds.
        EXPECT_EQ(item->getData().cardId, c.card);
    }
}

// A base card that evolves both ways shows its sun and moon points, 0 too; one way only, or a
// card that is itself an evolution, shows none.
TEST_F(PrinceStoryCellMarksTest, TheBalanceOfABaseCardIsShownOnlyWhenItEvolvesBothWays) {
    story(1);
    // The second case lists the moon evolution first, yet expects ":3 :5": the sun label comes
    // first whatever the order of the records.
    const struct {
        const char* name;
        std::vector<CharacterType> onward; // the card's own evolutions
        int sun, moon;
        bool shown;
        const char* points; // "sun moon" labels
    } cases[] = {
        {"both ways, no points", {CharacterType::Sun, CharacterType::Moon}, 0, 0, true, ":0 :0"},
        {"both ways", {CharacterType::Moon, CharacterType::Sun}, 3, 5, true, ":3 :5"},
        {"one way", {CharacterType::Sun}, 3, 5, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The evolutions of the case before would otherwise make a one-way card look as if it
        // evolved both ways.
        MCardEvolutionDao::destroyInstance();
        std::int64_t next = kCard + 10;
        for (CharacterType type : c.onward) {
            MCardEvolution e;
            e.cardId = kCard;
            e.characterType = type;
            // Each evolution leads to a card of its own, 210 and then 211, so the two stay
            // separate records.
            e.evoAfterCardId = next++;
            MCardEvolutionDao::updateEntity(e);
        }
        TUserCard card = TUserCardDao::selectById(kUserCard);
        card.characterSun = c.sun;
        card.characterMoon = c.moon;
        TUserCardDao::updateEntity(card);
        item->applyData(row(1));
        EXPECT_EQ(item->getNodeVisible("nodeBalance"), c.shown);
        // The points are compared only when the balance is visible, since the labels of a hidden
        // one say nothing to the player.
        if (c.shown) {
            EXPECT_EQ(item->getText("labelBalancePoint1") + " " + item->getText("labelBalancePoint2"),
                      c.points);
        }
    }
    // Takes away the card's onward evolutions, so the last check sees a card that is only the
    // result of one.
    MCardEvolutionDao::destroyInstance();
    evolvedFrom(CharacterType::Sun); // now an evolution itself: its form, no balance
    item->applyData(row(1));
    EXPECT_FALSE(item->getNodeVisible("nodeBalance"));
    EXPECT_TRUE(item->getNodeVisible("nodeCharacterType"));
}

} // namespace
