// Reward objects: the object-type table of pictures, names, units and box pictures.
#include <set>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/constants/TreasureBoxImgType.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MemoryPieceKind.h"

namespace {
using cnlang::lang;
// The picture is named by the image id in the item's row, which need not equal the item id.
std::string itemPicture(std::int64_t id) {
    return resourcenames::join("images/ui/", MItemCustomDao::selectValidById(id).itemImageId);
}
} // namespace

bool PelmoraResourceUtil::isTicket(ItemType itemType) {
    // Built on the first call and kept. Numbers are compared instead of enumerators, so an item
    // type read from a table row can be tested after a simple cast.
    static const std::set<int> tickets = {0, 14, 16, 20, 22, 23, 25};
    return tickets.count(static_cast<int>(itemType)) > 0;
}
bool PelmoraResourceUtil::isCoin(ItemType itemType) {
    static const std::set<int> coins = {6};
    return coins.count(static_cast<int>(itemType)) > 0;
}

// Named enumerators and bare numbers share this switch, so adding a number that a named type
// already has fails to compile as a duplicate case. A type not listed gives an empty path.
std::string PelmoraResourceUtil::getObjectImagePath(GameObjectType type, std::int64_t id) {
    switch (static_cast<int>(type)) {
    case static_cast<int>(GameObjectType::Card):
        return getCardImagePath(id, CARD_IMAGE_SMALL);
    case static_cast<int>(GameObjectType::Item):
    // These three types carry an item id as well, so they use the item's own picture.
    case 19:
    case 20:
    case 27:
        return itemPicture(id);
    case 3:
    case 6:
        return "images/ui/ite_90000002.png";
    case 4:
        return "images/ui/ite_90000012.png";
    case 5:
        return "images/ui/ite_90000001.png";
    case 7:
        return "images/ui/ico_00126.png";
    case 8:
        return "images/ui/ite_90000005.png";
    case 9:
        return "images/ui/ite_90000003.png";
    case 10:
        return "images/ui/ite_94000024.png";
    case static_cast<int>(GameObjectType::PrinceStyle):
        return getCardImagePath(id, CARD_IMAGE_SMALL);
    case static_cast<int>(GameObjectType::MemoryPiece):
        return getMemopiImagePath(id, MEMOPI_IMAGE_SMALL);
    case static_cast<int>(GameObjectType::HideoutAction):
        return "images/ui/ite_140000005.png";
    case 22:
        return "images/ui/ite_90000011.png";
    case static_cast<int>(GameObjectType::HideoutClothesGroup):
        // The id selects a clothes group, and the picture is found through the image id in that
        // row.
        return getHideoutClothesImagePath(MHideoutClothesGroupDao::selectById(id).clothesImageId);
    case 28:
        return "images/ui/ite_91000090.png";
    case 999:
        return "images/ui/ite_90000001.png";
    default:
        return {};
    }
}

std::string PelmoraResourceUtil::getObjectTransparentImagePath(GameObjectType type, std::int64_t id) {
    std::string path = getObjectImagePath(type, id);
    // Only the types listed here get the variant. A type added to the picture switch keeps its
    // normal picture until it is added here too.
    static const std::set<int> withVariant = {2, 3, 5, 6, 7, 8, 9, 22, 27};
    if (path.empty() || !withVariant.count(static_cast<int>(type))) return path;
    std::string out;
    // Every dot is replaced, so the path may contain only the one before the extension. For type
    // 5, "images/ui/ite_90000001.png" becomes "images/ui/ite_90000001_2.png".
    for (char c : path)
        out += c == '.' ? std::string("_2.") : std::string(1, c);
    return out;
}

std::string PelmoraResourceUtil::getObjectName(GameObjectType type, std::int64_t id, bool summary) {
    switch (static_cast<int>(type)) {
    case static_cast<int>(GameObjectType::Card):
        return MCardDao::selectById(id).name;
    case static_cast<int>(GameObjectType::Item): {
        const MItem& item = MItemCustomDao::selectValidById(id);
        // The general name depends on the item type alone, so different items of one type can
        // share it.
        return summary ? getSummaryItemName(item) : item.itemName;
    }
    case 3:
    case 6:
        return lang("02620");
    case 4:
        return lang("01243");
    case 5:
        return lang("02622");
    case 7:
        return lang("02623");
    case 9:
        return lang("02621");
    case static_cast<int>(GameObjectType::PrinceStyle):
        // A style has no name of its own here: its row leads to the base card, and that card's
        // name is shown.
        return MCardDao::selectById(MPrinceStyleDao::selectById(id).baseCardId).name;
    case static_cast<int>(GameObjectType::MemoryPiece):
        return MMemoryPieceDao::selectById(id).name;
    // Item ids again, but the summary flag is ignored and the full name is returned.
    case 19:
    case 20:
    case 27:
        return MItemCustomDao::selectValidById(id).itemName;
    case static_cast<int>(GameObjectType::HideoutAction):
        return MHideoutActionDao::selectById(id).detail;
    case 22:
        return lang("02987");
    case static_cast<int>(GameObjectType::HideoutClothesGroup):
        return MHideoutClothesGroupDao::selectById(id).displayClothesName;
    case 28:
        return lang("10474");
    case 999:
        return lang("10327");
    // Type 10 ends up here with an empty name; createItemNameAndCountString finds its name among
    // the plan events instead.
    default:
        return {};
    }
}

std::string PelmoraResourceUtil::getObjectUnit(GameObjectType type, std::int64_t id, bool flag) {
    switch (static_cast<int>(type)) {
    case static_cast<int>(GameObjectType::Card):
    case static_cast<int>(GameObjectType::PrinceStyle):
        return lang("02624");
    case static_cast<int>(GameObjectType::Item): {
        // For items the unit follows the item type in the row, not the object type.
        const int itemType = MItemCustomDao::selectValidById(id).itemType;
        if (itemType == 12) return lang("02625");
        if (isTicket(ItemType(itemType)) || isCoin(ItemType(itemType)) || itemType == 108)
            return lang("02626");
        if (itemType == 13) return "pt";
        // An empty unit leaves the count standing alone in the combined text.
        if (itemType == 1001) return {};
        return lang("02627");
    }
    case 3:
    case 6:
        // This is the same text that getObjectName returns for these types, which is why
        // createItemNameAndCountString does not add the name again.
        return lang("02620");
    case 4:
        return {};
    case 9:
        return flag ? lang("02626") : lang("02621");
    case 10:
    case 22:
    case 28:
        return "pt";
    case static_cast<int>(GameObjectType::MemoryPiece):
        // One object type covers two sorts of row, so the row itself has to be read to choose the
        // unit.
        return memopikind::isPiece(MMemoryPieceDao::selectById(id)) ? lang("02633") : lang("02627");
    case static_cast<int>(GameObjectType::HideoutAction):
        return {};
    case 999:
        return lang("10304");
    default:
        // Unlike the picture and the name, an unlisted type still gets a unit, the same one as
        // ordinary items.
        return lang("02627");
    }
}

std::string PelmoraResourceUtil::getSummaryItemName(const MItem& item) {
    // Pairs of item type and text id. Each type appears once, so the order does not matter; a type
    // that is absent, such as 12, falls back to the item's own name.
    static const std::pair<int, const char*> kNames[] = {
        {0, "02636"}, {1, "02637"}, {2, "02638"},  {3, "02639"},  {4, "02640"},  {5, "02641"},  {6, "02642"},
        {7, "02643"}, {8, "02644"}, {10, "02645"}, {11, "02646"}, {15, "02647"}, {16, "02648"}, {25, "03079"},
    };
    for (auto [type, id] : kNames)
        if (type == item.itemType) return lang(id);
    return item.itemName;
}

std::string PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType type, std::int64_t count,
                                                              std::int64_t id, bool flag) {
    return PartsBaseReader::longToStringWithComma(count, false) + getObjectUnit(type, id, flag);
}

std::string PelmoraResourceUtil::createItemNameAndCountString(GameObjectType type, std::int64_t count,
                                                              std::int64_t id, const std::string& separator,
                                                              bool flag) {
    std::string countText = createItemCountAndUnitString(type, count, id, flag);
    const int kind = static_cast<int>(type);
    // The unit already says what is being counted, so the count text is returned without name or
    // separator.
    if (kind == 3 || kind == 6 || kind == 9) return countText;
    if (kind == 10) {
        std::string name;
        // The id is compared with a field of each row, so the whole table is walked until the
        // first match.
        auto [begin, end] = MPlanEventDao::selectAll();
        for (auto it = begin; it != end; ++it)
            if (it->second.planEventId == id) {
                name = it->second.halfName;
                break;
            }
        // Covers both an id with no matching event and an event whose short name is empty.
        if (name.empty()) name = lang("02618");
        // The template receives the name first and the bare count second. The unit in countText is
        // not used on this path, so any unit shown must come from the template.
        return PelmoraFormat::format(lang("02619"), name,
                                     PartsBaseReader::longToStringWithComma(count, false));
    }
    // Passing false asks for the full item name, not the general one.
    return getObjectName(type, id, false) + separator + countText;
}

namespace {
// The box picture's number, 0 to 3.
int boxNumber(int type, std::int64_t count, std::int64_t id) {
    switch (type) {
    case 1: {
        int rare = MCardDao::selectById(id).rare;
        // Rarity 5 and above gives box 3, 4 gives 2, 3 gives 1, and anything lower gives 0.
        return rare >= 5 ? 3 : rare == 4 ? 2 : rare == 3 ? 1 : 0;
    }
    case 5:
    case 19:
    case 20:
    case 22:
    case 999:
        return 1;
    case 15:
        return 3;
    case 3:
    case 6:
        // The step lies at 30000: a count of 29999 still gives box 0.
        return count > 29999 ? 1 : 0;
    case 2: {
        const MItem& item = MItemCustomDao::selectValidById(id);
        if (item.itemType == 0 || item.itemType == 3) return 1;
        // Only item type 15 goes on to the exchange table; the remaining item types take the plain
        // box.
        if (item.itemType != 15) return 0;
        auto [begin, end] = MExchangeItemDao::selectAll();
        for (auto it = begin; it != end; ++it)
            if (it->second.itemId == item.itemId) {
                int color = it->second.boxColor;
                // Colours count from 1 and boxes from 0, so colour 3 gives box 2. A colour outside
                // 1 to 4 gives box 0, and the first row for the item decides even if others
                // follow.
                return color >= 1 && color <= 4 ? color - 1 : 0;
            }
        return 0;
    }
    case 16: {
        // The id is checked before the row is read, so an unknown memory piece gets box 0.
        if (!MMemoryPieceDao::isById(id)) return 0;
        int rare = MMemoryPieceDao::selectById(id).rare;
        const auto& boxes = lookup::PelmoraResourceUtil::TREASURE_BOX_IMG_TYPE;
        const auto it = boxes.find(rare);
        // A rarity that the table does not list also falls back to box 0.
        return it == boxes.end() ? 0 : it->second;
    }
    default:
        return 0;
    }
}
} // namespace

TreasureBoxImgType PelmoraResourceUtil::getTreasureBoxImgType(GameObjectType type, std::int64_t count,
                                                              std::int64_t id) {
    // The number is cast straight to the enum, so the enum's values have to stay in step with the
    // box numbers returned above.
    return TreasureBoxImgType(boxNumber(static_cast<int>(type), count, id));
}
