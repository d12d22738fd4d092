#pragma once
// The one sound service of the game: the background music on its own player, and every short
// effect as a one-shot sound player spawned from the pool "SoundController". The switch
// GameStatic::mMusicOnOff silences both. It also records when the player goes to rate the game.
//
// The first SoundController made lives for the whole run; any later one removes itself at once.
// Music clips are clip names of the clip bank; sound players are template paths ("Sounds/" + the
// player's name), so a caller names the field: SoundController::Play(&SoundController::audioClick).

#include <array>
#include <string>

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lw {

class SoundController : public Component {
public:
    SoundController();
    ~SoundController() override;

    /// The live service, or nullptr before the first one is made (then nothing sounds).
    static SoundController* Instance();

    Ref<MusicPlayer> audioSource;

    std::string clipHomePage = "clipHomePage";
    std::string clipGame_1 = "clipGame_1", clipGame_2 = "clipGame_2", clipGame_3 = "clipGame_3",
                clipGame_4 = "clipGame_4", clipGame_5 = "clipGame_5";

    std::string audioClick = Player("audioClick"), audioSuccess = Player("audioSuccess");
    std::string audioWin = Player("audioWin"), audioLose = Player("audioLose"), audioDie = Player("audioDie");
    std::string audioHitIce = Player("audioHitIce"), audioHitFish = Player("audioHitFish"), audioHit4 = Player("audioHit4");
    std::string audioAshe = Player("audioAshe"), audioGaren = Player("audioGaren"), audioNami = Player("audioNami");
    std::string audioAsheAttack = Player("audioAsheAttack"), audioAsheSelect = Player("audioAsheSelect");
    std::string audioGarenAttack = Player("audioGarenAttack"), audioGarenSelect = Player("audioGarenSelect");
    std::string audioGangplankAttack = Player("audioGangplankAttack"), audioGangplankSelect = Player("audioGangplankSelect");
    std::string audioMissfortuneAttack = Player("audioMissfortuneAttack"),
                audioMissfortuneSelect = Player("audioMissfortuneSelect");
    std::string audioNamiAttack = Player("audioNamiAttack"), audioNamiSelect = Player("audioNamiSelect");
    std::string audioAmumuAttack = Player("audioAmumuAttack"), audioAmumuSelect = Player("audioAmumuSelect");
    std::string audioEzrealAttack = Player("audioEzrealAttack"), audioEzrealSelect = Player("audioEzrealSelect");
    std::string audioFiddlestickAttack = Player("audioFiddlestickAttack"),
                audioFiddlestickSelect = Player("audioFiddlestickSelect");
    std::string audioSonaAttack = Player("audioSonaAttack"), audioSonaSelect = Player("audioSonaSelect");
    std::string audioBrandAttack = Player("audioBrandAttack"), audioBrandSelect = Player("audioBrandSelect");
    std::string audioLucianAttack = Player("audioLucianAttack"), audioLucianSelect = Player("audioLucianSelect");
    std::string audioCaitlynAttack = Player("audioCaitlynAttack"), audioCaitlynSelect = Player("audioCaitlynSelect");

    /// The battle music of land 1..5 (land 1's for anything else).
    const std::string& ClipGame(int land) const;
    /// The pick voice (attack sound) and gallery voice (select sound) of hero index 0..11, in
    /// hero-index order; "" for any other index.
    const std::string& AttackSound(int heroIndex) const;
    const std::string& SelectSound(int heroIndex) const;

    /// Plays the effect `audio` of the live service; nothing when there is none (tests without
    /// sound) or the music switch is off. Battle code names the field:
    /// SoundController::Play(&SoundController::audioHitIce).
    static void Play(std::string SoundController::*audio);

    /// The template path of the one-shot player named `name`.
    static std::string Player(const std::string& name) { return "Sounds/" + name; }

    /// Becomes Instance and survives scene loads, or removes itself when one already lives.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Starts `clip` unless it is already the current one (the music goes on across scenes).
    void PlayMusic(const std::string& clip);
    /// The same, setting the volume (0..1) before it starts; nothing changes for the current clip.
    void PlayMusic(const std::string& clip, float volume);
    /// Synthesises `clip` on a worker thread now, so that the screen that plays it next (a land's
    /// battle, after its map) starts without a hitch.
    void PrepareMusic(const std::string& clip);
    /// Spawns a copy of the sound player `audio` at this object; the pool takes it back when the
    /// sound has finished. Nothing at all while the music switch is off.
    void PlayAudio(const std::string& audio);
    void PlayAudio(const std::string& audio, float volume);
    /// Mutes the music when the switch is off, unmutes it when on.
    void Mute();
    /// The player chose to rate: remembered at once in the saved progress.
    void OnUserAttemptToRate();

private:
    GameObject* SpawnPlayer(const std::string& audio);

    EventHandle mRate = 0;
};

}  // namespace lw
