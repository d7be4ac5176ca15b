/*
 * Maps banner-group columns to members and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MBannerGroup.h"

#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MBannerGroup>& MBannerGroup::schema() {
    // bannerPlace is an int filled through textColumn, and selections by place compare that
    // number.
    static const RecordSchema<MBannerGroup> s{
        column<&MBannerGroup::bannerGroupId>("bannerGroupId"),
        textColumn<&MBannerGroup::bannerPlace>("bannerPlace"),
        column<&MBannerGroup::sortOrder>("sortOrder"),
        column<&MBannerGroup::memo>("memo"),
        column<&MBannerGroup::groupName>("groupName"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBannerGroupDao, MBannerGroup);
