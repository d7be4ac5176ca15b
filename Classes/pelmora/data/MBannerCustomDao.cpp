/*
 * Finds one group's banners by filtering the banner table, which is keyed by bannerId.
 */
#include "Classes/pelmora/data/MBannerCustomDao.h"

MBannerCustomDao::View MBannerCustomDao::selectByBannerGroupId(int bannerGroupId) {
    return collectionOf<MBannerDao>().filter(
        [bannerGroupId](const MBanner& r) { return r.bannerGroupId == bannerGroupId; });
}
