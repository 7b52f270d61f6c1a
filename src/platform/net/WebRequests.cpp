#include "platform/net/WebRequests.h"

#include "platform/core/BackendSlot.h"
#include "platform/net/HttpClient.h"

namespace pairwell::platform {

WebRequests& WebRequests::Instance()
{
    // The shared client never goes, so what holds it stays safe whatever is installed later.
    WebRequests* installed = BackendSlot<WebRequests>::Installed();
    return installed != nullptr ? *installed : HttpClient::Shared();
}

WebRequests& WebRequests::Install(std::unique_ptr<WebRequests> requests)
{
    BackendSlot<WebRequests>::Put(std::move(requests));
    return Instance();
}

void WebRequests::Uninstall()
{
    BackendSlot<WebRequests>::Drop();
}

} // namespace pairwell::platform
