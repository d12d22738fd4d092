/*
 * Plays the game's music on one lasting player and its effects on short-lived pooled ones. Awake
 * settles which object is the service, and the other methods work through its `audioSource` or
 * through SpawnPlayer, where both PlayAudio forms meet. Volumes come from PlayerSettings as 0..100
 * and are divided by 100 for the players. The rate prompt's event is followed only while the
 * service is enabled.
 */
#include "game/services/PlayerSettings.h"
#include "game/services/SoundController.h"

#include "engine/audio/ClipBank.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunService.h"
#include "engine/platform/RatePrompt.h"
#include "engine/pool/PoolManager.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {
namespace {

SoundController* sInstance = nullptr;
// AttackSound and SelectSound return references, so the "no such hero" answer needs a string that
// outlives the call; being empty, it makes SpawnPlayer do nothing.
const std::string kNone;

}  // namespace

SoundController::SoundController() = default;

SoundController::~SoundController() {
    // A later duplicate being destroyed must not clear the pointer to the live service, hence the
    // comparison here and in OnDestroy.
    if (sInstance == this) sInstance = nullptr;
}

SoundController* SoundController::Instance() { return sInstance; }

void SoundController::Awake() {
    // A duplicate stops here, before it can set up a second music player.
    if (!ClaimRunService(*this, sInstance)) return;
    // A player assigned beforehand wins, then one already on the object; a new one is added only
    // when both are absent.
    if (!audioSource) audioSource = gameObject()->GetComponent<MusicPlayer>();
    if (!audioSource) audioSource = gameObject()->AddComponent<MusicPlayer>();
    audioSource->SetVolume(static_cast<float>(PlayerSettings::Current().musicVolume) / 100);
}

void SoundController::OnEnable() {
    // A non-zero `mRate` means already subscribed, so enabling twice does not record a rating
    // twice. OnDisable zeroes it so that the next enable subscribes again.
    if (sInstance == this && !mRate) mRate = RatePrompt::OnUserAttemptToRate.Subscribe([this] { OnUserAttemptToRate(); });
}

void SoundController::OnDisable() {
    RatePrompt::OnUserAttemptToRate.Unsubscribe(mRate);
    mRate = 0;
}

void SoundController::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

const std::string& SoundController::ClipGame(int land) const {
    switch (land) {
        case 2: return clipGame_2;
        case 3: return clipGame_3;
        case 4: return clipGame_4;
        case 5: return clipGame_5;
        default: return clipGame_1;
    }
}

const std::string& SoundController::AttackSound(int heroIndex) const {
    // The order is the hero index and must agree with SelectSound and GameStatic::mHeroesId: index
    // 2 gives Gangplank's sound. The 12 below is the length of this table.
    const std::string* sounds[] = {&audioAsheAttack,  &audioGarenAttack,       &audioGangplankAttack, &audioMissfortuneAttack,
                                   &audioNamiAttack,  &audioAmumuAttack,       &audioEzrealAttack,    &audioFiddlestickAttack,
                                   &audioSonaAttack,  &audioBrandAttack,       &audioLucianAttack,    &audioCaitlynAttack};
    return heroIndex >= 0 && heroIndex < 12 ? *sounds[heroIndex] : kNone;
}

const std::string& SoundController::SelectSound(int heroIndex) const {
    const std::string* sounds[] = {&audioAsheSelect,  &audioGarenSelect,       &audioGangplankSelect, &audioMissfortuneSelect,
                                   &audioNamiSelect,  &audioAmumuSelect,       &audioEzrealSelect,    &audioFiddlestickSelect,
                                   &audioSonaSelect,  &audioBrandSelect,       &audioLucianSelect,    &audioCaitlynSelect};
    return heroIndex >= 0 && heroIndex < 12 ? *sounds[heroIndex] : kNone;
}

void SoundController::PlayMusic(const std::string& clip) {
    if (!audioSource || audioSource->clip() == clip) return;
    audioSource->Play(clip);
}

void SoundController::PlayMusic(const std::string& clip, float volume) {
    // Returning before SetVolume keeps the running clip at its present volume as well as its
    // position.
    if (!audioSource || audioSource->clip() == clip) return;
    // `volume` is a share of the player's own setting: 0.5 with the music at 80 plays at 0.4.
    audioSource->SetVolume(volume * static_cast<float>(PlayerSettings::Current().musicVolume) / 100);
    audioSource->Play(clip);
}

void SoundController::PrepareMusic(const std::string& clip) { ClipBank::PrepareInBackground({clip}); }

GameObject* SoundController::SpawnPlayer(const std::string& audio) {
    // Tested before loading, so effects cost nothing while the switch is off; callers must expect
    // nullptr.
    if (!GameStatic::mMusicOnOff || audio.empty()) return nullptr;
    const Prefab* prefab = Resources::Load(audio);
    if (!prefab) {
        Log::WarnOnce("sound", audio, "no sound player " + audio + "; nothing plays");
        return nullptr;
    }
    SpawnPool& pool = PoolManager::Pools("SoundController");
    GameObject* player = pool.Spawn(prefab, gameObject()->position());
    if (!player) return nullptr;
    // The return to the pool is booked at spawn time, after the sound's length, so callers never
    // give the player back. A template without a SoundPlayer has no length to wait for and goes
    // back at once.
    if (auto* sound = player->GetComponent<SoundPlayer>()) pool.Despawn(player, sound->length());
    else pool.Despawn(player);
    return player;
}

void SoundController::PlayAudio(const std::string& audio) { SpawnPlayer(audio); }

// A pointer to member lets callers name a sound without holding the service; the field is read
// from the live one, and without one the call does nothing.
void SoundController::Play(std::string SoundController::*audio) {
    if (SoundController* sound = Instance()) sound->PlayAudio(sound->*audio);
}

void SoundController::PlayAudio(const std::string& audio, float volume) {
    // The volume can only be set on the copy once it is spawned: 0.5 with effects at 60 gives 0.3.
    if (GameObject* player = SpawnPlayer(audio))
        if (auto* sound = player->GetComponent<SoundPlayer>())
            sound->SetVolume(volume * static_cast<float>(PlayerSettings::Current().effectsVolume) / 100);
}

// PlayerSettings::Change calls this after each edit, so besides the switch it applies the music
// volume again and a change is heard at once.
void SoundController::Mute() {
    if (!audioSource) return;
    audioSource->SetMute(!GameStatic::mMusicOnOff);
    audioSource->SetVolume(static_cast<float>(PlayerSettings::Current().musicVolume) / 100);
}

void SoundController::OnUserAttemptToRate() {
    // Set before saving, so that the save made next can include it.
    GameStatic::m_isRate = 1;
    if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
}

}  // namespace lw
