#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips on its object: one main clip (play, stop, loop, position) and any number of one-shots
// layered on top. Playback advances with real time as the audio system mixes, whatever the time scale;
// a muted source keeps playing silently.
class AudioSource : public Behaviour {
 public:
  // A source with no clip yet, at full volume, playing on enable once it has one.
  AudioSource() = default;
  // A copy takes the settings and the clip, not the playback.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Sets the main clip; a playing main clip stops.
  void setClip(std::shared_ptr<const AudioClip> clip);

  // Plays the main clip from the start; nothing without a clip. Warns on a disabled or inactive source.
  void play();
  // Plays `clip` once over whatever is playing, at `volumeScale` times the source's volume.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot.
  void stop();
  // True while the main clip or a one-shot is playing.
  bool isPlaying() const;
  // Position of the main clip in seconds; 0 when it is not playing.
  double time() const;
  // Moves the main clip to `seconds` (clamped to its length) if it is playing.
  void setTime(double seconds);

  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  // 0 for a flat sound, 1 for a fully positional one; kept for the scene, mixed flat.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);
  // Whether the main clip starts each time the source is enabled; on by default.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Enabling plays the clip when playOnAwake is set; disabling stops everything.
  void onEnable() override;
  void onDisable() override;

  // Audio system side: adds the next `out.size() / format.channels` frames of this source, times `gain`,
  // into `out`, and moves playback on by as many frames.
  void mix(std::span<float> out, const AudioFormat& format, float gain);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in frames of the clip
    float volumeScale = 1.0f;
    bool looping = false;
    bool playing = false;
  };

  // Mixes and advances one voice; returns false once it has ended.
  static bool mixVoice(Voice& voice, std::span<float> out, const AudioFormat& format, float gain);

  std::shared_ptr<const AudioClip> clip_;
  Voice main_;
  std::vector<Voice> oneShots_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float spatialBlend_ = 0.0f;
  bool playOnAwake_ = true;
};

}  // namespace engine
