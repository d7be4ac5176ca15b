/*
 * Plays skeleton animations on a scene node and checks their events, poses, skins, atlases, bounds
 * and world transforms. Most tests build the same figure, whose listener copies each callback into
 * a list stamped with the frame number, and step time at 30 frames a second so that event times
 * become whole frames. The stamps count from markFrameZero and stay 0 without it. Reader and atlas
 * tests pass text directly and match fragments of the error message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

namespace {

// One listener call flattened to plain values, so that a whole run can be compared with an
// expected list. The event name is empty unless the call came from an event key, and loops is the
// count of finished passes the listener was given.
struct Record {
    int frame;
    int track;
    int type;
    std::string event;
    int loops;
    bool operator==(const Record& o) const {
        return frame == o.frame && track == o.track && type == o.type && event == o.event && loops == o.loops;
    }
};

// Lets GoogleTest print readable records when two lists differ; without it a failure shows raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Record& r) {
    return os << "{frame " << r.frame << ", track " << r.track << ", type " << r.type << ", " << r.event
              << ", loops " << r.loops << "}";
}

// Answers yes to isCustomSkeleton, which switches the bones to full matrix products, and counts
// how often it is asked.
class CustomSkeleton : public SkeletonAnimation {
public:
    static CustomSkeleton* create(std::shared_ptr<SkeletonData> data) {
        auto* n = new CustomSkeleton();
        n->initWithData(std::move(data), nullptr);
        // The creation reference is released later by the pool, so a caller that wants to keep the
        // node gives it a parent.
        n->autorelease();
        return n;
    }
    bool isCustomSkeleton() const override {
        ++asked;
        return true;
    }
    // Mutable because the query that counts is const.
    mutable int asked = 0;
};

} // namespace

class SkeletonAnimationTest : public AnimFixture {
protected:
    // Builds the figure on the scene with the recording listener attached before any animation
    // starts. The scale goes to the reader and multiplies lengths in the data; it is not the
    // node's own scale. Returns null when a file cannot be read, so callers assert on it.
    SkeletonAnimation* makeFigure(float scale = 1.f) {
        auto* node = SkeletonAnimation::createWithJsonFile(fixture("skeleton/figure.json"),
                                                           fixture("skeleton/figure.atlas"), scale);
        if (node) {
            scene->addChild(node);
            node->setAnimationListener([this](SkeletonAnimation*, int track, SkeletonEventType type,
                                              const SkeletonEvent* e, int loops) {
                // Start, end and complete calls carry no event, so e may be null here.
                records.push_back({frame(), track, type, e ? e->data->name : "", loops});
                // Copied by value so that a test can look at the key's values after the callback
                // has returned.
                if (e) lastEvent = *e;
            });
        }
        return node;
    }
    std::shared_ptr<SkeletonData> readData(const std::string& json) {
        SkeletonJson reader(nullptr);
        auto data = reader.readSkeletonData(json);
        // An ASSERT cannot be used in a function that returns a value, so a failure is reported
        // here and the null pointer goes on to the caller.
        EXPECT_TRUE(data) << reader.getError();
        return data;
    }
    std::vector<Record> records;
    // The latest key event; start, end and complete calls leave it alone.
    SkeletonEvent lastEvent;
};

TEST_F(SkeletonAnimationTest, LoopingAnimationCompletesEveryLoopAndEndsWhenReplaced) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    markFrameZero();
    TrackEntry* entry = node->setAnimation(0, "wait", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->getDuration(), 1.f);
    // 105 frames hold three full passes of 30 frames and half of a fourth, which must not be
    // reported as complete.
    frames(105); // 3.5 s
    std::vector<Record> expected{{0, 0, SKELETON_EVENT_START, "", 0},
                                 {30, 0, SKELETON_EVENT_COMPLETE, "", 1},
                                 {60, 0, SKELETON_EVENT_COMPLETE, "", 2},
                                 {90, 0, SKELETON_EVENT_COMPLETE, "", 3}};
    EXPECT_EQ(records, expected);

    records.clear();
    ASSERT_NE(node->setAnimation(0, "run", false), nullptr);
    // Both events fire inside setAnimation, before another frame runs: first the end of the old
    // entry with its 3 finished loops, then the start of the new one at 0.
    EXPECT_EQ(records, (std::vector<Record>{{105, 0, SKELETON_EVENT_END, "", 3},
                                            {105, 0, SKELETON_EVENT_START, "", 0}}));
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "run");
}

TEST_F(SkeletonAnimationTest, UnknownAnimationGivesNullAndChangesNothing) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    TrackEntry* wait = node->setAnimation(0, "wait", true);
    frames(10);
    records.clear();
    // The name is looked up before the track is touched, so a failed call neither ends the current
    // entry nor fires an event.
    EXPECT_EQ(node->setAnimation(0, "no such motion", true), nullptr);
    EXPECT_EQ(node->setAnimation(0, "", false), nullptr);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(node->getCurrent(0), wait);
    EXPECT_FALSE(wait->isEnded());
    // 10 frames before the failed calls and 20 after make the 30 of one pass; a restarted
    // animation would not complete here.
    frames(20); // the old animation keeps its timing
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, SKELETON_EVENT_COMPLETE);
}

// Runs three times the length of a 30 frame single play: the key at 0.5 s fires once in frame 15,
// and nothing follows the complete event in frame 30.
TEST_F(SkeletonAnimationTest, EventKeysFireOnceOnTimeAndSingleCompleteHoldsTheLastPose) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    markFrameZero();
    node->setAnimation(0, "attack", false);
    frames(90);
    std::vector<Record> expected{{0, 0, SKELETON_EVENT_START, "", 0},
                                 {15, 0, SKELETON_EVENT_EVENT, "hit", 0},
                                 {30, 0, SKELETON_EVENT_COMPLETE, "", 1}};
    EXPECT_EQ(records, expected);
    // The key's own values override the event's defaults.
    EXPECT_EQ(lastEvent.intValue, 9);
    EXPECT_EQ(lastEvent.stringValue, "strong");
    // The last frame stays: translated by 20 and the hair switched at 0.5 s.
    EXPECT_FLOAT_EQ(node->findBone("body")->x, 20.f);
    EXPECT_EQ(node->findSlot("hair")->attachmentName, "hair2");
    ASSERT_NE(node->findSlot("hair")->attachment, nullptr);
    records.clear();
    // A finished single play stays on its track until cleared or replaced, so the end event comes
    // now, 60 frames after the complete event.
    node->clearTrack(0);
    EXPECT_EQ(records, (std::vector<Record>{{90, 0, SKELETON_EVENT_END, "", 1}}));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(node->findBone("body")->x, 20.f); // the pose stays
}

// Replaces the animation from within its own complete event. The types read 2 for complete, 1 for
// end and 0 for start, so in frame 15 run completes, ends and gives way to wait, which then needs
// its full 30 frames and completes at 45.
TEST_F(SkeletonAnimationTest, ListenerMayStartTheNextAnimationFromACompleteEvent) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    markFrameZero();
    std::vector<std::string> order;
    node->setAnimationListener(
        [&](SkeletonAnimation* n, int, SkeletonEventType type, const SkeletonEvent*, int) {
            order.push_back(std::to_string(frame()) + ":" + std::to_string(type));
            // During the complete event the finishing entry is still the current one. The name
            // check keeps wait from starting itself again when it completes.
            if (type == SKELETON_EVENT_COMPLETE && n->getCurrent(0)->getAnimationName() == "run")
                n->setAnimation(0, "wait", false);
        });
    node->setAnimation(0, "run", false);
    frames(50);
    EXPECT_EQ(order, (std::vector<std::string>{"0:0", "15:2", "15:1", "15:0", "45:2"}));
}

TEST_F(SkeletonAnimationTest, TimeScaleAndPauseChangeFrameTime) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    markFrameZero();
    node->setTimeScale(2.f);
    node->setAnimation(0, "wait", true);
    // At double speed the 1 s animation needs 15 frames instead of 30.
    frames(15);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], (Record{15, 0, SKELETON_EVENT_COMPLETE, "", 1}));
    node->pause();
    // The frame counter runs on while the node is paused, so the second loop ends at 15 + 30 + 15
    // = 60.
    frames(30);
    EXPECT_EQ(records.size(), 2u);
    node->resume();
    frames(15);
    EXPECT_EQ(records.back(), (Record{60, 0, SKELETON_EVENT_COMPLETE, "", 2}));
    // Off the stage nothing advances.
    node->retain();
    node->removeFromParentAndCleanup(false);
    frames(30);
    // 30 frames at double speed would have added two loops if the detached node were still
    // updated.
    EXPECT_EQ(records.size(), 3u);
    node->release();
}

TEST_F(SkeletonAnimationTest, TimelinesPoseBonesAndSlots) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "wait", true);
    frames(15); // 0.5 s: rotation key 10
    EXPECT_NEAR(node->findBone("body")->rotation, 10.f, 1e-3);
    // The rotation falls from 10 back to 0 over the second half of the pass, so 8 of those 15
    // frames leave 10 * 7 / 15, about 4.67.
    frames(8);
    EXPECT_NEAR(node->findBone("body")->rotation, 10.f * (1.f - 8.f / 15.f), 1e-3);
    // Clears the rotation that wait left on the body before another animation starts.
    node->setToSetupPose();
    node->setAnimation(0, "run", true);
    // The loop boundary falls exactly on this frame, and the pose must be that of the last key,
    // not the first key of the next pass.
    frames(15); // run ends its first loop: last frame
    EXPECT_NEAR(node->findBone("head")->scaleX, 2.f, 1e-4);
    EXPECT_NEAR(node->findSlot("body")->g, 0.f, 1e-4);
    // World positions follow the parents.
    Bone* head = node->findBone("head");
    // The body stands at 40 and the head 30 above it, so the sum shows that the parent's position
    // was applied.
    EXPECT_NEAR(head->worldY, 70.f, 1e-3);
}

TEST_F(SkeletonAnimationTest, AttachmentsComeFromTheCurrentSkinThenTheDefault) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAttachment("body", "body")->region->name, "body");
    ASSERT_TRUE(node->setSkin("blue"));
    EXPECT_EQ(node->getAttachment("body", "body")->region->name, "body_blue");
    // Changing the skin also swaps the attachment already shown in a slot, not just later lookups.
    EXPECT_EQ(node->findSlot("body")->attachment->region->name, "body_blue");
    EXPECT_EQ(node->getAttachment("hair", "hair2")->region->name, "hair2"); // only in the default skin
    EXPECT_EQ(node->getAttachment("hair", "nothing"), nullptr);
    EXPECT_EQ(node->getAttachment("no slot", "body"), nullptr);
    // An unknown skin is refused.
    EXPECT_FALSE(node->setSkin("red"));
    EXPECT_TRUE(node->setAttachment("hair", "hair2"));
    EXPECT_EQ(node->findSlot("hair")->attachment->name, "hair2");
    // A failed change leaves the slot with the attachment it had, as the next check shows.
    EXPECT_FALSE(node->setAttachment("hair", "body")); // that slot has no such attachment
    EXPECT_EQ(node->findSlot("hair")->attachment->name, "hair2");
    EXPECT_EQ(node->findBone("tail"), nullptr);
    EXPECT_EQ(node->findSlot("tail"), nullptr);
}

// Components are kept as given, even far above 1, and reduced to a byte when rendered: 170 * 255 =
// 43350, whose low 8 bits are 86, or 0x56 in the dump.
TEST_F(SkeletonAnimationTest, SlotColoursAreStoredAsGivenAndRenderedByTheirLowBits) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    node->setSlotsColor(170, 170, 170);
    for (auto& slot : node->getSkeleton()->getSlots()) {
        EXPECT_FLOAT_EQ(slot->r, 170.f);
        EXPECT_FLOAT_EQ(slot->b, 170.f);
        // setSlotsColor takes three components and leaves alpha at 1.
        EXPECT_FLOAT_EQ(slot->a, 1.f);
    }
    EXPECT_EQ(Slot::renderedComponent(170.f), 86);
    EXPECT_EQ(Slot::renderedComponent(1.f), 255);
    EXPECT_EQ(Slot::renderedComponent(0.f), 0);
    EXPECT_NE(dumpSceneText(scene).find("slotColor=#565656"), std::string::npos);
    // A component of 1 renders as 255, plain white, and the dump then leaves the colour out.
    node->setSlotsColor(1, 1, 1);
    EXPECT_EQ(dumpSceneText(scene).find("slotColor"), std::string::npos);
}

TEST_F(SkeletonAnimationTest, MergedAtlasesLetTheLaterRegionOfANameWin) {
    // Built up as the layer list goes: each new atlas takes the merged ones behind it.
    auto merged = Atlas::createFromFile(fixture("skeleton/figure.atlas"));
    for (const char* next : {"skeleton/accessory.atlas", "skeleton/clothes.atlas"}) {
        auto atlas = Atlas::createFromFile(fixture(next));
        ASSERT_TRUE(atlas);
        // Moves the pages and regions of the merged atlas behind those of the new one. A lookup by
        // name meets the new regions first, so hair resolves to the clothes page, while body is
        // still found on the figure page.
        atlas->appendBehind(*merged);
        // The source is left empty, so its regions have a single owner.
        EXPECT_EQ(merged->getRegions(), nullptr);
        merged = atlas;
    }
    EXPECT_EQ(merged->getPageCount(), 3);
    EXPECT_EQ(merged->getRegionCount(), 7);
    EXPECT_EQ(merged->findRegion("hair")->page->name, "clothes.png");
    EXPECT_EQ(merged->findRegion("body")->page->name, "figure.png");

    // Attachments resolve their regions in the merged atlas while the skeleton is read, so the
    // merge has to be finished before this call.
    auto* node = SkeletonAnimation::createWithJsonFile(fixture("skeleton/figure.json"), merged, 1.f);
    ASSERT_NE(node, nullptr);
    const Attachment* hair = node->findSlot("hair")->attachment;
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->region->page->name, "clothes.png");
    EXPECT_FLOAT_EQ(hair->height, 20.f); // the region's own size
}

// Region b is given as 16 x 32 at x = 32 but lies turned on the 64 x 32 page. It therefore covers
// 32 across and 16 down: u runs from 32 / 64 to 64 / 64 and v2 is 16 / 32.
TEST_F(SkeletonAnimationTest, AtlasFromBytesTakesPagesRelativeToTheDirectory) {
    std::string text = "# atlas 1\npage p.png 64 32\nregion a 0 0 32 32\nregion b 32 0 16 32 rotated\n";
    // The directory is put in front of the page name as it stands, so it brings its own trailing
    // slash.
    auto atlas = Atlas::createFromData(text.data(), static_cast<int>(text.size()), "images/fx/");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getPages()->texturePath, "images/fx/p.png");
    AtlasRegion* b = atlas->findRegion("b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->rotated);
    EXPECT_FLOAT_EQ(b->u, 0.5f);
    EXPECT_FLOAT_EQ(b->u2, 1.f); // rotated: 32 high on the page, 16 wide
    EXPECT_FLOAT_EQ(b->v2, 0.5f);
}

// Pairs broken texts with a fragment of the expected message. The region starting at 60 with a
// width of 10 would end at 70 on a page 64 wide.
TEST_F(SkeletonAnimationTest, MalformedAtlasesAreRefused) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"page p.png 64 64\n", "header"},
        {"# atlas 1\nregion a 0 0 1 1\n", "before any page"},
        {"# atlas 1\npage p.png 64\n", "page needs"},
        {"# atlas 1\npage p.png 64 64\nregion a 60 0 10 10\n", "outside"},
        {"# atlas 1\npage p.png 64 64\nregion a -1 0 10 10\n", "bad region"},
        {"# atlas 1\npage p.png 64 64\nsprite a\n", "unknown entry"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Atlas::parse(c.text, "", &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    // An atlas file that cannot be loaded makes the creation of the node fail as a whole, with
    // null rather than a figure without images.
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(fixture("skeleton/figure.json"),
                                                    fixture("skeleton/none.atlas")),
              nullptr);
}

TEST_F(SkeletonAnimationTest, MalformedSkeletonsAreRefusedWithAReason) {
    // A valid opening with the object left open, so that the cases built on it fail for the member
    // they add and not for the format or version.
    const std::string head = R"({"format": "pelmora-skeleton", "version": 1, )";
    struct Case {
        std::string json;
        const char* error;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[1]", "not a JSON object"},
        {R"({"format": "other", "version": 1})", "format"},
        {R"({"format": "pelmora-skeleton", "version": 2, "bones": [{"name": "r"}]})", "version"},
        {head + R"("bones": []})", "non-empty"},
        {head + R"("bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not listed before"},
        {head + R"("bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {head + R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {head + R"("bones": [{"name": "a"}], "skins": {"default": [{"slot": "s", "name": "n"}]}})",
         "unknown slot"},
        {head +
             R"("bones": [{"name": "a"}], "animations": [{"name": "m", "bones": [{"bone": "a", "rotate": [[1, 0], [0.5, 1]]}]}]})",
         "ascend"},
        {head +
             R"("bones": [{"name": "a"}], "animations": [{"name": "m", "bones": [{"bone": "a", "translate": [[0, 1]]}]}]})",
         "2 value"},
        {head +
             R"("bones": [{"name": "a"}], "animations": [{"name": "m", "events": [{"event": "x", "at": 0}]}]})",
         "unknown event"},
        {head +
             R"("bones": [{"name": "a"}], "animations": [{"name": "m", "duration": 0.5, "bones": [{"bone": "a", "rotate": [[1, 0]]}]}]})",
         "past its duration"},
        {head + R"("bones": [{"name": "a", "at": [1]}]})", "\"at\""},
    };
    // Covers the stages of reading: JSON syntax, format and version, then names that must be
    // unique or already defined, then the keys. Key times must rise, so 1 followed by 0.5 fails; a
    // translate key needs two values after its time; and a key at 1 does not fit a stated duration
    // of 0.5.
    for (const Case& c : cases) {
        // A fresh reader for each case, so the message cannot be left over from the case before.
        SkeletonJson reader(nullptr);
        EXPECT_FALSE(reader.readSkeletonData(c.json)) << c.json;
        EXPECT_NE(reader.getError().find(c.error), std::string::npos)
            << c.json << " -> " << reader.getError();
    }
}

// Reading at half scale halves the content size from 60 x 120 to 30 x 60 and the body's height
// from 40 to 20.
TEST_F(SkeletonAnimationTest, ScaleMultipliesLengthsAndGivesSizeAndBounds) {
    SkeletonAnimation* node = makeFigure(0.5f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), Size(30, 60));
    EXPECT_FLOAT_EQ(node->findBone("body")->data->y, 20.f);
    // Body: 20 x 30 centred at (0, 20); hair 16 x 8 centred at (0, 20 + 15 + 4).
    Rect bounds = node->getSkeletonBounds();
    // The body reaches from 20 - 15 = 5 up to 35 and the hair on top of it up to 43, so the height
    // is 38. The hair is narrower than the body and adds nothing to the width of 20.
    EXPECT_TRUE(bounds.equals(Rect(-10, 5, 20, 38)))
        << bounds.origin.x << "," << bounds.origin.y << " " << bounds.size.width << "x" << bounds.size.height;
    node->setPosition(100, 50);
    node->setScale(2.f);
    // The node's transform comes on top of the bounds: left 100 - 2 * 10 = 80, bottom 50 + 2 * 5 =
    // 60, and the size doubles.
    EXPECT_TRUE(node->getBoundingBox().equals(Rect(80, 60, 40, 76)));
    // Scale 0 reads at the default scale.
    SkeletonAnimation* unit = makeFigure(0.f);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getContentSize(), Size(60, 120));
}

TEST_F(SkeletonAnimationTest, FlipsMirrorTheWorldTransform) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    auto* sk = node->getSkeleton();
    // Moves the bone off the axis, since a mirrored x of 0 would look the same as an unmirrored
    // one.
    sk->findBone("body")->x = 5;
    node->setFlipX(true);
    // No frame runs in this test, so the world values change when the transform is recomputed by
    // hand.
    node->updateWorldTransform();
    EXPECT_FLOAT_EQ(node->findBone("body")->worldX, -5.f);
    EXPECT_FLOAT_EQ(node->findBone("body")->a, -1.f);
    node->setFlipX(false);
    node->setFlipY(true);
    node->updateWorldTransform();
    EXPECT_FLOAT_EQ(node->findBone("body")->worldY, -40.f);
    EXPECT_FLOAT_EQ(node->findBone("body")->d, -1.f);
}

// Builds the same two bones under both transform rules. The parent is stretched along x and the
// child turned by 45 degrees, a pair for which a matrix product and separately kept rotation and
// scale give different results.
TEST_F(SkeletonAnimationTest, CustomSkeletonBuildsWorldMatricesAsParentTimesLocal) {
    const char* json = R"({"format": "pelmora-skeleton", "version": 1, "bones": [
        {"name": "root", "at": [10, 20], "scale": [2, 1]},
        {"name": "child", "parent": "root", "at": [3, 4], "rotate": 45}],
      "animations": [{"name": "still", "duration": 1}]})";
    // This node never joins the scene, so the RefPtr is what keeps it alive to the end of the
    // test.
    RefPtr<SkeletonAnimation> standard(SkeletonAnimation::createWithData(readData(json)));
    auto* custom = CustomSkeleton::create(readData(json));
    ASSERT_TRUE(standard);
    scene->addChild(custom);
    // The query may already have been made during creation, so the test looks for growth and not
    // for a fixed count.
    int before = custom->asked;
    custom->setAnimation(0, "still", true);
    frames(1);
    EXPECT_GT(custom->asked, before); // asked on every update
    const float s = std::sqrt(0.5f);
    Bone* c = custom->findBone("child");
    // Parent (2, 0; 0, 1) times local (cos45, -sin45; sin45, cos45): the child is sheared.
    EXPECT_NEAR(c->a, 2 * s, 1e-5);
    EXPECT_NEAR(c->b, -2 * s, 1e-5);
    EXPECT_NEAR(c->c, s, 1e-5);
    EXPECT_NEAR(c->d, s, 1e-5);
    // The child's offset (3, 4) goes through the parent's scale (2, 1) before the parent's
    // position is added, giving (16, 24).
    EXPECT_NEAR(c->worldX, 10 + 2 * 3, 1e-5);
    EXPECT_NEAR(c->worldY, 20 + 4, 1e-5);
    EXPECT_FLOAT_EQ(c->worldRotation, 0.f); // not kept on this path
    // The standard rule keeps rotation and scale as numbers: no shear.
    Bone* sc = standard->findBone("child");
    // Here the scales multiply to (2, 1) and the angle stays 45, so the columns remain
    // perpendicular: a and c take the factor 2, b and d take 1.
    EXPECT_NEAR(sc->a, 2 * s, 1e-5);
    EXPECT_NEAR(sc->b, -s, 1e-5);
    EXPECT_NEAR(sc->c, 2 * s, 1e-5);
    EXPECT_NEAR(sc->d, s, 1e-5);
    EXPECT_FLOAT_EQ(sc->worldRotation, 45.f);

    // Root flips: x, a, b by flip x; y, c, d when flip y differs from y-down.
    custom->getSkeleton()->x = 100;
    custom->setFlipX(true);
    custom->updateWorldTransform();
    Bone* r = custom->findBone("root");
    EXPECT_FLOAT_EQ(r->worldX, 90.f);
    EXPECT_FLOAT_EQ(r->a, -2.f);
    custom->setFlipX(false);
    custom->setFlipY(true);
    // Both settings ask for a mirrored y and cancel each other out, so the root keeps y = 20 and d
    // = 1.
    Bone::setYDown(true);
    custom->updateWorldTransform();
    EXPECT_FLOAT_EQ(r->worldY, 20.f);
    EXPECT_FLOAT_EQ(r->d, 1.f);
    // The flag is static and shared by all bones. Turning it off lets flip y act alone, giving
    // -20, and also restores the setting for the tests that follow.
    Bone::setYDown(false);
    custom->updateWorldTransform();
    EXPECT_FLOAT_EQ(r->worldY, -20.f);
    EXPECT_FLOAT_EQ(r->d, -1.f);
}

TEST_F(SkeletonAnimationTest, AnimationsCanBeReplacedByThoseOfAnotherFile) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    markFrameZero();
    TrackEntry* wait = node->setAnimation(0, "wait", true);
    ASSERT_NE(wait, nullptr);
    SkeletonJson reader(nullptr);
    auto other = reader.readSkeletonDataFile(fixture("skeleton/anim.json"));
    ASSERT_TRUE(other);
    // Moves the animations rather than copying them: this data loses its own set, and the other
    // file's data ends up with none.
    node->getSkeletonData()->takeAnimationsFrom(*other);
    EXPECT_EQ(node->getSkeletonData()->getAnimationCount(), 2);
    EXPECT_EQ(other->getAnimationCount(), 0);
    // The playing entry keeps its animation until it is replaced.
    frames(30);
    EXPECT_EQ(records.back().type, SKELETON_EVENT_COMPLETE);
    // The name is gone from the data although an entry with that animation is still on the track.
    EXPECT_EQ(node->setAnimation(0, "wait", true), nullptr);
    records.clear();
    ASSERT_NE(node->setAnimation(0, "idle", false), nullptr);
    frames(60);
    // The replacement starts in frame 30 and lasts 60 frames, so it completes at 90, with its step
    // event halfway at 60.
    EXPECT_EQ(records.back(), (Record{90, 0, SKELETON_EVENT_COMPLETE, "", 1}));
    EXPECT_EQ(records[records.size() - 2], (Record{60, 0, SKELETON_EVENT_EVENT, "step", 0}));
    EXPECT_NEAR(node->findBone("head")->y, 40.f, 1e-4); // setup 30 + key 10; the node's bones stay
    EXPECT_EQ(node->findSlot("hair")->attachmentName, "hair");
}

// The listener takes the node off the scene while the node's own update is still running, so the
// node has to outlive that call.
TEST_F(SkeletonAnimationTest, TheNodeMayBeRemovedFromItsOwnListener) {
    SkeletonAnimation* node = makeFigure();
    ASSERT_NE(node, nullptr);
    int completes = 0;
    node->setAnimationListener(
        [&](SkeletonAnimation* n, int, SkeletonEventType type, const SkeletonEvent*, int) {
            if (type != SKELETON_EVENT_COMPLETE) return;
            ++completes;
            n->removeFromParent();
        });
    node->setAnimation(0, "run", true);
    // Run loops every 15 frames, so a node that was still updated would complete again at frame
    // 30.
    frames(40);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Covers lengths that would make loop arithmetic run away: zero, and a billionth of a second.
TEST_F(SkeletonAnimationTest, EmptyAndTinyAnimationsStayBounded) {
    auto* node = SkeletonAnimation::createWithData(readData(R"({"format": "pelmora-skeleton", "version": 1,
        "bones": [{"name": "root"}], "events": [{"name": "e"}],
        "animations": [{"name": "empty", "events": [{"event": "e", "at": 0}]}, {"name": "tiny", "duration": 1e-9}]})"));
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    std::vector<int> types;
    int lastLoops = 0;
    node->setAnimationListener(
        [&](SkeletonAnimation*, int, SkeletonEventType type, const SkeletonEvent*, int loops) {
            types.push_back(type);
            lastLoops = loops;
        });
    node->setAnimation(0, "empty", false);
    // With a length of 0 the animation is over at once, but the key at time 0 must still fire
    // before the complete event, and neither may repeat in the later frames.
    frames(3); // a zero-length single play: its key and one complete
    EXPECT_EQ(types, (std::vector<int>{SKELETON_EVENT_START, SKELETON_EVENT_EVENT, SKELETON_EVENT_COMPLETE}));
    types.clear();
    node->setAnimation(0, "tiny", true);
    frames(3);
    // A frame of 1 / 30 s holds about 33 million passes of this animation. Complete events stop at
    // 100 per step, so three frames give 300.
    EXPECT_EQ(std::count(types.begin(), types.end(), SKELETON_EVENT_COMPLETE), 300); // at most 100 per step
    // The loop number passed to the listener still follows the passes that really went by, not the
    // number of events sent.
    EXPECT_GT(lastLoops, 1000000);
}
