#pragma once
// The shared condition list: one row per label, a tap only moves the highlight, OK reports
// the highlighted label's position in the full list. With conditions it also offers a
// keyword box over their names and readings.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/prince/gallery/SelectListPopup.h"

class PrinceGallerySelectPopup : public SelectListPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGallerySelectPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceSelectPopup";
    using Callback = std::function<void(long, bool)>;

    static PrinceGallerySelectPopup* create();
    static PrinceGallerySelectPopup* createFromFile();
    const char* getTypeName() const override { return "PrinceGallerySelectPopup"; }

    void setDispData(const std::string& title, const std::vector<std::string>& labels,
                     const std::string& current);
    void setDispData(const std::string& title, const std::vector<CardSelectCondtion>& conditions,
                     const std::string& current);
    void setTextbox();
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }
    const Callback& getCallbackOnClick() const { return _callbackOnClick; }

    const std::vector<std::string>& getDispLabels() const { return _rows; }
    const std::string& getSelectedLabel() const { return _selected; }

private:
    long indexOfSelected() const;
    void answer() override;
    // The keyword narrows by name or reading, as the name search does.
    bool handlesButton(const std::string& name) const override {
        return name == "btn_filter_ok" && !_conditions.empty();
    }
    void pressButton(const std::string& name) override;

    std::vector<std::string> _labels; // the full list, in the opener's order; _rows: those the keyword leaves
    std::vector<CardSelectCondtion> _conditions;
    Callback _callbackOnClick;
};
