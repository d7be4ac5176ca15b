/*
 * Lists the columns of an area group for the record schema and registers the null record of
 * MAreaGroupDao at static construction.
 */
#include "Classes/pelmora/data/quest/MAreaGroup.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"

// Shared by all callers after the first call builds it. The event and story dates stay text in the
// record; the story pair is handed to DateUtil when countries are listed. The two visibility
// flags, countryEffectVisible and areaVisible, are int members that use textColumn, so a new flag
// of that kind should follow the same form.
const RecordSchema<MAreaGroup>& MAreaGroup::schema() {
    static const RecordSchema<MAreaGroup> s{
        column<&MAreaGroup::areaGroupId>("areaGroupId"),
        column<&MAreaGroup::areaGroupName>("areaGroupName"),
        column<&MAreaGroup::areaGroupDetail>("areaGroupDetail"),
        column<&MAreaGroup::areaGroupIconImageId>("areaGroupIconImageId"),
        column<&MAreaGroup::areaGroupBackgroundImageId>("areaGroupBackgroundImageId"),
        column<&MAreaGroup::seqNo>("seqNo"),
        column<&MAreaGroup::planEventId>("planEventId"),
        column<&MAreaGroup::eventAreaStartDate>("eventAreaStartDate"),
        column<&MAreaGroup::eventAreaEndDate>("eventAreaEndDate"),
        column<&MAreaGroup::storyStartDate>("storyStartDate"),
        column<&MAreaGroup::storyEndDate>("storyEndDate"),
        column<&MAreaGroup::playStoryId>("playStoryId"),
        column<&MAreaGroup::informationId>("informationId"),
        column<&MAreaGroup::mapNo>("mapNo"),
        textColumn<&MAreaGroup::countryEffectVisible>("countryEffectVisible"),
        column<&MAreaGroup::worldId>("worldId"),
        column<&MAreaGroup::areaStoryBackgroundImageId>("areaStoryBackgroundImageId"),
        textColumn<&MAreaGroup::areaVisible>("areaVisible"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaGroupDao, MAreaGroup);
