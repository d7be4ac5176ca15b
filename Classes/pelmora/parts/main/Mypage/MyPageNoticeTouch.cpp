#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace mypagenotice {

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
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began](engine::Touch* touch, engine::Event*) {
        return began && began(touch->getLocation());
    };
    area->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, area);
}

} // namespace mypagenotice
