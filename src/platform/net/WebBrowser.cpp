#include "platform/net/WebBrowser.h"

#include "platform/core/BackendSlot.h"
#include "platform/net/Browser.h"

namespace pairwell::platform {

WebBrowser& WebBrowser::Instance() { return BackendSlot<WebBrowser>::InstalledOr<Browser>(); }

WebBrowser& WebBrowser::Install(std::unique_ptr<WebBrowser> browser)
{
    BackendSlot<WebBrowser>::Put(std::move(browser));
    return Instance();
}

void WebBrowser::Uninstall() { BackendSlot<WebBrowser>::Drop(); }

} // namespace pairwell::platform
