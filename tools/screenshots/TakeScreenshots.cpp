// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's own window offscreen in three moments of a week and saves them as PNG
// pictures for the README: the entry state, the coupons shown and a graded week; a week chosen
// beside its draw's matches; the box of what a week won; and what a system is worth.
// Usage: trivane_screenshots OUTPUT_DIR
// The window works in ~/Stryktips, as a player's would, so the status bar names a player's
// folder; the tool makes it and removes it again, and uses a scratch folder when it is there.
#include "app/platform/Clock.h"
#include "app/platform/Settings.h"
#include "app/season/SeasonStore.h"
#include "app/widgets/FormNames.h"
#include "app/widgets/MessageBox.h"
#include "app/window/MainWindow.h"
#include "core/signentry/SignSlider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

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

// The expected payout is worked out off the window's thread: waits for its figures, a while
// at most.
void waitForFigures(QWidget& window)
{
    auto* total = window.findChild<QLabel*>(QStringLiteral("expectedTotal"));
    QDeadlineTimer deadline(10000);
    while (!(total->isEnabled() && total->text().contains(QStringLiteral("insats"))) &&
           !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// The week draw 4970 was open for play, so that its pictures show a draw before its close
// rather than one followed long after.
class WeekOf4970 final : public Clock {
public:
    trivane::LocalDateTime now() const override { return {2026, 9, 10, 19, 30, 0}; }
};

// The pictures play several systems in one folder on one day: each replaces the one before.
void replaceEarlierSystems()
{
    MessageBox::setTestAnswer([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == QStringLiteral("Ersätt")) {
                button->click();
            }
        }
    });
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
    SeasonStore::keepIn(scratch.path());

    MainWindow window;
    window.show();
    const auto slider = [&window](int number) {
        return window.findChild<QScrollBar*>(FormNames::signSlider(number));
    };
    const auto click = [&window](const QString& name) {
        window.findChild<QAbstractButton*>(name)->click();
    };

    bool ok = save(window, output.filePath(QStringLiteral("entry.png")));
    replaceEarlierSystems();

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
    replaceEarlierSystems();
    if (!read) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_RESULT_SAMPLE);
        return 1;
    }
    paid.close();

    // Draw 4970 as saved from the operator. Secure: the clear favourites Arsenal, Liverpool,
    // Chelsea and Southampton; U-signs: each match's likeliest sign by the odds.
    MainWindow drawn(std::make_unique<WeekOf4970>());
    drawn.show();
    if (!drawn.openDrawFile(QStringLiteral(TRIVANE_DRAW_SAMPLE))) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_DRAW_SAMPLE);
        return 1;
    }
    const int chosen[13] = {6, 1, 4, 4, 1, 1, 1, 3, 1, 1, 1, 4, 1};
    for (int match = 1; match <= 13; ++match) {
        drawn.findChild<QScrollBar*>(FormNames::signSlider(match))->setValue(chosen[match - 1]);
    }
    auto* closing = drawn.findChild<QLineEdit*>(QStringLiteral("closingTurnover"));
    closing->setText(QStringLiteral("20 000 000"));
    emit closing->textEdited(closing->text());
    drawn.findChild<QAbstractButton*>(FormNames::klarButton())->click();
    waitForFigures(drawn);
    ok = save(drawn, output.filePath(QStringLiteral("draw.png"))) && ok;
    drawn.close();

    // What a system is worth on draw 4970 at a turnover of 20 million: a hedged system, graded
    // against a result row of the likeliest signs, so the prognosis shows beside the chance.
    MainWindow worth(std::make_unique<WeekOf4970>());
    worth.show();
    if (!worth.openDrawFile(QStringLiteral(TRIVANE_DRAW_SAMPLE))) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_DRAW_SAMPLE);
        return 1;
    }
    const int hedged[13] = {9, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 10};
    for (int match = 1; match <= 13; ++match) {
        worth.findChild<QScrollBar*>(FormNames::signSlider(match))->setValue(hedged[match - 1]);
    }
    auto* turnover = worth.findChild<QLineEdit*>(QStringLiteral("closingTurnover"));
    turnover->setText(QStringLiteral("20 000 000"));
    emit turnover->textEdited(turnover->text());
    worth.findChild<QAbstractButton*>(FormNames::klarButton())->click();
    const int likeliest[13] = {2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    for (int match = 1; match <= 13; ++match) {
        worth.findChild<QScrollBar*>(FormNames::resultSlider(match))
            ->setValue(likeliest[match - 1]);
    }
    worth.findChild<QAbstractButton*>(FormNames::rattaButton())->click();
    waitForFigures(worth);
    ok = save(worth, output.filePath(QStringLiteral("worth.png"))) && ok;
    // Saturday: draw 4900 at half time of its 17:30 matches, followed. The asking goes to a
    // server on the own machine that never answers, never to the operator.
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen on the own machine\n");
        return 1;
    }
    qputenv("TRIVANE_API_URL",
            QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()).toUtf8());
    MainWindow saturday;
    saturday.show();
    const char* const played[13] = {"S  2", "S  2", "S X ", "S  2", "U  2", "U  2", "U X ",
                                    "U1  ", "U X ", "U1  ", "U  2", "U1  ", "U X "};
    for (int match = 1; match <= 13; ++match) {
        saturday.findChild<QScrollBar*>(FormNames::signSlider(match))
            ->setValue(
                trivane::sliderValueForSignCode(*trivane::SignCode::fromText(played[match - 1])));
    }
    saturday.findChild<QAbstractButton*>(FormNames::klarButton())->click();
    if (!saturday.openDrawFile(QStringLiteral(TRIVANE_LIVE_SAMPLE))) {
        std::fprintf(stderr, "cannot read %s\n", TRIVANE_LIVE_SAMPLE);
        return 1;
    }
    waitForFigures(saturday);
    ok = save(saturday, output.filePath(QStringLiteral("saturday.png"))) && ok;
    return ok ? 0 : 1;
}
