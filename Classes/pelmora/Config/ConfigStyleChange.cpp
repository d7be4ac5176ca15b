#include "Classes/pelmora/Config/ConfigStyleChange.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
std::string decimal(std::int64_t value) {
    return std::to_string(static_cast<long long>(value));
}

// A style the player does not hold is left alone: no row with an empty key.
void changeStyle(std::int64_t styleId, int status, const std::int64_t* wearer) {
    const std::int64_t accountId = PlatformUtils::getAccountId<std::int64_t>();
    if (!TUserPrinceStyleDao::isById(accountId, styleId)) return;
    TUserPrinceStyle row = TUserPrinceStyleDao::selectById(accountId, styleId);
    row.status = status;
    if (wearer) row.ownUserCardId = *wearer;
    TUserPrinceStyleDao::updateEntity(row);
}

// A card the player does not hold is left alone: copying the table's empty row and writing
// it back would store a card row with userCardId 0.
void wear(std::int64_t userCardId, std::int64_t styleId) {
    if (!TUserCardDao::isById(userCardId)) return;
    TUserCard card = TUserCardDao::selectById(userCardId);
    card.princeStyleId = styleId;
    TUserCardDao::updateEntity(card);
}
} // namespace

ConfigStyleNewFlg::ConfigStyleNewFlg() {
    init();
}

engine::ValueMap ConfigStyleNewFlg::putBack() {
    engine::ValueVector ids;
    for (std::int64_t id : princeStyleIds)
        ids.emplace_back(decimal(id));
    return {{"princeStyleIds", engine::Value(std::move(ids))}};
}

void ConfigStyleNewFlg::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    if (getResultCode() != 0) return; // refused: the styles stay new
    for (std::int64_t id : princeStyleIds)
        changeStyle(id, 2, nullptr);
}

ConfigStyleChange::ConfigStyleChange() {
    init();
}

engine::ValueMap ConfigStyleChange::putBack() {
    engine::ValueMap body{{"princeStyleId", engine::Value(decimal(princeStyleId))},
                          {"userCardId", engine::Value(decimal(userCardId))}};
    if (status != 0) body["status"] = engine::Value(std::to_string(status));
    return body;
}

void ConfigStyleChange::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    if (getResultCode() != 0) return;
    const std::string& path = getApiPath();
    const std::int64_t nobody = 0;
    if (path == reqpath::ConfigStyleChange::changeStatus) {
        changeStyle(princeStyleId, status, nullptr);
    } else if (path == reqpath::PrinceDetailLayer::styleEquip) {
        const std::int64_t accountId = PlatformUtils::getAccountId<std::int64_t>();
        if (TUserCardDao::isById(userCardId)) {
            const std::int64_t worn = TUserCardDao::selectById(userCardId).princeStyleId;
            if (worn != 0) changeStyle(worn, 2, &nobody);
        }
        wear(userCardId, princeStyleId);
        // A style is worn by one card at a time.
        if (TUserPrinceStyleDao::isById(accountId, princeStyleId)) {
            const std::int64_t other =
                TUserPrinceStyleDao::selectById(accountId, princeStyleId).ownUserCardId;
            // Not the card itself (a style row out of step with its card): that would leave the
            // card bare while the style says the card wears it.
            if (other != 0 && other != userCardId) wear(other, 0);
        }
        changeStyle(princeStyleId, 3, &userCardId);
    } else if (path == reqpath::PrinceDetailLayer::styleRemove) {
        changeStyle(princeStyleId, 2, &nobody);
        wear(userCardId, 0);
    }
}
