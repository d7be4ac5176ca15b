/*
 * Fills the frame of the jewel-exchange event from the reply data held by ConfigEvent. dispData
 * hands one exchange item to both the icon and the text, then passes the player's jewels to the
 * row of slots. Layout members are reached by name, so the strings here have to match those in the
 * layout. Slot shifts add to the current positions and hidden slots are not shown again, which
 * ties each loaded frame to a single dispData call.
 */
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr int kCard = 1;
constexpr int kMemoryPiece = 16;

std::string slot(const char* format, int index) {
    return PelmoraFormat::format(format, index);
}

} // namespace

JewelEventFrameNode* JewelEventFrameNode::createNode() {
    // The cast gives null for a failed load and also for a layout whose root is another class;
    // both end in the log line.
    auto* frame = dynamic_cast<JewelEventFrameNode*>(PartsBase::loadUI(kLayout));
    if (!frame)
        engine::log(engine::LogLevel::Error, "JewelEventFrameNode: %s does not load as a frame", kLayout);
    return frame;
}

engine::SEL_CCControlHandler JewelEventFrameNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<JewelEventFrameNode> kButtons[] = {
        {"onClickedExchangeButton", &JewelEventFrameNode::onClickedExchangeButton},
        {"onClickedEventStoryButton", &JewelEventFrameNode::onClickedEventStoryButton},
    };
    // The table holds members of this class, so a control aimed at another target gets no handler
    // from here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void JewelEventFrameNode::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    setRewardIcon(event->getExchangeItemDto());
    setRewardText(event->getExchangeItemDto());
    setItemList(event->getUserItemList());
}

// A parcel image named in the reply wins over objectType and itemId. Of img_prince and img_item,
// one is shown and the other hidden, so a stale image cannot show through.
void JewelEventFrameNode::setRewardIcon(const engine::ValueMap& prize) {
    const std::string parcel = getDataStr(prize, "parcelImage");
    auto show = [this](bool prince) {
        setNodeVisible("img_prince", prince);
        setNodeVisible("img_item", !prince);
    };
    if (!parcel.empty()) {
        // A name from the reply: joined only when it stays under the folder.
        show(false);
        std::string path;
        if (SafePathJoin::join("images/ui/", parcel, path))
            setImg("img_item", path);
        else
            engine::log(engine::LogLevel::Error, "JewelEventFrameNode: parcel image %s refused",
                        parcel.c_str());
        // A refused name ends here too: img_item is visible but keeps the image it had.
        return;
    }
    const int type = getDataInt(prize, "objectType");
    const long long id = getDataLL(prize, "itemId");
    if (type == kCard) {
        show(true);
        setImg("img_prince", PelmoraResourceUtil::getCardImagePath(id, 1));
    } else if (type == kMemoryPiece) {
        // The path is the same either way; isPiece only decides which of the two nodes carries it.
        const bool piece = MemopiLogic::isPiece(MMemoryPieceDao::selectById(id));
        show(piece);
        setImg(piece ? "img_prince" : "img_item",
               PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kMemoryPiece), id));
    } else {
        show(false);
        setImg("img_item", ConfigEvent::getImageName(static_cast<GameObjectType>(type), id));
    }
}

// Type and id come from prize, while the flag and the reply's name are read from ConfigEvent, so
// prize has to be its current exchange item for them to agree.
void JewelEventFrameNode::setRewardText(const engine::ValueMap& prize) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const bool exchangeable = event->getHasExchangableItem();
    setNodeVisible("node_item_name", exchangeable);
    setNodeVisible("node_exchange_now", exchangeable);
    setNodeVisible("node_get_prince", !exchangeable);
    if (!exchangeable) return;
    std::string name = getDataStr(event->getExchangeItemDto(), "itemName");
    const int type = getDataInt(prize, "objectType");
    // These four types take the resource name even when the reply carries one.
    if (name.empty() || type == 3 || type == 5 || type == 6 || type == 9)
        name = PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type),
                                                  getDataLL(prize, "itemId"), false);
    setText("txt_item_name", name);
}

void JewelEventFrameNode::setItemList(const engine::ValueVector& jewels) {
    const int n = static_cast<int>(jewels.size());
    // With n = 3 this hides slots 4 and 3; with n of 5 or more it hides none.
    for (int i = kSlots - 1; i >= n && i >= 0; --i)
        setNodeVisible(slot("node_jewel%d", i), false);
    // The move is relative: a second run with three jewels would leave the slots at -16 instead of
    // -8.
    auto moveBy = [this](int index, float dx, float dy) {
        const std::string member = slot("node_jewel%d", index);
        if (!getObject(member.c_str())) return;
        setNodePosition(member, getNodePositionX(member) + dx, getNodePositionY(member) + dy);
    };
    if (n == 3) {
        for (int i = 0; i < 3; ++i)
            moveBy(i, 0, -8);
    } else if (n == 4) {
        // Slots 0 and 1 shift by the same amount and keep their distance; slot 2 alone changes its
        // y.
        moveBy(0, 32.5f, 0);
        moveBy(1, 32.5f, 0);
        moveBy(2, -97.5f, -16);
        moveBy(3, 65, 0);
    }
    for (int i = 0; i < n && i < kSlots; ++i) {
        // An entry that is not a map is skipped, and its slot keeps the image and text it had.
        if (jewels[static_cast<std::size_t>(i)].getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& jewel = jewels[static_cast<std::size_t>(i)].asValueMap();
        setImg(slot("img_jewel%d", i), PelmoraResourceUtil::getJewelImagePath(
                                           MItemCustomDao::selectValidById(getDataLL(jewel, "itemId")),
                                           PelmoraResourceUtil::JEWEL_IMAGE_SMALL));
        const int count = getDataInt(jewel, "count");
        // A count of 99999 prints in full; from 100000 on the text stays at the capped number plus
        // a "+".
        setText(slot("txt_jewel%d", i), count > 99999 ? longToStringWithComma(99999, false) + "+"
                                                      : longToStringWithComma(count, false));
    }
}
