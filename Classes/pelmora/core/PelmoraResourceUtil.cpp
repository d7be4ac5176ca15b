/*
 * Turns ids and table names into resource paths, and puts full card pictures into sprites. Paths
 * made from numbers are formatted directly, while many that take a text name go through
 * resourcenames::join or a plain-name check. Several methods answer an unknown size, id or refused
 * name with an empty string, so callers must expect one. The card picture setters, direct and
 * asynchronous, both end in setCardFullImageTex. Nothing is kept between calls.
 */
#include "Classes/pelmora/core/PelmoraResourceUtil.h"

#include <cstdlib>

#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MemoryPieceKind.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "file-magic-pro/SafePathJoin.h"

using engine::StringUtils::format;

namespace {
// The "%lld" format needs a long long, while std::int64_t is a plain long on some platforms.
long long ll(std::int64_t v) {
    return static_cast<long long>(v);
}

// Replaces every match. The search goes on behind the inserted text, so putting "_s." in place of
// "." does not find its own dot again. from must not be empty, because an empty text matches at
// every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}
} // namespace

// Ids are padded to five digits: card 123 in the small size gives images/prince/pri_00123_s.png. A
// size outside the three named ones gives the name without a suffix.
std::string PelmoraResourceUtil::getCardImagePath(std::int64_t cardId, int size) {
    const char* suffix = size == CARD_IMAGE_SMALL   ? "_s"
                         : size == CARD_IMAGE_LARGE ? "_l"
                         : size == CARD_IMAGE_FULL  ? "_full"
                                                    : "";
    return format("images/prince/pri_%05lld%s.png", ll(cardId), suffix);
}
std::string PelmoraResourceUtil::getCardBodyPlistPath(std::int64_t cardId, bool zoom) {
    return zoom ? format("images/prince/pri_%05lld_sps_zoom.plist", ll(cardId))
                : format("images/prince/pri_%05lld_sps.plist", ll(cardId));
}
// With zoom, body and face share one sheet, the same path as getCardBodyPlistPath returns; without
// it the faces have their own "_all" sheet.
std::string PelmoraResourceUtil::getCardFacePlistPath(std::int64_t cardId, bool zoom) {
    return zoom ? format("images/prince/pri_%05lld_sps_zoom.plist", ll(cardId))
                : format("images/prince/pri_%05lld_sps_all.plist", ll(cardId));
}
std::string PelmoraResourceUtil::getCardBodyImageName(std::int64_t cardId, bool zoom) {
    return zoom ? format("%05lld_body_zoom.png", ll(cardId)) : format("%05lld_body.png", ll(cardId));
}
std::string PelmoraResourceUtil::getCardFaceImageName(std::int64_t cardId, int faceId, bool blink,
                                                      bool zoom) {
    // The zoomed name carries no face number, so faceId has no effect there. Card 123, face 7,
    // blinking gives face_00123_07_blink.png, or face_00123_blink_zoom.png when zoomed.
    const char* suffix = blink ? "_blink" : "";
    return zoom ? format("face_%05lld%s_zoom.png", ll(cardId), suffix)
                : format("face_%05lld_%02d%s.png", ll(cardId), faceId, suffix);
}
// The extension changes with the size: the small still is a png, the full one a jpg. Another size
// gives an empty path.
std::string PelmoraResourceUtil::getStillImagePath(int stillId, int size) {
    if (size == STILL_IMAGE_SMALL) return format("images/prince/still_%07d_s.png", stillId);
    if (size == STILL_IMAGE_FULL) return format("images/prince/still_%07d.jpg", stillId);
    return {};
}
std::string PelmoraResourceUtil::getSpineJsonPath(std::int64_t id) {
    return format("images/players/sd_%05lld.json", ll(id));
}
std::string PelmoraResourceUtil::getSpineAtlasPath(std::int64_t id) {
    return format("images/players/sd_%05lld.atlas", ll(id));
}
std::string PelmoraResourceUtil::getRarityStarPath(bool flag) {
    return flag ? "images/ui/ico_00177.png" : "images/ui/ico_00004.png";
}

// Rows are attributes 0 to 5, columns the image types 0 to 2; a 0 in the table means there is no
// such image. Attribute 3 with type 0 gives ico_property_00009.png, attribute 4 with type 0 gives
// ico_property_00008.png, and attribute 0 has an image for type 1 only.
std::string PelmoraResourceUtil::getCardAttrImagePath(int attr, int imageType) {
    // Attributes 3 and 4 take their numbers in reverse order in every style.
    static const int kNumbers[6][3] = {{0, 18, 0}, {6, 1, 11}, {7, 2, 12},
                                       {9, 4, 14}, {8, 3, 13}, {10, 5, 15}};
    if (attr < 0 || attr > 5 || imageType < 0 || imageType > 2) return {};
    int n = kNumbers[attr][imageType];
    if (n == 0) return {};
    return format("images/ui/ico_property_%05d.png", n);
}

std::string PelmoraResourceUtil::getMemopiImagePath(const std::string& fileName) {
    return resourcenames::join("images/mp/", fileName);
}
std::string PelmoraResourceUtil::getMemopiImagePath(std::int64_t memoryPieceId, MemopiImageSize size) {
    // The kind of the row picks the extension, so the table is read even though the name uses only
    // the id. Id 42 in full size gives mp_00042.jpg for a piece and mp_00042.png otherwise.
    const char* ext = memopikind::isPiece(MMemoryPieceDao::selectById(memoryPieceId)) ? "jpg" : "png";
    std::string name;
    if (size == MEMOPI_IMAGE_SMALL)
        name = format("mp_%05lld_s.%s", ll(memoryPieceId), ext);
    else if (size == MEMOPI_IMAGE_FULL)
        name = format("mp_%05lld.%s", ll(memoryPieceId), ext);
    return getMemopiImagePath(name);
}

std::string PelmoraResourceUtil::getItemImagePath(const MItem& item) {
    return resourcenames::join("images/ui/", item.itemImageId);
}
std::string PelmoraResourceUtil::getItemImagePath(std::int64_t itemId) {
    // An id missing from the item table gives an empty path instead of a lookup.
    return MItemDao::isById(itemId) ? getItemImagePath(MItemDao::selectById(itemId)) : std::string();
}
std::string PelmoraResourceUtil::getJewelImagePath(const MItem& item, JewelImageType type) {
    // The size mark goes in front of the dot: "gem.png" becomes "gem_s.png", "gem_m.png" or
    // "gem_t.png". Every dot in the path is replaced, so this relies on image names with a single
    // dot. Other types return the path unchanged.
    std::string path = resourcenames::join("images/ui/", item.itemImageId);
    if (type == JEWEL_IMAGE_SMALL) return replaceAll(path, ".", "_s.");
    if (type == JEWEL_IMAGE_MEDIUM) return replaceAll(path, ".", "_m.");
    if (type == JEWEL_IMAGE_THUMB) return replaceAll(path, ".", "_t.");
    return path;
}
std::string PelmoraResourceUtil::getGachaIconPath(const MItem& item, GachaIconType type) {
    std::string path = resourcenames::join("images/ui/", item.itemImageId);
    if (type == GACHA_ICON_SMALL) return replaceAll(path, ".", "_s.");
    if (type == GACHA_ICON_THUMB) return replaceAll(path, ".", "_t.");
    return path;
}
// Item types 3 and 18 have fixed icons; the rest use the medium jewel picture of their own image.
std::string PelmoraResourceUtil::getGachaExchangeIconPath(const MItem& item) {
    if (item.itemType == 3) return "images/ui/ico_00330.png";
    if (item.itemType == 18) return "images/ui/ico_00353.png";
    return getJewelImagePath(item, JEWEL_IMAGE_MEDIUM);
}
std::string PelmoraResourceUtil::getVotingItemIconPath(std::int64_t itemId) {
    if (!MItemDao::isById(itemId)) return {};
    return replaceAll(getItemImagePath(MItemDao::selectById(itemId)), ".", "_s.");
}
std::string PelmoraResourceUtil::getKeyQuestIconPath(std::int64_t itemId) {
    return resourcenames::join("images/ui/",
                               replaceAll(MItemDao::selectById(itemId).itemImageId, "ite_", "ico_"));
}
std::string PelmoraResourceUtil::getPuzzleImagePath(PuzzlePieceType pieceType) {
    // The enum value is itself the piece count in the file name, and only 1, 3, 5 and 10 have a
    // picture.
    const int pieces = static_cast<int>(pieceType);
    if (pieces == 1 || pieces == 3 || pieces == 5 || pieces == 10)
        return format("images/ui/puzzle_pieces_%d.png", pieces);
    return {};
}
std::string PelmoraResourceUtil::getPhotoStampFileName(int stampId, int size) {
    if (!MPhotoStampDao::isById(stampId)) return {};
    const std::string& file = MPhotoStampDao::selectById(stampId).imageFile;
    // Size 1 is the stored name. Any other size needs a name of exactly two parts around one dot:
    // "star.png" gives "star_s.png", while "a.b.png" gives an empty string.
    if (size == 1) return file;
    std::vector<std::string> parts = PlatformUtils::split(file, '.');
    return parts.size() == 2 ? parts[0] + "_s." + parts[1] : std::string();
}
std::string PelmoraResourceUtil::getPhotoStampPath(int stampId, int size) {
    return resourcenames::join("images/stamp/", getPhotoStampFileName(stampId, size));
}

std::string PelmoraResourceUtil::getQuestBackgroundPath(const std::string& name, int number) {
    // The number has at least two digits: "forest" with 3 gives forest_03.png.
    return resourcenames::join("images/backgrounds/", format("%s_%02d.png", name.c_str(), number));
}
std::string PelmoraResourceUtil::getDateHistoryBackgroundPath(const std::string& name) {
    return resourcenames::join("images/backgrounds/", name);
}
std::string PelmoraResourceUtil::getMonsterImagePath(const std::string& fileName) {
    return resourcenames::join("images/monsters/", fileName);
}
std::string PelmoraResourceUtil::getHideoutFilePath(const std::string& directory, const std::string& name,
                                                    const std::string& extension) {
    // The directory is the caller's, with its own "/"; the name (a character id, a furniture
    // file) comes from the tables and must stay a plain relative name.
    const std::string file = name + "." + extension;
    return resourcenames::isPlainName(file) ? "images/hideout/" + directory + file : std::string();
}
std::string PelmoraResourceUtil::getHideoutSpineJsonPath(const std::string& d, const std::string& n) {
    return getHideoutFilePath(d, n, "json");
}
std::string PelmoraResourceUtil::getHideoutSpineAtlasPath(const std::string& d, const std::string& n) {
    return getHideoutFilePath(d, n, "atlas");
}
std::string PelmoraResourceUtil::getHideoutFurnitureImagePath(const std::string& n) {
    return getHideoutFilePath("furniture/", n, "png");
}
std::string PelmoraResourceUtil::getHideoutAnimationSpineJsonPath(const std::string& n) {
    return getHideoutSpineJsonPath("animation/", n);
}
std::string PelmoraResourceUtil::getHideoutAnimationSpineAtlasPath(const std::string& n) {
    return getHideoutSpineAtlasPath("animation/", n);
}
std::string PelmoraResourceUtil::getHideoutCharacterSpineJsonPath(const std::string& n) {
    // The id is wrapped before the check: "12" gives images/hideout/prince/sd_12_hideout.json.
    return getHideoutSpineJsonPath("prince/", format("sd_%s_hideout", n.c_str()));
}
std::string PelmoraResourceUtil::getHideoutCharacterSpineAtlasPath(const std::string& n) {
    return getHideoutSpineAtlasPath("prince/", format("sd_%s_hideout", n.c_str()));
}
std::string PelmoraResourceUtil::getHideoutFurnitureSpineJsonPath(const std::string& n) {
    return getHideoutSpineJsonPath("furniture/", n);
}
std::string PelmoraResourceUtil::getHideoutFurnitureSpineAtlasPath(const std::string& n) {
    return getHideoutSpineAtlasPath("furniture/", n);
}
std::string PelmoraResourceUtil::getHideoutClothesSpineJsonPath(const std::string& n) {
    return getHideoutSpineJsonPath("clothes/", n);
}
std::string PelmoraResourceUtil::getHideoutClothesSpineAtlasPath(const std::string& n) {
    // The name is "<season folder>/<atlas>". With no season in force the folder is empty and the
    // name starts with its "/": the path keeps the empty folder, still inside the clothes folder.
    if (!n.empty() && n.front() == '/') return getHideoutSpineAtlasPath("clothes//", n.substr(1));
    return getHideoutSpineAtlasPath("clothes/", n);
}
std::string PelmoraResourceUtil::getHideoutFurnitureFileName(const std::string& name,
                                                             const std::string& directory,
                                                             const std::string& suffix) {
    // The directory is the second argument but comes first in the result: ("chair", "set", "01")
    // gives "set/chair_01", with no extension.
    return format("%s/%s_%s", directory.c_str(), name.c_str(), suffix.c_str());
}
std::string PelmoraResourceUtil::getHideoutFurnitureCCBPath(const std::string& n) {
    return resourcenames::join("ccbi/parts/hideout/furniture/", n);
}
std::string PelmoraResourceUtil::getHideoutSeCCBPath(const std::string& n) {
    return resourcenames::join("ccbi/parts/hideout/se/", n);
}
std::string PelmoraResourceUtil::getHideoutClothesImagePath(const std::string& id) {
    return resourcenames::join("images/ui/", id);
}

// Gives a path under the prefix whether or not the name already has it. With "images/ui/", both
// "a.png" and "images/ui/a.png" give "images/ui/a.png". An empty path is returned as it is.
std::string PelmoraResourceUtil::getCheckImagePath(std::string prefix, std::string path) {
    if (path.empty()) return path;
    // The names come from master rows and replies: one that would reach outside the prefix's
    // folder (or, without a prefix, outside the resources) gives no path, with a log line.
    if (prefix.empty()) return resourcenames::isPlainName(path) ? path : std::string();
    if (path.rfind(prefix, 0) == 0) {
        // Kept as it is when what follows the prefix stays inside it (the prefix itself too).
        std::string rest = path.substr(prefix.size());
        // A prefix without a final "/" leaves one at the start of the rest; it is only the
        // separator, so one is dropped before the check.
        if (prefix.back() != '/' && !rest.empty() && rest.front() == '/') rest.erase(0, 1);
        if (rest.empty() || SafePathJoin::isSafeRelativeName(rest)) return path;
        engine::log(engine::LogLevel::Error, "resource path outside %s refused, nothing loaded: %s",
                    prefix.c_str(), path.c_str());
        return {};
    }
    // No separator is added, so a prefix that names a folder must bring its own "/".
    return resourcenames::isPlainName(path) ? prefix + path : std::string();
}
bool PelmoraResourceUtil::needToBlurImage(const std::string& path) {
    return path.find("blur") != std::string::npos;
}

// Bundled folders are listed first, then the downloaded ones, then the cache. The platform paths
// are joined by plain concatenation and must therefore end in "/".
std::vector<std::string> PelmoraResourceUtil::getResourceSearchPaths() {
    std::string download = PlatformUtils::getDownloadResourcePath();
    std::string cache = PlatformUtils::getCachePath();
    return {
        "Published-iOS",
        "Published-iOS/images",
        "Published-iOS/images/ui",
        "Published-iOS/images/backgrounds",
        "Published-iOS/images/effect",
        "Published-iOS/images/prince",
        "Published-iOS/images/questEffect",
        "Published-iOS/images/ccbResources",
        "Published-iOS/images/mp",
        "Published-iOS/images/foregrounds",
        "cpks",
        "pelmora",
        "pelmora/images",
        "pelmora/images/effects",
        "pelmora/images/quest",
        "sounds/android",
        download + "pelmora/main/",
        download + "pelmora/tutorial/",
        cache + "pelmora/story/",
        cache + "pelmora/cache/volatile",
        cache + "pelmora/cache/volatile/images/ui",
        cache + "pelmora/cache/volatile/images/backgrounds",
        cache + "pelmora/cache/volatile/images/foregrounds",
        cache + "pelmora/cache/volatile/images/mp",
    };
}

std::vector<std::string> PelmoraResourceUtil::getResourceResolutionOrder() {
    return {"resources-phonehd/", "resources-auto/"};
}

void PelmoraResourceUtil::setCardFullImageTex(engine::Sprite* sprite, std::int64_t cardId,
                                              CardViewSituationType situation, engine::Texture2D* texture,
                                              const std::function<void()>& callback) {
    // A null sprite or texture skips the picture but not the callback, so a caller waiting for the
    // load goes on either way.
    if (sprite && texture) {
        engine::Size size = texture->getContentSize();
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
        if (frame) {
            // Without an option row for this card and situation the picture is not shifted.
            engine::Vec2 offset(0, 0);
            if (MCardViewOptionDao::isById(cardId, situation)) {
                const MCardViewOption& o = MCardViewOptionDao::selectById(cardId, situation);
                offset = engine::Vec2(static_cast<float>(o.positionOffsetX),
                                      static_cast<float>(o.positionOffsetY));
            }
            // The frame gets its offset before the sprite receives it.
            frame->setOffset(offset);
            sprite->setSpriteFrame(frame);
        }
    }
    if (callback) callback();
}

// Loads on the calling thread and shows the picture before returning; there is no callback to pass
// on.
void PelmoraResourceUtil::setCardFullImage(engine::Sprite* sprite, std::int64_t cardId, int situation) {
    if (!sprite) return;
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(getCardImagePath(cardId, CARD_IMAGE_FULL));
    setCardFullImageTex(sprite, cardId, static_cast<CardViewSituationType>(situation), texture, nullptr);
}

void PelmoraResourceUtil::setCardFullImageAsync(engine::Sprite* sprite, std::int64_t cardId, int situation,
                                                const std::function<void()>& callback) {
    // Nothing to load for, but the callback still runs, and here it does so before the method
    // returns.
    if (!sprite) {
        if (callback) callback();
        return;
    }
    // Keeps the sprite alive while the image loads, even if its scene lets go of it; the release
    // after the texture is set pairs with this. The callback is captured by value, since the
    // caller's reference may be gone by then.
    sprite->retain();
    engine::TextureCache::getInstance()->addImageAsync(
        getCardImagePath(cardId, CARD_IMAGE_FULL),
        [sprite, cardId, situation, callback](engine::Texture2D* texture) {
            setCardFullImageTex(sprite, cardId, static_cast<CardViewSituationType>(situation), texture,
                                callback);
            sprite->release();
        });
}

// Reads the face numbers from the frame names of the card's unzoomed face sheet. They come in the
// order of the map, not sorted, and a sheet without a "frames" map gives an empty list.
std::vector<int> PelmoraResourceUtil::getCardFaceIdList(std::int64_t cardId) {
    std::vector<int> ids;
    engine::ValueMap sheet =
        engine::FileUtils::getInstance()->getValueMapFromFile(getCardFacePlistPath(cardId, false));
    auto frames = sheet.find("frames");
    if (frames == sheet.end() || frames->second.getType() != engine::Value::Type::MAP) return ids;
    for (const auto& [name, value] : frames->second.asValueMap()) {
        // A blink frame would list its face a second time.
        if (name.find("blink") != std::string::npos) continue;
        size_t png = name.find(".png");
        if (png == std::string::npos || png < 2) continue;
        // The two characters before ".png" are the number: "face_00123_07.png" gives 7. Text that
        // is no number reads as 0 and is left out, as is a face 0.
        int n = std::atoi(name.substr(png - 2, 2).c_str());
        if (n > 0) ids.push_back(n);
    }
    return ids;
}
