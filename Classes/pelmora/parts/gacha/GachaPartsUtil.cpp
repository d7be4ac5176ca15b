/*
 * Gathers table reads, language texts and sounds behind free functions that keep no state of their
 * own, so each call asks the singletons and tables again. Item windows are judged by the synced
 * time, not the device clock. A confirmed draw goes through handOverDraw, which sets the animation
 * mode before it calls back.
 */
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace gachaparts {

std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

bool present(const engine::ValueMap& entry) {
    return !entry.empty();
}

// A row with either date empty counts as unlimited and is returned without asking for the time.
const MItem& itemInPeriod(std::int64_t itemId) {
    const MItem& item = MItemDao::selectById(itemId);
    if (item.validStartDate.empty() || item.validEndDate.empty()) return item;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Both ends are inclusive: with a window of 100 to 200, the times 100 and 200 pass and 201
    // gives the empty row.
    if (now < DateUtil::timeValueOf(item.validStartDate) || now > DateUtil::timeValueOf(item.validEndDate))
        return MItemDao::NullObject;
    return item;
}

int ownedItemCount(std::int64_t itemId) {
    return TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), itemId).num;
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void handOverDraw(const engine::ValueMap& entry, int animMode, bool idAsText,
                  const std::function<void(engine::ValueMap&)>& callback, bool hasCallback) {
    // Leaving here keeps the animation mode untouched when nobody will take the draw.
    if (!hasCallback) return;
    ConfigGacha::getInstance()->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(animMode));
    const long long id = PartsBaseReader::getDataLL(entry, "gachaId");
    engine::ValueMap params;
    params["gachaId"] = idAsText ? engine::Value(std::to_string(id)) : engine::Value(id);
    callback(params);
}

} // namespace gachaparts

// Scans the link table from its start and stops at the first match, so the table order decides
// between several actors.
std::optional<std::string> gachaparts::voiceActorName(std::int64_t cardId) {
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return MCvDao::selectById(it->second.cvId).cvName;
    return std::nullopt;
}

std::string gachaparts::voiceActorLine(std::int64_t cardId) {
    return "CV:" + voiceActorName(cardId).value_or("");
}
