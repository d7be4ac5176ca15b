/*
 * Holds the item list's filter and copies it to and from the engine's UserDefault store, one key
 * per field. isDefault compares against a freshly built object, so a new field has to join
 * operator== as well as load and save.
 */
#include "Classes/pelmora/hideout/HideoutPrinceItemSearchParameter.h"

#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kHasOnlyKey = "pelmora:HideoutPrinceItemSearchParameter:hasOnly";

} // namespace

bool HideoutPrinceItemSearchParameter::isDefault() const {
    return *this == HideoutPrinceItemSearchParameter();
}

void HideoutPrinceItemSearchParameter::reset() {
    *this = HideoutPrinceItemSearchParameter();
}

void HideoutPrinceItemSearchParameter::load() {
    // The fields serve as fallbacks for the reads below; without the reset, a key missing from the
    // store would keep its earlier value.
    reset();
    auto* store = engine::UserDefault::getInstance();
    name = store->getStringForKey(kNameKey, name);
    const int stored = store->getIntegerForKey(kSortKey, sort);
    // A stored 7, for example, leaves the sort at kSortCount from the reset.
    if (stored == kSortName || stored == kSortCount) sort = stored;
    orderState = store->getBoolForKey(kOrderStateKey, orderState);
    hasOnly = store->getBoolForKey(kHasOnlyKey, hasOnly);
}

void HideoutPrinceItemSearchParameter::save() const {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kNameKey, name);
    store->setIntegerForKey(kSortKey, sort);
    store->setBoolForKey(kOrderStateKey, orderState);
    store->setBoolForKey(kHasOnlyKey, hasOnly);
    store->flush();
}

bool HideoutPrinceItemSearchParameter::operator==(const HideoutPrinceItemSearchParameter& other) const {
    return name == other.name && sort == other.sort && orderState == other.orderState &&
           hasOnly == other.hasOnly;
}
