#pragma once
// What one screen is about to show: card archives and voice banks, memory-piece images,
// hideout archives and loose images are registered, the missing ones fetched in one
// download group with an optional loading overlay, then bound for the screen.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>

#include "Classes/pelmora/constants/GachaKinds.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/resource/ResourceBinder.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}
namespace testsupport {
struct TestAccess;
}
class LogInBonusParameter;
class MKeyquest;
enum KeyquestTabType : int;

class ResourcePreloader : public PelmoraDownloader {
public:
    struct DownloadCardInfo {
        std::int64_t cardId = 0;
        unsigned flags = 0;
    };
    enum : unsigned { FLAG_CPK = 1, FLAG_ACB = 2, FLAG_AWB = 4, FLAG_ALL = 7 };

    ResourcePreloader();
    ~ResourcePreloader() override;

    // 64-bit: a card id through a 32-bit long would preload another card.
    void registerCard(std::int64_t cardId, unsigned flags, bool force);
    void registerMainDeckCard(unsigned flags);
    // The deck chosen for the quest in play and its supporter's card.
    void registerQuestMember(unsigned flags);
    void registerFavoriteCard(unsigned flags);
    void registerDeckMemberAll(unsigned flags);
    void registerUserCardAll(unsigned flags);
    void registerMemopi(long memoryPieceId);
    // Loose images of the asset server, by the names the master data gives.
    void registerBackgroundImage(const std::string& name);
    void registerForegroundImage(const std::string& name);
    void registerMissionBanner(const std::string& name);
    void registerPhotoStamp(int stampId);
    // Every prince of the current event, all of its archives.
    void registerEventCard();
    // The background and introduction pictures of a plan event.
    void registerEventImages(); // the running event's
    void registerEventImages(std::int64_t planEventId);
    void registerHideoutPrince(const std::string& characterId);
    // The header covers of every gacha tab (the first gacha of each list), and the pictures
    // that the gachas of one tab show (0 prince, 1 memory piece, 2 event, 3 friend point).
    void registerGachaHeader();
    void registerGachaImages(GachaKinds::GachaMode mode);
    // The backgrounds (story and daily tabs) and banners of the key quests shown.
    void registerKeyQuestImages(const std::map<KeyquestTabType, std::list<MKeyquest>>& quests);
    // What the login bonus screen shows for the parameter: the princes of the beginner and
    // series blocks and, for every event, its princes and its pictures.
    void registerLoginBonusResource(const LogInBonusParameter* parameter);
    // The monsters of every stage of the quest in play that are cards of the card table.
    void registerQuestMonster(unsigned flags);

    long download(std::function<void()> callback, bool showLoading, bool bind);
    void bindResources(const std::list<DownloadCardInfo>& infos);
    void updateCardResourceCatalog(const std::list<DownloadCardInfo>& infos);

    bool isFinished() const { return state == 0 || state == 2; }
    bool isInitial() const { return state == 0; }
    int getTargetNumAll() const;
    float getProgressAll() const;

    void showLoading();
    void hideLoading();
    void unbindAll() { binder.releaseAll(); }
    void outputResourceLog();
    static bool isExcludedImage(const std::string& path);
    static std::string findExcludedPath(const std::string& path);

private:
    friend struct testsupport::TestAccess;
    // A loose file: fetched when missing (the hideout and per-feature registrations).
    void registerTarget(const std::string& url, const std::string& path);
    void addCardTarget(std::int64_t cardId, int type);
    // serverBase + serverRel + name to cacheBase + localRel + name; a name that would
    // leave the cache folder is refused.
    void queueImage(const std::string& serverRel, const std::string& localRel, const std::string& name);
    void completion(bool bind, const std::list<DownloadCardInfo>& infos,
                    const std::function<void()>& callback);

    std::list<DownloadCardInfo> cardInfos;
    std::list<TargetInfo> downloadTargets;
    std::list<TargetInfo> logTargets;
    std::list<std::int64_t> memopiIds;
    std::set<std::string> hideoutCharacterIds;
    int state = 0;
    bool showLoadingOnDownload = false;
    engine::RefPtr<engine::Node> loadingLayer; // kept while shown: the scene may be dropped first
    ResourceBinder binder;
};
