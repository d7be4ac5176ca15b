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
    using Callback = std::function<void(std::int64_t, bool)>;

    static PrinceGallerySelectPopup* create();
    static PrinceGallerySelectPopup* createFromFile();
    const char* getTypeName() const override { return "PrinceGallerySelectPopup"; }

    void setDispData(const std::string& title, const std::vector<std::string>& labels,
                     const std::string& current);
    void setDispData(const std::string& title, const std::vector<CardSelectCondtion>& conditions,
                     const std::string& current);
    void setDispData(const std::string& title, const std::vector<CardStorySelectCondition>& conditions,
                     const std::string& current);
    void setTextbox();
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }
    const Callback& getCallbackOnClick() const { return _callbackOnClick; }
    // A story search started with no keyword asks the opener instead.
    void setCallbackOnEmptyKeyWord(std::function<void()> f) { _callbackOnEmptyKeyWord = std::move(f); }
    // The first row of the full list with exactly that label; -1 when there is none.
    std::int64_t getItemListIndex(const std::string& label) const;
    void refleshTableView();
    void filter();
    void filterStory();

private:
    void answer() override;
    // The keyword narrows by name or reading, as the name search does; reset shows every row.
    bool handlesButton(const std::string& name) const override {
        return name == "_btnReset" || name == "btn_filter_ok";
    }
    void pressButton(const std::string& name) override;
    // The labels whose text begins with the keyword as typed, or whose reading with its plain form.
    template <class Condition>
    void filterBy(const std::vector<Condition>& conditions, const std::string& typed);

    std::vector<std::string> _labels; // the full list, in the opener's order; _rows: those the keyword leaves
    std::vector<CardSelectCondtion> _conditions;
    std::vector<CardStorySelectCondition> _storyConditions;
    Callback _callbackOnClick;
    std::function<void()> _callbackOnEmptyKeyWord;
};
