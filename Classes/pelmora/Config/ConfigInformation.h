#pragma once
// The notice board's requests: the list of notices (with the event banners to show) and
// the detail of one notice or mission group.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/InformationDetailDto.h"
#include "Classes/pelmora/data/InformationListItemDto.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigInformation : public ConfigBase {
public:
    static ConfigInformation* create();

    void sendToInformationListApi();
    void sendToInformationDetailApi(int informationId);
    // The whole 64-bit group id goes to the server: cut to 32 bits, an id past 2^31 would ask
    // for another group's detail, shown as this one's.
    void sendToMissionListDetailApi(std::int64_t missionGroupId);

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void setupInformationList(const engine::ValueVector& list);

    virtual std::vector<InformationListItemDto> getInformationList() const { return _informationList; }
    virtual InformationDetailDto getInformationDetail() const { return _informationDetail; }
    virtual std::vector<std::int64_t> getBannerIdList() const { return _bannerIdList; }
    int getInformationId() const { return _informationId; }
    std::int64_t getMissionGroupId() const { return _missionGroupId; }

private:
    std::vector<InformationListItemDto> _informationList;
    InformationDetailDto _informationDetail;
    int _informationId = 0;
    std::int64_t _missionGroupId = 0;
    std::vector<std::int64_t> _bannerIdList;
};
