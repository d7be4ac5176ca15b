#pragma once
// The home screen's raffle notice: the apply view, or while a won prize waits the result
// view with the raffle's picture; a tap leads to the raffle top.
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class MyPageRaffleNotify : public CoreCCBNode {
public:
    static MyPageRaffleNotify* create();
    const char* getTypeName() const override { return "MyPageRaffleNotify"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setupNotify(bool visible, bool prizeUnreceived, const std::string& imageFile);
    void runAnimation();
    bool isTouchable() const { return m_touchable; }
    bool hitsTouchArea(const engine::Vec2& point) const;

private:
    bool onTouchBegan(const engine::Vec2& point);

    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_applyNode;
    engine::RefPtr<engine::Node> m_resultNode;
    engine::RefPtr<engine::Sprite> m_applyImage;
    engine::RefPtr<engine::Sprite> m_resultImage;
    bool m_touchable = false;
};
