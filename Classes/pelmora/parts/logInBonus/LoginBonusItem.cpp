#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"

#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

LoginBonusItem* LoginBonusItem::create() {
    return engine::createAutoreleased<LoginBonusItem>();
}

LoginBonusItem* LoginBonusItem::createFromCcb() {
    engine::Node* root = PartsBase::loadUI(kLayout);
    return dynamic_cast<LoginBonusItem*>(root);
}

LoginBonusItem::~LoginBonusItem() {
    memberbinding::release(_itemSprite);
    memberbinding::release(_itemEffectSprite);
    memberbinding::release(_iconGetSprite);
    memberbinding::release(_iconNextSprite);
    memberbinding::release(_itemCountSprite);
    memberbinding::release(_itemCountLabel);
}

bool LoginBonusItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
        PELMORA_BIND_MEMBER("_itemEffectSprite", _itemEffectSprite)
        PELMORA_BIND_MEMBER("_iconGetSprite", _iconGetSprite)
        PELMORA_BIND_MEMBER("_iconNextSprite", _iconNextSprite)
        PELMORA_BIND_MEMBER("_itemCountSprite", _itemCountSprite)
        PELMORA_BIND_MEMBER("_itemCountLabel", _itemCountLabel)
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void LoginBonusItem::setData(const std::string& imagePath, int count, bool withEffect) {
    if (_itemCountLabel) _itemCountLabel->setString("×" + longToStringWithComma(count, false));
    setItemGraph(imagePath, withEffect);
}

void LoginBonusItem::frameSmallIcon(engine::Sprite* sprite, const std::string& imagePath, float iconScale,
                                    float tabScale) {
    engine::Texture2D* icon = ImageManager::addTextureToCache(imagePath);
    engine::Texture2D* tab = ImageManager::addTextureToCache(kTabImage);
    engine::Texture2D* frame = ImageManager::addTextureToCache(kFrameImage);
    engine::Node* parent = sprite ? sprite->getParent() : nullptr;
    if (!icon || !parent) return;
    if (tab) sprite->setTexture(tab);
    sprite->setScale(tabScale);
    const int z = sprite->getLocalZOrder();
    engine::Sprite* picture = engine::Sprite::createWithTexture(icon);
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
    if (imagePath.find("_s") == std::string::npos) {
        setImg(_itemSprite, texture);
        setImg(_itemEffectSprite, texture);
        return;
    }
    if (_itemSprite) {
        frameSmallIcon(_itemSprite, imagePath, 1.3f, 1.5f);
        // The count stays above the framed icon.
        const int z = _itemSprite->getLocalZOrder();
        if (_itemCountSprite) _itemCountSprite->setLocalZOrder(z + 3);
        if (_itemCountLabel) _itemCountLabel->setLocalZOrder(z + 4);
    }
    if (withEffect && _itemEffectSprite) frameSmallIcon(_itemEffectSprite, imagePath, 1.3f, 1.5f);
}

void LoginBonusItem::runInAnimation() {
    setAnimCallback([this](const char* name) {
        if (std::string(name) == "appear_timeline")
            runAnimationsForSequenceNamedTweenDuration("flash_timeline", 0.f);
    });
    runAnimationsForSequenceNamedTweenDuration("appear_timeline", 0.f);
}

void LoginBonusItem::runDefaultAnimation() {
    runAnimationsForSequenceNamedTweenDuration("Default Timeline", 0.f);
}
