#include "shell/AudioManager.h"

#include "data/PlayerDataModule.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Tweener.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <iterator>
#include <utility>

namespace pairwell {

namespace {

using platform::AudioClip;
using platform::AudioSource;

struct AdEvent {
    const char* name;
    void (AudioManager::*handler)(const EventInfo&);
};

const AdEvent kAdEvents[] = {
    {EventNames::ADS_INTERSTITAL_OPEN, &AudioManager::SetAudioPause},
    {EventNames::ADS_REWARD_OPEN, &AudioManager::SetAudioPause},
    {EventNames::ADS_INTERSTITAL_CLOSE, &AudioManager::SetAudioPlay},
    {EventNames::ADS_INTERSTITAL_SHOW_FAIL, &AudioManager::SetAudioPlay},
    {EventNames::ADS_REWARD_CLOSE, &AudioManager::SetAudioPlay},
    {EventNames::ADS_REWARD_SHOW_FAIL, &AudioManager::SetAudioPlay},
};

bool MusicIsOn() { return PlayerDataModule::Instance().MusicState(); }
bool SoundIsOn() { return PlayerDataModule::Instance().SoundState(); }

} // namespace

void AudioManager::Awake()
{
    ComponentSingleton::Awake();
    if (m_Instance.Get() == this)
        RegisterAdEvents();
}

void AudioManager::OnDestroy()
{
    RemoveAdEvents();
    StopMusicStart();
}

void AudioManager::OnInit()
{
    AudioDic.clear();
    m_EffectAudioSourceList.clear();
    platform::AudioBackend& backend = platform::Audio::Backend();
    m_BackgroundAudioSource = &backend.Music();
    m_BackgroundAudioSource->SetLoop(true);
    for (int i = 0; i < EffectSourceCount; ++i)
        m_EffectAudioSourceList.push_back(backend.CreateEffectSource());
    // Switching music on or off in the profile starts or pauses it here; the handler never
    // creates a manager of its own.
    PlayerDataModule::SetMusicSwitchHandler([](bool on) {
        if (!CheckInstance())
            return;
        if (on)
            Instance().PlayBackgroundMusic();
        else
            Instance().PauseBackgroundMusic();
    });
}

void AudioManager::RegisterAdEvents()
{
    for (const AdEvent& e : kAdEvents)
        EventManager::Instance().RegisterEvent(e.name, EventDelegateCallback(this, e.handler));
    m_IsRegistered = true;
}

void AudioManager::RemoveAdEvents()
{
    if (!m_IsRegistered || !EventManager::CheckInstance())
        return;
    for (const AdEvent& e : kAdEvents)
        EventManager::Instance().RemoveEvent(e.name, EventDelegateCallback(this, e.handler));
    m_IsRegistered = false;
}

AudioSource& AudioManager::BackgroundAudioSource() const
{
    // A manager placed by hand may not have been initialised yet.
    return m_BackgroundAudioSource != nullptr ? *m_BackgroundAudioSource : platform::Audio::Backend().Music();
}

std::shared_ptr<const AudioClip> AudioManager::GetAudioClip(const std::string& name)
{
    if (const auto cached = AudioDic.find(name); cached != AudioDic.end())
        return cached->second;
    auto clip = platform::Resources::LoadAudioClip("Sounds/" + name);
    if (!clip) {
        if (m_MissingLogged.insert(name).second)
            platform::Log::Warning("AudioManager no sound named \"{}\"", name);
        return nullptr;
    }
    m_MissingLogged.erase(name);
    AudioDic.try_emplace(clip->Name(), clip);
    return clip;
}

void AudioManager::PlayBackgroundMusic(const std::string& name)
{
    if (name.empty() || name == m_CurSelectBackgroundName)
        return;
    StopBackgroundMusic();
    m_CurSelectBackgroundName = name;
    if (!MusicIsOn())
        return;
    if (auto clip = GetAudioClip(name))
        StartMusic(std::move(clip));
}

void AudioManager::PlayBackgroundMusic()
{
    if (m_CurSelectBackgroundName.empty() || !MusicIsOn())
        return;
    if (auto clip = GetAudioClip(m_CurSelectBackgroundName))
        StartMusic(std::move(clip));
}

void AudioManager::StartMusic(std::shared_ptr<const AudioClip> clip)
{
    // A newer request replaces one still waiting for the end of the frame.
    StopMusicStart();
    m_MusicStart = StartTask(FadeInMusic(std::move(clip)));
}

platform::Routine AudioManager::FadeInMusic(std::shared_ptr<const AudioClip> clip)
{
    co_await platform::Wait::EndOfFrame();
    // Switched off while the start waited.
    if (!MusicIsOn())
        co_return;
    AudioSource& music = BackgroundAudioSource();
    if (m_MusicFade)
        m_MusicFade->Kill();
    music.SetVolume(0.0f);
    music.SetClip(std::move(clip));
    music.SetLoop(true);
    music.Play();
    m_MusicFade = platform::Tweener::To<float>([this] { return BackgroundAudioSource().Volume(); },
                                               [this](float v) { BackgroundAudioSource().SetVolume(v); }, 1.0f,
                                               MusicFadeInTime)
                      ->SetLink(this);
    // Started under an ad or in the background: it waits, paused, to be resumed.
    if (IsSilenced())
        music.Pause();
}

void AudioManager::StopMusicStart()
{
    m_MusicStart.Cancel();
    m_MusicStart = {};
}

void AudioManager::StopBackgroundMusic()
{
    StopMusicStart();
    if (m_MusicFade) {
        m_MusicFade->Kill();
        m_MusicFade.reset();
    }
    AudioSource& music = BackgroundAudioSource();
    if (music.IsPlaying() || music.IsPaused())
        music.Stop();
}

void AudioManager::PauseBackgroundMusic()
{
    AudioSource& music = BackgroundAudioSource();
    if (music.IsPlaying())
        music.Pause();
}

void AudioManager::ResumeBackgroundMusic()
{
    if (!MusicIsOn())
        return;
    AudioSource& music = BackgroundAudioSource();
    if (music.IsPaused())
        music.Resume();
}

void AudioManager::PlayAudioEffect(const std::string& name)
{
    if (name.empty() || !SoundIsOn() || IsSilenced() || m_EffectAudioSourceList.empty())
        return;
    auto clip = GetAudioClip(name);
    if (!clip)
        return;
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_EffectAudioSourceList.size());
    AudioSource& effect = *m_EffectAudioSourceList[static_cast<std::size_t>(m_CurrentIndex)];
    if (effect.IsPlaying())
        effect.Stop();
    effect.SetClip(std::move(clip));
    effect.SetLoop(false);
    effect.Play();
}

void AudioManager::StopAudioEffect()
{
    for (const auto& effect : m_EffectAudioSourceList)
        if (effect->IsPlaying())
            effect->Stop();
}

void AudioManager::Silence()
{
    PauseBackgroundMusic();
    StopAudioEffect();
}

void AudioManager::Unsilence()
{
    if (!IsSilenced())
        ResumeBackgroundMusic();
}

void AudioManager::SetAudioPause(const EventInfo&)
{
    m_IsAdShowing = true;
    Silence();
}

void AudioManager::SetAudioPlay(const EventInfo&)
{
    m_IsAdShowing = false;
    Unsilence();
}

void AudioManager::OnApplicationPause(bool paused)
{
    m_IsInBackground = paused;
    if (paused)
        Silence();
    else
        Unsilence();
}

} // namespace pairwell
