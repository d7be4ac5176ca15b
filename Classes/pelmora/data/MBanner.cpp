#include "Classes/pelmora/data/MBanner.h"

const RecordSchema<MBanner>& MBanner::schema() {
    static const RecordSchema<MBanner> s{
        column<&MBanner::bannerId>("bannerId"),
        column<&MBanner::bannerGroupId>("bannerGroupId"),
        column<&MBanner::dateActivationId>("dateActivationId"),
        column<&MBanner::priority>("priority"),
        column<&MBanner::imageId>("imageId"),
        column<&MBanner::actionUrl>("actionUrl"),
        column<&MBanner::actionParam>("actionParam"),
        column<&MBanner::displayControlType>("displayControlType"),
        column<&MBanner::displayControlParam>("displayControlParam"),
    };
    return s;
}
