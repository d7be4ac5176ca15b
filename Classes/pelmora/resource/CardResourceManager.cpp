/*
 * Manages the card picture and sound files in the cache folder, together with the catalogue that
 * records their versions. File names and addresses are derived from a card id and a type, and the
 * evolved forms of a card share the sound files of its first form. The deletion passes remove
 * files until a byte target is reached. They need setupForbiddenCardIdList to have run, because an
 * empty list protects nothing, and they look up equipped styles in a list that
 * deleteTemporaryCardResource rebuilds. Passes report edits of the catalogue through changed and
 * leave saving to the caller, whereas clearCache saves by itself.
 */
#include "Classes/pelmora/resource/CardResourceManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

// The player's own style rows: owned when any row names the style.
bool ownsPrinceStyle(std::int64_t princeStyleId) {
    auto [it, end] = TUserPrinceStyleDao::selectAll();
    for (; it != end; ++it)
        if (it->second.princeStyleId == princeStyleId) return true;
    return false;
}

CardResourceManager* s_instance = nullptr;

// A linear search, so it also works on the lists the passes build in order of discovery, which are
// not sorted.
bool contains(const std::vector<std::int64_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// std::unique drops only neighbouring duplicates, hence the sort before it. clearCache also relies
// on the order for its binary search.
void sortUnique(std::vector<std::int64_t>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Asks the system directly instead of FileUtils, so a picture removed a moment ago in the same
// pass already counts as gone.
bool statExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Size of an existing file (0 when it does not exist).
std::int64_t fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

// Catalogue keys carry no padding: card 123 has the key "123" but the file name "pri_00123.cpk".
// Readers turn a key back into an id with atoll.
std::string idKey(std::int64_t id) {
    return std::to_string(static_cast<long long>(id));
}

// Pads the id to five digits, the width idFromFileName reads back: 123 gives "pri_00123.cpk", and
// the five characters from offset 4 give 123 again.
std::string cardFileName(std::int64_t id, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "pri_%05lld.%s", static_cast<long long>(id), extension);
    return name;
}

bool ownsCard(std::int64_t cardId) {
    auto [it, end] = TUserCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return true;
    return false;
}

// A member read the way the catalogue reads: absent members read as "" or 0.
std::string memberString(engine::ValueMap& map, const char* key) {
    // Indexing adds a null member when the key is absent, which is why the map is not const and
    // why null is tested before the conversion.
    engine::Value& v = map[key];
    return v.isNull() ? std::string() : v.asString();
}
int memberInt(engine::ValueMap& map, const char* key) {
    engine::Value& v = map[key];
    return v.isNull() ? 0 : v.asInt();
}

// The card id a name of the prince folder stands for ("pri_10123.cpk" gives 10123).
std::int64_t idFromFileName(const std::string& name) {
    // substr throws when the name is shorter than four characters, so the caller has to test the
    // length first.
    const std::string digits = name.substr(4, 5);
    return std::atoll(digits.c_str());
}

} // namespace

CardResourceManager* CardResourceManager::getInstance() {
    if (!s_instance) {
        s_instance = new CardResourceManager();
        s_instance->init();
    }
    return s_instance;
}

// Gives up the one reference held since creation. The next getInstance builds a new manager and
// reads the catalogue from disk again.
void CardResourceManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void CardResourceManager::init() {
    resourceDirectory = PlatformUtils::getCachePath() + "pelmora/prince/";
    // The environment name is part of the file name, so each environment has its own catalogue.
    // Both paths must be set before loadCatalog reads from them.
    catalogPath = resourceDirectory + GameHooks::text(GameHooks::get().environmentName) + "_CARD.BIN";
    loadCatalog();
}

void CardResourceManager::loadCatalog() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist(catalogPath)) {
        const std::string text = files->getStringFromFile(catalogPath);
        catalog = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    }
    // Remembered answers may rest on the catalogue held before this load, so they are dropped even
    // when no file was found.
    needUpdateCache.clear();
}

bool CardResourceManager::saveCatalog() {
    char* text = CCJSONConverter::getInstance()->strFrom(catalog);
    // On a failed conversion the file on disk stays as it was. Otherwise the text is a malloc
    // buffer that belongs to this method, so it is copied and freed before writing.
    if (!text) return false;
    const std::string body(text);
    std::free(text);
    // Written to a temporary file and renamed over the old one.
    return engine::FileUtils::getInstance()->writeStringToFile(body, catalogPath);
}

// These names are also the member names under which updateCatalog stores its records. Changing one
// would leave the records in saved catalogues unfound. An unlisted type gives null, which callers
// must test.
const char* CardResourceManager::getTypeString(CardResourceType type) {
    static const std::map<int, const char*> table = {
        {INVALID, "INVALID"}, {CPK, "CPK"}, {ACB, "ACB"}, {AWB, "AWB"}};
    auto it = table.find(static_cast<int>(type));
    return it == table.end() ? nullptr : it->second;
}

// Follows evolution rows backwards for at most two steps. With rows 10 to 11 and 11 to 12, id 12
// becomes 11 and then 10. An id that no row evolves into is returned unchanged.
std::int64_t CardResourceManager::firstFormId(std::int64_t cardId) const {
    std::int64_t id = cardId;
    for (int step = 0; step < 2; ++step) {
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it) {
            if (it->second.evoAfterCardId == id) {
                id = it->second.cardId;
                break;
            }
        }
    }
    return id;
}

// Pictures are stored per form, sounds per first form. If 11 evolved from 10, its CPK is
// pri_00011.cpk but its ACB is pri_00010.acb. Deleting sound for one form therefore takes it from
// the others too, which pickUpDeleteTargetTypeList guards against.
std::string CardResourceManager::getFilename(std::int64_t cardId, CardResourceType type) const {
    switch (type) {
    case CPK:
        return resourceDirectory + cardFileName(cardId, "cpk");
    case ACB:
        return resourceDirectory + cardFileName(firstFormId(cardId), "acb");
    case AWB:
        return resourceDirectory + cardFileName(firstFormId(cardId), "awb");
    default:
        return "";
    }
}

// Uses the same file names as getFilename, so a download and its local copy match. No separator is
// added after the base address, which has to end with one.
std::string CardResourceManager::getUrl(std::int64_t cardId, CardResourceType type) const {
    const std::string base = GameHooks::text(GameHooks::get().assetDownloadUrl);
    switch (type) {
    case CPK:
        return base + "prince/cpk/" + cardFileName(cardId, "cpk");
    case ACB:
        return base + "prince/sounds/android/" + cardFileName(firstFormId(cardId), "acb");
    case AWB:
        return base + "prince/sounds/android/" + cardFileName(firstFormId(cardId), "awb");
    default:
        return "";
    }
}

bool CardResourceManager::isNeedToUpdateImpl(std::int64_t cardId, CardResourceType type) {
    return !engine::FileUtils::getInstance()->isFileExist(getFilename(cardId, type));
}

bool CardResourceManager::isNeedToUpdate() {
    std::vector<std::int64_t> ids;
    ids.reserve(1024);
    auto [it, end] = MPreloadCardDao::selectAll();
    for (; it != end; ++it)
        ids.push_back(it->second.cardId);
    // Duplicates go first, so a card listed in several preload rows is tested once.
    sortUnique(ids);
    for (std::int64_t id : ids) {
        if (isNeedToUpdate(id, CPK)) return true;
        // Sound is tested only for cards whose enhanceType is 0; for others a present picture is
        // enough.
        if (MCardDao::selectById(id).enhanceType == 0 && (isNeedToUpdate(id, ACB) || isNeedToUpdate(id, AWB)))
            return true;
    }
    return false;
}

bool CardResourceManager::isExistCardResource(std::int64_t cardId, CardResourceType type) {
    return engine::FileUtils::getInstance()->isFileExist(getFilename(cardId, type));
}

// Records a file's path, version and checksum in memory, nested by card and type:
// catalog["10123"]["CPK"]["image_version"]. A card without an entry gets one only when its file
// exists, while an existing entry is brought up to date either way. Nothing is written to disk
// here.
void CardResourceManager::updateCatalog(std::int64_t cardId, CardResourceType type) {
    const char* typeString = getTypeString(type);
    if (!typeString) return;
    const std::string path = getFilename(cardId, type);
    const std::string key = idKey(cardId);
    if (catalog.find(key) == catalog.end()) {
        if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
        catalog[key] = engine::ValueMap();
    }
    engine::Value& entryValue = catalog[key];
    // The catalogue comes from a file, so a member may hold something other than a map; it is
    // replaced before it is opened as one.
    if (entryValue.getType() != engine::Value::Type::MAP) entryValue = engine::ValueMap();
    engine::ValueMap& entry = entryValue.asValueMap();
    engine::Value& recordValue = entry[typeString];
    if (recordValue.getType() != engine::Value::Type::MAP) recordValue = engine::ValueMap();
    engine::ValueMap& record = recordValue.asValueMap();

    // The id may be that of a card or of a style: the card's version row is preferred, and the
    // style's is taken when there is none.
    const MObjectResourceVersion& row =
        MObjectResourceVersionDao::isById(cardId, GameObjectType::Card)
            ? MObjectResourceVersionDao::selectById(cardId, GameObjectType::Card)
            : MObjectResourceVersionDao::selectById(cardId, GameObjectType::PrinceStyle);
    bool touched = false;
    if (memberString(record, "localfile") != path) {
        record["localfile"] = path;
        touched = true;
    }
    if (type == CPK || type == ACB || type == AWB) {
        // ACB and AWB both follow the row's sound version, CPK its image version. A member is
        // written only when it differs, so touched tells whether the record really changed.
        const char* versionKey = type == CPK ? "image_version" : "sound_version";
        const int version = type == CPK ? row.imageResourceVersion : row.soundResourceVersion;
        if (memberInt(record, versionKey) != version) {
            record[versionKey] = version;
            touched = true;
        }
    }
    if (memberString(record, "md5") != row.checkSum) {
        record["md5"] = row.checkSum;
        touched = true;
    }
    // The remembered answer was formed with the old record, so it is dropped and the next question
    // is worked out anew.
    if (touched) needUpdateCache.erase({cardId, type});
}

// The cache is keyed by card and type, so the whole map is walked to drop all types of this card.
// erase returns the next position, which keeps the walk valid.
void CardResourceManager::removeNeedUpdateCache(std::int64_t cardId) {
    for (auto it = needUpdateCache.begin(); it != needUpdateCache.end();) {
        if (it->first.first == cardId)
            it = needUpdateCache.erase(it);
        else
            ++it;
    }
}

void CardResourceManager::removeNeedUpdateCache() {
    needUpdateCache.clear();
}

// Collects the cards whose files the passes must spare: preloaded ones, those in a deck and those
// in the first favourite row. It is a snapshot, so it has to be rebuilt after decks or favourites
// change and before a pass runs.
void CardResourceManager::setupForbiddenCardIdList() {
    forbiddenCardIds.clear();
    {
        auto [it, end] = MPreloadCardDao::selectAll();
        for (; it != end; ++it)
            forbiddenCardIds.push_back(it->second.cardId);
    }
    {
        auto [it, end] = TUserDeckDao::selectAll();
        for (; it != end; ++it)
            for (const TUserDeckCard& c : it->second.deckCardList)
                forbiddenCardIds.push_back(TUserCardDao::selectById(c.userCardId).cardId);
    }
    {
        auto [it, end] = TUserFavoritePrinceDao::selectAll();
        if (it != end)
            for (const TUserFavoritePrinceCard& f : it->second.cardJson)
                forbiddenCardIds.push_back(f.cardId);
    }
    sortUnique(forbiddenCardIds);
}

bool CardResourceManager::isDeleteTargetCardResource(std::int64_t cardId) const {
    return !contains(forbiddenCardIds, cardId);
}

// Pairs hold the style first and the card wearing it second; 0 means that no style is recorded for
// the card.
std::int64_t CardResourceManager::getEquippedStylePrinceId(std::int64_t cardId) const {
    for (const auto& pair : equippedStyles)
        if (pair.second == cardId) return pair.first;
    return 0;
}

// Finds the style worn by the card, but gives 0 when the card's main form is protected. The main
// form is sought one evolution back and then through the alternative cards. If 21 evolved from 20
// and 20 is an alternative of 10, the protection test is made on 10, while the style is still
// looked up for 21.
std::int64_t CardResourceManager::getStylePrinceIdFromCardId(std::int64_t cardId) const {
    std::int64_t main = cardId;
    {
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.evoAfterCardId == cardId) {
                main = it->second.cardId;
                break;
            }
    }
    int alternatives = 0;
    const MAlternativeCard* asAlternative = nullptr;
    {
        auto [it, end] = MAlternativeCardDao::selectAll();
        for (; it != end; ++it) {
            if (it->second.mainCardId == main) ++alternatives;
            if (!asAlternative && it->second.cardId == main) asAlternative = &it->second;
        }
    }
    // A card that has alternatives is its own main form. Only without them is its row as an
    // alternative followed, and with neither the test falls back to the id passed in.
    if (alternatives == 0) main = asAlternative ? asAlternative->mainCardId : cardId;
    return isDeleteTargetCardResource(main) ? getEquippedStylePrinceId(cardId) : 0;
}

void CardResourceManager::setDeleteTargetPrinceStyleIdList(std::int64_t cardId,
                                                           std::vector<std::int64_t>& list) const {
    const std::int64_t s = getStylePrinceIdFromCardId(cardId);
    if (s != 0 && !contains(list, s)) list.push_back(s);
}

// --- deletion passes ---

std::vector<CardResourceManager::CardResourceType>
CardResourceManager::pickUpDeleteTargetTypeList(std::int64_t id, bool keepSound) const {
    std::vector<CardResourceType> result{CPK};
    auto withSound = [&] {
        result.push_back(ACB);
        result.push_back(AWB);
        return result;
    };
    if (MPrinceStyleDao::isById(id)) return withSound();
    const auto forms = [&] {
        std::vector<MCardEvolution> out;
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.cardId == id) out.push_back(it->second);
        return out;
    }();
    if (!forms.empty()) {
        for (const MCardEvolution& f : forms)
            if (statExists(getFilename(f.evoAfterCardId, CPK))) return result;
        return keepSound ? result : withSound();
    }
    const MCardEvolution* from = nullptr;
    {
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.evoAfterCardId == id) {
                from = &it->second;
                break;
            }
    }
    if (!from) return keepSound ? result : withSound();
    if (keepSound) return result;
    const std::int64_t base = from->cardId;
    const MCardEvolution* sibling = nullptr;
    {
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.cardId == base && it->second.evoAfterCardId != id) {
                sibling = &it->second;
                break;
            }
    }
    if (statExists(getFilename(base, CPK)) ||
        (sibling && statExists(getFilename(sibling->evoAfterCardId, CPK))))
        return result;
    return withSound();
}

// Deletes the given types of one id and returns the bytes freed. An id without a catalogue entry
// loses nothing and leaves changed alone. The entry itself stays, only its type records are
// erased, so the caller's walk can meet the same id again.
std::int64_t CardResourceManager::removeCardResource(std::int64_t id,
                                                     const std::vector<CardResourceType>& types,
                                                     bool& changed) {
    std::int64_t freed = 0;
    for (auto& member : catalog) {
        if (std::atoll(member.first.c_str()) != id) continue;
        for (CardResourceType type : types) {
            const std::string path = getFilename(id, type);
            // Nothing bound or loaded may lose its file.
            if (type == CPK)
                VireDarodAraCommon::getInstance()->unbindImmediate(path.c_str());
            else if (type == ACB)
                Adx2Manager::getInstance()->releaseAcbImmediate(path);
            // The size has to be read before the removal; afterwards it would be 0.
            freed += fileSize(path);
            std::remove(path.c_str());
            if (member.second.getType() == engine::Value::Type::MAP)
                member.second.asValueMap().erase(getTypeString(type));
        }
        changed = true;
        removeNeedUpdateCache(id);
    }
    return freed;
}

std::int64_t CardResourceManager::deleteTemporaryCardResource(std::int64_t targetBytes, bool& changed) {
    // Rebuilt here before anything is deleted: the sound rule below and the later style lookups
    // both read this list.
    equippedStyles.clear();
    std::vector<std::int64_t> candidates;
    {
        auto [it, end] = MPrinceStyleDao::selectAll();
        for (; it != end; ++it)
            if (!ownsPrinceStyle(it->second.princeStyleId)) candidates.push_back(it->second.princeStyleId);
    }
    {
        auto [it, end] = TUserPrinceStyleDao::selectAll();
        for (; it != end; ++it) {
            const TUserPrinceStyle& s = it->second;
            if (s.status != 3) {
                candidates.push_back(s.princeStyleId);
            } else if (TUserCardDao::isById(s.ownUserCardId)) {
                const std::int64_t cardId = TUserCardDao::selectById(s.ownUserCardId).cardId;
                candidates.push_back(cardId);
                equippedStyles.emplace_back(s.princeStyleId, cardId);
            }
        }
    }
    std::vector<std::int64_t> done;
    std::int64_t freed = 0;
    for (std::int64_t c : candidates) {
        if (contains(done, c) || !isDeleteTargetCardResource(c)) continue;
        done.push_back(c);
        bool keepSound = false;
        for (const auto& pair : equippedStyles)
            if (pair.second == c) keepSound = true;
        freed += removeCardResource(c, pickUpDeleteTargetTypeList(c, keepSound), changed);
        // Reaching the target ends only this first phase; the walk over the cards below still
        // starts.
        if (freed >= targetBytes) break;
    }
    // The second phase tests the target after each card: with the target already reached,
    // the first eligible unowned card still loses its files.
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it) {
        const std::int64_t id = it->second.cardId;
        if (contains(done, id) || !isDeleteTargetCardResource(id) || ownsCard(id)) continue;
        done.push_back(id);
        freed += removeCardResource(id, pickUpDeleteTargetTypeList(id, false), changed);
        if (freed >= targetBytes) return freed;
        freed += deleteStylePrinceResource(id, done, changed);
        if (freed >= targetBytes) return freed;
    }
    return freed;
}

// Frees files of cards the player holds only in the warehouse. One copy outside is enough to spare
// a card, and several stored copies are handled once through done.
std::int64_t CardResourceManager::deleteWarehouseCardResource(std::int64_t targetBytes, bool& changed) {
    std::vector<std::int64_t> done;
    std::int64_t freed = 0;
    const std::vector<TUserCard> outside = TUserCardCustomDao::selectOutOfWarehouse();
    auto heldOutside = [&](std::int64_t cardId) {
        for (const TUserCard& c : outside)
            if (c.cardId == cardId) return true;
        return false;
    };
    auto [it, end] = TUserCardWarehouseStatusDao::selectAll();
    for (; it != end; ++it) {
        const std::int64_t id = TUserCardDao::selectById(it->second.userCardId).cardId;
        if (contains(done, id) || !isDeleteTargetCardResource(id) || heldOutside(id)) continue;
        done.push_back(id);
        const std::int64_t style = getEquippedStylePrinceId(id);
        // The card and its style both stay when the style's id is that of a card held outside the
        // warehouse.
        if (style != 0 && heldOutside(style)) continue;
        freed += removeCardResource(id, pickUpDeleteTargetTypeList(id, false), changed);
        freed += deleteStylePrinceResource(id, done, changed);
        // Tested after the card and its style together, so the amount freed may pass the target by
        // both.
        if (freed >= targetBytes) break;
    }
    return freed;
}

// Deletes from the lowest rarity upwards and stops once the target is reached, so rarer cards go
// last. The ids come from the names found in the folder; the picture and sound files of one card
// give the same id, which list admits once.
std::int64_t CardResourceManager::rarityPass(std::int64_t targetBytes,
                                             const std::vector<std::string>& fileNames, int maxRare,
                                             bool levelRule, bool& changed) {
    std::vector<std::int64_t> list;
    std::int64_t freed = 0;
    for (int r = 1; r <= maxRare; ++r) {
        for (const std::string& name : fileNames) {
            if (name.size() < 4) continue;
            const std::int64_t id = idFromFileName(name);
            if (contains(list, id) || !isDeleteTargetCardResource(id) || MCardDao::selectById(id).rare != r)
                continue;
            // From rarity 3 on, one copy above level 1 spares the card; below that, levels do not
            // count.
            if (levelRule && r >= 3) {
                bool levelled = false;
                auto [it, end] = TUserCardDao::selectAll();
                for (; it != end; ++it)
                    if (it->second.cardId == id && it->second.cardLevel > 1) levelled = true;
                if (levelled) continue;
            }
            list.push_back(id);
            setDeleteTargetPrinceStyleIdList(id, list);
        }
        // list still holds the ids of lower rarities. Files already removed add 0 bytes, while
        // shared sound held back earlier can go now if the last related picture has disappeared
        // since.
        for (std::int64_t id : list) {
            freed += removeCardResource(id, pickUpDeleteTargetTypeList(id, false), changed);
            if (freed >= targetBytes) return freed;
        }
    }
    return freed;
}

std::int64_t CardResourceManager::deleteLowRareCardResource(std::int64_t targetBytes,
                                                            const std::vector<std::string>& fileNames,
                                                            bool& changed) {
    return rarityPass(targetBytes, fileNames, 4, true, changed);
}

void CardResourceManager::deleteAllCardResource(std::int64_t targetBytes,
                                                const std::vector<std::string>& fileNames, bool& changed) {
    // Takes rarities up to 7 and ignores levels, but protected cards are still spared by
    // rarityPass.
    rarityPass(targetBytes, fileNames, 7, false, changed);
}

std::int64_t CardResourceManager::deleteStylePrinceResource(std::int64_t id,
                                                            std::vector<std::int64_t>& doneIds,
                                                            bool& changed) {
    const std::int64_t s = getStylePrinceIdFromCardId(id);
    if (s == 0 || contains(doneIds, s)) return 0;
    // Entered before the removal, so another card leading to the same style does not delete it
    // twice.
    doneIds.push_back(s);
    return removeCardResource(s, pickUpDeleteTargetTypeList(s, false), changed);
}

// Drops catalogue entries that belong neither to an owned or preloaded card nor to a style row
// with status 3. There is no byte target, and the forbidden list is not consulted.
void CardResourceManager::clearCache() {
    std::vector<std::int64_t> keep;
    keep.reserve(1024);
    {
        auto [it, end] = TUserCardDao::selectAll();
        for (; it != end; ++it)
            keep.push_back(it->second.cardId);
    }
    {
        auto [it, end] = MPreloadCardDao::selectAll();
        for (; it != end; ++it)
            keep.push_back(it->second.cardId);
    }
    {
        auto [it, end] = TUserPrinceStyleDao::selectAll();
        for (; it != end; ++it)
            if (it->second.status == 3) keep.push_back(it->second.princeStyleId);
    }
    sortUnique(keep);
    bool erased = false;
    for (auto it = catalog.begin(); it != catalog.end();) {
        const std::int64_t id = std::atoll(it->first.c_str());
        if (std::binary_search(keep.begin(), keep.end(), id)) {
            ++it;
            continue;
        }
        // The picture is unbound and the sound released before the files are deleted, so nothing
        // loaded loses its file.
        VireDarodAraCommon::getInstance()->unbindImmediate(getFilename(id, CPK).c_str());
        Adx2Manager::getInstance()->releaseAcbImmediate(getFilename(id, ACB));
        for (CardResourceType t : {CPK, ACB, AWB})
            std::remove(getFilename(id, t).c_str());
        it = catalog.erase(it);
        removeNeedUpdateCache(id);
        erased = true;
    }
    // With nothing erased the catalogue on disk is still right and is not rewritten.
    if (erased) {
        engine::FileUtils::getInstance()->purgeCachedEntries();
        saveCatalog();
    }
}

void CardResourceManager::clearCacheAll() {
    // The catalogue supplies the ids to unbind, so it is cleared only at the end, after the folder
    // has been emptied.
    for (const auto& member : catalog) {
        const std::int64_t id = std::atoll(member.first.c_str());
        VireDarodAraCommon::getInstance()->unbindImmediate(getFilename(id, CPK).c_str());
        Adx2Manager::getInstance()->releaseAcbImmediate(getFilename(id, ACB));
    }
    engine::FileUtils::getInstance()->purgeCachedEntries();
    PelmoraDownloader::removeFiles(resourceDirectory, true);
    catalog.clear();
    needUpdateCache.clear();
}
