#pragma once

namespace gf {

// ALSA prints its own complaints straight to stderr ("ALSA lib confmisc.c:855:(parse_card) cannot
// find card '0'"): eight lines on a machine with no sound card, before SDL tells the game the device
// is missing, which the game's own line then says to the player. While this lives, they are the
// game's detail lines instead.
class AlsaErrorLines {
  public:
    AlsaErrorLines();
    ~AlsaErrorLines();
    AlsaErrorLines(const AlsaErrorLines&) = delete;
    AlsaErrorLines& operator=(const AlsaErrorLines&) = delete;

  private:
    void* _alsa = nullptr;
};

}  // namespace gf
