/*
 * Shows the result of a pack purchase as a popup whose height follows its rewards. createFromFile
 * loads the layout, which hands over its nodes through onAssignCCBMemberVariable, and then
 * initializes the popup; setDispData comes after that, since it writes into those nodes. It builds
 * one ShopCoinPackBuyItems per reward map, stacks the rows downward and spreads the top and bottom
 * parts around them. The rows load their own layouts and track their two labels themselves,
 * without the popup's member list.
 */
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

namespace {
// The pack kind that ends its rows with the mission pass notice.
constexpr int kMissionPassPack = 3;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// A missing key counts as 0, so a reward without "i" gets id 0. The lookup uses find because
// operator[] would insert the key and can't be used on a const map.
int field(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

} // namespace

ShopCoinPackBuyPopup* ShopCoinPackBuyPopup::create() {
    return engine::createAutoreleased<ShopCoinPackBuyPopup>();
}

ShopCoinPackBuyPopup* ShopCoinPackBuyPopup::createFromFile() {
    // The cast gives null both when nothing was loaded and when the layout's root is of another
    // class, so one test covers both; the caller must expect null.
    auto* popup = dynamic_cast<ShopCoinPackBuyPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ShopCoinPackBuyPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

bool ShopCoinPackBuyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // The popup base gets the first chance to take a name; only what it leaves is looked up in the
    // list below. A null name is refused before that lookup.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfShopCoinPackBuyPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_txtPackName", engine::Label), LAYOUT_MEMBER("_txtCoinNum", engine::Label),
        LAYOUT_MEMBER("_nodeTop", engine::Node),      LAYOUT_MEMBER("_nodeCenter", engine::Node),
        LAYOUT_MEMBER("_nodeBottom", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopCoinPackBuyPopup",
                                                   kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopCoinPackBuyPopupRegistered =
    registerMemberContract<ShopCoinPackBuyPopup>(&membersOfShopCoinPackBuyPopup);

engine::SEL_CCControlHandler ShopCoinPackBuyPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ShopCoinPackBuyPopup> kButtons[] = {
        {"onClickedOkButton", &ShopCoinPackBuyPopup::onClickedOkButton},
    };
    return handlertable::find(kButtons, name);
}

void ShopCoinPackBuyPopup::setDispData(const MPack& pack, int coinCount, const engine::ValueVector& rewards) {
    // The first action does nothing and the second takes the popup off its parent. The second
    // holds a bare this, so it must not run after the popup is gone.
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    setText("_txtPackName", PelmoraFormat::format(text("10250"), pack.packName));
    setText("_txtCoinNum", PelmoraFormat::format(text("02509"), coinCount));
    engine::Node* center = getObject("_nodeCenter");
    float height = 0;
    // Places a row at the current depth and then adds its height. Rows of 60 and 40 land at 0 and
    // -60 and leave height at 100. A row that failed to load takes no space, and without a center
    // node nothing is stacked. Rows from an earlier call are not removed, so fill each popup once.
    auto stack = [&height, center](engine::Node* row) {
        if (!row || !center) return;
        row->setPositionY(-height);
        center->addChild(row);
        height += row->getContentSize().height;
    };
    for (const engine::Value& entry : rewards) {
        // Entries that are not maps are skipped, because asValueMap needs a map.
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& reward = entry.asValueMap();
        if (ShopCoinPackBuyItems* row = ShopCoinPackBuyItems::createFromFile()) {
            row->setDispData(field(reward, "o"), field(reward, "i"), field(reward, "c"));
            stack(row);
        }
    }
    // The notice is stacked after the loop so that it stands below the last reward.
    if (pack.packType == kMissionPassPack) stack(ShopCoinPackBuyMissionPassInfo::createFromFile());
    // Centres the stack on the origin: with a height of 100, top and center move to 50 and bottom
    // to -50, so the rows run from 50 down to -50. With no rows all three sit at 0.
    setNodePositionY("_nodeTop", height / 2);
    setNodePositionY("_nodeCenter", height / 2);
    setNodePositionY("_nodeBottom", -height / 2);
}

void ShopCoinPackBuyPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Every press: the opener decides whether a second one still means anything.
    if (!_onOk) return;
    std::function<void()> onOk = _onOk; // the callback may replace itself
    onOk();
}

ShopCoinPackBuyItems* ShopCoinPackBuyItems::create() {
    return engine::createAutoreleased<ShopCoinPackBuyItems>();
}

ShopCoinPackBuyItems* ShopCoinPackBuyItems::createFromFile() {
    // Returns null without a log entry when the layout gives no such row; setDispData then leaves
    // that reward out.
    return dynamic_cast<ShopCoinPackBuyItems*>(PartsBase::loadUI(kLayout));
}

namespace {
constexpr layoutmembers::Member kItemMembers[] = {
    LAYOUT_MEMBER("_txtName", engine::Label),
    LAYOUT_MEMBER("_txtNum", engine::Label),
};
const layoutmembers::Contract kItemContract("Classes/pelmora/parts/shop/ShopCoinPackBuyItems", kItemMembers,
                                            true);
} // namespace

bool ShopCoinPackBuyItems::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A name outside the list returns false, which leaves it unhandled; a listed name returns true
    // even when its node is wrong.
    const layoutmembers::Member* member = name ? kItemContract.find(name) : nullptr;
    if (!member) return false;
    // The static_cast is only reached once the contract has accepted the node. A refused node is
    // reported and stored as null, which setDispData checks for.
    auto* label = kItemContract.accepts(*member, node) ? static_cast<engine::Label*>(node) : nullptr;
    if (!label) kItemContract.report(*member);
    // The index is the distance from the start of kItemMembers, so the order of that table
    // matters: _txtName is 0 and sets bit value 1, _txtNum is 1 and sets 2, and both together give
    // 3. A new member needs its own case in the assignment below, which sends every index but 0 to
    // _txtNum.
    const auto index = static_cast<unsigned>(member - kItemMembers);
    _offered |= 1u << index;
    (index == 0 ? _txtName : _txtNum) = label;
    return true;
}

void ShopCoinPackBuyItems::reportMissingMembers() const {
    // A member given wrong was reported as it came.
    kItemContract.reportMissing([this](const char* name) {
        // Answers whether the layout offered this name at all, using the same bit as the
        // assignment, so a label of the wrong type is not reported a second time as missing.
        return (_offered & (1u << static_cast<unsigned>(kItemContract.find(name) - kItemMembers))) != 0;
    });
}
[[maybe_unused]] const bool kShopCoinPackBuyItemsCheckRegistered =
    layoutmembers::registerOwnCheck<ShopCoinPackBuyItems>();

void ShopCoinPackBuyItems::setDispData(int type, long id, long count) {
    if (_txtName)
        _txtName->setString(PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), id, true));
    if (_txtNum)
        _txtNum->setString(engine::StringUtils::format(
            "%lld%s", static_cast<long long>(count),
            PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), id, true).c_str()));
}

ShopCoinPackBuyMissionPassInfo* ShopCoinPackBuyMissionPassInfo::create() {
    return engine::createAutoreleased<ShopCoinPackBuyMissionPassInfo>();
}

ShopCoinPackBuyMissionPassInfo* ShopCoinPackBuyMissionPassInfo::createFromFile() {
    return dynamic_cast<ShopCoinPackBuyMissionPassInfo*>(PartsBase::loadUI(kLayout));
}
