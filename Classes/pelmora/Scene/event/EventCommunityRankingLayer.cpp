#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventRanking.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/event/EventPrinceLines.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/logic/EventRewardLogic.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

} // namespace

EventCommunityRankingLayer::EventCommunityRankingLayer() {
    _currentTab = kTotalTab;
}

const engine::ValueVector& EventCommunityRankingLayer::listOf(int tab) const {
    static const engine::ValueVector kNone;
    if (!_ranking) return kNone;
    if (tab == kTotalTab) return _ranking->getCommunityTotalRankingList();
    if (tab == kNearTab) return _ranking->getCommunityNearRankingList();
    return kNone;
}

void EventCommunityRankingLayer::fillRow(EventRankingItem* row, const engine::ValueMap& entry) {
    row->setDispGuildData(entry);
}

void EventCommunityRankingLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    auto menu = [this](PelmoraSceneType type) {
        _pendingSceneType = type;
        hideCaption();
        hideList();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(SCENE_EVENT_COMMUNITY_RANKING, true, this);
    setNodeVisible("node_top", false);
    ConfigEvent* event = ConfigEvent::getInstance();
    const int rank = event->getGuildRanking();
    setText("txt_ranking", rank != 0
                               ? PelmoraFormat::format(lang("00404"), longToStringWithComma(rank, false))
                               : lang("00405"));
    const MEventCard* prince = eventprince::featured(EventCardType::CommunityRanking);
    if (prince)
        if (auto* sprite = getObjectAs<engine::Sprite>("img_prince"))
            PelmoraResourceUtil::setCardFullImage(sprite, prince->cardId, 2401);
    _princeLines = eventprince::lines(prince);
    setNodeVisible("txt_not_rank", false);
    setNodeVisible("btn_personal_ranking",
                   EventRewardLogic::existPersonalRankingReward(static_cast<long>(event->getEventId())));
    sendRankingDataApi(1, 5, _offsets[kTotalTab], _limits[kTotalTab]);
}

void EventCommunityRankingLayer::createGuildTableView() {
    updateVoice();
    setNodeVisible("node_rank", true);
    for (const char* m : {"node_commu", "txt_not_rank", "node_not_join"})
        setNodeVisible(m, false);
    ensureTable(_currentTab);
    if (_currentTab == kNearTab) {
        if (ConfigEvent::getInstance()->getJoinGuildFlg()) {
            if (listOf(kNearTab).empty()) setNodeVisible("txt_not_rank", true);
        } else {
            setNodeVisible("node_rank", false);
            setNodeVisible(ConfigMypage::getInstance()->isOpenFunction(static_cast<FunctionType>(1))
                               ? "node_commu"
                               : "node_not_join",
                           true);
        }
    }
    setBtnEnable("btn_total", _currentTab != kTotalTab);
    setBtnEnable("btn_personal", _currentTab != kNearTab);
    showOnlyTable(_currentTab);
}

void EventCommunityRankingLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return;
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const std::string name = button->getName();
    if (name == "btn_total") {
        _currentTab = kTotalTab;
        if (!listOf(kTotalTab).empty())
            createGuildTableView();
        else
            sendRankingDataApi(1, 5, _offsets[kTotalTab], _limits[kTotalTab]);
    } else if (name == "btn_personal") {
        _currentTab = kNearTab;
        if (!listOf(kNearTab).empty()) {
            createGuildTableView();
            return;
        }
        _offsets[kNearTab] = nearOffset(ConfigEvent::getInstance()->getGuildRanking());
        sendRankingDataApi(1, 6, _offsets[kNearTab], _limits[kNearTab]);
    } else if (name == "btn_commu") {
        setIsMovePage(true);
        _pendingSceneType =
            GuildBelongingDao::getInstance()->isJoinedGuild() ? SCENE_GUILD_TOP : SCENE_GUILD_ENTRANCE;
        hideCaption();
    } else if (name == "btn_personal_ranking") {
        setIsMovePage(true);
        _pendingSceneType = SCENE_EVENT_RANKING;
        hideCaption();
    }
}

void EventCommunityRankingLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _pendingSceneType = SCENE_EVENT_COMMUNITY_TOP;
    hideCaption();
    hideList();
}
