/*
 * Finds one place's groups by comparing the int bannerPlace with the enum's underlying number.
 */
#include "Classes/pelmora/data/MBannerGroupCustomDao.h"

MBannerGroupCustomDao::View MBannerGroupCustomDao::selectByBannerPlace(BannerPlaceType place) {
    return collectionOf<MBannerGroupDao>().filter(
        [place](const MBannerGroup& r) { return r.bannerPlace == static_cast<int>(place); });
}
