#pragma once
// A comic of the archive and its release time.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MComic {
public:
    int comicId = 0;
    RecordText comicTitle;
    RecordText startDate;

    PELMORA_GAME_RECORD(MComic)
};
