// The age confirmation as the coin views open it: at the root of the view's tree, yes sends
// the answer 2 and no the answer 1 (each closes it), the detail leaves it open beneath.
#include <vector>

#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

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
            inner, [&sent](int answer) { sent.push_back(answer); },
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
        {"btn_ok", {shopgate::kAgeCheckAccepted}, 0, false},
        {"btn_cancel", {shopgate::kAgeCheckDeclined}, 0, false},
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

} // namespace
