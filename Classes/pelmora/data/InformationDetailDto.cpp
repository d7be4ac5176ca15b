/*
 * Fills a notice's detail record from a reply map, each field from the key of its own name. Every
 * field is assigned whether or not its key is there, so a second setup keeps nothing of the notice
 * read before.
 */
#include "Classes/pelmora/data/InformationDetailDto.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

void InformationDetailDto::setup(const engine::ValueMap& map) {
    zoomFlg = PartsBaseReader::getDataBool(map, "zoomFlg");
    informationId = PartsBaseReader::getDataInt(map, "informationId");
    title = PartsBaseReader::getDataStr(map, "title");
    body = PartsBaseReader::getDataStr(map, "body");
    actionLabel = PartsBaseReader::getDataStr(map, "actionLabel");
    actionUrl = PartsBaseReader::getDataStr(map, "actionUrl");
    actionParam = PartsBaseReader::getDataStr(map, "actionParam");
    actionLabel2 = PartsBaseReader::getDataStr(map, "actionLabel2");
    actionUrl2 = PartsBaseReader::getDataStr(map, "actionUrl2");
    actionParam2 = PartsBaseReader::getDataStr(map, "actionParam2");
    // The initial 1 lasts only until setup, which puts 0 here when the key is missing.
    informationClass = PartsBaseReader::getDataInt(map, "informationClass");
}
