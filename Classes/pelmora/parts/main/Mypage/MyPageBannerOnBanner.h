#pragma once
// The single banner over the home banner strip: the first banner of its place, its picture
// fetched onto the button, a press reported with the row once the picture is there.
#include <functional>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraDownloader;

class MyPageBannerOnBanner : public PartsBase {
public:
    using BannerCallback = std::function<void(MBanner&)>;
    static constexpr const char* kButton = "banner_button";

    MyPageBannerOnBanner();
    ~MyPageBannerOnBanner() override;
    const char* getTypeName() const override { return "MyPageBannerOnBanner"; }

    virtual std::function<void()> getCallbackOnImgLoaded() const { return m_imgLoaded; }
    virtual void setCallbackOnImgLoaded(std::function<void()> callback) { m_imgLoaded = std::move(callback); }
    virtual bool getEnableTouch() const { return m_touchEnabled; }
    virtual void setEnableTouch(bool enable) { m_touchEnabled = enable; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        return PartsBase::onAssignCCBMemberVariable(target, name, node);
    }

    void setupBanner();
    void runAnimation();
    bool isImgLoaded() const { return m_imgLoadedFlag; }
    bool isExistBanner() const { return m_existBanner; }
    const MBanner& getBanner() const { return m_banner; }
    void setCallbackOnBannerTouch(BannerCallback callback) { m_bannerTouch = std::move(callback); }

private:
    BannerCallback m_bannerTouch;
    MBanner m_banner;
    PelmoraDownloader* m_downloader = nullptr; // owned
    bool m_imgLoadedFlag = false;
    bool m_existBanner = false;
    std::function<void()> m_imgLoaded;
    bool m_touchEnabled = false;
};
