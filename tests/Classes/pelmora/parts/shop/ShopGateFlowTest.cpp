// The age confirmation as the coin views open it: at the root of the view's tree, yes sends
// the answer 2 and no the answer 1 (each closes it), the detail leaves it open beneath.
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class ShopGateFlowTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    ShopAgeLimitConfirmPopup* open(std::vector<int>& sent, int& details) {
        auto* view = engine::Node::create();
        auto* inner = engine::Node::create();
        view->addChild(inner);
        scene->addChild(view);
        shopgate::openAgeConfirmation(
            inner, [&sent](AgeCheckStatusType answer) { sent.push_back(answer); },
            [&details](ShopAgeLimitConfirmPopup*) { ++details; });
        auto* popup =
            dynamic_cast<ShopAgeLimitConfirmPopup*>(scene->getChildByName(shopgate::kAgeLimitConfirmName));
        seconds(0.5f);
        return popup;
    }
    void tap(ShopAgeLimitConfirmPopup* popup, const char* button) {
        engine::Node* node = popup->getChildByName("base")->getChildByName(button);
        ASSERT_NE(node, nullptr) << button;
        const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
        engine::input::touchBegan(touchId, p.x, p.y);
        engine::input::touchEnded(touchId, p.x, p.y);
        ++touchId;
        seconds(0.5f);
    }
    int touchId = 1;
};

TEST_F(ShopGateFlowTest, TheAgeAnswerIsSentOnceAndClosesThePopup) {
    const struct {
        const char* button;
        std::vector<int> sent;
        int details;
        bool open;
    } cases[] = {
        {"btn_ok", {AGE_CHECK_STATUS_CONFIRMED}, 0, false},
        {"btn_cancel", {AGE_CHECK_STATUS_DECLINED}, 0, false},
        {"btn_info", {}, 1, true},
    };
    for (const auto& c : cases) {
        std::vector<int> sent;
        int details = 0;
        ShopAgeLimitConfirmPopup* popup = open(sent, details);
        ASSERT_NE(popup, nullptr) << "added at the root of the view's tree";
        engine::RefPtr<ShopAgeLimitConfirmPopup> kept(popup);
        tap(popup, c.button);
        EXPECT_EQ(sent, c.sent) << c.button;
        EXPECT_EQ(details, c.details) << c.button;
        EXPECT_EQ(kept->isOpen(), c.open) << c.button;
        if (kept->getParent()) kept->removeFromParent();
    }
}

// Keeps the scene types asked for; every change is made, so the history grows and shrinks.
class SceneRecorder : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        delete parameter;
        return engine::Scene::create();
    }
    std::vector<int> types;
};

// The back key on the age confirmation goes back once; on one already closing (a second key,
// or an answer on its way to the purchase) it leaves nothing.
TEST_F(ShopGateFlowTest, TheBackKeyLeavesOnlyFromTheOpenAgeConfirmation) {
    const struct {
        const char* first; // the key, or the button answered before the keys
        std::vector<int> types;
    } cases[] = {
        {"back", {11, 12, 13, 12}},
        {"yes", {11, 12, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        auto* recorder = new SceneRecorder();
        ApplicationManager* app = ApplicationManager::getInstance();
        app->setSceneManager(recorder);
        for (int type : {11, 12, 13})
            app->changeSceneExec(SceneBuildInfo(type, nullptr));
        engine::RefPtr<PelmoraCoreLayer> view(PelmoraCoreLayer::create());
        scene->addChild(view.get());
        std::vector<int> sent;
        shopgate::openAgeConfirmation(
            view.get(), [&sent](AgeCheckStatusType answer) { sent.push_back(answer); }, nullptr);
        auto* popup =
            dynamic_cast<ShopAgeLimitConfirmPopup*>(scene->getChildByName(shopgate::kAgeLimitConfirmName));
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<ShopAgeLimitConfirmPopup> kept(popup);
        seconds(0.5f);
        ASSERT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
        if (std::string(c.first) == "back")
            EXPECT_TRUE(shopgate::closeOnBackKey(view.get(), nullptr));
        else
            popup->onClickedOkButton(nullptr, 32); // the key comes while it closes
        ASSERT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
        EXPECT_TRUE(shopgate::closeOnBackKey(view.get(), nullptr)) << "the key is taken";
        EXPECT_EQ(recorder->types, c.types);
        if (kept->getParent()) kept->removeFromParent();
        view->removeFromParent();
        app->setSceneManager(nullptr);
        recorder->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
    }
}

} // namespace
