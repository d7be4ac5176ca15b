#pragma once
// Choosing one current event for an event filter: the events by id with the chosen one
// marked; OK reports the chosen id and whether one is chosen, reset clears the choice.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/prince/gallery/SelectListPopup.h"

class EventSkillSearchPopup : public SelectListPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventSkillSearchPopup";
    static constexpr const char* kNodeName = "pelmora-popup-EventSkillSearchPopup";
    using Events = std::vector<std::pair<long, std::string>>;
    using Callback = std::function<void(long, bool)>;

    static EventSkillSearchPopup* create();
    static EventSkillSearchPopup* createFromFile();
    const char* getTypeName() const override { return "EventSkillSearchPopup"; }

    void setDispData(const Events& events, long selectedId);
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    long getSelectedId() const { return _selectedId; }

private:
    bool isRowSelected(std::size_t row, const PrinceGallerySelectItem&) const override;
    bool selectRow(engine::TableViewCell* cell) override;
    void answer() override;
    bool handlesButton(const std::string& name) const override { return name == "_btnReset"; }
    void pressButton(const std::string& name) override;

    Events _events;
    long _selectedId = 0;
    Callback _callbackOnClick;
};
