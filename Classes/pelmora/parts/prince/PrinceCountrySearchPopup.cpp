#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"

#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"

PrinceCountrySearchPopup* PrinceCountrySearchPopup::create() {
    return engine::createAutoreleased<PrinceCountrySearchPopup>();
}

PrinceCountrySearchPopup* PrinceCountrySearchPopup::createFromFile() {
    return dynamic_cast<PrinceCountrySearchPopup*>(PartsBase::loadUI(kLayout));
}

void PrinceCountrySearchPopup::setDispData(const std::map<std::string, std::string>& countries,
                                           const std::string& current) {
    _countries.assign(countries.begin(), countries.end());
    _rows.clear();
    for (const auto& entry : _countries)
        _rows.push_back(entry.second);
    // A country no longer among those listed is not marked, nor handed back by OK.
    _selected.clear();
    for (const std::string& name : _rows)
        if (name == current) _selected = current;
}

void PrinceCountrySearchPopup::setTextbox() {
    setNodeVisible("customNode", true);
}

void PrinceCountrySearchPopup::answer() {
    bool listed = false;
    for (const auto& entry : _countries)
        if (entry.second == _selected) listed = true;
    if (_callbackOnClick) _callbackOnClick(_selected, listed);
}

void PrinceCountrySearchPopup::pressButton(const std::string&) {
    const std::string typed = typedKeyword();
    _rows.clear();
    for (const auto& [kana, country] : _countries)
        if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, kana, country, typed)) _rows.push_back(country);
    rebuild();
}
