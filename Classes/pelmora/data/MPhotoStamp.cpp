#include "Classes/pelmora/data/MPhotoStamp.h"

const RecordSchema<MPhotoStamp>& MPhotoStamp::schema() {
    static const RecordSchema<MPhotoStamp> s{
        column<&MPhotoStamp::photoStampId>("photoStampId"),
        column<&MPhotoStamp::imageFile>("imageFile"),
    };
    return s;
}
