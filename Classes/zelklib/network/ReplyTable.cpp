/*
 * Compares each request's current delegate before clearing it, so repeating the call with the same
 * list changes nothing more.
 */
#include "Classes/zelklib/network/ReplyTable.h"

#include "Classes/zelklib/network/ConfigBase.h"

namespace replytable {

void unhook(INetworkManager* delegate, std::initializer_list<ConfigBase*> requests) {
    for (ConfigBase* request : requests)
        if (request && request->getDelegate() == delegate) request->setDelegate(nullptr);
}

} // namespace replytable
