/*
 * Runs the guild's home screen, from choosing which members stand on it to leaving for the other
 * guild screens. The preload step draws the members and fetches their cards, onEnter fills the
 * screen from the stores and sends a refresh, and the reply fills it again and queues facility
 * level-ups to be shown. Replies come in through eventConnectionEnd, which picks the handler by
 * request path. The _busy flag is shared by the buttons, the item request and the scene changes:
 * canAct reads it, and onEnter clears it.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildTopLayer.h"

#include <algorithm>
#include <numeric>

#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardCustomDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupViewLogic.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Random.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kNotInGuildPopupName = "guild-organize-inclusive";
constexpr const char* kGuildInfoPopupName = "pelmora-popup-GuildInfoPopup";
// Bound as a reference, so the string is not read while statics are still being initialised. It is
// first used when the popup is named or looked for.
const std::string& kFacilityInfoPopupName = names::FacilityListLayer::INFO_POPUP;
constexpr const char* kItemReceivePopupName = "pelmora-popup-PartyPopupItem";
constexpr const char* kSource = "Classes/pelmora/Scene/guild/basis/GuildTopLayer";
// The highest value a 32-bit int can hold, so that popups are drawn above the other children of
// the screen.
constexpr int kTopZOrder = 2147483647;

// Parts of the layout may be unbound, so this and setText accept null and spare the callers a test
// for each node.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}

// The C library's shuffle, driven by the app's generator.
template <class T> void shuffle(std::vector<T>& items) {
    // Each item swaps with one at its own place or before it, which gives the orders equal chances
    // as far as the generator is even. For A B C, a draw of 4 at i = 1 gives 4 % 2 = 0 and B A C;
    // a draw of 5 at i = 2 gives 5 % 3 = 2 and C stays. Lists of no or one item draw nothing.
    for (std::size_t i = 1; i < items.size(); ++i)
        std::swap(items[i], items[static_cast<std::size_t>(engine::random::rand()) % (i + 1)]);
}

// Searches depth first and tests a child's name before going into its subtree. The starting node's
// own name is not tested. The result is not retained for the caller.
engine::Node* findByName(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

long long ownAccountId() {
    return PlatformUtils::getAccountId<long long>();
}
} // namespace

GuildTopLayer::GuildTopLayer() : _bannerLoader(EventBannerLoader::create()) {}

GuildTopLayer::~GuildTopLayer() {
    // The level-up views were given this screen and a callback into it, so they go first, while
    // the nodes and requests are still there.
    _levelupView.reset();
    _finishedLevelupView.reset();
    // Both requests have this screen as their delegate, and a reply may still be on its way, so
    // they must let go of it before it is destroyed. A request that was never made is null here.
    replytable::unhook(this, {_refresh.get(), _itemReceive.get()});
    // These members are plain pointers retained when they were bound, and each needs one release
    // to match. A member newly bound that way has to be added here or its node leaks. The casts
    // give the list a single element type.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_guildNameLabel), static_cast<engine::Node*>(_masterNickNameLabel),
          static_cast<engine::Node*>(_memberCountLabel), _guildEventNode, _guildPointNode, _guildRankingNode,
          static_cast<engine::Node*>(_guildPointLabel), static_cast<engine::Node*>(_guildRankingLabel),
          _newsFeedNode, _memberButtonBadge, _chatButtonBadge, _managementButtonBadge, _partyButtonBadge,
          static_cast<engine::Node*>(_topBannerButton)})
        if (node) node->release();
    for (GuildTopFacilityNode* node : _facilityNode)
        if (node) node->release();
    for (GuildTopSelfyNode* node : _selfyNode)
        if (node) node->release();
}

GuildTopLayer* GuildTopLayer::create() {
    return engine::createAutoreleased<GuildTopLayer>();
}

bool GuildTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        // Each table pairs a layout name with the address of the member to fill, one table per
        // node type. A name found in neither goes on to the button and the slots below.
        if (guildcell::bindNamed<engine::Label>({{"_guildNameLabel", &_guildNameLabel},
                                                 {"_masterNickNameLabel", &_masterNickNameLabel},
                                                 {"_memberCountLabel", &_memberCountLabel},
                                                 {"_guildPointLabel", &_guildPointLabel},
                                                 {"_guildRankingLabel", &_guildRankingLabel}},
                                                node, name, kSource, __LINE__))
            return true;
        if (guildcell::bindNamed<engine::Node>({{"_guildEventNode", &_guildEventNode},
                                                {"_guildPointNode", &_guildPointNode},
                                                {"_guildRankingNode", &_guildRankingNode},
                                                {"_newsFeedNode", &_newsFeedNode},
                                                {"_memberButtonBadge", &_memberButtonBadge},
                                                {"_chatButtonBadge", &_chatButtonBadge},
                                                {"_managementButtonBadge", &_managementButtonBadge},
                                                {"_partyButtonBadge", &_partyButtonBadge}},
                                               node, name, kSource, __LINE__))
            return true;
        if (n == "_topBannerButton")
            return guildcell::bindRetained(_topBannerButton, node, name, kSource, __LINE__);
        // The layout names its slots with the index in brackets, such as _facilityNode[0], so the
        // name is rebuilt for each index and compared. An index of kSlotCount or more matches
        // nothing and falls through to the mixin.
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            if (n == "_facilityNode" + index)
                return guildcell::bindRetained(_facilityNode[i], node, name, kSource, __LINE__);
            if (n == "_selfyNode" + index)
                return guildcell::bindRetained(_selfyNode[i], node, name, kSource, __LINE__);
        }
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<GuildTopLayer> kButtons[] = {
        {"onClickedInfoButton", &GuildTopLayer::onClickedInfoButton},
        {"onClickedMemberButton", &GuildTopLayer::onClickedMemberButton},
        {"onClickedChatButton", &GuildTopLayer::onClickedChatButton},
        {"onClickedManagementButton", &GuildTopLayer::onClickedManagementButton},
        {"onClickedNewsButton", &GuildTopLayer::onClickedNewsButton},
        {"onClickedPartyButton", &GuildTopLayer::onClickedPartyButton},
        {"onClickedBannerButton", &GuildTopLayer::onClickedBannerButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildTopLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    // The slot hands itself to the callback, so one lambda serves all the slots and reads the
    // member at the time of the tap. That member is set later, by updateSelfyShown.
    for (GuildTopSelfyNode* selfy : _selfyNode)
        if (selfy)
            selfy->setCallbackOnClickedSerifButton([this](GuildTopSelfyNode* slot) {
                playSE("11001");
                showCharaDetailMotion(slot->getDispData());
            });
    for (GuildTopFacilityNode* facility : _facilityNode) {
        if (!facility) continue;
        facility->setCallbackOnClickedFacilityButton([this](GuildTopFacilityNode* slot) {
            // Receiving comes before investing: a slot that could do both collects its item and
            // opens no popup. A slot that can do neither stays silent.
            if (slot->canReceiveItem()) {
                playSE("11001");
                doReceiveFacilityItem(slot->getFacility().facilityId);
            } else if (slot->canInvest()) {
                playSE("11001");
                showFacilityInfoPopup(slot->getFacility());
            }
        });
        facility->setCallbackOnClickedVisitButton([this](GuildTopFacilityNode* slot) {
            playSE("11001");
            moveScenarioScene(slot->getVisitStatus());
        });
    }
}

void GuildTopLayer::startPreloadResource() {
    // The members are drawn here and not in onEnter, because the cards to load depend on them.
    // updateSelfyShown later places this same draw; a second draw would show members whose cards
    // were not requested.
    updateShownMembers();
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) return;
    // A style id other than 0 wins over the leader card: style 0 with leader 1205 registers 1205,
    // while style 310 with leader 1205 registers 310.
    for (const GuildMemberDto& member : _shownMembers)
        preloader->registerCard(
            static_cast<long>(member.princeStyleId ? member.princeStyleId : member.leaderCardId), 1, false);
    // The completion callback is empty because the end of the download is polled through
    // isFinishedPreloadResource.
    preloader->download([] {}, true, true);
}

bool GuildTopLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // Without a preloader nothing was started, so it counts as finished; otherwise the screen
    // would wait for a download that does not exist.
    return !preloader || preloader->isFinished();
}

void GuildTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        // A change chosen from the menu leaves by the caption just as the buttons do, but it does
        // not set _busy.
        leaveTo(type, nullptr, false);
        return true;
    };
    enterGuildScreen(SCENE_GUILD_TOP, onMenu);
    updateContent();
    // Placed here and not in updateContent, which runs again when the refresh reply comes: the
    // members would otherwise jump to other slots in front of the player.
    updateSelfyShown();
    updateBanner();
    // Sent after the screen is filled from the stores, so the player sees the last known state
    // while the reply is on its way.
    reloadGuildInfo();
    _busy = false;
}

void GuildTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    DateBoundaryLogic::checkChangeDate();
}

void GuildTopLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

bool GuildTopLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // The touch has to be claimed here, or onTouchEnded would not be called for it.
    return true;
}

void GuildTopLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // The position of the touch does not matter: it brings back the emotion of the featured slot
    // chosen by updateSelfyShown.
    if (GuildTopSelfyNode* featured = getSelfyNode(static_cast<std::size_t>(_featuredSlot)))
        featured->setEmotionVisible(true);
}

// Runs at entry and again after a refresh reply, so it reads the stores afresh and sets the event
// nodes both ways, shown or hidden, rather than relying on how the last run left them.
void GuildTopLayer::updateContent() {
    const GuildBasis guild = GuildBasisDao::getInstance()->find();
    const GuildMemberDto master = GuildMemberDao::getInstance()->findGuildMaster();
    const GuildEvent event = GuildBelongingDao::getInstance()->getGuildEvent();
    setText(_guildNameLabel, guild.guildName);
    setText(_masterNickNameLabel, master.nickName);
    setText(_memberCountLabel, PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));

    const std::string points = PartsBaseReader::longToStringWithComma(event.point, false);
    // The event part needs an opened event whose type is 1 or 3. Hiding the event node is enough
    // in the other cases, since the labels are written again when it is next shown.
    if (!event.guildEventOpened || (event.planEventType != 1 && event.planEventType != 3)) {
        show(_guildEventNode, false);
    } else {
        show(_guildEventNode, true);
        show(_guildPointNode, true);
        setText(_guildPointLabel, PelmoraFormat::format("%s", points));
        // The ranking needs type 1, a status other than 5 and at least one ranking reward. An
        // event of type 3 therefore shows its points alone.
        const bool ranking = event.planEventType == 1 && event.eventStatus != 5;
        const MEventGuildPointRewardCustomDao::View rankRewards =
            MEventGuildPointRewardCustomDao::selectByRewardType(
                event.planEventId, static_cast<EventPointType>(0), RewardType::Ranking);
        const bool rankShown = ranking && rankRewards.begin() != rankRewards.end();
        show(_guildRankingNode, rankShown);
        if (rankShown) {
            // Status 1 is tested first and hides a rank that may already be stored. Otherwise a
            // rank of 1 or more is put into its text, and 0 or less gets the text for no rank.
            if (event.eventStatus == 1)
                setText(_guildRankingLabel, text("00649"));
            else if (event.ranking >= 1)
                setText(_guildRankingLabel,
                        PelmoraFormat::format(text("00650"),
                                              PartsBaseReader::longToStringWithComma(event.ranking, false)));
            else
                setText(_guildRankingLabel, text("00651"));
        }
    }
    updateMemberButtonBadge();
    updateChatButtonBadge();
    updateManagementButtonBadge();
    updatePartyButtonBadge();
    updateBanner();
    updateFacility();
}

void GuildTopLayer::updateMemberButtonBadge() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const auto& members = GuildMemberDao::getInstance()->findAll();
    show(_memberButtonBadge, std::any_of(members.begin(), members.end(), [now](const GuildMemberDto& m) {
             // A member who joined exactly kNewMemberSeconds ago no longer counts. A joining date
             // ahead of the synced clock gives a negative difference and counts as new.
             return now - m.joinedDate < kNewMemberSeconds;
         }));
}

void GuildTopLayer::updateChatButtonBadge() {
    const std::list<GuildChatDto> posts = GuildChatDao::getInstance()->findAll();
    // Reads just the front post, so the store must keep the newest first. With 40 as the read
    // mark, a front id of 42 shows the badge and 40 hides it. An empty chat compares as 0.
    const std::int64_t newest = posts.empty() ? 0 : posts.front().guildChatId;
    show(_chatButtonBadge, newest > GuildBelongingDao::getInstance()->getReadChatId());
}

void GuildTopLayer::updateManagementButtonBadge() {
    const int role = GuildMemberDao::getInstance()->findMember(ownAccountId()).guildRole;
    const bool waiting = !GuildEntryInboxDao::getInstance()->findAll().empty() ||
                         !GuildInvitationOutboxDao::getInstance()->findAll().empty();
    // Waiting entries alone are not enough: the player's own role must be 1 or 2, the same roles
    // that get the settings button in onClickedInfoButton.
    show(_managementButtonBadge, (role == 1 || role == 2) && waiting);
}

void GuildTopLayer::updatePartyButtonBadge() {
    show(_partyButtonBadge, GuildBelongingDao::getInstance()->isPartyOpened());
}

void GuildTopLayer::updateShownMembers() {
    const auto& membersStored = GuildMemberDao::getInstance()->findAll();
    // A copy, because the shuffle below must not reorder the stored list.
    std::vector<GuildMemberDto> members(membersStored.begin(), membersStored.end());
    _shownMembers.clear();
    // Returning here also keeps d from being 0, which would make the remainder below a division by
    // zero. The old draw has been cleared by then.
    if (members.empty()) return;
    const std::size_t d = std::min<std::size_t>(members.size(), 3);
    // Draws how many members to show, from 1 up to 3 or the size of a smaller guild. With 10
    // members d is 3, and a draw of 7 gives 1 + 7 % 3 = 2. The whole list is shuffled before it is
    // cut, so members at the end have their chance too.
    const std::size_t k = 1 + static_cast<std::size_t>(engine::random::rand()) % d;
    shuffle(members);
    members.resize(k);
    _shownMembers = std::move(members);
}

void GuildTopLayer::updateSelfyShown() {
    // A shuffled list of slot numbers gives each member a different slot. If it starts 2, 0 and
    // two members were drawn, the first stands in slot 2, the second in slot 0, and slot 2 is the
    // featured one.
    std::vector<int> slots(kSlotCount);
    std::iota(slots.begin(), slots.end(), 0);
    shuffle(slots);
    // The slots are hidden first, so those without a member this time do not keep an earlier one.
    for (GuildTopSelfyNode* node : _selfyNode)
        show(node, false);
    for (std::size_t j = 0; j < _shownMembers.size() && j < kSlotCount; ++j) {
        GuildTopSelfyNode* node = _selfyNode[static_cast<std::size_t>(slots[j])];
        if (!node) continue;
        node->setDispData(_shownMembers[j]);
        node->setVisible(true);
        node->setEmotionVisible(false);
    }
    _featuredSlot = slots[0];
    // With no members the slots stay hidden, so there is no emotion to show, though the featured
    // slot is still recorded for onTouchEnded.
    if (!_shownMembers.empty())
        if (GuildTopSelfyNode* featured = _selfyNode[static_cast<std::size_t>(_featuredSlot)])
            featured->setEmotionVisible(true);
}

void GuildTopLayer::updateBanner() {
    // The button is passed as a getter, so its value is read when the banner code asks for it and
    // not at this call.
    showFirstBanner(*_bannerLoader, BANNER_PLACE_GUILD_TOP, _banner, [this] { return _topBannerButton; });
}

void GuildTopLayer::updateFacility() {
    // Hidden first, so a slot whose facility is gone from the stored list does not stay on screen.
    for (GuildTopFacilityNode* node : _facilityNode)
        show(node, false);
    for (const TGuildFacility& facility : GuildBasisDao::getInstance()->find().facilityList) {
        const int position = MFacilityDao::selectById(facility.facilityId).showPosition;
        // The position comes from master data and is used as an array index, so it is checked on
        // both sides. A facility outside the slots is left out, and of two with the same position
        // the later one in the list is shown.
        if (position < 0 || position >= static_cast<int>(kSlotCount)) continue;
        GuildTopFacilityNode* node = _facilityNode[static_cast<std::size_t>(position)];
        if (!node) continue;
        node->setVisible(true);
        node->setFacility(facility);
        const std::vector<FacilityVisitStatus> visits =
            FacilityVisitStatusDao::getInstance()->findFacilityVisit(facility.facilityId);
        // One visit fits on a slot, so the first is taken. Without visits the flag is false and a
        // default status goes along, since front() may not be called on an empty vector.
        node->setVisitStatus(!visits.empty(), visits.empty() ? FacilityVisitStatus() : visits.front());
    }
}

void GuildTopLayer::reloadGuildInfo() {
    // The request object is made once and used again for later refreshes. Holding it as a member
    // also lets the destructor unhook it.
    if (!_refresh) {
        _refresh = engine::createAutoreleased<ConfigGuildInclusive>();
        if (!_refresh) return;
        _refresh->setDelegate(this);
    }
    _refresh->sendTo(ConfigGuildInclusive::kRefreshPath, false, false);
}

void GuildTopLayer::doReceiveFacilityItem(int facilityId) {
    // One receive request runs at a time, so when the reply comes _itemReceive->facilityId still
    // names the facility it belongs to; showItemReceivePopup takes the popup's facility name from
    // it.
    if (!canAct()) return;
    if (!_itemReceive) {
        _itemReceive = engine::createAutoreleased<ConfigFacilityItemReceive>();
        if (!_itemReceive) return;
        _itemReceive->setDelegate(this);
    }
    _itemReceive->facilityId = facilityId;
    _itemReceive->sendTo(reqpath::Guild::facilityReceiveItem, false, false);
    // Keeps the buttons checked by canAct closed while the reply is awaited and until the item
    // popup is dismissed.
    _busy = true;
}

void GuildTopLayer::showFacilityInfoPopup(const TGuildFacility& facility) {
    const bool withPrinces = !MFacilityVisitCardCustomDao::selectByFacilityId(facility.facilityId).empty();
    FacilityInfoPopup* popup = FacilityInfoPopup::createFromFile(withPrinces);
    if (!popup) return;
    popup->setName(kFacilityInfoPopupName);
    popup->setDispData(facility);
    // The id is copied for the callback, because the facility reference need not be valid any more
    // when the player presses the button.
    const int facilityId = facility.facilityId;
    popup->setCallbackOnOk([this, popup, facilityId] {
        playSE("11001");
        popup->close();
        leaveTo(SCENE_GUILD_FACILITY_INVEST, new FacilityInvestLayerParameter(facilityId), true);
    });
    popup->setCallbackOnCancel([popup] {
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, kTopZOrder);
}

void GuildTopLayer::showItemReceivePopup() {
    const std::string name =
        std::string(MFacilityDao::selectById(_itemReceive ? _itemReceive->facilityId : 0).facilityName);
    auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
    if (!popup) {
        // With no popup there is no button to clear the flag, so it is cleared here. Left set, it
        // would keep every button that asks canAct from working.
        _busy = false;
        return;
    }
    popup->setName(kItemReceivePopupName);
    popup->setDispData(PelmoraFormat::format(text("00653"), name), text("00654"),
                       _itemReceive ? _itemReceive->rewardList : engine::ValueVector());
    // The back key closes this popup without coming through here, so keyBackClicked clears the
    // flag itself.
    popup->setCallbackOnOk([this](PartyPopupItem*) { _busy = false; });
    addChild(popup, kTopZOrder);
}

void GuildTopLayer::moveScenarioScene(const FacilityVisitStatus& visit) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // ConfigQuest is a shared instance, so ids left from an earlier quest are cleared before the
    // scenario starts. The story to play is named by the parameter instead, which also brings the
    // player back to this screen.
    quest->areaId = 0;
    quest->questId = 0;
    quest->questGroupId = 0;
    auto* parameter = new ScenarioLayerParameter();
    parameter->nextSceneType = SCENE_GUILD_TOP;
    parameter->storyId = visit.storyId;
    parameter->facilityVisitId = visit.facilityVisitId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
}

void GuildTopLayer::showCharaDetailMotion(const GuildMemberDto& member) {
    // The viewer is found by its name, so a second tap while one is open does nothing.
    if (getChildByName(kCharaDetailMotionName)) return;
    CharaDetailMotion* viewer = CharaDetailMotion::createFromFile();
    if (!viewer) return;
    // The slots stand still behind the viewer. Both ways of closing it, the callback below and
    // keyBackClicked, have to start them again.
    pauseAnimations();
    viewer->setName(kCharaDetailMotionName);
    viewer->setDispData(member);
    viewer->setCallbackOnClose([this, viewer] {
        playSE("11002");
        startAnimations();
        // Has to come last: removing the viewer can destroy it, and this callback with it, so the
        // captured values must not be used afterwards.
        viewer->removeFromParent();
    });
    addChild(viewer, 2147483647);
}

void GuildTopLayer::pauseAnimations() {
    for (GuildTopSelfyNode* node : _selfyNode)
        if (node) node->pauseAnimation();
    for (GuildTopFacilityNode* node : _facilityNode)
        if (node) node->pauseAnimation();
}

void GuildTopLayer::startAnimations() {
    for (GuildTopSelfyNode* node : _selfyNode)
        if (node) node->startAnimation();
    for (GuildTopFacilityNode* node : _facilityNode)
        if (node) node->startAnimation();
}

bool GuildTopLayer::canAct() const {
    // Refuses input while a request or a scene change is under way, before there is a caption, and
    // while the caption's buttons are switched off. leaveTo does not ask this itself; its callers
    // do where it matters.
    return !_busy && caption && caption->getButtonEnable();
}

void GuildTopLayer::leaveTo(int sceneType, SceneParameter* parameter, bool setBusy) {
    // Takes ownership of the parameter at once, so it is freed even if the callback is never run.
    // A shared pointer keeps the lambda copyable, which a unique one would not.
    std::shared_ptr<SceneParameter> held(parameter);
    leaveByCaption([sceneType, held]() mutable {
        // The scene manager takes the parameter over.
        SceneParameter* handed = nullptr;
        // The scene gets a copy of its own, because held still frees the original. The copy is
        // made by concrete type, and a type not listed would arrive as null, so a new kind of
        // parameter needs a branch here.
        if (auto* invest = dynamic_cast<FacilityInvestLayerParameter*>(held.get()))
            handed = new FacilityInvestLayerParameter(*invest);
        else if (auto* record = dynamic_cast<FacilityInvestRecordLayerParameter*>(held.get()))
            handed = new FacilityInvestRecordLayerParameter(*record);
        else if (auto* party = dynamic_cast<ImprovePartyLayerParameter*>(held.get()))
            handed = new ImprovePartyLayerParameter(*party);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, handed));
    });
    // Stays set while the screen is being left, so a second tap cannot start another change.
    // onEnter clears it when the screen is entered again.
    if (setBusy) _busy = true;
}

void GuildTopLayer::onClickedInfoButton(engine::Ref*, unsigned int) {
    // The button handlers test canAct before the sound, so a refused tap makes no noise.
    if (!canAct()) return;
    playSE("11001");
    GuildInfoPopup* popup = GuildInfoPopup::createFromFile();
    if (!popup) return;
    popup->setName(kGuildInfoPopupName);
    popup->setGuildInfo(GuildBasisDao::getInstance()->find());
    popup->setFacilityButtonVisible(true);
    const int role = GuildMemberDao::getInstance()->findMember(ownAccountId()).guildRole;
    // Roles 1 and 2 get two buttons, one of them leading to the guild settings; other members get
    // a popup they can just close.
    if (role == 1 || role == 2) {
        popup->setButtonSetToDouble();
        popup->setYesButtonText(text("00647"));
        popup->setCallbackOnYesButton([this, popup] {
            playSE("11001");
            popup->close();
            leaveTo(SCENE_GUILD_CONFIG, nullptr, true);
        });
        popup->setNoButtonText(text("00648"));
        popup->setCallbackOnNoButton([popup] {
            playSE("11002");
            popup->close();
        });
    } else {
        popup->setButtonSetToSingle();
        popup->setCallbackOnClose([popup] {
            playSE("11002");
            popup->close();
        });
    }
    popup->setCallbackOnInvestHistoryButton([this, popup] {
        playSE("11001");
        popup->close();
        // The record screen is reached by two buttons and told apart by this number: 0 from the
        // history button, 1 from the ranking button below.
        leaveTo(SCENE_GUILD_FACILITY_INVEST_RECORD, new FacilityInvestRecordLayerParameter(0), true);
    });
    popup->setCallbackOnInvestRankignButton([this, popup] {
        playSE("11001");
        popup->close();
        leaveTo(SCENE_GUILD_FACILITY_INVEST_RECORD, new FacilityInvestRecordLayerParameter(1), true);
    });
    popup->open();
    addChild(popup, kTopZOrder);
}

void GuildTopLayer::onClickedMemberButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_MEMBER, nullptr, true);
}

void GuildTopLayer::onClickedChatButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_CHAT, nullptr, true);
}

void GuildTopLayer::onClickedManagementButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_MANAGEMENT_MENU, nullptr, true);
}

void GuildTopLayer::onClickedNewsButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    leaveTo(SCENE_GUILD_NEWS, nullptr, true);
}

void GuildTopLayer::onClickedPartyButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    // The party type lives in a shared instance and not in the parameter, so it is set before the
    // change to the party screen starts.
    ConfigPartyList::getInstance()->setPartyType(ConfigPartyList::PARTY_TYPE_GUILD);
    leaveTo(SCENE_PARTY_TOP, new ImprovePartyLayerParameter(true, 2, 0, 0.0f), true);
}

void GuildTopLayer::onClickedBannerButton(engine::Ref*, unsigned int) {
    if (!canAct()) return;
    playSE("11001");
    BannerLogic::getBannerAction(_banner, 0).execute(this);
}

// The caption argument is not used, which is why keyBackClicked can pass null.
void GuildTopLayer::pressedBack(Caption*) {
    if (!canAct()) return;
    playSE("11002");
    leaveTo(SCENE_TOP_PAGE, nullptr, true);
}

void GuildTopLayer::keyBackClicked(engine::Event*) {
    // Closes one thing for each key press, in the order tested here, and leaves the screen when
    // nothing is open. The popups this screen adds itself are looked up by the names they were
    // given when they were made.
    if (currentPopup && currentPopup->isOpen()) {
        // The name is copied before hiding, because the popup may be gone afterwards.
        const std::string name = currentPopup->getName();
        hidePopup(true);
        // Closing this notice with the key has to lead to the entrance as its button does;
        // otherwise the player would stay on the screen of a guild they do not belong to.
        if (name == kNotInGuildPopupName) {
            playSE("11001");
            leaveTo(SCENE_GUILD_ENTRANCE, nullptr, false);
        }
        return;
    }
    if (auto* info = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        info && info->isOpen()) {
        info->closePopup();
        return;
    }
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(findByName(this, kGuildInfoPopupName))) {
        playSE("11002");
        popup->close();
        return;
    }
    if (auto* viewer = findByName(this, kCharaDetailMotionName)) {
        playSE("11002");
        // Repeats what the viewer's own close callback does, since removing the viewer directly
        // does not run it.
        startAnimations();
        viewer->removeFromParent();
        return;
    }
    if (auto* facility = dynamic_cast<PelmoraPopupBase*>(findByName(this, kFacilityInfoPopupName))) {
        playSE("11002");
        facility->close();
        return;
    }
    if (auto* received = dynamic_cast<PartyPopupItem*>(findByName(this, kItemReceivePopupName))) {
        playSE("11002");
        received->hide(0);
        // The flag was set by doReceiveFacilityItem and would otherwise be cleared by the popup's
        // button, which is not pressed here.
        _busy = false;
        return;
    }
    pressedBack(nullptr);
}

void GuildTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<GuildTopLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigGuildInclusive::kRefreshPath, &GuildTopLayer::refreshReply},
        {reqpath::Guild::facilityReceiveItem, &GuildTopLayer::facilityReceiveItemReply},
    };
    // The path is given twice, first as the key to look up and then as the handler's own argument.
    // Paths without a row go to the base class here; the handlers in the table pass their reply on
    // themselves.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}

void GuildTopLayer::refreshReply(const std::string& apiPath, engine::Ref* request) {
    if (GuildBelongingDao::getInstance()->isJoinedGuild()) {
        updateContent();
        // The feed is bound as a plain node, so the cast finds out whether it can reload. A
        // missing feed or another kind of node is skipped.
        if (auto* feed = dynamic_cast<GuildNewsFeedNode*>(_newsFeedNode)) feed->reloadHistory();
        if (_refresh && !_refresh->getFacilityLevelupList().empty()) {
            const std::vector<FacilityLevelupStatus>& list = _refresh->getFacilityLevelupList();
            // Copied into the screen's own queue, because the request object is used again and its
            // list belongs to the latest reply.
            _pendingLevelups.insert(_pendingLevelups.end(), list.begin(), list.end());
            // A reply that comes while earlier level-ups are shown waits for them: left out, its
            // level-ups would never be shown.
            if (!_levelupView) showPendingLevelups();
        }
    } else {
        // The stored state says the player is in no guild, so the content is left as it is and the
        // one way on from the notice is the guild entrance.
        viewSingleButtonPopup(text("00652"), text("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  playSE("11001");
                                  leaveTo(SCENE_GUILD_ENTRANCE, nullptr, false);
                              }),
                              kNotInGuildPopupName);
    }
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}

void GuildTopLayer::showPendingLevelups() {
    if (_pendingLevelups.empty()) return;
    // The queue is emptied before the showing starts, so later replies add to a fresh one. If a
    // reply brings two level-ups and another brings a third meanwhile, the two are shown first and
    // the third gets its own round.
    const std::vector<FacilityLevelupStatus> list = std::move(_pendingLevelups);
    _pendingLevelups.clear();
    _levelupView = std::make_unique<FacilityLevelupViewLogic>(this);
    _levelupView->processLevelup(list, [this] {
        // Deleted after this frame: its popups' callbacks are still on the stack. Held by the
        // screen meanwhile, so a screen gone before that frame still deletes it.
        _finishedLevelupView = std::move(_levelupView);
        scheduleOnce(
            [this](float) {
                _finishedLevelupView.reset();
                // Between the move above and this frame _levelupView is null, so a refresh reply
                // may already have started the next round. Starting again would replace a view
                // that is in use.
                if (!_levelupView) showPendingLevelups();
            },
            0, "dropLevelupView");
    });
}

void GuildTopLayer::facilityReceiveItemReply(const std::string& apiPath, engine::Ref* request) {
    // A refusal received nothing: its reward list is not this reply's.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    // The popup comes first and reads the name and rewards from the request; the slots are then
    // read again from the stores, so that they show the state after receiving.
    showItemReceivePopup();
    updateFacility();
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}
