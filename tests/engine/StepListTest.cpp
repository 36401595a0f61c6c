/*
 * Checks which frames a resting component skips and where in the order it steps again. Steppers
 * write their updates into a shared journal as tag@frame, and the tests compare the whole journal
 * with a line worked out by hand. A rest is given as a number of frames and their length, so play
 * passes exact lengths and advances the frame counter only after the step. The last test replaces
 * the hand-worked line with a simple model run beside the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace gf {
namespace {

constexpr float tick = 1.0f / 60;

std::vector<std::string> stepJournal;
int frame = 0;

// Notes each Update in the journal, then does what the case asks of it.
struct Stepper : Component {
    std::string tag;
    std::function<void(Stepper&)> act;
    Stepper(std::string t, std::function<void(Stepper&)> a) : tag(std::move(t)), act(std::move(a)) {}
    void Update(float) override {
        // An empty tag keeps helpers that only watch, wake or act out of the journal.
        if (!tag.empty()) stepJournal.push_back(tag + "@" + std::to_string(frame));
        if (act) act(*this);
    }
    // Relies on the rest still being readable while the component is being disabled; one that is
    // not resting writes nothing.
    void OnDisable() override {
        if (restLeft() > 0)
            stepJournal.push_back(tag + " disabled with " + std::to_string(restLeft()) + " left");
    }
};

class StepListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stepJournal.clear();
        frame = 0;
    }
    Stepper& add(std::string tag, std::function<void(Stepper&)> act = {}) {
        return scene.CreateObject(tag).AddComponent<Stepper>(tag, std::move(act));
    }
    // Notes what `watched` has left of its rest each time this one steps.
    Stepper& watch(const std::string& tag, const Component*& watched) {
        // Holds the pointer by reference because a watcher placed before its target is added while
        // the pointer is still null. It has to be set before the first frame.
        return add("", [tag, &watched](Stepper&) {
            stepJournal.push_back(tag + std::to_string(watched->restLeft()));
        });
    }
    void play(const std::vector<float>& lengths) {
        for (float dt : lengths) {
            scene.Step(dt);
            ++frame;
        }
    }
    void play(int frames) { play(std::vector<float>(static_cast<std::size_t>(frames), tick)); }
    static std::string joined() {
        std::string out;
        for (const std::string& entry : stepJournal) out += (out.empty() ? "" : " ") + entry;
        return out;
    }
    Scene scene;
};

// Rests `frames` after its first Update only.
std::function<void(Stepper&)> restOnce(int frames) {
    // The flag lives inside the closure, which is why the lambda is mutable; each component gets
    // its own.
    return [frames, done = false](Stepper& self) mutable {
        if (!std::exchange(done, true)) self.rest(frames, tick);
    };
}

TEST_F(StepListTest, ARestSkipsExactlyItsFramesAndCountsDownBetweenTheComponentsAroundIt) {
    const Component* rester = nullptr;
    watch("before:", rester);
    rester = &add("r", restOnce(2));
    watch("after:", rester);
    play(4);
    // The rest of 2 is set in frame 0. Frames 1 and 2 count it down at the rester's own place, so
    // the watcher before it reads 2 and 1 where the one after reads 1 and 0. Frame 3 steps it.
    EXPECT_EQ(joined(), "before:0 r@0 after:2 before:2 after:1 before:1 after:0 before:0 r@3 after:0");
}

TEST_F(StepListTest, AFrameOfAnotherLengthStepsARestingComponentAndItsRestCarriesOnAfter) {
    const Component* rester = nullptr;
    rester = &add("r", restOnce(3));
    watch("left:", rester);
    play({tick, tick, 2 * tick, tick, tick, tick});
    // Frame 2 is twice as long, so the component steps there and the 2 frames left are not
    // touched. Frames 3 and 4 use them up and it steps again in frame 5.
    EXPECT_EQ(joined(), "r@0 left:3 left:2 r@2 left:2 left:1 left:0 r@5 left:0");
}

TEST_F(StepListTest, AWakeBeforeTheSleepersTurnStepsItThisFrameAndOneAfterItInTheNext) {
    Component* sleeper = nullptr;
    add("", [&](Stepper&) {
        if (frame == 2) sleeper->wake();
    });
    sleeper = &add("s", [](Stepper& self) { self.rest(100, tick); });
    add("", [&](Stepper&) {
        if (frame == 4) sleeper->wake();
    });
    play(7);
    // The waker in frame 2 comes before the sleeper, which steps in that same frame. The one in
    // frame 4 comes after the sleeper's place has passed, so the step falls in frame 5.
    EXPECT_EQ(joined(), "s@0 s@2 s@5");
}

TEST_F(StepListTest, DisablingASleeperEndsItsRestAndEnablingStepsItAtOnce) {
    Stepper& sleeper = add("s", [](Stepper& self) { self.rest(100, tick); });
    play(3);
    sleeper.setEnabled(false);
    EXPECT_EQ(sleeper.restLeft(), 0);
    play(2);
    sleeper.setEnabled(true);
    play(1);
    // Frames 1 and 2 took two off the 100. Frames 3 and 4 pass while it is disabled, and it steps
    // in frame 5 although the old rest would have lasted far longer.
    EXPECT_EQ(joined(), "s@0 s disabled with 98 left s@5");
}

TEST_F(StepListTest, ADestroyedSleeperLeavesTheOthersOnTheirWakeFrames) {
    // The first rest as given, then one longer than the test.
    auto restFirst = [](int frames) {
        return [frames, done = false](Stepper& self) mutable {
            self.rest(std::exchange(done, true) ? 1 << 20 : frames, tick);
        };
    };
    Stepper& doomed = add("a", restFirst(3));
    add("b", restFirst(3));
    add("c", restFirst(2500));  // longer than the wheel of wake frames goes round
    play(2);
    scene.Destroy(doomed.gameObject());
    play(2600);
    // The destroyed one has 2 left after two frames and counts down once more in the frame that
    // ends its life, hence 1. The others skip exactly 3 and 2500 frames after frame 0.
    EXPECT_EQ(joined(), "a@0 b@0 c@0 a disabled with 1 left b@4 c@2501");
}

// Against the plain loop every component used to go through: counted down each frame of its rest's
// length, stepped on any other. Objects come and go between frames, enough for the list to close its
// gaps several times, and some frames have other lengths.
TEST_F(StepListTest, ManyComponentsRestingComingAndGoingStepInThePlainLoopsOrder) {
    struct Model {
        int id;
        GameObject* object;
        int left = 0;
        float restDt = 0;
        bool doomed = false;
    };
    std::vector<Model> model;
    std::vector<std::vector<int>> expected, seen(1);
    // Gives rests from 0 to 10 frames: id 1 rests 7, id 2 rests 3, and id 11 rests 0 and so steps
    // in every frame.
    auto restOf = [](int id) { return id * 7 % 11; };
    int nextId = 0;
    auto create = [&] {
        const int id = nextId++;
        GameObject& object = scene.CreateObject("c");
        object.AddComponent<Stepper>("", [&seen, &restOf, id](Stepper& self) {
            seen.back().push_back(id);
            self.rest(restOf(id), Time::deltaTime());
        });
        model.push_back({id, &object});
    };
    for (int i = 0; i < 150; ++i) create();
    for (int f = 0; f < 600; ++f) {
        // Frames 5, 18, 31 and so on are double length, and frames such as 7 and 36 are half
        // length, so rests are interrupted from both sides.
        const float dt = f % 13 == 5 ? 2 * tick : f % 29 == 7 ? tick / 2 : tick;
        if (f % 5 == 0)
            for (int k = 0; k < 8; ++k) {
                Model& victim = model[static_cast<std::size_t>(f * 31 + k * 17) % model.size()];
                // The same object can be picked twice; it is destroyed and replaced once, which
                // keeps 150 objects from frame to frame.
                if (std::exchange(victim.doomed, true)) continue;
                scene.Destroy(*victim.object);  // it still steps in this frame
                // Appends to the model and may move its elements, so the victim reference must not
                // be used after this call.
                create();
            }
        std::vector<int>& stepped = expected.emplace_back();
        for (Model& m : model) {
            // Exact comparison works because restDt is a copy of an earlier frame's dt, computed
            // by the same expression.
            if (m.left > 0 && dt == m.restDt) {
                --m.left;
                continue;
            }
            stepped.push_back(m.id);
            m.left = restOf(m.id);
            m.restDt = dt;
        }
        scene.Step(dt);
        // Opens the list for the next frame, since the components append to the last one; the
        // spare list left at the end is popped before the comparison.
        seen.emplace_back();
        // Only after the step, as doomed objects still take part in it. The remaining entries keep
        // their order, which is the order compared.
        std::erase_if(model, [](const Model& m) { return m.doomed; });
    }
    seen.pop_back();
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace gf
