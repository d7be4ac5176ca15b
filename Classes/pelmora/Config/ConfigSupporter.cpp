/*
 * Reads one supporter from a reply or saved map, writes it back to map form, and fills it directly
 * for quest NPCs and the tutorial. Both setup() forms go through readEntry(), where a flag decides
 * whether the supporter-only keys count; friends pass false. The lender keys putBack() writes are
 * ones the supporter form of readEntry() reads again.
 */
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"

#include <cstdlib>

#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Returns a reference into the given map, or to a shared empty one when the key is missing or
// holds something else. Callers can bind it without copying, but only for as long as their own map
// lives.
const engine::ValueMap& mapAt(const engine::ValueMap& map, const char* key) {
    static const engine::ValueMap empty;
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::MAP) return empty;
    return it->second.asValueMap();
}

std::string textAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

} // namespace

// The copy constructor and the assignment both rely on this list, so a data member added to the
// class must be added here too, or copies keep their default or old value for it.
void ConfigSupporter::copyData(const ConfigSupporter& o) {
    accountId = o.accountId;
    nickname = o.nickname;
    lastPlayTime = o.lastPlayTime;
    rank = o.rank;
    isLeaderLimitBreakMax = o.isLeaderLimitBreakMax;
    isLove = o.isLove;
    dearnessLevel = o.dearnessLevel;
    isFriendFull = o.isFriendFull;
    attributeSupportType = o.attributeSupportType;
    supportCardDto = o.supportCardDto;
    supportMemoryPiece = o.supportMemoryPiece;
    isFriend = o.isFriend;
    usedTime = o.usedTime;
    useAttrIcon = o.useAttrIcon;
    iconAttr = o.iconAttr;
    isNpc = o.isNpc;
    npcId = o.npcId;
    isOtherFriendList = o.isOtherFriendList;
    isSpecialUpEffectTarget = o.isSpecialUpEffectTarget;
}

void ConfigSupporter::setup(const engine::ValueMap& map) {
    readEntry(map, true);
}

void ConfigFriend::setup(const engine::ValueMap& map) {
    readEntry(map, false);
}

void ConfigSupporter::readEntry(const engine::ValueMap& map, bool supporterKeys) {
    const engine::ValueMap& user = mapAt(map, "supportUserDto");
    if (!user.empty()) {
        // Missing or non-numeric text gives 0, the id an NPC also has.
        accountId = std::strtoll(textAt(user, "accountId").c_str(), nullptr, 10);
        nickname = textAt(user, "nickname");
        lastPlayTime = textAt(user, "lastLoginDate");
        // Starts from "lv", or 0 without it, so an absent key does not leave an old rank behind.
        auto lv = user.find("lv");
        rank = lv == user.end() ? 0 : lv->second.asInt();
        if (supporterKeys) {
            // These are the names putBack() writes. Its map has no "lv" or "lastLoginDate", so
            // reading it back first sets the rank to 0 and the time to empty text, and then
            // restores both here; the order matters.
            if (auto it = user.find("rank"); it != user.end()) rank = it->second.asInt();
            if (auto it = user.find("lastPlayTime"); it != user.end()) lastPlayTime = it->second.asString();
        }
        if (auto it = user.find("isLeaderLimitBreakMax"); it != user.end())
            isLeaderLimitBreakMax = it->second.asBool();
        if (auto it = user.find("isLove"); it != user.end()) isLove = it->second.asBool();
        if (auto it = user.find("dearnessLevel"); it != user.end()) dearnessLevel = it->second.asInt();
        if (supporterKeys)
            if (auto it = user.find("isFriendFull"); it != user.end()) isFriendFull = it->second.asBool();
    }
    if (const engine::ValueMap& card = mapAt(map, "supportCardDto"); !card.empty()) {
        supportCardDto.setup(card);
    }
    if (const engine::ValueMap& piece = mapAt(map, "supportMemoryPiece"); !piece.empty()) {
        supportMemoryPiece.setup(piece);
    }
    if (!supporterKeys) return;
    // Values above 6 are ignored: 3 is stored, while 7 leaves the default 99 or the earlier type
    // in place.
    if (auto it = map.find("attributeSupportType"); it != map.end() && it->second.asInt() <= 6)
        attributeSupportType = it->second.asInt();
}

engine::ValueMap ConfigSupporter::putBack() {
    // Values move in where their keys go: a braced list would copy each of them again.
    engine::ValueMap user = valuemapof::mapOf(
        "accountId", engine::Value(std::to_string(static_cast<long long>(accountId))), "nickname",
        engine::Value(nickname), "lastPlayTime", engine::Value(lastPlayTime), "rank", engine::Value(rank));
    return valuemapof::mapOf("supportUserDto", engine::Value(std::move(user)), "supportCardDto",
                             engine::Value(supportCardDto.toValueMap()));
}

void ConfigSupporter::setupNpcSupporter(long cardId, int, long npc, bool eventUprate, bool otherFriendList,
                                        bool, int dearness) {
    accountId = 0;
    const MCard& card = MCardDao::selectById(cardId);
    // A row whose cardId is 0 or less is taken as no card, and the name is left empty.
    nickname = card.cardId > 0 ? card.name : std::string();
    lastPlayTime = "-";
    rank = 0;
    // Only event-uprate NPCs carry the hidden skills their special-up effects come from.
    supportCardDto = QuestNpcSupportLogic::createNpcUserCard(npc, eventUprate);
    isNpc = true;
    isOtherFriendList = otherFriendList;
    isLeaderLimitBreakMax = false;
    dearnessLevel = dearness;
    isFriend = false;
    npcId = npc;
    isSpecialUpEffectTarget = eventUprate;
}

void ConfigSupporter::setTutorialSupporterData() {
    constexpr std::int64_t kTutorialCardId = 37;
    accountId = 99999;
    nickname = "Orvanel";
    lastPlayTime = "2014/11/11 11:11:11";
    rank = 3;
    const MCard& master = MCardDao::selectById(kTutorialCardId);
    // Reset first, so that card fields not set below hold their defaults and nothing of an earlier
    // supporter's card.
    supportCardDto = TUserCard{};
    supportCardDto.userCardId = 99999;
    supportCardDto.cardId = kTutorialCardId;
    supportCardDto.cardLevel = 3;
    supportCardDto.maxCardLevel = master.maxCardLevel;
    supportCardDto.accountId = 99999999;
    // The master's base values are taken as they are; nothing is scaled for the level of 3 set
    // above.
    supportCardDto.attackPoint = master.baseAttackPoint;
    supportCardDto.hp = master.baseHp;
    supportCardDto.recoveryPoint = master.baseRecoveryPoint;
    supportCardDto.luck = 0;
    supportCardDto.saleGold = master.baseSaleGold;
}
