/*
 * Holds the prince list's filter and copies it to and from the engine's UserDefault store, with
 * reset supplying the fallback for each missing key.
 */
#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"

#include "engine/platform/UserDefault.h"

namespace {

// This number is what save writes, so changing it would make load drop or misread stored choices.
// In the item list's filter the same 1 stands for count.
constexpr int kSortLevel = 1;

} // namespace

bool HideoutPrinceSearchParameter::isDefault() const {
    return *this == HideoutPrinceSearchParameter();
}

void HideoutPrinceSearchParameter::reset() {
    *this = HideoutPrinceSearchParameter();
}

void HideoutPrinceSearchParameter::load() {
    reset();
    auto* store = engine::UserDefault::getInstance();
    name = store->getStringForKey(kNameKey, name);
    orderState = store->getBoolForKey(kOrderStateKey, orderState);
    const int stored = store->getIntegerForKey(kSortKey, sort);
    // Any other number leaves the sort by name that reset has set.
    if (stored == kSortName || stored == kSortLevel) sort = stored;
}

void HideoutPrinceSearchParameter::save() const {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kNameKey, name);
    store->setIntegerForKey(kSortKey, sort);
    store->setBoolForKey(kOrderStateKey, orderState);
    store->flush();
}

bool HideoutPrinceSearchParameter::operator==(const HideoutPrinceSearchParameter& other) const {
    return name == other.name && sort == other.sort && orderState == other.orderState;
}
