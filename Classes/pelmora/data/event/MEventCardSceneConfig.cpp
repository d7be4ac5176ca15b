/*
 * Maps the picture, effect, logo and music settings of an event card to their columns, and hands
 * the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MEventCardSceneConfig.h"

#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEventCardSceneConfig>& MEventCardSceneConfig::schema() {
    // Each field is a template argument, so renaming a member without changing this list fails to
    // compile. The quoted column name is plain text, and a typing error there compiles.
    static const RecordSchema<MEventCardSceneConfig> s{
        column<&MEventCardSceneConfig::eventCardId>("eventCardId"),
        column<&MEventCardSceneConfig::eventTopBackgroundImageId>("eventTopBackgroundImageId"),
        column<&MEventCardSceneConfig::eventTopFrontEffectFile>("eventTopFrontEffectFile"),
        column<&MEventCardSceneConfig::eventTopBackEffectFile>("eventTopBackEffectFile"),
        column<&MEventCardSceneConfig::eventTopLogoFile>("eventTopLogoFile"),
        column<&MEventCardSceneConfig::eventTopBgmId>("eventTopBgmId"),
        column<&MEventCardSceneConfig::escortSelectBackgroundImgId>("escortSelectBackgroundImgId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventCardSceneConfigDao, MEventCardSceneConfig);
