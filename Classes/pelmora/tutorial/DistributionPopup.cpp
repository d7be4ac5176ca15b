#include "Classes/pelmora/tutorial/DistributionPopup.h"

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kItemBoxLayout = "ccbi/parts/common/ItemBox";

template <class T> T* fromLayout(const char* path) {
    auto* popup = dynamic_cast<T*>(PelmoraSingleButtonPopupBase::createFromFile(path));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read", path);
    return popup;
}
} // namespace

DistributionPopup* DistributionPopup::create() {
    return engine::createAutoreleased<DistributionPopup>();
}

DistributionPopup* DistributionPopup::createPopup() {
    return fromLayout<DistributionPopup>(kLayout);
}

void DistributionPopup::setupPopup() {
    _dispList.clear();
    for (const auto& item : BeginnerLessonInfoRepository::getInstance()->getDistributionInfoList())
        if (item.objectType != 0) _dispList.push_back(item);
    engine::Node* holder = getObject("itemNode");
    if (!holder) return;
    holder->removeAllChildren();
    // One box per item, side by side around the middle.
    const float step = 70;
    float x = -step * (static_cast<float>(_dispList.size()) - 1) / 2;
    for (const auto& item : _dispList) {
        auto* box = dynamic_cast<ItemBox*>(PartsBase::loadUI(kItemBoxLayout));
        if (!box) continue;
        box->setDispData(static_cast<GameObjectType>(item.objectType), item.objectId, false, true);
        box->setPosition(engine::Vec2(x, 0));
        holder->addChild(box);
        x += step;
    }
}

DistributionReceivedPopup* DistributionReceivedPopup::create() {
    return engine::createAutoreleased<DistributionReceivedPopup>();
}

DistributionReceivedPopup* DistributionReceivedPopup::createPopup() {
    return fromLayout<DistributionReceivedPopup>(kLayout);
}
