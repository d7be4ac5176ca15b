/*
 * Drives a popup through its whole life: placing, laying out items, opening and closing with each
 * animation kind, touches, back keys, buttons and the nodes it takes from a layout. The fixture
 * loads one popup, initialises it, gives it two callbacks that write to a shared log and puts it
 * in the scene, where it starts hidden and closed. Tests then call it or send simulated input, let
 * frames pass, and compare its state with the log. Opening and closing finish only as time passes,
 * and a callback is used up when it runs, so tests that open again set new ones first.
 */
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// A popup item with a height and top spacing chosen by the test, so that the expected column can
// be worked out by hand.
struct FixedItem : PopupItemBase {
    static FixedItem* create(float height, float spacing) {
        auto* item = engine::createAutoreleased<FixedItem>();
        item->setContentSize(engine::Size(100, height));
        item->setTopSpacing(spacing);
        return item;
    }
};

} // namespace

class PelmoraPopupBaseTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The loader must be registered before loadUI, which needs it to build the layout's root
        // as a PelmoraPopupBase; otherwise the cast below gives null and the test stops here.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PelmoraPopupBase",
                                                                     PelmoraPopupBaseLoader::loader());
        popup = dynamic_cast<PelmoraPopupBase*>(PartsBase::loadUI("ccbi/parts/common/TestPopup"));
        ASSERT_NE(popup, nullptr);
        popup->initPopup();
        popup->setCallback(engine::CallFunc::create([this] { log.push_back("opened"); }),
                           engine::CallFunc::create([this] { log.push_back("closed"); }));
        // The back key test finds the popup by this name. The order given below is one less than
        // the largest 32-bit int, which puts the popup above practically anything else in the
        // scene.
        popup->setName("pelmora-popup-PelmoraPopupBase");
        scene->addChild(popup, 2147483646);
    }
    std::vector<std::string> log;
    // Borrowed: the scene holds the popup. Once a test has removed it from the scene, this pointer
    // must not be used again.
    PelmoraPopupBase* popup = nullptr;
};

TEST_F(PelmoraPopupBaseTest, CentresItselfAndCoversTheDesignArea) {
    EXPECT_EQ(popup->getPosition(), engine::Vec2(160, 284));
    // The background is placed relative to the popup's centre, so minus half the window puts its
    // corner at the window's corner: 160 - 160 = 0 and 284 - 284 = 0.
    EXPECT_EQ(popup->getBackground()->getPosition(), engine::Vec2(-160, -284));
    EXPECT_EQ(popup->getBackground()->getContentSize(), engine::Size(320, 568));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed);
}

TEST_F(PelmoraPopupBaseTest, LaysItemsOutInOneColumnInsideTheFrame) {
    FixedItem* items[] = {FixedItem::create(30, 15), FixedItem::create(40, 15), FixedItem::create(20, 15)};
    for (FixedItem* i : items)
        popup->addContent(i);
    popup->formationUpdate();
    // The heights and spacings add up to 30 + 40 + 20 + 3 * 15 = 135, and the frame is 35 taller.
    // Neighbouring centres lie half of each height plus the lower item's spacing apart: 15 + 15 +
    // 20 = 50 takes 45 to -5, and 20 + 15 + 10 = 45 takes -5 to -50.
    EXPECT_EQ(popup->getFrame()->getContentSize(), engine::Size(300, 170));
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(0, 45));
    EXPECT_EQ(items[1]->getPosition(), engine::Vec2(0, -5));
    EXPECT_EQ(items[2]->getPosition(), engine::Vec2(0, -50));
    EXPECT_EQ(items[0]->getParent(), popup->getBase());
}

// An item made on the base stays there; one made loose is given to the base.
TEST_F(PelmoraPopupBaseTest, AddsAnItemOnceWhereverItWasMade) {
    std::vector<std::string> errors;
    // Gathers what the engine logs as an error while the items are added. The list must stay
    // empty, so an item that already sits on the base may not be added in a way the engine objects
    // to.
    const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Error) errors.push_back(line);
    });
    FixedItem* made = FixedItem::create(30, 0);
    made->initWithNode(popup->getBase());
    popup->addContent(made);
    FixedItem* loose = FixedItem::create(30, 0);
    popup->addContent(loose);
    // The sink writes to a local of this test, so it has to go before the test returns.
    engine::removeLogSink(sink);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(popup->getItems(), (std::vector<PopupItemBase*>{made, loose}));
    EXPECT_EQ(made->getParent(), popup->getBase());
    EXPECT_EQ(loose->getParent(), popup->getBase());
}

TEST_F(PelmoraPopupBaseTest, OpensAndClosesOnceWithEachAnimationKind) {
    for (DialogAnimationType type : {kDialogAnimationScale, kDialogAnimationFade, kDialogAnimationSlide}) {
        log.clear();
        // Set again for each kind, because the pass before has used up both callbacks.
        popup->setCallback(engine::CallFunc::create([this] { log.push_back("opened"); }),
                           engine::CallFunc::create([this] { log.push_back("closed"); }));
        popup->setAnimationType(type);
        PopupItemString* text = popup->addItemString("hello", engine::Color3B(0, 0, 0), "Arial", 12);
        popup->open();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpening);
        // Items are disabled from open until the opening has ended, and again from the moment
        // close is called, so a button cannot act on a popup that is still moving.
        EXPECT_FALSE(text->isEnable());
        seconds(0.3f);
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen) << type;
        EXPECT_TRUE(text->isEnable());
        if (type != kDialogAnimationFade) {
            EXPECT_EQ(popup->getBase()->getScale(), 1.f);
        }
        // Whatever the animation did to the base, it must end at its resting place; the slide
        // kind, for one, starts it 320 to the right.
        EXPECT_EQ(popup->getBasePosition(), engine::Vec2::ZERO);
        popup->close();
        popup->close(); // ignored while closing
        EXPECT_FALSE(text->isEnable());
        seconds(0.3f);
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed) << type;
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"})) << type;
        popup->open(); // the callbacks were used up
        seconds(0.3f);
        EXPECT_EQ(log.size(), 2u);
        popup->close();
        seconds(0.3f);
    }
}

TEST_F(PelmoraPopupBaseTest, ClosingWhileOpening) {
    popup->setAnimationType(kDialogAnimationScale);
    popup->open();
    // Two frames are enough to start the opening but not to finish it, so close arrives while the
    // opening action is still running.
    frames(2);
    popup->close();
    seconds(0.19f); // the opening on the base ends while the popup closes: it opens nothing
    EXPECT_FALSE(popup->isOpen());
    // This brings the time since close to 0.3 s, enough for the closing to end. The log then holds
    // the close callback alone: an opening that was cut short never reports itself.
    seconds(0.11f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed);

    // Opened again while closing: the closing's end neither hides it nor runs the close callback.
    log.clear();
    popup->setCallback(engine::CallFunc::create([this] { log.push_back("opened"); }),
                       engine::CallFunc::create([this] { log.push_back("closed"); }));
    popup->open();
    seconds(0.3f);
    popup->close();
    frames(2);
    // The open callback was used up by the first opening, so this second one adds nothing to the
    // log. A "closed" entry would mean that the interrupted closing had still run to its end.
    popup->open();
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    EXPECT_TRUE(popup->isVisible());

    log.clear();
    popup->setCallback(engine::CallFunc::create([this] { log.push_back("opened"); }),
                       engine::CallFunc::create([this] { log.push_back("closed"); }));
    // The fade kind is tried on its own because its completion waits on the popup, while the scale
    // kind's runs on the base; close has to deal with both.
    popup->setAnimationType(kDialogAnimationFade);
    popup->open();
    frames(2);
    popup->close(); // the pending completion on the popup is stopped
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(PelmoraPopupBaseTest, TimelineKindOpensWithStartAndNeverClosesByItself) {
    popup->setAnimationType(kDialogAnimationTimeline);
    popup->open();
    seconds(0.3f);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpening);
    // For this kind open only sets the state. The end of the layout's "start" sequence is what
    // makes the popup open, and the test has to run that sequence itself.
    popup->runAnimationsForSequenceNamed("start", 0);
    seconds(0.2f);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    popup->close();
    // Longer than the 0.3 s that is enough for the other kinds, yet the popup stays visible and
    // closing.
    seconds(0.5f);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PelmoraPopupBaseTest, SwallowsTouchesAndReportsThoseEndingOutsideTheFrame) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touches that get past the popup. The listener belongs to the scene, which lies
    // beneath the popup, so the popup is asked first and can swallow them.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    std::vector<engine::Vec2> outside;
    popup->setCallbackOnTouchedOutOfFrame(
        [&](engine::Touch* t, engine::Event*) { outside.push_back(t->getLocation()); });
    engine::input::tap(160, 284); // inside, also while hidden: swallowed
    // Begins inside the frame and ends outside it. The place where the touch ends decides, so (5,
    // 5) is reported.
    engine::input::touchBegan(1, 160, 284);
    engine::input::touchEnded(1, 5, 5);
    engine::input::tap(160, 400);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(outside, (std::vector<engine::Vec2>{engine::Vec2(5, 5), engine::Vec2(160, 400)}));
    // The popup's touch blocking must go with it: the same tap that was swallowed before now
    // reaches the scene.
    popup->removeFromParent();
    engine::input::tap(160, 284);
    EXPECT_EQ(below, 1);
}

TEST_F(PelmoraPopupBaseTest, TheBackKeyOfTheScreenPressesTheSingleButton) {
    // The close callback takes the popup out of the scene, which may destroy it. After this the
    // test looks it up by name and leaves the pointer alone.
    popup->setCallback(nullptr, engine::CallFunc::create([this] {
                           log.push_back("closed");
                           popup->removeFromParent();
                       }));
    popup->addItemString("sure?", engine::Color3B(0, 0, 0), "Arial", 12);
    popup->addItemButtonGroupSettingsDefault(PopupCustomBtnSetting{"OK", "", engine::CallFunc::create([this] {
                                                                       log.push_back("ok");
                                                                       popup->close();
                                                                   })});
    auto* keys = engine::EventListenerKeyboard::create();
    // Finds the popup anew at each key, so once it has been removed the lookup gives null and the
    // key does nothing. The isOpen check leaves out a popup that is still opening or already
    // closing.
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) {
        auto* open = scene->getChildByName<PelmoraPopupBase*>("pelmora-popup-PelmoraPopupBase");
        if (open && open->isOpen()) open->execSingleButtonPressed();
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    popup->open();
    seconds(0.3f);
    engine::input::keyBack();
    engine::input::keyBack(); // the action was used up
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "closed"}));
    EXPECT_EQ(scene->getChildByName("pelmora-popup-PelmoraPopupBase"), nullptr);
}

// The downloader's back key presses the single button of the popup shown on its behalf,
// once; other keys and a closed popup leave it alone.
TEST_F(PelmoraPopupBaseTest, TheDownloadersBackKeyPressesItsPopupOnce) {
    // The last field is the number of presses expected after the same key has been released twice.
    struct Case {
        int keyCode;
        bool openFirst;
        int presses;
    } cases[] = {{6, true, 1}, {7, true, 0}, {6, false, 0}};
    int pressed = 0;
    popup->addItemButtonGroupSettingsDefault(
        PopupCustomBtnSetting{"OK", "", engine::CallFunc::create([&pressed] { ++pressed; })});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.keyCode << " open " << c.openFirst);
        pressed = 0;
        if (c.openFirst) popup->open();
        seconds(0.3f);
        // Made with new, so the test owns this reference and gives it back with release at the end
        // of the pass.
        auto* downloader = new PelmoraDownloader();
        testsupport::TestAccess::setPopupOf(*downloader, popup);
        downloader->onKeyReleased(c.keyCode, nullptr);
        downloader->onKeyReleased(c.keyCode, nullptr); // a pressed popup is forgotten
        // No frame passes between the key and this check, so the button's action has to run within
        // the key call itself.
        EXPECT_EQ(pressed, c.presses);
        // Still set and open only when the key was not the back key.
        EXPECT_EQ(downloader->keyBackClicked(nullptr), !(c.openFirst && c.presses == 0));
        downloader->release();
        popup->close();
        seconds(0.3f);
    }
}

TEST_F(PelmoraPopupBaseTest, ButtonCallbacksAndItemTexts) {
    popup->addItemString("a", engine::Color3B(0, 0, 0), "Arial", 12);
    popup->addItemButtonGroupSettingsDefault(
        std::vector<PopupCustomBtnSetting>{{"Yes", "", nullptr}, {"No", "", nullptr}});
    // The buttons were made without actions; this hands the first callback to button 0 and the
    // second to button 1.
    popup->setButtonCallback(engine::CallFunc::create([this] { log.push_back("yes"); }),
                             engine::CallFunc::create([this] { log.push_back("no"); }));
    popup->setItemStringAt(0, "changed");
    // There is no item at index 5, so the call must change nothing.
    popup->setItemStringAt(5, "ignored");
    EXPECT_EQ(popup->getTexts(), (std::vector<std::string>{"changed"}));
    popup->pressButton(1); // not open yet
    popup->open();
    seconds(0.3f);
    popup->setItemButtonEnabled(false);
    popup->pressButton(1);
    popup->setItemButtonEnabled(true);
    popup->pressButton(1);
    popup->pressButton(0);
    frames(1); // popup buttons run their actions on the next frame
    // Of the four presses only the last two count: the first came before the popup was open, the
    // second while the buttons were disabled. The actions run in the order of the presses, 1
    // before 0, not in the order of the buttons.
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "no", "yes"}));
    EXPECT_EQ(popup->getButtonLabels(), (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(PelmoraPopupBaseTest, TakesItsThreeMembersOnlyFromItsOwnLayout) {
    // One report of a layout node to the popup: whether it names the popup itself as target,
    // whether the node is a Scale9Sprite, whether the call should return true, and whether the
    // node should then be held. A plain sprite sent as popupFrame is taken but not held, because
    // the frame must be a Scale9Sprite.
    struct Case {
        const char* name;
        bool ownTarget;
        bool nineSlice;
        bool taken;
        bool stored;
    };
    for (Case c : {Case{"background", true, false, true, true}, Case{"base", true, false, true, true},
                   Case{"popupFrame", true, true, true, true}, Case{"popupFrame", true, false, true, false},
                   Case{"base", false, false, false, false}, Case{"title", true, false, false, false}}) {
        PelmoraPopupBase* p = PelmoraPopupBase::create();
        engine::Node* node = c.nineSlice ? static_cast<engine::Node*>(engine::Scale9Sprite::create())
                                         : static_cast<engine::Node*>(engine::Sprite::create());
        engine::Ref* target = c.ownTarget ? static_cast<engine::Ref*>(p) : static_cast<engine::Ref*>(scene);
        EXPECT_EQ(p->onAssignCCBMemberVariable(target, c.name, node), c.taken) << c.name;
        const std::string n = c.name;
        // getBase can give the popup itself, which here counts as no base held. For "title", which
        // has no field, this stays null and so never equals the node.
        engine::Node* field = n == "background"                  ? p->getBackground()
                              : n == "popupFrame"                ? static_cast<engine::Node*>(p->getFrame())
                              : n == "base" && p->getBase() != p ? p->getBase()
                                                                 : nullptr;
        EXPECT_EQ(field == node, c.stored) << c.name << " " << c.ownTarget << " " << c.nineSlice;
    }
    // A later report replaces the node held; a null one empties the field.
    PelmoraPopupBase* p = PelmoraPopupBase::create();
    auto* first = engine::Scale9Sprite::create();
    p->onAssignCCBMemberVariable(p, "popupFrame", first);
    p->onAssignCCBMemberVariable(p, "popupFrame", engine::Scale9Sprite::create());
    EXPECT_NE(p->getFrame(), first);
    EXPECT_TRUE(p->onAssignCCBMemberVariable(p, "background", nullptr));
    EXPECT_EQ(p->getBackground(), nullptr);
}

TEST_F(PelmoraPopupBaseTest, FadesTheBaseAsItsAnimationKindSays) {
    struct Case {
        DialogAnimationType type;
        int openedOpacity;
        int closedOpacity;
    };
    // The slide kind never fades: the base keeps the opacity it had.
    for (Case c : {Case{kDialogAnimationScale, 255, 255}, Case{kDialogAnimationFade, 255, 0},
                   Case{kDialogAnimationSlide, 77, 77}}) {
        // 77 is neither 0 nor 255, so an opacity the popup never touched can be told from one it
        // set. It is put back on each pass because the kind before may have changed it.
        popup->getBase()->setOpacity(77);
        popup->setAnimationType(c.type);
        popup->open();
        if (c.type == kDialogAnimationSlide) {
            // The slide starts one window width to the right, which puts the base off screen.
            EXPECT_EQ(popup->getBasePosition(), engine::Vec2(320, 0));
        } else {
            EXPECT_EQ(popup->getDialogOpacity(), 0) << c.type;
        }
        seconds(0.3f);
        EXPECT_EQ(popup->getDialogOpacity(), c.openedOpacity) << c.type;
        popup->close();
        seconds(0.3f);
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed) << c.type;
        EXPECT_EQ(popup->getDialogOpacity(), c.closedOpacity) << c.type;
    }
    // An unknown kind animates nothing, so neither opening nor closing completes.
    popup->setAnimationType(static_cast<DialogAnimationType>(7));
    popup->open();
    seconds(0.3f);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpening);
    popup->close();
    seconds(0.3f);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
}

TEST_F(PelmoraPopupBaseTest, LandscapeAndAGivenBase) {
    popup->setLandscape();
    EXPECT_EQ(popup->getRotation(), 90.f);
    EXPECT_EQ(popup->getBackground()->getPosition(), engine::Vec2(-284, -160));
    // Turned by 90 degrees, the popup covers the window with width and height swapped, and the
    // offset is again minus half of each.
    EXPECT_EQ(popup->getBackground()->getContentSize(), engine::Size(568, 320));

    auto* base = engine::Node::create();
    // An odd size on purpose, to show that this kind of set-up puts the background back at its
    // portrait offset without resizing it to the window.
    popup->getBackground()->setContentSize(engine::Size(10, 10));
    popup->initPopupWithBaseAndBg(base, nullptr);
    EXPECT_EQ(popup->getBase(), base);
    EXPECT_EQ(popup->getBackground()->getPosition(), engine::Vec2(-160, -284));
    EXPECT_EQ(popup->getBackground()->getContentSize(), engine::Size(10, 10)); // its size stays
    popup->setBasePosition(engine::Vec2(3, 4));
    EXPECT_EQ(base->getPosition(), engine::Vec2(3, 4));
    PopupItemString* text = popup->addItemString("on the new base", engine::Color3B(0, 0, 0), "Arial", 12);
    EXPECT_EQ(text->getParent(), base);

    // No base given: the old one is let go, not kept acting under the new set-up.
    base->retain();
    popup->initPopupWithBaseAndBg(nullptr, nullptr);
    EXPECT_EQ(popup->getBasePosition(), engine::Vec2::ZERO);
    popup->setBasePosition(engine::Vec2(7, 8));
    // Still where it was put earlier: with no base held, setBasePosition moves nothing and the
    // position reads as zero.
    EXPECT_EQ(base->getPosition(), engine::Vec2(3, 4));
    base->release();
}

TEST_F(PelmoraPopupBaseTest, ABaseThatOutlivesThePopupRunsNoCompletion) {
    auto* base = engine::Node::create();
    scene->addChild(base); // kept elsewhere on stage, not under the popup
    PelmoraPopupBase* other = PelmoraPopupBase::create();
    other->initPopupWithBaseAndBg(base, nullptr);
    other->setCallback(engine::CallFunc::create([this] { log.push_back("opened"); }), nullptr);
    scene->addChild(other);
    other->open();
    // One frame, so that the opening has begun on the base when the popup goes.
    frames(1);
    other->removeFromParent(); // the only holder: the popup goes while opening
    // The popup must stop its own actions on the base as it goes. The scene keeps the base alive,
    // so an action left there would run on and its completion would call into a popup that no
    // longer exists.
    EXPECT_EQ(base->getNumberOfRunningActions(), 0u);
    seconds(0.3f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(base->getNumberOfRunningActions(), 0u);
}
