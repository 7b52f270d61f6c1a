#include "shell/NativeUtil.h"

#include "platform/core/Log.h"
#include "platform/net/WebBrowser.h"
#include "shell/UIManager.h"

#include <utility>

namespace pairwell {

namespace {

NativeUtil::Addresses& Current()
{
    static NativeUtil::Addresses addresses;
    return addresses;
}

} // namespace

void NativeUtil::PrivacyPolicy()
{
    Open("privacy policy", Current().privacyPolicy);
}

void NativeUtil::TermsOfUse()
{
    Open("terms of service", Current().termsOfUse);
}

void NativeUtil::SetAddresses(Addresses addresses)
{
    const Addresses defaults;
    Current().privacyPolicy = addresses.privacyPolicy.empty() ? defaults.privacyPolicy : std::move(addresses.privacyPolicy);
    Current().termsOfUse = addresses.termsOfUse.empty() ? defaults.termsOfUse : std::move(addresses.termsOfUse);
}

const NativeUtil::Addresses& NativeUtil::GetAddresses()
{
    return Current();
}

void NativeUtil::Open(const char* page, const std::string& url)
{
    if (platform::WebBrowser::Instance().OpenURL(url))
        return;
    platform::Log::Warning("NativeUtil the {} page could not be opened at {}", page, url);
    UIManager::Instance().ShowMessage(CannotOpenMessage);
}

} // namespace pairwell
