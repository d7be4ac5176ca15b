#pragma once
// The requests that spend what the player paid for (stones, points, tickets, jewels, an
// order). A lost reply of one may mean the server has already charged: such a request is
// never sent again without the player seeing it; when its error popup closes, the screen asks
// for its balances anew.
// The receipt of a payment already made ("sales/purchase/putAndroid") is not one: it carries
// its order number, so the purchase manager may send it again with the same body.
#include <string>
#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"

class PelmoraCoreLayer;
namespace engine {
class Ref;
}

namespace PayingRequests {

// The paying API paths, each once.
const std::vector<const std::string*>& paths();

// The path is on the list, compared whole (a part of a path is not a paying path).
bool isPayingPath(const std::string& apiPath);

// The path is on the list, or the request object says it pays (PayingSend::setPaying).
bool isPaying(const std::string& apiPath, engine::Ref* request);

// Sent through the director's event dispatcher when the close button of a paying request's
// error popup is pressed, with an ErrorClosed as user data. What the server counted is not
// known to the screen: a screen that shows a list or status of what was paid asks for it
// again ("gacha/disp/listAll", "sales/shop/status", "exchange/object/list"), so the balances
// shown are the server's.
inline constexpr const char* kErrorClosedEvent = "PelmoraCoreLayer_EventPayingErrorClosed";
struct ErrorClosed {
    PelmoraCoreLayer* layer; // the screen whose popup it was
    std::string apiPath;
};

} // namespace PayingRequests
