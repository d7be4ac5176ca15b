#pragma once
// The content of a warning inside the gacha popup: up to three centred lines, or a run of
// coloured pieces with line breaks.
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

struct GachaPopupWarningData {
    const char* text = ""; // owned by the caller
    engine::Color3B colour;
    bool endsLine = false;
};

class GachaPopupWarning : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPopupWarning";

    static GachaPopupWarning* create();
    ~GachaPopupWarning() override;
    const char* getTypeName() const override { return "GachaPopupWarning"; }
    void onEnter() override;

    // Null lines are left out; `compact` draws them closer.
    void setDispData(const char* line1, const char* line2, const char* line3, bool compact);
    void setDispData(const std::vector<GachaPopupWarningData>& pieces);
    engine::Size resetContentSize(float offset);
};
