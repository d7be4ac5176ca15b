#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kSlotsPerCoin = 5;

} // namespace

namespace {

template <class T> T* readPopup(const char* layout) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ExpandCardLimit: no popup from %s", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

std::string text(const char* id, long long value) {
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(id), value);
}

int cardLimit() {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).cardLimit;
}

int maxCardLimit() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_HAS_CARD_LIMIT, 0);
}

} // namespace

// ---- the amount chooser

ShopUseCoinPopup* ShopUseCoinPopup::create() {
    return engine::createAutoreleased<ShopUseCoinPopup>();
}

ShopUseCoinPopup* ShopUseCoinPopup::createPopup() {
    return readPopup<ShopUseCoinPopup>(kLayout);
}

engine::SEL_CCControlHandler ShopUseCoinPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<ShopUseCoinPopup> kButtons[] = {
        {"onClickedExpandWarehouseButton", &ShopUseCoinPopup::onClickedExpandWarehouseButton},
        {"onClickedUpButton", &ShopUseCoinPopup::onClickedUpButton},
        {"onClickedDownButton", &ShopUseCoinPopup::onClickedDownButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PrinceWarehouseAnswerPopupOf<ShopUseCoinPopup>::onResolveCCBCCControlSelector(target, name);
}

void ShopUseCoinPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    _useCoin = 1;
    _cardMaxAfter = cardLimit() + kSlotsPerCoin;
    updateLayout();
    updateDispInfo();
}

int ShopUseCoinPopup::calcCardMax(int coins) const {
    return cardLimit() + kSlotsPerCoin * coins;
}

void ShopUseCoinPopup::updateLayout() {
    if (PrinceWarehouseLogic::isEnableExpandWarehouse()) return;
    engine::Node* warehouse = getObject("_node_warehouse");
    if (!warehouse) {
        engine::log(engine::LogLevel::Error, "ShopUseCoinPopup: the layout has no _node_warehouse");
        return;
    }
    const float height = warehouse->getContentSize().height;
    warehouse->setVisible(false);
    if (engine::Node* main = getObject("_node_main")) main->setPositionY(main->getPositionY() - height / 2);
    setScale9SpriteContentHeight("_window_frame", getNodeContentSizeHeight("_window_frame") - height);
}

void ShopUseCoinPopup::updateDispInfo() {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // A balance beyond the int range still allows every step of the chooser.
    _haveCoin = static_cast<int>(std::min<std::int64_t>(coin.total(), std::numeric_limits<int>::max()));
    setText("_use_coin_num", text("02530", _useCoin));
    setText("_before_number", text("02531", cardLimit()));
    setText("_after_number", text("02531", _cardMaxAfter));
    setText("_have_coin_text", text("02533", _haveCoin));
    const engine::Color3B& down = _useCoin < 2 ? _color3BBtnDisable : _color3BBtnEnable;
    setNodeColor("btn_down", down);
    setNodeColor("txt_down", down);
    const bool roomLeft = _cardMaxAfter < maxCardLimit();
    setNodeColor("btn_up", roomLeft ? _color3BBtnEnable : _color3BBtnDisable);
    setNodeColor("txt_up", roomLeft ? _color3BBtnEnable : _color3BBtnDisable);
    setTextColor("_after_number", roomLeft ? _color3BPopupGreen : _color3BAttention);
    if (_useCoin < _haveCoin) {
        setTextColor("_use_coin_num", _color3BPopupBrown);
    } else {
        setNodeColor("btn_up", _color3BBtnDisable);
        setNodeColor("txt_up", _color3BBtnDisable);
        setTextColor("_use_coin_num", _color3BAttention);
    }
}

void ShopUseCoinPopup::onClickedUpButton(engine::Ref*, unsigned int) {
    if (getIsMovePage() || _useCoin >= _haveCoin || calcCardMax(_useCoin + 1) > maxCardLimit()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _cardMaxAfter = calcCardMax(_useCoin + 1);
    ++_useCoin;
    updateDispInfo();
}

void ShopUseCoinPopup::onClickedDownButton(engine::Ref*, unsigned int) {
    if (getIsMovePage() || _useCoin <= 1) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    --_useCoin;
    _cardMaxAfter = calcCardMax(_useCoin);
    updateDispInfo();
}

void ShopUseCoinPopup::onClickedExpandWarehouseButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    setIsMovePage(true); // answered once
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_onExpandWarehouse) _onExpandWarehouse(this);
}

// ---- the confirmation

ConfirmExpandCardLimitPopup* ConfirmExpandCardLimitPopup::create() {
    return engine::createAutoreleased<ConfirmExpandCardLimitPopup>();
}

ConfirmExpandCardLimitPopup* ConfirmExpandCardLimitPopup::createPopup() {
    return readPopup<ConfirmExpandCardLimitPopup>(kLayout);
}

void ConfirmExpandCardLimitPopup::setDispData(int coins, int cardLimitAfter) {
    setText("_text1_2", std::to_string(coins));
    setText("_text2_2", std::to_string(cardLimitAfter - cardLimit()));
}

static const layoutmembers::Contract* membersOfConfirmExpandCardLimitPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_text1_1", engine::Label), LAYOUT_MEMBER("_text1_2", engine::Label),
        LAYOUT_MEMBER("_text1_3", engine::Label), LAYOUT_MEMBER("_text2_1", engine::Label),
        LAYOUT_MEMBER("_text2_2", engine::Label), LAYOUT_MEMBER("_text2_3", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ConfirmExpandCardLimitPopup",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kConfirmExpandCardLimitPopupRegistered =
    registerMemberContract<ConfirmExpandCardLimitPopup>(&membersOfConfirmExpandCardLimitPopup);

// ---- the limit at its maximum

ShopUseCoinLimitPopup* ShopUseCoinLimitPopup::create() {
    return engine::createAutoreleased<ShopUseCoinLimitPopup>();
}

ShopUseCoinLimitPopup* ShopUseCoinLimitPopup::createPopup() {
    return readPopup<ShopUseCoinLimitPopup>(kLayout);
}

void ShopUseCoinLimitPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (PrinceWarehouseLogic::isEnableExpandWarehouse()) return;
    setNodeColor("btn_ok", _color3BBtnDisable);
    setNodeColor("txt_ok", _color3BBtnDisable);
    if (auto* ok = dynamic_cast<engine::ControlButton*>(getObject("btn_ok"))) ok->setEnabled(false);
}
