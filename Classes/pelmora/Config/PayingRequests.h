#pragma once
// The requests that spend what the player paid for (stones, points, tickets, jewels, an
// order). A lost reply of one may mean the server has already charged: such a request is
// never sent again without the player seeing it, and the screen asks for its balances anew.
// The receipt of a payment already made ("sales/purchase/putAndroid") is not one: it carries
// its order number, so the purchase manager may send it again with the same body.
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace PayingRequests {

// The paying API paths, each once.
const std::vector<const std::string*>& paths();

// The path is on the list, compared whole (a part of a path is not a paying path).
bool isPayingPath(const std::string& apiPath);

// The path is on the list, or the request object says it pays.
bool isPaying(const std::string& apiPath, engine::Ref* request);

} // namespace PayingRequests
