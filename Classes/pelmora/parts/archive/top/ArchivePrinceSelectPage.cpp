/*
 * Fills a fixed grid of card items and passes a touch on one of them up to the page's owner.
 * setCardInfo walks the slots, gives each its card id and hooks the item's callback to the page's
 * own; the item then loads the picture and squeezes the name to fit. On a touch the item's
 * btnEvent reports the id it stored at its last fill, and the page forwards it.
 */
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"

#include <string>
#include <string_view>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kSmallPicture = 1;
// btnEvent compares the sender's name with this, so the button in the layout must carry exactly
// this name.
constexpr const char* kButtonName = "_selectPageButton";
} // namespace

ArchivePrinceSelectPageItem* ArchivePrinceSelectPageItem::create() {
    return engine::createAutoreleased<ArchivePrinceSelectPageItem>();
}

ArchivePrinceSelectPageItem* ArchivePrinceSelectPageItem::createFromFile() {
    return dynamic_cast<ArchivePrinceSelectPageItem*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler ArchivePrinceSelectPageItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<ArchivePrinceSelectPageItem> kButtons[] = {
        {"btnEvent:", &ArchivePrinceSelectPageItem::btnEvent},
    };
    // Only selectors the layout binds to the item itself are answered; for another target the
    // result is null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ArchivePrinceSelectPageItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // The other control events and buttons of another name are dropped, so one touch reports the
    // card once, when the finger lifts inside the button.
    if (!button || event != kTouchUpInside || button->getName() != kButtonName) return;
    if (_onClicked) _onClicked(_cardId);
}

float ArchivePrinceSelectPageItem::nameScaleFor(float width) {
    // From 60 up the name is squeezed to a drawn width of 42: 60 gives 0.7 and 84 gives 0.5. From
    // 46 to below 60 the scale is a flat 0.8, so 50 is drawn 40 wide. The wider case must be
    // tested first, since it also passes the second test.
    if (width >= 60.f) return 42.f / width;
    if (width >= 46.f) return 0.8f;
    return 0.f;
}

void ArchivePrinceSelectPageItem::setDispInfo(long cardId) {
    _cardId = cardId;
    const MCard& card = MCardDao::selectById(cardId);
    const std::string path = PelmoraResourceUtil::getCardImagePath(cardId, kSmallPicture);
    // A picture that cannot be loaded leaves the one shown before.
    auto* icon = getObjectAs<engine::Sprite>("_nodeIcon");
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path); icon && texture) {
        icon->setTexture(texture);
        // The rect is set to the whole new picture, so one of another size is not cut to the rect
        // of the picture before it.
        icon->setTextureRect(engine::Rect(engine::Vec2(0.f, 0.f), texture->getContentSize()));
    }
    auto* name = getObjectAs<engine::Label>("_nodeName");
    if (!name) return;
    // The layout's own squeeze, read before any name changes it: a short name gets it back.
    if (_layoutNameScaleX < 0.f) _layoutNameScaleX = name->getScaleX();
    name->setString(card.name);
    // The width is read after the new text is set, and it is the unscaled content width, so a
    // squeeze left from an earlier card does not distort the result.
    const float scale = nameScaleFor(name->getContentSize().width);
    name->setScaleX(scale > 0.f ? scale : _layoutNameScaleX);
}

ArchivePrinceSelectPage* ArchivePrinceSelectPage::create() {
    return engine::createAutoreleased<ArchivePrinceSelectPage>();
}

ArchivePrinceSelectPageItem* ArchivePrinceSelectPage::getItem(int slot) const {
    // Slots count from 0, so the layout names run from _pageItem[0] to _pageItem[19].
    return getObjectAs<ArchivePrinceSelectPageItem>("_pageItem[" + std::to_string(slot) + "]");
}

void ArchivePrinceSelectPage::setCardInfo(const std::vector<long>& cardIds) {
    for (int i = 0; i < kSlotCount; ++i) {
        ArchivePrinceSelectPageItem* item = getItem(i);
        // A slot the layout does not provide is skipped and its card is not shown; later cards do
        // not move up to fill the gap.
        if (!item) continue;
        if (static_cast<std::size_t>(i) < cardIds.size())
            item->setDispInfo(cardIds[static_cast<std::size_t>(i)]);
        else
            item->setVisible(false);
        // The page's callback is read at the touch, so the owner may set it later.
        item->setCallbackOnClicked([this](long cardId) {
            if (_onClicked) _onClicked(cardId);
        });
    }
}
