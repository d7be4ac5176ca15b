#include "Classes/pelmora/data/quest/MPanelProb.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"

const RecordSchema<MPanelProb>& MPanelProb::schema() {
    static const RecordSchema<MPanelProb> s{
        column<&MPanelProb::panelProbGroupId>("panelProbGroupId"),
        column<&MPanelProb::panelType>("panelType"),
        column<&MPanelProb::panelProb>("panelProb"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPanelProbDao, MPanelProb);
