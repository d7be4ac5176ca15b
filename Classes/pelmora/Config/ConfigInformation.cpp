/*
 * Requests the notice list or one detail and sorts the reply into list, detail and banner ids.
 * Notices and mission groups share the detail path, and the id that is not 0 says which is meant.
 * The reply's keys choose between list and detail, while the banner ids are read only after a
 * request on the list path.
 */
#include "Classes/pelmora/Config/ConfigInformation.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/constants/RequestPathConstants.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
using R = PartsBaseReader;
} // namespace

ConfigInformation* ConfigInformation::create() {
    return engine::createAutoreleased<ConfigInformation>();
}

engine::ValueMap ConfigInformation::putBack() {
    if (getApiPath() != reqpath::ConfigInformation::detail) return {};
    return {{"informationId", engine::Value(_informationId)},
            {"missionGroupId", engine::Value(static_cast<long long>(_missionGroupId))}};
}

void ConfigInformation::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.count("informationItemList")) {
        setupInformationList(R::getDataVec(result, "informationItemList"));
    } else if (result.count("informationId")) {
        InformationDetailDto detail;
        detail.setup(result);
        _informationDetail = detail;
    }
    if (getApiPath() != reqpath::ConfigInformation::list) return;
    _bannerIdList.clear();
    for (const engine::Value& id : R::getDataVec(result, "mBannerIdList"))
        _bannerIdList.push_back(std::strtoll(id.asString().c_str(), nullptr, 10));
}

void ConfigInformation::setupInformationList(const engine::ValueVector& list) {
    _informationList.clear();
    for (const engine::Value& v : list) {
        InformationListItemDto item;
        // An entry that is not a map still takes a place, with the item's default values.
        if (v.getType() == engine::Value::Type::MAP) item.setup(v.asValueMap());
        _informationList.push_back(item);
    }
    std::sort(_informationList.begin(), _informationList.end(),
              [](const InformationListItemDto& a, const InformationListItemDto& b) {
                  // Higher priority comes first, and the greater startDate breaks a tie. Items
                  // equal in both have no fixed order, since std::sort is not stable.
                  if (a.priority != b.priority) return a.priority > b.priority;
                  return a.startDate > b.startDate;
              });
}

void ConfigInformation::sendToInformationListApi() {
    sendTo(reqpath::ConfigInformation::list, false, false);
}

void ConfigInformation::sendToInformationDetailApi(int informationId) {
    _informationId = informationId;
    // putBack sends both ids, so the one left from an earlier mission group request has to be
    // cleared.
    _missionGroupId = 0;
    sendTo(reqpath::ConfigInformation::detail, false, false);
}

void ConfigInformation::sendToMissionListDetailApi(std::int64_t missionGroupId) {
    _missionGroupId = missionGroupId;
    _informationId = 0;
    sendTo(reqpath::ConfigInformation::detail, false, false);
}
