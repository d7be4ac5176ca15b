#pragma once
// The hideout prince item list's filter: a name, a sort key, a direction and whether only
// held items are listed, with a stored copy in the settings store.
#include <string>

#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"

class HideoutPrinceItemSearchParameter : public IHideoutSearchParameter {
public:
    static constexpr const char* kNameKey = "pelmora:HideoutPrinceItemSearchParameter:name";
    static constexpr const char* kSortKey = "pelmora:HideoutPrinceItemSearchParameter:sort";
    static constexpr const char* kOrderStateKey = "pelmora:HideoutPrinceItemSearchParameter:orderState";
    // Sort keys.
    static constexpr int kSortName = 0;
    static constexpr int kSortCount = 1;

    bool isDefault() const override;
    void reset() override;
    // A stored sort key other than name or count is not taken.
    void load() override;
    void save() const override;
    bool operator==(const HideoutPrinceItemSearchParameter& other) const;
    bool operator!=(const HideoutPrinceItemSearchParameter& other) const { return !(*this == other); }

    std::string name;
    int sort = kSortCount;
    bool orderState = false;
    bool hasOnly = false;
};
