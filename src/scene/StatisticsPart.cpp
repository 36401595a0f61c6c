/*
 * Builds the statistics window from the table that StatisticsMenu::figures() returns, with one
 * captioned cell for each entry. The value labels get no text here; they are handed to
 * StatisticsMenu in table order, so value i belongs to figure i. Closing the window shows the main
 * menu again.
 */
#include "scene/SceneParts.h"
#include "ui/MainMenu.h"
#include "ui/StatisticsMenu.h"

namespace gf {

namespace {
// Two columns of cells, read down each column.
Vec3 cellAt(int column, int row) {
    // Row 0 is at the top and each row lies 1.25 lower: column 1, row 2 gives x 1.55 and y 2.3 -
    // 2.5 = -0.2.
    return {column == 0 ? -1.55f : 1.55f, 2.3f - 1.25f * static_cast<float>(row), 0};
}
}  // namespace

StatisticsControls buildStatistics(Scene& scene, GameObject& managers, MainMenu& menu) {
    GameObject& window = windowRoot(scene, "Statistics Window", "menuPanel");
    auto& statistics = managers.AddComponent<StatisticsMenu>();
    statistics.window = &window;
    TextLabel& title = addLabel(scene, "Title", &window, {0, 3.3f, 0}, Palette::goldText, 12,
                                TextAnchor::Center, Ui::windowContent);
    title.text = "STATISTICS";
    title.pixelScale = 1.25f;

    // Each cell: a small caption over its figure.
    const auto& figures = StatisticsMenu::figures();
    // Rounded up, so an odd figure goes to the left column: 7 figures give 4 rows, and figure 4
    // starts the right column at row 0.
    const int rows = static_cast<int>(figures.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const StatisticsMenu::Figure& figure = figures[static_cast<std::size_t>(i)];
        GameObject& cell = scene.CreateObject(figure.caption, &window);
        cell.setLayer(window.layer());
        cell.setLocalPosition(cellAt(i < rows ? 0 : 1, i % rows));
        TextLabel& caption = addLabel(scene, "Caption", &cell, {0, 0.25f, 0}, Palette::paleText, 16,
                                      TextAnchor::Center, Ui::windowContent);
        caption.text = std::string(figure.caption) + (figure.keptThroughReset ? "*" : "");
        caption.pixelScale = 0.5f;
        TextLabel& value = addLabel(scene, "Value", &cell, {0, -0.3f, 0}, Palette::whiteText, 14,
                                    TextAnchor::Center, Ui::windowContent);
        value.pixelScale = 0.75f;
        statistics.values.push_back(&value);
    }
    // Row number rows is the first one below the cells, so the note moves down as figures are
    // added. With 4 rows it lies at -2.7 + 0.45 = -2.25.
    TextLabel& note = addLabel(scene, "Note", &window, {0, cellAt(0, rows).y + 0.45f, 0}, Palette::goldText,
                               32, TextAnchor::Center, Ui::windowContent);
    note.text = "* KEPT WHEN YOU START OVER";
    note.pixelScale = 0.5f;

    // Closing goes back to the menu it was opened from.
    GameObject& close = closeButton(scene, window, {3.0f, 3.95f, 0}, [&statistics, &menu] {
        statistics.Hide();
        menu.Show();
    });
    return {statistics, window, close};
}

}  // namespace gf
