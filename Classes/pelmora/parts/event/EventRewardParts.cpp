/*
 * Turns reward data into texts and pictures for the reward row, the ranking-top icon, the reward
 * popups and the head row of the lists. The data comes as value maps or a dto, or is read from
 * ConfigEvent at the moment of display. The object type steers the display: a card goes to the
 * prince face through showCard, while other types mostly end in an item picture. Nodes are found
 * by name, so a layout must be loaded before its data is set.
 */
#include "Classes/pelmora/parts/event/EventRewardParts.h"

#include <optional>
#include <string>

#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MItemCustomDao.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Compared both with the "objectType" number of the maps and with GameObjectType cast to int, so
// these values have to agree with that enum.
constexpr int kCard = 1;
constexpr int kItem = 2;
constexpr int kMemoryPiece = 16;
constexpr int kStory = 14;

using cnlang::lang;

std::string comma(long long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

// The voice actor of a card: the first casting row in key order that names it; none
// without such a row.
std::optional<std::string> cvNameOf(std::int64_t cardId) {
    // Walks the casting table from the start on each call, so the cost grows with the table. The
    // name is returned as a string of its own.
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return std::string(MCvDao::selectById(it->second.cvId).cvName);
    return std::nullopt;
}

// Shows the card in its plain state: the two false flags and the 0 stand where the ranking row
// passes limit break, love and dearness level. Visibility is not touched, so callers must show or
// hide "ccb_prince" themselves.
void showCard(PartsBase& part, std::int64_t cardId) {
    if (auto* face = dynamic_cast<PrinceFace*>(part.getObject("ccb_prince"))) {
        face->setDispData(cardId, false, false, 0, true);
        face->setInfoButtonVisible(false);
    }
}

} // namespace

EventRewardItem* EventRewardItem::createFromFile() {
    auto* item = dynamic_cast<EventRewardItem*>(PartsBase::loadUI("ccbi/parts/event/EventRewardItem"));
    if (!item) engine::log(engine::LogLevel::Error, "EventRewardItem: its layout does not load");
    return item;
}

void EventRewardItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    const std::string& name = button->getName();
    if (name == "btn_heart" && _onHeart) _onHeart(this);
    if (name == "btn_score" && _onScore) _onScore(this);
}

// Common start of both setDispData overloads. It undoes what an earlier fill left behind: title
// and voice actor are emptied and both pictures are shown again, after which the card path hides
// the item image and the item paths hide the prince.
void EventRewardItem::resetTexts(const std::string& rewardText, bool isGot) {
    setText("txt_content", "");
    setText("txt_title", "");
    setText("txt_cv", "");
    setNodeVisible("node_get", isGot);
    setText("txt_content", rewardText);
    setNodeVisible("ccb_prince", true);
    setNodeVisible("img_item", true);
}

// Hides only the item image; the prince is visible because resetTexts ran before. Calling this
// without that reset could leave the face hidden.
void EventRewardItem::showPrince(std::int64_t cardId) {
    setNodeVisible("img_item", false);
    showCard(*this, cardId);
}

// Texts named by id come from the language file: formatted through PelmoraFormat, so a text
// that asks for other arguments than given shows as it is.
void EventRewardItem::setDispData(const engine::ValueMap& map, const std::string& rewardText, bool isGot) {
    _valueMap = map;
    resetTexts(rewardText, isGot);
    const int type = getDataInt(map, "objectType");
    const long long id = getDataLL(map, "objectId");
    const long long amount = getDataLL(map, "maxAmount");
    // Shared ending of the cases that are not cards: swaps the prince for an item picture and
    // writes name and count. It captures by reference and is used only within this call.
    auto other = [&](const char* image, const std::string& name, const std::string& count) {
        setNodeVisible("ccb_prince", false);
        setImg("img_item", image);
        setText("txt_content1", name);
        setText("txt_content2", count);
    };
    switch (type) {
    case kCard: {
        showPrince(id);
        const MCard& card = MCardDao::selectById(id);
        setText("txt_content1", card.name);
        setText("txt_content2", PelmoraFormat::format(lang("01877"), amount));
        // Title and voice actor appear only when the caller gave no reward text; otherwise both
        // stay empty from resetTexts.
        if (rewardText.empty()) {
            setText("txt_title", card.shortDetail);
            setText("txt_cv", cvNameOf(getDataLL(map, "cardId")).value_or(""));
        }
        return;
    }
    case kItem: {
        const MItem& item = MItemCustomDao::selectValidById(id);
        // The joined path is a temporary string; its c_str() stays valid until this call of the
        // lambda has returned. Keeping the pointer in a variable for a later statement would leave
        // it dangling.
        other(resourcenames::join("images/ui/", item.itemImageId).c_str(), item.itemName,
              PelmoraFormat::format(lang(item.itemType != 0 ? "01879" : "01878"), amount));
        return;
    }
    case 3:
    // Both types share one picture and name. The amount goes in as a string already grouped by
    // comma(), so text 01881 has to ask for a string, unlike the texts that get the bare number.
    case 6:
        other("images/ui/ite_90000002.png", lang("01880"),
              PelmoraFormat::format(lang("01881"), comma(amount)));
        return;
    case 5:
        // Text 01879 also serves items with a nonzero itemType, so both places must pass the
        // amount as the same long long.
        other("images/ui/ite_90000001.png", lang("01882"), PelmoraFormat::format(lang("01879"), amount));
        return;
    case 9:
        other("images/ui/ite_90000003.png", lang("01884"),
              PelmoraFormat::format(lang("01885"), comma(amount)));
        return;
    case kStory: {
        const MStory& story = MStoryDao::selectById(id);
        // Title and subtitle are joined with nothing between them, and the count line is emptied.
        other("images/ui/ite_140000001.png", story.storyTitle + story.storySubtitle, "");
        return;
    }
    default:
        return;
    }
}

// Takes name, count and picture from PelmoraResourceUtil, so the card is the only type told apart
// here. The dto is not stored: getValueMap still returns whatever map was set before.
void EventRewardItem::setDispData(const EventRewardItemDto& dto) {
    resetTexts(dto.rewardText, dto.isGot);
    const int type = static_cast<int>(dto.objectType);
    setText("txt_content1",
            PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), dto.objectId, false));
    setText("txt_content2", PelmoraResourceUtil::createItemCountAndUnitString(
                                static_cast<GameObjectType>(type), dto.count, dto.objectId, false));
    if (type == kCard) {
        showPrince(dto.objectId);
        if (dto.rewardText.empty()) {
            setText("txt_title", MCardDao::selectById(dto.objectId).shortDetail);
            // Without a casting row the text stays empty from resetTexts, so no bare "CV:" is
            // shown.
            if (const auto cv = cvNameOf(dto.objectId)) setText("txt_cv", "CV:" + *cv);
        }
        return;
    }
    setNodeVisible("ccb_prince", false);
    setImg("img_item",
           PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), dto.objectId));
}

// Exactly one of the two nodes is made visible on each call, so an icon can change from card to
// item and back without a reset.
void EventTopRewardItem::setDispData(const engine::ValueMap& map) {
    const int type = getDataInt(map, "objectType");
    const long long id = getDataLL(map, "objectId");
    setNodeVisible("img_item", type != kCard);
    setNodeVisible("ccb_prince", type == kCard);
    if (type == kCard)
        showCard(*this, id);
    else
        setImg("img_item1", ConfigEvent::getImageName(static_cast<GameObjectType>(type), id));
}

EventRewardPopup* EventRewardPopup::createFromFile(bool withNextReward) {
    // The layout is fixed at creation: only the long one is meant for a following
    // setDispDataNextReward.
    const char* path = withNextReward ? kLayout : kShortLayout;
    auto* popup = dynamic_cast<EventRewardPopup*>(PartsBase::loadUI(path));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "EventRewardPopup: %s does not load as the popup", path);
        return nullptr;
    }
    popup->setName(nameOf("EventRewardPopup"));
    return popup;
}

void EventRewardPopup::setDispData(const engine::ValueMap& map) {
    setText("txt_title", PelmoraFormat::format(lang("01889"), comma(getDataLL(map, "rewardEventPoint"))));
    const engine::ValueVector& rewards = getDataVec(map, "pointRewardResultDtoList");
    // Only the first reward of the list is shown. With an empty list, or a first entry that is not
    // a map, the popup keeps just its title; the type test has to come before asValueMap.
    if (rewards.empty() || rewards.front().getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& reward = rewards.front().asValueMap();
    const int type = getDataInt(reward, "objectType");
    const long long id = getDataLL(reward, "objectId");
    const auto objectType = static_cast<GameObjectType>(type);
    setText("txt_num1", ConfigEvent::getItemName(objectType, static_cast<long>(getDataLL(reward, "count")),
                                                 static_cast<long>(id)));
    auto* prince = getObjectAs<PrinceFace>("ccb_prince");
    auto* memopi = getObjectAs<MemopiFace>("ccb_memopi");
    // One of three displays is chosen. For type 16 the item image and the prince are hidden and
    // the memopi face is shown; for type 1 only the prince; for type 2 only the image. Either face
    // may be missing from the layout, hence the null checks.
    setNodeVisible("img_item1", type != kCard && type != kMemoryPiece);
    if (prince) prince->setVisible(type == kCard);
    if (memopi) memopi->setVisible(type == kMemoryPiece);
    if (type == kCard) {
        showCard(*this, id);
    } else if (type == kMemoryPiece) {
        if (memopi) {
            memopi->setDispData(id, false);
            memopi->setGradationVisible(false);
            memopi->setInfoButtonVisible(false);
        }
    } else {
        setImg("img_item1", ConfigEvent::getImageName(objectType, id));
    }
}

void EventRewardPopup::setDispDataNextReward(const engine::ValueMap& nextMap) {
    // An empty map leaves the texts of the next reward as they were.
    if (nextMap.empty()) return;
    setText("txt_point", comma(getDataLL(nextMap, "needItemCountForNextReward")) + "pt");
    const int type = getDataInt(nextMap, "objectType");
    setText("txt_num2", ConfigEvent::getItemName(static_cast<GameObjectType>(type),
                                                 static_cast<long>(getDataLL(nextMap, "count")),
                                                 static_cast<long>(getDataLL(nextMap, "objectId"))));
    if (type == kStory) setText("txt_end", lang("01890"));
}

void EventRewardPopup::setSubTitle(const std::string& text) {
    if (!getObject("txt_sub_title")) return;
    setText("txt_sub_title", text);
    // Measured after the text is set, because the two ornaments are placed by the width of the new
    // text. They sit 10 units off its edges, around x = 0: with a text 200 wide and sprites 40
    // wide, the left goes to -(100 + 10 + 20) = -130 and the right to 130.
    const float w = getNodeContentSizeWidth("txt_sub_title");
    if (auto* left = getObjectAs<engine::Sprite>("img_left"))
        left->setPositionX(-(w * 0.5f + 10 + left->getContentSize().width * 0.5f));
    if (auto* right = getObjectAs<engine::Sprite>("img_right"))
        right->setPositionX(w * 0.5f + 10 + right->getContentSize().width * 0.5f);
}

void EventNextRewardPopup::setDispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    // Checks for a next reward first, since the other fields matter only when there is one. The
    // guild text for a reward that needs no points takes just the number; the usual text takes the
    // item text as well.
    auto nextText = [](const engine::ValueMap& next, bool guild) {
        if (getDataInt(next, "isExistNextPointReward") == 0) return lang("01851");
        const long long need = getDataLL(next, "needItemCountForNextReward");
        if (guild && getDataBool(next, "isNonNeedPointReward"))
            return PelmoraFormat::format(lang("01853"), need);
        return PelmoraFormat::format(lang("01850"), need, getDataStr(next, "nextItemText"));
    };
    // A status other than 0 replaces the personal reward with a fixed text, and the next-reward
    // data is then not read at all.
    setText("txt_personal_reward",
            event->getEventStatus() != 0 ? lang("01852") : nextText(event->getNextPointRewardDto(), false));
    setNodeVisible("node_community_title", true);
    const bool guildRunning = event->getGuildEventStatus() == 0;
    if (event->getJoinGuildFlg()) {
        setNodeVisible("node_community_txt", true);
        setNodeVisible("node_community_btn", false);
        setText("txt_community_reward",
                guildRunning ? nextText(event->getNextGuildPointRewardDto(), true) : lang("01856"));
        return;
    }
    const bool open = ConfigMypage::getInstance()->isOpenFunction(FUNCTION_TYPE_COMMUNITY);
    // Without a guild the button appears only when the community function is open and the guild
    // event has status 0. If the function is open but the event is not running, text 01856 is
    // shown, as for a member; if the function is closed, text 01858.
    const bool showButton = open && guildRunning;
    setNodeVisible("node_community_txt", !showButton);
    setNodeVisible("node_community_btn", showButton);
    if (!showButton) setText("txt_community_reward", lang(open ? "01856" : "01858"));
}

void EventNextRewardPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button && (event == kTouchUpInside || event == kTouchUpOutside) && button->getName() == "btn_commu") {
        // Disabling the button at the first release keeps a second one from running the callback
        // again while the popup closes. The callback runs before close(), so it must not destroy
        // the popup.
        if (!button->isEnabled()) return;
        button->setEnabled(false);
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        if (callbackOnCommunityButton) callbackOnCommunityButton();
        close();
        return;
    }
    // Everything but a release on "btn_commu" is left to the base popup, including its own
    // buttons.
    ScoreModePopup::btnEvent(sender, event);
}

void EventRewardNextItem::dispData(bool guild) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const engine::ValueMap& next =
        guild ? event->getNextGuildPointRewardDto() : event->getNextPointRewardDto();
    // With no reward left, the parameter node gives way to "txt_title2" and nothing else is read
    // from the map.
    if (getDataInt(next, "isExistNextPointReward") == 0) {
        setNodeVisible("node_param", false);
        setNodeVisible("txt_title2", true);
        return;
    }
    const int type = getDataInt(next, "objectType");
    const long long id = getDataLL(next, "objectId");
    const std::string need = comma(getDataLL(next, "needItemCountForNextReward"));
    const auto objectType = static_cast<GameObjectType>(type);
    // The points are passed as a comma-grouped string here, while EventNextRewardPopup passes a
    // number, so the texts of the two are not interchangeable.
    if (guild && getDataInt(next, "isNonNeedPointReward") != 0)
        setText("txt_title", PelmoraFormat::format(lang("01886"), need));
    else
        setText("txt_title",
                PelmoraFormat::format(lang("01887"), need,
                                      ConfigEvent::getItemName(objectType,
                                                               static_cast<long>(getDataLL(next, "count")),
                                                               static_cast<long>(id))));
    setNodeVisible("img_item", type != kCard);
    setNodeVisible("ccb_prince", type == kCard);
    if (type == kCard)
        showCard(*this, id);
    else
        setImg("img_item", ConfigEvent::getImageName(objectType, id));
}
