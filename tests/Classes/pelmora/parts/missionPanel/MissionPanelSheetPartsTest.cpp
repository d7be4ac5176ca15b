// The panel sheet from the app's layouts: the cells' states on each screen, the clear
// chain over scattered new clears, and the achievement popup's links, an unknown one
// included; the two holders set the sheet up for their screens.
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TestAccess.h"

namespace {

using Mission = ConfigMissionPanel::MissionInfo;

// Builds a mission as the sheet reads it. The status is a string, where "2" is cleared and "1" is
// not. condText holds a backslash followed by the letter n, two characters that the popup has to
// turn into a line break.
Mission mission(const char* status, bool newClear, const char* link = "NONE") {
    Mission m;
    m.clearStatus = status;
    m.isNewClear = newClear;
    m.condText = "Clear\\nthree";
    m.missionTitle = "Title";
    m.missionLink = link;
    // The quest link test expects this number again as areaGroupId.
    m.param = 42;
    return m;
}

// The sheet is loaded from its layout and filled with missions, then its handlers are called
// directly in place of touches and finished animations. Scene changes go to a recorder, so a test
// can follow a link and read which scene was asked for without leaving its own.
class MissionPanelSheetPartsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        ApplicationManager::getInstance()->setSceneManager(&scenes);
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so the manager must let go of it before the
        // fixture is destroyed.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        CustomClassPartsFixture::TearDown();
    }
    MissionPanelSheetParts* sheet() {
        auto* s = dynamic_cast<MissionPanelSheetParts*>(
            PartsBase::loadUI("ccbi/parts/missionPanel/MissionPanelSheetParts"));
        if (s) scene->addChild(s);
        return s;
    }
    // The cell sits under the panel's node and is found by its tag, so there is none before the
    // sheet has filled that node; null is returned then.
    static MissionPanelParts* cell(MissionPanelSheetParts* s, int i) {
        engine::Node* host = s->getPanelNode(i);
        return host ? dynamic_cast<MissionPanelParts*>(host->getChildByTag(MissionPanelSheetParts::kCellTag))
                    : nullptr;
    }
    // Taps panel i and returns the achievement popup it opened.
    MissionPanelAchievementPopup* tap(MissionPanelSheetParts* s, int i) {
        // The sheet must have been given the layer through setTopLayerPointer, since the popup is
        // added there and looked up by name. Remove an earlier popup before the next tap, or the
        // lookup may return the old one.
        cell(s, i)->onClickedSelectButton(nullptr, 32);
        return dynamic_cast<MissionPanelAchievementPopup*>(
            layer->getChildByName(MissionPanelSheetParts::kPopupName));
    }
    SceneRecorder scenes;
    // Null until a test that opens popups creates it; the scene it is added to keeps it alive.
    PelmoraCoreLayer* layer = nullptr;
};

TEST_F(MissionPanelSheetPartsTest, CellStatesOnEachScreen) {
    // Three missions are set and the other six entries keep their defaults; setPanelView is told
    // of three only.
    std::array<Mission, 9> missions{mission("1", false), mission("2", true), mission("2", false)};
    for (const bool selectable : {true, false}) {
        MissionPanelSheetParts* s = sheet();
        ASSERT_NE(s, nullptr);
        s->setPanelView(missions.data(), 3, selectable);
        // All nine cells exist even though only three missions were given.
        ASSERT_NE(cell(s, 8), nullptr);
        EXPECT_EQ(cell(s, 0)->getState(), MissionPanelParts::PANEL_STATE_NOT_CLEAR);
        // A new clear is marked as new only on the screen that plays its animation. On the
        // selectable sheet mission 1 looks like any cleared one.
        EXPECT_EQ(cell(s, 1)->getState(), selectable ? MissionPanelParts::PANEL_STATE_CLEAR
                                                     : MissionPanelParts::PANEL_STATE_NEW_CLEAR);
        EXPECT_EQ(cell(s, 2)->getState(), MissionPanelParts::PANEL_STATE_CLEAR);
        for (int i = 3; i < 9; ++i)
            EXPECT_EQ(cell(s, i)->getState(), MissionPanelParts::PANEL_STATE_NOT_CLEAR) << i;
    }
    // The pair of backslash and n becomes a line break, while the lone backslash at the end has no
    // partner and is kept.
    EXPECT_EQ(MissionPanelAchievementPopup::withLineBreaks("Clear\\nthree\\"), "Clear\nthree\\");
}

TEST_F(MissionPanelSheetPartsTest, NewClearsAnimateInOrderAndTheEffectRunsOnce) {
    std::string list;
    for (int i = 0; i < 9; ++i) {
        // The gaps between 1, 4 and 8, with the last cell among them, make the chain skip cells
        // and still reach the end.
        const bool isNew = i == 1 || i == 4 || i == 8;
        list += std::string(i ? "," : "") + R"({"clearStatus":")" + (isNew ? "2" : "1") +
                R"(","isNewClear":")" + (isNew ? "1" : "0") + R"("})";
    }
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    panel->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        (R"({"status":0,"result":[{"missionList":[)" + list + "]}]}").c_str()));
    ASSERT_EQ(panel->getNewClearCount(), 3);
    MissionPanelSheetParts* s = sheet();
    ASSERT_NE(s, nullptr);
    // False is needed here: on a selectable sheet the new clears would already stand as CLEAR and
    // nothing would animate.
    s->setPanelView(panel->getMissionList(), panel->getMissionCount(), false);
    s->addSheetButton(MissionPanelButton::MISSION_BUTTON_OK, nullptr);
    auto* host = dynamic_cast<engine::Node*>(s->getChildByName("_buttonAddNode"));
    ASSERT_NE(host, nullptr);
    auto* button = testsupport::findOfClass<MissionPanelButton>(host);
    ASSERT_NE(button, nullptr);
    int effects = 0;
    // The callback counts its calls, so running it after each cell would show up as well as not
    // running it at all.
    s->setCallbackFinishAllClearEffect([&] { ++effects; });
    s->playClearAnimation();
    std::vector<int> order;
    // Three steps for three new clears. In each, the OK button is still disabled and the effect
    // has not run, which also covers the moment before the last cell ends.
    for (int step = 0; step < 3; ++step) {
        EXPECT_FALSE(button->getButtonObj()->isEnabled());
        EXPECT_EQ(effects, 0);
        // The cell now playing is the one in the new state with more than one child. Ending its
        // animation by hand is what starts the next, and the break keeps it to one cell a step.
        for (int i = 0; i < 9; ++i)
            if (cell(s, i)->getChildrenCount() > 1 &&
                cell(s, i)->getState() == MissionPanelParts::PANEL_STATE_NEW_CLEAR) {
                order.push_back(i);
                cell(s, i)->completedAnimationSequenceNamed("ClearAnimation");
                break;
            }
    }
    // A step that found no playing cell would leave this list shorter than three.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 8}));
    EXPECT_TRUE(button->getButtonObj()->isEnabled());
    EXPECT_EQ(effects, 1);
}

TEST_F(MissionPanelSheetPartsTest, LinksOfTheAchievementPopup) {
    layer = PelmoraCoreLayer::create();
    scene->addChild(layer);
    // The first four are uncleared with different links; the fifth is cleared yet carries a link
    // that would work, so only its status can keep it from being followed.
    std::array<Mission, 9> missions{
        mission("1", false, "SCENE_GACHA_TOP"), mission("1", false, "SCENE_QUEST_MAP_DETAIL"),
        mission("1", false, "SCENE_PRINCE_STORY_LIST"), mission("1", false, "SCENE_NOT_A_SCREEN"),
        mission("2", false, "SCENE_GACHA_TOP")};
    MissionPanelSheetParts* s = sheet();
    ASSERT_NE(s, nullptr);
    s->setTopLayerPointer(layer);
    s->setPanelView(missions.data(), 5, true);

    MissionPanelAchievementPopup* popup = tap(s, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Title");
    // OK sets up the target screen's state before changing the scene, so the gacha mode can be
    // read from its config afterwards.
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), ConfigGacha::GACHA_MODE_FRIEND_POINT);
    // The popup stays after its link is followed, so it is taken away here to let the next tap
    // find its own.
    popup->removeFromParent();

    tap(s, 1)->onClickedOkButton(nullptr, 32);
    // The mission's param of 42 is passed on as the area group.
    EXPECT_EQ(ConfigQuest::getInstance()->areaGroupId, 42);
    layer->getChildByName(MissionPanelSheetParts::kPopupName)->removeFromParent();

    // The start value of -1 shows a scene change that never came or carried another kind of
    // parameter.
    int storyFrom = -1, storyTab = -1;
    // The parameter is read at the moment of the change, through the recorder's hook, and only for
    // the story list's type.
    scenes.seen = [&](int type, SceneParameter* p) {
        if (auto* story = dynamic_cast<NewStoryListLayerParameter*>(p); story && type == 192) {
            storyFrom = story->beforeSceneId;
            storyTab = story->startTab;
        }
    };
    tap(s, 2)->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(storyFrom, 19);
    EXPECT_EQ(storyTab, 5);
    layer->getChildByName(MissionPanelSheetParts::kPopupName)->removeFromParent();

    // An unknown link changes no scene.
    LogLines unknown("unknown mission link");
    tap(s, 3)->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(unknown.lines().size(), 1u);
    // Three links gave three changes in the order of the taps; the unknown one added a log line
    // and nothing here.
    EXPECT_EQ(scenes.changes, (std::vector<int>{51, 31, 192}));
    layer->getChildByName(MissionPanelSheetParts::kPopupName)->removeFromParent();

    // A cleared mission has no link: its cancel button moves to the middle.
    popup = tap(s, 4);
    ASSERT_NE(popup, nullptr);
    // The OK node is taken off the popup, so the cancel node is left alone and centred at x = 0.
    EXPECT_EQ(testsupport::TestAccess::okButtonNodeOf(*popup)->getParent(), nullptr);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::cancelButtonNodeOf(*popup)->getPositionX(), 0.f);
    // Even when the handler is called directly, a cleared mission's link is not followed: the
    // count stays at three.
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(scenes.changes.size(), 3u);
    // A touch on the popup itself also starts closing it.
    popup->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
}

// A mission not yet open to the player says so over the achievement popup, which stays;
// the message's button closes only the message.
TEST_F(MissionPanelSheetPartsTest, ANotMetLinkTellsWhyOverThePopup) {
    layer = PelmoraCoreLayer::create();
    scene->addChild(layer);
    std::array<Mission, 9> missions{mission("1", false, "NOT_MET")};
    MissionPanelSheetParts* s = sheet();
    ASSERT_NE(s, nullptr);
    s->setTopLayerPointer(layer);
    s->setPanelView(missions.data(), 1, true);
    MissionPanelAchievementPopup* popup = tap(s, 0);
    ASSERT_NE(popup, nullptr);
    popup->onClickedOkButton(nullptr, 32);
    // Opening takes some frames, and the message counts as open only after them.
    frames(30);
    // Held: the closed message leaves the screen.
    engine::RefPtr<PelmoraPopupBase> message(layer->getCurrentPopup());
    // Without this check a missing message would be used through a null pointer below.
    ASSERT_TRUE(message);
    ASSERT_TRUE(message->isOpen());
    const std::vector<std::string> texts = message->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("02214")),
              texts.end());
    EXPECT_EQ(message->getButtonLabels(),
              (std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("10001")}));
    // The layer's current popup is the message, while the achievement popup is a child found by
    // name, so closing the one leaves the other in place.
    EXPECT_EQ(layer->getChildByName(MissionPanelSheetParts::kPopupName), popup);
    EXPECT_TRUE(scenes.changes.empty());
    layer->hidePopup(false);
    frames(30);
    EXPECT_FALSE(message->isOpen());
    EXPECT_EQ(layer->getChildByName(MissionPanelSheetParts::kPopupName), popup);
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(MissionPanelSheetPartsTest, TheHoldersSetTheSheetUpForTheirScreens) {
    // One mission, cleared and new, feeds both holders, so the different states below come from
    // the holders and not from the data.
    ConfigMissionPanel::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":[{"missionList":[{"clearStatus":"2","isNewClear":"1"}]}]})"));
    auto* top = dynamic_cast<MissionPanelTopParts*>(
        PartsBase::loadUI("ccbi/parts/missionPanel/MissionPanelTopParts"));
    auto* anime = dynamic_cast<MissionPanelSheetAnime*>(
        PartsBase::loadUI("ccbi/parts/missionPanel/MissionPanelSheetAnime"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(anime, nullptr);
    scene->addChild(top);
    scene->addChild(anime);
    ASSERT_NE(top->getSheetParts(), nullptr);
    ASSERT_NE(top->getRewardParts(), nullptr);
    ASSERT_NE(anime->getSheetParts(), nullptr);

    top->setupView(true);
    top->setSheetButton(nullptr);
    int details = 0;
    // The callback is set on the holder while the press reaches its reward part, so the holder has
    // to pass it on.
    top->setCallbackClickedDetailButton([&] { ++details; });
    top->getRewardParts()->onClickedDetailButton(nullptr, 32);
    EXPECT_EQ(details, 1);
    EXPECT_EQ(cell(top->getSheetParts(), 0)->getState(), MissionPanelParts::PANEL_STATE_CLEAR);

    anime->setupView();
    anime->setSheetButton(nullptr);
    auto* host = anime->getSheetParts()->getChildByName("_buttonAddNode");
    ASSERT_NE(host, nullptr);
    auto* ok = testsupport::findOfClass<MissionPanelButton>(host);
    ASSERT_NE(ok, nullptr);
    // On this screen the OK button starts hidden, and the end of the clear effect does not bring
    // it back.
    EXPECT_FALSE(ok->isVisible());
    MissionPanelParts* fresh = cell(anime->getSheetParts(), 0);
    EXPECT_EQ(fresh->getState(), MissionPanelParts::PANEL_STATE_NEW_CLEAR);
    anime->playClearAnimation();
    int effects = 0;
    anime->setCallbackFinishClearEffect([&] { ++effects; }); // after setupView, before the end
    // The sheet has a single new clear, so ending this animation ends the chain and runs the
    // callback at once.
    fresh->completedAnimationSequenceNamed("ClearAnimation");
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(ok->isVisible());

    // A holder without its sheet does nothing.
    MissionPanelTopParts* empty = MissionPanelTopParts::create();
    empty->setMissionPanelButtonEnable(true);
    empty->setTopLayerPointer(nullptr);
    empty->setupView(true);
}

// Each holder's sheet member, left out or given as a node of another kind, is reported once,
// under the holder's own source, and stays empty; the holders' own layouts report nothing.
TEST_F(MissionPanelSheetPartsTest, AHolderReportsItsSheetMemberMissingOrMistyped) {
    // The top holder appears twice because it has two members to bind, and each is broken on its
    // own.
    const struct {
        const char* layout;
        const char* source;
        const char* member;
    } holders[] = {
        {"ccbi/parts/missionPanel/MissionPanelTopParts",
         "Classes/pelmora/parts/missionPanel/MissionPanelTopParts", "_ccbSheetParts"},
        {"ccbi/parts/missionPanel/MissionPanelTopParts",
         "Classes/pelmora/parts/missionPanel/MissionPanelTopParts", "_ccbRewardParts"},
        {"ccbi/parts/missionPanel/MissionPanelSheetAnime",
         "Classes/pelmora/parts/missionPanel/MissionPanelSheetAnime", "_ccbSheetParts"},
    };
    auto* files = engine::FileUtils::getInstance();
    for (const auto& h : holders) {
        // The untouched layout text goes through the same reader as the broken ones, so the edit
        // to the member is the only difference.
        const std::string whole =
            files->getStringFromFile(files->fullPathForFilename(std::string(h.layout) + ".ccbi"));
        const std::string leftOut = layoutWithoutMember(h.layout, h.member);
        const std::string mistyped = layoutWithMemberAs(h.layout, h.member, "Node");
        // An empty text would mean there is no edited layout to read, so the test stops here and
        // does not go on with a meaningless case.
        ASSERT_FALSE(leftOut.empty()) << h.layout << " " << h.member;
        ASSERT_FALSE(mistyped.empty()) << h.layout << " " << h.member;
        const struct {
            const char* name;
            // A reference is enough, since the three texts above outlive the inner loop.
            const std::string& doc;
            int reports;
        } cases[] = {{"as it is", whole, 0}, {"left out", leftOut, 1}, {"another kind", mistyped, 1}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(h.layout) + " " + h.member + ": " + c.name);
            // Made anew before each reading, so reports from an earlier case are not counted
            // again.
            ErrorLines errors;
            // The holder is not added to a scene, so this reference is what keeps it alive while
            // its members are read.
            engine::RefPtr<engine::Node> holder(readLayoutText(c.doc));
            ASSERT_NE(holder.get(), nullptr);
            // Only member reports under the holder's own source count; other error lines don't
            // change the result.
            EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                                    [&](const std::string& line) {
                                        return ErrorLines::isMemberReport(line, h.source);
                                    }),
                      c.reports);
            // Picks the getter of the member under test, as the top holder's other member is still
            // bound. The cast to Node gives both branches one type.
            const bool reward = std::string(h.member) == "_ccbRewardParts";
            engine::Node* sheet = nullptr;
            if (auto* top = dynamic_cast<MissionPanelTopParts*>(holder.get()))
                sheet = reward ? static_cast<engine::Node*>(top->getRewardParts()) : top->getSheetParts();
            if (auto* anime = dynamic_cast<MissionPanelSheetAnime*>(holder.get()))
                sheet = anime->getSheetParts();
            // The member is set exactly when nothing was reported: a node of another kind must be
            // dropped, not kept under the wrong type.
            EXPECT_EQ(sheet != nullptr, c.reports == 0);
        }
    }
}

} // namespace
