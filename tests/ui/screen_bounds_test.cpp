// Window places and sizes from the settings file put the window wholly on
// the screen, and sane ones are kept as they are.
#include <QGuiApplication>
#include <QScreen>

#include <climits>
#include <optional>
#include <string>

#include <QScrollArea>

#include "ui/common/screen_bounds.hpp"
#include "ui/options/options_dialog.hpp"
#include "ui/search/unit_search_box.hpp"
#include "ui/table/conversion_table_window.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace screen_bounds {  // built in one unit with its neighbours

using ui::BesideInArea;
using ui::BoundedToArea;

TEST(ScreenBounds, BoundsTheWishToTheFreeArea) {
    const QSize minimum(428, 298);
    struct Case {
        const char* what;
        QRect area;
        QPoint corner;
        QSize size;
        QRect expected;
    };
    const QRect screen(0, 0, 800, 600);
    const QRect leftScreen(-1280, 24, 1280, 1000);  // beside the first, below a panel
    const Case cases[] = {
        {"inside", screen, {40, 120}, {600, 420}, {40, 120, 600, 420}},
        {"reaching past the edge", screen, {300, 300}, {480, 360}, {300, 240, 480, 360}},
        {"corner near the far edge", screen, {784, 584}, {480, 360}, {320, 240, 480, 360}},
        // The defaults on a netbook, and on a full HD screen at a scale of 2.
        {"1024x600", QRect(0, 0, 1024, 600), {300, 300}, {480, 360}, {300, 240, 480, 360}},
        {"1024x600 below a panel", QRect(0, 30, 1024, 570), {300, 300}, {480, 360}, {300, 240, 480, 360}},
        {"scale 2", QRect(0, 0, 960, 540), {300, 300}, {480, 360}, {300, 180, 480, 360}},
        {"scale 2, a place from a larger screen", QRect(0, 0, 960, 540), {1500, 900}, {600, 500}, {360, 40, 600, 500}},
        {"at the origin", screen, {0, 0}, {480, 360}, {0, 0, 480, 360}},
        {"negative corner", screen, {-50, -1}, {480, 360}, {0, 0, 480, 360}},
        {"largest corner", screen, {INT_MAX, INT_MAX}, {480, 360}, {320, 240, 480, 360}},
        {"smallest corner", screen, {INT_MIN, INT_MIN}, {480, 360}, {0, 0, 480, 360}},
        {"huge size", screen, {300, 300}, {100'000'000, 100'000'000}, {0, 0, 800, 600}},
        {"largest everything", screen, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, {0, 0, 800, 600}},
        {"zero size", screen, {300, 300}, {0, 0}, {300, 300, 428, 298}},
        {"negative size", screen, {300, 300}, {INT_MIN, -5}, {300, 300, 428, 298}},
        {"on the other screen", leftScreen, {-1000, 100}, {480, 360}, {-1000, 100, 480, 360}},
        {"above the other screen's free area", leftScreen, {-1000, 0}, {480, 360}, {-1000, 24, 480, 360}},
        {"past the other screen", leftScreen, {INT_MIN, INT_MAX}, {480, 360}, {-1280, 664, 480, 360}},
        {"screen smaller than the minimum", QRect(0, 0, 400, 200), {INT_MAX, 10}, {INT_MAX, 100}, {0, 0, 428, 298}},
    };
    for (const Case& c : cases) EXPECT_EQ(BoundedToArea(c.corner, c.size, minimum, c.area), c.expected) << c.what;
}

// A window beside another: right of it, else left of it, else narrower or
// below it rather than over it; wholly on the screen in any case.
TEST(ScreenBounds, BesideTheOwnerOnTheSideWithRoom) {
    const QSize size(300, 200);
    const QSize minimum(1, 1);
    struct Case {
        const char* what;
        QRect area;
        QRect owner;
        QRect expected;
    };
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect netbook(0, 0, 1024, 600);
    const Case cases[] = {
        {"room on the right", fullHd, {300, 300, 488, 390}, {788, 300, 300, 200}},
        {"owner at the right edge", fullHd, {1400, 300, 488, 390}, {1100, 300, 300, 200}},
        {"netbook: just room on the left", netbook, {300, 210, 488, 390}, {0, 210, 300, 200}},
        {"netbook: owner at the left", netbook, {0, 210, 488, 390}, {488, 210, 300, 200}},
        {"no room either side: below it", QRect(0, 0, 800, 600), {100, 0, 600, 400}, {100, 400, 300, 200}},
        {"more room on the left: narrower there", QRect(0, 0, 800, 600), {250, 0, 500, 400}, {0, 0, 250, 200}},
        {"right, narrower", QRect(0, 0, 800, 600), {0, 0, 620, 560}, {620, 0, 180, 200}},
        {"below, lower", QRect(0, 0, 800, 600), {0, 0, 700, 480}, {0, 480, 300, 120}},
        {"no room anywhere: the right, on the screen", QRect(0, 0, 800, 600), {100, 0, 600, 550},
         {500, 0, 300, 200}},
        {"owner low on the screen", netbook, {0, 500, 488, 390}, {488, 400, 300, 200}},
        {"owner on the left screen", QRect(-1280, 0, 1280, 1024), {-1000, 100, 488, 390}, {-512, 100, 300, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(BesideInArea(c.owner, size, minimum, c.area), c.expected) << c.what;
}

// Where neither side has room but the two fit side by side, the owner
// moves the least that leaves the room on one side.
TEST(ScreenBounds, TheOwnerMovesAsideOnlyWhereThatMakesRoom) {
    const QRect netbook(0, 0, 1024, 600);
    struct Case {
        const char* what;
        QRect owner;
        int width;
        int left;
    };
    const Case cases[] = {
        {"room on the right", {100, 0, 488, 390}, 400, 100},
        {"room on the left", {500, 0, 488, 390}, 468, 500},
        {"neither: towards the right edge", {300, 0, 488, 390}, 468, 468},
        {"neither: towards the left edge", {200, 0, 488, 390}, 468, 68},
        {"too wide for both", {300, 0, 488, 390}, 600, 300},
        {"on a screen left of the first", {-700, 0, 488, 390}, 468, -556},
    };
    for (const Case& c : cases) {
        const QRect area = c.owner.left() < 0 ? QRect(-1024, 0, 1024, 600) : netbook;
        EXPECT_EQ(ui::OwnerLeftMakingRoom(c.owner, c.width, area), c.left) << c.what;
    }
}

// A window's smallest size gives way to a screen smaller than it, frame
// and all, as at 1024×600 with a scale of two.
TEST(ScreenBounds, TheSmallestSizeFitsTheFreeArea) {
    const QMargins frame(1, 30, 1, 1);
    EXPECT_EQ(ui::MinimumWithinArea({428, 360}, QRect(0, 0, 1280, 900), frame), QSize(428, 360));
    EXPECT_EQ(ui::MinimumWithinArea({428, 360}, QRect(0, 0, 512, 300), frame), QSize(428, 269));
    EXPECT_EQ(ui::MinimumWithinArea({428, 360}, QRect(0, 0, 400, 20), frame), QSize(398, 1));
}

// What the windows read from the settings file. A sane wish is kept; any
// other ends up wholly on the screen, at the window's smallest size or more.
struct PlaceCase {
    const char* top;
    const char* left;
    const char* width;
    const char* height;
    std::optional<QRect> kept;
};

const PlaceCase kPlaces[] = {
    {"120", "40", "600", "420", QRect(40, 120, 600, 420)},
    {"0", "0", "500", "400", QRect(0, 0, 500, 400)},
    {"300", "300", "100000000", "100000000", {}},
    {"2147483647", "2147483647", "480", "360", {}},
    {"-2147483648", "-2147483648", "480", "360", {}},
    {"-300", "-300", "480", "360", {}},
    {"2147483647", "-2147483648", "2147483647", "-2147483648", {}},
    {"100", "100", "0", "0", {}},
};

QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void ExpectPlaced(const QWidget& window, const PlaceCase& c, QSize minimum) {
    const QRect placed(window.pos(), window.size());
    if (c.kept) {
        EXPECT_EQ(placed, *c.kept);
        return;
    }
    EXPECT_TRUE(FreeArea().contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                             << placed.height();
    EXPECT_GE(placed.width(), minimum.width());
    EXPECT_GE(placed.height(), minimum.height());
}

using WindowPlace = WindowTest;

TEST_F(WindowPlace, TheMainWindowStaysOnTheScreen) {
    ASSERT_GE(FreeArea().width(), 600);
    ASSERT_GE(FreeArea().height(), 420);
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(std::string("Top=") + c.top + " Left=" + c.left + " Width=" + c.width + " Height=" + c.height);
        WriteSettings(std::string("[Form Position]\r\nTop=") + c.top + "\r\nLeft=" + c.left +
                      "\r\n[Form Size]\r\nWidth=" + c.width + "\r\nHeight=" + c.height + "\r\n");
        Open();
        ExpectPlaced(*form, c, QSize(428, 298));
        form->close();
    }
}

TEST_F(WindowPlace, TheHistoryWindowStaysOnTheScreen) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(std::string("Top=") + c.top + " Left=" + c.left + " Width=" + c.width + " Height=" + c.height);
        WriteSettings(std::string("[LOG Window]\r\nTop=") + c.top + "\r\nLeft=" + c.left + "\r\nWidth=" + c.width +
                      "\r\nHeight=" + c.height + "\r\n");
        Open();
        form->ui().mainMenu.item("N8")->trigger();
        ExpectPlaced(*form->historyWindow(), c, QSize(1, 1));
        form.reset();
    }
}

// Its default place is beside the main window, which may itself have come
// back from past the screen's edge.
TEST_F(WindowPlace, TheHistoryWindowBesideAMainWindowAtTheEdge) {
    WriteSettings("[Form Position]\r\nTop=2147483647\r\nLeft=2147483647\r\n");
    Open();
    form->ui().mainMenu.item("N8")->trigger();
    const QRect placed(form->historyWindow()->pos(), form->historyWindow()->size());
    EXPECT_TRUE(FreeArea().contains(placed));
    EXPECT_EQ(placed.size(), QSize(300, 200));
}

// A stored place that a smaller screen would push over the main window
// gives way to one beside it; the main window moves aside where that
// leaves the history window its whole width.
TEST_F(WindowPlace, TheHistoryWindowNeverOpensOverTheMainWindow) {
    const QRect area = FreeArea();
    const int mainLeft = area.width() - 480 - 100;  // room of 100 on the right
    for (const std::string& stored : {std::to_string(area.right() - 100), std::string()}) {
        SCOPED_TRACE(stored);
        WriteSettings("[Form Position]\r\nTop=0\r\nLeft=" + std::to_string(mainLeft) +
                      "\r\n[Form Size]\r\nWidth=480\r\nHeight=360\r\n" +
                      (stored.empty() ? "" : "[LOG Window]\r\nTop=0\r\nLeft=" + stored + "\r\n"));
        Open();
        form->ui().mainMenu.item("N8")->trigger();
        const QWidget* history = form->historyWindow();
        const QRect placed(history->pos(), history->size());
        EXPECT_TRUE(area.contains(placed));
        EXPECT_FALSE(placed.intersects(form->frameGeometry()));
        EXPECT_EQ(placed.width(), 300);
        form.reset();
    }
}

// The table and the search box open where the user left them, as long as
// that leaves the main window in sight.
TEST_F(WindowPlace, TheTableAndTheSearchReopenWhereTheUserLeftThem) {
    WriteSettings("[Form Position]\r\nTop=0\r\nLeft=300\r\n");
    Open();
    Choose(0, 0);
    for (const char* action : {"conversionTableAction", "unitSearchAction"}) {
        SCOPED_TRACE(action);
        form->ui().mainMenu.item(action)->trigger();
        QWidget* window = std::string(action) == "conversionTableAction"
                              ? static_cast<QWidget*>(form->conversionTableWindow())
                              : static_cast<QWidget*>(form->unitSearchBox());
        ASSERT_NE(window, nullptr);
        window->setGeometry(0, form->frameGeometry().bottom() + 10, 330, 200);  // the user's place, below
        const QRect left = window->geometry();
        ASSERT_FALSE(window->frameGeometry().intersects(form->frameGeometry()));
        window->close();
        form->ui().mainMenu.item(action)->trigger();
        EXPECT_EQ(window->geometry(), left);
        // Over the main window, it opens beside it again.
        window->close();
        window->move(form->pos());
        form->ui().mainMenu.item(action)->trigger();
        EXPECT_FALSE(window->frameGeometry().intersects(form->frameGeometry()));
        window->close();
    }
}

// The conversion table opens beside the main window, wholly on the screen.
TEST_F(WindowPlace, TheConversionTableOpensBesideTheMainWindow) {
    WriteSettings("[Form Position]\r\nTop=0\r\nLeft=0\r\n");
    Open();
    Choose(0, 0);
    form->ui().mainMenu.item("conversionTableAction")->trigger();
    const QWidget* table = form->conversionTableWindow();
    ASSERT_NE(table, nullptr);
    const QRect placed(table->pos(), table->size());
    EXPECT_TRUE(FreeArea().contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                             << placed.height();
    EXPECT_FALSE(placed.intersects(form->frameGeometry()));
}

// The options dialog, drawn at a fixed size, scrolls on a screen too small
// for it (1024×600 at a scale of two leaves about 512×270), and every
// control is still reached.
TEST_F(WindowPlace, TheOptionsDialogScrollsOnASmallScreen) {
    ui::OptionsContext context;
    context.settings = ProfileFile(SettingsPath());
    ui::OptionsDialog dialog(std::move(context), dialogs);
    const QSize designed = dialog.size();
    ui::ScrollWhenLargerThan(&dialog, designed);  // room enough: unchanged
    EXPECT_EQ(dialog.findChild<QScrollArea*>(), nullptr);

    const QSize room(512, 270);
    ui::ScrollWhenLargerThan(&dialog, room);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_LE(dialog.height(), room.height());
    EXPECT_LE(dialog.width(), room.width());
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (QWidget* control : {static_cast<QWidget*>(dialog.okButton()), static_cast<QWidget*>(dialog.constantPicker())}) {
        EXPECT_TRUE(control->isVisible());
        scroll->ensureWidgetVisible(control);
        const QRect shown(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        EXPECT_TRUE(dialog.rect().contains(shown)) << control->objectName().toStdString();
    }
}

}  // namespace screen_bounds
}  // namespace
}  // namespace tanikon::test
