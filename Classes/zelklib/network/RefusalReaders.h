#pragma once
// The readers of refused replies. A refusal (a reply whose "status" is not 0 and not one of
// the layer's error or special statuses) never reaches a request object's setup. An object
// that must read what a refusal carries (a reason, an amount left, what of a batch was not
// received) or empty what a refusal empties adds a reader here, which changes only what the
// refusal is about. The request layer hands a refused reply to the readers in turn, until
// one answers true: the request's screen reads that status, and the refusal reaches its
// eventConnectionEnd. When none does, the refusal takes the error road (eventConnectionError,
// isRefused true), where the screen shows the reply's message or its text for the status.
#include "engine/base/Value.h"

class ConfigBase;

namespace refusalreaders {

// True when the request's screen reads this refusal. A reader of another request leaves it
// and answers false; one that empties its request's state on any refusal may still answer
// false for the statuses its screen does not read.
using Reader = bool (*)(ConfigBase& request, const engine::ValueMap& reply);

// Adds a reader (at start-up, from the reader's own file); returns true, for a static flag.
bool add(Reader reader);
// Hands the refused reply to the readers; true when one says the screen reads it.
bool read(ConfigBase& request, const engine::ValueMap& reply);
// True while the request's last reply is a refusal that took the error road.
bool isRefused(const ConfigBase& request);

} // namespace refusalreaders
