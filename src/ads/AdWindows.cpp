/*
 * Hands the resource store a builder for the interstitial window and takes it back; registering
 * passes folder and name apart, unregistering passes them joined by a slash.
 */
#include "ads/AdWindows.h"

#include "ads/InterstitialDialog.h"
#include "platform/resources/Resources.h"
#include "shell/UIManager.h"

#include <string>

namespace pairwell {

void AdWindows::RegisterTemplates()
{
    platform::Resources::Register(UIManager::DialogFolder, InterstitialDialog::Name,
                                  [](platform::GameObject* parent) { return InterstitialDialog::Build(parent); });
}

void AdWindows::UnregisterTemplates()
{
    platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/" + InterstitialDialog::Name);
}

} // namespace pairwell
