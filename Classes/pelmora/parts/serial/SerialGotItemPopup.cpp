/*
 * Shows a list of received items, each as an icon and as a text line of name, count and unit.
 * createPopup loads the layout, the assign hooks fill the member pointers, and setItemList then
 * hands each slot its entry and builds the text. One table of object types supplies fixed names,
 * units and icons, while cards and items also draw on the entry's own master record. Layout nodes
 * may be absent, so their pointers are tested before use.
 */
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <map>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kItemFallbackImage = "images/ui/ite_30000001.png";

} // namespace

namespace {

constexpr int kCard = 1;
constexpr int kItem = 2;
constexpr int kOthers = 999;

std::string text(const char* id) {
    return *id ? CCINIParserManager::getInstance()->getCNLang(id) : std::string();
}

// The server may name any object type: the table is looked up by key, never indexed.
const std::map<int, SerialGotItemPopup::ObjectType>& objectTypes() {
    // Each row holds the key of the name in the entry's master record, the text id of a fixed
    // name, the text id of the unit and the icon path. The table is built on the first call and
    // lives on, so references to its rows stay valid.
    static const std::map<int, SerialGotItemPopup::ObjectType> table = {
        {kCard, {"name", "", "02470", ""}},
        {kItem, {"itemName", "", "", ""}},
        {3, {"", "", "02471", "images/ui/ite_90000002.png"}},
        {5, {"", "02472", "02473", "images/ui/ite_90000001.png"}},
        {6, {"", "", "02471", "images/ui/ite_90000002.png"}},
        {7, {"", "02475", "02473", "images/ui/ico_00126.png"}},
        {9, {"", "", "02477", "images/ui/ite_90000005.png"}},
        {kOthers, {"", "10308", "10309", "images/ui/ite_90000001.png"}},
    };
    return table;
}

} // namespace

const SerialGotItemPopup::ObjectType& SerialGotItemPopup::objectType(int type) {
    // An unknown type gets this shared entry, so callers need no test for a missing row. They read
    // the first character of its fields, so none of them may be a null pointer.
    static const ObjectType none;
    auto it = objectTypes().find(type);
    return it == objectTypes().end() ? none : it->second;
}

const char* SerialGotItemPopup::itemTypeUnit(int itemType) {
    if (itemType == 0) return "02478";
    if (itemType >= 1 && itemType <= 3) return "02473";
    return "";
}

std::string SerialGotItemPopup::countText(long long count) {
    const std::string digits = PartsBaseReader::longToStringWithComma(count, false);
    return count < 0 ? "-" + digits : digits;
}

std::string SerialGotItemPopup::lineOf(const ConfigSerial::ItemInfo& entry) {
    const ObjectType& type = objectType(entry.objectType);
    // A name from the master record goes before a fixed text. An entry of type 5 with count 12
    // reads: text 02472, 12, text 02473, with nothing put between them. For items the unit depends
    // on the master's itemType, not on the table.
    std::string name =
        *type.dataKey ? PartsBaseReader::getDataStr(entry.master, type.dataKey) : text(type.nameId);
    std::string unit = entry.objectType == kItem
                           ? text(itemTypeUnit(PartsBaseReader::getDataInt(entry.master, "itemType")))
                           : text(type.unitId);
    return name + countText(entry.count) + unit;
}

// SerialPopupItem

SerialPopupItem* SerialPopupItem::create() {
    return engine::createAutoreleased<SerialPopupItem>();
}

SerialPopupItem::~SerialPopupItem() {
    memberbinding::release(_itemSprite);
    memberbinding::release(_attrSprite);
    memberbinding::release(_rarityStars);
}

bool SerialPopupItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    // Each member bound here has its release in the destructor; a new one needs both.
    PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
    PELMORA_BIND_MEMBER("_attrSprite", _attrSprite)
    PELMORA_BIND_MEMBER("_rarityStars", _rarityStars)
    return false;
}

void SerialPopupItem::setItem(const ConfigSerial::ItemInfo& entry) {
    // Both start hidden, because the node may have shown a card before; only the card branch turns
    // them on again.
    if (_attrSprite) _attrSprite->setVisible(false);
    if (_rarityStars) _rarityStars->setVisible(false);
    if (!_itemSprite) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (entry.objectType == kCard) {
        const std::string path =
            PelmoraResourceUtil::getCardImagePath(PartsBaseReader::getDataLL(entry.master, "cardId"), 1);
        // If the image cannot be loaded, the sprite keeps the texture it has.
        if (engine::Texture2D* texture = cache->addImage(path)) _itemSprite->setTexture(texture);
        if (_attrSprite) {
            const std::string attr = PelmoraResourceUtil::getCardAttrImagePath(
                PartsBaseReader::getDataInt(entry.master, "attr"), 1);
            if (engine::Texture2D* texture = cache->addImage(attr)) _attrSprite->setTexture(texture);
            _attrSprite->setVisible(true);
        }
        if (_rarityStars) {
            _rarityStars->setRarity(PartsBaseReader::getDataInt(entry.master, "rare"));
            _rarityStars->setVisible(true);
        }
        return;
    }
    if (entry.objectType == kItem) {
        const std::string path =
            resourcenames::join("images/ui/", PartsBaseReader::getDataStr(entry.master, "itemImageId"));
        engine::Texture2D* texture = cache->addImage(path);
        // Only items have a fallback picture, used when the item's own image does not load.
        if (!texture) texture = cache->addImage(kItemFallbackImage);
        if (texture) _itemSprite->setTexture(texture);
        return;
    }
    const char* icon = SerialGotItemPopup::objectType(entry.objectType).icon;
    if (*icon)
        if (engine::Texture2D* texture = cache->addImage(icon)) _itemSprite->setTexture(texture);
}

// SerialGotItemPopup

SerialGotItemPopup* SerialGotItemPopup::createPopup() {
    // The cast gives null both when the layout cannot be loaded and when it holds another class,
    // so one test covers the two. Callers have to expect null.
    auto* popup = dynamic_cast<SerialGotItemPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "SerialGotItemPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

SerialGotItemPopup::~SerialGotItemPopup() {
    for (SerialPopupItem*& item : _itemNodes)
        memberbinding::release(item);
    memberbinding::release(_itemNames);
    memberbinding::release(titleLabel2);
}

bool SerialGotItemPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_itemNode1", _itemNodes[0])
        PELMORA_BIND_MEMBER("_itemNode2", _itemNodes[1])
        PELMORA_BIND_MEMBER("_itemNode3", _itemNodes[2])
        PELMORA_BIND_MEMBER("_itemNames", _itemNames)
        PELMORA_BIND_MEMBER("titleLabel2", titleLabel2)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SerialGotItemPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<SerialGotItemPopup> kButtons[] = {
        {"onClickedOkButton", &SerialGotItemPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void SerialGotItemPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // The popup does not close here; that is up to the callback, which gets the popup for it.
    if (_onOk) _onOk(this);
}

void SerialGotItemPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Hidden on each entry, so whoever wants it seen has to show it after this.
    if (titleLabel2) titleLabel2->setVisible(false);
}

void SerialGotItemPopup::setItemList(const std::vector<ConfigSerial::ItemInfo>& items) {
    if (items.empty()) {
        for (SerialPopupItem* item : _itemNodes)
            if (item) item->setVisible(false);
        return;
    }
    const int shown = std::min(_itemNodeCount, static_cast<int>(items.size()));
    std::string lines;
    // Runs over all slots, not just the shown ones, so that slots left from a longer list are
    // hidden.
    for (int i = 0; i < kItemNodeCount; ++i) {
        SerialPopupItem* item = _itemNodes[i];
        if (i >= shown) {
            if (item) item->setVisible(false);
            continue;
        }
        if (item) {
            item->setVisible(true);
            item->setItem(items[static_cast<std::size_t>(i)]);
        }
        // A shown entry gets its text line even where the layout has no node for the slot.
        lines += lineOf(items[static_cast<std::size_t>(i)]);
        if (i + 1 < shown) lines += "\n";
    }
    if (_itemNames) _itemNames->setString(lines);
    if (!_itemNodes[0] || !_itemNodes[1]) return;
    // The distance comes from the first two slots, and the shown ones are centred on x 0: with a
    // distance of 100, three stand at -100, 0 and 100, two at -50 and 50, one at 0. The shift is
    // the same for every slot, so the distance survives and a later call with another count still
    // works.
    const float spacing = _itemNodes[1]->getPositionX() - _itemNodes[0]->getPositionX();
    for (int i = 0; i < kItemNodeCount; ++i)
        if (_itemNodes[i])
            _itemNodes[i]->setPositionX(spacing * static_cast<float>(i) -
                                        spacing * 0.5f * static_cast<float>(shown - 1));
}
