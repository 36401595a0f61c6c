/*
 * Checks the order in which a scene calls the lifecycle methods of its components. A recording
 * component appends its tag and the name of the call to a shared journal, and the tests compare
 * that journal with the exact sequence expected. Awake and OnEnable come when an active object
 * gets its component, Start and Update come with a scene step, and OnDisable precedes OnDestroy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace gf {
namespace {

// The journal stands outside the scene because components still write to it while their scene is
// being destroyed.
std::vector<std::string> journal;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Awake() override { journal.push_back(tag + ":Awake"); }
    void OnEnable() override { journal.push_back(tag + ":OnEnable"); }
    void Start() override { journal.push_back(tag + ":Start"); }
    void Update(float) override { journal.push_back(tag + ":Update"); }
    void OnDisable() override { journal.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ":OnDestroy"); }
};

class ComponentLifecycleTest : public ::testing::Test {
  protected:
    // The previous test's scene is torn down after its last check and may leave entries here, so
    // the journal is emptied before each test.
    void SetUp() override { journal.clear(); }
    Scene scene;
};

TEST_F(ComponentLifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    scene.CreateObject("a").AddComponent<Recorder>();
    // No step has run yet: adding the component is enough to wake and enable it.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));
}

TEST_F(ComponentLifecycleTest, DeactivatingDisablesAndActivatingEnablesAgainWithoutASecondStart) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    scene.Step(0.1f);
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // A frame with the parent inactive must add no Update for the child, which is why the journal
    // shows only one, from the step after reactivation.
    scene.Step(0.1f);
    parent.SetActive(true);
    scene.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable", "r:OnEnable", "r:Update"}));
}

TEST_F(ComponentLifecycleTest, DestructionWaitsForTheEndOfTheFrameAndDisablesFirst) {
    struct Destroyer : Component {
        GameObject* victim = nullptr;
        void Update(float) override {
            scene().Destroy(*victim);
            journal.push_back("destroy requested");
        }
    };
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Recorder>("v");
    // Updates follow creation order here, so the victim's Update comes before the request. The
    // request itself disables nothing: OnDisable appears only after the destroyer's own entry.
    scene.CreateObject("killer").AddComponent<Destroyer>().victim = &victim;
    // The handle can be asked after the step, when the reference to the victim no longer refers to
    // a living object.
    ObjectHandle handle(&victim);
    scene.Step(0.1f);
    // The victim was created first, so it still updates in the frame that asked for its end.
    EXPECT_EQ(journal, (std::vector<std::string>{"v:Awake", "v:OnEnable", "v:Start", "v:Update",
                                                 "destroy requested", "v:OnDisable", "v:OnDestroy"}));
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(ComponentLifecycleTest, ATemplateCopyWakesWithItsChildrenAndSeesValuesSetAfterCreation) {
    struct Holder : Component {
        bool sawChild = false;
        int value = 0;
        int valueAtStart = -1;
        // The holder is added before the part exists, so finding the child here proves that Awake
        // waits until the whole template has been built.
        void Awake() override { sawChild = gameObject().GetComponentInChildren<Recorder>() != nullptr; }
        void Start() override { valueAtStart = value; }
    };
    auto tmpl = Template::make("Thing", [](GameObject& root) {
        root.AddComponent<Holder>();
        root.scene().CreateObject("part", &root).AddComponent<Recorder>("child");
    });
    GameObject& copy = scene.Instantiate(*tmpl, {1, 2, 0}, Quat::identity());
    EXPECT_EQ(copy.name(), "Thing(Clone)");
    auto* holder = copy.GetComponent<Holder>();
    EXPECT_TRUE(holder->sawChild);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
    // Start runs in the first step, not in Instantiate, so a caller can still set values on the
    // copy and have Start see 7 instead of 0.
    holder->value = 7;
    scene.Step(0.1f);
    EXPECT_EQ(holder->valueAtStart, 7);
}

TEST_F(ComponentLifecycleTest, AnInactiveTemplateCopyStaysAsleepUntilActivated) {
    auto tmpl = Template::make("Sleeper", [](GameObject& root) { root.AddComponent<Recorder>("s"); });
    // An inactive template holds back Awake as well as OnEnable; both come with the first
    // activation.
    tmpl->active = false;
    GameObject& copy = scene.Instantiate(*tmpl);
    EXPECT_TRUE(journal.empty());
    copy.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:Awake", "s:OnEnable"}));
}

TEST_F(ComponentLifecycleTest, ReloadDisablesEveryOldComponentBeforeDestroyingAny) {
    {
        // The inner scope ends the scene's life, and clearing the journal just before that leaves
        // only the calls of the teardown. Disabling both before destroying either means an
        // OnDisable still finds the other component undestroyed.
        Scene old;
        old.CreateObject("a").AddComponent<Recorder>("a");
        old.CreateObject("b").AddComponent<Recorder>("b");
        journal.clear();
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
}

}  // namespace
}  // namespace gf
