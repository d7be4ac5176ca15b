#include "Classes/pelmora/logic/CardMaterialLogic.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
CardMaterialLogic::Sender& sender() {
    static CardMaterialLogic::Sender s;
    return s;
}
bool s_merging = false;

void dropFront(std::vector<std::int64_t>& ids, std::size_t count) {
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size())));
}
} // namespace

std::vector<std::int64_t>& CardMaterialLogic::goodbyeCardIds() {
    static std::vector<std::int64_t> ids;
    return ids;
}

std::vector<std::int64_t>& CardMaterialLogic::usedMaterialCardIds() {
    static std::vector<std::int64_t> ids;
    return ids;
}

void CardMaterialLogic::setSender(Sender s) {
    sender() = std::move(s);
}

bool CardMaterialLogic::isMerging() {
    return s_merging;
}

bool CardMaterialLogic::merge(INetworkManager* delegate) {
    std::vector<std::int64_t>& goodbye = goodbyeCardIds();
    std::vector<std::int64_t>& used = usedMaterialCardIds();
    if (goodbye.empty() && used.empty()) return false;
    if (s_merging) {
        // The same ids are on their way; sending them twice would merge twice.
        engine::log(engine::LogLevel::Info, "CardMaterialLogic::merge: a merge is still out");
        return false;
    }
    if (!sender()) {
        engine::log(engine::LogLevel::Error, "CardMaterialLogic::merge: no merge request; %zu ids kept",
                    goodbye.size() + used.size());
        return false;
    }
    std::vector<std::int64_t> ids = goodbye;
    ids.insert(ids.end(), used.begin(), used.end());
    const std::size_t sentGoodbye = goodbye.size(), sentUsed = used.size();
    s_merging = true;
    const bool sent = sender()(ids, used, delegate, [sentGoodbye, sentUsed](bool ok) {
        s_merging = false;
        if (!ok) {
            engine::log(engine::LogLevel::Warn,
                        "CardMaterialLogic::merge: failed; the ids go with the next merge");
            return;
        }
        // Ids added while the merge was out stay behind the sent ones.
        dropFront(goodbyeCardIds(), sentGoodbye);
        dropFront(usedMaterialCardIds(), sentUsed);
    });
    if (!sent) s_merging = false;
    return sent;
}
