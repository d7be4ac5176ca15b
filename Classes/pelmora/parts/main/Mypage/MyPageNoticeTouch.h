#pragma once
// The tap rule the home screen's notices share: a swallowing one-by-one listener on the
// tap area, whose rectangle starts at the area's position in world space.
#include <functional>
#include <utility>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace mypagenotice {

bool hits(const engine::Node* area, const engine::Vec2& point);
// Attaches to area a listener that claims a touch begin when began says so.
void listen(engine::Node* area, std::function<bool(const engine::Vec2&)> began);

} // namespace mypagenotice

// A notice of the home screen: its tap area ("node_touch") and apply view ("node_apply"),
// taps taken only while it is touchable; a tap plays "11001" and does what the notice does.
class MyPageNoticeNode : public CoreCCBNode {
public:
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    bool isTouchable() const { return m_touchable; }

protected:
    // What a tap does after the sound: the notice's own action, handed over by its class.
    explicit MyPageNoticeNode(std::function<void()> tapped) : m_tapped(std::move(tapped)) {}

    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_applyNode;
    bool m_touchable = false;

private:
    std::function<void()> m_tapped;

    bool onTouchBegan(const engine::Vec2& point);
    // A touch at this world point lands on the notice's tap area.
    bool hitsTouchArea(const engine::Vec2& point) const;
};
