/*
 * Draws one row of the level fund from the reward list and the player's level. setDispData does
 * the whole job in steps: reached, next or neither from the levels, then the reward picture, then
 * receivable or received from the given state, and last the lock if the fund is still to be
 * bought. Later steps overwrite what earlier ones showed, so their order matters. It expects a
 * freshly loaded cell, as nothing here turns the get button back on. A tap goes to the owner
 * through the callback.
 */
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

ShopPrinceFundPageCell* ShopPrinceFundPageCell::create() {
    return engine::createAutoreleased<ShopPrinceFundPageCell>();
}

bool ShopPrinceFundPageCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // The listed members are checked for their kind; other names are bound as any part's.
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

static const layoutmembers::Contract* membersOfShopPrinceFundPageCell() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_cleanIcon", engine::Sprite),
        LAYOUT_MEMBER("_beginnerSaleNode", engine::Node),
        LAYOUT_MEMBER("_itemNameLabel", engine::Label),
        LAYOUT_MEMBER("_img_get", engine::Sprite),
        LAYOUT_MEMBER("_img_coin", engine::Sprite),
        LAYOUT_MEMBER("_img_lock", engine::Sprite),
        LAYOUT_MEMBER("node_reward_avaliable", engine::Node),
        LAYOUT_MEMBER("_getButton", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract("Classes/CN/shop/ShopPrinceFundPageCell", kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kShopPrinceFundPageCellRegistered =
    registerMemberContract<ShopPrinceFundPageCell>(&membersOfShopPrinceFundPageCell);

engine::SEL_CCControlHandler ShopPrinceFundPageCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<ShopPrinceFundPageCell> kButtons[] = {
        {"onClickedBtnGet", &ShopPrinceFundPageCell::onClickedBtnGet},
    };
    // The cell's own names are tried first, whatever the target; the rest fall to PartsBase.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

int ShopPrinceFundPageCell::findNextTargetLevel(int level, const std::vector<int>& levels) {
    if (levels.empty()) return -1;
    // The levels have to be ascending for upper_bound. With 10, 20 and 30, level 10 gives 20,
    // since an equal level counts as reached, and level 30 or more gives 30, the last.
    const auto above = std::upper_bound(levels.begin(), levels.end(), level);
    return above == levels.end() ? levels.back() : *above;
}

const char* ShopPrinceFundPageCell::rewardImage(int amount) {
    if (amount == 10) return "images/ui/cn_fund_stone10_on.png";
    if (amount == 25) return "images/ui/cn_fund_stone20_on.png";
    return "images/ui/cn_fund_stone5_on.png";
}

// isPurchase true means that the fund has still to be bought, and locks the cell. lv and the entry
// at index are passed separately and have to describe the same row.
void ShopPrinceFundPageCell::setDispData(int lv, int, int state, int index,
                                         const std::vector<LvFoundInfoRewardDto>& entries, bool isPurchase) {
    _index = index;
    _entries = entries;
    setNameLabel(
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("10534"), std::to_string(lv)));
    setNodeVisible("_img_coin", false);
    const int level = TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).lv;
    if (lv > level) {
        std::vector<int> levels;
        for (const LvFoundInfoRewardDto& entry : _entries)
            levels.push_back(entry.lv);
        // For a player of level 20 and rows of 10, 20, 30 and 40, the row of 30 is marked as next
        // and the row of 40 gets no mark.
        setCellStatus(lv == findNextTargetLevel(level, levels) ? kEffectNext : kEffectNone);
        setBtnEnable("_getButton", false);
    } else {
        setCellStatus(kEffectReached);
    }
    // An index outside the list keeps the layout's own picture. The sign is tested first, because
    // the cast would turn -1 into a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < _entries.size())
        setBtnSprite(rewardImage(_entries[static_cast<std::size_t>(index)].amount));
    // A state other than receivable or received is drawn as none.
    setGetBtnStatus(state == kGetReceivable || state == kGetReceived ? state : kGetNone);
    if (isPurchase) {
        // Has to follow setGetBtnStatus, which hides the lock.
        setCellLockStatus();
        // A reached level shows its reward node even while locked, whatever its state says.
        if (lv <= level) setNodeVisible("node_reward_avaliable", true);
    }
    if (engine::Node* lock = getObject("_img_lock")) lock->setLocalZOrder(999);
}

void ShopPrinceFundPageCell::setBtnSprite(const std::string& path) {
    auto* button = getObjectAs<engine::ControlButton>("_getButton");
    if (!button) return;
    // Each button state gets a sprite of its own, since a node can have only one parent. If the
    // picture cannot be loaded, the state keeps its old background.
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path))
            button->setBackgroundSpriteForState(sprite, state);
}

void ShopPrinceFundPageCell::setCellLockStatus() {
    setNodeVisible("_img_get", false);
    setNodeVisible("_img_lock", true);
}

void ShopPrinceFundPageCell::setGetBtnStatus(int status) {
    setNodeVisible("node_reward_avaliable", status == kGetReceivable);
    setNodeVisible("_img_get", status == kGetReceived);
    setNodeVisible("_img_lock", false);
    // The other states leave the button alone, so that a level not yet reached stays switched off.
    if (status == kGetReceived) setBtnEnable("_getButton", false);
}

void ShopPrinceFundPageCell::setCellStatus(int status) {
    setNodeVisible("_cleanIcon", status == kEffectReached);
    setNodeVisible("_beginnerSaleNode", status == kEffectNext);
}

void ShopPrinceFundPageCell::setNameLabel(const std::string& text) {
    if (getObject("_itemNameLabel")) setText("_itemNameLabel", text);
}
