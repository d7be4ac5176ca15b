#include "Classes/pelmora/parts/main/Mypage/MyPageBannerOnBanner.h"

#include <list>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"

namespace {
// The banner place of the banner over the home strip.
constexpr int kPlace = 20;
} // namespace

MyPageBannerOnBanner::MyPageBannerOnBanner() : m_downloader(new PelmoraDownloader()) {}

MyPageBannerOnBanner::~MyPageBannerOnBanner() {
    if (m_downloader->isBusy()) m_downloader->cancelAll();
    m_downloader->release();
}

void MyPageBannerOnBanner::onEnter() {
    PartsBase::onEnter();
    setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
        // Nothing before the picture is on the button.
        if (m_touchEnabled && m_bannerTouch) m_bannerTouch(m_banner);
    });
}

void MyPageBannerOnBanner::setupBanner() {
    const std::list<MBanner> banners = BannerLogic::findBannerList(static_cast<BannerPlaceType>(kPlace));
    if (banners.empty() || !m_downloader) {
        m_existBanner = false;
        return;
    }
    m_banner = banners.front();
    // The row's image name goes through the cache's safe join: a name such as "../x" or an
    // absolute path would write outside the download cache. A refused name shows no banner.
    PelmoraDownloader::TargetInfo target;
    if (!PelmoraDownloader::makeVolatileTarget(m_banner.imageId, target)) {
        m_existBanner = false;
        return;
    }
    m_existBanner = true;
    // The downloader goes with the part and cancels what is still on its way.
    m_downloader->downloadFile(target.url, target.path, [this] {
        m_imgLoadedFlag = true;
        m_touchEnabled = true;
        setBtnimg(kButton, m_banner.imageId.c_str());
        if (m_imgLoaded) {
            std::function<void()> callback = m_imgLoaded;
            callback();
        }
    });
}

void MyPageBannerOnBanner::runAnimation() {
    DispUtils::PartsRunSequenceNamed(this, "Default Timeline");
}
