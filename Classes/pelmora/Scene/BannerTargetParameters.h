#pragma once
// The arguments of screens that banners and notices lead to and whose layers are not in
// the tree yet; each class moves to its layer's header when that layer is built.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/EventStoryListParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class GachaLayerParameter : public SceneParameter {
public:
    static constexpr int kNoReturnScene = 271; // SCENE_LAST
    int backSceneType = kNoReturnScene;        // where the back button leads
    bool isPickupRegistered = false;           // a pickup picker returns with its choice registered
    std::vector<std::int64_t> gachaIdList;     // the gachas to bring into view
};

class GachaExchangeLayerParameter : public SceneParameter {
public:
    int tab = 0; // 0 or 1
    bool keepScrollOffset = false;
};

class JewelExchangeLayerParameter : public SceneParameter {
public:
    std::int64_t eventId = 0;
    bool flag = false;
    bool resetTab = false;
    // The lists' scroll positions of tabs 0 to 2, written by the screen for its way back.
    float scrollPositions[3] = {0, 0, 0};
};

class EventPuzzleMissionExchangeLayerParameter : public SceneParameter {
public:
    std::int64_t eventId = 0;
    bool flag = false;
    bool resetTab = false;
    // The lists' scroll positions of tabs 0 to 2, written by the screen for its way back.
    float scrollPositions[3] = {0, 0, 0};
};

class EventPuzzleMissionTopLayerParameter : public SceneParameter {
public:
    int backSceneType = 0;        // the caption's back goes here; 0: back in the history
    bool scanPending = false;     // the scan effect is due; the screen clears it when it plays
    bool rewardStoryRead = false; // the still's reward story was just read
    int nextRewardObjectType = 0; // the next still's reward, carried over a restart; 0: none
    std::int64_t nextRewardObjectId = 0;
    int nextRewardObjectCount = 0;
    int nextReleaseStillId = 0;
};

class MovieLayerParameter : public SceneParameter {
public:
    static constexpr int kKindBanner = 3;
    int kind = 0;
    int value1 = 0;
    int value2 = 0;
    std::string movieName;
    std::string nextActionName;
    std::string nextActionParam;
    bool flag = true;
    int campaignId = 0; // a banner movie started on the campaign top returns there
    static constexpr int kReturnLoginSequence = 1;
    int returnMode = 0; // 1: the movie's end resumes the login sequence

    // The home screen's event movie: its file, skip permission and the link after it.
    void initializeBy(ConfigPlayMovieGet* movie) {
        if (!movie) return;
        value1 = movie->getPlayMovieId();
        movieName = movie->getMovieFileName();
        nextActionName = movie->getActionUrl();
        nextActionParam = movie->getActionParam();
        flag = movie->getCanSkipMovie();
    }
};

class PrinceEventStoryDetailLayerParameter : public SceneParameter {
public:
    int eventId = 0;
};

// The story list (SCENE_NEW_STORY_LIST).
class NewStoryListLayerParameter : public SceneParameter {
public:
    int beforeSceneId = 0;
    bool isReturnToPrince = false; // back to the prince tab at a given story
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0; // with cardStorySeqNo: the row to scroll to
    int cardStorySeqNo = 0;
    bool hasStartTab = false; // false keeps the list's previous tab
    int startTab = 1;
};

// The main story lists of scene 85: 1 the second part's list, 2 the third part's.
class PrinceMainStoryLayerParameter : public SceneParameter {
public:
    int dispType = 0;
};

class PrinceTrainingTopLayerParameter : public SceneParameter {
public:
    int previousSceneType = 0;
    std::int64_t baseUserCardId = 0;
    bool isBackedUp = false; // the scroll offsets below wait to be given back
    float cardScrollOffset = 0.0f;
    float pieceScrollOffset = 0.0f;
    float materialScrollOffset = 0.0f;
    bool isModeRequested = false;     // the mode below is applied once when set
    bool requestedPrinceMode = false; // true princes, false memory pieces
    // A memory-piece training result shown again after a visit to the piece's detail (the first only).
    std::vector<ConfigMemopiEnhance::Result> pendingMemopiResults;
    // Where the back key returns to the memory-piece detail: the player's piece, else the master one.
    std::int64_t returnUserMemoryPieceId = 0;
    std::int64_t returnMemoryPieceId = 0;
};

class ArchivePrinceSelectLayerParameter : public SceneParameter {
public:
    int value = 0;
};

// The campaign top (SCENE_CAMPAIGN_TOP): built from the campaign's own layout ("topCcbPath").
class CampaignTopLayerParameter : public SceneParameter {
public:
    CampaignTopLayerParameter() = default;
    CampaignTopLayerParameter(bool tips, float hideDelay, std::string path, int id)
        : showTipsLoading(tips), loadingHideDelay(hideDelay), layoutPath(std::move(path)), campaignId(id) {}
    bool showTipsLoading = false; // the tips cover instead of the plain connecting one
    float loadingHideDelay = 0.f; // seconds before the cover goes once the page is ready
    std::string layoutPath;
    int campaignId = 0;
};
