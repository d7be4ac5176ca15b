/*
 * Creates autoreleased requests and copies body bytes in, taking a null buffer as empty.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    return createAutoreleased<HttpRequest>();
}

void HttpRequest::setRequestData(const char* buffer, std::size_t len) {
    if (!buffer) len = 0;
    _requestData.assign(buffer, buffer + len);
}

} // namespace engine
