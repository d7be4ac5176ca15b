// The party screen dressed after its quest: the key-quest flag, the music and the
// background of the quest's area as the story has changed them, and the preload.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"
#include "Classes/pelmora/logic/EscortPartnerBgm.h"
#include "Classes/pelmora/logic/TriggerQuestLogic.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Both calls of playLimitedBGM pass this id. What tells one quest's music from another's is the
// key given beside it.
constexpr const char* kSceneBgm = "00002";

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

} // namespace

// Besides starting the music this settles _isKeyquest, which setupBackgroundFile reads for its
// last choice, so it has to run before startPreloadResource if a key quest is to get its own
// background.
void QuestMemberLayer::playSceneBgm() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    _isKeyquest = false;
    {
        // The lookup goes by quest group, not by the table's key, hence the scan. The first row of
        // the group decides, even when its keyquestId is 0 and the quest counts as a normal one.
        auto [it, end] = MKeyquestOpenGroupDao::selectAll();
        for (; it != end; ++it)
            if (it->second.questGroupId == quest->questGroupId) {
                _isKeyquest = it->second.keyquestId > 0;
                break;
            }
    }
    if (_isKeyquest) {
        const MPlanEvent* escort = escortbgm::runningEscortEvent(now());
        // The partner's music plays only when the running event points at this very key quest. If
        // playPartnerBgm returns false, the key quest's own music below takes over.
        if (escort && escort->playKeyquestId == quest->keyquestId) {
            const std::int64_t eventCardId = ConfigEvent::getInstance()->getEventCardId();
            if (escortbgm::playPartnerBgm(eventCardId)) return;
        }
        sound->playLimitedBGM(kSceneBgm, std::to_string(quest->keyquestId), true);
        return;
    }
    std::string key;
    const std::int64_t areaId = MQuestGroupDao::selectById(quest->questGroupId).areaId;
    const MDetailAreaChange change = DetailAreaChangeLogic::getAreaChangeDetail(static_cast<long>(areaId));
    // The area's own change comes first. Only when its trigger quest is not cleared is the wider
    // area group asked.
    if (hasClearedTriggerQuest(static_cast<long>(change.triggerQuestId))) {
        key = std::to_string(change.triggerQuestId);
    } else {
        setupAreaGroupEffect();
        const MAreaGroupEffect& effect = MAreaGroupEffectDao::selectById(_areaGroupEffectId);
        // With areaGroupBgmChange 1 and triggerQuestId 501 the key is "501". With any other flag
        // value and area group 12 it is "12".
        key = effect.areaGroupBgmChange == 1 ? std::to_string(effect.triggerQuestId)
                                             : std::to_string(quest->areaGroupId);
    }
    sound->playLimitedBGM(kSceneBgm, key, true);
}

bool QuestMemberLayer::hasClearedTriggerQuest(long questId) {
    return triggerquest::isCleared(questId);
}

// When no effect applies, _areaGroupEffectId keeps the value it had. It is not reset to 0.
void QuestMemberLayer::setupAreaGroupEffect() {
    if (const auto e = triggerquest::firstClearedAreaGroupEffect(
            PlatformUtils::getAccountId<long long>(), ConfigQuest::getInstance()->areaGroupId,
            MAreaGroupEffectCustomDao::kRangeAreaGroupScreens, now()))
        _areaGroupEffectId = e->areaGroupEffectId;
}

// Tries three sources in turn: the area's story change, the dated area effects, and last the key
// quest's or the area's standard picture.
void QuestMemberLayer::setupBackgroundFile(const MArea& area) {
    const MDetailAreaChange change =
        DetailAreaChangeLogic::getAreaChangeDetail(static_cast<long>(area.areaId));
    if (hasClearedTriggerQuest(static_cast<long>(change.triggerQuestId))) {
        _backgroundFile = change.areaBackGroundImageName;
        // A cleared change without a picture name does not end the search, which goes on with the
        // effects.
        if (!_backgroundFile.empty()) return;
    }
    const std::vector<MAreaEffect> effects =
        MAreaEffectCustomDao::selectByAreaIdAndDateByPriority(area.areaId, now());
    // The list comes in priority order and the first cleared effect ends the loop, picture or not.
    // If the first cleared one has no picture, a second cleared one with a picture is not used.
    for (const MAreaEffect& e : effects)
        if (hasClearedTriggerQuest(static_cast<long>(e.triggerQuestId))) {
            if (!e.questBackgroundImageFile.empty()) _backgroundFile = e.questBackgroundImageFile;
            break;
        }
    if (!_backgroundFile.empty()) return;
    _backgroundFile =
        _isKeyquest ? MKeyquestDao::selectById(ConfigQuest::getInstance()->keyquestId).backgroundImageFile
                    : area.areaBackgroundImageId;
}

// Everything is registered before download is called. Without a preloader the background is not
// chosen here either, since setupBackgroundFile runs further down.
void QuestMemberLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) return;
    preloader->registerDeckMemberAll(ResourcePreloader::FLAG_CPK);
    const TUserCard& supporter = ConfigQuest::getInstance()->configSupporter.supportCardDto;
    // The supporter is registered by the card id that CardStyleLogic gives for display, which is
    // the one to load for this screen.
    preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(supporter)),
                            ResourcePreloader::FLAG_CPK, false);
    const std::int64_t areaId = MQuestGroupDao::selectById(ConfigQuest::getInstance()->questGroupId).areaId;
    setupBackgroundFile(MAreaDao::selectById(areaId));
    if (!_backgroundFile.empty()) preloader->registerBackgroundImage(_backgroundFile);
    preloader->download(nullptr, true, true);
}

// Only the first quest in sequence that has a story before it counts. With stories 0, 70 and 80 on
// quests 1, 2 and 3, the answer is true for 70 alone.
bool QuestMemberLayer::isFirstStoryInQuestGroup(std::int64_t questGroupId, std::int64_t storyId) {
    std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(questGroupId);
    // The stable sort keeps quests with equal questSeqNo in the order the table gave them, so the
    // answer does not vary between calls.
    std::stable_sort(quests.begin(), quests.end(),
                     [](const MQuest& a, const MQuest& b) { return a.questSeqNo < b.questSeqNo; });
    for (const MQuest& q : quests)
        if (q.questBeforeStoryId > 0) return q.questBeforeStoryId == storyId;
    return false;
}
