#pragma once
// Choosing one country out of those of the owned princes: a list by reading, narrowed by a
// keyword; OK reports the highlighted name and whether it is one of the countries listed.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/prince/gallery/SelectListPopup.h"

class PrinceCountrySearchPopup : public SelectListPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceCountrySearchPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceCountrySearchPopup";
    using Callback = std::function<void(std::string, bool)>;

    static PrinceCountrySearchPopup* create();
    static PrinceCountrySearchPopup* createFromFile();
    const char* getTypeName() const override { return "PrinceCountrySearchPopup"; }

    // Countries by reading, and the name chosen now.
    void setDispData(const std::map<std::string, std::string>& countries, const std::string& current);
    void setTextbox();
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    const std::string& getSelectedName() const { return _selected; }
    // The name's place among all countries; -1 when it is not one of them.
    int getItemListIndex(const std::string& name) const;
    // The reading of a country's name; the name itself when no country has it.
    std::string getKanaName(const std::string& name) const;
    // The names that begin with the typed text, or whose reading begins with its plain form.
    void filter();
    // The list built again with nothing marked.
    void refleshTableView();

private:
    void answer() override;
    bool handlesButton(const std::string& name) const override {
        return name == "btn_filter_ok" || name == "_btnReset";
    }
    void pressButton(const std::string& name) override;

    std::vector<std::pair<std::string, std::string>> _countries; // reading, name
    Callback _callbackOnClick;
};
