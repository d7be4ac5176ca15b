#pragma once
// Saves decks on the server ("card/deck/exec"). A screen makes one object per save; the
// object writes no table (the screens store their decks once the save has succeeded).
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigDeckUpdate : public ConfigBase {
public:
    enum DeckEditType : int { Normal = 0, EditAtOnce = 1 };
    using Callback = std::function<void(const engine::ValueMap&)>;

    static const std::string& RequestTag;

    virtual std::vector<TUserDeck> getUserDeckList() const { return userDeckList; }
    virtual void setUserDeckList(const std::vector<TUserDeck>& decks) { userDeckList = decks; }
    void setCallback(Callback fn) { callback = std::move(fn); }
    // Stores the body form and sends at once: there is no other way to send this object.
    bool setEditType(DeckEditType type);

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int editDeckNo = -1; // a normal save sends the first deck only when it has this number
    DeckEditType editType = Normal;

private:
    engine::ValueMap putBackNormal() const;
    engine::ValueMap putBackEditAtOnce() const;

    Callback callback;
    std::vector<TUserDeck> userDeckList;
};
