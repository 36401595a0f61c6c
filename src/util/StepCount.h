#pragma once

namespace gf {

// How many times `x += step` repeats while `going(x)` holds, at most `most`, and where x ends: kept for
// the last start, step and limit asked, so a walk or a ride that goes the same way every time is only
// added up the first time. `going` must read nothing but x and the limit.
class StepCount {
  public:
    template <class Going>
    int count(float from, float step, float limit, int most, float& end, Going going) {
        if (_frames < 0 || from != _from || step != _step || limit != _limit || most != _most) {
            _from = from;
            _step = step;
            _limit = limit;
            _most = most;
            float x = from;
            for (_frames = 0; _frames < most && going(x); ++_frames) x += step;
            _end = x;
        }
        end = _end;
        return _frames;
    }

  private:
    float _from = 0, _step = 0, _limit = 0;
    int _most = 0;
    int _frames = -1;
    float _end = 0;
};

}  // namespace gf
