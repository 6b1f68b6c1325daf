// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's own window offscreen in three moments of a week and saves them as PNG
// pictures for the README: the entry state, the coupons shown and a graded week; a week chosen
// beside its draw's matches; and the box of what a week won.
// Usage: trivane_screenshots OUTPUT_DIR
// The window works in ~/Stryktips, as a player's would, so the status bar names a player's
// folder; the tool makes it and removes it again, and uses a scratch folder when it is there.
#include "app/platform/Settings.h"
#include "app/widgets/FormNames.h"
#include "app/widgets/MessageBox.h"
#include "app/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool save(QWidget& window, const QString& path)
{
    QCoreApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // A screen with room for the whole window, which the platform's own would not have.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRIVANE_OFFSCREEN_SCREENS);
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trivane_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QDir().mkpath(output.path());
    // The report the window writes on "Klar" goes to a folder of its own, not into docs/.
    QTemporaryDir scratch;
    const QDir home = QDir::home();
    const bool ownFolder =
        !home.exists(QStringLiteral("Stryktips")) && home.mkdir(QStringLiteral("Stryktips"));
    QDir::setCurrent(ownFolder ? home.filePath(QStringLiteral("Stryktips")) : scratch.path());
    const auto removeFolder = qScopeGuard([&] {
        QDir::setCurrent(scratch.path());
        if (ownFolder) {
            QDir(home.filePath(QStringLiteral("Stryktips"))).removeRecursively();
        }
    });
    // Nor do the player's settings (a zoom, recent reports) change the pictures, or they them.
    Settings::keepIn(scratch.path());

    MainWindow window;
    window.show();
    const auto slider = [&window](int number) {
        return window.findChild<QScrollBar*>(FormNames::signSlider(number));
    };
    const auto click = [&window](const QString& name) {
        window.findChild<QAbstractButton*>(name)->click();
    };

    bool ok = save(window, output.filePath(QStringLiteral("entry.png")));

    // A week with a hedged secure match and U-signs of every kind.
    const int signs[13] = {4, 2, 9, 3, 1, 10, 2, 1, 6, 3, 1, 2, 1};
    for (int match = 1; match <= 13; ++match) {
        slider(match)->setValue(signs[match - 1]);
    }
    click(FormNames::klarButton());
    ok = save(window, output.filePath(QStringLiteral("coupons.png"))) && ok;

    const int results[13] = {0, 1, 2, 2, 0, 0, 1, 1, 2, 2, 1, 1, 0};
    for (int match = 1; match <= 13; ++match) {
        window.findChild<QScrollBar*>(FormNames::resultSlider(match))->setValue(results[match - 1]);
    }
    click(FormNames::rattaButton());
    ok = save(window, output.filePath(QStringLiteral("graded.png"))) && ok;

    // What a week won in draw 4973, as the box shows it: the week whose every sign came in.
    MainWindow paid;
    paid.show();
    const int right[13] = {6, 6, 4, 6, 3, 2, 1, 1, 1, 2, 3, 1, 1};
    for (int match = 1; match <= 13; ++match) {
        paid.findChild<QScrollBar*>(FormNames::signSlider(match))->setValue(right[match - 1]);
    }
    paid.findChild<QAbstractButton*>(FormNames::klarButton())->click();
    MessageBox::setTestAnswer([&](QMessageBox& box) {
        box.show();
        ok = save(box, output.filePath(QStringLiteral("payout.png"))) && ok;
        box.hide();
    });
    const bool read = paid.openResultFile(QStringLiteral(TRIVANE_RESULT_SAMPLE));
    MessageBox::setTestAnswer({});
    if (!read) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_RESULT_SAMPLE);
        return 1;
    }
    paid.close();

    // Draw 4970 as saved from the operator. Secure: the clear favourites Arsenal, Liverpool,
    // Chelsea and Southampton; U-signs: each match's likeliest sign by the odds.
    MainWindow drawn;
    drawn.show();
    if (!drawn.openDrawFile(QStringLiteral(TRIVANE_DRAW_SAMPLE))) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_DRAW_SAMPLE);
        return 1;
    }
    const int chosen[13] = {6, 1, 4, 4, 1, 1, 1, 3, 1, 1, 1, 4, 1};
    for (int match = 1; match <= 13; ++match) {
        drawn.findChild<QScrollBar*>(FormNames::signSlider(match))->setValue(chosen[match - 1]);
    }
    drawn.findChild<QAbstractButton*>(FormNames::klarButton())->click();
    ok = save(drawn, output.filePath(QStringLiteral("draw.png"))) && ok;
    return ok ? 0 : 1;
}
