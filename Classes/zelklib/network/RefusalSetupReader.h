#pragma once
// The reader of a request whose setup reads one refused status itself: a refusal of a T
// with that status goes to its setup and the screen reads it; any other refusal is shown
// as an error.
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace refusalreaders {

template <class T, int Status> bool setupOnStatus(ConfigBase& request, const engine::ValueMap& reply) {
    auto* self = dynamic_cast<T*>(&request);
    if (!self) return false;
    if (request.ConfigBase::getResultCode() != Status) return false;
    self->setup(reply);
    return true;
}

} // namespace refusalreaders
