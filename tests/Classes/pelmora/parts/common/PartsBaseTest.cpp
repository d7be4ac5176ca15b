/*
 * Exercises a layout-built part from outside: it loads test layouts, drives the part through
 * member names, and reads back nodes, log lines and recorded callback text. The shared fixture
 * loads one part and puts it on the scene before a test body starts, and time moves only when a
 * test steps frames. Handlers append to a local list, so one comparison checks which ran, how
 * often and in what order. The later tests define their own part classes with a table of expected
 * members, register loaders for them, and read layouts from inline text to see what the binder
 * logs and refuses.
 */
#include "Classes/pelmora/parts/common/PartsBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
// The path has no extension, so a test that uses it also relies on loadUI finding the file without
// one.
constexpr const char* kLayout = "ccbi/parts/common/TestPart";
}

// The body of a test may use the part without a null check, because a fatal failure in SetUp makes
// gtest skip the body.
class PartsBaseTest : public PartsFixture {
protected:
    void SetUp() override {
        // The base must run first: it sets the search path and registers the "PartsBase" loader
        // that loadUI needs, and it provides the scene.
        PartsFixture::SetUp();
        part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kLayout));
        ASSERT_NE(part, nullptr);
        // The scene is what keeps the part alive while frames are stepped, so a test that removes
        // the part must retain it first or stop using the pointer.
        scene->addChild(part);
    }
    // Gives null both for an absent member and for one that is not a label.
    engine::Label* label(const char* name) { return dynamic_cast<engine::Label*>(part->getObject(name)); }
    PartsBase* part = nullptr;
};

TEST_F(PartsBaseTest, RecordsMembersByNameAndKeepsTheFirstOfTwo) {
    EXPECT_NE(part->getObject("btn_ok"), nullptr);
    EXPECT_EQ(part->getObject("btn_ok")->getName(), "btn_ok");
    EXPECT_EQ(part->getObject("missing"), nullptr);
    EXPECT_EQ(part->getText("txt_name"), "Prince Alto");
    // The later node under the same name was not taken and keeps its own name.
    engine::Node* second = part->getChildByName("second");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(part->getObject("txt_name"), second);
    // False means the name is taken: the first node stays recorded, and this one is neither stored
    // nor renamed.
    EXPECT_FALSE(part->onAssignCCBMemberVariable("txt_name", second));
    EXPECT_FALSE(part->onAssignCCBMemberVariable("", second));
    // A null report leaves an empty entry that a later report fills; without a member table
    // it writes the assertion line with the part base's own source.
    LogLines asserts("Classes/pelmora/parts/common/PartsBase function:onAssignCCBMemberVariable line:");
    // The call returns true although the node is null, because the name now has an entry.
    // getObject still gives null, so callers cannot tell this entry from a missing one.
    EXPECT_TRUE(part->onAssignCCBMemberVariable("late", nullptr));
    EXPECT_EQ(asserts.lines().size(), 1u);
    EXPECT_EQ(part->getObject("late"), nullptr);
    EXPECT_TRUE(part->onAssignCCBMemberVariable("late", second));
    EXPECT_EQ(part->getObject("late"), second);
    // Taking a node also renames it: "second" becomes "late", so a lookup of the child by its old
    // name would no longer find it.
    EXPECT_EQ(second->getName(), "late");
    EXPECT_EQ(part->getChildObjectByName("_charaImg", "inner")->getName(), "inner");
    EXPECT_EQ(part->getChildObjectByName("_charaImg", "none"), nullptr);
}

TEST_F(PartsBaseTest, SettersOnMissingOrWrongKindMembersChangeNothing) {
    engine::Node* sprite = part->getObject("_charaImg");
    const engine::Vec2 before = sprite->getPosition();
    // "missing" has no entry at all, while "late" has an entry that holds no node. Both must end
    // in the same defaults.
    for (const char* name : {"missing", "late"}) {
        part->onAssignCCBMemberVariable("late", nullptr);
        part->setText(name, "x");
        part->setNodeVisible(name, true);
        part->setNodePosition(name, 1, 2);
        part->setBtnEnable(name, false);
        part->setImg(name, "images/ui/test_8x4.png");
        part->setScale9SpriteContentWidth(name, 9);
        EXPECT_EQ(part->getText(name), "");
        EXPECT_FALSE(part->getNodeVisible(name));
        EXPECT_FALSE(part->getBtnEnable(name));
        // An absent member reads as scale 0, not the neutral 1, so code that copies a scale from
        // one member to another would collapse the target.
        EXPECT_EQ(part->getNodeScale(name), 0.f);
        EXPECT_EQ(part->getNodePosition(name), engine::Vec2::ZERO);
        EXPECT_EQ(part->getNodeContentSize(name), engine::Size::ZERO);
        EXPECT_EQ(part->getConvertedPositionByName(name, engine::Vec2(5, 5)), engine::Vec2::ZERO);
    }
    // Text and button operations on a sprite: nothing happens.
    part->setText("_charaImg", "x");
    // The addresses are compared, not the text: getText returns a reference, and both failing
    // lookups must refer to the same lasting empty string. Returning a local string by reference
    // would leave callers with a dead object.
    EXPECT_EQ(&part->getText("_charaImg"), &part->getText("missing"));
    part->setBtnText("_charaImg", "x");
    EXPECT_FALSE(part->getBtnEnable("_charaImg"));
    part->setScale9SpriteContentWidth("_charaImg", 99);
    // The sprite has no texture yet, so its width is 0, and a width of 99 here would mean the
    // scale-nine setter had touched a plain sprite.
    EXPECT_EQ(sprite->getContentSize().width, 0.f);
    EXPECT_EQ(sprite->getPosition(), before);
    part->setScale9SpriteContentWidth("frame9", 80);
    // Setting one dimension keeps the other: the width becomes 80 and the height stays 20, then
    // the height becomes 33 and the width stays 80.
    EXPECT_EQ(part->getNodeContentSize("frame9"), engine::Size(80, 20));
    part->setNodeContentHeight("frame9", 33);
    EXPECT_EQ(part->getNodeContentSizeHeight("frame9"), 33.f);
    EXPECT_EQ(part->getNodeContentSizeWidth("frame9"), 80.f);
}

TEST_F(PartsBaseTest, RarityShowsStarsUpToItsValue) {
    struct Case {
        int rarity;
        int shown;
    };
    // The order matters, since the cases share one part. 8 follows 7, when seven stars are
    // visible, so it shows that an out-of-range value hides them again and returns 0 instead of
    // being clamped to 7.
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 0}, Case{-1, 0}}) {
        EXPECT_EQ(part->setRarity(c.rarity), c.shown) << c.rarity;
        // For rarity 3, img_rare1 to img_rare3 are visible and img_rare4 to img_rare7 are hidden.
        // Checking the hidden ones too catches stars left over from the case before.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(part->getNodeVisible("img_rare" + std::to_string(k)), k <= c.shown)
                << c.rarity << " " << k;
    }
}

TEST_F(PartsBaseTest, ColoursOnlyTheLettersOfTheFirstMatch) {
    const engine::Color3B red(255, 0, 0);
    part->setTextColor("txt_name", "Alto", red);
    engine::Label* l = label("txt_name");
    for (int i = 0; i < l->getStringLength(); ++i) {
        engine::Sprite* letter = l->getLetter(i);
        // A position may have no letter sprite. It is skipped but still counted, so the indices
        // stay positions in the string.
        if (!letter) continue;
        // In "Prince Alto" the match begins after six letters and a space, at index 7, and its
        // four letters end at 10, which gives the half-open range 7 to 11.
        const bool inMatch = i >= 7 && i < 11;
        EXPECT_EQ(letter->getColor() == red, inMatch) << i;
    }
    // Text that does not occur in the label must leave the colours as they are, and blue differs
    // from the red used before, so a stray change would show.
    part->setTextColor("txt_name", "absent", engine::Color3B(0, 0, 255));
    part->setTextColor("txt_name", "", engine::Color3B(0, 0, 255));
    EXPECT_EQ(l->getLetter(0)->getColor() == engine::Color3B(0, 0, 255), false);
}

TEST_F(PartsBaseTest, ImagesTakeTheWholeTextureAndCanKeepTheBlend) {
    auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject("_charaImg"));
    const engine::BlendFunc additive{1, 1};
    // The blend is set before the image changes, because the check is that loading a texture does
    // not put another blend in its place.
    sprite->setBlendFunc(additive);
    part->setImgKeepBlendFunc("_charaImg", "images/ui/test_8x4.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The rectangle follows the new texture's full 8 by 4 size and not the size the sprite had
    // before, which was empty.
    EXPECT_EQ(sprite->getTextureRect().size, engine::Size(8, 4));
    EXPECT_EQ(sprite->getBlendFunc().src, additive.src);
    EXPECT_EQ(sprite->getBlendFunc().dst, additive.dst);
    engine::Texture2D* texture = sprite->getTexture();
    part->setImg(std::string("_charaImg"), std::string("images/ui/none.png")); // fails to load: unchanged
    EXPECT_EQ(sprite->getTexture(), texture);
    part->setImgFullScreen("_charaImg", "images/ui/test_8x4.png", 2.f);
    EXPECT_EQ(sprite->getScaleX(), 2.f);
    EXPECT_EQ(sprite->getScaleY(), 2.f);
    // No scale of its own (0 or below): a plain image change that keeps the scale.
    for (const float scale : {0.f, -1.f}) {
        // The texture is cleared on each pass, so a non-null one afterwards proves that the image
        // was really set. The scale of 2 comes from the call before the loop and must survive both
        // passes.
        sprite->setTexture(static_cast<engine::Texture2D*>(nullptr));
        part->setImgFullScreen("_charaImg", "images/ui/test_8x4.png", scale);
        EXPECT_NE(sprite->getTexture(), nullptr) << scale;
        EXPECT_EQ(sprite->getScaleX(), 2.f) << scale;
    }
}

TEST_F(PartsBaseTest, ButtonTitlesImagesAndEnabling) {
    auto* button = dynamic_cast<engine::ControlButton*>(part->getObject("btn_ok"));
    part->setBtnText("btn_ok", "Go");
    // One setBtnText call has to reach the four states, otherwise the title would change when the
    // button is pressed or disabled.
    for (auto s : {engine::ControlButton::State::NORMAL, engine::ControlButton::State::HIGH_LIGHTED,
                   engine::ControlButton::State::DISABLED, engine::ControlButton::State::SELECTED})
        EXPECT_EQ(button->getTitleForState(s), "Go");
    engine::Scale9Sprite* old = button->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL);
    part->setBtnimg("btn_ok", "images/ui/test_8x4.png");
    EXPECT_NE(button->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL), old);
    // Normal and selected must hold separate sprite objects even though both come from one image
    // file.
    EXPECT_NE(button->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL),
              button->getBackgroundSpriteForState(engine::ControlButton::State::SELECTED));
    EXPECT_TRUE(part->getBtnEnable("btn_ok"));
    part->setBtnEnableWithColor("btn_ok", false, engine::Color3B(10, 20, 30));
    EXPECT_FALSE(part->getBtnEnable("btn_ok"));
    EXPECT_EQ(button->getColor(), engine::Color3B(10, 20, 30));
}

TEST_F(PartsBaseTest, ButtonEventsRunTheReleaseCallbackOnceThenTheClickCallback) {
    std::vector<std::string> calls;
    // The event number is recorded with the sender's name, so the list shows both which button
    // fired and how the touch ended.
    part->setCallbackOnClickBtn([&](PartsBase*, engine::Ref* sender, unsigned int event) {
        calls.push_back("click:" + dynamic_cast<engine::Node*>(sender)->getName() + ":" +
                        std::to_string(event));
    });
    // This callback is used up by one event and takes that event for itself. The first tap gives
    // only "release:32", and the second tap is the first to reach the click callback.
    part->setCallbackOnClickBtnRelease([&](PartsBase* p, engine::Ref*, unsigned int event) {
        EXPECT_EQ(p, part);
        calls.push_back("release:" + std::to_string(event));
    });
    engine::input::tap(100, 100);
    engine::input::tap(100, 100);
    engine::input::tap(100, 40); // "btnEvent" without the colon is not bound
    // Invoking by name does not depend on the layout's touch binding: the tap on this button did
    // nothing, yet this call reaches the click callback with event 32.
    part->invokeButtonEvent("btn_noColon");
    part->invokeButtonEvent("missing");
    EXPECT_EQ(calls, (std::vector<std::string>{"release:32", "click:btn_ok:32", "click:btn_noColon:32"}));
    // A touch that leaves the button ends outside; the layout asked for that event too.
    engine::input::touchBegan(1, 100, 100);
    // The touch began on the button at (100, 100) and ends away from it, which is reported as 64
    // where a tap on the button gives 32.
    engine::input::touchEnded(1, 200, 300);
    EXPECT_EQ(calls.back(), "click:btn_ok:64");

    // A handler that presses another button of its own part reaches the click callback again,
    // and the getter still gives the callback while it runs.
    calls.clear();
    part->setCallbackOnClickBtn([&](PartsBase* p, engine::Ref* sender, unsigned int) {
        const std::string name = dynamic_cast<engine::Node*>(sender)->getName();
        calls.push_back(name);
        EXPECT_TRUE(static_cast<bool>(p->getCallbackOnClickBtn()));
        // The name test ends the recursion: btn_ok presses btn_noColon, whose nested call records
        // its name and presses nothing more.
        if (name == "btn_ok") p->invokeButtonEvent("btn_noColon");
    });
    part->invokeButtonEvent("btn_ok");
    EXPECT_EQ(calls, (std::vector<std::string>{"btn_ok", "btn_noColon"}));
}

TEST_F(PartsBaseTest, ShowPlaysStartOnTheNextStepAndRunsTheTimelineCallbacks) {
    std::vector<std::string> calls;
    part->setVisible(false);
    // The handler gets the part as its second argument, so it can act on the part without
    // capturing it.
    part->setCallFuncCcb([&](engine::Node*, PartsBase* p) {
        EXPECT_EQ(p, part);
        calls.push_back("callFunc");
    });
    part->setCallFuncCcb3([&](engine::Node*, PartsBase*) { calls.push_back("callFunc3"); });
    part->setAnimCallback([&](const char* name) { calls.push_back(std::string("end:") + name); });
    // Even with a delay of 0 the work waits for the next step. Until then the part stays hidden
    // and no timeline runs, so code right after show must not expect either.
    part->show(0);
    EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(part->getAnimationManager()->getRunningSequenceName(), nullptr);
    frames(1);
    EXPECT_TRUE(part->isVisible());
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "start");
    // At 30 steps a second this is 9 frames, enough for "start" to finish. The keyframe callbacks
    // come first and the end report last.
    seconds(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callFunc", "callFunc3", "end:start"}));
}

TEST_F(PartsBaseTest, RunAtOnceHideLaterAndNoEndReportsAfterLeavingTheStage) {
    std::vector<std::string> ends;
    part->setAnimCallback([&](const char* name) { ends.push_back(name); });
    // Unlike show(0), this call with a delay of 0 starts the timeline before it returns.
    part->runAnimationsForSequenceNamed("start", 0);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "start");
    seconds(0.3f);
    part->hide(0.5f);
    // The hide is due after 0.5 s, or 15 steps. 12 steps pass here and 6 more below, so the first
    // check falls before the start of "end" and the second after it.
    seconds(0.4f);
    EXPECT_EQ(ends, (std::vector<std::string>{"start"}));
    seconds(0.2f);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "end");
    // hide plays the "end" timeline and does not switch the part off when it begins, so the part
    // is still visible here.
    EXPECT_TRUE(part->isVisible());
    seconds(0.3f);
    EXPECT_EQ(ends, (std::vector<std::string>{"start", "end"}));
    part->runAnimationsForSequenceNamed("no such timeline", 0); // plays nothing
    // The scene is the only other holder, so without this retain the part would be destroyed by
    // the removal and could not be added again.
    part->retain();
    part->removeFromParent();
    scene->addChild(part);
    part->release();
    part->runAnimationsForSequenceNamed("start", 0);
    seconds(0.3f);
    // The count stays at 2: the unknown timeline reported nothing, and once the part has left the
    // stage its end callback stays silent, even after it is back on the scene. A part that is
    // reused needs its callback set again.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(PartsBaseTest, DestroyingAPartDropsItsPendingShow) {
    part->setVisible(false);
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    // The manager is held separately so that it can still be asked about its running timeline
    // after its part is gone.
    manager->retain();
    part->show(0.2f);
    part->removeFromParent(); // the only holder: the part goes
    // 9 steps go well past the 0.2 s delay, which is 6 steps. If the pending show had outlived the
    // part, "start" would be running by now.
    seconds(0.3f);
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    manager->release();
}

// A handler may clear or replace itself, or drop its part, and go on using what it captured.
// The captured text is too long for the function's own buffer: a closure destroyed while it
// runs frees it under the handler's feet.
TEST_F(PartsBaseTest, HandlersMayClearReplaceOrDropThemselvesAndStillUseTheirCaptures) {
    const std::string tag(64, 'x');
    std::vector<std::string> calls;
    // Starts the timeline and steps far enough for its end report, so each call gives the current
    // end handler one chance to run.
    auto playStart = [this] {
        part->runAnimationsForSequenceNamed("start", 0);
        seconds(0.3f);
    };

    part->setAnimCallback([this, &calls, tag](const char* name) {
        // The handler clears itself first and only then reads its name argument and its captures.
        // The part must therefore keep the running closure alive until it returns.
        part->setAnimCallback(nullptr);
        calls.push_back(std::string("cleared:") + name + ":" + std::to_string(tag.size()));
    });
    playStart();
    playStart();
    EXPECT_EQ(calls, (std::vector<std::string>{"cleared:start:64"})) << "a cleared handler runs no more";

    calls.clear();
    part->setAnimCallback([this, &calls, tag](const char*) {
        // The replacement takes effect from the next end report. It must not run for the report
        // being handled, so the first play records only "replaced:64".
        part->setAnimCallback([&calls](const char*) { calls.push_back("replacement"); });
        calls.push_back("replaced:" + std::to_string(tag.size()));
    });
    playStart();
    playStart();
    EXPECT_EQ(calls, (std::vector<std::string>{"replaced:64", "replacement"}));

    // One left alone stays, with its own state from one run to the next.
    calls.clear();
    // The counter lives inside the closure. Calling a fresh copy each time would give "kept:1"
    // twice, so whatever protects a running handler must also keep the state it changed.
    part->setAnimCallback(
        [&calls, tag, runs = 0](const char*) mutable { calls.push_back("kept:" + std::to_string(++runs)); });
    playStart();
    playStart();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:1", "kept:2"}));

    calls.clear();
    part->setCallbackOnClickBtn([this, &calls, tag](PartsBase*, engine::Ref*, unsigned int) {
        // The click callback follows the same rule as the end callback: it may clear itself while
        // running, and the second press then finds nothing to call.
        part->setCallbackOnClickBtn(nullptr);
        calls.push_back("click:" + std::to_string(tag.size()));
    });
    part->invokeButtonEvent("btn_ok");
    part->invokeButtonEvent("btn_ok");
    EXPECT_EQ(calls, (std::vector<std::string>{"click:64"}));

    // The scene is the part's only holder: the part lives to the handler's end.
    calls.clear();
    // The name is a mark to read back: the handler asks the part for it after the removal, when
    // the scene no longer holds the part.
    part->setName("dropped");
    part->setAnimCallback([this, &calls, tag](const char*) {
        part->removeFromParent();
        calls.push_back(part->getName() + ":" + std::to_string(tag.size()));
    });
    playStart();
    // The part is gone once the handler has returned, so the pointer is cleared to keep it from
    // being used by mistake.
    part = nullptr;
    EXPECT_EQ(calls, (std::vector<std::string>{"dropped:64"}));
}

TEST_F(PartsBaseTest, ShortensAndEllipsisesTextToTheLabelWidth) {
    const std::string longText = "one two three four five six seven eight nine ten";
    // The return value tells whether the text was too long: "one" fits on one line, so it is false
    // and the text is stored whole.
    EXPECT_FALSE(part->setEllipsisTextWithIsTextOverBoxWidth("txt_box", "one", 1));
    EXPECT_EQ(part->getText("txt_box"), "one");
    EXPECT_TRUE(part->setEllipsisTextWithIsTextOverBoxWidth("txt_box", longText, 2));
    const std::string shown = part->getText("txt_box");
    // Line breaks are written into the text itself, so two allowed lines mean exactly one newline.
    // Code that reads the label back gets the shortened text, not what it passed in.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1);
    EXPECT_FALSE(part->setEllipsisTextWithIsTextOverBoxWidth("missing", longText, 2));
    part->setShortenText("txt_box", longText, 1);
    EXPECT_EQ(part->getText("txt_box").find('\n'), std::string::npos);
    // The search is for one character by its bytes, so three full stops in its place would not
    // pass.
    EXPECT_NE(part->getText("txt_box").find("\xE2\x80\xA6"), std::string::npos);
}

TEST_F(PartsBaseTest, EachTimelineCallbackReachesItsOwnSetter) {
    // The layout also names "callfunc" (wrong case), which nothing answers.
    auto* p = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestPartCallbacks.ccbi"));
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    std::vector<std::string> calls;
    auto tag = [&](const char* name) {
        // The literal's pointer and the part are captured by value, because the inner closure
        // outlives this call. The list is captured by reference and lives until the test ends.
        return [&calls, name, p](engine::Node*, PartsBase* owner) {
            EXPECT_EQ(owner, p);
            calls.push_back(name);
        };
    };
    p->setCallFuncCcb(tag("1"));
    p->setCallFuncCcb2(tag("2"));
    p->setCallFuncCcb3(tag("3"));
    p->setCallFuncCcb4(tag("4"));
    p->setCallFuncCcb5(tag("5"));
    EXPECT_TRUE(p->getCallFuncCcb4());
    p->runAnimationsForSequenceNamed("start", 0);
    seconds(0.4f);
    // The layout fires its keyframes in an order unlike the setters' numbers, so two setters that
    // were swapped would show up in the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"5", "2", "4", "1", "3"}));
    // Without callbacks the keyframes do nothing.
    p->setCallFuncCcb3(nullptr);
    calls.clear();
    p->runAnimationsForSequenceNamed("start", 0);
    seconds(0.4f);
    // Clearing the third callback drops only its own entry. The other four stay set and run again
    // on the second play.
    EXPECT_EQ(calls, (std::vector<std::string>{"5", "2", "4", "1"}));
}

TEST_F(PartsBaseTest, LoadsALayoutWithOrWithoutItsExtension) {
    EXPECT_NE(dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestPart.ccbi")), nullptr);
    // A layout that cannot be found gives null, so callers must check the result before using it.
    EXPECT_EQ(PartsBase::loadUI("ccbi/parts/common/NoSuchPart"), nullptr);
    EXPECT_EQ(PartsBase::loadUI(""), nullptr);
}

TEST_F(PartsBaseTest, PlaysATimelineOfAMemberPartAfterItsDelay) {
    auto* inner = dynamic_cast<PartsBase*>(PartsBase::loadUI(kLayout));
    ASSERT_NE(inner, nullptr);
    part->addChild(inner);
    // The layout has no such member, so the inner part is reported by hand, as the layout reader
    // would do it. Adding it as a child alone would not make it reachable by name.
    ASSERT_TRUE(part->onAssignCCBMemberVariable("part_inner", inner));
    {
        // The names are the caller's temporaries; they must not be needed after the call.
        part->partsRunAnimationsForSequenceNamed(std::string("part_") + "inner", std::string("en") + "d",
                                                 0.2f);
    }
    part->partsRunAnimationsForSequenceNamed("txt_name", "end", 0); // not a part: nothing
    part->partsRunAnimationsForSequenceNamed("part_inner", "", 0);
    // Checked before any step, this shows that the delayed call is still waiting and that the
    // calls with a delay of 0 started nothing.
    EXPECT_EQ(inner->getAnimationManager()->getRunningSequenceName(), nullptr);
    seconds(0.1f);
    EXPECT_EQ(inner->getAnimationManager()->getRunningSequenceName(), nullptr);
    // 3 steps have passed and 5 more follow, 8 in total, which is past the 6 steps of the 0.2 s
    // delay.
    seconds(0.15f);
    EXPECT_STREQ(inner->getAnimationManager()->getRunningSequenceName(), "end");
}

TEST_F(PartsBaseTest, EveryNamedOperationSkipsAbsentAndWrongKindMembers) {
    part->onAssignCCBMemberVariable("late", nullptr);
    // This node must never gain a parent: if addChildObject attached it for an absent member, the
    // parent check at the end would fail.
    auto* loose = engine::Node::create();
    const engine::Color3B red(255, 0, 0);
    // Each operation meets a missing member, an entry without a node and, where it needs a
    // label, sprite or button, a plain node.
    using Op = std::function<void(const std::string&)>;
    // The text beside each operation is only for the failure message. A new setter that needs a
    // label, sprite or button belongs in this list, and one that works on any node belongs in the
    // next.
    const std::vector<std::pair<const char*, Op>> textAndButtonOps = {
        {"setText", [&](const std::string& m) { part->setText(m, "x"); }},
        {"setTextFontSize", [&](const std::string& m) { part->setTextFontSize(m, 30); }},
        {"setTextDimensions", [&](const std::string& m) { part->setTextDimensions(m, 5, 5); }},
        {"setTextColor", [&](const std::string& m) { part->setTextColor(m, red); }},
        {"setTextColor part", [&](const std::string& m) { part->setTextColor(m, "x", red); }},
        {"setShortenText", [&](const std::string& m) { part->setShortenText(m, "x", 1); }},
        {"setEllipsisText", [&](const std::string& m) { part->setEllipsisText(m, "x", 1); }},
        {"setImg", [&](const std::string& m) { part->setImg(m.c_str(), "images/ui/test_8x4.png"); }},
        {"setImgKeepBlendFunc",
         [&](const std::string& m) { part->setImgKeepBlendFunc(m.c_str(), "images/ui/test_8x4.png"); }},
        {"setImgFullScreen",
         [&](const std::string& m) { part->setImgFullScreen(m.c_str(), "images/ui/test_8x4.png", 3); }},
        {"setBtnText", [&](const std::string& m) { part->setBtnText(m, "x"); }},
        {"setBtnimg", [&](const std::string& m) { part->setBtnimg(m, "images/ui/test_8x4.png"); }},
        {"setBtnZoomOnTouchDown", [&](const std::string& m) { part->setBtnZoomOnTouchDown(m, false); }},
        {"setBtnEnable", [&](const std::string& m) { part->setBtnEnable(m, false); }},
        {"setScale9SpriteContentSize",
         [&](const std::string& m) { part->setScale9SpriteContentSize(m, engine::Size(1, 1)); }},
        {"setScale9SpriteContentHeight",
         [&](const std::string& m) { part->setScale9SpriteContentHeight(m, 1); }},
    };
    // These work on any node, so a plain node is no wrong kind for them. They are run only on
    // names that lead to no node.
    const std::vector<std::pair<const char*, Op>> nodeOps = {
        {"addChildObject", [&](const std::string& m) { part->addChildObject(m, loose); }},
        {"removeChildObject", [&](const std::string& m) { part->removeChildObject(m, loose); }},
        {"removeAllChildrenObject", [&](const std::string& m) { part->removeAllChildrenObject(m); }},
        {"setNodeStopAllActions", [&](const std::string& m) { part->setNodeStopAllActions(m); }},
        {"setNodeAction",
         [&](const std::string& m) { part->setNodeAction(m, engine::DelayTime::create(1)); }},
        {"setNodeColor", [&](const std::string& m) { part->setNodeColor(m, red); }},
        {"setNodeOpacity", [&](const std::string& m) { part->setNodeOpacity(m, 10); }},
        {"setNodeScale", [&](const std::string& m) { part->setNodeScale(m, 2, 3); }},
        {"setNodeScaleX", [&](const std::string& m) { part->setNodeScaleX(m, 2); }},
        {"setNodeRotation", [&](const std::string& m) { part->setNodeRotation(m, 45); }},
        {"setNodePositionY", [&](const std::string& m) { part->setNodePositionY(m, 9); }},
        {"setNodeContentWidth", [&](const std::string& m) { part->setNodeContentWidth(m, 9); }},
        {"setNodeAnchorPoint", [&](const std::string& m) { part->setNodeAnchorPoint(m, 0, 0); }},
    };
    auto* plain = engine::Node::create();
    // A size other than zero makes a wrongly applied dimension, image or content size visible. 7
    // is not a value that any operation in the list passes.
    plain->setContentSize(engine::Size(7, 7));
    part->addChild(plain);
    part->onAssignCCBMemberVariable("plain", plain);
    for (const auto& [what, op] : textAndButtonOps) {
        for (const char* m : {"missing", "late", "plain"})
            op(m);
        // Checked after every operation and labelled with its text, so a failure names the setter
        // that changed the plain node's size, scale or children.
        EXPECT_EQ(plain->getContentSize(), engine::Size(7, 7)) << what;
        EXPECT_EQ(plain->getScale(), 1.f) << what;
        EXPECT_TRUE(plain->getChildren().empty()) << what;
    }
    for (const auto& [what, op] : nodeOps)
        for (const char* m : {"missing", "late", ""})
            op(m);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_FALSE(part->setEllipsisTextWithIsTextOverBoxWidth("plain", "x", 1));
    EXPECT_EQ(part->getNodeRotation("missing"), 0.f);
    EXPECT_EQ(part->getNodeScaleX("late"), 0.f);
    EXPECT_EQ(part->getNodePositionY("missing"), 0.f);
    EXPECT_EQ(part->getNodeContentSizeWidth("late"), 0.f);
    EXPECT_EQ(part->getChildObjectByName("late", "inner"), nullptr);
    // The cast selects the overload that takes a node rather than a member name, and a null node
    // must be accepted there.
    part->removeAllChildrenObject(static_cast<engine::Node*>(nullptr));
}

namespace {
// A part with a member table: a label, a button, a sprite given as a label in the layout
// below, one member the layout leaves out and one it may leave out.
class TablePart : public PartsBase {
public:
    // The caller holds no reference of its own, so an object that is needed for longer must be
    // added to a parent or kept in a RefPtr.
    static TablePart* create() { return engine::createAutoreleased<TablePart>(); }
    const char* getTypeName() const override { return "TablePart"; }
    // These stand in the table where a source line would go, so the expected log text stays the
    // same when lines move in this file.
    static constexpr int kBadLine = 901;
    static constexpr int kMissingLine = 902;

    static const layoutmembers::Contract* members() {
        // Each entry pairs a name with a test of the node's kind. The binder uses that test to
        // refuse a node of another kind before it is stored.
        static constexpr layoutmembers::Member kMembers[] = {
            LAYOUT_MEMBER("txt_name", engine::Label),
            {"img_face", &layoutmembers::isKind<engine::Sprite>, kBadLine},
            LAYOUT_MEMBER("btn_ok", engine::ControlButton),
            {"img_absent", &layoutmembers::isKind<engine::Sprite>, kMissingLine},
            LAYOUT_MEMBER_OPTIONAL("node_optional", engine::Node),
        };
        // The last argument decides about names outside the table: true refuses them, false keeps
        // them. Both contracts share one static member array, which outlives every use of them.
        static const layoutmembers::Contract kOnly("tests/TablePart", kMembers, true);
        static const layoutmembers::Contract kAny("tests/TablePart", kMembers, false);
        // The choice is made on each call, so changing the flag between two reads is enough, and
        // the part need not be registered again.
        return listedOnly ? &kOnly : &kAny;
    }

    static inline bool listedOnly = true;
};
// Registration happens during static initialisation, before a test runs. The constant exists only
// to trigger it, hence the attribute.
[[maybe_unused]] const bool kTablePartRegistered = registerMemberContract<TablePart>(&TablePart::members);
class TablePartLoader : public engine::NodeLoader {
public:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return TablePart::create(); }
};
// A thin subclass that registers no table of its own.
class ThinTablePart : public TablePart {
public:
    // This hides the base's create. Without it, ThinTablePart::create() would build a plain
    // TablePart and the subclass would never be tested.
    static ThinTablePart* create() { return engine::createAutoreleased<ThinTablePart>(); }
    const char* getTypeName() const override { return "ThinTablePart"; }
};
class ThinTablePartLoader : public engine::NodeLoader {
public:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        return ThinTablePart::create();
    }
};
} // namespace

// One binder for every member table: a member the layout gives of another kind and one it
// leaves out each write the assertion line with the table's source and the member's line and
// stay null; an optional member may be absent; a name outside the table is refused.
TEST_F(PartsBaseTest, AMemberTableReportsMissingAndMistypedMembersAndKeepsThemNull) {
    auto* loader = new TablePartLoader();
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("TablePart", loader);
    // The library keeps its own reference, so the one from new is given up here.
    loader->release();
    // img_face is a label where the table wants a sprite, node_other is not in the table, and
    // img_absent and node_optional are left out. The other two members are correct.
    const std::string doc = R"({"pelmoraLayout": 1, "root": {"class": "TablePart", "id": 1, "children": [
        {"class": "LabelTTF", "id": 2, "member": {"name": "txt_name", "target": "root"},
         "properties": {"string": "Alto"}},
        {"class": "LabelTTF", "id": 3, "member": {"name": "img_face", "target": "root"}},
        {"class": "ControlButton", "id": 4, "member": {"name": "btn_ok", "target": "root"}},
        {"class": "Node", "id": 5, "member": {"name": "node_other", "target": "root"}}]}})";
    for (const bool listedOnly : {true, false}) {
        SCOPED_TRACE(listedOnly ? "listed names only" : "other names kept");
        TablePart::listedOnly = listedOnly;
        // Both recorders must exist before the read, because the lines are written while the
        // layout is being read. They are made anew on each pass, so the counts do not add up.
        LogLines asserts(kMemberAssertion);
        LogLines refused("member \"node_other\" not assigned");
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        auto* read =
            dynamic_cast<TablePart*>(reader->readNodeGraphFromData(doc, nullptr, engine::Size::ZERO));
        // The nodes do not depend on the reader, so it can go before the result is used.
        reader->release();
        ASSERT_NE(read, nullptr);
        const std::string place = "tests/TablePart function:onAssignCCBMemberVariable line:";
        // Two lines, not three: the absent optional member is silent. The assertion also guards
        // the indexing below.
        ASSERT_EQ(asserts.lines().size(), 2u);
        // The mistyped member is reported when its node is met, and the missing one can be known
        // only after the whole layout is read, so 901 comes before 902.
        EXPECT_NE(asserts.lines()[0].find(place + std::to_string(TablePart::kBadLine)), std::string::npos)
            << asserts.lines()[0];
        EXPECT_NE(asserts.lines()[1].find(place + std::to_string(TablePart::kMissingLine)), std::string::npos)
            << asserts.lines()[1];
        EXPECT_EQ(read->getText("txt_name"), "Alto");
        EXPECT_NE(read->getObject("btn_ok"), nullptr);
        EXPECT_EQ(read->getObject("img_face"), nullptr) << "a label is no sprite";
        EXPECT_EQ(read->getObject("img_absent"), nullptr);
        read->setImg("img_face", "images/none.png"); // skipped, no crash
        // The flag changes only what happens to node_other: refused with one log line, or kept
        // without one. The two reports above are the same in both modes.
        EXPECT_EQ(refused.lines().size(), listedOnly ? 1u : 0u);
        EXPECT_EQ(read->getObject("node_other") != nullptr, !listedOnly);
    }
    // The flag is static and outlives this test, so it goes back to its default for whatever runs
    // next.
    TablePart::listedOnly = true;
}

// The check after reading: a thin subclass is held to its base's table, and the root of the
// file and an owner that is not the root are each checked once (one line per bad member).
TEST_F(PartsBaseTest, AfterReadingEachMemberTableIsCheckedOnceAndAThinSubclassUsesItsBasesTable) {
    auto* thinLoader = new ThinTablePartLoader();
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("ThinTablePart", thinLoader);
    thinLoader->release();
    // The target decides who receives the members: "root" means the top node of the layout,
    // "owner" means the object handed to the reader.
    const auto doc = [](const char* rootClass, const char* target) {
        return std::string(R"({"pelmoraLayout": 1, "root": {"class": ")") + rootClass +
               R"(", "id": 1, "children": [
            {"class": "LabelTTF", "id": 2, "member": {"name": "txt_name", "target": ")" +
               target + R"("}},
            {"class": "LabelTTF", "id": 3, "member": {"name": "img_face", "target": ")" +
               target + R"("}},
            {"class": "ControlButton", "id": 4, "member": {"name": "btn_ok", "target": ")" +
               target + R"("}},
            {"class": "Node", "id": 5, "member": {"name": "node_other", "target": ")" +
               target + R"("}}]}})";
    };
    struct Case {
        const char* what;
        std::string doc;
        std::function<TablePart*()> owner; // none: the root binds its own members
    };
    // In the two owner cases the root is a plain Node, so the members land on an object that is
    // not part of the node tree and the check has to reach that object too.
    const Case cases[] = {
        {"a thin subclass as the root", doc("ThinTablePart", "root"), nullptr},
        {"an owner around a plain root", doc("Node", "owner"), [] { return TablePart::create(); }},
        {"a thin subclass as the owner", doc("Node", "owner"), [] { return ThinTablePart::create(); }},
    };
    TablePart::listedOnly = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner is not in the layout's tree, so this reference is what holds it through the
        // read and the checks. It is null when the root binds its own members.
        engine::RefPtr<TablePart> owner(c.owner ? c.owner() : nullptr);
        LogLines asserts(kMemberAssertion);
        LogLines refused("member \"node_other\" not assigned");
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        engine::Node* root = reader->readNodeGraphFromData(c.doc, owner.get(), engine::Size::ZERO);
        reader->release();
        ASSERT_NE(root, nullptr);
        // With no owner, the members are on the root. The cast to the thin type also proves that
        // the layout built the subclass and not its base. The name hides the fixture's own part.
        TablePart* part = owner ? owner.get() : dynamic_cast<ThinTablePart*>(root);
        ASSERT_NE(part, nullptr);
        const std::string place = "tests/TablePart function:onAssignCCBMemberVariable line:";
        // A second check of the same table, for the subclass as well as its base or for the root
        // as well as the owner, would report img_absent again and raise the count to 3.
        ASSERT_EQ(asserts.lines().size(), 2u);
        // The source named is the base's table even when the object is a ThinTablePart, because
        // the subclass registered none.
        EXPECT_NE(asserts.lines()[0].find(place + std::to_string(TablePart::kBadLine)), std::string::npos)
            << asserts.lines()[0];
        EXPECT_NE(asserts.lines()[1].find(place + std::to_string(TablePart::kMissingLine)), std::string::npos)
            << asserts.lines()[1];
        EXPECT_NE(part->getObject("btn_ok"), nullptr);
        EXPECT_EQ(part->getObject("img_face"), nullptr);
        EXPECT_EQ(part->getObject("node_other"), nullptr);
        EXPECT_EQ(refused.lines().size(), 1u);
    }
}
