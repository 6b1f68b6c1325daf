// SPDX-License-Identifier: GPL-3.0-or-later
// "Rätta": the result row, each coupon's count and the colours of its list.
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// Sets the result row from a text such as "1111X1122X111".
void enterResultRow(const WindowFixture& f, const QString& signs)
{
    for (int m = 1; m <= 13; ++m) {
        f.setResultSlider(m, static_cast<int>(QStringLiteral("1X2").indexOf(signs.at(m - 1))));
    }
}

QList<int> shownCounts(const WindowFixture& f)
{
    QList<int> counts;
    for (int k = 1; k <= 24; ++k) {
        counts << f.correctCountLabel(k)->text().toInt();
    }
    return counts;
}

QColor colourFor(int count)
{
    switch (count) {
    case 10:
        return QColor(128, 255, 255);
    case 11:
        return QColor(128, 255, 128);
    case 12:
        return QColor(255, 255, 0);
    case 13:
        return QColor(255, 0, 0);
    default:
        return buttonFaceColour();
    }
}

} // namespace

class GradingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void resultSliderWritesItsLabel_data();
    void resultSliderWritesItsLabel();
    void countsAndColours_data();
    void countsAndColours();
    void gradingFollowsTheResultRow();
    void legendColours();
    void rowInfoFollowsTheResultsView();
};

void GradingWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void GradingWindowTest::resultSliderWritesItsLabel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one") << 0 << "1";
    QTest::newRow("x") << 1 << "X";
    QTest::newRow("two") << 2 << "2";
    QTest::newRow("belowMinimum") << -1 << "1";
    QTest::newRow("aboveMaximum") << 3 << "2";
}

void GradingWindowTest::resultSliderWritesItsLabel()
{
    QFETCH(int, value);
    QFETCH(QString, caption);
    WindowFixture f;
    f.setResultSlider(13, 1); // start from another sign, so every row changes the value
    f.setResultSlider(13, value);
    QCOMPARE(f.resultLabel(13)->text(), caption);
    QVERIFY(!f.correctCountLabel(1)->isVisible());
}

void GradingWindowTest::countsAndColours_data()
{
    QTest::addColumn<int>("secureSignSlider"); // for all four secure matches
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("counts");
    const QList<int> eight10sSixteen11s = QList<int>(8, 10) + QList<int>(16, 11);
    QTest::newRow("untouchedRowIsAllOnes") << 4 << "1111111111111" << eight10sSixteen11s;
    // Coupon 9's single row exactly: 13 for it, 12 for its twin coupon 10.
    QTest::newRow("coupon9Right") << 4 << "11111111X111X"
                                  << QList<int>{10, 8,  8,  8,  10, 8,  10, 8,  13, 12, 10, 10,
                                                11, 11, 10, 10, 11, 11, 10, 10, 11, 11, 10, 10};
    QTest::newRow("allWrong") << 4 << "XXXXXXXXXXXXX"
                              << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 1, 0,
                                            2, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1, 0};
    // Full hedges on the secure matches score whatever their results.
    QTest::newRow("fullHedgesScoreAnyResult") << 10 << "XX2X111111111" << eight10sSixteen11s;
}

void GradingWindowTest::countsAndColours()
{
    QFETCH(int, secureSignSlider);
    QFETCH(QString, result);
    QFETCH(QList<int>, counts);
    WindowFixture f;
    MessageCatcher catcher;
    for (int m = 1; m <= 4; ++m) {
        f.setSignSlider(m, secureSignSlider);
    }
    f.click(f.klarButton());
    enterResultRow(f, result);
    f.click(f.rattaButton());

    QCOMPARE(shownCounts(f), counts);
    for (int k = 1; k <= 24; ++k) {
        QLabel* count = f.correctCountLabel(k);
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), QString::number(counts[k - 1]));
        // The colour as the player sees it, from the rendered list.
        QListWidget* list = f.couponList(k);
        QCOMPARE(dominantColour(list->viewport()), colourFor(counts[k - 1]));
    }
    QCOMPARE(f.guaranteeList()->count(), 32);
    QVERIFY(f.guaranteeList()->isVisible());
    QVERIFY(catcher.seen().isEmpty());
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
}

void GradingWindowTest::gradingFollowsTheResultRow()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    enterResultRow(f, QStringLiteral("11111111X111X"));
    f.click(f.rattaButton());
    f.click(f.rattaButton());
    QCOMPARE(shownCounts(f)[8], 13);
    QCOMPARE(f.guaranteeList()->count(), 32);

    // Once graded, a moved result slider grades again at once.
    f.setResultSlider(9, 0);
    QCOMPARE(f.resultLabel(9)->text(), QStringLiteral("1"));
    QCOMPARE(shownCounts(f)[8], 12);
    QCOMPARE(dominantColour(f.couponList(9)->viewport()), QColor(255, 255, 0));
    // A count moves only where the cell holds one of the old and new sign but not both:
    // coupon 10's "  2" holds neither and stays; coupon 1's " X2" held X and drops below 10.
    QCOMPARE(shownCounts(f)[9], 12);
    QCOMPARE(shownCounts(f)[0], 9);
    QCOMPARE(dominantColour(f.couponList(1)->viewport()), buttonFaceColour());
    // Only match 13 is X now. Coupons 1 to 8 miss it and three hedged matches: 9 right. The
    // single rows miss one U-match, and match 13 too where they hold 2 there: 8 rows with 12
    // right (coupons 9, 10, 13, 14, 17, 18, 21, 22) and 8 with 11.
    QCOMPARE(f.rowInfoLabel()->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr\n"
                                                      "Vinstrader   13 rätt: 0   12 rätt: 8   "
                                                      "11 rätt: 8   10 rätt: 0"));
    f.click(f.rattaButton());
    QCOMPARE(shownCounts(f)[8], 12);

    // A new "Klar" takes the grading away, and a result change before "Rätta" grades nothing.
    f.click(f.klarButton());
    QVERIFY(!f.correctCountLabel(1)->isVisible());
    QCOMPARE(f.correctCountLabel(1)->text(), QString());
    QCOMPARE(dominantColour(f.couponList(9)->viewport()), buttonFaceColour());
    f.setResultSlider(9, 1);
    QVERIFY(!f.correctCountLabel(9)->isVisible());
    QCOMPARE(f.rowInfoLabel()->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr"));
}

void GradingWindowTest::legendColours()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    const QList<QPair<QString, QColor>> legend = {{"c10", QColor(128, 255, 255)},
                                                  {"c11", QColor(128, 255, 128)},
                                                  {"c12", QColor(255, 255, 0)},
                                                  {"c13", QColor(255, 0, 0)}};
    for (const auto& [name, colour] : legend) {
        QVERIFY(f.label(name)->isVisible());
        QCOMPARE(dominantColour(f.label(name)), colour);
    }
}

void GradingWindowTest::rowInfoFollowsTheResultsView()
{
    WindowFixture f;
    MessageCatcher catcher;
    QLabel* info = f.rowInfoLabel();
    QVERIFY(!info->isVisible());
    QCOMPARE(info->accessibleDescription(), QStringLiteral("Rader och vinstrader"));

    f.click(f.klarButton());
    QVERIFY(info->isVisible());
    QCOMPARE(info->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr"));

    // The untouched row: every U-tip right, so 16 rows with 11 right and 64 with 10.
    f.click(f.rattaButton());
    QCOMPARE(info->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr\n"
                                          "Vinstrader   13 rätt: 0   12 rätt: 0   11 rätt: 16   "
                                          "10 rätt: 64"));
    f.click(f.klarButton());
    QCOMPARE(info->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr"));

    f.setSignSlider(1, 10); // "S1X2" triples every coupon
    QVERIFY(!info->isVisible());
    catcher.answer({QStringLiteral("Ersätt")}); // the day's report holds the first system
    f.click(f.klarButton());
    QCOMPARE(info->text(), QStringLiteral("Rader: 240   Kostnad: 240 kr"));
    enterResultRow(f, QStringLiteral("X1111111X111X"));
    f.click(f.rattaButton());
    QCOMPARE(info->text().split(QLatin1Char('\n')).size(), 2);
    QVERIFY(info->text().contains(QStringLiteral("13 rätt: 1   12 rätt: ")));
}

QTEST_MAIN(GradingWindowTest)
#include "GradingWindowTest.moc"
