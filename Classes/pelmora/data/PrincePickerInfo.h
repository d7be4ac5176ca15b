#pragma once
// One prince of a prince picker list.
#include <string>

struct PrincePickerInfo {
    long cardId = 0;
    float offsetX = 0.f; // where the still portrait sits
    float offsetY = 0.f;
    std::string phrase;
};

// The list page's delegate: a prince was tapped.
class PrincePickerListPageListener {
public:
    virtual ~PrincePickerListPageListener() = default;
    virtual void onClickedPrince(long cardId) = 0;
};
