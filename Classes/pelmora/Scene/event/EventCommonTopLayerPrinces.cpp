// The princes of the event top, their voices and balloons, the escort state and its buttons,
// and the once-only notice.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kBalloonFont = "fonts/ModeMinAStd-B.ttf";
constexpr int kBalloonTag = 23;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Click handlers look the data up through this at the moment of the click, so they act on the
// escort state of that moment and not on the one when the button was set up.
const engine::ValueMap& escortMap() {
    return ConfigEvent::getInstance()->getEventEscortStatusDto();
}

// A card without a view option row for situation 4 gets a zero offset, so its balloon keeps the
// layout's place. isById is asked first so that selectById is used for a row known to exist.
engine::Vec2 balloonOffset(std::int64_t cardId) {
    const auto situation = static_cast<CardViewSituationType>(4);
    if (!MCardViewOptionDao::isById(cardId, situation)) return engine::Vec2(0, 0);
    const MCardViewOption& option = MCardViewOptionDao::selectById(cardId, situation);
    return engine::Vec2(static_cast<float>(option.positionOffsetX),
                        static_cast<float>(option.positionOffsetY));
}

} // namespace

// Keeps the balloons' layout positions. addPrince adds the card's offset to these homes and not to
// the current position, so placing a balloon again does not add the offset twice. It has to run
// before addPrince.
void EventCommonTopLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (engine::Node* first = getObject("node_balloon1")) _firstBalloonHome = first->getPosition();
    if (engine::Node* second = getObject("node_balloon2")) _secondBalloonHome = second->getPosition();
}

// Finds the escorted card and starts the music that goes with it. An event whose escortFlg is not
// 1 leaves at once, with the escort fields untouched and no music started here.
// initDisplayPrinceList reads _escortCardId, so this must come first.
void EventCommonTopLayer::initEscortInfo() {
    const MPlanEvent row = currentEvent();
    if (row.escortFlg != 1) return;
    const engine::ValueMap& escort = escortMap();
    _escortStatus = PartsBaseReader::getDataInt(escort, "escortStatus");
    if (_escortStatus == 0 || _escortStatus == 2) {
        for (const engine::Value& v : PartsBaseReader::getDataVec(escort, "escortPrinceStatusDtoList")) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& prince = v.asValueMap();
            const int status = PartsBaseReader::getDataInt(prince, "escortPrinceStatus");
            // The first prince with status 4 or 1 wins: for statuses 2, 1, 4 the second entry
            // gives the card. Without a match _escortCardId keeps the value it had.
            if (status == 4 || status == 1) {
                _escortCardId = PartsBaseReader::getDataLL(prince, "eventCardId");
                break;
            }
        }
    }
    PelmoraSoundManager* sounds = PelmoraSoundManager::getInstance();
    const std::string key = std::to_string(ConfigEvent::getInstance()->getEventId());
    if (_escortCardId <= 0) {
        sounds->playLimitedBGM("00002", key, true);
        return;
    }
    const std::string cue = MEventCardSceneConfigDao::selectById(_escortCardId).eventTopBgmId.str();
    // Three outcomes: a card without a cue gets the limited default tune, keyed by the event id; a
    // cue whose sound data exists is played; a cue whose data is absent falls back to the default
    // as ordinary background music.
    if (cue.empty())
        sounds->playLimitedBGM("00002", key, true);
    else if (sounds->isExistSoundData(cue))
        sounds->playBGM(cue.c_str(), true);
    else
        sounds->playBGM("00002", true);
}

// Decides who stands on the page, at most two cards. addPrince takes entry 0 as the first prince
// and entry 1 as the second, so the order of the list matters.
void EventCommonTopLayer::initDisplayPrinceList() {
    _displayList.clear();
    _displayList.reserve(16);
    if (_escortCardId > 0) {
        if (MEventCardDao::isById(_escortCardId))
            _displayList.push_back(MEventCardDao::selectById(_escortCardId));
        // An escort event ends here even if the card has no row. The list then stays empty and
        // addPrince places nobody, rather than showing princes other than the chosen one.
        return;
    }
    const std::int64_t eventId = ConfigEvent::getInstance()->getEventId();
    // Adds one card for each of the two sequence numbers, drawn at random among this event's
    // TopPrince cards with that number. A number without cards is skipped: if 3 has two cards and
    // 4 has none, the list gets one card and the page shows a single prince.
    auto pickPair = [this, eventId](int first, int second) {
        for (int seq : {first, second}) {
            std::vector<MEventCard> cards;
            for (auto [it, end] = MEventCardDao::selectAll(); it != end; ++it) {
                const MEventCard& card = it->second;
                if (card.planEventId == eventId && card.eventCardType == EventCardType::TopPrince &&
                    card.seqNo == seq)
                    cards.push_back(card);
            }
            if (cards.empty()) continue;
            std::shuffle(cards.begin(), cards.end(), engine::random::shared());
            _displayList.push_back(cards.front());
        }
    };
    if (_princeRandomDispFlg) pickPair(3, 4);
    // The pair 1 and 2 is the fallback. It is also used when the random display is on but neither
    // 3 nor 4 has a card; one card found for 3 or 4 is enough to prevent it.
    if (_displayList.empty()) pickPair(1, 2);
}

// Puts an empty label into the slot's text area and remembers it, so that onVoice can fill it
// later. If the area or the label is absent the slot's pointer is left as it was, and onVoice
// checks it for null.
void EventCommonTopLayer::placeBalloonText(int slot) {
    engine::Node* area = getObject(slot == 1 ? "node_char1" : "node_char2");
    if (!area) return;
    const engine::Size size = area->getContentSize();
    CharByCharLabel* label =
        CharByCharLabel::createWithSysData("", kBalloonFont, 10, engine::Color4B(64, 38, 0, 255), size,
                                           PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
                                           engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label) return;
    // The top left corner of the label is pinned to the top left of the area: in an area 120 high
    // it sits at (0, 120), and the text runs down from there.
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(engine::Vec2(0, size.height));
    area->addChild(label, 10, kBalloonTag);
    (slot == 1 ? _firstBalloonText : _secondBalloonText) = label;
}

// Called by the prince node with the voice it has chosen. Besides playing the voice and starting
// the text, it records for the slot whether there is sound and whether there is text; tapPrince
// reads both flags to decide about the balloon.
void EventCommonTopLayer::onVoice(int slot, std::int64_t voiceId) {
    const MVoice& voice = MVoiceDao::selectById(voiceId);
    PelmoraSoundManager* sounds = PelmoraSoundManager::getInstance();
    const bool playable = sounds->isExistSoundData(voice.voiceFileId);
    const bool hasText = !voice.voiceText.empty();
    (slot == 1 ? _firstVoicePlayable : _secondVoicePlayable) = playable;
    (slot == 1 ? _firstVoiceHasText : _secondVoiceHasText) = hasText;
    if (playable) sounds->playVOICE(voice.voiceFileId.c_str());
    CharByCharLabel* text = slot == 1 ? _firstBalloonText : _secondBalloonText;
    // A voice without text leaves the old string in the label. That does not show through a tap,
    // because tapPrince leaves the balloon's visibility to the text flag.
    if (text && hasText) {
        text->setString(voice.voiceText);
        text->start();
    }
}

// Builds the prince nodes from _displayList and sets the card ids, the single flag and the voice
// callbacks that the touch handling depends on. It needs the list and the balloon homes to be
// ready.
void EventCommonTopLayer::addPrince() {
    if (_displayList.empty()) return;
    _singlePrince = _displayList.size() == 1;
    const float width = getNodeContentSizeWidth("node_position_top");
    engine::Node* parent = getObject("node_prince");
    auto particle = [this](engine::Vec2 at) { showParticle(kParticle, at, nullptr); };

    _firstCardId = _displayList[0].cardId;
    const engine::Vec2 offset = balloonOffset(_firstCardId);
    if ((_firstPrince = EventTopPrinceNode::createNode())) {
        _firstPrince->createEmotionalPrince(_firstCardId);
        // A lone prince moves to a quarter of the top node's width and his balloon follows. With a
        // width of 640 and an offset of (10, -5), the prince stands at x 160 and the balloon at x
        // 170, 5 below its home height. With two princes the first keeps his node's own position.
        if (_singlePrince) {
            _firstPrince->setPositionX(width * 0.25f);
            setNodePosition("node_balloon1", width * 0.25f + offset.x, _firstBalloonHome.y + offset.y);
        } else {
            setNodePosition("node_balloon1", _firstBalloonHome.x + offset.x, _firstBalloonHome.y + offset.y);
        }
        _firstPrince->setCallbackOnPrinceClicked(particle);
        _firstPrince->setCallbackOnUpdateVoice([this](std::int64_t voice) { onVoice(1, voice); });
        // An escorted prince fades in, and onTouchBegan ignores taps on him until the fade has
        // finished. Other princes are visible at once.
        if (_escortCardId > 0)
            fadeInPrince();
        else
            _firstPrince->setNodePrinceVisible(true);
        if (parent) parent->addChild(_firstPrince);
        placeBalloonText(1);
    }

    if (_singlePrince || _displayList.size() < 2) return;
    _secondCardId = _displayList[1].cardId;
    _princeRandomDispFlg = true;
    const engine::Vec2 second = balloonOffset(_secondCardId);
    setNodePosition("node_balloon2", _secondBalloonHome.x + second.x, _secondBalloonHome.y + second.y);
    if ((_secondPrince = EventTopPrinceNode::createNode())) {
        _secondPrince->createEmotionalPrince(_secondCardId);
        _secondPrince->setPositionX(width * 0.5f);
        _secondPrince->setCallbackOnPrinceClicked(particle);
        _secondPrince->setCallbackOnUpdateVoice([this](std::int64_t voice) { onVoice(2, voice); });
        _secondPrince->setNodePrinceVisible(true);
        if (parent) parent->addChild(_secondPrince);
        placeBalloonText(2);
    }
}

void EventCommonTopLayer::fadeInPrince() {
    if (_firstPrince) _firstPrince->fadeInPrince(1.0f, 1.0f);
}

// Takes the area's position as the lower left corner of the rectangle, without regard to its
// anchor or to its parent. An area at (100, 50) of size 200 by 300 covers x 100 to 300 and y 50 to
// 350.
bool EventCommonTopLayer::hitPrince(engine::Node* area, const engine::Vec2& at) const {
    if (!area) return false;
    const engine::Rect rect(area->getPosition().x, area->getPosition().y, area->getContentSize().width,
                            area->getContentSize().height);
    return rect.containsPoint(at);
}

// One tap either silences the prince who is speaking or makes him speak, then switches between his
// balloon and node_param1. The tapped flags remember who was tapped last, and the references let
// the same code serve both slots.
void EventCommonTopLayer::tapPrince(int slot, int voiceKind, const engine::Vec2& location) {
    const bool playing = PelmoraSoundManager::getInstance()->isPlayingVOICE();
    const char* mine = slot == 1 ? "node_balloon1" : "node_balloon2";
    const char* other = slot == 1 ? "node_balloon2" : "node_balloon1";
    EventTopPrinceNode* prince = slot == 1 ? _firstPrince : _secondPrince;
    bool& tapped = slot == 1 ? _firstPrinceTapped : _secondPrinceTapped;
    bool& otherTapped = slot == 1 ? _secondPrinceTapped : _firstPrinceTapped;
    setNodeVisible(other, false);
    sound("11005");
    showParticle(kParticle, location, nullptr);
    // Stops when a voice is running and this prince was the last one tapped. If prince 1 is
    // speaking and prince 2 is tapped, prince 2 has no tapped flag yet, so he speaks instead; a
    // second tap on him while the voice runs stops it.
    const bool stop = _singlePrince ? playing && tapped : playing && !otherTapped && tapped;
    if (stop) {
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    } else {
        if (prince) prince->onPrinceClicked(voiceKind);
        // Hiding the balloon first makes the toggle below come out as shown, so a new voice opens
        // its balloon even if the previous one was still open.
        if (slot == 1 ? _firstVoicePlayable : _secondVoicePlayable) setNodeVisible(mine, false);
    }
    // The balloon and node_param1 take turns: where one becomes visible the other is hidden. After
    // a stop the balloon is normally open, so this closes it and brings node_param1 back. Without
    // text neither of the two changes here.
    if (slot == 1 ? _firstVoiceHasText : _secondVoiceHasText) {
        const bool shown = getNodeVisible(mine);
        setNodeVisible("node_param1", shown);
        setNodeVisible(mine, !shown);
    }
    tapped = true;
    // With two princes at most one flag stays set after a tap, which is what the stop test above
    // relies on.
    if (!_singlePrince) otherTapped = false;
}

// Every path returns true, so the touch is claimed even where no prince is hit. Princes react to
// taps only while the event status is 0.
bool EventCommonTopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (_eventStatus != 0 || !touch) return true;
    // One point for the hit and the particle: the page's coordinates, where the hit areas are
    // laid out; a y measured from the top would miss a prince away from the middle.
    const engine::Vec2 location = touch->getLocation();
    if (_singlePrince) {
        if (_escortCardId > 0 && _firstPrince && !_firstPrince->getFadeInFinishedFlg()) return true;
        if (!hitPrince(getObject("node_prince_effect_center"), location)) return true;
        // Status 2 gives voice kind 36, any other status with an escorted card gives 34, and a
        // page without an escort gives 32. playPrinceVoiceAtRandom uses the same three kinds.
        const int kind = _escortStatus == 2 ? 36 : _escortCardId > 0 ? 34 : 32;
        tapPrince(1, kind, location);
        return true;
    }
    // Where the two areas overlap the first prince gets the tap.
    if (hitPrince(getObject("node_prince_effect1"), location))
        tapPrince(1, 32, location);
    else if (hitPrince(getObject("node_prince_effect2"), location))
        tapPrince(2, 32, location);
    return true;
}

// Greets the player without a tap. It plays the sound directly and not through the prince node, so
// onVoice is not called from here and neither the balloons nor their flags change.
void EventCommonTopLayer::playPrinceVoiceAtRandom() {
    std::int64_t cardId = 0;
    int kind = 32;
    if (_escortCardId > 0) {
        if (!MEventCardDao::isById(_escortCardId)) return;
        cardId = MEventCardDao::selectById(_escortCardId).cardId;
        kind = _escortStatus == 2 ? 36 : 34;
    } else {
        // An even random number picks the first prince, an odd one the second; a single prince is
        // taken without a draw. The ids come from addPrince, and if they are still 0 the check
        // below ends the call.
        cardId = _singlePrince || engine::random::rand() % 2 == 0 ? _firstCardId : _secondCardId;
    }
    if (cardId <= 0) return;
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, static_cast<CardVoiceType>(kind));
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void EventCommonTopLayer::addSelectPartnerBtn() {
    showOnlyState("node_escort_select_partner");
    setNodeVisible("node_effect", false);
    if (PartsBase* button = eventButton())
        button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
            // Once a page change is under way further clicks are dropped, so the scene is not left
            // twice.
            if (getIsMovePage()) return;
            leaveFor(SCENE_PRINCE_PARTNER_SELECT);
        });
}

void EventCommonTopLayer::addPartnerBtn() {
    auto* part = getObjectAs<PartsBase>("btn_partner");
    if (!part) return;
    part->setVisible(true);
    part->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
        if (getIsMovePage()) return;
        sound("11001");
        const engine::ValueMap& quest = PartsBaseReader::getDataMap(escortMap(), "battleClearEscortQuest");
        // No uncleared quest in the escort data means the way to the partner selection is free.
        // Otherwise the player stays and a popup names the quest that has to be cleared.
        if (quest.empty()) {
            // The flag and the target scene are set before the caption is told to close, so both
            // are in place whenever its closing is reported.
            setIsMovePage(true);
            _pendingSceneType = SCENE_PRINCE_PARTNER_SELECT;
            hideCaption();
            return;
        }
        const std::int64_t questId = PartsBaseReader::getDataLL(quest, "questId");
        // An id without a master row has no name to show, so the click ends without a popup.
        if (!MQuestDao::isById(questId)) return;
        const std::string message = PelmoraFormat::format(
            CCINIParserManager::getInstance()->getCNLang("00403"), MQuestDao::selectById(questId).questName);
        viewSingleButtonPopup(message, CCINIParserManager::getInstance()->getCNLang("10001"),
                              engine::CallFunc::create([this] {
                                  sound("11002");
                                  hidePopup(false);
                              }),
                              "BattleNotClearedPopup");
    });
    engine::Node* child = part->getObject("node_child");
    engine::Node* button = part->getObject("btn_partner");
    // The parent test lets this method run again without moving the child a second time. Under the
    // button the child follows the button's own movement and scale.
    if (child && button && child->getParent() != button) {
        // Removing a node releases the parent's reference. Without this one the child could be
        // freed before addChild takes it over. Passing false for the cleanup keeps its running
        // actions.
        engine::RefPtr<engine::Node> keep(child);
        child->removeFromParentAndCleanup(false);
        child->setPosition(button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f);
        button->addChild(child);
    }
}

void EventCommonTopLayer::addGetPresentBtn() {
    showOnlyState("node_escort_present");
    setNodeVisible("node_effect", false);
    if (PartsBase* button = eventButton())
        button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
            if (getIsMovePage()) return;
            sound("11001");
            const MPlanEvent row = currentEvent();
            // A row with id 0 stands for no current event. Every id is checked before the move
            // flag is set, since a return after that would leave the page ignoring clicks on this
            // button.
            if (row.planEventId == 0 || row.escortCompAreaId <= 0 ||
                !MKeyquestDao::isById(row.escortCompAreaId))
                return;
            setIsMovePage(true);
            // The key quest travels to the quest list through the shared config, so it is written
            // before the page is left.
            ConfigQuest::getInstance()->keyquestId = row.escortCompAreaId;
            _pendingSceneType = SCENE_KEYQUEST_QUEST_LIST;
            hideCaption();
        });
    if (engine::Node* arrow = PartsBase::loadUI(kArrowLayout)) addChildObject("node_arrow", arrow);
}

void EventCommonTopLayer::showPrinceInfomationOnce() {
    if (_eventStatus != 0) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    // Read once into a local, so that the branches and the end of the method agree on it although
    // the stored flag is cleared there.
    const bool beforeStory = event->isPlayBeforeStory();
    const MPlanEvent row = currentEvent();
    if (beforeStory) {
        _noticeShown = true;
        dispEventDetailPopup(event->getinformationId());
    } else if (row.planEventBeforeStoryId != 0) {
        if (_noticeShown) dispEventDetailPopup(event->getinformationId());
    } else {
        PelmoraDataManager* options = PelmoraDataManager::getInstance();
        const long id = static_cast<long>(event->getEventId());
        _noticeShown = options->getEventShowNotifFlg(id);
        if (_noticeShown) {
            options->setEventShowNotifFlg(id, true);
            dispEventDetailPopup(event->getinformationId());
        }
    }
    // The greeting and the reward popup are held back when the notice has come up or the story has
    // just been played, so they do not compete with it.
    if (!beforeStory && !_noticeShown) {
        playPrinceVoiceAtRandom();
        showRewardPopup();
    }
    // The flag is used up here. Left set, the next visit would again count as a return from the
    // story.
    if (beforeStory) event->setPlayBeforeStory(false);
}
