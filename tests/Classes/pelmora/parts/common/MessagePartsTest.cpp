/*
 * Tests the message overlay from its touch handling to its texts, voices, images and scene
 * changes. A node under the overlay counts the touches that get through, which shows whether the
 * overlay kept a touch or let it pass. Taps move the messages on: the first completes a text still
 * being typed, the next brings the following record, and after the last one the finish callback
 * runs. A text must be laid out by a frame or two before it counts as fully shown, so frames()
 * stands between such taps.
 */
#include "Classes/pelmora/parts/common/MessageParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Sets just the two fields these tests need. An empty image id stands for a record without a
// picture.
MStoryText storyLine(const std::string& text, const std::string& image = "") {
    MStoryText t;
    t.textString = text;
    t.backgroundImageId = image;
    return t;
}

// The tables are reached through getInstance and outlive a single test, so this runs both before
// and after each one; otherwise the rows of the voice test could show up in another.
void emptyTables() {
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
    MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

// Stands in for the real scene manager and records only changeScene. Any other kind of scene call
// leaves changes empty, so it fails the comparison in the test.
struct RecordingSceneManager : ISceneManager {
    std::vector<int> changes;
    bool init() override { return true; }
    engine::Scene* nextScene() override { return nullptr; }
    engine::Scene* previousScene() override { return nullptr; }
    engine::Scene* runWithScene(int, SceneParameter*) override { return nullptr; }
    // Returns null, so no scene is built and the overlay under test stays in place after the
    // change.
    engine::Scene* changeScene(int type, SceneParameter*) override {
        changes.push_back(type);
        return nullptr;
    }
    engine::Scene* pushScene(int, SceneParameter*) override { return nullptr; }
    void popScene() override {}
    engine::Scene* createScene(int, SceneParameter*) override { return nullptr; }
};

// Writes each call as a word plus the scene type, so SceneBuildInfo(9, nullptr) passed to
// waitrunWithScene becomes "run9". A single list for all kinds also keeps their order.
struct RecordingWaitManager : IWaitManager {
    std::vector<std::string> calls;
    void waitrunWithScene(const SceneBuildInfo& i) override {
        calls.push_back("run" + std::to_string(i.sceneType));
    }
    void waitchangeScene(const SceneBuildInfo& i) override {
        calls.push_back("change" + std::to_string(i.sceneType));
    }
    void waitPushScene(const SceneBuildInfo& i) override {
        calls.push_back("push" + std::to_string(i.sceneType));
    }
    void waitPopScene() override { calls.push_back("pop"); }
    void waitChangePreviousScene() override { calls.push_back("previous"); }
};

} // namespace

class MessagePartsTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        emptyTables();
        // The screen below the overlay: it takes every touch that reaches it.
        below = engine::Node::create();
        scene->addChild(below);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The counter goes up once per touch that begins here,
        // whatever it does later.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++reachedBelow;
            return true;
        };
        // This priority follows the drawing order, so the overlay, added to the scene later, is
        // asked first and the node below gets only what the overlay lets through.
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }
    // The tables are emptied while the base fixture is still set up, in the reverse order of
    // SetUp.
    void TearDown() override {
        emptyTables();
        GuideFixture::TearDown();
    }

    // An overlay over the screen with its message window typing "first".
    MessageParts* overlay(bool canTouch = true) {
        MessageParts* parts = MessageParts::createMsgParts();
        if (!parts) return nullptr;
        // Set before the overlay enters the scene, because this flag decides whether a touch
        // listener is installed at all.
        parts->setCanTouchEvent(canTouch);
        parts->initializeParts(MessageWnd::MSG_WND_POS_LOW);
        // This text is put straight into the window and belongs to no message list, so the first
        // record of a list is shown only after "first" has been tapped away.
        parts->setMessageWindow("first", 0, 0);
        scene->addChild(parts);
        return parts;
    }
    // The whole string of the label, regardless of how much of it has been typed so far.
    static std::string windowText(MessageParts* parts) {
        return parts->getMessageWnd()->getMessageLabel()->getString();
    }
    // Counts the sound that a tap plays when it cuts the typing short. It tells such a tap from
    // one that moves on to the next message, which plays no such cue.
    int typingTaps() const {
        int n = 0;
        for (const std::string& cue : started())
            n += cue == "14005" ? 1 : 0;
        return n;
    }

    engine::Node* below = nullptr;
    int reachedBelow = 0;
};

// Checks the touch filter in stages: no areas, one rectangle plus a piece, then each of them taken
// away, and last the listener switched off.
TEST_F(MessagePartsTest, OnlyTouchesInsideTheChosenAreasReachTheScreenBelow) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->getMessageWnd(), nullptr);

    // No areas yet: the overlay takes everything.
    engine::input::tap(50, 50);
    EXPECT_EQ(reachedBelow, 0);
    EXPECT_EQ(typingTaps(), 1);

    parts->setTouchEnableArea(engine::Rect(0, 0, 100, 100), false);
    // A piece passes touches in its rectangle or in the triangles made by its points. Points 1 to
    // 3 form a triangle with its long edge from (300,150) to (200,250); points 4 to 6 all coincide
    // and enclose nothing.
    MessageParts::PeaceTouchInfo piece;
    piece.rect = engine::Rect(250, 400, 20, 20);
    piece.point1 = engine::Vec2(200, 150);
    piece.point2 = engine::Vec2(300, 150);
    piece.point3 = engine::Vec2(200, 250);
    piece.point4 = piece.point5 = piece.point6 = engine::Vec2(0, 500);
    parts->addTouchEnablePeace(piece);

    struct Case {
        float x, y;
        bool passes;
    };
    // The long edge is the line x + y = 450. The point (210,160) sums to 370 and lies inside;
    // (290,240) sums to 530 and lies outside, though still within the box around the triangle. The
    // edge of the area itself counts as inside.
    const Case cases[] = {
        {50, 50, true},    // inside the area
        {100, 100, true},  // on its edge
        {101, 50, false},  // just outside
        {210, 160, true},  // inside the piece's triangle
        {290, 240, false}, // beside the triangle's long edge
        {260, 410, true},  // inside the piece's rectangle
        {160, 500, false},
    };
    // With the default touch-began callback a touch that passes never reaches the
    // overlay's own touch-ended handling.
    int endedInside = 0, endedOutside = 0;
    parts->setCallbackTouchEnded([&](engine::Touch*, engine::Event*) { ++endedInside; });
    parts->setCallbackTouchEndedOutArea([&](engine::Touch*, engine::Event*) { ++endedOutside; });
    for (const Case& c : cases) {
        // The counters run on through all rows, so each row compares against the values from just
        // before its own tap.
        const int beforeBelow = reachedBelow, beforeOutside = endedOutside;
        engine::input::tap(c.x, c.y);
        EXPECT_EQ(reachedBelow - beforeBelow, c.passes ? 1 : 0) << c.x << "," << c.y;
        // A tap the overlay keeps must end in the outside callback, so every row raises exactly
        // one of the two counters.
        EXPECT_EQ(endedOutside - beforeOutside, c.passes ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(parts->isTouchEnableArea(engine::Vec2(c.x, c.y)), c.passes) << c.x << "," << c.y;
    }
    EXPECT_EQ(endedInside, 0);

    // Removes the pieces only. The plain area stays until clearTouchEnableArea, which is why the
    // point (50,50) is checked after that call.
    parts->resetTouchEnablePeace();
    engine::input::tap(210, 160);
    EXPECT_FALSE(parts->isTouchEnableArea(engine::Vec2(210, 160)));
    parts->clearTouchEnableArea();
    EXPECT_FALSE(parts->isTouchEnableArea(engine::Vec2(50, 50)));

    // With the listener off every touch goes through.
    parts->setTouchEnable(false);
    const int before = reachedBelow;
    engine::input::tap(160, 300);
    EXPECT_EQ(reachedBelow, before + 1);
}

// A touch-began callback that returns true keeps the touch with the overlay even inside an area,
// so the screen below gets nothing.
TEST_F(MessagePartsTest, AnOwnerThatClaimsTouchesInsideGetsTheirMovesAndEnds) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->setTouchEnableArea(engine::Rect(0, 0, 100, 100), false);
    std::vector<std::string> seen;
    parts->setCallbackTouchBegan([&](engine::Touch*, engine::Event*) {
        seen.push_back("began");
        return true;
    });
    parts->setCallbackTouchMoved([&](engine::Touch*, engine::Event*) { seen.push_back("moved"); });
    parts->setCallbackTouchEnded([&](engine::Touch*, engine::Event*) { seen.push_back("ended"); });
    parts->setCallbackTouchEndedOutArea([&](engine::Touch*, engine::Event*) { seen.push_back("out"); });
    engine::input::touchBegan(0, 50, 50);
    engine::input::touchMoved(0, 60, 60);
    engine::input::touchMoved(0, 160, 160); // outside: no moved callback
    // The place where a touch ends picks the callback, not where it began: this one started inside
    // but ends outside and reports "out".
    engine::input::touchEnded(0, 160, 160);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "out"}));
    engine::input::tap(20, 20);
    EXPECT_EQ(seen.back(), "ended");
    EXPECT_EQ(reachedBelow, 0);
}

TEST_F(MessagePartsTest, WithoutTheCanTouchFlagNoListenerIsInstalled) {
    MessageParts* parts = overlay(false);
    ASSERT_NE(parts, nullptr);
    // The window is still typing, so an installed listener would have played the typing sound and
    // kept the tap.
    engine::input::tap(160, 300);
    EXPECT_EQ(reachedBelow, 1);
    EXPECT_EQ(typingTaps(), 0);
}

TEST_F(MessagePartsTest, AnInsetWholeWindowAreaKeepsATenUnitMargin) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // Arrow mode hides the window and the skip button and opens the whole window except for its
    // border.
    parts->initializeArrowMode();
    EXPECT_FALSE(find(parts, "messageNode")->isVisible());
    EXPECT_FALSE(find(parts, "skip")->isVisible());
    struct Case {
        float x, y;
        bool passes;
    };
    // In a window of 320 x 568 the open area runs from 10 to 310 and from 10 to 558. The points
    // (10,10) and (310,558) are its corners and still pass; the failing ones lie within the
    // border.
    for (const Case& c : {Case{160, 284, true}, Case{10, 10, true}, Case{310, 558, true}, Case{5, 300, false},
                          Case{160, 5, false}, Case{315, 563, false}}) {
        const int before = reachedBelow;
        engine::input::tap(c.x, c.y);
        EXPECT_EQ(reachedBelow - before, c.passes ? 1 : 0) << c.x << "," << c.y;
    }
}

// Follows three messages from the first tap to the finish callback. Each tap has one of three
// effects, depending on whether the text is still typing, another record follows or the list is
// used up.
TEST_F(MessagePartsTest, TapsCompleteThenAdvanceTheMessages) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // With "first" already in the window, the list holds only what comes after it.
    parts->setMessageList({storyLine("second"), storyLine("third")});
    int finished = 0, nexts = 0;
    parts->setCallbackMessageFinish([&](MessageParts* p) {
        EXPECT_EQ(p, parts);
        ++finished;
    });
    parts->setCallbackSetNextMessage([&](MessageParts*) { ++nexts; });

    // Typing: the tap completes the message with its sound; once its text is laid out (the
    // first draw), the next frame shows it all.
    engine::input::tap(200, 300);
    EXPECT_EQ(typingTaps(), 1);
    EXPECT_FALSE(parts->isDisplayedAll());
    frames(2);
    EXPECT_TRUE(parts->isDisplayedAll());
    engine::Node* next = find(parts, "next");
    EXPECT_TRUE(next->isVisible());

    engine::input::tap(200, 300);
    EXPECT_EQ(windowText(parts), "second");
    // The index counts the records taken from the list: "second" is record 0, and showing it moves
    // the index to 1.
    EXPECT_EQ(parts->getMessageIndex(), 1);
    EXPECT_EQ(nexts, 1);
    // Moving on hides the sign for the next message and stops its animation, because the new text
    // is typing again.
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(typingTaps(), 1);

    engine::input::tap(200, 300); // typing again
    EXPECT_EQ(typingTaps(), 2);
    frames(2);
    engine::input::tap(200, 300);
    EXPECT_EQ(windowText(parts), "third");
    // The list counts as finished as soon as its last record is taken, while "third" is still
    // being typed. The callback does not run until a tap follows the complete text.
    EXPECT_TRUE(parts->messageFinished());
    EXPECT_EQ(finished, 0);

    // Lets the text type itself out instead of completing it with a tap. The bound of ten steps
    // keeps the loop from running forever if it never completes.
    for (int i = 0; i < 10 && !parts->isDisplayedAll(); ++i)
        typeFor(0.05); // typed to the end
    engine::input::tap(200, 300);
    EXPECT_EQ(finished, 1);
    engine::input::tap(200, 300);
    EXPECT_EQ(finished, 2); // every further tap while callbacks stay on
    // Switching callbacks off is what stops the repeated finish calls.
    parts->setCallbackEnable(false);
    engine::input::tap(200, 300);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(reachedBelow, 0);
}

// A voice line is found through two tables: card id and voice type lead to a voice id, here 9, and
// that id leads to the text. The speaker's name comes from the card.
TEST_F(MessagePartsTest, AVoiceLineCountsAsOneMessage) {
    MCard card;
    card.cardId = 1001;
    card.name = "Alto";
    MCardDao::updateEntity(card);
    MCardVoice cv;
    cv.cardId = 1001;
    cv.voiceType = static_cast<CardVoiceType>(3);
    cv.seqNo = 1;
    cv.voiceId = 9;
    MCardVoiceDao::updateEntity(cv);
    MVoice voice;
    voice.voiceId = 9;
    voice.voiceText = "Good morning";
    MVoiceDao::updateEntity(voice);

    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    int finished = 0;
    parts->setCallbackMessageFinish([&](MessageParts*) { ++finished; });
    parts->initializeParts(MessageWnd::MSG_WND_POS_LOW);
    // The line replaces the message "first" and counts as one record, so the index is 1 although
    // no list was set.
    parts->setSerif(1001, static_cast<CardVoiceType>(3));
    EXPECT_EQ(windowText(parts), "Good morning");
    EXPECT_NE(line(find(parts, "speaker")).find("text=Alto"), std::string::npos);
    EXPECT_EQ(parts->getMessageIndex(), 1);
    parts->playSerifVoice("v_guide");
    EXPECT_EQ(started(), (std::vector<std::string>{"v_guide"}));

    // Completes the text in code, so the tap below finds it fully shown and ends the message,
    // without adding a typing sound.
    parts->messageFinish();
    frames(2);
    engine::input::tap(200, 300); // complete, empty list: the line was the only message
    EXPECT_EQ(finished, 1);
    // A playback that is already releasing counts as stopped, so finishing the message must at
    // least have begun to end the voice.
    bool voicePlaying = false;
    for (const auto& p : middleware::inspect::soundPlaybacks())
        voicePlaying = voicePlaying || (p.cue == "v_guide" && !p.releasing);
    EXPECT_FALSE(voicePlaying);

    // A card without a voice line of the kind hides the window instead of an empty message.
    parts->setSerif(1001, static_cast<CardVoiceType>(4));
    EXPECT_FALSE(find(parts, "messageNode")->isVisible());
    EXPECT_FALSE(parts->getCallbackEnable());
}

TEST_F(MessagePartsTest, ArrowModeHoldsTheFinishCallbackUntilTheWindowShows) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    int finished = 0;
    parts->setCallbackMessageFinish([&](MessageParts*) { ++finished; });
    // The message is completed before arrow mode starts, so only the disabled callbacks can hold
    // back the finish at the first tap.
    parts->messageFinish();
    frames(1);
    parts->initializeArrowMode();
    EXPECT_FALSE(parts->getCallbackEnable());
    // The point lies in the 10 unit border, where the overlay keeps touches; a tap further in
    // would pass to the screen below and prove nothing.
    engine::input::tap(5, 5); // in the margin: the overlay's
    EXPECT_EQ(finished, 0);
    // Showing the window also lets the callbacks run again, as the second tap proves.
    parts->setWindowVisible(true);
    EXPECT_TRUE(find(parts, "messageNode")->isVisible());
    frames(2); // a hidden window's text is laid out once it is drawn
    engine::input::tap(5, 5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MessagePartsTest, PositionTypePlacesTheWindow) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    struct Case {
        MessageWnd::MsgWndPosType type;
        std::string pos;
    };
    // The offsets are parts of the window height of 568: a tenth for low, 56.8, and a third for
    // middle, 189.333. A value outside the enum is placed like bottom, at 0.
    for (const Case& c : {Case{MessageWnd::MSG_WND_POS_LOW, "pos=(0,56.8)"},
                          Case{MessageWnd::MSG_WND_POS_MIDDLE, "pos=(0,189.333)"},
                          Case{MessageWnd::MSG_WND_POS_BOTTOM, "pos=(0,0)"},
                          Case{static_cast<MessageWnd::MsgWndPosType>(7), "pos=(0,0)"}}) {
        parts->initializeParts(c.type);
        EXPECT_NE(line(find(parts, "messageNode")).find(c.pos), std::string::npos) << c.type;
    }
    // The overlay itself stands at half the window width, 320 / 2 = 160, which is why its children
    // have x values shifted by that amount.
    EXPECT_NE(line(parts).find("pos=(160,0)"), std::string::npos) << line(parts);
    // The first-run tutorial is not on a skippable step: no skip button.
    EXPECT_FALSE(find(parts, "skip")->isVisible());

    parts->initializeSectionParts(nullptr, SCENE_GACHA_TOP, ConfigGacha::GACHA_MODE_EVENT,
                                  MessageWnd::MSG_WND_POS_MIDDLE);
    EXPECT_EQ(testsupport::TestAccess::sectionSceneTypeOf(*parts), SCENE_GACHA_TOP);
    EXPECT_EQ(testsupport::TestAccess::sectionGachaModeOf(*parts), ConfigGacha::GACHA_MODE_EVENT);
    // A record and a visible skip button are set up first, so the checks below show that
    // sectionPartsSetting clears the list and hides the button.
    parts->setMessageList({storyLine("x")});
    parts->setSkipButtonVisible(true);
    parts->sectionPartsSetting(0);
    EXPECT_TRUE(parts->messageFinished()); // the list is emptied
    EXPECT_TRUE(parts->getCallbackEnable());
    // The window ends up at the bottom position, not at the middle one given to
    // initializeSectionParts.
    EXPECT_NE(line(find(parts, "messageNode")).find("pos=(0,0)"), std::string::npos);
    EXPECT_FALSE(find(parts, "skip")->isVisible());
}

TEST_F(MessagePartsTest, StoryImageOfTheCurrentRecord) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    engine::Node* images = find(parts, "storyImage");
    // Three kinds of record in turn: an image that exists, an empty id and an id without a file.
    parts->setMessageList(
        {storyLine("a", "images/ui/test_8x4"), storyLine("b", ""), storyLine("c", "images/ui/none")});
    // Uses the record the index points at. That is record 0 before any tap, so the picture of "a"
    // appears while the window still holds "first".
    parts->setNextStoryImage();
    ASSERT_EQ(images->getChildrenCount(), 1u);
    // The id carries no extension; ".png" is added when the image is loaded.
    EXPECT_NE(line(images->getChildren()[0]).find("image=images/ui/test_8x4.png"), std::string::npos)
        << line(images->getChildren()[0]);
    EXPECT_NE(line(images->getChildren()[0]).find("pos=(0,0)"), std::string::npos);
    parts->messageFinish();
    frames(2);
    // Each tap moves the index on by one, and the image of the previous record must be gone even
    // when the new record has none to put in its place.
    for (std::size_t expected : {0u, 0u}) { // an empty id, then a missing file
        engine::input::tap(200, 300);
        parts->setNextStoryImage();
        EXPECT_EQ(images->getChildrenCount(), expected);
        // Completes the text just brought up, so the next tap moves on instead of only ending the
        // typing.
        parts->messageFinish();
        frames(2);
    }
    // The third tap takes record "c" and leaves the index at 3, past the last record. Asking for
    // an image there gives none.
    engine::input::tap(200, 300); // past the end
    parts->setNextStoryImage();
    EXPECT_EQ(images->getChildrenCount(), 0u);
}

TEST_F(MessagePartsTest, AStoryImageIdThatLeavesTheResourcesLoadsNothing) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    engine::Node* images = find(parts, "storyImage");
    // The file really exists, as the check below makes sure, so an empty image node means that the
    // id was refused and not that the file was missing.
    std::string absolute = engine::FileUtils::getInstance()->fullPathForFilename("images/ui/test_8x4.png");
    ASSERT_FALSE(absolute.empty());
    // Drops the four characters of ".png", since the loader adds them itself.
    absolute.resize(absolute.size() - 4); // the id names no extension
    // Two forms of id that point at the existing file: one that climbs up with "..", and one that
    // is an absolute path.
    for (const std::string& id : {std::string("images/../images/ui/test_8x4"), absolute}) {
        parts->setMessageList({storyLine("a", id)});
        parts->setNextStoryImage();
        EXPECT_EQ(images->getChildrenCount(), 0u) << id;
    }
}

// The three extras around the window in turn: the skip button with its default and its own
// callback, the dark band, and the title bar.
TEST_F(MessagePartsTest, SkipButtonBandAndTitleBar) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    auto* skip = dynamic_cast<engine::ControlButton*>(find(parts, "skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->isEnabled());

    // The default after entering the scene: skip the tutorial step and go to the login bonus.
    RecordingSceneManager scenes;
    // The recorder is a local object, so it is taken out of the application manager again right
    // after the default skip has been checked.
    ApplicationManager::getInstance()->setSceneManager(&scenes);
    parts->setSkipButtonVisible(true);
    EXPECT_TRUE(skip->isEnabled());
    EXPECT_TRUE(skip->isVisible());
    engine::input::tap(280, 540);
    EXPECT_EQ(scenes.changes, (std::vector<int>{SCENE_LOGIN_BONUS}));
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    int skipped = 0;
    // The callback takes the place of the default. By now no scene manager is set, so this tap
    // must not try to change the scene.
    parts->setCallbackClickedSkipBtn([&](MessageParts*) { ++skipped; });
    engine::input::tap(280, 540);
    EXPECT_EQ(skipped, 1);

    engine::Node* band = find(parts, "band");
    parts->setBackGroundVisible(true, 200);
    // The band covers the full window width: it starts at -160 because the overlay stands at 160,
    // and its height is the 200 passed in.
    EXPECT_NE(line(band).find("pos=(-160,0) size=(320x200)"), std::string::npos) << line(band);
    EXPECT_NE(line(band).find("opacity=128"), std::string::npos) << line(band);
    // Hiding ignores the height argument, so the band keeps 200 and not 50.
    parts->setBackGroundVisible(false, 50);
    EXPECT_FALSE(band->isVisible());
    EXPECT_NE(line(band).find("size=(320x200)"), std::string::npos);

    parts->createActionTitleBar("Tap the prince");
    engine::Node* bar = parts->getChildByTag(120);
    ASSERT_NE(bar, nullptr);
    // The x of -100 is 60 in the window, once the overlay's 160 is added.
    EXPECT_NE(line(bar).find("pos=(-100,418)"), std::string::npos) << line(bar);
    EXPECT_NE(dump(bar).find("text=\"Tap the prince\""), std::string::npos) << dump(bar);
    parts->removeActionTitleBar();
    EXPECT_EQ(parts->getChildByTag(120), nullptr);
}

TEST_F(MessagePartsTest, SceneChangesGoToTheWaitManager) {
    MessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // Without a wait manager the call does nothing, so an owner may leave it unset.
    parts->waitPopScene(); // none set: nothing
    RecordingWaitManager wait;
    parts->setWaitManager(&wait);
    // Each kind of request carries its own scene type, so a call passed on to the wrong method or
    // with the wrong info shows up in the recorded words.
    parts->waitrunWithScene(SceneBuildInfo(9, nullptr));
    parts->waitchangeScene(SceneBuildInfo(13, nullptr));
    parts->waitPushScene(SceneBuildInfo(18, nullptr));
    parts->waitPopScene();
    parts->waitChangePreviousScene();
    EXPECT_EQ(wait.calls, (std::vector<std::string>{"run9", "change13", "push18", "pop", "previous"}));
}
