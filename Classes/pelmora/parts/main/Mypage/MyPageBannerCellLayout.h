#pragma once
// One page of the home banner strip: the banner's picture, and a tap reported with its
// row. The endless page view copies pages when the strip has two.
#include <functional>

#include "Classes/pelmora/data/MBanner.h"
#include "engine/ui/LayoutWidget.h"

class MyPageBannerCellLayout : public engine::Layout {
public:
    using BannerCallback = std::function<void(MBanner&)>;

    static MyPageBannerCellLayout* create();
    const char* getTypeName() const override { return "MyPageBannerCellLayout"; }

    void setBannerData(MBanner& banner);
    const MBanner& getBannerData() const { return m_banner; }
    void setCallbackOnBannerTouch(BannerCallback callback) { m_bannerTouch = std::move(callback); }
    void execProcessOnBannerTouched();

protected:
    engine::Widget* createCloneInstance() override;

private:
    void addImage();
    MBanner m_banner;
    BannerCallback m_bannerTouch;
};
