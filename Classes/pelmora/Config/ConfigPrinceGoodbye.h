#pragma once
// "card/sale/exec": parts with the chosen princes, each with its number of copies, and
// writes what stays of them, their outfits, the gold and the granted item row.
#include <cstdint>
#include <map>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigPrinceGoodbye : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigPrinceGoodbye* create(); // autoreleased

    void setSelectedCards(const std::map<long, int>& cards);

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

private:
    friend struct testsupport::TestAccess;
    ConfigPrinceGoodbye() = default;
    // Ascending user card id: the body lists them in this order.
    std::map<long, int> selectedCards;
};
