#pragma once
// The cells the hideout room's popups put in their lists: a furniture newly released by a
// level-up, a record player row (rows join into one rounded panel, the chosen one lit), and a
// wardrobe tile of a clothes group (also the clothes reward icon of other screens).
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "engine/layout/LayoutInterfaces.h"

struct HideoutReleasedFurnitureListCellData {
    std::string furnitureName;
};

class HideoutReleasedFurnitureListCell
    : public PartsBase,
      public ListboxCell<std::shared_ptr<HideoutReleasedFurnitureListCellData>>,
      public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutReleasedFurnitureListCell";
    static HideoutReleasedFurnitureListCell* create();
    static HideoutReleasedFurnitureListCell* createFromCcb();
    const char* getTypeName() const override { return "HideoutReleasedFurnitureListCell"; }
    void setDispData(const std::shared_ptr<HideoutReleasedFurnitureListCellData>& data) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
};

struct HideoutRecordPlayerItemData {
    std::string title;
    std::int64_t hideoutBgmId = 0;
    std::string bgmId; // the music's cue
    bool isSelected = false;
    bool isTop = false;
    bool isLast = false;
};

class HideoutRecordPlayerItem : public PartsBase,
                                public ListboxCell<std::shared_ptr<HideoutRecordPlayerItemData>>,
                                public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutRecordPlayerItem";
    static HideoutRecordPlayerItem* create();
    static HideoutRecordPlayerItem* createFromCcb();
    const char* getTypeName() const override { return "HideoutRecordPlayerItem"; }
    void setDispData(const std::shared_ptr<HideoutRecordPlayerItemData>& data) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Draws the kept record again, after its owner changed the choice in it.
    void updateSelfData();

private:
    std::shared_ptr<HideoutRecordPlayerItemData> _data;
};

struct HideoutClothesTableViewItemData {
    bool isSelected = false;
    bool hasGift = false;
    bool isUnequip = false;
    std::int64_t hideoutClothesId = 0;
    std::int64_t hideoutClothesGroupId = 0;
    bool hasAction = false;
    int addLimitDearnessLevel = 0;
    std::string displayClothesName;
    std::string clothesText;
    std::string clothesImageId;
};

class HideoutClothesTableViewItem : public ThumbnailViewItem {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutClothesTableViewItem";
    static HideoutClothesTableViewItem* create();
    static HideoutClothesTableViewItem* createFromCcb(ThumbnailViewItemDelegate* delegate);
    HideoutClothesTableViewItem();
    const char* getTypeName() const override { return "HideoutClothesTableViewItem"; }

    void setData(std::shared_ptr<HideoutClothesTableViewItemData> data);
    // A clothes group as a reward icon; a group the table does not hold changes nothing.
    void setData(std::int64_t clothesGroupId, bool selected);
    const std::shared_ptr<HideoutClothesTableViewItemData>& getData() const { return _data; }

    using ThumbnailViewItem::btnEvent;
    void btnEvent(engine::ControlButton* button) override;
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event) override;

private:
    std::shared_ptr<HideoutClothesTableViewItemData> _data;
};
