#include "Classes/pelmora/parts/serial/SerialListItem.h"

#include "Classes/pelmora/download/SerialBannerLoader.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

SerialListItem* SerialListItem::create() {
    return engine::createAutoreleased<SerialListItem>();
}

SerialListItem* SerialListItem::createNode() {
    auto* item = dynamic_cast<SerialListItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "SerialListItem: %s gives no item", kLayout);
    return item;
}

static const layoutmembers::Contract* membersOfSerialListItem() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_baseNode", engine::Node),
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),
        LAYOUT_MEMBER("_noCampaignText", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/serial/SerialListItem", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kSerialListItemRegistered =
    registerMemberContract<SerialListItem>(&membersOfSerialListItem);

void SerialListItem::setDispData(const MCampaign& campaign) {
    const bool placeholder = campaign.campaignCd < 0;
    setNodeVisible("_baseNode", !placeholder);
    setNodeVisible("_noCampaignText", placeholder);
    if (placeholder) return;
    // Without a picture the sprite keeps the layout's.
    const std::string path = SerialBannerLoader::bannerName(campaign);
    if (auto* sprite = getObjectAs<engine::Sprite>("_itemSprite"))
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
            setImg(sprite, texture);
}
