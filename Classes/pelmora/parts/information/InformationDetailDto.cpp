/*
 * Copies a notice's details out of a value map, reading each value under a key spelled exactly
 * like its field. A second setup overwrites the fields read here, and a key renamed in the data
 * must be renamed here too.
 */
#include "Classes/pelmora/parts/information/InformationDetailDto.h"

#include "Classes/pelmora/parts/common/PartsBase.h"

void InformationDetailDto::setup(const engine::ValueMap& map) {
    zoomFlg = PartsBaseObj::getDataBool(map, "zoomFlg");
    informationId = PartsBaseObj::getDataInt(map, "informationId");
    title = PartsBaseObj::getDataStr(map, "title");
    body = PartsBaseObj::getDataStr(map, "body");
    actionLabel = PartsBaseObj::getDataStr(map, "actionLabel");
    actionUrl = PartsBaseObj::getDataStr(map, "actionUrl");
    actionParam = PartsBaseObj::getDataStr(map, "actionParam");
    actionLabel2 = PartsBaseObj::getDataStr(map, "actionLabel2");
    actionUrl2 = PartsBaseObj::getDataStr(map, "actionUrl2");
    actionParam2 = PartsBaseObj::getDataStr(map, "actionParam2");
    informationClass = PartsBaseObj::getDataInt(map, "informationClass");
}
