// The photo studio read from its layout: the princes of the favourite record in their slots
// (a prince no longer owned left out), the stored faces applied within the face list, the
// side menus that slide one after the other, and the way back once the device has turned.
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/prince/favorite/FavoriteScreenFixture.h"

namespace {

using namespace favoritefixture;

class FavoritePrinceStudioTest : public FavoriteScreenTest {
protected:
    void SetUp() override {
        FavoriteScreenTest::SetUp();
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
    }
    void TearDown() override {
        FavoriteScreenTest::TearDown();
        FavoritePrinceStudioLogic::destroyInstance();
    }
    FavoritePrinceStudioLayer* open(int returnScene) {
        layer =
            dynamic_cast<FavoritePrinceStudioLayer*>(PartsBase::loadUI(FavoritePrinceStudioLayer::kLayout));
        if (!layer) return nullptr;
        FavoritePrinceStudioLayerParameter parameter(returnScene);
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        layer->startPreloadResource();
        EXPECT_TRUE(pumpUntil([&] { return !layer->getPrinceInfos().empty(); }, 5s));
        frames(2);
        return layer;
    }
    FavoritePrinceStudioLayer* layer = nullptr;
};

TEST_F(FavoritePrinceStudioTest, ThePrincesStandInTheirSlotsAndNoneIsSelected) {
    favorites({{1, 1}, {2, 2}, {4, 3}, {5, 99}}); // 99 no longer owned
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    ASSERT_EQ(layer->getPrinceInfos().size(), 3u);
    EXPECT_EQ(layer->getPrinceInfos()[2].baseNode, layer->getObject("node_princeBase_4"));
    EXPECT_EQ(layer->getSelectedPrinceIndex(), 3u);
}

TEST_F(FavoritePrinceStudioTest, AStoredFaceOutsideTheListFallsBackToTheFirstFace) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    FavoritePrinceStudioLayer::PrinceInfo& info =
        const_cast<FavoritePrinceStudioLayer::PrinceInfo&>(layer->getPrinceInfos()[0]);
    info.faceIds = {3, 5, 8};
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    struct Case {
        long stored;
        int face;
    };
    for (const Case& c : {Case{-1, 3}, Case{3, 3}, Case{2, 8}, Case{0, 3}}) {
        store->princeFaceIndexList.assign(6, 0);
        store->princeFaceIndexList[1] = c.stored;
        layer->loadData(true);
        EXPECT_EQ(info.prince->getFaceId(), c.face) << c.stored;
    }
}

TEST_F(FavoritePrinceStudioTest, MenusSlideOutThenInAndIgnoreChangesMeanwhile) {
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    const float okX = layer->getObject("node_ok")->getPositionX();
    layer->changeLayout(FavoritePrinceStudioLayer::MenuType::Stamp);
    EXPECT_TRUE(layer->isSlidingMenus());
    layer->changeLayout(FavoritePrinceStudioLayer::MenuType::Prince); // ignored while sliding
    frames(10);
    EXPECT_FALSE(layer->isSlidingMenus());
    EXPECT_EQ(layer->getCurrentMenuType(), FavoritePrinceStudioLayer::MenuType::Stamp);
    EXPECT_NEAR(layer->getObject("node_ok")->getPositionX(),
                okX + layer->getObject("node_ok")->getContentSize().width, 0.01f);
}

TEST_F(FavoritePrinceStudioTest, BackTurnsThePhoneFirstThenReturnsWhereTheStudioWasOpenedFrom) {
    struct Case {
        int from;
        int to;
    };
    for (const Case& c :
         {Case{SCENE_FAVORITE_PRINCE, SCENE_FAVORITE_PRINCE}, Case{SCENE_TOP_PAGE, SCENE_TOP_PAGE}}) {
        SCOPED_TRACE(c.from);
        manager->types.clear();
        manager->parameters.clear();
        favorites({{1, 1}});
        ASSERT_NE(open(c.from), nullptr);
        layer->onClickedBackButton(nullptr, 0);
        EXPECT_EQ(popupText(layer), "03105");
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
        frames(5);
        EXPECT_TRUE(manager->types.empty());
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
        ASSERT_EQ(manager->types, std::vector<int>{c.to});
        if (c.to == SCENE_FAVORITE_PRINCE) {
            auto* back = dynamic_cast<FavoritePrinceTopLayerParameter*>(manager->parameters.front().get());
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->isReturnFromStudio);
            EXPECT_FALSE(back->isFavoriteChanged);
        }
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(FavoritePrinceStudioTest, TheShutterSavesTheLayoutAndWritesOnePhoto) {
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->getPrinceInfos()[0].baseNode->setPosition(engine::Vec2(123, 45));
    layer->onClickedSaveButton(nullptr, 0);
    // The layout is stored at once, the photo when the shutter has played.
    FavoritePrinceStudioLogic* store = FavoritePrinceStudioLogic::getInstance();
    EXPECT_EQ(store->princePositionList[1], engine::Vec2(123, 45));
    EXPECT_TRUE(store->hasSavedData());
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByTag(201) != nullptr; }, 5s));
    const std::string path = layer->getLastPhotoPath();
    EXPECT_NE(path.find("orvanel_photo_"), std::string::npos) << path;
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path)) << path;
    // The save button is off until the popup has closed.
    auto* save = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_save"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(FavoritePrinceStudioTest, AFrameIsChosenOnceAndTheNoFrameEntryTakesItOff) {
    for (int id : {2, 3}) {
        MPhotoForeground frame;
        frame.photoForegroundId = id;
        frame.name = "F" + std::to_string(id);
        frame.imageFile = "frame.png";
        frame.foregroundOpenType = id == 3 ? 1 : 0; // 3 is opened by an item
        frame.seq = 10 - id;
        MPhotoForegroundDao::updateEntity(frame);
    }
    favorites({{1, 1}});
    ASSERT_NE(open(SCENE_FAVORITE_PRINCE), nullptr);
    layer->onClickedFrameButton(nullptr, 0);
    FavoritePrinceStudioForegroundTableView* list = layer->retrieveTableViewForeground();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 6);
    EXPECT_EQ(list->getData(4).photoForegroundId, 3) << "in seq order";
    frames(10);

    layer->chooseForeground(list->getData(5), false);
    EXPECT_EQ(layer->getForegroundId(), 2);
    ASSERT_TRUE(pumpUntil([&] { return list->selectedId == 2; }, 5s));
    EXPECT_TRUE(layer->getNodeVisible("img_foreground"));
    // A locked frame is not chosen.
    layer->chooseForeground(list->getData(4), true);
    frames(10);
    EXPECT_EQ(layer->getForegroundId(), 2);

    layer->hideFrame();
    EXPECT_EQ(layer->getForegroundId(), 0);
    EXPECT_EQ(list->selectedId, 0);
    EXPECT_FALSE(layer->getNodeVisible("img_foreground"));
    MPhotoForegroundDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
