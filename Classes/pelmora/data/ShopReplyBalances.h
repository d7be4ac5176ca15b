#pragma once
// The balance writes the shop's replies share: whole rows copied, the named columns replaced,
// the coin row first. A reply that names only one coin column says nothing of the balance.
#include <cstdint>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Value.h"

namespace shopreply {

// "coin" and "fcoin" of `user` into the player's coin row; false (nothing written) unless both
// are there.
bool writeCoins(const engine::ValueMap& user);

inline bool has(const engine::ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}

template <class F> void changeAccount(F&& f) {
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    TAccount row = TAccountDao::selectById(me);
    row.accountId = me;
    f(row);
    TAccountDao::updateEntity(row);
}

template <class T> T* make() {
    auto* request = new T();
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

} // namespace shopreply
