// The game's part of the reset after each test: every service, request object, table and
// registry of the game library, its framework and the file layer is dropped, so the next
// getInstance() starts as in a fresh process.
#include "Classes/CN/AIController.h"
#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/CelebrationLogic.h"
#include "Classes/pelmora/Config/ConfigAppVoice.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedVoice.h"
#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigCollaborateList.h"
#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigElecTags.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigErrorLogging.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/Config/ConfigFriendInviteShow.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMaintenance.h"
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"
#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigResourceDownloadStatus.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigShop.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigSupportList.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/Config/ConfigTitle.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/startup/ChangeDeviceSequenceManager.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/CompactSpriteFrame.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/core/PelmoraSaveMasterAllDataManager.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/LimitExchangeTicketDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/event/AwardEventContributionRankingDao.h"
#include "Classes/pelmora/data/event/AwardEventVotesRankingDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/logic/NetworkHandleDelegate.h"
#include "Classes/pelmora/logic/NotificationUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/startup/PrinceResController.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/data/TableReset.h"
#include "Classes/zelklib/movie/CriMana.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/platform/StoreUtilAndroid.h"
#include "Classes/zelklib/platform/ZelkWebView_objc.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/CommandManager.h"
#include "Classes/zelklib/sound/AppSoundManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/network/HttpClient.h"
#include "file-magic-pro/CCBFileCache.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/FileReadUtils.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "middleware/analytics/Analytics.h"
#include "tests/support/TestAccess.h"
#include "tests/support/isolation/ProcessReset.h"
// The prince list.
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
// the training, evolution and farewell screens
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
// The server clock the last reply set.
#include "Classes/zelklib/network/ConfigBase.h"
// The archive's selection screen and its prince detail's argument.
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
// The outfit parts of the prince detail.
#include "Classes/pelmora/logic/CardStyleLogic.h"

namespace {

// Drops the file layer's four singletons in a step of its own, registered under kFileLayer. The
// split matters because the game and framework steps tear down objects that sit on top of this
// layer. A file-layer class that keeps an instance for the process belongs in this list, not in
// the two functions below.
void resetFileLayer() {
    FileInstaller::destroyInstance();
    CCBFileCache::destroyInstance();
    FileReadUtils::destroyInstance();
    VireDarodAraCommon::destroyInstance();
}

// Runs after the game's step, which its first call depends on: pending requests may still hold
// callbacks into game objects, so they are thrown away here and not answered. The layers are
// cleared in three ways: destroyInstance where the class offers it, TestAccess::destroy for some
// singletons, and resetForTests or a plain assignment for state held in statics.
void resetFramework() {
    // Requests not yet answered hold callbacks into what the game step dropped.
    HttpRequestCommon::destroyInstance();
    // These two go through TestAccess instead of a destroyInstance of their own, as several
    // singletons in the game's step do. The effect wanted is the same: no instance survives into
    // the next test.
    testsupport::TestAccess::destroy<CommandManager>();
    testsupport::TestAccess::destroy<ApplicationManager>();
    AppSoundManager::destroyInstance();
    // The sound manager stays: its teardown ends the sound and file libraries, which run
    // once per process (the archive layer keeps them, as the app does).
    CriMana::destroyInstance();
    ZelkWebView_objc::destroyInstance();
    StoreUtilAndroid::destroyInstance();
    CCJSONConverter::destroyInstance();
    // These three are put back by a static call and no object is destroyed. A new static in one of
    // them has to be covered inside that class's resetForTests, since this function cannot tell
    // that it exists. The account id that the tutorial row helpers write into their rows is also
    // read through PlatformUtils, so rows made before a reset should not be counted on after it.
    PlatformUtils::resetForTests();
    Screen::resetForTests();
    OAuthWebview::resetForTests();
    // A fresh launch has heard no server time yet.
    ConfigBase::_ttServerTime = 0;
}

// Order matters in three places: the HTTP worker goes before anything a reply could reach, live
// hideout requests go before their reply store, and the tables go at the very end. The list is
// kept by hand. A new singleton or class static in the game library carries its state from one
// test into the next until a line for it is added here, and such a leak shows up as a test whose
// result depends on which test ran before it.
void resetGame() {
    // The HTTP worker first: no reply may reach a request object while they go.
    engine::HttpClient::destroyInstance();
    // Screen registrations made during one test do not carry over to the next, so a test cannot
    // count on a screen that an earlier one registered with the factory.
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
    StartPelmoraLayer::resetCahTouch();
    // What screens keep while the app runs, back to a fresh launch's.
    WorldMapLayer::s_currentMapNo = -1;
    // Static data members are initialised once per process and outlive the screens that use them,
    // so destroying objects does not touch them and each needs an assignment. The starting values
    // differ: -1 for the map number, SCENE_TOP_PAGE for the scene, 0 for the popup's card id. For
    // a new static, copy the value from its definition and do not assume zero.
    KeyquestAreaLayer::s_previoutSceneId = SCENE_TOP_PAGE;
    NewStoryListLayer::s_pastPopupUserCardId = 0;
    // The prince list's tab and sort settings.
    PrinceListAllLayer::s_isPrinceTab = true;
    // Copied from the class's own default and not spelled out here, so a changed default sort
    // order needs no edit in this function. The memopi sort of the same screen is reset separately
    // through TestAccess on the next line.
    PrinceListAllLayer::s_configSortPrince = PrinceListAllLayer::s_defaultConfigSortPrince;
    testsupport::TestAccess::resetMemopiSort<PrinceListAllLayer>();
    // From here on most lines drop one singleton each. A pointer or reference taken from
    // getInstance() in one test dangles after this, so a fixture that lives longer than a single
    // test has to fetch the instance again and must not cache it.
    QuestResultSequenceManager::destroyInstance();
    ScenarioLayerResourcePreloader::destroyInstance();
    ChangeDeviceSequenceManager::destroyInstance();
    testsupport::TestAccess::destroy<LoginSequenceManager>();
    ResourceDownloader::destroyInstance();
    EventEffectController::destroyInstance();
    AIController::destroyInstance();
    ConfigAppVoice::destroyInstance();
    // the award vote's reward steps, vote ranking and category names
    VotingRewardDao::destroyInstance();
    AwardEventVotesRankingDao::destroyInstance();
    AwardEventContributionRankingDao::destroyInstance();
    AwardCategoryNameDataManager::destroyInstance();
    // Here the template argument names the screen whose statics are reset; no screen object is
    // needed, and none has to be alive. The flag assigned directly below them can be reached from
    // outside its class, so it needs no helper.
    testsupport::TestAccess::resetSharedState<AwardEventNominatedListLayer>();
    testsupport::TestAccess::resetSwipeHint<AwardEventTopLayer>();
    AwardEventRewardListLayer::_keepScrollOffsetY = false;
    ConfigBeginnerLessonFixedId::destroyInstance();
    ConfigBeginnerLessonFixedVoice::destroyInstance();
    // Neither this class nor the next has an include named after it, and the same goes for
    // ConfigBirthDay, ConfigPartyDetail, PelmoraDataManager and others below. Some headers declare
    // more than one singleton, so comparing the include list with the calls does not show whether
    // a class has been left out; look inside the headers.
    ConfigCardReleaseInfo::destroyInstance();
    ConfigCardMaterial::destroyInstance();
    ConfigChangeDeviceStatus::destroyInstance();
    ConfigCompensation::destroyInstance();
    ConfigDeckSaveTemporary::destroyInstance();
    ConfigSupportDeckSaveTemporary::destroyInstance();
    ConfigElecTags::destroyInstance();
    ConfigEnvironment::destroyInstance();
    ConfigErrorLogging::destroyInstance();
    ConfigEvent::destroyInstance();
    ConfigCampaign::destroyInstance();
    ConfigCollaborateList::destroyInstance();
    ConfigTicketExchange::destroyInstance();
    ConfigJewelExchangeTop::destroyInstance();
    ConfigJewelExchangeExchange::destroyInstance();
    ConfigFavoritePrinceUpdate::destroyInstance();
    ConfigGacha::destroyInstance();
    ConfigGameState::destroyInstance();
    ConfigHelp::destroyInstance();
    CelebrationLogic::destroyInstance();
    ConfigMissionPanel::destroyInstance();
    ConfigLogInBonus::destroyInstance();
    ConfigLogin::destroyInstance();
    ConfigLoginJack::destroyInstance();
    ConfigMaintenance::destroyInstance();
    ConfigMypage::destroyInstance();
    ConfigFriendInviteShow::destroyInstance();
    ConfigChangeDeviceRelease::destroyInstance();
    // Requests a test left alive (a failed call kept for its retry), then the reply store.
    while (!testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty())
        delete testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().front();
    // The loop above asks for the live list again on each round because deleting a request changes
    // it. With two requests left, the first round deletes the front one, the second deletes the
    // other, and the third check finds the list empty. It ends only because a request takes itself
    // off the list when it is destroyed; a request class that skipped this would have its front
    // entry deleted twice.
    HideoutApiResponseManager::destroyInstance();
    ConfigMypageAction::destroyInstance();
    ConfigNaviVoice::destroyInstance();
    ConfigPlayMovieGet::destroyInstance();
    ConfigPrinceEnhance_old::destroyInstance();
    ConfigPrinceEvolution::destroyInstance();
    ConfigPrincePicker::destroyInstance();
    ConfigPrinceStory::destroyInstance();
    testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
    ConfigScenario::destroyInstance();
    ConfigBirthDay::destroyInstance();
    ConfigQoroFreeData::destroyInstance();
    ConfigQuest::destroyInstance();
    ConfigQuestContinue::destroyInstance();
    ConfigQuestRoadBonus::destroyInstance();
    ConfigResourceDownloadStatus::destroyInstance();
    ConfigReward::destroyInstance();
    ConfigScoreMode::destroyInstance();
    ConfigSectionTutorial::destroyInstance();
    ConfigSuggestionboxTop::destroyInstance();
    ConfigSupporterList::destroyInstance();
    ConfigSupportList::destroyInstance();
    TUserSupportDao::destroyInstance();
    ConfigTakeoverIssue::destroyInstance();
    testsupport::TestAccess::destroy<ConfigTerms>();
    ConfigTips::destroyInstance();
    ConfigTitle::destroyInstance();
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    ConfigTutorialState::destroyInstance();
    ConfigPresent::destroyInstance();
    ConfigPresentReceive::destroyInstance();
    ConfigPresentReceiveTogether::destroyInstance();
    ConfigPresentReceiveDirectWarehouse::destroyInstance();
    // The sale of one orb and the sale of all are separate singletons, so dropping one leaves the
    // state of the other in place.
    ConfigPresentSaleOrbOne::destroyInstance();
    ConfigPresentSaleOrbAll::destroyInstance();
    ConfigMemopiInfo::destroyInstance();
    // This state is a static value and not an instance, so it is overwritten with a
    // value-initialised temporary. A field later added to OnMemorySaveData is covered without an
    // edit here, provided its default is set in the struct itself. ConfigCardEnhance's saved state
    // further down is reset in the same way.
    ConfigMemopiEnhance::s_onMemorySaveData = ConfigMemopiEnhance::OnMemorySaveData();
    // The warehouse has five singletons, one for each operation: expand, rename, put in, move and
    // take out. A new operation with an instance of its own needs its own line.
    ConfigWarehouseExpand::destroyInstance();
    ConfigWarehouseRename::destroyInstance();
    ConfigWarehousePutIn::destroyInstance();
    ConfigWarehouseMove::destroyInstance();
    ConfigWarehouseTakeOut::destroyInstance();
    ConfigWorld::destroyInstance();
    PelmoraPurchaseManager::destroyInstance();
    ConfigGachaList::destroyInstance();
    ConfigGachaExchange::destroyInstance();
    ConfigSalesShopList::destroyInstance();
    ConfigMyPageShopSale::destroyInstance();
    ConfigShop::destroyInstance();
    ConfigPartyList::destroyInstance();
    ConfigPartyDetail::destroyInstance();
    // These Daos are singletons and are dropped one by one. That is separate from the tables freed
    // at the end of this function, so a new Dao with its own instance should be listed here as
    // well.
    LimitExchangeTicketDao::destroyInstance();
    GuildMemberDao::destroyInstance();
    GuildInvitationOutboxDao::destroyInstance();
    GuildBasisDao::destroyInstance();
    GuildBelongingDao::destroyInstance();
    GuildInvitationInboxDao::destroyInstance();
    GuildEntryOutboxDao::destroyInstance();
    GuildEntryInboxDao::destroyInstance();
    FacilityVisitStatusDao::destroyInstance();
    FacilityInvestHistoryDao::destroyInstance();
    GuildChatDao::destroyInstance();
    GuildHistoryDao::destroyInstance();
    testsupport::TestAccess::destroy<FavoritePrinceStudioLogic>();
    testsupport::TestAccess::destroy<NetworkHandleDelegate>();
    DebugParam::destroyInstance();
    TimeSyncLogic::destroyInstance();
    BeginnerLessonInfoRepository::destroyInstance();
    PayManager::destroyInstance();
    LoginManager::destroyInstance();
    AdwareManager::destroyInstance();
    // Analytics is reached through a namespace and not through a class instance, so it has a reset
    // function in place of destroyInstance.
    middleware::analytics::reset();
    PelmoraOptionManager::destroyInstance();
    PelmoraDataManager::destroyInstance();
    testsupport::TestAccess::destroy<PelmoraSoundManager>();
    CardResourceManager::destroyInstance();
    PrinceResController::destroyInstance();
    MemopiResourceManager::destroyInstance();
    MemopiModeSearchParameter::destroyInstance();
    HideoutPrinceCpkManager::destroyInstance();
    ResourceManager::destroyInstance();
    PelmoraPreloader::destroyInstance();
    CompactSpriteFrameCache::destroyInstance();
    PushNotificationTokenHolder::destroyInstance();
    NotificationUtil::destroyInstance();
    testsupport::TestAccess::destroy<ResourceLogger>();
    PelmoraSaveDataManager::destroyInstance();
    PelmoraUserDefault::destroyInstance();
    ConfigAllFileData::destroyInstance();
    CCINIParserManager::destroyInstance();
    testsupport::TestAccess::destroy<PelmoraSaveMasterAllDataManager>();
    PelmoraGameDataRegistrar::destroyInstance();
    // The master and user data managers go late, after the services and request objects above.
    // Since getInstance() makes a missing instance anew, a destructor that calls it on a singleton
    // already dropped would bring that singleton back, and the new copy would live on into the
    // next test. Put a class above whatever its destructor uses.
    MasterDataManager::destroyInstance();
    UserDataManager::destroyInstance();
    DefineFunc::destroyInstance();
    // A shared object with a purge call of its own instead of destroyInstance.
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    // the training, evolution and farewell screens' state kept for the run
    ConfigCardEnhance::s_onMemorySaveData = ConfigCardEnhance::OnMemorySaveData();
    // This works only while the accessor returns a reference to the kept container. If it returned
    // a copy, the line would still compile, but it would empty a temporary and the ids picked in
    // one test would stay selected in the next.
    CardMaterialLogic::usedMaterialCardIds().clear();
    CardMaterialLogic::goodbyeCardIds().clear();
    PrinceTrainingTopLayer::s_isAfterTraining = false;
    // The starting value here is true, as it is for the prince list's s_isPrinceTab. Setting the
    // neighbouring flags to false in one sweep would open the screen in its other mode.
    PrinceTrainingTopLayer::s_isPrinceMode = true;
    // The flag and the offset are reset as a pair, here and for the web animation list. Clearing
    // the flag alone would leave an old position behind, ready for use as soon as something set
    // the flag again.
    PrinceEvolutionIndexLayer::_keepScrollOffsetY = false;
    PrinceEvolutionIndexLayer::_scrollOffsetY = 0;
    // the web animation list's scroll position and the comic archive's list, page and filter
    WebAnimationTopLayer::_keepScrollOffsetY = false;
    WebAnimationTopLayer::_scrollOffsetY = 0;
    testsupport::TestAccess::resetClassStorage<ComicArchiveLayer>();
    // This container is separate from CardMaterialLogic::goodbyeCardIds() cleared above. Both have
    // to be emptied, because clearing one leaves the cards of a farewell recorded in the other.
    PrinceGoodbyLayer::s_goodbyeCards.clear();
    // the score mode's daily missions shown once a run, and the ultimate challenge's level
    ScoreModeTopLayer::_isDispTodaysMission = false;
    // A variable outside any class, so no destroyInstance or resetForTests reaches it. If a test
    // left it at 5, the next one would start at 5 without this line.
    Level_Limit = 0;
    // The game day last checked: a later test on another clock would see the day change and
    // be sent back to the title.
    DateBoundaryLogic::setPreviousCheckTime(0);
    // the archive's view, page, orders, search conditions and the prince detail's argument
    ArchivePrinceSelectLayer::resetForTests();
    PrinceGalleryLayer::_serchParamGallery.reset();
    StoryArchiveLayer::resetForTests();
    // This singleton stays alive and has its argument overwritten with type Card and value 0.
    // State added to it beyond the two values setParameter takes would survive the reset and need
    // a line of its own.
    ArchivePrinceDetailParameter::getInstance()->setParameter(ArchiveType::Card, 0);
    // the event screens' state kept for the run: the princes' pair, the story left for, the
    // reward lists' scroll offsets
    EventCommonTopLayer::resetForTests();
    // Each event screen clears its own statics, so a new one belongs in the resetForTests of the
    // class that declares it. The three calls stand alone: resetting the common top screen is not
    // a substitute for the two reward lists.
    EventLoopRewardLayer::resetForTests();
    EventCoinRewardLayer::resetForTests();
    // The style release popup's hook, filled with the prince detail screens.
    CardStyleLogic::setStyleReleasePopupHook(nullptr);
    // Popup buttons keep their actions for the process once an update was asked for.
    PopupButton::set_DoNowDeleteCallBack(false);
    // The tables and their registries, newest first.
    gamedata::freeTablesNow();
}

// Initialising this constant registers the three steps at program start, with no call from the
// tests. Nothing refers to this object by name, so if the file sat in a static library the linker
// could leave it out and the steps would silently not run. The order written here is not the order
// of running, which follows the layer: the game's step is added last, yet the framework's step
// relies on it having run. The && stops at the first addResetStep that returns false, and the
// steps after it are then not added.
[[maybe_unused]] const bool added =
    testsupport::addResetStep(testsupport::kFileLayer, &resetFileLayer) &&
    testsupport::addResetStep(testsupport::kFrameworkLayer, &resetFramework) &&
    testsupport::addResetStep(testsupport::kGameLayer, &resetGame);

} // namespace
