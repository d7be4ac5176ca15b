/*
 * Compares the seven chosen slots with the stored deck, sends just those that differ, and runs a
 * callback once the server has accepted. The lists are used up when the body is built, so a kept
 * copy of that body serves repeats.
 */
#include "Classes/pelmora/Config/ConfigSupportDeckUpdate.h"

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap ConfigSupportDeckUpdate::putBack() {
    // A retry builds the body again after the lists were emptied: it resends the same slots.
    if (userCardIdList.empty() && userMemoryPieceIdList.empty() && !sentBody.empty()) return sentBody;
    if (userCardIdList.size() != kSlotCount || userMemoryPieceIdList.size() != kSlotCount) return {};
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    ValueVector changed;
    for (int n = 0; n < kSlotCount; ++n) {
        const TAccountByAttributeSupport& now =
            TAccountByAttributeSupportDao::selectById(me, static_cast<AttributeSupportType>(n));
        const std::size_t i = static_cast<std::size_t>(n);
        // A slot counts as changed when either id differs: with card 5 and piece 8 stored,
        // choosing 5 and 9 sends both ids.
        if (userCardIdList[i] == now.userCardId && userMemoryPieceIdList[i] == now.userMemoryPieceId)
            continue;
        changed.emplace_back(
            ValueMap{{"attributeSupportType", Value(n)},
                     {"userCardId", Value(static_cast<double>(userCardIdList[i]))},
                     {"userMemoryPieceId", Value(static_cast<double>(userMemoryPieceIdList[i]))}});
    }
    userCardIdList.clear();
    userMemoryPieceIdList.clear();
    sentBody = {{"attributeSupportRequestList", Value(std::move(changed))}};
    return sentBody;
}

void ConfigSupportDeckUpdate::setup(const ValueMap& reply) {
    if (getResultCode() != 0 || !callback) return;
    // Moved out and cleared before the call, so a new callback set from inside it is not wiped
    // afterwards. A refusal has already returned and keeps the callback for a later success.
    auto cb = std::move(callback);
    callback = nullptr;
    cb(reply);
}
