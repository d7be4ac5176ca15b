// The still announcements from their layouts: which buttons answer in which state, the members
// by kind, and the reward on the panel by its kind.
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/2d/Label.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class EventPuzzleMissionPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

// OK of the new-still and puzzle-complete popups counts only while they open or are open; the
// added still's buttons run their callbacks in every state (its owner keeps the first answer).
TEST_F(EventPuzzleMissionPopupsTest, WhichButtonsAnswerInWhichState) {
    enum class Kind { NewStill, Complete, Added };
    enum class When { BeforeOpen, Open, Closing, Closed };
    struct Case {
        Kind kind;
        When when;
        bool answers;
    };
    const Case cases[] = {
        {Kind::NewStill, When::Open, true},     {Kind::NewStill, When::Closing, false},
        {Kind::NewStill, When::Closed, false},  {Kind::Complete, When::Open, true},
        {Kind::Complete, When::Closing, false}, {Kind::Added, When::BeforeOpen, true},
        {Kind::Added, When::Open, true},        {Kind::Added, When::Closing, true},
        {Kind::Added, When::Closed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << ", state " << static_cast<int>(c.when));
        int oks = 0, cancels = 0;
        PelmoraPopupBase* popup = nullptr;
        std::function<void()> pressAll;
        if (c.kind == Kind::Added) {
            auto* added = EventPuzzleMissionChangeNewStillPopup::createFromFile();
            ASSERT_NE(added, nullptr);
            added->setCallbackOnOk([&oks] { ++oks; });
            added->setCallbackOnCancel([&cancels] { ++cancels; });
            pressAll = [added] {
                added->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
                added->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
            };
            popup = added;
        } else {
            EventPuzzleMissionRewardDispPopup* shown = nullptr;
            if (c.kind == Kind::NewStill)
                shown = EventPuzzleMissionNewStillPopup::createFromFile();
            else
                shown = EventPuzzleMissionRewardPopup::createFromFile();
            ASSERT_NE(shown, nullptr);
            shown->setCallbackOnOk([&oks] { ++oks; });
            pressAll = [shown] { shown->onClickedOkButton(nullptr, PartsBase::kTouchUpInside); };
            popup = shown;
        }
        engine::RefPtr<PelmoraPopupBase> held(popup); // a closed popup leaves its parent
        scene->addChild(popup);
        if (c.when != When::BeforeOpen) {
            popup->open();
            frames(30);
        }
        if (c.when == When::Closing || c.when == When::Closed) popup->close();
        if (c.when == When::Closed) frames(30);
        pressAll();
        EXPECT_EQ(oks, c.answers ? 1 : 0);
        EXPECT_EQ(cancels, c.answers && c.kind == Kind::Added ? 1 : 0);
        popup->removeFromParent();
    }
}

// Each popup binds its members by kind: the shipped layouts bind all of them; a member left out
// or of another kind writes one assertion line and stays empty, and the panel is still filled.
TEST_F(EventPuzzleMissionPopupsTest, AMemberLeftOutOrOfAnotherKindIsReportedOnce) {
    const std::string source = "Classes/pelmora/parts/event/EventPuzzleMissionPopups";
    const char* layouts[] = {EventPuzzleMissionNewStillPopup::kLayout, EventPuzzleMissionRewardPopup::kLayout,
                             EventPuzzleMissionChangeNewStillPopup::kLayout};
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        LogLines asserts(kMemberAssertion);
        engine::RefPtr<engine::Node> popup(PartsBase::loadUI(layout));
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << asserts.lines().front();
    }
    struct Case {
        const char* layout;
        const char* member;
        const char* kind; // the class the layout gives it; null: left out
        bool reported;
    };
    const Case cases[] = {
        {EventPuzzleMissionNewStillPopup::kLayout, "_titleLabel", nullptr, true},
        {EventPuzzleMissionNewStillPopup::kLayout, "_imgBack", "Sprite", true},
        {EventPuzzleMissionRewardPopup::kLayout, "_itemSprite", "LabelTTF", true},
        {EventPuzzleMissionRewardPopup::kLayout, "node_bottom", nullptr, true},
        {EventPuzzleMissionRewardPopup::kLayout, "node_head", "Sprite", false}, // any node
        {EventPuzzleMissionChangeNewStillPopup::kLayout, "item_name", nullptr, true},
        {EventPuzzleMissionChangeNewStillPopup::kLayout, "item_img", "LabelTTF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " as " + (c.kind ? c.kind : "nothing"));
        const std::string doc =
            c.kind ? layoutWithMemberAs(c.layout, c.member, c.kind) : layoutWithoutMember(c.layout, c.member);
        ASSERT_FALSE(doc.empty());
        LogLines asserts(source + kMemberAssertion);
        engine::RefPtr<engine::Node> node(readLayoutText(doc));
        auto* members = dynamic_cast<PartsBaseObj*>(node.get());
        ASSERT_NE(members, nullptr);
        EXPECT_EQ(asserts.lines().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(members->getObject(c.member) != nullptr, !c.reported);
        if (auto* still = dynamic_cast<EventPuzzleMissionNewStillPopup*>(node.get()))
            still->setDispData(16, 4016, 1, true);
        if (auto* done = dynamic_cast<EventPuzzleMissionRewardPopup*>(node.get()))
            done->setDispData(true, 15, 4015, 1);
        if (auto* added = dynamic_cast<EventPuzzleMissionChangeNewStillPopup*>(node.get()))
            added->setDispData(2, 4002, 1);
    }
    // Offered again, a name: the popup writes the later node and lets the earlier one go (the
    // name map keeps the first).
    engine::RefPtr<EventPuzzleMissionChangeNewStillPopup> popup(
        EventPuzzleMissionChangeNewStillPopup::create());
    engine::RefPtr<engine::Label> first(engine::Label::create()), later(engine::Label::create());
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup.get(), "item_name", first.get()));
    const unsigned bound = first->getReferenceCount();
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup.get(), "item_name", later.get()));
    EXPECT_EQ(first->getReferenceCount(), bound - 1);
    EXPECT_EQ(popup->getObject("item_name"), first.get());
    popup->setDispData(2, 4002, 1);
    EXPECT_EQ(later->getString(), PelmoraResourceUtil::createItemNameAndCountString(
                                      static_cast<GameObjectType>(2), 1, 4002, "", false));
    EXPECT_EQ(first->getString(), "");
}

} // namespace

namespace {

// A picture of w x h in the texture cache under the reward's own path.
void cachePicture(int type, std::int64_t id, int w, int h) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(
                  &image, PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id)),
              nullptr);
}

// The reward on both announcing popups: a prince, a style or a memory piece grows the panel by
// 10 and moves the decorations apart (the complete popup the other way), a style's label
// follows the bigger picture's corner, an item is not resized, and a picture that cannot be
// had leaves only the name and count.
TEST_F(EventPuzzleMissionPopupsTest, TheRewardGrowsThePanelForAPrinceAndItsLabelFollowsAStyle) {
    struct Case {
        const char* what;
        bool complete; // the puzzle-complete popup, else the new-still one
        int type;
        bool cached;
        bool grows;
        bool styleLabel;
    };
    const Case cases[] = {
        {"memory piece, new still", false, 16, true, true, false},
        {"memory piece, complete", true, 16, true, true, false},
        {"style, new still", false, 15, true, true, true},
        {"coins, complete", true, 5, true, false, false},
        {"style without its picture", false, 15, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventPuzzleMissionRewardDispPopup* popup = nullptr;
        EventPuzzleMissionNewStillPopup* still = nullptr;
        EventPuzzleMissionRewardPopup* done = nullptr;
        if (c.complete)
            popup = done = EventPuzzleMissionRewardPopup::createFromFile();
        else
            popup = still = EventPuzzleMissionNewStillPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        const engine::Size back = popup->getNodeContentSize("_imgBack");
        const float head = popup->getNodePositionY("node_head"),
                    bottom = popup->getNodePositionY("node_bottom");
        const float item = popup->getNodePositionY("_itemSprite");
        const engine::Vec2 label = popup->getNodePosition("imgLabStyle");
        const engine::Size slot = popup->getNodeContentSize("_itemSprite");
        const std::int64_t id = 4000 + c.type + (c.cached ? 0 : 500);
        if (c.cached)
            cachePicture(c.type, id, static_cast<int>(slot.width) + 20, static_cast<int>(slot.height) + 10);
        if (done)
            done->setDispData(true, c.type, id, 3);
        else
            still->setDispData(c.type, id, 3, false);
        const float grown = c.grows ? 10.f : 0.f, step = c.grows ? 5.f : 0.f;
        const float sign = c.complete ? -1.f : 1.f;
        EXPECT_FLOAT_EQ(popup->getNodeContentSize("_imgBack").height, back.height + grown);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("node_head"), head + sign * step);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("node_bottom"), bottom - sign * step);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("_itemSprite"), item + step);
        EXPECT_EQ(popup->getNodeVisible("_itemSprite"), c.cached);
        EXPECT_EQ(popup->getNodeVisible("imgLabStyle"), c.styleLabel);
        if (c.styleLabel) {
            EXPECT_FLOAT_EQ(popup->getNodePosition("imgLabStyle").x, label.x - 10.f);
            EXPECT_FLOAT_EQ(popup->getNodePosition("imgLabStyle").y, label.y + step - 5.f);
        }
        EXPECT_EQ(popup->getText("_rewardItemLabel"),
                  PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(c.type), 3,
                                                                    id, "", false));
        const std::string lang = CCINIParserManager::getInstance()->getCNLang(c.complete ? "01872" : "01869");
        EXPECT_EQ(popup->getText("_titleLabel"), lang);
        popup->removeFromParent();
    }
}

} // namespace
