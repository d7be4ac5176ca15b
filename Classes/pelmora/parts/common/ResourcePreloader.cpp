/*
 * Collects the files a screen needs, downloads them together and then makes them usable. The
 * register methods turn cards, memory pieces, hideout princes and pictures into queued targets.
 * download hands the queue over and empties it, and completion binds the resources, updates the
 * catalogs and calls the owner back. What is to be part of a download must therefore be registered
 * before it starts. state is 1 from the start of a download and becomes 2 once nothing is running
 * any more, with a short delay when the overlay was shown.
 */
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MKeyquest.h"
#include "Classes/pelmora/data/MPickupCustomGacha.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "file-magic-pro/SafePathJoin.h"

namespace names::ResourcePreloader {
// The closing slash belongs to the prefix, so a name such as "excluded_a.png" does not match.
const std::string EXCLUDED_DIR = "excluded/";
} // namespace names::ResourcePreloader

namespace {

// Names the one finish timer. Together with this object as target it lets download and the
// destructor cancel exactly that timer.
const char* kFinishKey = "ResourcePreloader::finish";
// Three below the largest int, so that the overlay lies above the scene's ordinary children.
constexpr int kLoadingZOrder = 2147483644;

// std::unique drops only neighbouring duplicates, so the sort has to come first: 7, 3, 7 becomes
// 3, 7, 7 and then 3, 7.
void sortUnique(std::vector<std::int64_t>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

std::int64_t displayCardId(std::int64_t userCardId) {
    return CardStyleLogic::getDispCardId(TUserCardDao::selectById(userCardId));
}

} // namespace

ResourcePreloader::ResourcePreloader() = default;

ResourcePreloader::~ResourcePreloader() {
    // The finish timer and the overlay's gauge both call back into this object: left
    // behind, they would run on a freed preloader.
    engine::Director::getInstance()->getScheduler()->unschedule(kFinishKey, this);
    hideLoading();
}

void ResourcePreloader::addCardTarget(std::int64_t cardId, int type) {
    CardResourceManager* crm = CardResourceManager::getInstance();
    const auto kind = static_cast<CardResourceManager::CardResourceType>(type);
    TargetInfo t{crm->getUrl(cardId, kind), crm->getFilename(cardId, kind), cardId, 0};
    // Logged before the freshness check, so the log also holds files that are already up to date.
    logTargets.push_back(t);
    if (crm->isNeedToUpdate(cardId, kind)) {
        downloadTargets.push_back(t);
        // The outdated file is removed at registration, not when its replacement arrives.
        // Registering a card without a following download leaves it without that file.
        std::remove(t.path.c_str());
    }
}

void ResourcePreloader::registerCard(std::int64_t cardId, unsigned flags, bool force) {
    if (cardId <= 0) return;
    // Recorded even when every file is up to date, because completion binds and catalogs the cards
    // listed here, not just those downloaded.
    cardInfos.push_back({cardId, flags});
    if (flags & FLAG_CPK) addCardTarget(cardId, CardResourceManager::CPK);
    // Sound files are queued only for cards with enhanceType 0 and for prince styles, whose ids
    // come in through the same parameter. force skips this test for an id found in neither table.
    const bool voiced = (MCardDao::isById(cardId) && MCardDao::selectById(cardId).enhanceType == 0) ||
                        MPrinceStyleDao::isById(cardId) || force;
    if (!voiced) return;
    if (flags & FLAG_ACB) addCardTarget(cardId, CardResourceManager::ACB);
    if (flags & FLAG_AWB) addCardTarget(cardId, CardResourceManager::AWB);
}

void ResourcePreloader::registerMainDeckCard(unsigned flags) {
    for (const TUserDeckCard& c : TUserDeckCustomDao::selectByMainDeck().deckCardList)
        registerCard(displayCardId(c.userCardId), flags, false);
}

void ResourcePreloader::registerFavoriteCard(unsigned flags) {
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    // Only the first row is read, so an empty table has to be ruled out before it is dereferenced.
    if (it == end) return;
    for (const TUserFavoritePrinceCard& f : it->second.cardJson)
        registerCard(displayCardId(f.userCardId), flags, false);
}

void ResourcePreloader::registerDeckMemberAll(unsigned flags) {
    // The ids of all decks are gathered before anything is registered, since one prince may serve
    // in several decks and should be queued once.
    std::vector<std::int64_t> ids;
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        for (const TUserDeckCard& c : it->second.deckCardList)
            ids.push_back(displayCardId(c.userCardId));
    sortUnique(ids);
    for (std::int64_t id : ids)
        registerCard(id, flags, false);
}

void ResourcePreloader::registerQuestMember(unsigned flags) {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    const TUserDeck& deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), quest->deckNo);
    for (const TUserDeckCard& c : deck.deckCardList)
        registerCard(displayCardId(c.userCardId), flags, false);
    // The supporter's card comes with the quest's configuration and is not looked up among the
    // player's own cards, so its display id is taken from the record directly.
    const TUserCard& support = quest->configSupporter.supportCardDto;
    registerCard(CardStyleLogic::getDispCardId(support), flags, false);
}

void ResourcePreloader::registerQuestMonster(unsigned flags) {
    // A part of a "_"-separated effect file name that names a prince of the card table.
    auto registerPart = [&](const std::string& file, std::size_t minParts, std::size_t index) {
        const std::vector<std::string> parts = DebugParamUtil::split(file, '_');
        // minParts has to be larger than index, which keeps the access below in range. For 5 and
        // 4, "a_b_c_d_1001" gives 1001, while "a_b_1001" is passed over.
        if (parts.size() < minParts) return;
        // Text without a leading number becomes 0, which registerCard turns away at the latest.
        const std::int64_t id = std::atoll(parts[index].c_str());
        if (MCardDao::isById(id)) registerCard(id, flags, false);
    };
    // A scratch battle record of the quest in play, set up whole as the battle would.
    ConfigQuestBattle battle;
    battle.setup();
    for (int stage = 0; stage < battle.getStageNum(); ++stage)
        for (const ConfigMonster* monster : battle.getMonsterList(stage)) {
            // A stage's list may contain empty entries.
            if (!monster) continue;
            registerPart(monster->_transformationEffectFile, 5, 4);
            // Only the picture names a prince: a monster id is no card id, even where the
            // numbers meet.
            const std::int64_t cardId = monster->_imageCardId;
            if (cardId > 0 && MCardDao::isById(cardId)) registerCard(cardId, flags, false);
        }
    for (const MonsterSpecialAction::MonsterActionPriority& action :
         ConfigQuest::getInstance()->getMonsterActionPriorityList())
        if (!action.skillEffectFile.empty()) registerPart(action.skillEffectFile, 2, 1);
}

void ResourcePreloader::registerUserCardAll(unsigned flags) {
    std::vector<std::int64_t> ids;
    ids.reserve(1024);
    auto [it, end] = MPreloadCardDao::selectAll();
    // The ids come from the preload table, not from the player's cards. Rows whose card is missing
    // from the card table are skipped.
    for (; it != end; ++it)
        if (MCardDao::isById(it->second.cardId)) ids.push_back(it->second.cardId);
    sortUnique(ids);
    for (std::int64_t id : ids)
        registerCard(id, flags, false);
}

void ResourcePreloader::registerEventCard() {
    for (const MEventCard& card :
         MEventCardCustomDao::selectByPlanEventId(ConfigEvent::getInstance()->getEventId()))
        registerCard(card.cardId, FLAG_ALL, false);
    // The prince the event's next reward names.
    if (ConfigEvent::getInstance()->getNextObjectType() == 1)
        registerCard(ConfigEvent::getInstance()->getNextObjectId(), FLAG_ALL, false);
}

void ResourcePreloader::registerMemopi(long memoryPieceId) {
    if (!MMemoryPieceDao::isById(memoryPieceId)) return;
    MemopiResourceManager* memopi = MemopiResourceManager::getInstance();
    // A piece that is up to date is neither queued nor noted for the list update in completion.
    if (!memopi->updateCheck(memoryPieceId)) return;
    downloadTargets.push_back({memopi->getMemopiImageUrl(memoryPieceId),
                               memopi->getMemopiImagePath(memoryPieceId), 0, memoryPieceId});
    // Kept until completion has passed the ids to updateList. download does not clear them along
    // with the other queues.
    memopiIds.push_back(memoryPieceId);
}

void ResourcePreloader::registerTarget(const std::string& url, const std::string& path) {
    downloadTargets.push_back({url, path, 0, 0});
}

void ResourcePreloader::registerHideoutPrince(const std::string& characterId) {
    // The set is not emptied after a download, so a character is queued at most once in this
    // preloader's life.
    if (hideoutCharacterIds.count(characterId)) return;
    HideoutPrinceCpkManager* hm = HideoutPrinceCpkManager::getInstance();
    if (hm->getCpkName(characterId).empty()) return;
    // A name the safe join refuses leaves the folder itself (it ends with "/"): a download
    // onto it could only fail and retry, so nothing is queued for it.
    const std::string path = hm->getFilename(characterId);
    if (path.empty() || path.back() == '/') {
        engine::log(engine::LogLevel::Error, "preload: refused the hideout character id \"%s\"",
                    characterId.c_str());
        return;
    }
    // Noted only after both checks, because completion hands the whole set to hideoutPrinceBind.
    hideoutCharacterIds.insert(characterId);
    registerTarget(hm->getUrl(characterId), path);
}

void ResourcePreloader::queueImage(const std::string& serverRel, const std::string& localRel,
                                   const std::string& name) {
    std::string local;
    // The server folder and the local one may differ: the foreground "a.png" is fetched from
    // images/foregrounds/ and stored under pelmora/foregrounds/ in the cache. Unlike a card, a
    // picture is queued here without a freshness check.
    if (!SafePathJoin::join(PelmoraDownloader::getCachePath(), localRel + name, local)) {
        engine::log(engine::LogLevel::Error, "preload: refused the image name \"%s\"", name.c_str());
        return;
    }
    registerTarget(PelmoraDownloader::getServerUrl() + serverRel + name, local);
}

void ResourcePreloader::registerLoginBonusResource(const LogInBonusParameter* parameter) {
    if (!parameter) return;
    const LogInBonusInfo& info = parameter->info;
    // Ids left at 0 need no test here or in the loop below, since registerCard ignores them.
    registerCard(info.beginner.cardId, FLAG_ALL, false);
    registerCard(info.normal.cardId, FLAG_ALL, false);
    const bool styles = PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_LOGIN_BONUS_OP_SWITCH, false);
    for (const EventLoginBonusData& event : info.events) {
        for (std::int64_t card :
             {event.listCardId, event.cardId, event.adventCardId, event.gratefulAdventCardId})
            registerCard(card, FLAG_ALL, false);
        if (styles) registerCard(event.listPrinceStyleId, FLAG_ALL, false);
    }
    // Pictures under "excluded/" are not in the app's archives: they come from the asset
    // server by the path after the prefix. The others ship with the app.
    for (const EventLoginBonusData& event : info.events)
        for (const std::string* image : {&event.eventImageId, &event.windowImageId, &event.titleImageId,
                                         &event.dayBgImageId, &event.adventDayBgImageId})
            if (isExcludedImage(*image)) {
                // "excluded/images/ui/a.png" becomes "images/ui/a.png", which serves as both the
                // server path and the cache path. The bare prefix leaves an empty rest and queues
                // nothing.
                const std::string rel = findExcludedPath(*image);
                if (!rel.empty()) queueImage("", "", rel);
            }
}

void ResourcePreloader::registerBackgroundImage(const std::string& name) {
    queueImage("images/backgrounds/", "images/backgrounds/", name);
}

void ResourcePreloader::registerForegroundImage(const std::string& name) {
    queueImage("images/foregrounds/", "pelmora/foregrounds/", name);
}

void ResourcePreloader::registerMissionBanner(const std::string& name) {
    queueImage("images/ui/", "pelmora/ui/", name);
}

void ResourcePreloader::registerPhotoStamp(int stampId) {
    const std::string file = PelmoraResourceUtil::getPhotoStampFileName(stampId, 1);
    if (file.empty()) return; // not a stamp of the table
    queueImage("images/stamp/", "pelmora/stamp/", file);
}

void ResourcePreloader::registerKeyQuestImages(
    const std::map<KeyquestTabType, std::list<MKeyquest>>& quests) {
    std::set<std::string> paths; // sorted, once each
    for (const auto& [tab, list] : quests)
        for (const MKeyquest& quest : list) {
            // Only the main and event tabs contribute backgrounds. Banners are collected for every
            // tab.
            if (tab == KEYQUEST_TAB_MAIN || tab == KEYQUEST_TAB_EVENT) {
                std::string background =
                    PelmoraResourceUtil::getCheckImagePath("images/backgrounds/", quest.backgroundImageFile);
                if (!background.empty()) paths.insert(background);
            }
            // The first banner of the group wins, and the quest's own bannerImage is used only
            // when the group has none.
            const std::list<MBanner> banners = BannerLogic::getBannersFromGroupId(quest.bannerGroupId, true);
            if (!banners.empty())
                paths.insert(banners.front().imageId);
            else if (!quest.bannerImage.empty())
                paths.insert(quest.bannerImage);
        }
    // Queued after all tabs are read, so that a picture shared by several quests is fetched once.
    // Empty banner ids end here.
    for (const std::string& path : paths)
        if (!path.empty()) queueImage("", "", path);
}

void ResourcePreloader::registerEventImages() {
    registerEventImages(ConfigEvent::getInstance()->getEventId());
}

void ResourcePreloader::registerEventImages(std::int64_t planEventId) {
    const MPlanEvent& event = MPlanEventDao::selectById(planEventId);
    // A refused file name joins to "": queue nothing rather than the bare cache folder.
    auto queueIn = [this](const char* folder, const std::string& file) {
        if (file.empty()) return;
        const std::string path = resourcenames::join(folder, file);
        if (!path.empty()) queueImage("", "", path);
    };
    queueIn("images/backgrounds/", event.backgroundImgFile);
    queueIn("images/ui/", event.introductionFile);
    // The id is the server's text: it must name a file under images/ui/.
    const std::string& imageId = ConfigEvent::getInstance()->getEventImageId();
    std::string eventImage;
    // The event picture comes last for this reason: anything placed below this return would be
    // skipped for an event without a picture id.
    if (imageId.empty()) return;
    // The join here checks the id against its folder, and queueImage then joins the resulting
    // relative path to the cache folder.
    if (SafePathJoin::join("images/ui/", imageId, eventImage))
        queueImage("", "", eventImage);
    else
        engine::log(engine::LogLevel::Warn, "ResourcePreloader: event image id refused: %s", imageId.c_str());
}

namespace {

// The id is parsed from text. Without a leading number the result is 0, which registerCard
// ignores.
std::int64_t idIn(const engine::ValueMap& map, const char* key) {
    return std::atoll(PartsBaseReader::getDataStr(map, key).c_str());
}

// A server's picture id under its folder; an id that would leave the folder is refused.
void addPicture(std::set<std::string>& paths, const char* folder, const std::string& id) {
    if (id.empty()) return;
    std::string path;
    if (SafePathJoin::join(folder, id, path))
        paths.insert(path);
    else
        engine::log(engine::LogLevel::Warn, "ResourcePreloader: gacha picture id refused: %s", id.c_str());
}

} // namespace

void ResourcePreloader::registerGachaHeader() {
    for (ConfigGacha::GachaMode mode :
         {ConfigGacha::GACHA_MODE_PRINCE, ConfigGacha::GACHA_MODE_FRIEND_POINT, ConfigGacha::GACHA_MODE_EVENT,
          ConfigGacha::GACHA_MODE_MEMORY_PIECE}) {
        const engine::ValueVector& list = getGachaList(mode);
        // The list is nested: groups, then the gachas of a group as maps. The types are checked
        // before each conversion, and only the first gacha of the first group supplies the covers.
        if (list.empty() || list.front().getType() != engine::Value::Type::VECTOR) continue;
        const engine::ValueVector& group = list.front().asValueVector();
        if (group.empty() || group.front().getType() != engine::Value::Type::MAP) continue;
        for (const engine::Value& value :
             PartsBaseReader::getDataVec(group.front().asValueMap(), "mGachaCoverList")) {
            if (value.getType() != engine::Value::Type::MAP) continue;
            MGachaCover cover;
            cover.setup(value.asValueMap());
            // In these two modes a cover shows a memory piece, so its card id is not used.
            if (mode == ConfigGacha::GACHA_MODE_MEMORY_PIECE || mode == ConfigGacha::GACHA_MODE_EVENT) {
                registerMemopi(static_cast<long>(cover.memoryPieceId));
                continue;
            }
            registerCard(cover.cardId, 7, false);
            if (!MCardDao::isById(cover.cardId)) continue;
            // The whole evolution family of the cover prince.
            std::int64_t base = cover.cardId;
            // The cover may itself be an evolved card, so the search first steps back to the card
            // it came from. If 100 evolves into 101 and 102, a cover of 102 leads to 100 and from
            // there to 101 and 102.
            auto leading = MCardEvolutionCustomDao::selectByEvolutionedCardId(cover.cardId);
            if (leading.begin() != leading.end()) base = (*leading.begin()).cardId;
            std::set<std::int64_t> family;
            for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(base))
                if (MCardDao::isById(row.evoAfterCardId)) family.insert(row.evoAfterCardId);
            for (std::int64_t id : family)
                registerCard(id, 1, false);
        }
    }
}

void ResourcePreloader::registerGachaImages(ConfigGacha::GachaMode mode) {
    std::set<std::string> paths; // sorted, once each
    for (const engine::Value& groupValue : getGachaList(mode)) {
        if (groupValue.getType() != engine::Value::Type::VECTOR) continue;
        for (const engine::Value& gachaValue : groupValue.asValueVector()) {
            if (gachaValue.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& gacha = gachaValue.asValueMap();
            const std::int64_t gachaId = idIn(gacha, "gachaId");
            // Pictures are taken both from the master row and from the server's map. Where the two
            // name the same file, the set keeps it once.
            if (MGachaDao::isById(gachaId)) {
                const MGacha& row = MGachaDao::selectById(gachaId);
                addPicture(paths, "images/ui/", row.eventImageId);
                addPicture(paths, "images/backgrounds/", row.backgroundImageId);
                addPicture(paths, "images/ui/", row.headerImageId);
            }
            addPicture(paths, "images/ui/", PartsBaseReader::getDataStr(gacha, "eventImageId"));
            addPicture(paths, "images/backgrounds/",
                       PartsBaseReader::getDataStr(gacha, "stepUpBackgroundImageId"));
            addPicture(paths, "images/ui/", PartsBaseReader::getDataStr(gacha, "stepUpHeaderImageId"));
            // Type 1 marks a card as the next reward, as in registerEventCard.
            if (PartsBaseReader::getDataInt(gacha, "nextObjectType") == 1)
                registerCard(idIn(gacha, "nextObjectId"), 7, false);
            const engine::ValueMap& custom = PartsBaseReader::getDataMap(gacha, "pickupCustomGachaDto");
            // Most of the loop body is done at this point. Steps that concern every gacha belong
            // above this line, because gachas without a custom pickup leave here.
            if (custom.empty()) continue;
            const MPickupCustomGacha master = PickupCustomGachaLogic::getMPickupCustomGacha(custom);
            addPicture(paths, "images/ui/", master.selectedHeaderImageId);
            addPicture(paths, "images/ui/", master.selectedFrameImageId);
            addPicture(paths, "images/ui/", master.princeBackgroundImageId);
            for (const engine::Value& prince :
                 PartsBaseReader::getDataVec(custom, "pickupCustomGachaPrinceList"))
                if (prince.getType() == engine::Value::Type::MAP)
                    registerCard(idIn(prince.asValueMap(), "cardId"), 1, false);
        }
    }
    if (mode == ConfigGacha::GACHA_MODE_PRINCE) {
        // The image id of a banner is used as a complete relative path, while the ids above are
        // first joined under a folder.
        const std::list<MBanner> banners = BannerLogic::findBannerList(static_cast<BannerPlaceType>(6));
        if (!banners.empty() && !banners.front().imageId.empty()) paths.insert(banners.front().imageId);
    }
    // Registered only now, once per path, although many gachas may share a header or background.
    for (const std::string& path : paths)
        if (!path.empty()) queueImage("", "", path);
}

long ResourcePreloader::download(std::function<void()> callback, bool showLoadingFlag, bool bind) {
    // With nothing to fetch the completion runs inside downloadFiles; a callback that lets
    // the owner go would free this preloader before the rest of this body runs.
    engine::RefPtr<ResourcePreloader> self(this);
    showLoadingOnDownload = showLoadingFlag;
    // The finish of a download before must not end this one: it would report the new
    // files ready and take its overlay away while they are still coming.
    engine::Director::getInstance()->getScheduler()->unschedule(kFinishKey, this);
    state = 1;
    // The completion gets its own copy, because cardInfos is emptied at the end of this method and
    // the files may arrive long after that.
    const std::list<DownloadCardInfo> infos = cardInfos;
    const long groupId = static_cast<long>(
        downloadFiles(downloadTargets, [this, bind, infos, callback] { completion(bind, infos, callback); }));
    // Asked after the start: when there was nothing to fetch, the completion has already run and
    // no overlay flashes up.
    if (showLoadingFlag && isBusy()) showLoading();
    outputResourceLog();
    // Targets left in the queue would still be counted by getTargetNumAll and hold the bar below
    // full during the whole download.
    downloadTargets.clear();
    cardInfos.clear();
    return groupId;
}

void ResourcePreloader::completion(bool bind, const std::list<DownloadCardInfo>& infos,
                                   const std::function<void()>& callback) {
    // Binding is optional, but the catalog update below runs in either case, so the files count as
    // present from now on.
    if (bind) bindResources(infos);
    updateCardResourceCatalog(infos);
    MemopiResourceManager::getInstance()->updateList(
        std::vector<std::int64_t>(memopiIds.begin(), memopiIds.end()));
    // Emptied after the update so that the next download reports only its own pieces.
    memopiIds.clear();
    HideoutPrinceCpkManager::getInstance()->hideoutPrinceBind(hideoutCharacterIds);
    // Called after binding and cataloguing, so the owner can use the files at once. It may also
    // start the next download from here.
    if (callback) callback();
    // If anything is still running, including a download the callback just started, the finish is
    // left to the completion that comes last.
    if (isBusy()) return;
    // An overlay still up counts too: a download without one, started while an earlier
    // one's finish was waiting, cancels that finish, and the overlay would stay for good.
    if (showLoadingOnDownload || loadingLayer) {
        // The overlay stays a moment so that the full bar is seen. A timer of this object
        // rather than an action on the running scene: the destructor can cancel it, where
        // the scene's action would call a freed preloader.
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float) {
                // Runs once, after 0.1 seconds. Until then state stays 1, so the preloader counts
                // as finished only when the overlay goes.
                state = 2;
                hideLoading();
            },
            this, 0, 0, 0.1f, false, kFinishKey);
    } else {
        // Without an overlay there is nothing to wait for, and the finish takes effect inside the
        // completion.
        state = 2;
    }
}

void ResourcePreloader::bindResources(const std::list<DownloadCardInfo>& infos) {
    for (const DownloadCardInfo& info : infos) {
        if (info.flags & FLAG_CPK) binder.bindCpk(info.cardId);
        // One call serves both sound files, so a card with both flags is bound once.
        if (info.flags & (FLAG_ACB | FLAG_AWB)) binder.bindSound(info.cardId);
    }
}

void ResourcePreloader::updateCardResourceCatalog(const std::list<DownloadCardInfo>& infos) {
    CardResourceManager* crm = CardResourceManager::getInstance();
    for (const DownloadCardInfo& info : infos) {
        if (info.flags & FLAG_CPK) crm->updateCatalog(info.cardId, CardResourceManager::CPK);
        if (info.flags & FLAG_ACB) crm->updateCatalog(info.cardId, CardResourceManager::ACB);
        if (info.flags & FLAG_AWB) crm->updateCatalog(info.cardId, CardResourceManager::AWB);
    }
    // Saved once after the loop instead of after every card.
    crm->saveCatalog();
}

int ResourcePreloader::getTargetNumAll() const {
    // Counts what is registered but not yet started together with what the downloader already has.
    return static_cast<int>(downloadTargets.size()) + PelmoraDownloader::getTargetNumAll();
}

float ResourcePreloader::getProgressAll() const {
    const int n = getTargetNumAll();
    // With no targets the division below would be by zero.
    if (n == 0) return 0.0f;
    // The downloader's progress is scaled to all targets: 4 files half done and 1 still waiting
    // here give 4 * 0.5 / 5 = 0.4.
    return static_cast<float>(PelmoraDownloader::getTargetNumAll()) * PelmoraDownloader::getProgressAll() /
           static_cast<float>(n);
}

void ResourcePreloader::showLoading() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // No scene: nothing to put it on. One shown already: a second would replace it here,
    // and the first could never be taken away again.
    if (!scene || loadingLayer) return;
    // The tips loading part, fed with the overall progress.
    auto* loading = dynamic_cast<PelmoraLoading*>(PartsBase::loadUI(PelmoraLoading::kLayout));
    // The cast also gives null when the layout's root is of another type. The download then goes
    // on without a screen.
    if (!loading) {
        engine::log(engine::LogLevel::Warn, "ResourcePreloader: no download screen (%s)",
                    PelmoraLoading::kLayout);
        return;
    }
    // The gauge keeps a pointer to this object, so the overlay must not outlive it. The destructor
    // takes it down through hideLoading.
    loading->setLodingProgressFunction([this] { return getProgressAll(); });
    scene->addChild(loading, kLoadingZOrder);
    loadingLayer = loading;
}

void ResourcePreloader::hideLoading() {
    if (!loadingLayer) return;
    // Moving the pointer out empties the member before the node is removed, so a nested call finds
    // nothing left to hide. The local reference keeps the node alive until the removal is done.
    engine::RefPtr<engine::Node> shown = std::move(loadingLayer);
    shown->removeFromParent();
}

void ResourcePreloader::outputResourceLog() {
    // Every card resource the screen asked for, fetched or not; the logger decides
    // whether this account logs at all.
    ResourceLogger* logger = ResourceLogger::getInstance();
    std::vector<ResourceLogger::ResourceLogDto> records;
    records.reserve(logTargets.size());
    for (const TargetInfo& t : logTargets)
        records.push_back(logger->convertToDto(t.url, t.path, t.reserved1));
    // Each download logs only what was registered since the one before.
    logTargets.clear();
    // Also an empty batch: with logging off the logger removes the log, and a log grown past
    // its limit is sent.
    logger->outputLogIntoFile(records);
}

bool ResourcePreloader::isExcludedImage(const std::string& path) {
    const std::string& prefix = names::ResourcePreloader::EXCLUDED_DIR;
    // The prefix must stand at the very start. A path that merely contains "excluded/" further in
    // is not matched.
    return !path.empty() && path.size() >= prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

std::string ResourcePreloader::findExcludedPath(const std::string& path) {
    // A path without the prefix comes back unchanged, so callers that need to tell the two apart
    // have to ask isExcludedImage first.
    return isExcludedImage(path) ? path.substr(names::ResourcePreloader::EXCLUDED_DIR.size()) : path;
}
