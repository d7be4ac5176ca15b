#pragma once
// One event banner picture in a list; the picture comes from the download cache and
// is looked for again every second until it is there.
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class EventBannerCellNode : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static EventBannerCellNode* create();
    // Null when the layout cannot be read or its root is another class.
    static EventBannerCellNode* createFromFile(bool head);
    const char* getTypeName() const override { return "EventBannerCellNode"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setDispData(const MBanner& banner);
    const MBanner& getBanner() const { return m_banner; }

private:
    bool showImage();
    MBanner m_banner;
    bool m_head = false;
};
