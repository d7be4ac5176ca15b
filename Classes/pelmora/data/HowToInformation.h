#pragma once
// One page of the paged help popup, as the replies that carry help pages give it. Kept with
// the tables so that the request objects which read such pages need not reach the popup.
#include <string>

struct HowToInformation {
    int seq = 0;
    std::string imageId;
    std::string message;
    int fontSize = 0;
    std::string actionLabel;
    std::string actionUrl;
    std::string actionParam;
};
