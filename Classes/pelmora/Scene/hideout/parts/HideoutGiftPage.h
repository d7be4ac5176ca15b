#pragma once
// A page of the gift collection: twelve slots, each a gift the prince has received (image
// and count), one still open (a silhouette) or one locked behind a dearness level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

struct HideoutGiftPageItemData {
    std::int64_t itemId = 0;
    std::int32_t hasCount = 0;
    bool isReleased = false;
    std::int32_t needDearnessLevel = 0;
};

class HideoutGiftPageItem : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutGiftPageItem";
    static HideoutGiftPageItem* create();
    static HideoutGiftPageItem* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftPageItem"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setData(std::shared_ptr<HideoutGiftPageItemData> data);
    const std::shared_ptr<HideoutGiftPageItemData>& getData() const { return _data; }

    // Set by the screen; only a received gift calls it.
    std::function<void(HideoutGiftPageItem*)> tapCallback;

private:
    std::shared_ptr<HideoutGiftPageItemData> _data;
    std::string _lockFormat;
};

class HideoutGiftPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutGiftPage";
    static constexpr int kMaxItemCount = 12;
    static HideoutGiftPage* create();
    static HideoutGiftPage* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftPage"; }

    static int getMaxItemCount() { return kMaxItemCount; }
    void setDispData(const std::vector<HideoutGiftPageItem*>& items);
};
