#include "Classes/pelmora/data/TTutorial.h"

const RecordSchema<TTutorial>& TTutorial::schema() {
    static const RecordSchema<TTutorial> s{
        column<&TTutorial::accountId>("accountId"),
        column<&TTutorial::tutorialId>("tutorialId"),
        column<&TTutorial::tutorialStatus>("tutorialStatus"),
    };
    return s;
}
