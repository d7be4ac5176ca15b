/*
 * Fills a reward popup from either of two kinds of reward list. createPopup loads the layout,
 * whose named nodes are bound to fields through onAssignCCBMemberVariable. setItemList then goes
 * through fill, which hands each reward to an item node for its picture and to lineOf for its
 * text, and centres the icons. The rank is kept in its own field and drawn by resetMyRank, both
 * when it is set and when the popup enters. A field stays empty when the layout lacks its node, so
 * the code checks for null before use.
 */
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"

using engine::ValueMap;
using R = PartsBaseReader;

namespace {

using cnlang::lang;

// Each name here needs a branch in withField as well. A name listed only here would be claimed but
// never stored, and reportMissingMembers would count it as missing whatever the layout holds.
constexpr layoutmembers::Member kItemMembers[] = {
    LAYOUT_MEMBER("_itemSprite", engine::Sprite),
    LAYOUT_MEMBER("_attrSprite", engine::Sprite),
    LAYOUT_MEMBER("_rarityStars", PrinceRarityStars),
};
const layoutmembers::Contract kItemContract(UltimateSerialGotItemPopup::kSourcePath, kItemMembers, true);

// The layout numbers its reward nodes from 1 while the _itemNode array starts at 0; withField maps
// one to the other. A fourth node would need a row here and a larger kSlotCount.
constexpr layoutmembers::Member kPopupMembers[] = {
    LAYOUT_MEMBER("_itemNode1", UltimateSerialPopupItem),
    LAYOUT_MEMBER("_itemNode2", UltimateSerialPopupItem),
    LAYOUT_MEMBER("_itemNode3", UltimateSerialPopupItem),
    LAYOUT_MEMBER("_itemNames", engine::Label),
    LAYOUT_MEMBER("titleLabel2", engine::Label),
};
const layoutmembers::Contract kPopupContract(UltimateSerialGotItemPopup::kSourcePath, kPopupMembers, false);

// True only when the sprite took the new texture. A null sprite, an empty path or a picture that
// does not load changes nothing, so a caller can try a second path or keep the current picture.
bool setImage(engine::Sprite* sprite, const std::string& path) {
    if (!sprite || path.empty()) return false;
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    if (!texture) return false;
    sprite->setTexture(texture);
    return true;
}

// A name or unit: a fixed text, a language text, or none.
struct Word {
    // Null means no word, and str() turns it into an empty string; the {} entries in kNamings rely
    // on this default.
    const char* text = nullptr;
    // When true, text is a language id that str() looks up at each call. The table thus holds ids
    // only and reads no language text while statics are being set up.
    bool isLang = false;
    std::string str() const { return !text ? std::string() : isLang ? lang(text) : std::string(text); }
};
constexpr Word fixed(const char* t) {
    return {t, false};
}
constexpr Word text(const char* id) {
    return {id, true};
}
// One row per object type, with separate words for score and serial lists: type 7 has a fixed name
// in the first and language text 02475 in the second.
struct Naming {
    int objectType;
    Word scoreName, scoreUnit, serialName, serialUnit;
};
// Types 1 and 2 name themselves from their master rows; a serial item's unit is by item type.
const Naming kNamings[] = {
    {1, {}, fixed("人"), {}, text("02470")},
    {2, {}, {}, {}, {}},
    {3, {}, fixed("金币"), {}, text("02471")},
    {5, fixed("妖精石"), fixed("个"), text("02472"), text("02473")},
    {6, {}, fixed("金币"), {}, text("02471")},
    {7, fixed("晶球"), fixed("个"), text("02475"), text("02473")},
    {9, {}, fixed("友情币"), {}, text("02477")},
    {999, fixed("妖精石"), text("10310"), text("10308"), text("10309")},
};

} // namespace

// --- one reward ---

template <class Self, class F>
bool UltimateSerialPopupItem::withField(Self& self, std::string_view name, F&& f) {
    // The comma runs f on the field and then yields true. Self is deduced, so the binder gets
    // writable fields and the const reporter read-only ones from the same lookup.
    if (name == "_itemSprite") return f(self._itemSprite), true;
    if (name == "_attrSprite") return f(self._attrSprite), true;
    if (name == "_rarityStars") return f(self._rarityStars), true;
    return false;
}

bool UltimateSerialPopupItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // Only names assigned to this very node count, and a null name never reaches find.
    const layoutmembers::Member* member = target == this && name ? kItemContract.find(name) : nullptr;
    if (!member) return false;
    // The name is ours; a node of a wrong kind leaves the member empty (reported once read).
    withField(*this, member->name,
              [&](auto& field) { memberbinding::take(field, kItemContract, *member, node); });
    return true;
}

void UltimateSerialPopupItem::reportMissingMembers() const {
    kItemContract.reportMissing([this](const char* name) {
        bool held = false;
        withField(*this, name, [&](const auto& field) { held = field != nullptr; });
        return held;
    });
}
// Initialising this constant is what performs the registration; nothing here reads its value.
[[maybe_unused]] const bool kUltimateSerialPopupItemCheckRegistered =
    layoutmembers::registerOwnCheck<UltimateSerialPopupItem>();

void UltimateSerialPopupItem::show(int objectType, const ValueMap& master) {
    // Both are hidden first because one node can show several rewards in turn: a card's attribute
    // and stars would otherwise stay beside a later coin. Only type 1 shows them again.
    if (_attrSprite) _attrSprite->setVisible(false);
    if (_rarityStars) _rarityStars->setVisible(false);
    engine::Sprite* sprite = _itemSprite.get();
    switch (objectType) {
    case 1:
        // A card picture that does not load leaves the layout's.
        setImage(sprite, PelmoraResourceUtil::getCardImagePath(R::getDataLL(master, "cardId"), 1));
        if (_attrSprite) {
            setImage(_attrSprite.get(),
                     PelmoraResourceUtil::getCardAttrImagePath(R::getDataInt(master, "attr"), 1));
            _attrSprite->setVisible(true);
        }
        if (_rarityStars) {
            _rarityStars->setRarity(R::getDataInt(master, "rare"));
            _rarityStars->setVisible(true);
        }
        break;
    case 2:
        // The item's own picture is tried first, and the general one replaces it only when that
        // fails.
        if (!setImage(sprite, resourcenames::join("images/ui/", R::getDataStr(master, "itemImageId"))))
            setImage(sprite, "images/ui/ite_30000001.png");
        break;
    case 3:
    case 6:
        setImage(sprite, "images/ui/ite_90000002.png");
        break;
    case 5:
    case 999:
        setImage(sprite, "images/ui/ite_90000001.png");
        break;
    case 7:
        setImage(sprite, "images/ui/ico_00126.png");
        break;
    case 9:
        setImage(sprite, "images/ui/ite_90000005.png");
        break;
    default:
        break; // the layout's picture
    }
}

// --- the popup ---

UltimateSerialGotItemPopup* UltimateSerialGotItemPopup::createPopup() {
    // The cast gives null both when nothing was loaded and when the layout's root is another
    // class, so one check covers both.
    auto* popup = dynamic_cast<UltimateSerialGotItemPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "UltimateSerialGotItemPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

void UltimateSerialGotItemPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Draws a rank that was set before the popup entered. The field starts at 0, so without a call
    // to setRank_CN the title is hidden.
    resetMyRank();
}

template <class Self, class F>
bool UltimateSerialGotItemPopup::withField(Self& self, std::string_view name, F&& f) {
    if (name == "_itemNames") return f(self._itemNames), true;
    if (name == "titleLabel2") return f(self.titleLabel2), true;
    // Slot 0 answers to "_itemNode1" and slot 2 to "_itemNode3"; "_itemNode4" matches nothing and
    // gives false.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (name == "_itemNode" + std::to_string(slot + 1)) return f(self._itemNode[slot]), true;
    return false;
}

bool UltimateSerialGotItemPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // A listed name is claimed even if its node was of the wrong kind, so the base sees only names
    // that are not in kPopupMembers or are meant for another target.
    if (const layoutmembers::Member* member = target == this && name ? kPopupContract.find(name) : nullptr) {
        withField(*this, member->name,
                  [&](auto& field) { memberbinding::take(field, kPopupContract, *member, node); });
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void UltimateSerialGotItemPopup::reportMissingMembers() const {
    kPopupContract.reportMissing([this](const char* name) {
        bool held = false;
        withField(*this, name, [&](const auto& field) { held = field != nullptr; });
        return held;
    });
}
[[maybe_unused]] const bool kUltimateSerialGotItemPopupCheckRegistered =
    layoutmembers::registerOwnCheck<UltimateSerialGotItemPopup>();

engine::SEL_CCControlHandler UltimateSerialGotItemPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<UltimateSerialGotItemPopup> kButtons[] = {
        {"onClickedOkButton", &UltimateSerialGotItemPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void UltimateSerialGotItemPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Nothing here closes the popup; the callback receives it and decides.
    if (callbackOnOk) callbackOnOk(this);
}

// Takes the words from kNamings, then replaces the name for types 1 and 2 with the one in master.
// In a serial list, 1200 of type 3 has no name and reads "1,200" followed by text 02471. A type
// without a row gives the bare number.
std::string UltimateSerialGotItemPopup::lineOf(int objectType, int count, const ValueMap& master,
                                               bool serial) {
    std::string name;
    std::string unit;
    for (const Naming& n : kNamings) {
        // The loop runs on after a match, so types must stay unique in the table: a later
        // duplicate row would win.
        if (n.objectType != objectType) continue;
        name = (serial ? n.serialName : n.scoreName).str();
        unit = (serial ? n.serialUnit : n.scoreUnit).str();
    }
    if (objectType == 1) name = R::getDataStr(master, "name");
    if (objectType == 2) {
        name = R::getDataStr(master, "itemName");
        if (serial) {
            const int itemType = R::getDataInt(master, "itemType");
            // Item type 0 takes text 02478, types 1 to 3 take 02473, and another value, such as 4,
            // gets no unit.
            unit = itemType == 0 ? lang("02478") : itemType >= 1 && itemType <= 3 ? lang("02473") : "";
        }
    }
    return name + PartsBaseReader::longToStringWithComma(count, count < 0) + unit;
}

template <class Item> void UltimateSerialGotItemPopup::fill(const std::vector<Item>& items, bool serial) {
    if (items.empty()) {
        for (auto& node : _itemNode)
            if (node) node->setVisible(false);
        return;
    }
    // Rewards past the third get neither an icon nor a line.
    const int n = std::min<int>(slotCount, static_cast<int>(items.size()));
    std::string names;
    for (int i = 0; i < kSlotCount; ++i) {
        if (i < n) {
            if (_itemNode[i]) {
                _itemNode[i]->setItem(items[static_cast<std::size_t>(i)]);
                // A slot hidden by an earlier, shorter list would otherwise hide a reward.
                _itemNode[i]->setVisible(true);
            }
            // The line is added even when the slot's node is missing, so a lost icon does not drop
            // the reward from the text.
            const Item& item = items[static_cast<std::size_t>(i)];
            names += lineOf(item.objectType, item.count, item.master, serial);
        } else if (_itemNode[i]) {
            _itemNode[i]->setVisible(false);
        }
        // Breaks go only between lines: with n = 2, one follows the first line and none the
        // second.
        if (i + 1 < n) names += "\n";
    }
    if (_itemNames) _itemNames->setString(names);
    // The spacing is measured between the first two nodes; without both, the icons stay where they
    // are.
    if (!_itemNode[0] || !_itemNode[1]) return;
    // Centred on the parent's origin with the layout's spacing.
    const float spacing = _itemNode[1]->getPositionX() - _itemNode[0]->getPositionX();
    // With a spacing of 100, three rewards sit at -100, 0 and 100, two at -50 and 50, and one at
    // 0. Hidden slots are moved too, which keeps the gap between the first two nodes unchanged, so
    // a later call measures the same spacing.
    for (int i = 0; i < kSlotCount; ++i)
        if (_itemNode[i])
            _itemNode[i]->setPositionX(static_cast<float>(i) * spacing -
                                       spacing * static_cast<float>(n - 1) / 2);
}

void UltimateSerialGotItemPopup::setItemList(const std::vector<ConfigScoreUltimate::ItemInfo>& items) {
    fill(items, false);
}

void UltimateSerialGotItemPopup::setItemList(const std::vector<ConfigSerial::ItemInfo>& items) {
    fill(items, true);
}

void UltimateSerialGotItemPopup::setRank_CN(int r) {
    rank = r;
    resetMyRank();
}

// A rank below 1 means none and hides the title. Ranks 1 to 5000 are put into text 10312, while
// 5001 and up get text 10311 without the number. Showing the label again matters when a valid rank
// follows an earlier 0.
void UltimateSerialGotItemPopup::resetMyRank() {
    if (!titleLabel2) return;
    if (rank < 1) {
        titleLabel2->setVisible(false);
        return;
    }
    titleLabel2->setVisible(true);
    const std::string number = std::to_string(rank);
    titleLabel2->setString(rank > 5000
                               ? lang("10311")
                               : CCINIParserManager::getInstance()->getCNLang("10312", "1", number.c_str()));
}
