/*
 * Shows what a stamina recovery would do to the account and passes the player's answer to
 * callbacks. createPopup reads the layout, which binds the views; the owner then calls setDispData
 * for stones or setDispItemData for an item, and both go through setStaminaTexts. The account,
 * coin and item rows are read at that moment, so a later change appears only after another call.
 * The button handlers themselves spend nothing and do not close the popup.
 */
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
using cnlang::lang;
} // namespace

// Used for the number shown as the result. With 30 left and a limit of 100, the overflow setting
// gives 130 and otherwise the answer is 100. The addition saturates, so a huge limit cannot wrap
// to a negative number.
int staminaAfterRecovery(int stamina, int staminaLimit) {
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_RECOVERY_STAMINA_OVERFLOW_FLG, false))
        return saturate::add(stamina, staminaLimit);
    return staminaLimit;
}

QuestStaminaRecoverConfirmPopup* QuestStaminaRecoverConfirmPopup::create() {
    return engine::createAutoreleased<QuestStaminaRecoverConfirmPopup>();
}

QuestStaminaRecoverConfirmPopup* QuestStaminaRecoverConfirmPopup::createPopup() {
    return readPopupNode(kLayout);
}

// Shared by createPopup and the readPopup template. The cast is to this class, so a layout whose
// root is a subclass passes too, and readPopup then narrows the result to the class it wants.
QuestStaminaRecoverConfirmPopup* QuestStaminaRecoverConfirmPopup::readPopupNode(const char* layout) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    auto* popup = dynamic_cast<QuestStaminaRecoverConfirmPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestStaminaRecoverConfirmPopup: no popup from %s", layout);
        return nullptr;
    }
    // Done here, after the null check, so that popups from both createPopup and readPopup are set
    // to leave their parent when closed.
    popup->initRemovedOnClose();
    return popup;
}

// Each bound view holds a reference, so a view added to the list in onAssignCCBMemberVariable
// needs its release here as well.
QuestStaminaRecoverConfirmPopup::~QuestStaminaRecoverConfirmPopup() {
    memberbinding::release(_titleLabel);
    memberbinding::release(_itemSprite);
    memberbinding::release(_confirmLabel);
    memberbinding::release(_itemCountLabel);
    memberbinding::release(_recoverMsgLabel);
    memberbinding::release(_staminaBeforeLabel);
    memberbinding::release(_staminaArrowLabel);
    memberbinding::release(_staminaAfterLabel);
    memberbinding::release(_leftButton);
    memberbinding::release(_rightButton);
}

bool QuestStaminaRecoverConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                engine::Node* node) {
    // A null name skips the comparisons and goes straight to the base class.
    if (name) {
        PELMORA_BIND_MEMBER("_titleLabel", _titleLabel)
        PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
        PELMORA_BIND_MEMBER("_confirmLabel", _confirmLabel)
        PELMORA_BIND_MEMBER("_itemCountLabel", _itemCountLabel)
        PELMORA_BIND_MEMBER("_recoverMsgLabel", _recoverMsgLabel)
        PELMORA_BIND_MEMBER("_staminaBeforeLabel", _staminaBeforeLabel)
        PELMORA_BIND_MEMBER("_staminaArrowLabel", _staminaArrowLabel)
        PELMORA_BIND_MEMBER("_staminaAfterLabel", _staminaAfterLabel)
        PELMORA_BIND_MEMBER("_leftButton", _leftButton)
        PELMORA_BIND_MEMBER("_rightButton", _rightButton)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler
QuestStaminaRecoverConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<QuestStaminaRecoverConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &QuestStaminaRecoverConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &QuestStaminaRecoverConfirmPopup::onClickedCancelButton},
    };
    // A name outside the table gives null and is passed on, so the handlers of the base class stay
    // reachable.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Fills the stamina line for both ways of paying. The result is only computed for display; the
// account row is not changed.
void QuestStaminaRecoverConfirmPopup::setStaminaTexts() {
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    const int after = staminaAfterRecovery(account.stamina, account.staminaLimit);
    // The recovery message goes away when stamina cannot pass the limit. A
    // setRecoverMsgVisible(true) made before the popup is filled is therefore undone here while
    // overflow is off.
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_RECOVERY_STAMINA_OVERFLOW_FLG, false))
        setRecoverMsgVisible(false);
    if (_staminaBeforeLabel)
        _staminaBeforeLabel->setString(PelmoraFormat::format(lang(_texts.staminaBefore), account.stamina));
    if (_staminaAfterLabel) _staminaAfterLabel->setString(PelmoraFormat::format(" %d", after));
    // The labels are moved apart by the arrow's width: an arrow 40 wide puts the first at -20 and
    // the second at 20. A missing arrow counts as width 0 and both go to 0.
    const float w = _staminaArrowLabel ? _staminaArrowLabel->getContentSize().width : 0.f;
    if (_staminaBeforeLabel) _staminaBeforeLabel->setPositionX(-w / 2);
    if (_staminaAfterLabel) _staminaAfterLabel->setPositionX(w / 2);
}

void QuestStaminaRecoverConfirmPopup::setDispData() {
    setStaminaTexts();
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // The same label shows the stock of the item in the other mode, so the two fill methods
    // overwrite each other's count.
    if (_itemCountLabel) _itemCountLabel->setString(PelmoraFormat::format(lang(_texts.count), coin.total()));
}

void QuestStaminaRecoverConfirmPopup::setDispItemData(std::int64_t itemId, int amount) {
    // Taken as a copy, because an item outside its window is replaced below and the row from the
    // DAO must stay as it is.
    MItem item = MItemDao::selectById(itemId);
    // The window counts only when both dates are set; an item with one date or none is accepted.
    // Both ends are included, so a time equal to the end value still passes.
    if (!item.validStartDate.empty() && !item.validEndDate.empty()) {
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        if (now < DateUtil::timeValueOf(item.validStartDate) ||
            now > DateUtil::timeValueOf(item.validEndDate))
            item = MItem();
    }
    const std::string image = PelmoraResourceUtil::getItemImagePath(item);
    if (_itemSprite) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
        if (texture) {
            _itemSprite->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // The rectangle is reset to the whole new texture, since the layout's picture may have
            // had another size.
            _itemSprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
        // Without a picture of its own (an item out of its window, a file that does not load)
        // the layout's picture would stand for another item.
        _itemSprite->setVisible(texture != nullptr);
    }
    if (_confirmLabel)
        _confirmLabel->setString(PelmoraFormat::format(lang(_texts.confirm), item.itemName, amount));
    setStaminaTexts();
    // Looks the stock up by the id in the item, not by the argument, so an item that was replaced
    // above does not show the stock of the one asked for.
    const TUserItem& owned = TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), item.itemId);
    if (_itemCountLabel) _itemCountLabel->setString(PelmoraFormat::format(lang(_texts.count), owned.num));
}

void QuestStaminaRecoverConfirmPopup::setTitleVisible(bool visible) {
    if (_titleLabel) _titleLabel->setVisible(visible);
}

void QuestStaminaRecoverConfirmPopup::setRecoverMsgVisible(bool visible) {
    if (_recoverMsgLabel) _recoverMsgLabel->setVisible(visible);
}

// The owners close the popup from these callbacks; a tap while it closes would offer the
// stone or item spending a second time.
void QuestStaminaRecoverConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Calling an empty std::function throws, so without a callback the tap does nothing and the
    // popup stays open.
    if (isOpen() && okCallback) okCallback(this);
}

void QuestStaminaRecoverConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (isOpen() && cancelCallback) cancelCallback(this);
}
