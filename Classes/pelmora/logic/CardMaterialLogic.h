#pragma once
// The princes parted with and the material cards spent that the server has not merged
// yet; sent together in one merge request.
#include <cstdint>
#include <vector>

class INetworkManager;

class CardMaterialLogic {
public:
    CardMaterialLogic() = delete;
    // True when ids were pending and handed on; false when nothing was pending.
    static bool merge(INetworkManager* delegate);

    static std::vector<std::int64_t>& goodbyeCardIds();
    static std::vector<std::int64_t>& usedMaterialCardIds();
};
