#pragma once
// A message text that present replies name by id.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MMessageTemplate {
public:
    int messageTemplateId = 0;
    int messageType = 0;
    std::string message;
    std::string param;
    std::string note;

    PELMORA_GAME_RECORD(MMessageTemplate)
    bool operator==(const MMessageTemplate&) const = default;
};
