/*
 * Keeps the full list of countries in _countries and the names now on show in _rows, which filter
 * and the reset button refill from it. Any such refill goes through refleshTableView, which drops
 * the highlighted name before the table is rebuilt, so OK can't report a row that is no longer
 * shown.
 */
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
    // The map iterates in key order, so the list comes out sorted by reading.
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

int PrinceCountrySearchPopup::getItemListIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _countries.size(); ++i)
        if (_countries[i].second == name) return static_cast<int>(i);
    return -1;
}

std::string PrinceCountrySearchPopup::getKanaName(const std::string& name) const {
    for (const auto& [kana, country] : _countries)
        if (country == name) return kana;
    return name;
}

void PrinceCountrySearchPopup::answer() {
    // With nothing highlighted the name is empty and the flag is false, unless a listed country
    // has an empty name.
    if (_callbackOnClick) _callbackOnClick(_selected, getItemListIndex(_selected) >= 0);
}

void PrinceCountrySearchPopup::filter() {
    const std::string typed = typedKeyword();
    _rows.clear();
    // Always starts from all countries, so a second keyword replaces the first instead of
    // narrowing its result.
    for (const auto& entry : _countries)
        if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, getKanaName(entry.second), entry.second, typed))
            _rows.push_back(entry.second);
    refleshTableView();
}

void PrinceCountrySearchPopup::refleshTableView() {
    _selected.clear();
    rebuild();
}

void PrinceCountrySearchPopup::pressButton(const std::string& name) {
    if (name == "_btnReset") {
        // Every country again; the typed text stays.
        _rows.clear();
        for (const auto& entry : _countries)
            _rows.push_back(entry.second);
        refleshTableView();
        return;
    }
    // Only btn_filter_ok gets here, as handlesButton admits just the two names.
    filter();
}
