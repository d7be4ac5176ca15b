/*
 * Fills one row of an exchange list and reports a tap on its button to the screen. setDispData
 * works in two halves: the first shows the entry's state (open, closed with conditions, or closed
 * until a date), the second shows price, picture and texts by object type and does not depend on
 * the state. The tap handler passes the cell itself to the callback and does no exchange of its
 * own.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

using gachaparts::lang;

GachaCellExchangeStory* GachaCellExchangeStory::create() {
    return engine::createAutoreleased<GachaCellExchangeStory>();
}

GachaCellExchangeStory::~GachaCellExchangeStory() = default;

void GachaCellExchangeStory::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // The button is off while the callback runs, so a further tap on it cannot start a second
    // exchange in the meantime.
    button->setEnabled(false);
    if (button->getName() == "btn_exchange" && _callbackOnExchange) _callbackOnExchange(this);
    button->setEnabled(true);
}

// The date is shown just when the entry's flag is 1; otherwise the node is hidden and its text is
// left alone.
void GachaCellExchangeStory::showEndDate(const engine::ValueMap& entry) {
    const bool shown = getDataInt(entry, "exchangeDateDispFlg") == 1;
    setNodeVisible("node_end_date", shown);
    if (shown)
        setText("txt_end_date", PelmoraFormat::format(lang("01977"), getDataStr(entry, "exchangeEndDate")));
}

// An open entry shows the exchanges left. A closed one of type 15, or of type 1 whose card has
// enhanceType 0, lists the conditions that open it. The other closed entries show their next
// release date.
void GachaCellExchangeStory::setDispData(const engine::ValueMap& entry, bool open) {
    const int type = getDataInt(entry, "objectType");
    const long long id = getDataLL(entry, "objectId");
    // Looked up for every type, but read just where type is 1, since otherwise the id belongs to
    // another table.
    const MCard& card = MCardDao::selectById(id);
    if (open) {
        setNodeVisible("node_disable", false);
        const int limit = getDataInt(entry, "maxExchangeCount");
        // A limit of 0 or less counts as no limit, and the remaining count is hidden. With a limit
        // of 5 and 2 exchanges made, the text shows 3.
        if (limit > 0) {
            setNodeVisible("node_remain", true);
            setNodeVisible("effectLimit", true);
            // Both counts are the reply's: the difference is kept within the int range.
            setText("txt_remain",
                    PelmoraFormat::format(lang("01976"),
                                          saturate::sub(limit, getDataInt(entry, "userExchangeCount"))));
            setNodePositionY("txt_exchange", getNodePositionY("txt_exchange") - 5);
        } else {
            setNodeVisible("node_remain", false);
        }
        showEndDate(entry);
    } else if (type == 15 || (type == 1 && card.enhanceType == 0)) {
        std::string conditions;
        // The line break goes in front of every condition but the first. An element that is not a
        // map is skipped before this flag changes, so it leaves no blank line.
        bool first = true;
        for (const engine::Value& value : getDataVec(entry, "needClearList")) {
            if (value.getType() != engine::Value::Type::MAP) continue;
            if (!first) conditions += "\n";
            first = false;
            conditions += getDataStr(value.asValueMap(), "needClearQuestText");
        }
        setText("txt_condition", conditions);
        showEndDate(entry);
        setNodeVisible("node_remain", false);
    } else {
        setNodeVisible("node_disabled", true);
        // The release date is parsed and written again down to the minute, whereas the end date is
        // shown as it was delivered.
        setText(
            "txt_release_date",
            DateUtil::format("%Y-%m-%d %H:%M", DateUtil::timeValueOf(getDataStr(entry, "nextReleaseDate"))));
        setNodeVisible("node_end_date", false);
        setNodeVisible("node_remain", false);
    }

    const MItem& price = gachaparts::itemInPeriod(getDataLL(entry, "exchangeObjectId"));
    setText("txt_required_item_name", price.itemName);
    // size() counts bytes, not characters: 27 bytes are nine characters of three bytes each in
    // UTF-8. Longer names get the smaller font.
    if (price.itemName.size() > 27) setTextFontSize("txt_required_item_name", 9);
    setImg(std::string("img_required_item"), PelmoraResourceUtil::getGachaExchangeIconPath(price));
    setText("txt_required_cnt", PelmoraFormat::format(lang("01979"), getDataInt(entry, "objectCount")));

    // Type 26 is drawn by a nested clothes cell in place of the picture, so exactly one of the two
    // nodes is visible.
    if (type == 26) {
        setNodeVisible("img_item", false);
        setNodeVisible("hideout_cloth_item", true);
        if (auto* clothes = getObjectAs<HideoutClothesTableViewItem>("hideout_cloth_item"))
            clothes->setData(id, false);
    } else {
        setNodeVisible("img_item", true);
        setImg(std::string("img_item"),
               PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id));
        setNodeVisible("hideout_cloth_item", false);
    }
    setNodeVisible("imgLabStyle", type == 15);
    // Attribute and rarity come from the card row, which is valid for type 1 alone. The mask is
    // shared with type 15.
    if (type == 1) {
        setNodeVisible("img_attr", true);
        setNodeVisible("node_rare", true);
        setImg(std::string("img_attr"), PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        setNodeVisible("mask_node", true);
        setRarity(card.rare);
    } else {
        setNodeVisible("img_attr", false);
        setNodeVisible("node_rare", false);
        setNodeVisible("mask_node", type == 15);
    }
    const std::string count = PelmoraResourceUtil::createItemCountAndUnitString(
        static_cast<GameObjectType>(type), getDataLL(entry, "rewardCount"), id, false);
    // Types 2 and 1 put the count behind the name in the title, and type 26 shows its name without
    // a count. The remaining types write the count to "txt_num" and leave title and detail
    // untouched.
    if (type == 2) {
        const MItem& item = gachaparts::itemInPeriod(id);
        setText("txt_detail", item.itemText);
        setText("txt_title", PelmoraFormat::format("%s：%s", item.itemName, count));
    } else if (type == 26) {
        const MHideoutClothesGroup& group = MHideoutClothesGroupDao::selectById(id);
        setText("txt_detail", group.clothesText);
        setText("txt_title", group.displayClothesName);
    } else if (type == 1) {
        setText("txt_detail", card.backgroundStory);
        setText("txt_title", PelmoraFormat::format("%s：%s", card.name, count));
    } else {
        setText("txt_num", count);
    }
}
