#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"
#include "Classes/pelmora/Scene/main/StoryListScreens.h"
#include "Classes/pelmora/Scene/prince/DeckScreens.h"
#include "Classes/pelmora/Scene/prince/warehouse/WarehouseScreens.h"
#include "Classes/pelmora/Scene/quest/PartyScreens.h"
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioScreens.h"
#include "Classes/pelmora/Scene/shop/ShopScreens.h"
#include "Classes/pelmora/Scene/startup/StartupScreens.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// A layout whose root is a plain layer, not the screen the type expects.
const char* kPlainLayer = R"({"pelmoraLayout": 1, "root": {"class": "Layer", "id": 1}})";

class SceneFactoryTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempDir>("pelmora-screens");
        engine::FileUtils::getInstance()->addSearchPath(root->path() + "/", true);
        manager = new PelmoraSceneManager();
    }
    void TearDown() override {
        testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        manager->release();
        EngineFixture::TearDown();
        root.reset();
    }
    void writeLayout(std::string path) {
        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".ccbi") != 0) path += ".ccbi";
        root->write(path, kPlainLayer);
    }

    std::unique_ptr<testsupport::TempDir> root;
    PelmoraSceneManager* manager = nullptr;
};

struct Builder {
    int type;
    void (*registerScreens)();
    const char* layout; // the row's layout unless given
};

// The builders that read through their screen class's own factory, through the shared
// layout road, or through a loader registered first.
const Builder kBuilders[] = {
    {SCENE_APP_TOP, &registerStartupScreens, nullptr},
    {SCENE_SHOP_COIN, &registerShopScreens, nullptr},
    {SCENE_SCENARIO_PLAY_TOP, &registerScenarioScreens, nullptr},
    {SCENE_QUEST_MAP_DETAIL, &registerQuestMapScreens, nullptr},
    {SCENE_QUEST_LIST, &registerQuestMapScreens, nullptr},
    {SCENE_KEYQUEST_AREA, &registerKeyquestScreens, nullptr},
    {SCENE_KEYQUEST_QUEST_LIST, &registerKeyquestScreens, nullptr},
    {SCENE_GACHA_TOP, &registerGachaScreens, nullptr},
    {SCENE_DECK_TOP, &registerPartyScreens, nullptr},
    {SCENE_JEWEL_EXCHANGE, &registerJewelExchangeScreen, nullptr},
    {SCENE_NEW_STORY_LIST, &registerStoryListScreens, nullptr},
    {SCENE_HIDEOUT_GIFT, &registerHideoutScreens, "ccbi/scene/hideout/HideoutGiftLayer"},
    {SCENE_SUPPORTER_EDIT, &registerDeckScreens, "ccbi/scene/prince/SupporterEditLayer"},
    {SCENE_WAREHOUSE_MEMBER_REPLACE, &registerWarehouseScreens, nullptr},
};

} // namespace

TEST_F(SceneFactoryTest, ARootOfAnotherLayerClassOpensAsItIsAndNoneOpensNothing) {
    for (const Builder& b : kBuilders) {
        SCOPED_TRACE(PelmoraSceneFactory::row(b.type)->name);
        b.registerScreens();
        ASSERT_TRUE(PelmoraSceneFactory::hasScreen(b.type));
        const char* layout = b.layout ? b.layout : PelmoraSceneFactory::row(b.type)->layoutPath;

        // No file: nothing opens, and nothing kept from an earlier read comes back.
        {
            ErrorLines errors;
            EXPECT_EQ(PelmoraSceneFactory::build(*manager, b.type, nullptr), nullptr);
        }

        writeLayout(layout);
        ErrorLines errors;
        engine::Layer* layer = PelmoraSceneFactory::build(*manager, b.type, nullptr);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(typeid(*layer), typeid(engine::Layer));
        bool logged = false;
        for (const std::string& line : errors.lines)
            logged = logged || (line.find(layout) != std::string::npos &&
                                line.find("does not hold the screen at its root") != std::string::npos);
        EXPECT_TRUE(logged);
        frames(1);
    }
}
