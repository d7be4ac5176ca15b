#pragma once
// The princes parted with and the material cards spent since the last merge; sent together
// in one merge request, which empties both lists. A failed merge's ids are not sent again
// (only the owner's retry of that request sends them).
#include <cstdint>
#include <functional>
#include <vector>

class INetworkManager;

namespace testsupport {
struct TestAccess;
}

class CardMaterialLogic {
public:
    // Sends the merge of ids; done(true) once the server took it, done(false) on a failure.
    // usedMaterialIds prune the remembered training materials. False when nothing was sent.
    using Sender = std::function<bool(const std::vector<std::int64_t>& ids,
                                      const std::vector<std::int64_t>& usedMaterialIds,
                                      INetworkManager* delegate, std::function<void(bool)> done)>;

    CardMaterialLogic() = delete;
    // True when the pending ids were sent (the lists are then empty); false when nothing was
    // pending or a merge is still out (what was added meanwhile goes with the next merge).
    static bool merge(INetworkManager* delegate);
    // The request layer hands in its merge request.
    static void setSender(Sender sender);

    static std::vector<std::int64_t>& goodbyeCardIds();
    static std::vector<std::int64_t>& usedMaterialCardIds();

private:
    friend struct testsupport::TestAccess;

    // A merge is out and its answer not heard yet.
    static bool isMerging();
};
