/*
 * Turns a touch on a notice's tap area into its sound and action. When the notice enters the scene
 * it hangs a listener on the area the layout assigned, and each touch begin then passes the
 * touchable flag and the rectangle test before the handed-over action runs. The layout must
 * therefore be read before onEnter.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"

#include <cstring>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace mypagenotice {

// Edges count as inside, and an area without a parent has no world position and is never hit. With
// the origin at (100, 50) and a size of 200 by 80, x from 100 to 300 and y from 50 to 130 hit.
bool hits(const engine::Node* area, const engine::Vec2& point) {
    if (!area || !area->getParent()) return false;
    const engine::Vec2 origin = area->getParent()->convertToWorldSpace(area->getPosition());
    const engine::Size& size = area->getContentSize();
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
}

void listen(engine::Node* area, std::function<bool(const engine::Vec2&)> began) {
    if (!area) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing applies to touches that began claims; a refused one travels on to the nodes
    // below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began](engine::Touch* touch, engine::Event*) {
        return began && began(touch->getLocation());
    };
    area->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, area);
}

} // namespace mypagenotice

void MyPageNoticeNode::onEnter() {
    CoreCCBNode::onEnter();
    mypagenotice::listen(m_touchNode.get(),
                         [this](const engine::Vec2& point) { return onTouchBegan(point); });
}

bool MyPageNoticeNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        if (std::strcmp(name, "node_touch") == 0) {
            m_touchNode = node;
            return true;
        }
        if (std::strcmp(name, "node_apply") == 0) {
            m_applyNode = node;
            return true;
        }
    }
    return CoreCCBNode::onAssignCCBMemberVariable(target, name, node);
}

bool MyPageNoticeNode::hitsTouchArea(const engine::Vec2& point) const {
    return mypagenotice::hits(m_touchNode.get(), point);
}

bool MyPageNoticeNode::onTouchBegan(const engine::Vec2& point) {
    // Refusing here returns the touch unclaimed, so a notice that is not touchable does not block
    // what lies under it.
    if (!m_touchable || !hitsTouchArea(point)) return false;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (m_tapped) m_tapped();
    return true;
}
