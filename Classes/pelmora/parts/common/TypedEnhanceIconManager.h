#pragma once
// The training icons shown with one kind of thumbnail item. Item is the item class;
// Id names the field of its status that holds the id the icon stands for.
#include <cstdint>
#include <new>

#include "Classes/pelmora/parts/common/EnhanceIconManager.h"

template <class Item, std::int64_t Item::Status::*Id>
class TypedEnhanceIconManager : public EnhanceIconManager {
public:
    ThumbnailViewItem* createThumbnailViewItem(ThumbnailViewItemDelegate* delegate) override {
        return Item::createFromFile(delegate);
    }

    void setIconStatus(ThumbnailViewItem* item, std::int64_t id) override {
        if (auto* typed = dynamic_cast<Item*>(item))
            typed->setStatus(Item::Status::createTrainingStatus(id, getBaseId(), getMaterialIds(), 0, false));
    }

    // The two icons swap roles; nothing moves on screen.
    void swapMaterialIcon(int a, int b) override {
        auto* first = dynamic_cast<Item*>(getMaterialIcon(a));
        auto* second = dynamic_cast<Item*>(getMaterialIcon(b));
        if (!first || !second) return;
        const typename Item::Status status = first->getStatus();
        const engine::Vec2 position = first->getPosition();
        first->setStatus(second->getStatus());
        first->setPosition(second->getPosition());
        second->setStatus(status);
        second->setPosition(position);
    }

    std::int64_t getIconId(ThumbnailViewItem* item) override {
        auto* typed = dynamic_cast<Item*>(item);
        return typed ? typed->getStatus().*Id : 0;
    }

protected:
    // The owner deletes the manager.
    template <class Manager> static Manager* createManager(EnhanceIconManagerDelegate* delegate) {
        auto* manager = new (std::nothrow) Manager();
        if (!manager) return nullptr;
        manager->setDelegate(delegate);
        manager->createIcon();
        return manager;
    }
};
