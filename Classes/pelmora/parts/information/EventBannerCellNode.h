#pragma once
// One event banner picture in a list, with its group's name when it opens a group and the
// time left when the banner's period is about to end; the picture comes from the download
// cache and is looked for again every second until it is there.
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class EventBannerCellNode : public PartsBase,
                            public engine::LayoutNodeLoaderListener,
                            public ListboxCell<MBanner> {
public:
    static EventBannerCellNode* create();
    // Null when the layout cannot be read or its root is another class.
    static EventBannerCellNode* createFromFile(bool head);
    const char* getTypeName() const override { return "EventBannerCellNode"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setDispData(const MBanner& banner) override;
    const MBanner& getBanner() const { return m_banner; }
    bool isHead() const { return m_head; }

private:
    bool showImage();
    void setupRemainTime();
    void runScaleAnim();

    MBanner m_banner;
    bool m_head = false;
    float m_timeNodeScale = 1.f;
};
