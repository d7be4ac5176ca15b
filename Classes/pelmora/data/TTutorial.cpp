#include "Classes/pelmora/data/TTutorial.h"

#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TTutorial>& TTutorial::schema() {
    static const RecordSchema<TTutorial> s{
        column<&TTutorial::accountId>("accountId"),
        column<&TTutorial::tutorialId>("tutorialId"),
        textColumn<&TTutorial::tutorialStatus>("tutorialStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TTutorialDao, TTutorial);
