/*
 * Turns a layout into a gate popup and supplies its amount texts. readPopup checks the type and
 * arranges the removal on close before a caller gets the popup; a layout that fails is logged and
 * passed on as null.
 */
#include "Classes/pelmora/parts/shop/ShopGatePopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

bool ShopGatePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The popup base chooses first, so a name known to both belongs to the frame.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

ShopGatePopup* ShopGatePopup::readPopup(const char* layout) {
    auto* popup = dynamic_cast<ShopGatePopup*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ShopGatePopup: no popup from %s", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

std::string ShopGatePopup::withCommas(long long amount) {
    return longToStringWithComma(amount, false);
}

std::string ShopGatePopup::bandText(const char* textKey, int band) {
    auto [it, end] = MPaymentAgeLimitDao::selectAll();
    // Counts entries, not keys: band 0 is the first entry and band 1 the second. The end check
    // comes first, so a short table is never overrun.
    for (int i = 0; it != end && i < band; ++it, ++i) {
    }
    // Fewer bands than asked for: the text without an amount.
    const std::string amount = it == end ? "" : withCommas(it->second.paymentLimitAmount);
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(textKey), amount);
}
