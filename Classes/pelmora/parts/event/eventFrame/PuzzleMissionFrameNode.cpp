/*
 * Shows the event coin and the state of the current puzzle still, both taken from ConfigEvent's
 * reply data. dispData fills the coin part first, resets the shared icon nodes, and then follows
 * one of two reply entries: the selected mission, or else the flag for all missions cleared.
 * Visibility is set to fixed values and nothing is moved, so repeated calls do not add up.
 */
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCard = 1;
constexpr int kStamina = 7;
constexpr int kMemoryPiece = 16;

} // namespace

PuzzleMissionFrameNode* PuzzleMissionFrameNode::createNode() {
    auto* frame = dynamic_cast<PuzzleMissionFrameNode*>(PartsBase::loadUI(kLayout));
    if (!frame)
        engine::log(engine::LogLevel::Error, "PuzzleMissionFrameNode: %s does not load as a frame", kLayout);
    return frame;
}

engine::SEL_CCControlHandler PuzzleMissionFrameNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PuzzleMissionFrameNode> kButtons[] = {
        {"onClickedExchangeButton", &PuzzleMissionFrameNode::onClickedExchangeButton},
        {"onClickedRewardListButton", &PuzzleMissionFrameNode::onClickedRewardListButton},
    };
    // Handlers are members of this class, so any other target is turned away.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PuzzleMissionFrameNode::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    const engine::ValueVector& items = event->getUserItemList();
    // A reply without the coin entry shows no coins and the empty item's icon.
    const engine::ValueMap none;
    // Only the first entry counts as the coin. An entry that is not a map falls back to the empty
    // map as well, but without the warning, which covers just the empty list.
    const engine::ValueMap& coin = !items.empty() && items.front().getType() == engine::Value::Type::MAP
                                       ? items.front().asValueMap()
                                       : none;
    if (items.empty())
        engine::log(engine::LogLevel::Warn, "PuzzleMissionFrameNode: no event coin in the reply");
    setText("txt_event_coin_count", longToStringWithComma(getDataLL(coin, "count"), false));
    setImg("ico_gacha_coin",
           PelmoraResourceUtil::getJewelImagePath(MItemCustomDao::selectValidById(getDataLL(coin, "itemId")),
                                                  PelmoraResourceUtil::JEWEL_IMAGE_SMALL));

    // Undoes what the cleared branch below may have set on an earlier call. If the reply has
    // neither entry, these defaults stand and the question mark and reward images keep their
    // state.
    setNodeVisible("complete", false);
    setNodeVisible("icon_bg_color", true);
    setNodeVisible("icon_frame_exchange", true);

    const engine::ValueMap& still = event->getPuzzleEventStillStatusDto();
    auto selected = still.find("selectedMissionStatusDto");
    if (selected != still.end()) {
        const engine::ValueMap empty;
        // The key alone selects this branch; a value that is not a map is read as an empty
        // mission.
        const engine::ValueMap& mission =
            selected->second.getType() == engine::Value::Type::MAP ? selected->second.asValueMap() : empty;
        const int type = getDataInt(mission, "objectType");
        const long long id = getDataLL(mission, "objectId");
        // Type 7 has one fixed picture, so its id is ignored; other types find theirs by type and
        // id.
        const std::string image =
            type == kStamina ? "images/ui/ite_94000033.png"
                             : PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id);
        setNodeVisible("img_hatena", false);
        // Cards and those memory pieces that isPiece accepts use img_prince, and the rest use
        // img_item. The path above does not depend on this choice.
        const bool prince =
            type == kCard || (type == kMemoryPiece && MemopiLogic::isPiece(MMemoryPieceDao::selectById(id)));
        setNodeVisible("img_prince", prince);
        setNodeVisible("img_item", !prince);
        setImg(prince ? "img_prince" : "img_item", image);
        // A selected mission takes priority: allMissionClearFlg is not looked at once one is
        // present.
        return;
    }
    // Presence and value matter separately. With the key present, 1 shows the complete mark and
    // any other value the question mark; in both cases the reward images and their background are
    // hidden.
    if (still.count("allMissionClearFlg")) {
        const bool cleared = getDataInt(still, "allMissionClearFlg") == 1;
        setNodeVisible("img_hatena", !cleared);
        setNodeVisible("icon_frame_exchange", !cleared);
        setNodeVisible("complete", cleared);
        setNodeVisible("img_prince", false);
        setNodeVisible("img_item", false);
        setNodeVisible("icon_bg_color", false);
    }
}
