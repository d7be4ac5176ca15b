#pragma once
// A message text that present replies name by id.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMessageTemplate {
public:
    int messageTemplateId = 0;
    int messageType = 0;
    RecordText message;
    RecordText param;
    RecordText note;

    PELMORA_GAME_RECORD(MMessageTemplate)
};
