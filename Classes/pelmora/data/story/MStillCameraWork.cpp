/*
 * Describes a camera move by its start and end points and scales, and enters the type in the null
 * record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MStillCameraWork.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"

const RecordSchema<MStillCameraWork>& MStillCameraWork::schema() {
    // Position and scale have separate start and end columns but share a single workTime, so a row
    // cannot give them different durations. cameraWorkType is the one textColumn.
    static const RecordSchema<MStillCameraWork> s{
        column<&MStillCameraWork::unitId>("unitId"),
        column<&MStillCameraWork::seqNo>("seqNo"),
        column<&MStillCameraWork::cameraWorkSeqNo>("cameraWorkSeqNo"),
        textColumn<&MStillCameraWork::cameraWorkType>("cameraWorkType"),
        column<&MStillCameraWork::startXRatio>("startXRatio"),
        column<&MStillCameraWork::startYRatio>("startYRatio"),
        column<&MStillCameraWork::endXRatio>("endXRatio"),
        column<&MStillCameraWork::endYRatio>("endYRatio"),
        column<&MStillCameraWork::startScale>("startScale"),
        column<&MStillCameraWork::endScale>("endScale"),
        column<&MStillCameraWork::workTime>("workTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStillCameraWorkDao, MStillCameraWork);
