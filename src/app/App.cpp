#include "app/App.h"

#include "ads/AdsWrapper.h"
#include "analytics/FlurryPlatform.h"
#include "analytics/GDPRConsent.h"
#include "app/AppSettings.h"
#include "app/Script.h"
#include "app/ScriptInput.h"
#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/net/Browser.h"
#include "platform/net/HttpClient.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/SimulatedAdMediation.h"
#include "platform/sdk/SimulatedCountryBridge.h"
#include "platform/sdk/SimulatedReviewService.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiSystem.h"
#include "shell/LoadController.h"
#include "shell/NativeUtil.h"
#include "shell/Random.h"
#include "shop/IapWrapper.h"
#include "shop/ProductDataList.h"

#include <fstream>
#include <iterator>

namespace pairwell {

namespace {

using namespace platform;

// Script input goes the way a finger and the system would: through the pointer queue, the
// back key and the app's pause signals.
class EngineScriptInput : public ScriptInput {
public:
    explicit EngineScriptInput(Renderer& renderer) : m_Renderer(renderer) {}

    void PointerDown(Vector2 reference) override { PointerInput::Down(PointerInput::ReferenceToWindow(reference)); }
    void PointerMove(Vector2 reference) override { PointerInput::Move(PointerInput::ReferenceToWindow(reference)); }
    void PointerUp(Vector2 reference) override { PointerInput::Up(PointerInput::ReferenceToWindow(reference)); }
    void BackKey() override { PointerInput::Back(); }
    void Background() override
    {
        Engine::SendApplicationFocus(false);
        Engine::SendApplicationPause(true);
    }
    void Foreground() override
    {
        Engine::SendApplicationPause(false);
        Engine::SendApplicationFocus(true);
    }
    bool Screenshot(const std::string& file) override { return m_Renderer.SaveScreenshot(file); }
    bool Dump(const std::string& file) override { return UiDump::Write(file); }
    void Quit() override { Engine::Quit(); }

private:
    Renderer& m_Renderer;
};

} // namespace

App::App(CommandLine::Options options) : m_Options(std::move(options)) {}

App::~App()
{
    Stop();
}

int App::Run(std::string_view firstScene)
{
    if (const int code = Start(firstScene); code != ExitOk)
        return code;
    RunFrames();
    // Leaving takes the focus away, as a phone does before it ends an app: the game saves
    // what it has not saved yet, such as the seconds played since the last move.
    Engine::SendApplicationFocus(false);
    const bool saved = SaveFinalScreenshot();
    return saved && !(m_Script && m_Script->Failed()) ? ExitOk : ExitFailure;
}

int App::Start(std::string_view firstScene)
{
    if (!StartPlatform())
        return ExitFailure;
    if (const int code = LoadScript(); code != ExitOk)
        return code;
    LoadController::SetSceneOverride(m_Options.scene ? LoadController::SceneNamed(*m_Options.scene) : std::nullopt);
    return SceneManager::LoadScene(firstScene) ? ExitOk : ExitFailure;
}

bool App::StartPlatform()
{
    if (m_Options.seed)
        Random::Seed(*m_Options.seed);
    if (m_Options.dataDir)
        DataFolder::SetPath(*m_Options.dataDir);
    if (!DataFolder::Ensure())
        return false;
    Device::Start(DeviceSettings{}, DataFolder::Path());
    PlayerPrefs::Install(std::make_unique<SqlitePrefsStore>(DataFolder::Path()));
    StartServices(AppSettings::Load(DataFolder::Path()));

    if (!OpenScreen())
        return false;
    FollowScreenSize();
    UiSystem::Install(m_Renderer);
    Audio::Start();
    Engine::Start();
    // What a frame wrote is kept even if the system ends the app while it is away.
    Engine::AddPauseListener([](bool paused) {
        if (paused)
            PlayerPrefs::Flush();
    });
    return true;
}

bool App::OpenScreen()
{
    if (m_Options.offscreen) {
        m_OffscreenRenderer = SdlRenderer::CreateOffscreen(m_Options.width, m_Options.height);
        m_Renderer = m_OffscreenRenderer.get();
    } else if ((m_Window = SdlWindow::Create("Pairwell", m_Options.width, m_Options.height))) {
        m_Renderer = m_Window->renderer();
        m_Window->InstallInputHook();
        // The window may be resized at any time; the device facts follow it.
        m_Hooks.push_back(FrameHooks::Add(FramePhase::Input, [this] { FollowScreenSize(); }));
    }
    if (m_Renderer == nullptr) {
        Log::Error("The screen could not be started");
        return false;
    }
    return true;
}

void App::FollowScreenSize()
{
    const Vector2 size = m_Renderer->OutputSize();
    const auto width = static_cast<int>(size.x);
    const auto height = static_cast<int>(size.y);
    if (width != Device::ScreenWidth() || height != Device::ScreenHeight())
        Device::SetScreenSize(width, height);
}

void App::StartServices(const AppSettings& settings)
{
    WebRequests::Install(std::make_unique<HttpClient>());
    WebBrowser::Install(std::make_unique<Browser>());
    NativeUtil::SetAddresses(settings.legalPages);
    ReviewService::Install(std::make_unique<SimulatedReviewService>());
    AnalyticsServiceSettings services;
    services.dataDir = DataFolder::Path();
    services.firebaseRemoteConfig.documentUrl = settings.firebaseRemoteConfigUrl;
    services.gameAnalyticsRemoteConfig.documentUrl = settings.gameAnalyticsRemoteConfigUrl;
    services.facebook = {settings.facebookAppId, settings.facebookInitSucceeds, settings.facebookDeferredLink,
                         settings.facebookDeferredLink};
    services.firebaseDependencies = settings.firebaseAvailable ? FirebaseDependencyStatus::Available
                                                               : FirebaseDependencyStatus::UnavailableMissing;
    services.attribution.attribution = settings.attribution;
    FlurryPlatform::SetApiKey(settings.flurryApiKey);
    GDPRConsent::SetConfigurationUrl(settings.consentConfigUrl);
    AnalyticsServices::Install(AnalyticsBackends::Simulated(services, WebRequests::Instance()));

    AdMediationSettings ads;
    for (AdFormatSettings* format : {&ads.interstitial, &ads.rewarded, &ads.banner, &ads.mrec})
        format->fillRate = settings.adFillRate;
    // Fill draws come from the game's seedable source, so a seeded run is replayable.
    ads.random = [] { return static_cast<double>(Random::Value()); };
    AdMediation::Install(std::make_unique<SimulatedAdMediation>(std::move(ads)));
    AdsWrapper::SetSettings(AdsSettings{settings.adsEnabled, settings.adTestDevices, settings.adSdkKey,
                                        settings.interstitialAdUnitId, settings.rewardedAdUnitId,
                                        settings.bannerAdUnitId, settings.mrecAdUnitId});
    CountryBridge::Install(std::make_unique<SimulatedCountryBridge>(settings.deviceCountry));
    StartStore(settings);
}

StoreOutcome App::StoreOutcomeNamed(const std::string& name)
{
    if (name == "success")
        return StoreOutcome::Success;
    if (name == "cancel")
        return StoreOutcome::Cancel;
    if (name == "failure")
        return StoreOutcome::Failure;
    if (name == "pending")
        return StoreOutcome::Pending;
    return StoreOutcome::Sheet;
}

// The local store sells what the catalogue lists, at its list prices.
void App::StartStore(const AppSettings& settings)
{
    SimulatedStoreSettings store;
    store.folder = DataFolder::Path() / SimulatedStore::Name;
    for (const ProductData& product : ProductDataList::Load().m_List)
        store.listing.push_back({product.m_ID, product.m_Title, product.m_Price});
    store.unavailable = settings.storeUnavailableProducts;
    store.currency = settings.storeCurrency;
    store.initFails = settings.storeInitFails;
    store.initSeconds = settings.storeInitSeconds;
    store.outcome = StoreOutcomeNamed(settings.storeOutcome);
    store.pendingSeconds = settings.storePendingSeconds;
    InAppPurchasing::Install(std::make_unique<SimulatedStore>(std::move(store)));
    IapWrapper::SetReceiptPublicKey(settings.storePublicKey);
}

int App::LoadScript()
{
    if (!m_Options.script)
        return ExitOk;
    const std::string name = m_Options.script->string();
    std::ifstream in(*m_Options.script, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot be read", name);
        return ExitUsage;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = Script::Parse(text, name);
    if (parsed.error) {
        Log::Error("{}", *parsed.error);
        return ExitUsage;
    }
    m_ScriptInput = std::make_unique<EngineScriptInput>(*m_Renderer);
    m_Script = std::make_unique<ScriptRunner>(std::move(parsed.commands), *m_ScriptInput, name);
    m_Hooks.push_back(FrameHooks::Add(FramePhase::Input, [this] {
        m_Script->Step();
        // Away no frame is drawn: a screenshot or dump shows the last one, as the screen does.
        if (Engine::isPaused())
            m_Script->AfterDraw();
    }));
    // Commit runs after Draw, so a screenshot shows the frame of its command.
    m_Hooks.push_back(FrameHooks::Add(FramePhase::Commit, [this] { m_Script->AfterDraw(); }));
    return ExitOk;
}

void App::RunFrames()
{
    if (!m_Options.offscreen) {
        Engine::RunRealtime(m_Options.frames.value_or(-1));
        return;
    }
    long long frame = 0;
    while (!Engine::IsQuitRequested() && (!m_Options.frames || frame < *m_Options.frames)) {
        Engine::RunFrame(Time::FixedFrame);
        // Offscreen each turn stands for 1/60 s. Away no frame clock runs, so the wall clock
        // alone tells how long a script's stay in the background lasted.
        if (Engine::isPaused())
            Clock::Advance(Time::FixedFrame);
        ++frame;
        // Offscreen nothing else can give input, so a finished script ends the run.
        if (m_Script && m_Script->Finished() && !m_Options.frames)
            break;
    }
}

bool App::SaveFinalScreenshot()
{
    if (!m_Options.screenshot)
        return true;
    return m_Renderer->SaveScreenshot(m_Options.screenshot->string());
}

void App::Stop()
{
    for (int hook : m_Hooks)
        FrameHooks::Remove(hook);
    m_Hooks.clear();
    if (Engine::IsStarted())
        Engine::Reset();
    // After the reset, so what the last components wrote on their way out is kept too.
    PlayerPrefs::Uninstall();
    AnalyticsServices::Stop();
    WebRequests::Uninstall(); // after the services that ask through it
    WebBrowser::Uninstall();
    Audio::Shutdown();
    UiSystem::Uninstall();
    m_Script.reset();
    m_ScriptInput.reset();
    m_Renderer = nullptr;
    m_OffscreenRenderer.reset();
    m_Window.reset();
    FontLibrary::Shutdown();
}

} // namespace pairwell
