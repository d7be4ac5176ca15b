#pragma once
// Master version table row: one master-data version.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMasterVersion {
public:
    int versionId = 0;
    RecordText versionName;
    int versionCode = 0; // the newest version has the largest code

    PELMORA_GAME_RECORD(MMasterVersion)
};
