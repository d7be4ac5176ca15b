#include "Classes/pelmora/data/TTutorial.h"

const RecordSchema<TTutorial>& TTutorial::schema() {
    static const RecordSchema<TTutorial> s{
        column<&TTutorial::accountId>("accountId"),
        textColumn<&TTutorial::tutorialId>("tutorialId"),
        textColumn<&TTutorial::tutorialStatus>("tutorialStatus"),
    };
    return s;
}
