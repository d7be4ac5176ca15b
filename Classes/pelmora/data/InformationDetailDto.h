#pragma once
// One notice as the notice board's detail reply gives it: title, body, up to two links run
// as banner actions, and how it is shown.
#include <string>

#include "engine/base/Value.h"

class InformationDetailDto {
public:
    InformationDetailDto() = default;
    virtual ~InformationDetailDto() = default;

    // Every field from its key; a key the map lacks gives false, 0 or an empty text.
    void setup(const engine::ValueMap& map);
    bool isZoomFlg() const { return zoomFlg; }

    bool zoomFlg = false; // handed to the web view that shows the body
    int informationId = 0;
    std::string title;
    std::string body;
    std::string actionLabel;
    std::string actionUrl;
    std::string actionParam;
    std::string actionLabel2;
    std::string actionUrl2;
    std::string actionParam2;
    int informationClass = 1;
};
