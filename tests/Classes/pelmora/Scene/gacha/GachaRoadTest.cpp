// The gacha road against the fixture server: from home into the gacha top, which asks for
// its lists; a draw is sent once however often it is asked for, a reply of status 0 plays
// the animation and leads to the result list, and a lost or refused draw stays on the top
// with its buttons back only once its error popup is closed, asking for the lists again.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/Control.h"
#include "tests/Classes/pelmora/Scene/startup/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;
constexpr const char* kDraw = "gacha/play/playGacha";
constexpr const char* kList = "gacha/disp/listAll";

template <class T> T* topLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

engine::ValueMap drawOf(const char* gachaId) {
    engine::ValueMap record;
    record["gachaId"] = engine::Value(gachaId);
    return record;
}

class GachaRoadTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM,
                                             SCENE_GACHA_RESULT, SCENE_GACHA_EXCHANGE, SCENE_GACHA_SELECT});
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigGacha::destroyInstance();
        ConfigGachaList::destroyInstance();
    }
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // Home, then the gacha top once its lists are shown.
    GachaLayer* openTop(const std::string& scenario = "gacha-shop") {
        startServer(scenario);
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE)) return nullptr;
        if (!pumpUntil([&] { return named("btn_quest") && idle(); }, 10s)) return nullptr;
        frames(30);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
        if (!pumpUntil([&] { return topLayer<GachaLayer>() && topLayer<GachaLayer>()->isReady() && idle(); },
                       15s))
            return nullptr;
        return topLayer<GachaLayer>();
    }
    // The screen of that type once it is up and its transition has ended.
    template <class T> T* arrive(int type) {
        if (!reach(type)) return nullptr;
        if (!pumpUntil([&] { return topLayer<T>() && idle(); }, 10s)) return nullptr;
        return topLayer<T>();
    }
    PelmoraPopupBase* popupOf(GachaLayer* top) const { return top ? top->getCurrentPopup() : nullptr; }
    void closePopup(GachaLayer* top, std::size_t button) {
        frames(10);
        ASSERT_NE(popupOf(top), nullptr);
        popupOf(top)->pressButton(button);
        frames(15);
    }
    // Records the cell's buttons as the screen turns them.
    std::vector<bool> enables;
    GachaLayer::CellEnable recorder() {
        return [this](bool on) { enables.push_back(on); };
    }
};

TEST_F(GachaRoadTest, ADrawIsSentOnceAndItsResultsLeadToTheResultListAndBack) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(count(kList), 1);
    EXPECT_EQ(top->getGachaMode(), 0);
    // Two taps in one frame and the back key before the reply: one draw, no leaving.
    top->onCellDraw(drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    top->onCellDraw(drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    top->keyBackClicked(nullptr);
    EXPECT_EQ(enables, std::vector<bool>{false});
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1102);

    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getAnimCount(), 10);
    EXPECT_EQ(anim->getAnimLayoutList().front(), "ccbi/parts/anim/gacha/PrinceGatyastar4");
    EXPECT_EQ(anim->getNextSceneType(), SCENE_LAST);
    // Skip: the new rarity-4 prince (the tenth) is the one worth a stop.
    ASSERT_TRUE(pumpUntil([&] { return anim->getAnimStep() >= 1; }, 5s));
    anim->skipScene();
    EXPECT_EQ(anim->getShownIndex(), 9);
    EXPECT_EQ(anim->getPlayingLayout(), "ccbi/parts/anim/gacha/GachaResultStar4");
    EXPECT_EQ(anim->getNextSceneType(), SCENE_GACHA_RESULT);
    ASSERT_TRUE(pumpUntil([&] { return !anim->isAnimating(); }, 5s));
    anim->skipScene();
    // The shown prince went to the present box: the notice, then on.
    ASSERT_TRUE(pumpUntil([&] { return anim->getCurrentPopup() != nullptr; }, 5s));
    frames(10);
    anim->getCurrentPopup()->pressButton(0);
    GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getReturnSceneType(), SCENE_GACHA_TOP);
    EXPECT_EQ(result->getCellCount(), 10u);
    EXPECT_TRUE(TUserCardDao::isById(5010)) << "in the table until the result list is left";
    ASSERT_TRUE(pumpUntil([&] { return !result->isAutoPopupShowing(); }, 5s));
    auto* ok = dynamic_cast<engine::Control*>(result->getObject("btn_ok"));
    ASSERT_NE(ok, nullptr);
    result->btnEvent(ok, PartsBase::kTouchUpInside);
    result->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_FALSE(TUserCardDao::isById(5010)) << "the present-box card is not the player's yet";
    EXPECT_TRUE(TUserCardDao::isById(5001));
    EXPECT_TRUE(TUserCardDao::isById(5009));
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<GachaLayer>() && topLayer<GachaLayer>()->isReady() && idle(); }, 15s));
    EXPECT_EQ(count(kList), 2);
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(topLayer<GachaLayer>()->getReturnGachaIdShown(), 1102);
}

TEST_F(GachaRoadTest, ALostDrawIsNotSentAgainAndItsButtonsComeBackWhenThePopupCloses) {
    GachaLayer* top = openTop("gacha-draw-lost");
    ASSERT_NE(top, nullptr);
    top->onCellDraw(drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    ASSERT_TRUE(pumpUntil([&] { return popupOf(top) != nullptr; }, 15s));
    frames(30);
    EXPECT_EQ(count(kDraw), 1) << "the server may have charged";
    EXPECT_EQ(popupOf(top)->getButtonLabels(), (std::vector<std::string>{"10075", "10077"}));
    EXPECT_TRUE(top->isGachaRequesting()) << "nothing comes back while the popup is up";
    EXPECT_EQ(enables, std::vector<bool>{false});
    closePopup(top, 1);
    EXPECT_FALSE(top->isGachaRequesting());
    EXPECT_EQ(enables, (std::vector<bool>{false, true}));
    ASSERT_TRUE(pumpUntil([&] { return count(kList) == 2 && idle(); }, 10s)) << "balances from the server";
    EXPECT_EQ(topLayer<GachaLayer>(), top);
    // The top is alive: the next draw goes out and plays.
    top->onCellDraw(drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    EXPECT_EQ(count(kDraw), 2);
}

TEST_F(GachaRoadTest, AnUnlistedDrawStatusIsAnErrorAndNeverShowsTheLastResults) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    server->setReply(kDraw, R"({"status":10,"result":{}})");
    top->onCellDraw(drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    ASSERT_TRUE(pumpUntil([&] { return popupOf(top) != nullptr; }, 15s));
    frames(30);
    EXPECT_EQ(topLayer<GachaLayer>(), top) << "no animation of results the reply did not bring";
    EXPECT_TRUE(ConfigGacha::getInstance()->getResultList().empty());
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(popupOf(top)->getButtonLabels(), std::vector<std::string>{"10077"});
    closePopup(top, 0);
    EXPECT_FALSE(top->isGachaRequesting());
    EXPECT_EQ(enables, (std::vector<bool>{false, true}));
    ASSERT_TRUE(pumpUntil([&] { return count(kList) == 2; }, 10s));
}

} // namespace

namespace {

class GachaChoiceTest : public GachaRoadTest {};

TEST_F(GachaChoiceTest, TheDecisionIsSentOnceAndTheChosenPrinceIsDrawnInModeTwelve) {
    ASSERT_NE(openTop(), nullptr);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->setGachaConditionId(-42);
    gacha->setSelectCardDtoList({{20003, 1}, {20004, 2}});
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
    GachaSelectLayer* choice = arrive<GachaSelectLayer>(SCENE_GACHA_SELECT);
    ASSERT_NE(choice, nullptr);
    choice->selectCandidate(20004, 2);
    EXPECT_EQ(choice->getSelectedCardId(), 0) << "no choice before the crystals are out";
    choice->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(choice->getAnimationState(), GachaSelectLayer::STATE_RING);
    ASSERT_TRUE(pumpUntil([&] { return choice->getAnimationState() == GachaSelectLayer::STATE_SELECT; }, 5s));
    choice->selectCandidate(20003, 1);
    choice->selectCandidate(20004, 2);
    choice->decide();
    choice->decide();
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    EXPECT_EQ(count("gacha/play/decideChoiceGacha"), 1);
    EXPECT_EQ(gacha->getGachaAnimMode(), 12);
    std::string body;
    for (const auto& r : server->requests())
        if (r.apiPath == "gacha/play/decideChoiceGacha") body = r.paramText;
    EXPECT_NE(body.find("\"seqNo\":2"), std::string::npos) << body;
    EXPECT_NE(body.find("\"gachaConditionId\":\"-42\""), std::string::npos) << body;
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->getAnimLayoutList().empty() || anim->getAnimLayoutList().front().empty())
        << "the choice shows its prince without an opening";
}

TEST_F(GachaChoiceTest, AFailedDecisionGivesTheOkButtonBack) {
    ASSERT_NE(openTop(), nullptr);
    server->setReply("gacha/play/decideChoiceGacha", R"({"status":2,"errorCode":1,"closeAble":true})");
    ConfigGacha::getInstance()->setSelectCardDtoList({{20003, 7}});
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
    GachaSelectLayer* choice = arrive<GachaSelectLayer>(SCENE_GACHA_SELECT);
    choice->onTouchEnded(nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return choice->getAnimationState() == GachaSelectLayer::STATE_SELECT; }, 5s));
    choice->selectCandidate(20003, 7);
    choice->decide();
    EXPECT_TRUE(choice->isDeciding());
    ASSERT_TRUE(pumpUntil([&] { return !choice->isDeciding(); }, 10s));
    EXPECT_EQ(topLayer<GachaSelectLayer>(), choice);
    EXPECT_EQ(count("gacha/play/decideChoiceGacha"), 1);
}

} // namespace

namespace {

TEST_F(GachaRoadTest, LeavingTheResultListByItsCaptionAlsoTakesThePresentBoxCardsOut) {
    ASSERT_NE(openTop(), nullptr);
    TUserCard kept;
    kept.userCardId = 7001;
    kept.cardId = 20003;
    TUserCard boxed = kept;
    boxed.userCardId = 7002;
    TUserCardDao::updateEntity(kept);
    TUserCardDao::updateEntity(boxed);
    engine::ValueVector results;
    for (const TUserCard& c : {kept, boxed}) {
        engine::ValueMap m;
        m["userCardId"] = engine::Value(static_cast<long long>(c.userCardId));
        m["cardId"] = engine::Value(static_cast<long long>(c.cardId));
        m["sendPresentBoxFlg"] = engine::Value(c.userCardId == 7002 ? 1 : 0);
        results.push_back(engine::Value(m));
    }
    ConfigGacha::getInstance()->getResultList() = results;
    auto* parameter = new GachaResultLayerParameter();
    parameter->returnSceneType = SCENE_GACHA_TOP;
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
    GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    ASSERT_NE(result, nullptr);
    result->pressedBack(nullptr);
    result->pressedBack(nullptr);
    EXPECT_FALSE(TUserCardDao::isById(7002));
    EXPECT_TRUE(TUserCardDao::isById(7001));
    ASSERT_TRUE(reach(SCENE_GACHA_TOP));
}

} // namespace

namespace {

TEST_F(GachaRoadTest, ASingleNewPrinceGoesToItsDetailAndFromThereBackToTheTop) {
    GTEST_SKIP() << "waits for PrinceDetailLayer: scene 79, where a single draw's new prince is shown";
}

} // namespace
