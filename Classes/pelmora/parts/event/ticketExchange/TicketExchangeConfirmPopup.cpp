/*
 * Asks the player to confirm an exchange and reports the answer to the owner once. createPopup
 * loads the layout, during which the nodes are bound and the button selectors resolved; the owner
 * then sets the callbacks and fills in the message, title and item picture before opening it. Both
 * buttons end in press, which shares one answered flag between them. Nodes are checked before use,
 * so a layout lacking one loses only that part of the display.
 */
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MItemCustomDao.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// The message's three colours: kPlain for the wording and units, kStrong for counts and names,
// kOwned for the closing line with the owned count.
const engine::Color3B kPlain(180, 129, 66);
const engine::Color3B kStrong(244, 71, 62);
const engine::Color3B kOwned(64, 38, 0);

// True: the name is this popup's, also when the node is of another kind and left out.
template <class T> bool keep(engine::RefPtr<T>& slot, engine::Node* node, const char* name) {
    // The cast also fails for a null node, so that case is logged too and empties the slot.
    auto* typed = dynamic_cast<T*>(node);
    if (!typed)
        engine::log(engine::LogLevel::Error, "TicketExchangeConfirmPopup: member %s of another kind", name);
    slot = typed;
    return true;
}

} // namespace

TicketExchangeConfirmPopup::~TicketExchangeConfirmPopup() = default;

TicketExchangeConfirmPopup* TicketExchangeConfirmPopup::createPopup() {
    auto* popup = dynamic_cast<TicketExchangeConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "TicketExchangeConfirmPopup: no popup from %s", kLayout);
        return nullptr;
    }
    // Reached only with a popup of the right class; the caller still has to fill it and open it.
    popup->initRemovedOnClose();
    return popup;
}

bool TicketExchangeConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // The base popup is asked first, so a name it accepts never reaches the list below. A new
    // member here must not reuse one of the base's names, or its field would stay null.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    const std::string n = name ? name : "";
    if (n == "_titleBackSprite") return keep(_titleBackSprite, node, name);
    if (n == "_titleSprite") return keep(_titleSprite, node, name);
    if (n == "_exchangeItemSprite") return keep(_exchangeItemSprite, node, name);
    if (n == "_messageNode") return keep(_messageNode, node, name);
    if (n == "_leftButton") return keep(_leftButton, node, name);
    if (n == "_leftButtonLabel") return keep(_leftButtonLabel, node, name);
    if (n == "_rightButton") return keep(_rightButton, node, name);
    if (n == "_rightButtonLabel") return keep(_rightButtonLabel, node, name);
    return false;
}

engine::SEL_CCControlHandler TicketExchangeConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<TicketExchangeConfirmPopup> kButtons[] = {
        {"onClickedLeftButton", &TicketExchangeConfirmPopup::onClickedLeftButton},
        {"onClickedRightButton", &TicketExchangeConfirmPopup::onClickedRightButton},
    };
    // Matched by name alone; a name outside the table goes on to the base popup.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void TicketExchangeConfirmPopup::onClickedLeftButton(engine::Ref*, unsigned int) {
    press(callbackOnClickedLeftButton);
}

void TicketExchangeConfirmPopup::onClickedRightButton(engine::Ref*, unsigned int) {
    press(callbackOnClickedRightButton);
}

// Both buttons stay off once one has acted, so the exchange is asked for once.
void TicketExchangeConfirmPopup::press(const Callback& handler) {
    // An unset handler leaves before the flag is set, so a press on a button without a callback
    // does not use up the answer and the other button still works.
    if (!handler || _answered) return;
    _answered = true; // a press in the same frame, before the buttons are redrawn off
    if (_leftButton) _leftButton->setEnabled(false);
    if (_rightButton) _rightButton->setEnabled(false);
    // The popup passes itself, so the owner can act on it without keeping a pointer of its own.
    handler(this);
}

// Composes the message as one label of coloured pieces on four lines. Paying 10 of an object N
// with unit U for 1 card T with unit V, while owning 25, gives "消费10UN", "解放「T」1V", "确定吗？" and
// "(所持数:25U)". Call it once for a popup: a further call adds a second label and keeps the first.
void TicketExchangeConfirmPopup::setDispData(GameObjectType useType, long useId, int useCount,
                                             GameObjectType targetType, long targetId, int targetCount,
                                             int ownedCount) {
    const std::string useName = PelmoraResourceUtil::getObjectName(useType, useId, false);
    const std::string useUnit = PelmoraResourceUtil::getObjectUnit(useType, useId, false);
    const std::string targetName = PelmoraResourceUtil::getObjectName(targetType, targetId, false);
    const std::string targetUnit = PelmoraResourceUtil::getObjectUnit(targetType, targetId, false);
    auto* label = new PelmoraCustomLabelParts();
    // The new object starts with one reference, which this hands to the autorelease pool. The
    // message node retains the label when it is added; without that node the pool frees it.
    label->autorelease();
    label->close();
    label->append("消费", kPlain)
        ->append(std::to_string(useCount), kStrong)
        ->append(useUnit, kPlain)
        ->append(useName, kStrong)
        ->newLine();
    // A card is worded as being unlocked, every other type as being exchanged.
    label->append(targetType == GameObjectType::Card ? "解放" : "交换", kPlain)
        ->append("「", kPlain)
        ->append(targetName, kStrong)
        ->append("」", kPlain)
        ->append(std::to_string(targetCount), kStrong)
        ->append(targetUnit, kPlain)
        ->newLine();
    label->append("确定吗？", kPlain)->newLine();
    // The owned count is in the unit of the object that is paid, not of the one received.
    label->append(PelmoraFormat::format("(所持数:%d%s)", ownedCount, useUnit), kOwned);
    label->alignment = 1;
    label->setVisible(true);
    if (_messageNode) _messageNode->addChild(label);
}

void TicketExchangeConfirmPopup::setTitle(const std::string& path) {
    // A picture that does not load leaves the title sprite as the layout made it or as an earlier
    // call set it.
    if (engine::Texture2D* texture = ImageManager::addTextureToCache(path))
        if (_titleSprite) _titleSprite->setTexture(texture);
}

void TicketExchangeConfirmPopup::setExchangeItemImage(GameObjectType type, long id) {
    // Only items have their picture set here; for other types the sprite keeps what it has.
    if (type != GameObjectType::Item) return;
    const MItem& item = MItemCustomDao::selectValidById(id);
    // The master holds the picture's bare name under "images/ui/" (every item picture of the
    // game is read so): taken as a path of its own it would never load and the item stay blank.
    if (item.itemImageId.empty()) return;
    if (engine::Texture2D* texture =
            ImageManager::addTextureToCache(resourcenames::join("images/ui/", item.itemImageId)))
        if (_exchangeItemSprite) _exchangeItemSprite->setTexture(texture);
}
