/*
 * Fills the cells of limited shop items from a ShopLimitedItemInfo and composes the line that
 * tells how long or how often an item can be bought. A cell's setItemLabel stores the info, writes
 * the plain labels, hides the limit nodes and then has setViewBuyCondition go through the
 * conditions in type order. Each condition may extend or replace the shared buyConditionText or
 * bring a hidden node back, so hiding comes first and the order of conditions matters. The
 * beginner cell reuses the normal cell and then puts its remaining time in place of that line.
 */
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

// The objectType for which the normal cell switches to its card form, with card picture, frame and
// voice line.
constexpr int kPrinceStyle = 15;

std::string text(const char* key) {
    // A null or empty key gives an empty text without a lookup, so a cell's text table can leave
    // out a piece it does not need.
    return key && *key ? CCINIParserManager::getInstance()->getCNLang(key) : std::string();
}

// Gives null for a unit without an item row, so the caller must test the result before reading it.
const MShopItem* itemOf(int shopItemUnitId) {
    auto [it, end] = MShopItemDao::selectAll();
    for (; it != end; ++it)
        if (it->second.shopItemUnitId == shopItemUnitId) return &it->second;
    return nullptr;
}

// The part after the first "-", or nothing when there is none.
bool afterDash(const std::string& param, std::string& out) {
    // Later dashes stay in the result: "a-b-c" gives "b-c". A dash at the very end gives an empty
    // text and still returns true, and without a dash `out` is left untouched.
    const std::size_t dash = param.find('-');
    if (dash == std::string::npos) return false;
    out = param.substr(dash + 1);
    return true;
}

} // namespace

// ---- the condition line

std::string shopbuycondition::limitText(long long now, const std::string& minutes, const std::string& endDate,
                                        const ShopBuyConditionTexts& texts) {
    // The limit is counted from the coming midnight in the device's time zone, not from `now`
    // itself. Raising tm_mday past the end of a month is fine because mktime normalises it: 31
    // January becomes day 32, which is 1 February.
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // With -1 mktime works out itself whether daylight saving time applies at that midnight. The
    // flag taken from `now` could be wrong on the day the clocks change and move the result by an
    // hour.
    local.tm_isdst = -1;
    // The minutes are server text: read with their range report and kept within ten years, so
    // that neither the reading nor the seconds can pass 64 bits.
    constexpr long long kMaxMinutes = 10LL * 366 * 24 * 60;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would otherwise be taken for this one.
    errno = 0;
    // Text that does not begin with a number reads as 0, which makes the limit midnight itself.
    long long wait = std::strtoll(minutes.c_str(), nullptr, 10);
    if (errno == ERANGE) wait = wait < 0 ? -kMaxMinutes : kMaxMinutes;
    wait = std::clamp(wait, -kMaxMinutes, kMaxMinutes);
    // With "90" the limit is 5400 seconds after midnight, 01:30 on the next day; with "-60" it is
    // 23:00 today.
    const long long limit = saturate::add(static_cast<long long>(std::mktime(&local)), wait * 60);
    // An empty end date counts as earlier than any limit, so the end date (empty) is shown.
    if (endDate.empty() || limit > DateUtil::timeValueOfSeparateSlash(endDate))
        return text(texts.endDate) + endDate;
    // Reached when the end date is not earlier than the limit, so the earlier of the two is what
    // the player sees. When both are equal the limit is shown.
    return text(texts.limit) + DateUtil::format("%Y/%m/%d %H:%M:%S", limit);
}

// Applies one condition to the cell. The cases work on the same line of text: some add to it,
// others overwrite it, so the result depends on what ran before. A parameter that lacks its dash,
// like an unknown type, changes nothing.
template <class Item> void ShopBuyConditionParts<Item>::setBuyCondition(int type, const std::string& param) {
    const ShopBuyConditionTexts& texts = Item::kConditionTexts;
    std::string& line = item().buyConditionText;
    std::string part;
    switch (type) {
    case SHOP_CONDITION_TYPE_1:
        // The new piece goes in front of what the line already holds, while the next case adds its
        // piece at the end.
        line = param + text(texts.perLimit) + line;
        setNodeVisible("_buyLimitedNode", true);
        break;
    case SHOP_CONDITION_TYPE_2:
        if (!afterDash(param, part)) break;
        line += part;
        setNodeVisible("_buyLimitedNode", true);
        break;
    case SHOP_CONDITION_TYPE_REMAINED_COUNT:
        setText("_buyLimitedCountLabel", PelmoraFormat::format(text(texts.remaining), param));
        setNodeVisible("_buyLimitedCountNode", true);
        // Takes back the 4 units by which the normal cell's setItemLabel raised "txt_buy", to make
        // room for the count: a label laid out at 20 goes to 24 and returns to 20.
        if (texts.moveBuyText) setNodePositionY("txt_buy", getNodePositionY("txt_buy") - 4);
        break;
    case SHOP_CONDITION_TYPE_6:
        if (!afterDash(param, part)) break;
        // Kept in the cell as well as shown, because the SHOP_CONDITION_TYPE_7 case compares its
        // limit with this date. It has to be stored before that case runs.
        item().buyLimitEndDate = part;
        line = text(texts.endPrefix) + part;
        setNodeVisible("_buyLimitedNode", true);
        break;
    case SHOP_CONDITION_TYPE_7:
        line = shopbuycondition::limitText(TimeSyncLogic::getInstance()->getSyncedUnixTime(), param,
                                           item().buyLimitEndDate, texts);
        break;
    default:
        break;
    }
}

template <class Item> void ShopBuyConditionParts<Item>::setViewBuyCondition() {
    // setBuyCondition builds on the existing text, so a cell that is filled again would otherwise
    // carry pieces of its previous item.
    item().buyConditionText.clear();
    // The sort works on a copy, which leaves the conditions in itemInfo in the order they arrived.
    // Only the type is compared, so two conditions of the same type have no guaranteed order
    // between them.
    std::vector<std::pair<ShopConditionType, std::string>> conditions = item().itemInfo.conditions;
    std::sort(conditions.begin(), conditions.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [type, param] : conditions)
        setBuyCondition(type, param);
    // When no condition produced text, the label keeps what it had.
    if (!item().buyConditionText.empty()) setText("_buyLimitedLabel", item().buyConditionText);
}

// The template's bodies are in this source file, so other files can link only to the cells
// instantiated here. A further cell class that uses these parts needs its own line.
template class ShopBuyConditionParts<ShopLimitedItemNormalCell>;
template class ShopBuyConditionParts<ShopLimitedItemMenuItem>;

// ---- the cells

ShopLimitedItemNormalCell* ShopLimitedItemNormalCell::create() {
    return engine::createAutoreleased<ShopLimitedItemNormalCell>();
}

engine::SEL_CCControlHandler ShopLimitedItemNormalCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<ShopLimitedItemNormalCell> kButtons[] = {
        {"onClickedBtnBuy", &ShopLimitedItemNormalCell::onClickedBtnBuy},
        {"onClickedBtnBuy:", &ShopLimitedItemNormalCell::onClickedBtnBuy},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// Copies the info first, since the condition code reads itemInfo and not the parameter. The item
// row then decides between the plain form and the card form.
void ShopLimitedItemNormalCell::setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info) {
    itemInfo = info;
    const MShopItem* item = itemOf(info.shopItemUnitId);
    if (!item) return; // the cell stays as laid out
    const bool style = item->objectType == kPrinceStyle;
    std::string picture = resourcenames::join("images/ui/", info.itemUnitImageId);
    if (style) {
        picture = PelmoraResourceUtil::getCardImagePath(item->objectId, 1);
        // The voice name takes three steps: the style row gives the base card, the first MCvInside
        // row for that card gives the cvId, and that gives the name. Without a matching row
        // "txt_cv" keeps its text.
        const std::int64_t baseCard = MPrinceStyleDao::selectById(item->objectId).baseCardId;
        auto [it, end] = MCvInsideDao::selectAll();
        for (; it != end; ++it)
            if (it->second.cardId == baseCard) {
                setText("txt_cv", "CV:" + MCvDao::selectById(it->second.cvId).cvName);
                break;
            }
    }
    // Set in both directions, so a cell that showed a style before loses the card parts when it
    // gets a plain item.
    for (const char* node : {"_imgCardFrame", "_nodeStyleBg", "_nodeStyle"})
        setNodeVisible(node, style);
    if (auto* sprite = getObjectAs<engine::Sprite>("_itemSprite"))
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture)) {
            setImg(sprite, texture);
            // Read after the new picture is set, so that its own width counts. The sprite is
            // scaled evenly to 65 units across: a picture 130 wide gets 0.5, one 26 wide gets 2.5.
            // The test for a positive width prevents a division by zero.
            const float width = sprite->getContentSize().width;
            if (width > 0) sprite->setScale(65.f / width);
        }
    if (style) {
        setText("_styleNameLabel", info.itemUnitName);
        setNodeVisible("_itemNameLabel", false);
    } else {
        setText("_itemNameLabel", info.itemUnitName);
        setNodeVisible("_itemNameLabel", true);
    }
    setText("_itemPriceLabel", std::to_string(info.coin));
    // The length is counted in characters, not bytes, and exactly 40 still keeps the normal font.
    // Above that the size drops by 2 and loses its fraction, so 19.5 becomes 17. The line height
    // is twice the size read before the change, here 39.
    if (TextLabelUtil::utf8StrLength(info.itemUnitText.c_str()) > 40)
        if (auto* label = getObjectAs<engine::Label>("_itemDetailLabel")) {
            const float size = label->getSystemFontSize();
            label->setTTFConfig(engine::TTFConfig(label->getSystemFontName(),
                                                  static_cast<float>(static_cast<int>(size - 2))));
            label->setLineHeight(size * 2);
        }
    setText("_itemDetailLabel", info.itemUnitText);
    // Both limit nodes start hidden, and a condition that needs one shows it again. This must come
    // before setViewBuyCondition, or it would undo that work.
    setNodeVisible("_buyLimitedCountNode", false);
    setNodeVisible("_buyLimitedNode", false);
    setNodePositionY("txt_buy", getNodePositionY("txt_buy") + 4);
    if (!info.conditions.empty()) setViewBuyCondition();
    // This follows the coin type of the offer alone; no record of past purchases is read.
    setNodeVisible("_purchased_label", info.paymentCoinType != 0);
}

ShopLimitedItemBeginnerCell* ShopLimitedItemBeginnerCell::create() {
    return engine::createAutoreleased<ShopLimitedItemBeginnerCell>();
}

// Above one hour the text has hours and minutes: 5400 seconds give 1 and 30. Exactly 3600 still
// uses the minutes form and gives 60. Seconds are cut off, so 59 gives 0, and a term already over
// also gives 0 instead of a negative number.
std::string ShopLimitedItemBeginnerCell::termText(long long rest) {
    if (rest > 3600)
        return text("02677") + PelmoraFormat::format(text("02520"), rest / 3600, (rest % 3600) / 60);
    return text("02678") + PelmoraFormat::format(text("02521"), rest > 0 ? rest / 60 : 0);
}

void ShopLimitedItemBeginnerCell::setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info) {
    // The normal cell must be filled first, because it hides "_buyLimitedNode" and may write its
    // own condition line. The steps below replace that text and show the node again.
    ShopLimitedItemNormalCell::setItemLabel(info);
    long long rest = 0;
    // With no term configured, or a negative one, the rest stays 0. Otherwise it is the end minus
    // the synced time, which turns negative once the term is over; termText takes care of that.
    if (PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0) > 0)
        rest = PaymentSalesLogic::beginnerTermEnd() - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    buyConditionText = termText(rest);
    if (auto* label = getObjectAs<engine::Label>("_buyLimitedLabel")) {
        label->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
        label->setString(buyConditionText);
    }
    setNodeVisible("_buyLimitedNode", true);
}

ShopLimitedItemMenuItem* ShopLimitedItemMenuItem::create() {
    return engine::createAutoreleased<ShopLimitedItemMenuItem>();
}

engine::SEL_CCControlHandler ShopLimitedItemMenuItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<ShopLimitedItemMenuItem> kButtons[] = {
        {"onClickedBtnBuy", &ShopLimitedItemMenuItem::onClickedBtnBuy},
        {"onClickedBtnBuy:", &ShopLimitedItemMenuItem::onClickedBtnBuy},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool ShopLimitedItemMenuItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // Members meant for another target are turned down before the base class sees them, so this
    // cell binds only names addressed to itself.
    return target == this && PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void ShopLimitedItemMenuItem::setItemLabel(ConfigSalesShopList::ShopLimitedItemInfo info) {
    // The parameter is moved from here, so everything below has to read itemInfo.
    itemInfo = std::move(info);
    // Without an image id, or when the texture cannot be had, the sprite keeps the picture from
    // the layout.
    if (!itemInfo.itemUnitImageId.empty())
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                resourcenames::join("images/ui/", itemInfo.itemUnitImageId)))
            setImg("_itemSprite", texture);
    setText("_itemNameLabel", itemInfo.itemUnitName);
    setText("_itemNumberLabel", PelmoraFormat::format(text("02671"), itemInfo.shopItemNum));
    setNodeVisible("_saleIcon", false);
    setText("_itemDetailLabel", itemInfo.itemUnitText);
    setNodeVisible("_buyLimitedCountNode", false);
    setNodeVisible("_buyLimitedNode", false);
    if (!itemInfo.conditions.empty()) setViewBuyCondition();
}

// Lists the layout members this cell works with and the node type expected for each. A name
// changed in setItemLabel or setBuyCondition has to be changed here too. The contract is a local
// static, built on the first call and alive until the program ends, so the returned pointer can be
// kept.
static const layoutmembers::Contract* membersOfShopLimitedItemMenuItem() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),
        LAYOUT_MEMBER("_itemNameLabel", engine::Label),
        LAYOUT_MEMBER("_saleIcon", engine::Sprite),
        LAYOUT_MEMBER("_itemDetailLabel", engine::Label),
        LAYOUT_MEMBER("_itemNumberLabel", engine::Label),
        LAYOUT_MEMBER("_buyLimitedNode", engine::Node),
        LAYOUT_MEMBER("_buyLimitedLabel", engine::Label),
        LAYOUT_MEMBER("_buyLimitedCountNode", engine::Node),
        LAYOUT_MEMBER("_buyLimitedCountLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopLimitedItemMenuItem",
                                                   kMembers, true);
    return &kContract;
}
// The variable exists for its initialiser, which registers the contract during static
// initialisation without anyone calling it. A function pointer is passed, not the contract, so
// registration does not depend on the contract having been built.
[[maybe_unused]] const bool kShopLimitedItemMenuItemRegistered =
    registerMemberContract<ShopLimitedItemMenuItem>(&membersOfShopLimitedItemMenuItem);
