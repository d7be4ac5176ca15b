#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/HudFixture.h"

namespace {

// Button centres of the fixture layout: the menu's buttons sit at x = 32 + 64 k, y 25.
engine::Vec2 centreOf(int k) {
    return engine::Vec2(32.f + 64.f * k, 25.f);
}

} // namespace

class PelmoraGlobalMenuTest : public HudFixture {
protected:
    // A screen of the given scene type whose top layer shows the menu with the callback.
    PelmoraGlobalMenu* openOn(int sceneType, PelmoraGlobalMenu::SceneCallback callback = nullptr) {
        sceneManager.createTopLayer(sceneType, nullptr); // makes it the current scene type
        layer = PelmoraCoreLayer::create();
        scene->addChild(layer);
        layer->showGlobalMainMenu(true, 0.4f, 0.2f, std::move(callback));
        frames(1);
        sounds();
        return layer->getGlobalMenu();
    }
    void press(int k) { engine::input::tap(centreOf(k).x, centreOf(k).y); }
    void pressWithCallback(std::optional<bool> answer);
    int settingsKey() {
        return engine::UserDefault::getInstance()->getIntegerForKey(PelmoraGlobalMenu::kSettingsKey, 0);
    }

    PelmoraCoreLayer* layer = nullptr;
};

TEST_F(PelmoraGlobalMenuTest, TheTopLayerAddsTheMenuOnceAtItsDrawingOrder) {
    PelmoraGlobalMenu* menu = openOn(SCENE_SHOP_TOP);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 2147483627);
    layer->showGlobalMainMenu(true, 0, 0, nullptr);
    EXPECT_EQ(layer->getGlobalMenu(), menu);
    // On the shop top the shop button gives way to its mark; the others stay usable.
    EXPECT_FALSE(shown("btn_shop"));
    EXPECT_NE(line("btn_shop").find("enabled=false"), std::string::npos);
    for (const char* effect : {"btn_topEffect", "btn_princeEffect", "btn_questEffect", "btn_gachaEffect"})
        EXPECT_FALSE(shown(effect)) << effect;
    EXPECT_TRUE(shown("btn_shopEffect"));
    EXPECT_TRUE(shown("btn_top"));
    EXPECT_EQ(line("btn_top").find("enabled=false"), std::string::npos);
}

TEST_F(PelmoraGlobalMenuTest, AScreenOutsideTheFiveShowsEveryButtonAndNoMark) {
    openOn(SCENE_OTHERS_MENU);
    for (const char* button : {"btn_top", "btn_prince", "btn_quest", "btn_gacha", "btn_shop"}) {
        EXPECT_TRUE(shown(button)) << button;
        EXPECT_FALSE(shown(std::string(button) + "Effect")) << button;
    }
}

// A press with no callback (none), one that refuses (false) or one that takes the
// change over (true).
void PelmoraGlobalMenuTest::pressWithCallback(std::optional<bool> answer) {
    const bool locks = !answer || *answer;
    const bool changesScene = !answer;
    std::vector<int> asked;
    PelmoraGlobalMenu::SceneCallback callback;
    if (answer)
        callback = [&asked, answer](PelmoraSceneType t) {
            asked.push_back(t);
            return *answer;
        };
    PelmoraGlobalMenu* menu = openOn(SCENE_SHOP_TOP, callback);
    ASSERT_NE(menu, nullptr);
    addHistory(SCENE_OTHERS_MENU); // something to clear
    // A pending merge goes out with the press; a scene change would then wait for its reply,
    // which the merge's own tests follow.
    if (!changesScene) CardMaterialLogic::usedMaterialCardIds() = {77};

    press(1); // princes
    EXPECT_EQ(settingsKey(), 1);
    if (answer) {
        EXPECT_EQ(asked, std::vector<int>{SCENE_PRINCE_TOP});
    }
    EXPECT_EQ(menu->getIsMovePage(), locks);
    EXPECT_EQ(sounds(), locks ? std::vector<std::string>{"11001"} : std::vector<std::string>{});
    EXPECT_EQ(sceneManager.getCurrentPelmoraSceneType(), changesScene ? SCENE_PRINCE_TOP : SCENE_SHOP_TOP);
    if (!locks) {
        EXPECT_EQ(app->getSceneHistory().size(), 1u);
        EXPECT_EQ(app->getSceneHistory().front().sceneType, SCENE_OTHERS_MENU);
    } else if (changesScene) { // cleared, then the new screen recorded
        ASSERT_EQ(app->getSceneHistory().size(), 1u);
        EXPECT_EQ(app->getSceneHistory().front().sceneType, SCENE_PRINCE_TOP);
    } else {
        EXPECT_TRUE(app->getSceneHistory().empty());
    }
    // A refused press sends no merge and keeps the ids; a merge sent takes them off the list.
    if (!changesScene) {
        EXPECT_EQ(CardMaterialLogic::usedMaterialCardIds(),
                  locks ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{77});
    }
}

TEST_F(PelmoraGlobalMenuTest, WithoutACallbackThePressChangesTheScene) {
    pressWithCallback(std::nullopt);
}
TEST_F(PelmoraGlobalMenuTest, ACallbackAnsweringFalseRefusesThePress) {
    pressWithCallback(false);
}
TEST_F(PelmoraGlobalMenuTest, ACallbackAnsweringTrueTakesTheChangeOver) {
    pressWithCallback(true);
}

TEST_F(PelmoraGlobalMenuTest, OnlyTheFirstOfTwoQuickPressesCounts) {
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    ASSERT_NE(menu, nullptr);
    std::vector<int> asked;
    menu->setCallbackFunction([&](PelmoraSceneType t) {
        asked.push_back(t);
        return true;
    });
    press(2); // quests
    press(4); // shop
    EXPECT_EQ(asked, std::vector<int>{SCENE_KEYQUEST_AREA});
    EXPECT_EQ(sounds(), std::vector<std::string>{"11001"});
}

TEST_F(PelmoraGlobalMenuTest, OnlyTheGachaButtonAsksForTheNavigatorVoice) {
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU, [](PelmoraSceneType) { return true; });
    press(0);
    EXPECT_FALSE(ConfigNaviVoice::getInstance()->getIsPlayNaviVoice());
    menu->setIsMovePage(false);
    press(3);
    EXPECT_TRUE(ConfigNaviVoice::getInstance()->getIsPlayNaviVoice());
}

TEST_F(PelmoraGlobalMenuTest, GachaRibbons) {
    MGacha gacha;
    gacha.gachaId = 5;
    gacha.eventPopStartDate = date(kNow - 3600);
    gacha.eventPopEndDate = date(kNow); // ends exactly now: still counts
    MGachaDao::updateEntity(gacha);

    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    EXPECT_TRUE(shown("label_gacha_event"));
    EXPECT_FALSE(shown("label_gacha_limited"));

    ConfigMypage::getInstance()->setIsBeginnerGachaExist(true);
    layer->reloadSetDispDataGlobalMenu();
    EXPECT_TRUE(shown("label_gacha_limited"));
    EXPECT_FALSE(shown("label_gacha_event"));

    gacha.eventPopEndDate = date(kNow - 1);
    MGachaDao::updateEntity(gacha);
    ConfigMypage::getInstance()->setIsBeginnerGachaExist(false);
    menu->setDispData();
    EXPECT_FALSE(shown("label_gacha_event"));
}

TEST_F(PelmoraGlobalMenuTest, NoRibbonBeforeTheForcedTutorialEnds) {
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    ConfigMypage::getInstance()->setIsBeginnerGachaExist(true);
    MGacha gacha;
    gacha.gachaId = 1;
    gacha.eventPopStartDate = date(kNow - 10);
    gacha.eventPopEndDate = date(kNow + 10);
    MGachaDao::updateEntity(gacha);
    openOn(SCENE_OTHERS_MENU);
    for (const char* ribbon : {"label_gacha_limited", "label_gacha_event", "label_quest", "label_shop"})
        EXPECT_FALSE(shown(ribbon)) << ribbon;
}

// The quest ribbon: an active key quest of any of the three tabs with a notice raises it; active
// key quests whose notices are all empty leave it hidden.
TEST_F(PelmoraGlobalMenuTest, TheQuestRibbonFollowsTheNoticesOfEveryTab) {
    struct Case {
        int tab;
        bool effectRunning; // a main-story key quest has a notice while the cost effect runs
        bool shown;
    } cases[] = {{1, true, true}, {2, true, true}, {3, true, true}, {2, false, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.effectRunning ? " with effect" : " without effect"));
        if (layer) layer->removeFromParent(); // one menu in the scene at a time
        MKeyquestArea area;
        area.keyquestAreaId = 5;
        area.keyquestTabType = c.tab;
        MKeyquestAreaDao::updateEntity(area);
        MKeyquest keyquest;
        keyquest.keyquestId = 50;
        keyquest.keyquestAreaId = 5;
        keyquest.worldId = 1;
        MKeyquestDao::updateEntity(keyquest);
        MTermQuestEffectDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.effectRunning) {
            MTermQuestEffect effect;
            effect.termQuestEffectId = 1;
            effect.effectParam = 50;
            effect.effectStartDate = date(kNow - 10);
            effect.effectEndDate = date(kNow + 10);
            MTermQuestEffectDao::updateEntity(effect);
        }
        openOn(SCENE_OTHERS_MENU);
        EXPECT_EQ(shown("label_quest"), c.shown);
    }
    for (IGameDataRepository* t :
         std::vector<IGameDataRepository*>{MKeyquestAreaDao::getInstance(), MKeyquestDao::getInstance(),
                                           MTermQuestEffectDao::getInstance()})
        t->resetEntities(nullptr, false, false);
}

TEST_F(PelmoraGlobalMenuTest, ShopRibbonPrecedence) {
    // Sale 1 belongs to an ordinary item, sale 2 to a pack; both ask for the ribbon.
    auto addSale = [](int saleId, int paymentItemId, int packId) {
        MSale sale;
        sale.saleId = saleId;
        sale.maxBuyCount = 1;
        sale.saleRibbonDispFlg = 1;
        MSaleDao::updateEntity(sale);
        MPaymentItem item;
        item.paymentItemId = paymentItemId;
        item.saleId = saleId;
        item.platformType = 2;
        item.packId = packId;
        MPaymentItemDao::updateEntity(item);
    };
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    EXPECT_EQ(menu->getShopRibbonType(), PelmoraGlobalMenu::SHOP_RIBBON_NONE);
    EXPECT_FALSE(shown("label_shop"));
    addSale(1, 10, 0);
    addSale(2, 20, 7);
    // No beginner term set: the pack wins.
    EXPECT_EQ(menu->getShopRibbonType(), PelmoraGlobalMenu::SHOP_RIBBON_PACK);
    // After a beginner term of 1 hour (the player started a day ago) the sale wins.
    setAppConfig(APP_CONFIG_BEGINNER_TERM_HOUR, "1");
    EXPECT_EQ(menu->getShopRibbonType(), PelmoraGlobalMenu::SHOP_RIBBON_SALE);
    setAppConfig(APP_CONFIG_BEGINNER_TERM_HOUR, "0");
    // A pack listed among the undiscounted sales never raises the ribbon.
    PlatformUtils::setShopTypeSaleIconList({engine::Value(2)});
    EXPECT_FALSE(menu->hasRibbonDispPack());
    EXPECT_EQ(menu->getShopRibbonType(), PelmoraGlobalMenu::SHOP_RIBBON_SALE);
    PlatformUtils::setShopTypeSaleIconList({engine::Value(99)});
    EXPECT_TRUE(menu->hasRibbonDispPack());
    {
        // Every pack sale meets every listed id, even after a flagged unlisted one.
        addSale(3, 30, 8);
        PlatformUtils::setShopTypeSaleIconList({engine::Value(99), engine::Value(98)});
        LogLines traces("-------- id = ");
        EXPECT_TRUE(menu->hasRibbonDispPack());
        EXPECT_EQ(traces.lines().size(), 4u);
        PlatformUtils::setShopTypeSaleIconList({engine::Value(99)});
    }
    // Bought out: nothing left to show.
    for (int saleId : {1, 2, 3}) {
        TSaleBuyCount bought;
        bought.accountId = 1001;
        bought.saleId = saleId;
        bought.buyCount = 1;
        TSaleBuyCountDao::updateEntity(bought);
    }
    menu->setDispData();
    EXPECT_FALSE(shown("label_shop"));
}

TEST_F(PelmoraGlobalMenuTest, EnableGreyOutBadgeAndRectangle) {
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    auto* prince = dynamic_cast<engine::ControlButton*>(menu->getObject("btn_prince"));
    ASSERT_NE(prince, nullptr);
    const engine::Color3B white(255, 255, 255), gray(105, 105, 105);
    menu->setMenuEnable("btn_prince", false, false);
    EXPECT_FALSE(prince->isEnabled());
    EXPECT_EQ(prince->getColor(), white);
    layer->setAllGlobalMenuEnable(false, true);
    EXPECT_EQ(prince->getColor(), gray);
    layer->setGlobalMenuEnable("btn_prince", true, true);
    EXPECT_TRUE(prince->isEnabled());
    EXPECT_EQ(prince->getColor(), white);
    layer->setGlobalMenuGrayOut(false, true, false, false, false);
    EXPECT_EQ(prince->getColor(), gray);
    EXPECT_TRUE(prince->isEnabled());
    menu->setGrayOut("label_shop", true); // not a button: nothing

    // The buttons stand on their bottom centre: the rectangle rises from the position by the
    // height, which is the button as drawn, so a guide that lets only it through takes a
    // finger on the button's centre.
    const engine::Rect r = layer->getMenuRect("btn_prince");
    EXPECT_EQ(r, engine::Rect(96 - 30, 25 - 22, 60, 44));
    const engine::Rect drawn = prince->getBoundingBox();
    const engine::Vec2 centre =
        prince->getParent()->convertToWorldSpace(engine::Vec2(drawn.getMidX(), drawn.getMidY()));
    EXPECT_TRUE(r.containsPoint(centre));
    // Taken 10 points in, as the quest map's guide lets touches through it, it still does.
    EXPECT_TRUE(engine::Rect(r.origin.x + 10, r.origin.y + 10, r.size.width - 20, r.size.height - 20)
                    .containsPoint(centre));
    EXPECT_EQ(layer->getMenuRect("label_shop"), engine::Rect(0, 0, 0, 0));
    EXPECT_EQ(layer->getMenuRect("nothing"), engine::Rect(0, 0, 0, 0));

    menu->setBadge(150, prince);
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(prince->getChildByTag(PelmoraGlobalMenu::kBadgeTag));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_NE(engine::dumpSceneText(badge).find("99+"), std::string::npos);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(30 + 15, 44 - 5));
    menu->setBadge(0, prince);
    EXPECT_EQ(prince->getChildByTag(PelmoraGlobalMenu::kBadgeTag), badge);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(PelmoraGlobalMenuTest, ModeAnimationsRunOnTheMenuAndItsMarks) {
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    auto* manager = menu->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    auto* mark = dynamic_cast<PartsBase*>(menu->getObject("btn_questEffect"));
    ASSERT_NE(mark, nullptr);
    struct Case {
        PelmoraGlobalMenu::AnimationType type;
        const char* menuTimeline;
        const char* markTimeline;
    };
    const Case cases[] = {{PelmoraGlobalMenu::MEMORY_MODE_OPEN, "MemoryModeOpen", "close"},
                          {PelmoraGlobalMenu::ALL_MODE_OPEN, "AllModeOpen", "close"},
                          {PelmoraGlobalMenu::ALL_MODE_CLOSE, "AllModeClose", "open"},
                          {PelmoraGlobalMenu::CUT_IN_OPEN, "CutInOpen", "close"},
                          {PelmoraGlobalMenu::CUT_IN_CLOSE, "CutInClose", "open"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuTimeline);
        layer->getGlobalMenu()->runAnimation(c.type);
        EXPECT_EQ(running(menu), c.menuTimeline);
        EXPECT_EQ(running(mark), c.markTimeline);
        seconds(0.6f);
    }
    menu->runAnimation(static_cast<PelmoraGlobalMenu::AnimationType>(7));
    EXPECT_EQ(running(menu), "");
}

// Hiding the menu or the status bar tells the layer's observers once, and only when there is
// one to hide.
TEST_F(PelmoraGlobalMenuTest, HidingTheMenuOrTheStatusBarTellsTheObserversOnlyWhenShown) {
    struct Heard : IObserver {
        void attach(ISubject*, int) override {}
        void detach(ISubject*, int) override {}
        void update(ISubject*, int eventId, void*) override { events.push_back(eventId); }
        std::vector<int> events;
    } heard;
    sceneManager.createTopLayer(SCENE_OTHERS_MENU, nullptr);
    layer = PelmoraCoreLayer::create();
    scene->addChild(layer);
    layer->attachObserver(&heard, 269);
    layer->attachObserver(&heard, 271);
    layer->hideGlobalMainMenu(0, 0);
    layer->hideStatusBar(0, 0);
    EXPECT_TRUE(heard.events.empty()) << "nothing to hide";
    layer->showGlobalMainMenu(true, 0, 0, nullptr);
    layer->showStatusBar(true, 0, 0, nullptr, true);
    frames(1);
    heard.events.clear(); // the notices of showing them
    layer->hideGlobalMainMenu(0, 0.2f);
    layer->hideStatusBar(0, 0.2f);
    EXPECT_EQ(heard.events, (std::vector<int>{269, 271}));
    layer->detachObserver(&heard, 269);
    layer->detachObserver(&heard, 271);
}

TEST_F(PelmoraGlobalMenuTest, HideMenuLeavesTheMenuInPlace) {
    PelmoraGlobalMenu* menu = openOn(SCENE_OTHERS_MENU);
    const engine::Vec2 before = menu->getPosition();
    layer->hideGlobalMainMenu(0, 0.2f);
    seconds(0.5f);
    EXPECT_EQ(menu->getPosition(), before);
    EXPECT_TRUE(menu->isVisible());
}
