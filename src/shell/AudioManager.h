#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/Tween.h"
#include "shell/ComponentSingleton.h"
#include "shell/EventInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pairwell {

// One looping music track and short effects, following the player's music and sound switches.
// Clips are loaded by name ("Sounds/{name}") on first use and kept. Everything falls silent
// while an ad is on screen or the app is in the background.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    static constexpr int EffectSourceCount = 4;
    static constexpr float MusicFadeInTime = 5.0f;

    AudioManager() = default;
    // The one instance is never copied.
    AudioManager(const AudioManager&) = delete;

    // Selects and starts a track; the track already selected is not restarted.
    void PlayBackgroundMusic(const std::string& name);
    // Starts the selected track again with the fade-in, when music is on.
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    // Goes on with paused music, when music is on.
    void ResumeBackgroundMusic();

    void PlayAudioEffect(const std::string& name);
    void StopAudioEffect();

    // The cached clip, or the one loaded now; null when there is no such sound.
    std::shared_ptr<const platform::AudioClip> GetAudioClip(const std::string& name);

    // Bus handlers of the ad events.
    void SetAudioPause(const EventInfo& info);
    void SetAudioPlay(const EventInfo& info);

    // The music player (the backend's one music source).
    platform::AudioSource& BackgroundAudioSource() const;

    std::map<std::string, std::shared_ptr<const platform::AudioClip>> AudioDic;
    // The backend owns it; null until the manager is initialised.
    platform::AudioSource* m_BackgroundAudioSource = nullptr;
    std::vector<std::unique_ptr<platform::AudioSource>> m_EffectAudioSourceList;
    // The effect player used last; the next effect takes the one after it.
    int m_CurrentIndex = 0;
    // Empty while no track has been selected.
    std::string m_CurSelectBackgroundName;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnInit() override;

private:
    void StartMusic(std::shared_ptr<const platform::AudioClip> clip);
    platform::Routine FadeInMusic(std::shared_ptr<const platform::AudioClip> clip);
    void StopMusicStart();
    // An ad on screen or the app in the background.
    bool IsSilenced() const { return m_IsAdShowing || m_IsInBackground; }
    void Silence();
    void Unsilence();
    void RegisterAdEvents();
    void RemoveAdEvents();

    platform::TaskHandle m_MusicStart;
    std::shared_ptr<platform::Tween> m_MusicFade;
    // Names already reported missing, so a missing sound is logged once.
    std::set<std::string> m_MissingLogged;
    bool m_IsRegistered = false;
    bool m_IsAdShowing = false;
    bool m_IsInBackground = false;
};

} // namespace pairwell
