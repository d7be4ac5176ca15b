/*
 * Shows the state of a point event by reading ConfigEvent's reply maps and the current plan-event
 * row, then setting text, images, visibility and positions on named layout members. Two layouts
 * share this code, one for a whole event and one for an event in halves, and the base id of the
 * row decides between them. dispData runs the steps in a fixed order, because later steps shift
 * what earlier ones placed and the guild step needs the result of the reward step. Several shifts
 * are relative, so they add up if the steps run again on the same frame.
 */
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/event/MPlanGuildEventDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/eventFrame/EventFrameHalves.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/event/eventFrame/PointEventFrameNode";
constexpr const char* kSplitLayout = "ccbi/parts/event/eventFrame/PointEventFrameNode2";
constexpr int kObjectTypeCard = 1;
constexpr int kObjectTypeMemoryPiece = 16;

std::string comma(long long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

} // namespace

using eventframe::currentEvent;
using eventframe::siblingOf;

PointEventFrameNode* PointEventFrameNode::createNode() {
    // A base id other than 0 marks an event that runs in halves. dispPoints tests the same field,
    // so the member names it uses belong to the layout chosen here.
    const char* path = currentEvent().basePlanEventId != 0 ? kSplitLayout : kLayout;
    engine::Node* root = PartsBase::loadUI(path);
    auto* frame = dynamic_cast<PointEventFrameNode*>(root);
    if (!frame)
        engine::log(engine::LogLevel::Error, "PointEventFrameNode: %s does not load as a frame", path);
    return frame;
}

engine::SEL_CCControlHandler PointEventFrameNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<PointEventFrameNode> kButtons[] = {
        {"onClickedRewardListButton", &PointEventFrameNode::onClickedRewardListButton},
        {"onClickedStoryListButton", &PointEventFrameNode::onClickedStoryListButton},
        {"onClickedEventStoryButton", &PointEventFrameNode::onClickedEventStoryButton},
    };
    // Only controls targeting the frame itself are resolved; the table's entries are members of
    // this class.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PointEventFrameNode::onClickedRewardListButton(engine::Ref*, unsigned int) {
    if (rewardListCallback) rewardListCallback();
}

void PointEventFrameNode::onClickedStoryListButton(engine::Ref*, unsigned int) {
    if (storyListCallback) storyListCallback();
}

void PointEventFrameNode::onClickedEventStoryButton(engine::Ref*, unsigned int) {
    if (eventStoryCallback) eventStoryCallback();
}

// dispPoints goes first because it sets absolute positions that dispNextReward then shifts.
// dispLoop goes last: it adds its own offset to node_event_story, which shortenFrame may already
// have raised, and replaces only the text of _txtComplete, whose visibility dispNextReward has
// set.
void PointEventFrameNode::dispData() {
    dispPoints();
    const bool hasNextReward = dispNextReward();
    dispGuildPoints(hasNextReward);
    dispEventStory();
    dispLoop();
}

void PointEventFrameNode::dispPoints() {
    const MPlanEvent& event = currentEvent();
    const engine::ValueMap& next = ConfigEvent::getInstance()->getNextPointRewardDto();
    if (event.basePlanEventId == 0) {
        setText("txt_total_point", comma(getDataLL(next, "currentPoint")));
        // Without a guild event the frame loses its guild row, so these members get fixed places.
        // If a next reward exists, img_complete then moves on from -49 to -64 in dispNextReward.
        if (event.planGuildEventId == 0) {
            setNodePositionY("_txtComplete", -51);
            setNodePositionY("img_complete", -49);
            setNodePositionY("img_ribbon_down", -66);
            setNodePositionY("img_ribbon_up", 66);
        }
        return;
    }
    // Reached only with a base id other than 0, which siblingOf needs to tell the halves from
    // unrelated events. If the other half has no row, its name comes from the null row.
    const MPlanEvent& sibling = siblingOf(event);
    const std::string first = comma(getDataLL(next, "firstHalfPoint"));
    const std::string second = comma(getDataLL(next, "secondHalfPoint"));
    // The first half is the row whose own id equals the base. With base 10 and rows 10 and 11, row
    // 10 takes this branch; row 11 takes the other, where the sibling supplies the first name. The
    // points need no such swap, since the reply names them by half.
    if (event.planEventId == event.basePlanEventId) {
        DispUtils::PartsRunSequenceNamed(this, "");
        setText("firstHalfName", event.halfName);
        setText("secondHalfName", sibling.halfName);
        setText("txt_first_total_point", first);
        setText("txt_second_total_point", second);
        setNodeVisible("node_first_part", true);
    } else {
        setText("firstHalfName2", sibling.halfName);
        setText("secondHalfName2", event.halfName);
        setText("txt_first_total_point2", first);
        setText("txt_second_total_point2", second);
        setNodeVisible("node_second_part", true);
    }
}

// Returns whether a next reward exists, which dispGuildPoints uses to choose its rule. With none
// left, the icon, the needed points and the reward text are not filled, as node_reward_info hides
// them.
bool PointEventFrameNode::dispNextReward() {
    const engine::ValueMap& next = ConfigEvent::getInstance()->getNextPointRewardDto();
    if (getDataInt(next, "isExistNextPointReward") == 0) {
        setNodeVisible("txt_reward_comp", true);
        setNodeVisible("node_reward_info", false);
        setNodeVisible("_txtComplete", false);
        return false;
    }
    setNodeVisible("node_reward_info", true);
    setNodeVisible("txt_reward_comp", false);
    setNodeVisible("_txtComplete", true);
    if (getObject("img_complete")) setNodePositionY("img_complete", getNodePositionY("img_complete") - 15);
    setText("txt_needed_point", comma(getDataLL(next, "needItemCountForNextReward")));
    // Measured after the text is set, since the width follows the digits. A width of 40 puts the
    // two sides at -39 and 39, which leaves a gap of 19 beside the number.
    const float w = getNodeContentSizeWidth("txt_needed_point");
    setNodePositionX("node_point_left_side", -(w * 0.5f + 19));
    setNodePositionX("node_point_right_side", w * 0.5f + 19);
    // The label itself is needed to work out the line breaks, so a layout without it skips the
    // text.
    if (auto* label = getObjectAs<engine::Label>("txt_point_reward"))
        setText("txt_point_reward",
                TextLabelUtil::insertLinefeedOnWidth(getDataStr(next, "nextItemText"), label));
    const int type = getDataInt(next, "objectType");
    const long long id = getDataLL(next, "objectId");
    // Exactly one of the three icon nodes is visible for any type, and the chain below fills that
    // same node.
    setNodeVisible("img_prince", type == kObjectTypeCard);
    setNodeVisible("img_memopi", type == kObjectTypeMemoryPiece);
    setNodeVisible("img_item", type != kObjectTypeCard && type != kObjectTypeMemoryPiece);
    if (type == kObjectTypeCard)
        setImg("img_prince", PelmoraResourceUtil::getCardImagePath(id, 1));
    else if (type == kObjectTypeMemoryPiece)
        setImg("img_memopi",
               PelmoraResourceUtil::getMemopiImagePath(id, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    else
        setImg("img_item", ConfigEvent::getImageName(static_cast<GameObjectType>(type), id));
    return true;
}

// Either prints the guild's points or shortens the frame to close the gap of the unused row. While
// rewards remain, the plan-event row decides: a guild event or a split event prints the points.
void PointEventFrameNode::dispGuildPoints(bool hasNextReward) {
    ConfigEvent* state = ConfigEvent::getInstance();
    const MPlanEvent& event = currentEvent();
    const long long guildPoints = getDataLL(state->getNextGuildPointRewardDto(), "currentPoint");
    if (hasNextReward) {
        if (event.planGuildEventId != 0 || event.basePlanEventId != 0)
            setText("txt_community_total_point", comma(guildPoints));
        else
            shortenFrame();
        return;
    }
    // With all rewards received, the guild table decides instead, and a player outside a guild
    // sees 0. A split event with no guild row does neither: its text and its height stay as they
    // are.
    if (MPlanGuildEventDao::isById(state->getEventId()))
        setText("txt_community_total_point", state->getJoinGuildFlg() ? comma(guildPoints) : "0");
    else if (event.basePlanEventId == 0)
        shortenFrame();
}

// Takes 14 off the frame's height and moves the remaining groups by 5 to suit. The flag tells the
// owner about the new height through needToAddjustFrameHeight, which therefore has a meaningful
// answer only after dispData.
void PointEventFrameNode::shortenFrame() {
    frameHeightAdjusted = true;
    const engine::Size size = getNodeContentSize("img_frame");
    setScale9SpriteContentSize("img_frame", engine::Size(size.width, size.height - 14));
    setNodeVisible("node_community_point", false);
    for (const char* name : {"node_point_reward", "node_story", "node_event_story"})
        setNodePositionY(name, getNodePositionY(name) + 5);
    setNodePositionY("node_own_point", getNodePositionY("node_own_point") - 5);
}

void PointEventFrameNode::dispEventStory() {
    const engine::ValueMap& story = ConfigEvent::getInstance()->getEventStoryPointReward();
    if (getDataInt(story, "isStoryEvent") == 0) {
        setNodeVisible("node_story", false);
        setNodeVisible("node_event_story", true);
        return;
    }
    setNodeVisible("node_story", true);
    setNodeVisible("node_event_story", false);
    const int received = getDataInt(story, "receivedStoryRewardNum");
    const int total = getDataInt(story, "totalStoryRewardNum");
    // Equal counts mean complete, so 0 of 0 also shows the complete mark rather than "0/0".
    const bool complete = received == total;
    setNodeVisible("story_comp_node", complete);
    setNodeVisible("story_progress_node", !complete);
    if (!complete) {
        // Two ints of at most 11 characters each, the slash and the terminator need 24 bytes, so
        // 32 cannot truncate.
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", received, total);
        setText("txt_event_story_progress", text);
    }
}

void PointEventFrameNode::dispLoop() {
    const engine::ValueMap& next = ConfigEvent::getInstance()->getNextPointRewardDto();
    if (getDataInt(next, "baseRewardCompFlg") != 1) {
        setNodeVisible("nodeComp", false);
        return;
    }
    setNodeVisible("nodeComp", true);
    setNodePositionX("node_event_story", getNodePositionX("node_event_story") + 25);
    const int loop = getDataInt(next, "loopCount");
    CCINIParserManager* lang = CCINIParserManager::getInstance();
    // The first loop has a text of its own without a number. Later loops print one less than the
    // count, so a loopCount of 3 shows 2.
    setText("_txtComplete", loop == 1
                                ? lang->getCNLang("01898")
                                : PelmoraFormat::format(lang->getCNLang("01899"), saturate::sub(loop, 1)));
}
