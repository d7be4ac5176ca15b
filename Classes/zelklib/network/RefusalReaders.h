#pragma once
// The readers of refused replies. A refusal (a reply whose "status" is not 0) never reaches
// a request object's setup; an object that must read what a refusal carries (a reason, an
// amount left, what of a batch was not received) adds a reader here, which changes only what
// the refusal is about. The request layer hands a refused reply to every reader; a reader
// that does not know the object leaves it.
#include "engine/base/Value.h"

class ConfigBase;

namespace refusalreaders {

// True when it knew the request.
using Reader = bool (*)(ConfigBase& request, const engine::ValueMap& reply);

// Adds a reader (at start-up, from the reader's own file); returns true, for a static flag.
bool add(Reader reader);
// Hands the refused reply to the readers; true when one knew the request.
bool read(ConfigBase& request, const engine::ValueMap& reply);

} // namespace refusalreaders
