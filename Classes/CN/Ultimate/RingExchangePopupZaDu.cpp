/*
 * Lets the player pick how many times to take an offer and shows what the currency falls to.
 * createFromFile loads the layout, setDispData then fills in the offer, and the plus and minus
 * buttons change amount and redraw through updateDisplayRingNum. The busy flag ties these
 * together: it starts true, each redraw clears it, and OK sets it again before handing over to the
 * caller's callback, which reads the choice with getAmount.
 */
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"

#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"

namespace {

// The highest amount the plus button reaches, whatever the balance and the limit would still
// allow.
constexpr int kMaxAmount = 99;

} // namespace

namespace {

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// The type is tested first, so the card table is not asked about an id that belongs to another
// kind of object.
bool isPrince(GameObjectType type, std::int64_t id) {
    return type == GameObjectType::Card && MCardDao::selectById(id).enhanceType == 0;
}
// The names the layout may bind. Each one needs its own branch in onAssignCCBMemberVariable,
// because the last branch there takes whatever is left as the sprite.
constexpr layoutmembers::Member kMembers[] = {
    LAYOUT_MEMBER("_txtTitle", engine::Label),
    LAYOUT_MEMBER("_txtItemName", engine::Label),
    LAYOUT_MEMBER("_txtNum", engine::Label),
    LAYOUT_MEMBER("_itemSprite", engine::Sprite),
    LAYOUT_MEMBER("_txtRingBefore", engine::Label),
    LAYOUT_MEMBER("_txtRingAfter", engine::Label),
    LAYOUT_MEMBER("_txtOk", engine::Label),
    LAYOUT_MEMBER("_buttonOk", engine::ControlButton),
    LAYOUT_MEMBER("_buttonPlus", engine::ControlButton),
};
const layoutmembers::Contract kContract("Classes/CN/Ultimate/RingExchangePopupZaDu", kMembers, false);

} // namespace

namespace RingExchangeFunctionsZaDu {
std::string getTitleLabel(GameObjectType objectType, std::int64_t objectId) {
    return lang(isPrince(objectType, objectId) ? "10163" : "10162");
}
std::string getActionLabel(GameObjectType objectType, std::int64_t objectId) {
    return lang(isPrince(objectType, objectId) ? "10165" : "10164");
}
} // namespace RingExchangeFunctionsZaDu

RingExchangePopupZaDu* RingExchangePopupZaDu::createFromFile() {
    // The cast gives null both when nothing was loaded and when the layout's root is of another
    // class, so one check covers the two.
    auto* popup = dynamic_cast<RingExchangePopupZaDu*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "RingExchangePopupZaDu: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

bool RingExchangePopupZaDu::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // A name is looked up when the layout binds to this popup; other targets, a null name and
    // unlisted names go on to the base class.
    if (const layoutmembers::Member* member = target == this && name ? kContract.find(name) : nullptr) {
        const std::string_view n = member->name;
        // Both helpers pass _offered along, which reportMissingMembers later compares with the
        // contract.
        const auto label = [&] {
            return memberbinding::takeListed<engine::Label>(kContract, *member, node, _offered);
        };
        const auto button = [&] {
            return memberbinding::takeListed<engine::ControlButton>(kContract, *member, node, _offered);
        };
        if (n == "_txtTitle")
            _txtTitle = label();
        else if (n == "_txtItemName")
            _txtItemName = label();
        else if (n == "_txtNum")
            _txtNum = label();
        else if (n == "_txtRingBefore")
            _txtRingBefore = label();
        else if (n == "_txtRingAfter")
            _txtRingAfter = label();
        else if (n == "_txtOk")
            _txtOk = label();
        else if (n == "_buttonOk")
            _buttonOk = button();
        else if (n == "_buttonPlus")
            _buttonPlus = button();
        else
            _itemSprite = memberbinding::takeListed<engine::Sprite>(kContract, *member, node, _offered);
        // A listed name counts as handled here even if its node did not fit, so the base class
        // does not see it.
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void RingExchangePopupZaDu::reportMissingMembers() const {
    memberbinding::reportListedLeftOut(kContract, _offered);
}
// Nothing reads the constant: its initializer does the work, registering the popup's layout check
// when the program starts. It stands below kContract, so the contract is initialized first.
[[maybe_unused]] const bool kRingExchangePopupZaDuCheckRegistered =
    layoutmembers::registerOwnCheck<RingExchangePopupZaDu>();

engine::SEL_CCControlHandler RingExchangePopupZaDu::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    // The names must match the layout's exactly. Minus and cancel appear here but not in kMembers:
    // they need a press handler, and the code never changes their look.
    static constexpr handlertable::Button<RingExchangePopupZaDu> kButtons[] = {
        {"onClickedOkButton", &RingExchangePopupZaDu::onClickedOkButton},
        {"onClickedCancelButton", &RingExchangePopupZaDu::onClickedCancelButton},
        {"onClickedMinusButton", &RingExchangePopupZaDu::onClickedMinusButton},
        {"onClickedPlusButton", &RingExchangePopupZaDu::onClickedPlusButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void RingExchangePopupZaDu::setDispData(int p, int b, GameObjectType objectType, std::int64_t objectId,
                                        int rewardCount, int l, int e) {
    // The second callback takes the popup off its parent. It holds a plain this, so it relies on
    // the popup still existing when it runs.
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    if (_txtTitle) _txtTitle->setString(RingExchangeFunctionsZaDu::getTitleLabel(objectType, objectId));
    if (_txtItemName)
        _txtItemName->setString(PelmoraResourceUtil::getObjectName(objectType, objectId, false));
    // An offer that gives several pieces is counted in packs. With rewardCount 5 the amount starts
    // at 1 and is shown with the text of key 10166; with rewardCount 1 it starts at 1 and is shown
    // with the object's own unit.
    packDisplay = rewardCount >= 2;
    amount = packDisplay ? 1 : rewardCount;
    unit = PelmoraResourceUtil::getObjectUnit(objectType, objectId, false);
    limit = l;
    exchanged = e;
    if (_itemSprite) {
        const std::string image = PelmoraResourceUtil::getObjectImagePath(objectType, objectId);
        // Without a texture the sprite keeps the picture it had.
        if (engine::Texture2D* texture = ImageManager::addTextureToCache(image))
            _itemSprite->setTexture(texture);
    }
    if (_txtOk) _txtOk->setString(RingExchangeFunctionsZaDu::getActionLabel(objectType, objectId));
    price = p;
    balance = b;
    // Comes last: it reads the amount, price, balance and limits set above, and it clears busy,
    // which makes the buttons work.
    updateDisplayRingNum();
}

void RingExchangePopupZaDu::updateDisplayRingNum() {
    if (_txtNum) _txtNum->setString(std::to_string(amount) + (packDisplay ? lang("10166") : unit));
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // With balance 100, price 30 and amount 3 the currency left is 10. The product is taken in 64
    // bits, as two ints could overflow.
    const long long after = static_cast<long long>(balance) - static_cast<long long>(price) * amount;
    if (_txtRingBefore)
        _txtRingBefore->setString(texts->getCNLang("10167", "1", std::to_string(balance).c_str()));
    if (_txtRingAfter)
        _txtRingAfter->setString(texts->getCNLang("10168", "1", std::to_string(after).c_str()));
    // In 64 bits: a reply's exchange count near the int limit would overflow the sum.
    const bool blocked = static_cast<long long>(balance) < static_cast<long long>(price) * (amount + 1) ||
                         (limit > 0 && static_cast<long long>(amount) + exchanged >= limit);
    if (_buttonPlus) {
        _buttonPlus->setEnabled(!blocked);
        _buttonPlus->setColor(blocked ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite);
    }
    busy = false;
}

void RingExchangePopupZaDu::onClickedMinusButton(engine::Ref*, unsigned int) {
    if (busy) return;
    playSE("11001");
    // The amount does not go below 1 from here; the press is still heard.
    if (amount <= 1) return;
    --amount;
    busy = true;
    updateDisplayRingNum();
}

void RingExchangePopupZaDu::onClickedPlusButton(engine::Ref*, unsigned int) {
    if (busy) return;
    playSE("11001");
    // 98 may still become 99, and 99 stays. The redraw looks at balance and limit but not at this
    // bound, so it is kept here.
    if (amount > kMaxAmount - 1) return;
    ++amount;
    busy = true;
    updateDisplayRingNum();
}

void RingExchangePopupZaDu::onClickedOkButton(engine::Ref*, unsigned int) {
    // Without a callback the press changes nothing and the popup stays usable.
    if (busy || !callbackOnOk) return;
    // Set before the call, so a second press cannot run the callback twice. It stays set until the
    // display is filled again, and until then cancel, plus and minus are refused as well.
    busy = true;
    callbackOnOk();
}

void RingExchangePopupZaDu::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (busy) return;
    playSE("11002");
    close();
}
