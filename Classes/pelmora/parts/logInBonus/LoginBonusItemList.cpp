/*
 * Fills a row of ten numbered reward slots and greys the leading ones, and separately queues bonus
 * images for download. setData decides for each slot whether it is shown and lays a picture and a
 * frame over the tile of a small icon. grayOutObtainedItems finds those extra sprites again by the
 * names setData gave them, so it has to run after setData.
 */
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"

#include <climits>
#include <list>

#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {
// The name of a slot icon drawn on the tab, whose grey reaches its picture and frame.
constexpr const char* kCoveredName = "covered";
// A sprite's colour multiplies its texture, so 166 out of 255 leaves about 65 percent of the
// brightness.
const engine::Color3B kGrey(166, 166, 166);

// Slots are numbered from 1. The result is null when the name is unbound or the node is no
// PartsBase, and callers skip such a slot.
PartsBase* slotPart(LoginBonusItemList* list, int k) {
    return dynamic_cast<PartsBase*>(list->getObject(("_iconItem" + std::to_string(k)).c_str()));
}
} // namespace

LoginBonusItemList* LoginBonusItemList::create() {
    return engine::createAutoreleased<LoginBonusItemList>();
}

LoginBonusItemList* LoginBonusItemList::createFromCcb() {
    return dynamic_cast<LoginBonusItemList*>(PartsBase::loadUI(kLayout));
}

void LoginBonusItemList::setData(const std::vector<ItemInfo>& items) {
    for (int k = 1; k <= kSlotCount; ++k) {
        // Slot 3 shows items[2], and its extra sprites are named "2". grayOutObtainedItems relies
        // on the same shift by one.
        const std::size_t i = static_cast<std::size_t>(k - 1);
        PartsBase* slot = slotPart(this, k);
        if (!slot) continue;
        // Hidden first, so every early continue below leaves the slot empty: no entry, a count of
        // 0, no icon node or no texture.
        slot->setVisible(false);
        auto* icon = dynamic_cast<engine::Sprite*>(slot->getObject("_icon"));
        // A row filled again drops the pictures an earlier fill laid over the tile.
        if (icon && icon->getParent()) {
            const std::string name = std::to_string(i);
            // The picture and the frame share one name and getChildByName returns a single node,
            // so the search repeats until none is left.
            while (engine::Node* old = icon->getParent()->getChildByName(name))
                old->removeFromParent();
        }
        if (i >= items.size() || items[i].count == 0 || !icon) continue;
        ImageManager::addTextureToCache(LoginBonusItem::kTabImage);
        ImageManager::addTextureToCache(LoginBonusItem::kFrameImage);
        engine::Texture2D* texture = ImageManager::addTextureToCache(items[i].iconPath);
        if (!texture) continue;
        slot->setVisible(true);
        slot->setText("_txtItemCount", "×" + longToStringWithComma(items[i].count, false));
        slot->setNodeOpacity("_itemCountLabelImage", 204);
        if (items[i].iconPath.find("_s") == std::string::npos) {
            setImg(icon, texture);
            continue;
        }
        icon->setName(kCoveredName);
        setImg(icon, LoginBonusItem::kTabImage);
        engine::Node* parent = icon->getParent();
        if (!parent) continue;
        engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
        if (!picture) continue;
        picture->setPosition(icon->getPosition());
        picture->setScale(0.68f);
        picture->setName(std::to_string(i));
        // The two highest z values put the picture above the tile and its other siblings, with the
        // frame on top of the picture.
        parent->addChild(picture, INT_MAX - 1);
        engine::Sprite* frame = engine::Sprite::create(LoginBonusItem::kFrameImage);
        if (!frame) continue;
        frame->setPosition(icon->getPosition());
        frame->setScale(icon->getScale());
        frame->setName(std::to_string(i));
        parent->addChild(frame, INT_MAX);
    }
}

void LoginBonusItemList::grayOutObtainedItems(int n) {
    // An n of 0 or less greys nothing, and an n above ten stops at the last slot.
    for (int k = 1; k <= n && k <= kSlotCount; ++k) {
        PartsBase* slot = slotPart(this, k);
        engine::Node* icon = slot ? slot->getObject("_icon") : nullptr;
        if (!icon) continue;
        icon->setColor(kGrey);
        // The picture and frame are siblings of the icon rather than its children, so its colour
        // does not pass down to them and each is tinted by itself.
        if (icon->getName() != kCoveredName || !icon->getParent()) continue;
        const std::string name = std::to_string(k - 1);
        for (engine::Node* child : icon->getParent()->getChildren())
            if (child->getName() == name && dynamic_cast<engine::Sprite*>(child)) child->setColor(kGrey);
    }
}

void LoginBonusImageLoader::load(const std::function<void()>& onDone, const std::vector<std::string>& paths) {
    std::list<TargetInfo> targets;
    for (const std::string& path : paths) {
        // A fresh target for each path keeps a refused name from leaving data behind for the next
        // one. The accepted paths still go out together.
        TargetInfo target;
        if (makeVolatileTarget(path, target))
            targets.push_back(target);
        else
            engine::log(engine::LogLevel::Warn, "login bonus image \"%s\" skipped: not a plain relative name",
                        path.c_str());
    }
    downloadFiles(targets, onDone);
}
