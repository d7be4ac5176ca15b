/*
 * Callback interface through which a request reports to its delegate; the end and error calls pass
 * both path and request, so one delegate can tell several requests apart.
 */
#pragma once
// The delegate of a request object: told of its start, end, errors and special statuses.
#include <string>

#include "engine/base/Value.h"

namespace engine {
class Ref;
}

class INetworkManager {
public:
    virtual void eventConnectionStart(std::string apiPath) = 0;
    virtual void eventConnectionEnd(std::string apiPath, engine::Ref* request) = 0;
    virtual void eventConnectionError(std::string apiPath, engine::Ref* request) = 0;
    virtual void eventConnectionReview() = 0;
    virtual void eventConnectionUpdateApplication() = 0;
    virtual void eventConnectionUpdateResource() = 0;
    virtual void eventConnectionUpdateMaster(bool flag) = 0;
    // Has an empty body, so a delegate may leave it out; the others must be implemented.
    virtual void eventConnectionMaintenance(const engine::ValueMap& map) {}
    virtual void eventConnectionRetryNotify(engine::Ref* request, bool retry) = 0;

protected:
    // Protected, so a delegate can't be deleted through this interface.
    ~INetworkManager() = default;
};
