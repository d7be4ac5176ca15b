// The scripted battle of the first-run tutorial is not finished on the server: its result
// comes from a reply shaped like the battle finish that ships with the app.
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
const char* const kTutorialResultFile = "pelmora/data/tutorialQuestResult2.json";

// An entry that is no map is read through the shared _retMap, so callers always get a reference
// that outlives the call.
const ValueMap& asMap(const Value& v) {
    return v.getType() == Value::Type::MAP ? v.asValueMap() : PartsBaseReader::_retMap;
}
} // namespace

// A null or empty path gives an empty map without a log line; a missing or empty file gives one
// too, but is logged with its path.
ValueMap ConfigQuest::loadFromJson(const char* path) {
    if (!path || !*path) return {};
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string text = files->getStringFromFile(files->fullPathForFilename(path));
    if (text.empty()) {
        engine::log(engine::LogLevel::Error, "ConfigQuest: %s is missing or empty", path);
        return {};
    }
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// Puts the file's values into the result fields of ConfigQuest, writes the card rows, files the
// drops by stage and updates the account row last.
void ConfigQuest::setupTutorialBattleResultData() {
    const ValueMap map = loadFromJson(kTutorialResultFile);
    // The lists are emptied before "result" is checked, so a file that cannot be read leaves them
    // empty and not filled from an earlier battle.
    stageList.clear();
    monsterList.clear();
    monsterSkillList.clear();
    gachaAnimList.clear();
    playerLevelUpDto.clear();
    cardList.clear();
    dropList.clear();
    dropItemList.clear();
    memoryPieceInfo = MemoryPieceInfo{};
    dropIndexListByPlayIndex.clear();
    levelUpCardList.clear();
    tUserCardList.clear();

    const ValueMap& result = PartsBaseReader::getDataMap(map, "result");
    if (result.empty()) return;
    cardExp = PartsBaseReader::getDataInt(result, "cardExp");
    exp = PartsBaseReader::getDataInt(result, "exp");
    stageList = PartsBaseReader::getDataVec(result, "stageList");
    setupRankingEventPointCoefficentFromStageList();
    pointTotalFromServer = PartsBaseReader::getDataLL(result, "eventPointTotal");
    playerLevelUpDto = PartsBaseReader::getDataMap(result, "playerLevelUpDto");
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    // Read before the account row is written at the end of this method.
    tAccount = TAccountDao::selectById(me);
    cardList = PartsBaseReader::getDataVec(result, "cardList");

    // Looks for the first deck with deckNo 1. Without one, tUserCardList stays empty.
    auto [deck, decksEnd] = TUserDeckDao::selectAll();
    for (; deck != decksEnd; ++deck)
        if (deck->second.deckNo == 1) break;
    // The deck's cards are fetched before the loop below writes the values from after the battle.
    // Moving this behind that loop would fetch the new levels.
    if (deck != decksEnd)
        for (const TUserDeckCard& slot : deck->second.deckCardList)
            tUserCardList.push_back(TUserCardDao::selectById(slot.userCardId));

    for (const Value& e : cardList) {
        const ValueMap& c = PartsBaseReader::getDataMap(asMap(e), "card");
        TUserCard row = TUserCardDao::selectById(PartsBaseReader::getDataLL(c, "userCardId"));
        // A card the player does not have is not made up from the file.
        if (row.userCardId != 0) {
            // The file gives final values, not gains, so they replace the stored ones: running
            // this twice leaves these fields the same.
            row.hp = PartsBaseReader::getDataInt(c, "afterHp");
            row.attackPoint = PartsBaseReader::getDataInt(c, "afterAttack");
            row.recoveryPoint = PartsBaseReader::getDataInt(c, "afterHeal");
            row.luck = 0;
            row.maxCardLevel = PartsBaseReader::getDataInt(c, "maxLevel");
            row.totalExp = PartsBaseReader::getDataInt(c, "afterExp");
            row.cardLevel = PartsBaseReader::getDataInt(c, "afterLevel");
            row.saleGold = PartsBaseReader::getDataInt(c, "afterSaleGold");
            TUserCardDao::updateEntity(row);
        }
        // Compares the two levels in the file, not the stored row: 1 and 3 put the card on the
        // list, 3 and 3 do not. A card the player does not have can be listed too.
        if (PartsBaseReader::getDataInt(c, "beforeLevel") < PartsBaseReader::getDataInt(c, "afterLevel"))
            levelUpCardList.push_back(e);
        updateUserStatus(asMap(e));
    }

    for (const Value& stage : stageList) {
        const ValueMap& s = asMap(stage);
        const std::int64_t p = PartsBaseReader::getDataLL(s, "playIndex");
        // The index sizes a list below, so it is checked first: a negative one cast to size_t
        // would ask for an enormous resize. Drops of a stage outside the range still reach
        // dropList, only without an index.
        const bool filed = p >= 0 && p <= kMaxPlayIndex;
        if (!filed)
            engine::log(engine::LogLevel::Error, "ConfigQuest: tutorial stage with playIndex %lld",
                        static_cast<long long>(p));
        for (const Value& mv : PartsBaseReader::getDataVec(s, "monsterList"))
            for (const Value& dv : PartsBaseReader::getDataVec(asMap(mv), "dropList")) {
                // Drops of type 3 get neither an index nor a place in dropList.
                if (PartsBaseReader::getDataInt(asMap(dv), "o") == 3) continue;
                if (filed) {
                    // Grows the list just far enough: playIndex 2 on an empty list makes three
                    // slots, and 0 and 1 stay empty until their own stages file something.
                    if (dropIndexListByPlayIndex.size() < static_cast<std::size_t>(p) + 1)
                        dropIndexListByPlayIndex.resize(static_cast<std::size_t>(p) + 1);
                    // The index is taken before the push_back below, so it is the place the drop
                    // is about to get: with four drops held, 4 is filed and the drop lands at 4.
                    // Swapping the two steps would make each index one too high.
                    dropIndexListByPlayIndex[static_cast<std::size_t>(p)].push_back(
                        static_cast<int>(dropList.size()));
                }
                dropList.push_back(dv);
            }
    }
    // Called once, after the drops of all stages are collected.
    ConfigGacha::getInstance()->updateUserItem(dropList);

    if (result.count("questAccount") == 0) return;
    const ValueMap& a = PartsBaseReader::getDataMap(result, "questAccount");
    TAccount row = TMyAccountDao::selectMyTAccount();
    // The parts are laid over the stored row one after another, and a part the file lacks is
    // passed over.
    for (const char* k : {"accountActivity", "accountStatus", "accountProfile"})
        if (a.count(k)) row.setup(PartsBaseReader::getDataMap(a, k));
    // An accountId of 0 means there is no account row to update, so none is written.
    if (row.accountId != 0) TAccountDao::updateEntity(row);
}
