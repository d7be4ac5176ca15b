/*
 * Holds one help page as a plain row whose columns are bound in schema().
 */
#pragma once
// One page of a how-to-play help topic.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHowtoInfo {
public:
    // Forms the key together with seq.
    int infoGroupId = 0;
    int seq = 0;
    RecordText imageId;
    RecordText message;
    int fontSize = 0;
    RecordText actionLabel;
    RecordText actionUrl;
    RecordText actionParam;

    PELMORA_GAME_RECORD(MHowtoInfo)
};
