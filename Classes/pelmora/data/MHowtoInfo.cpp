#include "Classes/pelmora/data/MHowtoInfo.h"

const RecordSchema<MHowtoInfo>& MHowtoInfo::schema() {
    static const RecordSchema<MHowtoInfo> s{
        column<&MHowtoInfo::infoGroupId>("infoGroupId"), column<&MHowtoInfo::seq>("seq"),
        column<&MHowtoInfo::imageId>("imageId"),         column<&MHowtoInfo::message>("message"),
        column<&MHowtoInfo::fontSize>("fontSize"),       column<&MHowtoInfo::actionLabel>("actionLabel"),
        column<&MHowtoInfo::actionUrl>("actionUrl"),     column<&MHowtoInfo::actionParam>("actionParam"),
    };
    return s;
}
