/*
 * Fills an icon from a game object in three steps: picture, amount and style label, each chosen by
 * the object's type number. Loading the layout must come first, because presetIconImageNodes then
 * adds two hidden sprites beside "_itemImage", and setIconImage finds them again by tag. For types
 * 1 and 16 the base sprite shows a tab, and the added sprites above it carry the object's picture
 * and a frame. Other types use the base sprite alone.
 */
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
// The tags of the tab picture and the frame beside the icon.
constexpr int kTagTabPicture = 101;
// Tags are looked up among the children of the picture's parent, so no other child there may use
// 101 or 102.
constexpr int kTagFrame = 102;

constexpr const char* kTab = "images/ui/tab_00154.png";
constexpr const char* kFrame = "images/ui/fra_00012.png";

// Gives the type as a plain number for the comparisons below.
int typeOf(const GameObjectDto& object) {
    return static_cast<int>(object.objectType);
}

} // namespace

CommonItemIcon* CommonItemIcon::create() {
    return engine::createAutoreleased<CommonItemIcon>();
}

CommonItemIcon* CommonItemIcon::createFromCcb() {
    return dynamic_cast<CommonItemIcon*>(PartsBase::loadUI(kLayout));
}

CommonItemIcon::~CommonItemIcon() = default;

void CommonItemIcon::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    presetIconImageNodes();
}

void CommonItemIcon::presetIconImageNodes() {
    auto* image = getObjectAs<engine::Sprite>("_itemImage");
    if (!image || !image->getParent()) return;
    engine::Node* parent = image->getParent();
    // A picture that does not load costs only its own sprite's look: made empty and given its
    // texture after, neither overlay is lost, so the icon still takes the pictures that do load.
    auto* picture = engine::Sprite::create();
    auto* frame = engine::Sprite::create();
    if (!picture || !frame) return;
    // Starts with the layout's own texture, which setIconImage replaces when a tabbed type is
    // shown.
    if (image->getTexture()) picture->setTexture(image->getTexture());
    if (engine::Texture2D* frameTexture = ImageManager::addTextureToCache(kFrame))
        frame->setTexture(frameTexture);
    else
        frame->setTexture(std::string(kFrame)); // the missing-art placeholder, logged
    picture->setContentSize(image->getContentSize());
    picture->setTag(kTagTabPicture);
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(image->getPosition());
    // The order is relative to the base sprite: with the image at 0, the picture lies at 1 and the
    // frame at 2, so the frame covers the picture's edges.
    parent->addChild(picture, image->getLocalZOrder() + 1);
    frame->setTag(kTagFrame);
    frame->setAnchorPoint(engine::Vec2(0, 0));
    frame->setPosition(image->getPosition());
    parent->addChild(frame, image->getLocalZOrder() + 2);
    // Both stay hidden until setIconImage meets a type that needs them.
    picture->setVisible(false);
    frame->setVisible(false);
}

void CommonItemIcon::setData(const Parameter& parameter) {
    const GameObjectDto object = parameter.gameObject;
    setIconImage(object, parameter.imageName, parameter.isGrayOut);
    // Without isUnitSpecified the type decides whether a unit word follows the amount, and
    // isUnitVisible is ignored.
    if (parameter.isUnitSpecified)
        setAmountLabel(object, parameter.isAmountVisible, parameter.isUnitVisible);
    else
        setAmountLabel(object, parameter.isAmountVisible);
    setStyleLabel(object);
}

// Chooses the texture before touching any sprite. An explicit imageName wins over the picture
// found by type and id.
void CommonItemIcon::setIconImage(const GameObjectDto& object, const std::string& imageName, bool isGrayOut) {
    auto* image = getObjectAs<engine::Sprite>("_itemImage");
    if (!image || !image->getParent()) return;
    auto* picture = dynamic_cast<engine::Sprite*>(image->getParent()->getChildByTag(kTagTabPicture));
    auto* frame = dynamic_cast<engine::Sprite*>(image->getParent()->getChildByTag(kTagFrame));
    // Without the sprites from presetIconImageNodes, as on an icon made by a bare create(),
    // nothing is changed.
    if (!picture || !frame) return;
    const std::string path = !imageName.empty()
                                 ? resourcenames::join("images/ui/", imageName)
                                 : PelmoraResourceUtil::getObjectImagePath(
                                       static_cast<GameObjectType>(typeOf(object)), object.objectId);
    engine::Texture2D* texture = path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    // An empty path or a texture that does not load leaves the earlier picture, tint and
    // visibility in place, while setData still goes on to the labels.
    if (!texture) return;
    const engine::Color3B tint = isGrayOut ? _color3BGray : _color3BWhite;
    const int type = typeOf(object);
    if (type == 1 || type == 16) {
        picture->setVisible(true);
        frame->setVisible(true);
        // The base sprite is the lowest of the three, so it takes the tab and the object's own
        // texture goes to the sprite above it.
        setImg(image, ImageManager::addTextureToCache(kTab));
        image->setColor(tint);
        setImg(picture, texture);
        picture->setColor(tint);
        frame->setColor(tint);
        setNodeColor("_itemAmountLabel", tint);
        if (engine::Node* amount = getObject("_itemAmountNode"))
            amount->setLocalZOrder(amount->getLocalZOrder() + 2);
    } else {
        setImg(image, texture);
        image->setColor(tint);
        // An icon may be reused for another type, so the overlays of an earlier type 1 or 16 have
        // to be hidden again.
        picture->setVisible(false);
        frame->setVisible(false);
        setNodeColor("_itemAmountLabel", tint);
    }
}

// Types 3 and 6 show the bare number, and types 1, 15 and 26 show none. Type 16 shows number and
// unit unless its record is a piece, and the rest show number and unit.
void CommonItemIcon::setAmountLabel(const GameObjectDto& object, bool visible) {
    const int type = typeOf(object);
    const std::string amount = longToStringWithComma(object.amount, false);
    const std::string withUnit =
        amount + PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), object.objectId, true);
    std::string text;
    if (type == 3 || type == 6) {
        text = amount;
    } else if (type == 16) {
        if (!MemopiLogic::isPiece(MMemoryPieceDao::selectById(object.objectId))) text = withUnit;
    } else if (type != 1 && type != 15 && type != 26) {
        text = withUnit;
    }
    setText("_itemAmountLabel", text);
    // An empty text hides the whole amount node: type 15 shows no amount even when visible is
    // true.
    setNodeVisible("_itemAmountNode", visible && !text.empty());
}

// Here the caller and not the type decides on the unit, so type 3 can get one too. With visible
// false the node is hidden and the label keeps its old text.
void CommonItemIcon::setAmountLabel(const GameObjectDto& object, bool visible, bool withUnit) {
    if (!visible) {
        setNodeVisible("_itemAmountNode", false);
        return;
    }
    std::string text = longToStringWithComma(object.amount, false);
    if (withUnit)
        text += PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(typeOf(object)),
                                                   object.objectId, true);
    setText("_itemAmountLabel", text);
}

// Sets the visibility both ways, so a reused icon loses the label when its new object is not of
// type 15.
void CommonItemIcon::setStyleLabel(const GameObjectDto& object) {
    setNodeVisible("_styleLabel", typeOf(object) == 15);
}
