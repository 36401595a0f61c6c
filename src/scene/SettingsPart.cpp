/*
 * Builds the settings window and the confirmation window that stands in front of the reset, and
 * wires the two together. Only one is meant to be up at a time: START OVER hides the settings and
 * shows the question, answering no brings the settings back, and closing the settings returns to
 * the main menu. The components sit on the managers object and get pointers to the windows and
 * links to the switch pictures. The button callbacks hold references to those components, so the
 * components must live as long as the buttons can be pressed.
 */
#include "core/ClearSaveDataButton.h"
#include "engine/Link.h"
#include "scene/SceneParts.h"
#include "ui/ConfirmDialogue.h"
#include "ui/MainMenu.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsMenu.h"

namespace gf {

namespace {
// One row of the settings: its caption on the left, a switch on the right, and a touch anywhere on the
// row flips it.
GameObject& toggleRow(Scene& scene, const std::string& name, GameObject& window, float y,
                      const std::string& caption, std::function<void()> onToggle, Link<GameObject>& on,
                      Link<GameObject>& off) {
    GameObject& row = uiButton(scene, name, window, {0, y, 0}, "", {5.6f, 1.0f}, std::move(onToggle));
    // Small enough that the longest caption ends clear of its switch.
    TextLabel& label = addLabel(scene, "Caption", &row, {-2.9f, -0.15f, 0}, Palette::paleText, 16,
                                TextAnchor::Left, Ui::windowContent);
    label.text = caption;
    label.pixelScale = 0.75f;
    // Both pictures lie on the same spot and are handed back through on and off. Nothing here
    // hides either of them; that is left to whoever holds the links.
    on = &uiSprite(scene, "On", row, {2.3f, 0, 0}, "toggleOn", Ui::windowContent);
    off = &uiSprite(scene, "Off", row, {2.3f, 0, 0}, "toggleOff", Ui::windowContent);
    return row;
}

// Holds the question apart from its controls because buildSettings still has to set onNo on it,
// while the controls are passed on unchanged to the caller.
struct ResetQuestion {
    ConfirmDialogue& question;
    ResetQuestionControls controls;
};

// The question in front of the reset: one mistaken tap on the settings must not wipe a game.
ResetQuestion buildResetQuestion(Scene& scene, GameObject& managers, ClearSaveDataButton& reset) {
    GameObject& window = windowRoot(scene, "Reset Window", "windowPanel");
    window.setLocalPosition({0, 0.5f, 0});
    auto& question = managers.AddComponent<ConfirmDialogue>();
    question.window = &window;
    TextLabel& title = addLabel(scene, "Question", &window, {0, 2.0f, 0}, Palette::inkText, 24,
                                TextAnchor::Center, Ui::windowContent);
    title.text = "ERASE ALL\nPROGRESS?";
    title.pixelScale = 1.25f;
    TextLabel& detail = addLabel(scene, "Detail", &window, {0, 0.35f, 0}, Palette::inkText, 120,
                                 TextAnchor::Center, Ui::windowContent);
    detail.text = "GOLD, MINES, FORGE LEVELS AND COSTUMES ARE GONE FOR GOOD. YOUR SETTINGS STAY.";
    detail.pixelScale = 0.75f;
    detail.wrapWidth = 6.0f;
    // The capture refers to the component itself and not to the local name, so it stays valid
    // after this function returns.
    question.onYes = [&reset] { reset.DeleteSaveData(); };
    GameObject& yes = labelledButton(scene, "Yes", window, {-1.7f, -1.85f, 0}, "buttonDangerSmall", {3.0f, 1.0f}, "YES",
                   [&question] { question.Yes(); });
    GameObject& no = labelledButton(scene, "No", window, {1.7f, -1.85f, 0}, "buttonSmallGreen", {3.0f, 1.0f}, "NO",
                   [&question] { question.No(); });
    // The cross takes the same path as NO, so closing the question also brings the settings back
    // and erases nothing.
    closeButton(scene, window, {3.35f, 2.7f, 0}, [&question] { question.No(); });
    return {question, {window, yes, no}};
}
}  // namespace

SettingsControls buildSettings(Scene& scene, GameObject& managers, ClearSaveDataButton& reset,
                               MainMenu& menu) {
    scene.CreateObject("Settings", &managers).AddComponent<SettingsManager>();

    GameObject& window = windowRoot(scene, "Settings Window", "menuPanel");
    auto& settings = managers.AddComponent<SettingsMenu>();
    settings.window = &window;
    TextLabel& title = addLabel(scene, "Title", &window, {0, 3.3f, 0}, Palette::goldText, 12,
                                TextAnchor::Center, Ui::windowContent);
    title.text = "SETTINGS";
    title.pixelScale = 1.5f;
    // The rows are 1.0 high and centred on 1.6, 0.2 and -1.1, which leaves at least 0.3 between
    // neighbours. Keep such a gap when adding a row, or one touch could fall on two.
    GameObject& sound = toggleRow(
        scene, "Sound", window, 1.6f, "SOUND EFFECTS", [&settings] { settings.ToggleSound(); },
        settings.soundOn, settings.soundOff);
    toggleRow(
        scene, "Screen", window, 0.2f, "KEEP SCREEN ON", [&settings] { settings.ToggleSleep(); },
        settings.sleepOn, settings.sleepOff);
    toggleRow(
        scene, "Play Away", window, -1.1f, "PLAY TIME AWAY", [&settings] { settings.TogglePlayAway(); },
        settings.playAwayOn, settings.playAwayOff);

    const ResetQuestion resetQuestion = buildResetQuestion(scene, managers, reset);
    ConfirmDialogue& question = resetQuestion.question;
    // Set here because buildResetQuestion knows nothing of the settings menu. Without it NO would
    // leave the player with neither window.
    question.onNo = [&settings] { settings.Show(); };
    GameObject& startOver = labelledButton(scene, "Start Over", window, {0, -2.4f, 0}, "buttonDanger", {5.0f, 1.0f}, "START OVER",
                   [&settings, &question] {
                       settings.Hide();
                       question.Show();
                   });
    // Closing goes back to the menu it was opened from.
    GameObject& close = closeButton(scene, window, {3.0f, 3.95f, 0}, [&settings, &menu] {
        settings.Hide();
        menu.Show();
    });
    return {settings, window, sound, startOver, close, resetQuestion.controls};
}

}  // namespace gf
