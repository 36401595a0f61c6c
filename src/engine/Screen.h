#pragma once

namespace gf {

// The logical screen the game is laid out for, in pixels. The front end letterboxes it into the window.
class Screen {
  public:
    static int width() { return _width; }
    static int height() { return _height; }
    static void setSize(int w, int h) {
        _width = w;
        _height = h;
    }

  private:
    static inline int _width = 540;
    static inline int _height = 960;
};

}  // namespace gf
