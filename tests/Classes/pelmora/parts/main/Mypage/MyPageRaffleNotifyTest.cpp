// The raffle notice of the home HUD from the app's layouts: which view shows, and that a
// hidden notice takes no taps.
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Ref.h"
#include "engine/events/Input.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

class MyPageRaffleNotifyTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        ConfigMypage::destroyInstance();
        ui = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageUiManager"));
        ASSERT_NE(ui, nullptr);
        scene->addChild(ui);
        raffle = testsupport::findOfClass<MyPageRaffleNotify>(ui);
        ASSERT_NE(raffle, nullptr);
    }
    void TearDown() override {
        ConfigMypage::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    bool shown(const char* member) {
        engine::Node* n = raffle->getChildByName(member);
        return n && n->isVisible();
    }
    MyPageUiManager* ui = nullptr;
    MyPageRaffleNotify* raffle = nullptr;
};

TEST_F(MyPageRaffleNotifyTest, HiddenUntilTheStateShowsItAndThenTheRightView) {
    EXPECT_FALSE(raffle->isVisible()); // hidden once loaded
    ui->showRaffleNotify();
    EXPECT_FALSE(raffle->isVisible());
    EXPECT_FALSE(raffle->isTouchable());

    ConfigMypage* mypage = ConfigMypage::getInstance();
    mypage->raffleNotifyVisible = true;
    mypage->rafflePrizeUnreceived = true;
    ui->showRaffleNotify();
    EXPECT_TRUE(raffle->isVisible());
    EXPECT_TRUE(raffle->isTouchable());
    EXPECT_TRUE(shown("node_result"));
    EXPECT_FALSE(shown("node_apply"));
    mypage->rafflePrizeUnreceived = false;
    ui->showRaffleNotify();
    EXPECT_FALSE(shown("node_result"));
    EXPECT_TRUE(shown("node_apply"));
    mypage->raffleNotifyVisible = false;
    ui->showRaffleNotify();
    EXPECT_FALSE(raffle->isVisible());
    EXPECT_FALSE(raffle->isTouchable()); // a hidden notice never opens anything
}

// The reply names the result picture: one inside the resources is shown, one that reaches
// outside them (an absolute name, a "..") is never read and the layout's picture stays.
TEST_F(MyPageRaffleNotifyTest, TheResultPictureIsReadOnlyFromTheResources) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string inside = "pelmora/images/quest/peace_0.png";
    const std::string outside = std::string(src ? src : ".") + "/resources/" + inside;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& name : {outside, "../resources/" + inside, "images/../../" + inside}) {
        SCOPED_TRACE(name);
        raffle->setupNotify(true, true, name);
        EXPECT_EQ(cache->getTextureForKey(name), nullptr);
    }
    raffle->setupNotify(true, true, inside);
    EXPECT_NE(cache->getTextureForKey(inside), nullptr);
}

class RaffleRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        delete parameter;
        return nullptr;
    }
    std::vector<int> types;
};

// A tap on a shown notice plays the confirm sound and asks for the raffle screen; a hidden
// one takes the tap for nothing.
TEST_F(MyPageRaffleNotifyTest, ATapOnAShownNoticeOpensTheRaffle) {
    SoundCues cues;
    auto* recorder = new RaffleRecorder();
    ApplicationManager::getInstance()->setSceneManager(recorder);
    // The notice alone, away from the HUD's other parts.
    engine::RefPtr<MyPageRaffleNotify> notice(raffle);
    notice->removeFromParent();
    ui->removeFromParent();
    ui = nullptr;
    scene->addChild(notice.get());
    notice->setPosition(engine::Vec2(100, 100));
    frames(1);
    const engine::Vec2 inside = notice->getParent()->convertToWorldSpace(notice->getPosition());
    int id = 1;
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        notice->setupNotify(visible, false, "");
        cues.started();
        engine::input::touchBegan(id, inside.x, inside.y);
        engine::input::touchEnded(id, inside.x, inside.y);
        ++id;
        EXPECT_EQ(recorder->types, visible ? std::vector<int>{SCENE_RAFFLE_TOP} : std::vector<int>{});
        EXPECT_EQ(cues.started(), visible ? std::vector<std::string>{"11001"} : std::vector<std::string>{});
    }
    notice->removeFromParent();
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    recorder->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

} // namespace
