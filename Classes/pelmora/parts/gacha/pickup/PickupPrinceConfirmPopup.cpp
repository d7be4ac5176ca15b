/*
 * Shows up to three chosen princes side by side, centred around x 0, each with a line of text, and
 * one of two warnings about remaining resets. The caller creates the popup from its layout and
 * then passes the slot-to-card map to setDispData.
 */
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"

#include <cstdlib>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"

std::string pickupPrinceLine(std::int64_t cardId) {
    const MCard& card = MCardDao::selectById(cardId);
    return "\u2605 " + std::to_string(card.rare) + "\u3000" + card.shortDetail + "\u3000" + card.name;
}

PickupPrinceConfirmPopup* PickupPrinceConfirmPopup::create() {
    return engine::createAutoreleased<PickupPrinceConfirmPopup>();
}

PickupPrinceConfirmPopup* PickupPrinceConfirmPopup::createPopup() {
    auto* popup = dynamic_cast<PickupPrinceConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (popup) popup->setName(getPopupName());
    return popup;
}

void PickupPrinceConfirmPopup::setDispData(const std::map<int, std::int64_t>& chosen, int resetCount) {
    for (int i = 1; i <= 3; ++i) {
        setNodeVisible("nodeThumbnail" + std::to_string(i), false);
        setNodeVisible("name" + std::to_string(i), false);
    }
    std::vector<std::int64_t> cards;
    // The map runs by ascending slot, and ids unknown to the card table are dropped, so the
    // thumbnails close up without gaps.
    for (const auto& [slot, cardId] : chosen)
        if (MCardDao::isById(cardId)) cards.push_back(cardId);
    const int n = static_cast<int>(cards.size());
    // The spacing comes from the layout and must be read before the loop moves the nodes.
    const int d =
        static_cast<int>(std::abs(getNodePositionX("nodeThumbnail1") - getNodePositionX("nodeThumbnail2")));
    // With d = 200, three cards stand at -200, 0 and 200, two at -100 and 100, and one at 0.
    const float start = -static_cast<float>(d) * static_cast<float>(n - 1) / 2.0f;
    const float y = getNodePositionY("nodeThumbnail2");
    for (int j = 0; j < n && j < 3; ++j) {
        const std::string k = std::to_string(j + 1);
        setImg("thumbnailImage" + k,
               PelmoraResourceUtil::getCardImagePath(cards[static_cast<std::size_t>(j)], 1));
        setNodePosition("nodeThumbnail" + k, start + static_cast<float>(j * d), y);
        setNodeVisible("nodeThumbnail" + k, true);
        setText("name" + k, pickupPrinceLine(cards[static_cast<std::size_t>(j)]));
        setNodeVisible("name" + k, true);
    }
    if (resetCount >= 1)
        setText("textWarningResetCount", PelmoraFormat::format(gachaparts::lang("10459"), resetCount));
    // Exactly one warning shows: the count from 1 upward, the no-reset text at 0 or below.
    setNodeVisible("textWarningResetCount", resetCount >= 1);
    setNodeVisible("textWarningNoReset", resetCount < 1);
}
