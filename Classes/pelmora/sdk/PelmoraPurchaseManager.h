#pragma once
// The purchase flow. Only the order in progress is here so far.
#include <string>

class PelmoraPurchaseManager {
public:
    static PelmoraPurchaseManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // The order number of "sales/purchase/start" that is being paid; empty when none.
    void setCurrGameNo(const std::string& orderNo) { m_currGameNo = orderNo; }
    bool isCurrGameNo(const std::string& orderNo) const {
        return !orderNo.empty() && orderNo == m_currGameNo;
    }

private:
    std::string m_currGameNo;
};
