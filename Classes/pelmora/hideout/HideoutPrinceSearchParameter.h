#pragma once
// The hideout prince list's filter: a name, a sort key and a direction, with a stored copy
// in the settings store.
#include <string>

class IHideoutSearchParameter {
public:
    virtual bool isDefault() const = 0;
    virtual void reset() = 0;
    virtual void load() = 0;
    virtual void save() const = 0;

protected:
    // Never deleted through the interface.
    ~IHideoutSearchParameter() = default;
};

class HideoutPrinceSearchParameter : public IHideoutSearchParameter {
public:
    static constexpr const char* kNameKey = "pelmora:HideoutPrinceSearchParameter:name";
    static constexpr const char* kSortKey = "pelmora:HideoutPrinceSearchParameter:sort";
    static constexpr const char* kOrderStateKey = "pelmora:HideoutPrinceSearchParameter:orderState";
    // Sort keys; name is the default.
    static constexpr int kSortName = 0;

    void reset() override;
    bool isDefault() const override;
    bool operator==(const HideoutPrinceSearchParameter& other) const;
    bool operator!=(const HideoutPrinceSearchParameter& other) const { return !(*this == other); }
    void save() const override;
    // A stored sort key other than name or level is not taken.
    void load() override;

    std::string name;
    int sort = kSortName;
    bool orderState = true;
};
