// Room furniture from its table row: which files a row resolves to and what the factory
// builds from them, the bed's layers with the prince asleep in it, the bed's motions and
// their chains, and taps on both kinds of furniture driven by touches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureFactory.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureLoadData.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The bed's row and its action rows have to share this id, or the bed finds no motions.
constexpr std::int64_t kBedId = 50;
constexpr const char* kFurniture = "images/hideout/furniture/default/";

// Fixture for furniture built from table rows. It fixes the clock, writes the prince, season and
// time slot rows that file names are resolved from, and lays a temporary folder over the real
// resources. Account 100001 is the one whose sleep status the tests change.
class HideoutFurnitureTest : public HideoutClockTest {
protected:
    void SetUp() override {
        // Noon lies in the first slot, 05:00 to 21:59, whose name "day" becomes part of the file
        // name: "bed" resolves to bed_day.
        at("2026-06-01 12:00:00");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary folder comes first, so files written by a test are found beside or before
        // the real resources. Without the environment variable the resources are looked up from
        // the working directory.
        engine::FileUtils::getInstance()->setSearchPaths(
            {dir.path() + "/", std::string(src ? src : ".") + "/resources/"});
        // Has to come before furniture is built from a layout, as the loader needs to know the
        // custom classes named in it.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(640, 800);
        view->setDesignResolutionSize(640, 800, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        PlatformUtils::set64AccoutId("100001");
        hideoutrows::prince(1);
        hideoutrows::season(1, 1, "default");
        hideoutrows::slot(1, "05:00", "21:59", "day");
        // The "sleep" slot has no hours, so no time of day falls in it.
        hideoutrows::slot(2, "", "", "sleep");
        princeRows();
        dir.write("images/hideout/clothes/default/pyjama.atlas",
                  "# atlas 1\npage pyjama.png 64 64\nregion body 0 0 60 40\n");
    }
    // Kept apart from SetUp because the night wear test deletes these rows and calls this again to
    // restore them.
    static void princeRows() {
        MCharacter character;
        character.characterId = "c001";
        MCharacterDao::updateEntity(character);
        MHideoutClothes pyjama;
        pyjama.hideoutClothesId = 14;
        pyjama.atlas = "pyjama";
        MHideoutClothesDao::updateEntity(pyjama);
        MHideoutPrinceClothes wear;
        wear.hideoutPrinceClothesId = "p4";
        wear.characterId = "c001";
        // Joins the prince to the pyjama: character c001 wears clothes 14 as night wear, and row
        // 14 names the atlas.
        wear.hideoutClothesId = 14;
        wear.clothesType = ClothesType::NightWear;
        MHideoutPrinceClothesDao::updateEntity(wear);
    }
    void TearDown() override {
        // Autoreleased nodes are let go first, before the platform state is reset and the base
        // fixture is torn down.
        engine::AutoreleasePool::getInstance()->clear();
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
    // Stores the row and also returns it, since the factory takes the row itself. Rows with the
    // same id replace each other, so a loop of cases leaves one bed in the table.
    static MHideoutFurniture row(const char* file, FurnitureFileType type, std::int64_t id = kBedId) {
        MHideoutFurniture r;
        r.hideoutId = 1;
        r.hideoutFurnitureId = id;
        r.displayFurnitureId = 1;
        r.furnitureFile = file;
        r.furnitureFileType = type;
        MHideoutFurnitureDao::updateEntity(r);
        return r;
    }
    // Changes only the sleep status and keeps the rest of the account's row. A bed takes its look
    // when it is built, so call this before creating one.
    static void sleeping(int status) {
        TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
        hideout.sleepStatus = status;
        TAccountHideoutDao::updateEntity(hideout);
    }
    // The atlas paths in the order of the model's list, where the bed comes first, then the body,
    // then the clothes.
    static std::vector<std::string> atlases(const HideoutSpineFurnitureController& bed) {
        std::vector<std::string> out;
        for (const SpineLoadData& layer : bed.getModel()->spineLoadDataList)
            out.push_back(layer.atlasPath);
        return out;
    }
    testsupport::TempDir dir{"pelmora-hideout-furniture-views"};
};

const std::string kBedDay = std::string(kFurniture) + "bed_day.atlas";
const std::string kBody = "images/hideout/prince/sd_c001_hideout.atlas";
const std::string kPyjama = "images/hideout/clothes/default/pyjama.atlas";

TEST_F(HideoutFurnitureTest, OrdinaryFurnitureIsAnImageOrALayoutAndNothingElse) {
    // One row to try and the kind of body it should give, with an empty text where the factory
    // must refuse it.
    struct Case {
        const char* file;
        FurnitureFileType type;
        const char* body; // "sprite", "ccb" or "" for no furniture
    };
    const Case cases[] = {
        {"desk", FurnitureFileType::IMAGE, "sprite"},
        {"fountain", FurnitureFileType::CCB, "ccb"},
        {"bed", FurnitureFileType::SPINE, ""},     // a skeleton is only ever a bed
        {"missing", FurnitureFileType::IMAGE, ""}, // in no season folder
        {"desk", FurnitureFileType::CCB, ""},      // an image row read as a layout
        // Table texts joined into the path may not climb out of the furniture folder.
        {"../default/desk", FurnitureFileType::IMAGE, ""},
        {"../default/fountain", FurnitureFileType::CCB, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HideoutImageFurnitureViewController* view =
            HideoutFurnitureFactory::createNormalFurniture(row(c.file, c.type));
        const std::string body = c.body;
        if (body.empty()) {
            // Refused rows give null, so callers have to check before adding the view to a scene.
            EXPECT_EQ(view, nullptr);
            continue;
        }
        ASSERT_NE(view, nullptr);
        // Exactly one of the two bodies exists, the one that fits the row's type.
        EXPECT_EQ(view->getSprite() != nullptr, body == "sprite");
        EXPECT_EQ(view->getCcb() != nullptr, body == "ccb");
    }
    // The traversal above exists on disk: only the folder check refused it.
    EXPECT_TRUE(
        engine::FileUtils::getInstance()->isFileExist(std::string(kFurniture) + "../default/desk_day.png"));
}

TEST_F(HideoutFurnitureTest, TheBedHoldsThePrinceInHisNightWearWhenTheirFilesExist) {
    struct Case {
        const char* name;
        bool character;
        bool nightWear;
        std::vector<std::string> layers;
    };
    // Body and clothes are looked up independently. Without the character row the body is left out
    // but the pyjama stays, and the bed itself is there in each case.
    const Case cases[] = {
        {"both", true, true, {kBedDay, kBody, kPyjama}},
        {"no night wear", true, false, {kBedDay, kBody}},
        {"unknown prince", false, true, {kBedDay, kPyjama}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what the case before deleted, so each one starts with both rows.
        princeRows();
        if (!c.character) MCharacterDao::deleteEntity(MCharacterDao::selectById("c001"));
        if (!c.nightWear) MHideoutPrinceClothesDao::deleteEntity(MHideoutPrinceClothesDao::selectById("p4"));
        // The row says IMAGE and still gives a bed: this factory method builds a skeleton whatever
        // the row's type.
        std::unique_ptr<HideoutSpineFurnitureController> bed(
            HideoutFurnitureFactory::createFurnitureBed(row("bed", FurnitureFileType::IMAGE)));
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(atlases(*bed), c.layers);
        EXPECT_EQ(bed->getModel()->spineLoadDataList.front().jsonPath,
                  std::string(kFurniture) + "bed_day.json");
        EXPECT_EQ(bed->getModel()->hideoutFurnitureId, kBedId);
    }
}

TEST_F(HideoutFurnitureTest, TheBedNeedsBothItsFilesAndShowsItsNightLookWhileThePrinceSleeps) {
    // Only the skeleton's json exists at first, without its atlas. Both the factory and the load
    // data must then answer null.
    dir.write("images/hideout/furniture/default/cot_day.json", "{}");
    EXPECT_EQ(HideoutFurnitureFactory::createFurnitureBed(row("cot", FurnitureFileType::SPINE)), nullptr);
    EXPECT_EQ(std::unique_ptr<HideoutSpineFurnitureLoadData>(
                  HideoutSpineFurnitureLoadData::create(row("cot", FurnitureFileType::SPINE))),
              nullptr);
    // A skeleton file that is not one gives no bed rather than a broken one.
    dir.write("images/hideout/furniture/default/cot_day.atlas", "# atlas 1\n");
    EXPECT_EQ(HideoutFurnitureFactory::createFurnitureBed(row("cot", FurnitureFileType::SPINE)), nullptr);

    // The clock still shows noon, so bed_sleep can only come from the sleep status, which goes
    // before the hour.
    sleeping(1);
    std::unique_ptr<HideoutSpineFurnitureController> bed(
        HideoutFurnitureFactory::createFurnitureBed(row("bed", FurnitureFileType::SPINE)));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(atlases(*bed).front(), std::string(kFurniture) + "bed_sleep.atlas");
}

// A live bed in a running scene with a row for each of its motions. The callbacks write their
// names into calls, so a test can compare which were made and in what order.
class HideoutBedTest : public HideoutFurnitureTest {
protected:
    void SetUp() override {
        HideoutFurnitureTest::SetUp();
        scene = startTestScene();
        // Raised before use, so the six actions get the ids 101 to 106.
        std::int64_t id = 100;
        for (auto [type, motion] : {std::pair{ActionType::FURNITURE_WAIT_BEGIN, "bed_wait_begin"},
                                    std::pair{ActionType::FURNITURE_BEGIN, "bed_begin"},
                                    std::pair{ActionType::FURNITURE_DOING, "bed_doing"},
                                    std::pair{ActionType::FURNITURE_END, "bed_end"},
                                    std::pair{ActionType::FURNITURE_ENDED, "bed_ended"},
                                    std::pair{ActionType::FURNITURE_WHILE_DOING, "bed_while_doing"}}) {
            MHideoutAction action;
            action.hideoutActionId = ++id;
            action.actionMain = ActionMain::FURNITURE;
            action.actionType = type;
            action.hideoutFurnitureId = kBedId;
            action.executeAnimation = motion;
            // Snoring loops through doing; waking up has a one-shot sound.
            if (type == ActionType::FURNITURE_DOING) action.seCcb = "se_hideout_bed_snore";
            if (type == ActionType::FURNITURE_END) action.seCcb = "se_hideout_sit";
            MHideoutActionDao::updateEntity(action);
            // Each furniture action also needs a prince row that joins it to the character,
            // trigger and season. Its own id is the action's number as text.
            MHideoutPrinceAction prince;
            prince.hideoutPrinceActionId = std::to_string(id);
            prince.characterId = "c001";
            prince.actionTriger = ActionTriger::FURNITURE;
            prince.hideoutActionId = id;
            prince.hideoutSeasonId = 1;
            MHideoutPrinceActionDao::updateEntity(prince);
        }
        // Built only after the rows above are stored, so the motions are there however early they
        // are read.
        bed.reset(HideoutFurnitureFactory::createFurnitureBed(row("bed", FurnitureFileType::SPINE)));
        ASSERT_NE(bed, nullptr);
        // The scene takes the view, while the controller stays with the test's unique_ptr.
        scene->addChild(bed->getView());
        bed->getView()->setPosition(100, 100);
        auto record = std::make_shared<HideoutSpineFurnitureAction>();
        // The callbacks capture the fixture. That holds because TearDown drops the bed while the
        // fixture still exists.
        record->onTapped = [this] { calls.push_back("Tapped"); };
        record->onWaitBeginActionFinished = [this] { calls.push_back("WaitBegin"); };
        record->onBeginActionFinished = [this] { calls.push_back("Begin"); };
        record->onEndActionFinished = [this] { calls.push_back("End"); };
        record->onEndedActionFinished = [this] { calls.push_back("Ended"); };
        record->onWhileDoingActionFinished = [this] { calls.push_back("WhileDoing"); };
        bed->setAction(record);
    }
    void TearDown() override {
        // The bed goes before the base class clears the release pool and resets the platform.
        bed.reset();
        HideoutFurnitureTest::TearDown();
    }
    // The motion on track 0, or an empty text when nothing plays there.
    std::string playing() const {
        engine::TrackEntry* e = bed->getView()->getSkeletonAnimation()->getCurrent(0);
        return e ? e->getAnimationName() : "";
    }
    void frames(int n) { engine::Director::getInstance()->stepFrames(n); }
    // Sends one phase of a gesture through the real dispatcher, so hit tests and listeners take
    // part. The event and the touch list are locals, so they may not be used after the dispatch
    // returns.
    void send(engine::EventTouch::EventCode code, engine::Vec2 at, int id = 0) {
        touch.setTouchInfo(id, at);
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    // A whole gesture: down, move, up. It counts as a tap only if a call was added and the last
    // one is "Tapped"; comparing the size keeps an older entry from being taken for a new one.
    bool tap(engine::Vec2 at, engine::Vec2 drag = {}, int id = 0) {
        const std::size_t before = calls.size();
        send(engine::EventTouch::EventCode::BEGAN, at, id);
        send(engine::EventTouch::EventCode::MOVED, at + drag, id);
        send(engine::EventTouch::EventCode::ENDED, at + drag, id);
        return calls.size() > before && calls.back() == "Tapped";
    }
    // A point of the skeleton's box at fractions of its size, in world space.
    engine::Vec2 inBox(float fx, float fy) const {
        const engine::Rect box = bed->getView()->getSkeletonAnimation()->getBoundingBox();
        return bed->getView()->convertToWorldSpace(
            engine::Vec2(box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height));
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<HideoutSpineFurnitureController> bed;
    std::vector<std::string> calls;
    engine::Touch touch;
};

using M = HideoutSpineFurnitureMotionState;

// A one-shot motion locks the bed against taps and then reports. Begin and while-doing lead on to
// doing, end leads on to ended, and wait-begin stays where it is.
TEST_F(HideoutBedTest, OneShotMotionsChainAndReportOnceAndLockTheBedWhilePlaying) {
    struct Step {
        void (HideoutSpineFurnitureController::*play)();
        const char* motion;
        bool tappable;
        std::vector<std::string> reported; // the actions called as the motions end
        M after;                           // the state once the chain settled
        const char* settled;               // the motion then
    };
    using C = HideoutSpineFurnitureController;
    // The steps run in this order on the same bed, so each motion also has to start properly from
    // the state the one before it settled in.
    const Step steps[] = {
        {&C::playIdleAction, "idle", true, {}, M::Idle, "idle"},
        {&C::playWaitBeginAction, "bed_wait_begin", false, {"WaitBegin"}, M::WaitBegin, "bed_wait_begin"},
        {&C::playBeginAction, "bed_begin", false, {"Begin"}, M::Doing, "bed_doing"},
        {&C::playWhileDoingAction, "bed_while_doing", false, {"WhileDoing"}, M::Doing, "bed_doing"},
        {&C::playEndAction, "bed_end", false, {"End", "Ended"}, M::Ended, "bed_ended"},
        {&C::playDoingAction, "bed_doing", true, {}, M::Doing, "bed_doing"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.motion);
        calls.clear();
        (bed.get()->*s.play)();
        // The new motion is on the track at once, before any frame has passed.
        EXPECT_EQ(playing(), s.motion);
        EXPECT_EQ(bed->getView()->isTouchEnabled(), s.tappable);
        EXPECT_EQ(tap(inBox(0.3f, 0.3f)), s.tappable);
        // Removes the "Tapped" that the tap may have added, which would otherwise spoil the list
        // compared below.
        calls.clear();
        // Enough frames for the motion to finish and for the one after it to begin. For the end
        // motion this covers both reports, "End" and then "Ended".
        frames(120);
        EXPECT_EQ(calls, s.reported);
        EXPECT_EQ(bed->getModel()->getMotionState(), s.after);
        EXPECT_EQ(playing(), s.settled);
    }
    // Ended loops, yet reports once.
    calls.clear();
    bed->playEndedAction();
    // Twice the time given to a chain above, so a report for each loop would show up as further
    // entries.
    frames(240);
    EXPECT_EQ(calls, std::vector<std::string>{"Ended"});
    EXPECT_EQ(playing(), "bed_ended");
}

// What happens to a sound when the next motion has none depends on its kind: a looping one would
// never stop by itself and is removed, a one-shot may play out.
TEST_F(HideoutBedTest, AMotionWithoutSoundStopsALoopingSoundButLetsAOneShotFinish) {
    bed->playDoingAction();
    // Held here so that a removed sound can still be asked where it is.
    engine::RefPtr<PartsBase> snore(bed->getView()->getSeCcbNode());
    ASSERT_NE(snore.get(), nullptr);
    frames(90);
    EXPECT_EQ(bed->getView()->getSeCcbNode(), snore.get()); // still looping
    bed->playWhileDoingAction();                            // no sound of its own
    EXPECT_EQ(bed->getView()->getSeCcbNode(), nullptr);
    // The node has also left its parent, so it was really taken away and not just forgotten by the
    // view.
    EXPECT_EQ(snore->getParent(), nullptr);

    bed->playEndAction();
    engine::RefPtr<PartsBase> wake(bed->getView()->getSeCcbNode());
    ASSERT_NE(wake.get(), nullptr);
    // Idle has no sound, yet the waking sound stays attached and remains the view's current one.
    bed->playIdleAction();
    EXPECT_EQ(bed->getView()->getSeCcbNode(), wake.get());
    EXPECT_EQ(wake->getParent(), bed->getView());
    // A named sound that replaces a playing one takes its place.
    bed->playDoingAction();
    EXPECT_NE(bed->getView()->getSeCcbNode(), nullptr);
    // The old sound is detached when the next one comes in, so the two do not play over each
    // other.
    EXPECT_EQ(wake->getParent(), nullptr);
}

TEST_F(HideoutBedTest, OnlyAStillFirstFingerOnTheLowerLeftOfTheBedTaps) {
    // Idle leaves the bed open to taps, so each refusal below comes from the place, the finger or
    // the drag.
    bed->playIdleAction();
    // One gesture, with its point, drag and finger, and whether it should tap. A drag of (3.9,
    // 5.9) is cut to 3 and 5, under the limits of 3.2 and 5.68, and still taps; 4 across or 6 up
    // is over them.
    struct Case {
        const char* name;
        engine::Vec2 at;
        engine::Vec2 drag;
        int finger;
        bool taps;
    };
    // The window is 320 x 568: 1 % is 3.2 across and 5.68 up, each drag truncated first.
    const Case cases[] = {
        {"lower left", inBox(0.1f, 0.1f), {}, 0, true},
        {"top fifth", inBox(0.5f, 0.9f), {}, 0, false},
        {"right fifth", inBox(0.9f, 0.5f), {}, 0, false},
        {"second finger", inBox(0.3f, 0.3f), {}, 1, false},
        {"small drag", inBox(0.3f, 0.3f), {3.9f, 5.9f}, 0, true},
        {"drag across", inBox(0.3f, 0.3f), {4.0f, 0.0f}, 0, false},
        {"drag up", inBox(0.3f, 0.3f), {0.0f, 6.0f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tap(c.at, c.drag, c.finger), c.taps);
    }
    // Without an action only the event goes out.
    bed->setAction(nullptr);
    int events = 0;
    // The tap is also sent out as a named event, made of the view's prefix and the callback's
    // name.
    auto* l =
        engine::EventListenerCustom::create(std::string(HideoutSpineFurnitureView::kEventPrefix) + "Tapped",
                                            [&events](engine::EventCustom*) { ++events; });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 2);
    const std::size_t before = calls.size();
    tap(inBox(0.2f, 0.2f));
    // The listener holds a reference to the local counter, so it has to be gone before the test
    // returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
    EXPECT_EQ(events, 1);
    // With the action taken off, the old callbacks are no longer reached.
    EXPECT_EQ(calls.size(), before);
}

TEST_F(HideoutBedTest, ImageFurnitureTapsOnlyWithAnActionAndItsLayoutMembersFollowTheRoom) {
    // The ids 60 and 61 differ from the bed's, so these rows stand beside it instead of replacing
    // it.
    HideoutImageFurnitureViewController* desk =
        HideoutFurnitureFactory::createNormalFurniture(row("desk", FurnitureFileType::IMAGE, 60));
    HideoutImageFurnitureViewController* fountain =
        HideoutFurnitureFactory::createNormalFurniture(row("fountain", FurnitureFileType::CCB, 61));
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(fountain, nullptr);
    scene->addChild(desk);
    desk->setPosition(400, 600);
    scene->addChild(fountain);
    int taps = 0;
    int events = 0;
    auto* l = engine::EventListenerCustom::create(HideoutImageFurnitureViewController::kTappedEvent,
                                                  [&events](engine::EventCustom*) { ++events; });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 2);
    const engine::Vec2 at = desk->convertToWorldSpace(engine::Vec2(0, 0));
    // The result of tap is not looked at here: it only knows the bed's calls, while the desk
    // reports through the two counters.
    tap(at);
    EXPECT_EQ(events, 0); // no action yet
    auto action = std::make_shared<HideoutImageFurnitureAction>();
    action->onTapped = [&taps] { ++taps; };
    // The action is what makes the desk tappable. Before it was set, the same gesture did not even
    // send the event.
    desk->setAction(action);
    tap(at);
    // Of these three gestures only the first counts. A drag of 10 is over the limit, and the last
    // one comes from a second finger.
    tap(at, {10.0f, 0.0f});
    tap(at, {}, 1);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events, 1);

    // The text and both switches are passed on to the named members of the loaded layout, which
    // are read back below.
    fountain->setFurnitureText("3/10");
    fountain->setMaxEffectVisible(true);
    fountain->setFrontEffectVisible(false);
    auto* label = dynamic_cast<engine::Label*>(fountain->getCcb()->getObject("_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "3/10");
    EXPECT_TRUE(fountain->getCcb()->getObject("_maxEffectNode")->isVisible());
    EXPECT_FALSE(fountain->getCcb()->getObject("_frontEffectNode")->isVisible());
    // An image body has no members: nothing changes and nothing breaks.
    desk->setFurnitureText("3/10");
    desk->setMaxEffectVisible(true);
    EXPECT_EQ(desk->getViewAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

} // namespace
