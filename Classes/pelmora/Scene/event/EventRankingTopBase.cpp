/*
 * Fills and operates the top screen of a ranking event from the shared ConfigEvent and the master
 * data tables. dispFrame sets pictures and texts and tells the caller whether it is a point event,
 * while installEventButton wires the start button to onEventButton. Other buttons enter through
 * btnEvent, which offers the name to the derived top before trying the shared ones. Leaving stores
 * the scene and hides the caption; notifyCaptionEndComplete then makes the change.
 */
#include "Classes/pelmora/Scene/event/EventRankingTopBase.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

using R = PartsBaseReader;
using cnlang::lang;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Scans the whole table and takes the first group of the event. Null means the event has no area
// group, which callers use as an answer, not as an error.
const MAreaGroup* areaGroupOf(std::int64_t eventId) {
    for (auto [it, end] = MAreaGroupDao::selectAll(); it != end; ++it)
        if (it->second.planEventId == eventId) return &it->second;
    return nullptr;
}

} // namespace

// An empty name, a path that cannot be joined or a texture that does not load all end the same
// way: the node is hidden, so no placeholder from the layout remains. A later call that succeeds
// shows it again.
void EventRankingTopBase::setPicture(const char* member, const char* folder, const std::string& name) {
    std::string path;
    engine::Texture2D* texture = !name.empty() && SafePathJoin::join(folder, name, path)
                                     ? ImageManager::addTextureToCache(path)
                                     : nullptr;
    if (texture) setImg(member, texture);
    setNodeVisible(member, texture != nullptr);
}

bool EventRankingTopBase::dispFrame(int princeSituation) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const MPlanEvent row = MPlanEventDao::selectById(event->getEventId());
    setPicture("img_bg", "images/backgrounds/", row.backgroundImgFile);
    setPicture("img_title", "images/ui/", row.introductionFile);
    // Cards are taken in table order and the first two are shown. With one card the second picture
    // is hidden; with none the first picture is left as the layout has it.
    std::vector<std::int64_t> cards;
    for (auto [it, end] = MEventCardDao::selectAll(); it != end; ++it)
        if (it->second.planEventId == row.planEventId && it->second.eventCardType == EventCardType::TopPrince)
            cards.push_back(it->second.cardId);
    if (!cards.empty())
        if (auto* first = getObjectAs<engine::Sprite>("img_prince1"))
            PelmoraResourceUtil::setCardFullImage(first, cards[0], princeSituation);
    if (cards.size() >= 2) {
        if (auto* second = getObjectAs<engine::Sprite>("img_prince2"))
            PelmoraResourceUtil::setCardFullImage(second, cards[1], princeSituation);
    } else {
        setNodeVisible("img_prince2", false);
    }
    const bool pointEvent = event->getPlanEventType() == 3;
    // A point event has no ranking button, so the reward button moves into its place instead of
    // leaving a gap.
    if (pointEvent) {
        setNodeVisible("node_ranking", false);
        const engine::Vec2 at = getNodePosition("node_ranking");
        setNodePosition("node_reward", at.x, at.y);
    }
    if (!event->getBonusEffect().empty()) {
        std::string text = event->getBonusEffect();
        // The stored text spells a line break as two characters, a backslash and an n. In a text
        // of A, backslash, n, B the pair is found at 1 and replaced by one character, and the
        // search goes on from 2.
        for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        setText("txt_effect", text);
    } else {
        setNodeVisible("node_effect", false);
    }
    return pointEvent;
}

void EventRankingTopBase::installEventButton() {
    ConfigEvent* event = ConfigEvent::getInstance();
    auto* button = getObjectAs<PartsBase>("ccb_eventBtn");
    if (!button) return;
    // The icon needs both a known event and an area group. The callback below is set regardless,
    // since onEventButton checks the event again when pressed.
    if (MPlanEventDao::isById(event->getEventId()) && areaGroupOf(event->getEventId()))
        showAreaStartIcon(startIconOf(*button));
    button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { onEventButton(); });
}

void EventRankingTopBase::onEventButton() {
    ConfigEvent* event = ConfigEvent::getInstance();
    // The id is checked before selectById, so the row is read just for an event the table knows.
    // The sound follows the check and stays out when nothing will start.
    if (getIsMovePage() || !MPlanEventDao::isById(event->getEventId())) return;
    const MPlanEvent& row = MPlanEventDao::selectById(event->getEventId());
    sound("11001");
    // The area group may be null here, so startTarget has to cope with an event that has none.
    startAt(startTarget(row, areaGroupOf(event->getEventId())));
}

// The flag blocks further presses while the caption slides out; the scene must be stored before
// hideCaption, whose end reads it.
void EventRankingTopBase::leaveFor(int sceneType) {
    setIsMovePage(true);
    _pendingSceneType = sceneType;
    hideCaption();
}

void EventRankingTopBase::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return;
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    sound("11001");
    const std::string name = button->getName();
    // The derived top goes first and can therefore also take over a name handled below.
    if (namedButton(name)) return;
    if (name == "btn_ranking") {
        leaveFor(SCENE_EVENT_RANKING);
    } else if (name == "btn_reward") {
        leaveFor(SCENE_EVENT_COMMUNITY_REWARD);
    } else if (name == "btn_rule") {
        // A notice that is still open or on its way in or out is left alone; it opens again once
        // it has closed.
        if (!_noticePopup || _noticePopup->getPopupStatus() == InformationPopup::CLOSED)
            dispEventDetailPopup();
    } else if (name == "btn_gacha") {
        // Both values are set on the shared gacha config before leaving, because the gacha scene
        // is built later, after the caption has gone.
        ConfigGacha::getInstance()->setGachaMode(GachaKinds::GACHA_MODE_PRINCE);
        ConfigGacha::getInstance()->setReturnGachaId(0);
        leaveFor(SCENE_GACHA_TOP);
    }
}

// The popup is made at the first use and then kept as a child. Closing merely hides it, which is
// why it is made visible again before it opens. If creation fails, the member stays null and the
// next press tries again.
void EventRankingTopBase::dispEventDetailPopup() {
    if (!_noticePopup) {
        _noticePopup = InformationPopup::createFromFile();
        if (!_noticePopup) return;
        _noticePopup->setDelegate(this);
        _noticePopup->setName("InformationPopup");
        _noticePopup->setCallbackOnClosed([this] { _noticePopup->setVisible(false); });
        addChild(_noticePopup, InformationPopup::getDefaultZOrder());
    }
    _noticePopup->showInformationDetail(ConfigEvent::getInstance()->getinformationId(), false, false, false);
    _noticePopup->setVisible(true);
    _noticePopup->openPopup();
}

// Shows one entry a call and moves the index on, so a caller can walk the list by calling again
// from onCenter until it gets false. onCenter must hold a function, since calling an empty one
// throws.
bool EventRankingTopBase::showGuildRewardPopup(const char* subTitle, std::function<void()> onCenter) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const engine::ValueVector& list = event->getGuildPointRewardList();
    // The popup is attached to the parent, not to this layer, so without a parent there is nowhere
    // to show it.
    if (_guildRewardIndex < 0 || static_cast<std::size_t>(_guildRewardIndex) >= list.size() || !getParent())
        return false;
    const engine::Value& value = list[static_cast<std::size_t>(_guildRewardIndex++)];
    const engine::ValueMap entry =
        value.getType() == engine::Value::Type::MAP ? value.asValueMap() : engine::ValueMap();
    // The index has already moved on, so equality with the size means this is the last entry. Of
    // three entries, the third call makes it 3 and may use the full form with the next reward, if
    // the event says there is one.
    const bool full = static_cast<std::size_t>(_guildRewardIndex) == list.size() &&
                      R::getDataInt(event->getNextGuildPointRewardDto(), "isExistNextPointReward") != 0;
    EventRewardPopup* popup = EventRewardPopup::createFromFile(full);
    if (!popup) return false;
    popup->setDispData(entry);
    if (full) popup->setDispDataNextReward(event->getNextGuildPointRewardDto());
    popup->setName(kRewardPopupName);
    popup->setSubTitle(lang(subTitle));
    popup->setCallbackOnCenter([onCenter](ScoreModePopup*) { onCenter(); });
    getParent()->addChild(popup, kPopupZOrder);
    return true;
}

// Once the screen has been handed over, back neither sounds nor changes the stored scene.
void EventRankingTopBase::pressedBack(Caption*) {
    if (isHandedOver()) return;
    sound("11002");
    _pendingSceneType = SCENE_TOP_PAGE;
    hideCaption();
}

void EventRankingTopBase::notifyCaptionEndComplete(Caption*) {
    // The gacha needs a parameter telling it where its own back button leads, so it does not take
    // the common path.
    if (_pendingSceneType == SCENE_GACHA_TOP) {
        auto* parameter = new GachaLayerParameter();
        parameter->backSceneType = SCENE_EVENT_TOP;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, parameter));
        return;
    }
    changeToPendingScene();
}
