/*
 * Turns game ids, item rows and reward triples into resource paths, display texts and sprite
 * pictures through static functions alone, so there is no object to create first. The reward
 * functions build on the others: they switch on the number behind the object type, then pass the
 * id to the matching card, memory piece or clothes path function, or return a fixed picture. Their
 * texts stack in the same way, unit onto count and count onto name. An object type that a switch
 * does not list gets a default and no error, so callers must expect an empty path or name.
 */
#pragma once
// The naming conventions of the resource tree in one place: picture, sprite-sheet,
// skeleton and layout paths from game ids and table rows, the resource search paths
// and resolution order, and a card's full picture on a sprite. No path is checked
// for existence here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/PuzzlePieceType.h"

// Forward declarations are enough here because items and sprites are passed only by reference or
// pointer. A source file that reads an item's fields has to include the full definition.
class MItem;
enum class GameObjectType : int;
enum class ItemType : int;
enum class CardViewSituationType : int;
// An unscoped enum can be declared ahead only with its underlying type written out, and that type
// must match the one in the full definition.
enum TreasureBoxImgType : int;
namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class PelmoraResourceUtil {
public:
    // The path function takes the size as a plain int, which these unscoped values convert to
    // without a cast. Reward pictures of cards use the small size.
    enum CardImageSize : int {
        CARD_IMAGE_NORMAL = 0,
        CARD_IMAGE_SMALL = 1,
        CARD_IMAGE_LARGE = 2,
        CARD_IMAGE_FULL = 3
    };
    enum StillImageSize : int { STILL_IMAGE_SMALL = 0, STILL_IMAGE_FULL = 1 };
    // Unlike the card size, this one is a parameter type of its own, so a bare int does not
    // compile as the size of a memory piece picture.
    enum MemopiImageSize : int { MEMOPI_IMAGE_SMALL = 0, MEMOPI_IMAGE_FULL = 1 };
    enum CardAttrImageType : int { CARD_ATTR_IMAGE_0 = 0, CARD_ATTR_IMAGE_1 = 1, CARD_ATTR_IMAGE_2 = 2 };
    enum JewelImageType : int {
        JEWEL_IMAGE_STORED = 0,
        JEWEL_IMAGE_SMALL = 1,
        JEWEL_IMAGE_MEDIUM = 2,
        JEWEL_IMAGE_THUMB = 3
    };
    enum GachaIconType : int { GACHA_ICON_SMALL = 0, GACHA_ICON_THUMB = 1 };

    // All members are static, so the class serves as a named scope and creating an instance is a
    // compile error.
    PelmoraResourceUtil() = delete;

    // Cards and stills
    static std::string getCardImagePath(std::int64_t cardId, int size);
    static std::string getCardBodyPlistPath(std::int64_t cardId, bool zoom);
    static std::string getCardFacePlistPath(std::int64_t cardId, bool zoom);
    static std::string getCardBodyImageName(std::int64_t cardId, bool zoom);
    static std::string getCardFaceImageName(std::int64_t cardId, int faceId, bool blink, bool zoom);
    static std::string getStillImagePath(int stillId, int size);
    static std::string getSpineJsonPath(std::int64_t id);
    static std::string getSpineAtlasPath(std::int64_t id);
    static std::string getRarityStarPath(bool flag);
    // Empty for an attribute or style outside the icon table.
    static std::string getCardAttrImagePath(int attr, int imageType);

    // Memory pieces
    static std::string getMemopiImagePath(const std::string& fileName);
    // Takes the id of a memory piece and a size, where the overload above starts from a file name.
    static std::string getMemopiImagePath(std::int64_t memoryPieceId, MemopiImageSize size);

    // Items and icons
    static std::string getItemImagePath(const MItem& item);
    static std::string getItemImagePath(std::int64_t itemId);
    static std::string getJewelImagePath(const MItem& item, JewelImageType type);
    static std::string getGachaIconPath(const MItem& item, GachaIconType type);
    static std::string getGachaExchangeIconPath(const MItem& item);
    static std::string getVotingItemIconPath(std::int64_t itemId);
    static std::string getKeyQuestIconPath(std::int64_t itemId);
    static std::string getPuzzleImagePath(PuzzlePieceType pieceType);
    static std::string getPhotoStampFileName(int stampId, int size);
    static std::string getPhotoStampPath(int stampId, int size);

    // Backgrounds, monsters, hideout
    static std::string getQuestBackgroundPath(const std::string& name, int number);
    static std::string getDateHistoryBackgroundPath(const std::string& name);
    static std::string getMonsterImagePath(const std::string& fileName);
    static std::string getHideoutFilePath(const std::string& directory, const std::string& name,
                                          const std::string& extension);
    static std::string getHideoutSpineJsonPath(const std::string& directory, const std::string& name);
    static std::string getHideoutSpineAtlasPath(const std::string& directory, const std::string& name);
    static std::string getHideoutFurnitureImagePath(const std::string& name);
    static std::string getHideoutAnimationSpineJsonPath(const std::string& name);
    static std::string getHideoutAnimationSpineAtlasPath(const std::string& name);
    static std::string getHideoutCharacterSpineJsonPath(const std::string& name);
    static std::string getHideoutCharacterSpineAtlasPath(const std::string& name);
    static std::string getHideoutFurnitureSpineJsonPath(const std::string& name);
    static std::string getHideoutFurnitureSpineAtlasPath(const std::string& name);
    static std::string getHideoutClothesSpineJsonPath(const std::string& name);
    static std::string getHideoutClothesSpineAtlasPath(const std::string& name);
    static std::string getHideoutFurnitureFileName(const std::string& name, const std::string& directory,
                                                   const std::string& suffix);
    static std::string getHideoutFurnitureCCBPath(const std::string& name);
    static std::string getHideoutSeCCBPath(const std::string& name);
    // Takes the image id stored in a clothes group's row, not the id of the group itself.
    static std::string getHideoutClothesImagePath(const std::string& imageId);

    // Path tests
    static std::string getCheckImagePath(std::string prefix, std::string path);
    static bool needToBlurImage(const std::string& path);

    // Given to the file utilities at launch.
    static std::vector<std::string> getResourceSearchPaths();
    static std::vector<std::string> getResourceResolutionOrder();

    // A card's full picture on a sprite, placed by the card's view option of that screen.
    static void setCardFullImageTex(engine::Sprite* sprite, std::int64_t cardId,
                                    CardViewSituationType situation, engine::Texture2D* texture,
                                    const std::function<void()>& callback);
    // The situation is a plain int here but a scoped enum in the function above, so a caller
    // holding the enum must cast it.
    static void setCardFullImage(engine::Sprite* sprite, std::int64_t cardId, int situation);
    static void setCardFullImageAsync(engine::Sprite* sprite, std::int64_t cardId, int situation,
                                      const std::function<void()>& callback);
    // The face numbers of the card's face sheet, in the sheet's order.
    static std::vector<int> getCardFaceIdList(std::int64_t cardId);

    // Reward objects: (object type, id, count) as picture, name, unit and texts.
    static std::string getObjectImagePath(GameObjectType objectType, std::int64_t objectId);
    // Starts from the normal picture and puts "_2" before the extension for the object types that
    // have such a variant. Other types get the normal path back, and an empty path stays empty.
    static std::string getObjectTransparentImagePath(GameObjectType objectType, std::int64_t objectId);
    // The summary flag matters only for plain items, where it swaps the item's own name for a
    // general one chosen by item type.
    static std::string getObjectName(GameObjectType objectType, std::int64_t objectId, bool summary);
    // The flag changes the result for object type 9 alone.
    static std::string getObjectUnit(GameObjectType objectType, std::int64_t objectId, bool flag);
    static std::string getSummaryItemName(const MItem& item);
    static std::string createItemCountAndUnitString(GameObjectType objectType, std::int64_t count,
                                                    std::int64_t objectId, bool flag);
    // Types 3, 6 and 9 come back without name and separator, and type 10 is built from a text
    // template, so the separator appears only for the remaining types.
    static std::string createItemNameAndCountString(GameObjectType objectType, std::int64_t count,
                                                    std::int64_t objectId, const std::string& separator,
                                                    bool flag);
    // The count affects the box for types 3 and 6 only; the other types are decided by type and
    // id.
    static TreasureBoxImgType getTreasureBoxImgType(GameObjectType objectType, std::int64_t count,
                                                    std::int64_t objectId);
    // Both tests compare the number behind the item type with a fixed set. The unit text of an
    // item depends on them.
    static bool isTicket(ItemType itemType);
    static bool isCoin(ItemType itemType);
};
