/*
 * Shows one login bonus reward as a picture, a count and a copy of the picture on an effect
 * sprite. The layout reader hands the nodes over through onAssignCCBMemberVariable, so binding has
 * to come before setData for there to be anything to fill. setData writes the count and passes the
 * path to setItemGraph, which either puts the texture straight on the sprites or, for a small
 * icon, lets frameSmallIcon build a stack of tab, icon and frame. The animations are independent
 * of the data and are started by the caller.
 */
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"

#include <string_view>

#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"

LoginBonusItem* LoginBonusItem::create() {
    return engine::createAutoreleased<LoginBonusItem>();
}

LoginBonusItem* LoginBonusItem::createFromCcb() {
    engine::Node* root = PartsBase::loadUI(kLayout);
    return dynamic_cast<LoginBonusItem*>(root);
}

static const layoutmembers::Contract* membersOfLoginBonusItem() {
    // The same names are compared in onAssignCCBMemberVariable, so a member renamed in the layout
    // has to be changed in both places.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),
        LAYOUT_MEMBER("_itemEffectSprite", engine::Sprite),
        LAYOUT_MEMBER("_iconGetSprite", engine::Sprite),
        LAYOUT_MEMBER("_iconNextSprite", engine::Sprite),
        LAYOUT_MEMBER("_itemCountSprite", engine::Scale9Sprite),
        LAYOUT_MEMBER("_itemCountLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/logInBonus/LoginBonusItem",
                                                   kMembers, false);
    return &kContract;
}
// Initialising this constant performs the registration during static initialisation. Nothing reads
// it afterwards, hence maybe_unused.
[[maybe_unused]] const bool kLoginBonusItemRegistered =
    registerMemberContract<LoginBonusItem>(&membersOfLoginBonusItem);

LoginBonusItem::LoginBonusItem() = default;
LoginBonusItem::~LoginBonusItem() = default;

bool LoginBonusItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The base checks each listed member's kind and enters it into the name map.
    if (!PartsBase::onAssignCCBMemberVariable(target, name, node)) return false;
    // A variable meant for another target, or one without a name, counts as accepted but touches
    // no field here.
    if (target != this || !name) return true;
    const std::string_view member = name;
    // The fields keep the node the member table let through (none when it refused it).
    engine::Node* taken = getObject(name);
    if (member == "_itemSprite")
        _itemSprite = dynamic_cast<engine::Sprite*>(taken);
    else if (member == "_itemEffectSprite")
        _itemEffectSprite = dynamic_cast<engine::Sprite*>(taken);
    else if (member == "_iconGetSprite")
        _iconGetSprite = dynamic_cast<engine::Sprite*>(taken);
    else if (member == "_iconNextSprite")
        _iconNextSprite = dynamic_cast<engine::Sprite*>(taken);
    else if (member == "_itemCountSprite")
        _itemCountSprite = dynamic_cast<engine::Scale9Sprite*>(taken);
    else if (member == "_itemCountLabel")
        _itemCountLabel = dynamic_cast<engine::Label*>(taken);
    return true;
}

engine::Sprite* LoginBonusItem::getItemSprite() const {
    return _itemSprite.get();
}
engine::Sprite* LoginBonusItem::getItemEffectSprite() const {
    return _itemEffectSprite.get();
}
engine::Label* LoginBonusItem::getItemCountLabel() const {
    return _itemCountLabel.get();
}

void LoginBonusItem::setData(const std::string& imagePath, int count, bool withEffect) {
    // The count is written first and does not depend on the picture: it stays updated even when
    // setItemGraph returns early for want of a texture.
    if (engine::Label* label = getItemCountLabel())
        label->setString("×" + longToStringWithComma(count, false));
    setItemGraph(imagePath, withEffect);
}

void LoginBonusItem::frameSmallIcon(engine::Sprite* sprite, const std::string& imagePath, float iconScale,
                                    float tabScale) {
    engine::Texture2D* icon = ImageManager::addTextureToCache(imagePath);
    engine::Texture2D* tab = ImageManager::addTextureToCache(kTabImage);
    engine::Texture2D* frame = ImageManager::addTextureToCache(kFrameImage);
    engine::Node* parent = sprite ? sprite->getParent() : nullptr;
    // Only the icon and a parent are indispensable. Without the tab the sprite keeps its own
    // texture, and without the frame no border is added.
    if (!icon || !parent) return;
    if (tab) sprite->setTexture(tab);
    sprite->setScale(tabScale);
    const int z = sprite->getLocalZOrder();
    engine::Sprite* picture = engine::Sprite::createWithTexture(icon);
    // The picture is a sibling of the sprite, so the sprite's position applies to it unchanged,
    // while its scale is independent of the tab's.
    picture->setPosition(sprite->getPosition());
    picture->setScale(iconScale);
    parent->addChild(picture, z + 1);
    if (frame) {
        engine::Sprite* border = engine::Sprite::createWithTexture(frame);
        border->setPosition(sprite->getPosition());
        border->setScale(tabScale);
        parent->addChild(border, z + 2);
    }
}

void LoginBonusItem::setItemGraph(const std::string& imagePath, bool withEffect) {
    engine::Texture2D* texture = ImageManager::addTextureToCache(imagePath);
    if (!texture) return;
    engine::Sprite* item = getItemSprite();
    engine::Sprite* effect = getItemEffectSprite();
    // The marker is looked for anywhere in the path: "a/12_s.png" is framed, while "a/12.png" goes
    // onto both sprites as it is. In the second case the effect sprite gets the texture whatever
    // withEffect says.
    if (imagePath.find("_s") == std::string::npos) {
        setImg(item, texture);
        setImg(effect, texture);
        return;
    }
    if (item) {
        frameSmallIcon(item, imagePath, 1.3f, 1.5f);
        // The count stays above the framed icon.
        const int z = item->getLocalZOrder();
        // With the item at z 2, the icon is at 3 and the frame at 4, so _itemCountSprite goes to 5
        // and _itemCountLabel to 6.
        if (_itemCountSprite) _itemCountSprite->setLocalZOrder(z + 3);
        if (_itemCountLabel) _itemCountLabel->setLocalZOrder(z + 4);
    }
    if (withEffect && effect) frameSmallIcon(effect, imagePath, 1.3f, 1.5f);
}

void LoginBonusItem::runInAnimation() {
    // The callback is in place before the timeline starts. It may also hear of the flash ending,
    // but that name does not match, so the chain stops there.
    setAnimCallback([this](const char* name) {
        if (name && std::string_view(name) == "appear_timeline")
            runAnimationsForSequenceNamedTweenDuration("flash_timeline", 0.f);
    });
    runAnimationsForSequenceNamedTweenDuration("appear_timeline", 0.f);
}

void LoginBonusItem::runDefaultAnimation() {
    runAnimationsForSequenceNamedTweenDuration("Default Timeline", 0.f);
}
