/*
 * Keeps a card id and loads that card's full picture ahead of use.
 */
#include "Classes/pelmora/Scene/startup/OrderPrince.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

OrderPrince* OrderPrince::create() {
    return engine::createAutoreleased<OrderPrince>();
}

void OrderPrince::initPrinceSprite(long cardId) {
    _cardId = cardId;
    const std::string path =
        PelmoraResourceUtil::getCardImagePath(cardId, PelmoraResourceUtil::CARD_IMAGE_FULL);
    // A card without a picture file keeps its id and skips the preload.
    if (engine::FileUtils::getInstance()->isFileExist(path))
        engine::TextureCache::getInstance()->addImage(path);
}
