#include "Classes/pelmora/logic/CardMaterialLogic.h"

#include "engine/base/Log.h"

namespace {
CardMaterialLogic::Sender& sender() {
    static CardMaterialLogic::Sender s;
    return s;
}
bool s_merging = false;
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
        // The merge goes through one shared request: a second send while the first is out would
        // overwrite the first one's ids and delegate, its reply would reach the wrong screen and
        // the used-up princes could be merged twice. The ids wait in the lists for the next merge.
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
    s_merging = true;
    const bool sent = sender()(ids, used, delegate, [](bool ok) {
        s_merging = false;
        if (!ok)
            engine::log(engine::LogLevel::Warn,
                        "CardMaterialLogic::merge: failed; its ids are not sent again");
    });
    if (!sent) {
        // Nothing went out: the ids stay for the next merge.
        s_merging = false;
        return false;
    }
    goodbye.clear();
    used.clear();
    // The request's own id list is emptied as its body is built (ConfigCardMaterial::sendMerge).
    return true;
}
