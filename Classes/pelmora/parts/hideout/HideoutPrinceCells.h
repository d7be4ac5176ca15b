/*
 * Declares two tiles that each pair a plain record with a ThumbnailViewItem. The owner makes a
 * tile through createFromCcb, fills it with setData and can read the same record back through
 * getData, for instance to learn which prince was tapped. Records are shared, not copied, so an
 * owner's edit is visible to the tile at once, but the drawing changes only on the next setData.
 */
#pragma once
// The cells of the hideout prince grids: one prince to choose, or one prince's item.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "engine/layout/LayoutInterfaces.h"

// characterId is the key for looking up the level limit, while cardId picks the portrait.
struct HideoutPrinceSelectTableViewItemData {
    std::string characterId;
    std::int64_t cardId = 0;
    std::string characterName;
    std::string kanaName;
    int dearnessLevel = 0; // -1 for a prince who cannot be chosen
    // Drives both the look and the tap: false shows the annotation and dark cover and makes
    // btnEvent return early.
    bool isSelectable = false;
};

class HideoutPrinceSelectTableViewItem : public ThumbnailViewItem {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutPrinceSelectTableViewItem";
    static HideoutPrinceSelectTableViewItem* create();
    static HideoutPrinceSelectTableViewItem* createFromCcb(ThumbnailViewItemDelegate* delegate);
    HideoutPrinceSelectTableViewItem();
    const char* getTypeName() const override { return "HideoutPrinceSelectTableViewItem"; }

    void setData(const std::shared_ptr<HideoutPrinceSelectTableViewItemData>& data);
    // Null until the first setData, and again after setData was given null.
    const std::shared_ptr<HideoutPrinceSelectTableViewItemData>& getData() const { return _data; }

    using ThumbnailViewItem::btnEvent;
    void btnEvent(engine::ControlButton* button) override;

private:
    std::shared_ptr<HideoutPrinceSelectTableViewItemData> _data;
};

struct HideoutPrinceItemTableViewItemData {
    std::string characterId;
    std::int64_t cardId = 0;
    std::string characterName;
    std::string kanaName;
    // An id with no item row, or one outside its valid dates, is allowed and shows the placeholder
    // picture.
    std::int64_t itemId = 0;
    int itemCount = 0;
    bool isSelectable = false;
};

// Listens for its layout being loaded because the portrait's mask can only be set up once the
// layout members exist.
class HideoutPrinceItemTableViewItem : public ThumbnailViewItem, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutPrinceItemTableViewItem";
    static HideoutPrinceItemTableViewItem* create();
    static HideoutPrinceItemTableViewItem* createFromCcb(ThumbnailViewItemDelegate* delegate);
    HideoutPrinceItemTableViewItem();
    const char* getTypeName() const override { return "HideoutPrinceItemTableViewItem"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setData(const std::shared_ptr<HideoutPrinceItemTableViewItemData>& data);
    const std::shared_ptr<HideoutPrinceItemTableViewItemData>& getData() const { return _data; }
    // The item row exists and, when it has both dates, now lies between them.
    static bool isItemValidNow(std::int64_t itemId);

    using ThumbnailViewItem::btnEvent;
    void btnEvent(engine::ControlButton* button) override;

private:
    std::shared_ptr<HideoutPrinceItemTableViewItemData> _data;
};
