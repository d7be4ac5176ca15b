// The score-mode popup base: which callback a button runs, the pressed button turned off, the
// close by "end" that removes the popup, presses ignored while leaving; and the touch check
// that remembers where the last touch began without taking it.
#include "Classes/pelmora/parts/scoremode/ScoreModePopup.h"

#include <string>

#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

using scoremodetest::PartsTest;

class ScoreModePopupTest : public PartsTest {
protected:
    ScoreModePopup* open() {
        auto* popup = ScoreModePopup::load<ScoreModeDairyMissonPopup>(ScoreModeDairyMissonPopup::kClass);
        if (!popup) return nullptr;
        popup->setCallbackOnLeft([this](ScoreModePopup*) { pressed += "left "; });
        popup->setCallbackOnCenter([this](ScoreModePopup*) { pressed += "center "; });
        popup->setCallbackOnRight([this](ScoreModePopup*) { pressed += "right "; });
        scene->addChild(popup);
        return popup;
    }
    static engine::ControlButton* button(ScoreModePopup* popup, const char* name) {
        return dynamic_cast<engine::ControlButton*>(popup->getObject(name));
    }
    std::string pressed;
};

TEST_F(ScoreModePopupTest, EachButtonRunsItsOwnCallbackAndClosesThePopup) {
    for (const char* name : {"btn_left", "btn_center", "btn_right"}) {
        SCOPED_TRACE(name);
        pressed.clear();
        ScoreModePopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "pelmora-popup-ScoreModeDairyMissonPopup");
        engine::ControlButton* b = button(popup, name);
        ASSERT_NE(b, nullptr);
        popup->btnEvent(b, PartsBase::kTouchUpInside);
        EXPECT_EQ(pressed, std::string(name).substr(4) + " ");
        EXPECT_FALSE(b->isEnabled());
        // The same button again during "end" does nothing; another one still answers.
        popup->btnEvent(b, PartsBase::kTouchUpInside);
        EXPECT_EQ(pressed, std::string(name).substr(4) + " ");
        frames(6);
        EXPECT_EQ(scene->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"), nullptr);
    }
}

// Left is the back cue, centre and right the confirm cue; a button the popup does not know
// closes it silently. A second button pressed while the popup leaves still answers, and the
// popup leaves once.
TEST_F(ScoreModePopupTest, EachButtonPlaysItsCueAndAnotherAnswersWhileLeaving) {
    SoundCues sound;
    const struct {
        const char* first;
        const char* second;
        std::vector<std::string> cues;
        std::string pressed;
    } cases[] = {
        {"btn_left", "btn_right", {"11002", "11001"}, "left right "},
        {"btn_center", "btn_left", {"11001", "11002"}, "center left "},
        {"btn_right", "btn_center", {"11001", "11001"}, "right center "},
        {"btn_other", "btn_right", {"11001"}, "right "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        pressed.clear();
        ScoreModePopup* popup = open();
        ASSERT_NE(popup, nullptr);
        sound.started();
        engine::ControlButton* first = button(popup, c.first);
        if (!first) {
            first = engine::ControlButton::create();
            first->setName(c.first);
            popup->addChild(first);
        }
        popup->btnEvent(first, PartsBase::kTouchUpInside);
        frames(1);
        popup->btnEvent(button(popup, c.second), PartsBase::kTouchUpInside);
        frames(6);
        EXPECT_EQ(sound.started(), c.cues);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(scene->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"), nullptr);
        frames(6);
    }
}

TEST_F(ScoreModePopupTest, PressesThatAreNoReleaseOrComeWhileLeavingDoNothing) {
    ScoreModePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->btnEvent(button(popup, "btn_right"), 1); // touch down
    popup->btnEvent(button(popup, "btn_right"), 4); // drag inside
    popup->btnEvent(nullptr, PartsBase::kTouchUpInside);
    popup->setIsMovePage(true);
    popup->btnEvent(button(popup, "btn_right"), PartsBase::kTouchUpInside);
    EXPECT_EQ(pressed, "");
    frames(6);
    EXPECT_NE(scene->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"), nullptr);
    // A popup without callbacks closes all the same; outside releases count.
    popup->setIsMovePage(false);
    popup->setCallbackOnLeft(nullptr);
    popup->btnEvent(button(popup, "btn_left"), PartsBase::kTouchUpOutside);
    frames(6);
    EXPECT_EQ(scene->getChildByName("pelmora-popup-ScoreModeDairyMissonPopup"), nullptr);
}

TEST_F(ScoreModePopupTest, AnUnreadableLayoutGivesNoPopup) {
    EXPECT_EQ(ScoreModePopup::load<ScoreModeOrbCurePopup>("ScoreModeNoSuchPopup"), nullptr);
    // A layout of another class is no popup of this one.
    EXPECT_EQ(ScoreModePopup::load<ScoreModeOrbCurePopup>(ScoreModeOrbPresentPopup::kClass), nullptr);
}

class TouchCheckPartsTest : public PartsTest {};

TEST_F(TouchCheckPartsTest, RemembersWhetherTheLastTouchBeganInTheAreaAndNeverTakesIt) {
    TouchCheckParts* check = TouchCheckParts::create();
    scene->addChild(check, 10);
    check->setTouchHitArea(engine::Rect(0, 100, 320, 300));
    // A listener under it still hears every touch.
    int heard = 0;
    auto* other = engine::EventListenerTouchOneByOne::create();
    other->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return false;
    };
    auto* holder = engine::Node::create();
    scene->addChild(holder, -1);
    holder->getEventDispatcher()->addEventListenerWithSceneGraphPriority(other, holder);
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{160, 250, true}, {160, 450, false}, {0, 100, true}, {320, 400, true}, {321, 400, false}};
    int touches = 0;
    for (const Case& c : cases) {
        engine::Touch touch;
        touch.setTouchInfo(1, engine::Vec2(c.x, c.y));
        engine::EventTouch began;
        began.setEventCode(engine::EventTouch::EventCode::BEGAN);
        began.setTouches({&touch});
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&began);
        EXPECT_EQ(check->isTouchInArea(), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(heard, ++touches);
    }
    check->clearTouchHitArea();
    EXPECT_TRUE(check->isTouchEnableArea(engine::Vec2(0, 0)));
    EXPECT_FALSE(check->isTouchEnableArea(engine::Vec2(1, 0)));
}

// A screen left for another and come back to (a scene pushed over it and popped) hears each
// touch once, however often that happens.
TEST_F(TouchCheckPartsTest, EachTouchIsHeardOnceAfterTheScreenIsEnteredAgain) {
    struct Counting : TouchCheckParts {
        int began = 0;
        bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override {
            ++began;
            return TouchCheckParts::ccTouchBegan(touch, event);
        }
    };
    auto* screen = engine::Node::create();
    scene->addChild(screen);
    auto* check = engine::createAutoreleased<Counting>();
    screen->addChild(check);
    check->setTouchHitArea(engine::Rect(0, 0, 320, 480));
    for (int i = 0; i < 5; ++i) {
        screen->onExit();
        screen->onEnter();
    }
    engine::Touch touch;
    touch.setTouchInfo(1, engine::Vec2(160, 240));
    engine::EventTouch began;
    began.setEventCode(engine::EventTouch::EventCode::BEGAN);
    began.setTouches({&touch});
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&began);
    EXPECT_EQ(check->began, 1);
    EXPECT_TRUE(check->isTouchInArea());
    // Left for good, it hears nothing.
    screen->onExit();
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&began);
    EXPECT_EQ(check->began, 1);
    screen->onEnter();
}

} // namespace
