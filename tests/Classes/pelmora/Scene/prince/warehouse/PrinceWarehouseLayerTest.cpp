// The warehouse box screen from its layout: the count against the capacity and its colour,
// the empty notice, the prince filter a parameter brings, the back key for the box list, and
// a prince's short detail with its way to the detail screen and to the skill popup.
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TestAccess.h"

namespace {

// Shared fixture for the warehouse box screen. Each test starts from the same small world: account
// 1, a capacity of 2 and one box with houseId 1. It then adds princes and opens the real layout
// through open(). The tables, the account id and g_configSort are static or singleton state that
// outlives a test, so they are reset around each one.
class PrinceWarehouseLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The layout is loaded from the resources folder under PELMORA_SOURCE_DIR. Without that
        // variable the path becomes "./resources/", so the test must then run from the source
        // root.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Cleared before the rows below are written, because rows left in these singletons by an
        // earlier test would change the count and the capacity.
        clearTables();
        PlatformUtils::set64AccoutId("1");
        // This value is the right half of the count text: with "2" here, one prince shows as "1/2"
        // and two fill the box.
        MAppConfig capacity;
        capacity.name = "card_warehouse_capacity";
        capacity.val = "2";
        MAppConfigDao::updateEntity(capacity);
        // The box row uses the account id set above and the houseId that open() asks for; the
        // three have to stay in step for the screen to show this box.
        TUserCardWarehouse box;
        box.accountId = 1;
        box.houseId = 1;
        box.houseName = "First";
        TUserCardWarehouseDao::updateEntity(box);
    }
    void TearDown() override {
        clearTables();
        PlatformUtils::set64AccoutId("");
        // The sort is a static of the screen, so the prince filter one test brings in would
        // otherwise still be set when the next test opens its list.
        PrinceWarehouseLayer::g_configSort.allReset();
        CustomClassPartsFixture::TearDown();
    }
    // Covers just the four tables the fixture itself fills. A test that writes to others, such as
    // the card and skill masters, has to clear them at its own end.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Puts a prince in a box with two rows joined by userCardId: the owned card, and the status
    // row that names the box. Every prince is the same card 10010, so only userCardId tells them
    // apart. The ids used lie above 4294967295 and need the full 64 bits.
    static void prince(std::int64_t userCardId, int houseId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = 10010;
        TUserCardDao::updateEntity(c);
        TUserCardWarehouseStatus s;
        s.userCardId = userCardId;
        s.houseId = houseId;
        TUserCardWarehouseStatusDao::updateEntity(s);
    }
    // Builds the screen in the order it needs: load the layout, hand over the parameter, and only
    // then add the layer to the scene, so the box is known before the layer is entered. Returns
    // null when the layout yields no such layer, which the callers assert on. A cardId of 0 brings
    // no prince to filter by.
    PrinceWarehouseLayer* open(std::int64_t cardId = 0) {
        auto* layer = dynamic_cast<PrinceWarehouseLayer*>(PartsBase::loadUI(PrinceWarehouseLayer::kLayout));
        if (!layer) return nullptr;
        parameter.houseId = 1;
        parameter.cardId = cardId;
        layer->setSceneParameter(&parameter);
        scene->addChild(layer);
        return layer;
    }
    // Gives null when the layout has no label of that name or it is of another type, so callers
    // assert on it before reading text or colour.
    static engine::Label* count(PrinceWarehouseLayer* layer) {
        return dynamic_cast<engine::Label*>(layer->getObject("_memberCountLabel"));
    }
    // The layer is given this object's address, so it is a member and not a local of open().
    // Opening again overwrites the same object.
    PrinceWarehouseLayerParameter parameter;
};

TEST_F(PrinceWarehouseLayerTest, TheCountTurnsRedWhenTheShownPrincesFillTheBox) {
    const struct {
        int princes;
        const char* text;
        bool red;
        bool empty;
    } cases[] = {{0, "0/2", false, true}, {1, "1/2", false, false}, {2, "2/2", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.princes);
        // Only the princes are cleared between rounds; the capacity and the box from SetUp stay.
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        for (int i = 0; i < c.princes; ++i)
            prince(5000000001LL + i, 1);
        // In the round with 0 princes this row still exists, so "0/2" and the empty notice have to
        // come from the box's own princes and not from an empty table.
        prince(5000000100LL, 2); // another box's prince is not counted
        PrinceWarehouseLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(testsupport::TestAccess::princeTableViewOf(*layer), nullptr);
        ASSERT_NE(count(layer), nullptr);
        EXPECT_EQ(count(layer)->getString(), c.text);
        const engine::Color4B colour = count(layer)->getTextColor();
        // The green channel alone tells the two colours apart: 131 at "2/2", 255 at "0/2" and
        // "1/2".
        EXPECT_EQ(colour.g, c.red ? 131 : 255);
        EXPECT_EQ(layer->getObject("_noMemberLabel")->isVisible(), c.empty);
        EXPECT_EQ(testsupport::TestAccess::boxOf(*layer).houseName, "First");
        // Taken off the scene so that the next round's screen does not stand beside this one.
        layer->removeFromParent();
    }
}

TEST_F(PrinceWarehouseLayerTest, AParameterWithAPrinceFiltersTheSharedSortByItsMainCard) {
    prince(5000000001LL, 1);
    PrinceWarehouseLayer::g_configSort.setSelectFilterTab(false);
    PrinceWarehouseLayer* layer = open(10010);
    ASSERT_NE(layer, nullptr);
    // Compared with the main card that CardSelectLogic gives, not with 10010 itself, because the
    // filter works on a card's main card.
    EXPECT_EQ(PrinceWarehouseLayer::g_configSort.princeBaseCardId, CardSelectLogic::getMainCardId(10010));
}

TEST_F(PrinceWarehouseLayerTest, TheBackKeyClosesTheBoxListFirst) {
    MAppConfig houses;
    houses.name = "card_warehouse_max_house_num";
    houses.val = "2";
    MAppConfigDao::updateEntity(houses);
    PrinceWarehouseLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(layer);
    ASSERT_NE(module, nullptr);
    // Opened through the module directly, with no button press; the lookup below proves that the
    // list is up before the back key is tried.
    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
    ASSERT_NE(layer->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);
    layer->keyBackClicked(nullptr);
    // The list may take a moment to close, so it is looked for again only after half a second has
    // been played.
    seconds(0.5f);
    EXPECT_EQ(layer->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);
}

} // namespace

namespace {

TEST_F(PrinceWarehouseLayerTest, APrincesShortDetailLeadsToTheDetailScreenOrToItsSkills) {
    // The test keeps its own reference to the manager, so the recorded types and parameters stay
    // readable until release() at the end.
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    MCard master;
    master.cardId = 10010;
    master.deckAssignType = 1;
    MCardDao::updateEntity(master);
    MCardSkill skill;
    skill.skillId = 3;
    skill.skillName = "Guard";
    MCardSkillDao::updateEntity(skill);
    // Ties skill 3 to card 10010, giving the skill popup something to show for this prince.
    MCardHaveSkill has;
    has.cardId = 10010;
    has.seqNo = 1;
    has.skillId = 3;
    has.skillDivision = 2;
    MCardHaveSkillDao::updateEntity(has);
    prince(5000000001LL, 1);
    PrinceWarehouseLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(testsupport::TestAccess::princeTableViewOf(*layer), nullptr);
    engine::RefPtr<PrinceBookItem> item = PrinceBookItem::createFromFile(); // no list holds it
    ASSERT_NE(item.get(), nullptr);
    item->setDispDataTuserCard(TUserCardDao::selectById(5000000001LL), nullptr, nullptr);

    // Calls the table's long-press handler directly with the item made above, so no touch or
    // filled list cell is needed.
    testsupport::TestAccess::princeTableViewOf(*layer)->onLongClickPrince(item.get());
    auto* popup =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    // One below the largest 32-bit int, which leaves a single z-order above the popup.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483646);
    EXPECT_EQ(popup->getUserCardId(), 5000000001LL);
    popup->invokeButtonEvent("btn_skill_detail");
    seconds(0.3f);
    // The short detail has to be gone once the skill popup is up: the two replace each other and
    // do not stack.
    EXPECT_EQ(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->getState(), PelmoraPopupBase::kOpen);
    skills->keyBackClicked(); // the screen's close callback closes it
    seconds(0.5f);
    EXPECT_EQ(layer->getChildByName(PrinceSkillPopup::kNodeName), nullptr);

    // The first popup closed on the way to the skills, so a second long press on the same item
    // makes a new one for the other button.
    testsupport::TestAccess::princeTableViewOf(*layer)->onLongClickPrince(item.get());
    popup = dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    {
        SoundCues sound;
        popup->invokeButtonEvent("btn_detail");
        // Without this flag the pitch check would pass unnoticed if the cue never played, since
        // the loop body would not run.
        bool heard = false;
        for (const middleware::inspect::SoundPlayback& p : middleware::inspect::soundPlaybacks())
            if (p.cue == "11001") {
                heard = true;
                EXPECT_EQ(p.pitch, 0.f) << "at the pitch of the screen's other sounds";
            }
        EXPECT_TRUE(heard);
    }
    EXPECT_TRUE(manager->types.empty()) << "the change waits for the caption";
    // Stands for the end of the caption animation. The request recorded below appears only after
    // this call, which is what separates it from an immediate change.
    layer->notifyCaptionEndComplete(nullptr);
    // Fatal on a mismatch, because front() on an empty parameter list just below would be
    // undefined.
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
    auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->openReason, PrinceDetailLayerParameter::kOpenReasonWarehouse);
    EXPECT_EQ(parameter->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    EXPECT_EQ(parameter->targetId, 5000000001LL);
    EXPECT_EQ(parameter->initialTab, 0);
    EXPECT_EQ(parameter->statusSkillTargetId, 0);
    EXPECT_FALSE(parameter->isApplyStatusSkill);
    EXPECT_EQ(parameter->subTargetId, 0);

    // The layer goes first, while the manager is still installed. Then the application lets go of
    // the manager, the test drops its own reference, and the singleton is destroyed so that later
    // tests start with a new one.
    layer->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
}

// Back to the farewell screen goes at once, with its list's return and place as its history
// entry kept them (the prince top and 0 without them); from elsewhere it waits for the caption.
TEST_F(PrinceWarehouseLayerTest, BackGoesToTheFarewellScreenAtOnceWithItsPlace) {
    // Answers a push with the scene already running, so filling the history below builds no real
    // scene.
    struct StandIn : RecordingSceneManager {
        engine::Scene* pushScene(int, SceneParameter*) override {
            return engine::Director::getInstance()->getRunningScene();
        }
    };
    auto* manager = new StandIn();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setSceneManager(manager);
    // Here now holds the scene types requested straight after the back press; an empty list means
    // nothing may be requested yet. The last two fields are compared only when now is not empty,
    // so the zeros of the last row are never read.
    const struct {
        const char* what;
        int previous;
        bool kept;
        std::vector<int> now;
        int returnSceneType;
        float offset;
    } cases[] = {
        {"from the farewell screen", SCENE_PRINCE_GOODBY, true, {SCENE_PRINCE_GOODBY}, SCENE_TOP_PAGE, -120},
        {"from the farewell screen, nothing kept",
         SCENE_PRINCE_GOODBY,
         false,
         {SCENE_PRINCE_GOODBY},
         SCENE_PRINCE_TOP,
         0},
        {"from elsewhere", SCENE_TOP_PAGE, false, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app->clearSceneHistory();
        PrinceGoodbyLayerParameter* kept = nullptr;
        if (c.kept) {
            kept = new PrinceGoodbyLayerParameter();
            kept->returnSceneType = static_cast<PelmoraSceneType>(c.returnSceneType);
            kept->scrollOffsetY = c.offset;
            // Set to true on purpose: the check for false further down then shows that the way
            // back turns it off, and not merely that it was never set.
            kept->isMergeOnEnter = true;
        }
        // Order matters: the previous screen goes in first and the warehouse on top of it, so that
        // going back from the warehouse finds the previous entry with its kept parameter.
        app->pushSceneExec(SceneBuildInfo(c.previous, kept));
        app->pushSceneExec(SceneBuildInfo(SCENE_WAREHOUSE_TOP, nullptr));
        // Drops whatever filling the history may have recorded, so that only requests made by
        // opening the screen and pressing back are compared.
        manager->types.clear();
        manager->parameters.clear();
        PrinceWarehouseLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        layer->pressedBack(nullptr);
        EXPECT_EQ(manager->types, c.now);
        if (!c.now.empty()) {
            auto* back = dynamic_cast<PrinceGoodbyLayerParameter*>(manager->parameters.front().get());
            ASSERT_NE(back, nullptr);
            // With a kept entry these are its own values, the top page and -120; with none they
            // fall back to the prince top and 0.
            EXPECT_EQ(back->returnSceneType, c.returnSceneType);
            EXPECT_EQ(back->scrollOffsetY, c.offset);
            EXPECT_FALSE(back->isMergeOnEnter) << "no merge on the way back";
        }
        layer->removeFromParent();
    }
    app->clearSceneHistory();
    app->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

// The member change button opens the replace screen at once on this box's card-box tab.
TEST_F(PrinceWarehouseLayerTest, TheMemberChangeButtonOpensTheReplaceScreenOnThisBox) {
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    // Allows three boxes although the table holds only one; the scroll list checked below follows
    // this number.
    MAppConfig houses;
    houses.name = "card_warehouse_max_house_num";
    houses.val = "3";
    MAppConfigDao::updateEntity(houses);
    PrinceWarehouseLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // No caption end is signalled between this press and the check, so the request must come from
    // the press itself.
    layer->onClickedMemberChangeButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_WAREHOUSE_MEMBER_REPLACE}));
    auto* replace = dynamic_cast<MemberReplaceLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->houseId, 1);
    EXPECT_EQ(replace->tab, MemberReplaceLayerParameter::kTabCardBox);
    // One scroll position for each of the three allowed boxes, all at the start, not one for each
    // box row that exists.
    EXPECT_EQ(replace->houseScrolls, std::vector<float>(3, 0.0f));
    EXPECT_TRUE(replace->cardBoxSelection.empty() && replace->houseSelection.empty());
    layer->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

} // namespace
