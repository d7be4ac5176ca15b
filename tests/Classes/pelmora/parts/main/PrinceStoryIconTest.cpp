// The prince-story button and its icon as the home screen's hideout-and-story pair reads
// them: the callback passed through, the press sound, the button's world rectangle, and
// the "N" badge decided when the layout is read.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageQuestButton.h"
#include "Classes/pelmora/parts/main/PrinceStoryButton.h"
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Control.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks the prince-story button alone, inside its icon, inside the home screen's pair and beside
// the quest button that also holds an icon. A callback or a rectangle request enters at the outer
// part and is passed down to the button. The badge is decided while the layout is read, from story
// rows in the Daos and from lists of seen ids in the user defaults, so a test has to write both
// before it loads a button. SetUp stores empty seen lists, and TearDown deletes them and drops
// shared instances so that rows don't leak into the next test.
class PrinceStoryIconTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Every list seen, nothing listed: no story is new.
        for (const char* key : kStoryKeys)
            NewStoryLogic::saveIdsToLocalData(key, {});
    }
    void TearDown() override {
        // Deleting is not the same as saving an empty list: a deleted key means the list was never
        // seen, which is what lights the badge when there are stories.
        for (const char* key : kStoryKeys)
            engine::UserDefault::getInstance()->deleteValueForKey(key);
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        MCardStoryDao::destroyInstance();
        MCorrelationStoryGroupDao::destroyInstance();
        TUserCardBookDao::destroyInstance();
        MStoryDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // Writes three rows that hang together: group 1 has key card 10001, the account's book holds
    // card 10001, which releases the group, and story 7101 belongs to group 1. No status row is
    // written for 7101, so it counts as unread.
    static void unreadCorrelativeStory() {
        MCorrelationStoryGroup group;
        group.correlationStoryGroupId = 1;
        group.keyCardId = 10001;
        MCorrelationStoryGroupDao::updateEntity(group);
        TUserCardBook book;
        // The book row has to carry the current account's id to count as this user's.
        book.accountId = PlatformUtils::getAccountId<long long>();
        book.cardId = 10001;
        TUserCardBookDao::updateEntity(book);
        MStory story;
        story.storyId = 7101;
        story.correlationStoryGroupId = 1;
        MStoryDao::updateEntity(story);
    }
    // The seen lists SetUp fills and TearDown deletes. The side-story list is among them although
    // no test here adds a side story.
    static constexpr const char* kStoryKeys[] = {
        NewStoryLogic::kPrinceStoryKey, NewStoryLogic::kMemopiStoryKey, NewStoryLogic::kCorrelativeStoryKey,
        NewStoryLogic::kSideStoryKey};
};

TEST_F(PrinceStoryIconTest, TheBadgeReadsNWhileAListWithStoriesWasNeverSeen) {
    // One unread story of each kind: a prince's, a memory piece's and a prince-to-prince one
    // (one released group whose key prince is in the book, its story unread).
    MCardStory cardStory;
    cardStory.cardId = 10001;
    cardStory.cardStorySeqNo = 1;
    cardStory.cardStoryType = 0;
    // Links the card's story to its header: 7201 is the story id of the MStory row below and also
    // the id kept in the seen list.
    cardStory.cardStoryTypeParam = 7201;
    MCardStoryDao::updateEntity(cardStory);
    MStory header;
    header.storyId = 7201;
    MStoryDao::updateEntity(header);
    TUserCard card;
    card.userCardId = 5000001;
    card.cardId = 10001;
    TUserCardDao::updateEntity(card);
    TUserCardStoryStatus status;
    // The status joins the other rows by its ids: 5000001 is the user's card, and card 10001 with
    // sequence number 1 is the story above.
    status.userCardId = 5000001;
    status.cardId = 10001;
    status.cardStorySeqNo = 1;
    TUserCardStoryStatusDao::updateEntity(status);
    TStoryStatus piece;
    piece.storyId = 7301;
    piece.storyType = 10;
    piece.playStatus = 1;
    TStoryStatusDao::updateEntity(piece);
    unreadCorrelativeStory();
    // Each list's key with the id of the one story written for it.
    const std::pair<const char*, long long> kinds[] = {{NewStoryLogic::kPrinceStoryKey, 7201},
                                                       {NewStoryLogic::kMemopiStoryKey, 7301},
                                                       {NewStoryLogic::kCorrelativeStoryKey, 7101}};
    // Marks a list as seen with its story in it, replacing the empty list SetUp stored.
    auto seen = [](const char* key, long long id) {
        NewStoryLogic::saveIdsToLocalData(key, engine::ValueVector{engine::Value(id)});
    };
    // Loads a new button on each call, because one already loaded keeps the badge it was given. A
    // hidden badge answers an empty text, while a missing button or badge answers words of its own
    // and so can't pass for a hidden one.
    auto badgeOf = [&]() -> std::string {
        auto* button =
            dynamic_cast<PrinceStoryButton*>(PartsBase::loadUI("ccbi/parts/main/PrinceStoryButton"));
        if (!button) return "no button";
        scene->addChild(button);
        auto* badge = dynamic_cast<LabeledAttensionBadge*>(button->getObject("node_badge"));
        std::string shown = !badge                ? "no badge"
                            : !badge->isVisible() ? ""
                                                  : testsupport::TestAccess::badgeTextOf(badge, "");
        button->removeFromParent();
        return shown;
    };
    for (const auto& [key, id] : kinds)
        seen(key, id);
    EXPECT_EQ(badgeOf(), "") << "every list seen";
    for (const auto& [key, id] : kinds) {
        SCOPED_TRACE(key);
        // Only this list is unseen now; the other two still hold their ids. Each kind must
        // therefore light the badge by itself.
        engine::UserDefault::getInstance()->deleteValueForKey(key);
        EXPECT_EQ(badgeOf(), "N");
        // Put back before the next kind, or its "N" could come from this list.
        seen(key, id);
    }
}

TEST_F(PrinceStoryIconTest, PairHandsItsCallbackToTheButtonAndThePressSoundsFirst) {
    auto* pair = dynamic_cast<MyPageHideoutAndStoryButton*>(
        PartsBase::loadUI("ccbi/parts/anim/mypage/topButtons/mypage_hideout_and_story_btn"));
    ASSERT_NE(pair, nullptr);
    scene->addChild(pair);
    // The nesting is pair, icon, button: the callback given to the pair further down has to pass
    // through the icon to reach the button.
    auto* icon = dynamic_cast<PrinceStoryIcon*>(pair->getObject("ccb_princeStory"));
    ASSERT_NE(icon, nullptr);
    PrinceStoryButton* button = testsupport::findOfClass<PrinceStoryButton>(icon);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getNodeVisible("node_badge")); // decided at load

    SoundCues cues;
    // Without a callback the press still plays its sound and calls nothing.
    button->onClickedPrinceStoryButton(nullptr, PartsBase::kTouchUpInside); // no callback yet
    // Reading the cues also empties them, which the checks below rely on: each sees only what
    // started since the last read.
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});

    int presses = 0;
    pair->setCallbackPressedPrinceStoryBtn([&] { ++presses; });
    // A release outside the button gives neither sound nor callback.
    button->onClickedPrinceStoryButton(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(cues.started().empty());
    auto* control = dynamic_cast<engine::Control*>(button->getObject("_select_button"));
    ASSERT_NE(control, nullptr);
    // Sends the event through the control instead of calling the handler, so the binding made by
    // the layout is tested as well.
    control->sendActionsForControlEvents(
        engine::Control::EventType::TOUCH_UP_INSIDE); // the layout's selector
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
}

TEST_F(PrinceStoryIconTest, ButtonRectangleHasItsPositionAsTheTopRightCorner) {
    auto* icon = dynamic_cast<PrinceStoryIcon*>(PartsBase::loadUI("ccbi/parts/main/PrinceStoryIcon"));
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    auto* button = testsupport::findOfClass<PrinceStoryButton>(icon);
    ASSERT_NE(button, nullptr);
    engine::Node* select = button->getObject("_select_button");
    ASSERT_NE(select, nullptr);
    // The button's parent sits at the world origin, so its position is its world position.
    select->setPosition(engine::Vec2(300, 200));
    select->setContentSize(engine::Size(80, 60));
    // The size is taken off the position on both axes: 300 - 80 = 220 and 200 - 60 = 140 give the
    // lower left corner.
    const engine::Rect r = icon->getPrinceStoryButtonRect();
    EXPECT_FLOAT_EQ(r.origin.x, 220.f);
    EXPECT_FLOAT_EQ(r.origin.y, 140.f);
    EXPECT_FLOAT_EQ(r.size.width, 80.f);
    EXPECT_FLOAT_EQ(r.size.height, 60.f);
}

TEST_F(PrinceStoryIconTest, WithoutAButtonTheAreaIsZeroAndTheCallbackIsDropped) {
    // Created without its layout, so no button was ever bound to it.
    PrinceStoryIcon* icon = PrinceStoryIcon::create();
    ASSERT_NE(icon, nullptr);
    icon->setClickedPrinceStoryButton([] {});
    const engine::Rect r = icon->getPrinceStoryButtonRect();
    EXPECT_EQ(r.size.width, 0.f);
    EXPECT_EQ(r.origin.x, 0.f);

    // A quest button with a plain node where the icon belongs logs it and answers zero.
    LogLines log(
        "Classes/pelmora/parts/main/Mypage/MyPageQuestButton function:onAssignCCBMemberVariable line:");
    MyPageQuestButton* quest = MyPageQuestButton::create();
    engine::Node* plain = engine::Node::create();
    // A node of another class is reported with one line and not kept, so the callback and the
    // rectangle below find no icon.
    quest->onAssignCCBMemberVariable(quest, "ccb_princeStory", plain);
    EXPECT_EQ(log.lines().size(), 1u);
    quest->setCallbackPressedPrinceStoryBtn([] {});
    EXPECT_EQ(quest->getPrinceStoryRect().size.width, 0.f);
    PrinceStoryIcon* real = PrinceStoryIcon::create();
    // A real icon is accepted silently, so the count stays at the one line from before.
    quest->onAssignCCBMemberVariable(quest, "ccb_princeStory", real);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Once its layout is read, the quest button reports each of its two members the layout left out.
TEST_F(PrinceStoryIconTest, TheQuestButtonReportsAMemberItsLayoutLeftOut) {
    const struct {
        const char* name;
        bool particle, story;
        std::size_t lines;
    } cases[] = {
        {"both given", true, true, 0},
        {"no particle", false, true, 1},
        {"no story icon", true, false, 1},
        {"neither", false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so its lines start at zero. It has to exist before the check
        // that writes them.
        LogLines log(
            "Classes/pelmora/parts/main/Mypage/MyPageQuestButton function:onAssignCCBMemberVariable line:");
        MyPageQuestButton* quest = MyPageQuestButton::create();
        if (c.particle)
            quest->onAssignCCBMemberVariable(quest, "particle", engine::ParticleSystemQuad::create());
        if (c.story) quest->onAssignCCBMemberVariable(quest, "ccb_princeStory", PrinceStoryIcon::create());
        // This is the step that reports: one line for each member not assigned, so 2 when both are
        // left out.
        layoutmembers::checkAfterLoad(quest);
        EXPECT_EQ(log.lines().size(), c.lines);
    }
}

// The quest button answers a release inside it only: the cue and the callback, once each;
// without its button its area is empty.
TEST_F(PrinceStoryIconTest, TheQuestButtonAnswersAReleaseInsideOnly) {
    SoundCues sound;
    MyPageQuestButton* quest = MyPageQuestButton::create();
    ASSERT_NE(quest, nullptr);
    int pressed = 0;
    quest->setCallbackPressedQuestBtn([&pressed] { ++pressed; });
    // The counts of presses are running totals over both events, while the cues are those since
    // the last read. The outside release goes first and must leave both untouched.
    const struct {
        unsigned int event;
        int pressed;
        std::vector<std::string> cues;
    } events[] = {{PartsBase::kTouchUpOutside, 0, {}}, {PartsBase::kTouchUpInside, 1, {"11001"}}};
    for (const auto& e : events) {
        // The handler is called directly, as this quest button has no layout and so no control to
        // send the event.
        quest->pressedQuest(nullptr, e.event);
        EXPECT_EQ(pressed, e.pressed) << e.event;
        EXPECT_EQ(sound.started(), e.cues) << e.event;
    }
    // No button was bound either, so the area has no width.
    EXPECT_EQ(quest->getButtonRect().size.width, 0.f);
}

} // namespace
