/*
 * Maps the banner table's columns to members and ties the record to its DAO for null rows. Most
 * columns use column, while a few int members go through textColumn.
 */
#include "Classes/pelmora/data/MBanner.h"

#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MBanner>& MBanner::schema() {
    // The function-local static is built on the first call, and later calls return the same
    // object. The names in quotes are matched as data, so renaming a member must not change them.
    static const RecordSchema<MBanner> s{
        column<&MBanner::bannerId>("bannerId"),
        column<&MBanner::bannerGroupId>("bannerGroupId"),
        column<&MBanner::dateActivationId>("dateActivationId"),
        column<&MBanner::priority>("priority"),
        column<&MBanner::imageId>("imageId"),
        column<&MBanner::actionUrl>("actionUrl"),
        column<&MBanner::actionParam>("actionParam"),
        column<&MBanner::memo>("memo"),
        textColumn<&MBanner::testerOnly>("testerOnly"),
        textColumn<&MBanner::onlyOnSale>("onlyOnSale"),
        column<&MBanner::disableFromStart>("disableFromStart"),
        column<&MBanner::incentiveId>("incentiveId"),
        column<&MBanner::incentiveSeq>("incentiveSeq"),
        column<&MBanner::displayControlType>("displayControlType"),
        column<&MBanner::displayControlParam>("displayControlParam"),
        textColumn<&MBanner::platform>("platform"),
        column<&MBanner::planEventId>("planEventId"),
        textColumn<&MBanner::showDateFlg>("showDateFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBannerDao, MBanner);
