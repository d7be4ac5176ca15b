#pragma once
// The country (national origin) of princes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CardSelectCondtion;
class MCardCountry;

class CardCountryLogic {
public:
    CardCountryLogic() = delete;
    // Country, detail and role joined by their separators; empty parts drop their separator.
    static std::string getCountryNameAndRoleText(const MCardCountry& country);
    // The same for a card's main card; empty without a country row.
    static std::string getCountryNameAndRoleText(std::int64_t cardId);
    // Base card ids of the princes of exactly that country, ascending.
    static std::vector<std::int64_t> getPrinceListByCountryName(const std::string& countryName);
    // Country reading to country name, for the princes the conditions name; one entry per
    // reading, named by its lowest base card.
    static std::map<std::string, std::string>
    getUniqueCountryNameListByHasCardSelectCondtionList(const std::vector<CardSelectCondtion>& conditions);
};
