/*
 * Holds the small helpers that the jewel tabs, cells and popups call for item rows, button
 * pictures and parcel pictures. They keep no state, and parcelImagePath relies on
 * isReadableParcelImage for both the check and the logging.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace jewelrow {

MItem currentItem(std::int64_t itemId) {
    return MItemCustomDao::selectValidById(itemId);
}

void setButtonImage(engine::ControlButton* button, const std::string& image) {
    // The picture is loaded before any state is touched, so a failed load cannot leave the button
    // with some states changed.
    if (!button || !ImageManager::addTextureToCache(image)) return;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED, engine::Control::State::SELECTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}

bool isReadableParcelImage(const std::string& parcelImage, const char* who) {
    if (SafePathJoin::isSafeRelativeName(parcelImage)) return true;
    // An empty name is turned down without a log entry, unlike a name that breaks the rule.
    if (parcelImage.empty()) return false;
    engine::log(engine::LogLevel::Error, "%s: parcel image %s refused", who, parcelImage.c_str());
    return false;
}

std::string parcelImagePath(const std::string& parcelImage, const char* who) {
    std::string path;
    // The name is checked first so that a refusal is logged under who; a failing join also ends in
    // the empty path.
    if (!isReadableParcelImage(parcelImage, who) || !SafePathJoin::join("images/ui/", parcelImage, path))
        return "";
    return path;
}

} // namespace jewelrow
