// SPDX-License-Identifier: GPL-3.0-or-later
// "Redigera → Ångra / Gör om": every change of the signs is one step the player can take back,
// by a slider, a whole row at once or a report opened; the result row is not in it; and other
// rooms push their own steps onto the same history.
#include "WindowTestSupport.h"

#include "app/undo/EditHistory.h"
#include "core/model/SignCode.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

namespace {

const QStringList kStartUp = {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                              "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
const QStringList kMixed = {"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ",
                            "U1  ", "S  2", "U  2", "U1  ", "U X ", "U1  "};

QStringList with(QStringList codes, int match, const QString& code)
{
    codes[match - 1] = code;
    return codes;
}

QAction* undo(const WindowFixture& f)
{
    return f.control<QAction>(QStringLiteral("undoAction"));
}

QAction* redo(const WindowFixture& f)
{
    return f.control<QAction>(QStringLiteral("redoAction"));
}

trivane::SignCodeRow row(const QStringList& codes)
{
    trivane::SignCodeRow out;
    for (int m = 0; m < 13; ++m) {
        out[static_cast<std::size_t>(m)] = *trivane::SignCode::fromText(codes[m].toStdString());
    }
    return out;
}

// A step of another room: a number it sets and sets back.
class CounterStep : public QUndoCommand {
public:
    explicit CounterStep(int* counter)
        : QUndoCommand(QStringLiteral("omgång 4970 ur säsongen"))
        , m_counter(counter)
    {}
    void redo() override { ++*m_counter; }
    void undo() override { --*m_counter; }

private:
    int* m_counter;
};

} // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void theMenuComesAfterArkiv();
    void eachSliderChangeIsOneStep();
    void aSlidersRunOfMovesIsOneStep_data();
    void aSlidersRunOfMovesIsOneStep();
    void theResultRowIsNotInIt();
    void aNewChangeDropsWhatCouldBeDoneAgain();
    void aWholeRowIsOneStep();
    void anOpenedReportIsAStep();
    void anotherRoomsStepsShareTheHistory();
};

void UndoWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void UndoWindowTest::theMenuComesAfterArkiv()
{
    WindowFixture f;
    auto* edit = f.control<QMenu>(QStringLiteral("editMenu"));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->actions(), QList<QAction*>({undo(f), redo(f)}));
    QCOMPARE(undo(f)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(redo(f)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(!undo(f)->isEnabled());
    QVERIFY(!redo(f)->isEnabled());
}

void UndoWindowTest::eachSliderChangeIsOneStep()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.setSignSlider(5, 4); // S1
    f.setSignSlider(7, 2); // U X
    const QStringList both = with(with(kStartUp, 5, "S1  "), 7, "U X ");
    QCOMPARE(f.signCodes(), both);
    QCOMPARE(undo(f)->text(), QStringLiteral("&Ångra tecknet för match 7"));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), with(kStartUp, 5, "S1  "));
    QCOMPARE(f.signSlider(7)->value(), 1);
    QCOMPARE(undo(f)->text(), QStringLiteral("&Ångra tecknet för match 5"));
    QCOMPARE(redo(f)->text(), QStringLiteral("&Gör om tecknet för match 7"));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), kStartUp);
    QVERIFY(!undo(f)->isEnabled());
    redo(f)->trigger();
    redo(f)->trigger();
    QCOMPARE(f.signCodes(), both);
    QCOMPARE(f.signSlider(5)->value(), 4);
    QVERIFY(!redo(f)->isEnabled());
    QCOMPARE(catcher.texts(), QStringList());
}

void UndoWindowTest::aSlidersRunOfMovesIsOneStep_data()
{
    QTest::addColumn<QList<int>>("moves"); // slider 5's values in turn
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("step");
    QTest::newRow("fourMoves") << QList<int>{2, 3, 4, 5} << "S X " << true;
    QTest::newRow("backWhereItBegan") << QList<int>{2, 3, 2, 1} << "U1  " << false;
}

void UndoWindowTest::aSlidersRunOfMovesIsOneStep()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, code);
    QFETCH(bool, step);
    WindowFixture f;
    f.setSignSlider(1, 10); // S1X2: a step of match 1 before the run
    for (const int value : moves) {
        f.setSignSlider(5, value);
    }
    QCOMPARE(f.signCodes(), with(with(kStartUp, 1, "S1X2"), 5, code));
    undo(f)->trigger();
    // The run is taken back whole; a run back where it began was no step, so match 1's goes.
    QCOMPARE(f.signCodes(), step ? with(kStartUp, 1, "S1X2") : kStartUp);
}

void UndoWindowTest::theResultRowIsNotInIt()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.setResultSlider(3, 2);
    QVERIFY(!undo(f)->isEnabled());
    f.click(f.klarButton());
    QVERIFY(f.couponList(1)->count() > 0);
    f.setSignSlider(13, 3); // U  2
    QCOMPARE(f.couponList(1)->count(), 0);
    f.setResultSlider(4, 1);
    undo(f)->trigger();
    // The signs come back; the result row stays as the player set it, and the coupons of the
    // signs went with the change, as any change of the signs takes them.
    QCOMPARE(f.signCodes(), kStartUp);
    QCOMPARE(f.resultLabel(3)->text(), QStringLiteral("2"));
    QCOMPARE(f.resultLabel(4)->text(), QStringLiteral("X"));
    QCOMPARE(f.couponList(1)->count(), 0);
    QVERIFY(!undo(f)->isEnabled());
    QCOMPARE(catcher.texts(), QStringList());
}

void UndoWindowTest::aNewChangeDropsWhatCouldBeDoneAgain()
{
    WindowFixture f;
    f.setSignSlider(5, 4);
    undo(f)->trigger();
    QVERIFY(redo(f)->isEnabled());
    f.setSignSlider(6, 3); // U  2
    QVERIFY(!redo(f)->isEnabled());
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), kStartUp);
    QVERIFY(!undo(f)->isEnabled());
}

void UndoWindowTest::aWholeRowIsOneStep()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.setSignSlider(2, 3); // U  2, a step before
    EditHistory* history = f.window()->editHistory();
    history->changeSignCodes(row(kMixed), QStringLiteral("förslaget"));
    QCOMPARE(f.signCodes(), kMixed);
    QCOMPARE(f.signSlider(6)->value(), 10);
    QCOMPARE(undo(f)->text(), QStringLiteral("&Ångra förslaget"));
    // The same row again is no step.
    history->changeSignCodes(row(kMixed), QStringLiteral("förslaget"));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), with(kStartUp, 2, "U  2"));
    redo(f)->trigger();
    QCOMPARE(f.signCodes(), kMixed);
    QCOMPARE(catcher.texts(), QStringList());
}

void UndoWindowTest::anOpenedReportIsAStep()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.setSignSlider(5, 4);
    QFile file(f.dir().filePath(QStringLiteral("Trivane-old.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testData(QStringLiteral("reports/mixed.txt")));
    file.close();
    QVERIFY(f.window()->openReport(file.fileName()));
    // Opened as after "Klar": the report's signs and their coupons.
    QCOMPARE(f.signCodes(), kMixed);
    QVERIFY(f.couponList(1)->count() > 0);
    QCOMPARE(undo(f)->text(), QStringLiteral("&Ångra rapportens tecken"));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), with(kStartUp, 5, "S1  "));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), kStartUp);
    redo(f)->trigger();
    redo(f)->trigger();
    QCOMPARE(f.signCodes(), kMixed);
    QCOMPARE(catcher.texts(), QStringList());
}

void UndoWindowTest::anotherRoomsStepsShareTheHistory()
{
    WindowFixture f;
    int counter = 0;
    f.setSignSlider(5, 4);
    f.window()->editHistory()->stack()->push(new CounterStep(&counter));
    QCOMPARE(counter, 1);
    QCOMPARE(undo(f)->text(), QStringLiteral("&Ångra omgång 4970 ur säsongen"));
    f.setSignSlider(5, 5); // S X: after another step, a step of its own
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), with(kStartUp, 5, "S1  "));
    QCOMPARE(counter, 1);
    undo(f)->trigger();
    QCOMPARE(counter, 0);
    QCOMPARE(f.signCodes(), with(kStartUp, 5, "S1  "));
    undo(f)->trigger();
    QCOMPARE(f.signCodes(), kStartUp);
}

QTEST_MAIN(UndoWindowTest)
#include "UndoWindowTest.moc"
