// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's JSON of a week's draw read into the core's raw draw: the shared answer in both
// of its shapes, the draw that closes first of several, what is left out or of another type,
// and what is not read at all.
#include "WindowTestSupport.h"

#include "app/operator/DrawJson.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"

#include <QTest>

using namespace trivane;

namespace {

// Checks the path from the operator's JSON through DrawJson::readDraw and checkDraw to the texts a
// player sees. Example answers are edited as plain text, so that a case departs from a good answer
// in a chosen spot. seen and play then flatten the outcome to one string with bars between the
// cells, or to the reason for refusal, and the slots compare that string. Each slot ending in
// _data builds the rows that Qt Test feeds, one by one, to the slot of the same name without the
// ending.
QByteArray draws4970()
{
    return testData(QStringLiteral("operator/draws-open-4970.json"));
}

// The shared answer with some text replaced; each text must be there.
QByteArray edited(const QByteArray& from, const QByteArray& to)
{
    QByteArray json = draws4970();
    if (!json.contains(from)) {
        // Stops the whole run. Without this check a text no longer in the example would make the
        // replacement do nothing, and the case would test the unedited answer.
        qFatal("the example has no %s", from.constData());
    }
    // Replaces every occurrence, so `from` must be long enough to match only the places the case
    // means to change.
    return json.replace(from, to);
}

// What the panel would show of the draw and its first match, or why it is refused.
QString seen(const QByteArray& json, std::optional<int> asked)
{
    const auto raw = DrawJson::readDraw(json);
    // A failed read and a refused draw stay apart: "not read" comes from readDraw, while a Swedish
    // reason comes from checkDraw.
    if (!raw) {
        return QStringLiteral("not read");
    }
    const DrawCheck check = checkDraw(*raw, asked);
    if (!check.draw) {
        return QString::fromStdString(drawFaultReason(check, asked));
    }
    const Draw& draw = *check.draw;
    const DrawMatch& first = draw.matches[0];
    QStringList cells{QString::fromStdString(drawNumberText(draw)),
                      QString::fromStdString(closeOfPlayText(draw)),
                      QString::fromStdString(turnoverText(draw).value_or("no turnover")),
                      QString::fromStdString(matchCellText(first))};
    // The public's shares for all the signs come first and the odds after them, as in
    // "24|19|57|7,50|4,40|1,50".
    for (const Sign sign : kSigns) {
        cells << QString::fromStdString(publicText(first, sign));
    }
    for (const Sign sign : kSigns) {
        cells << QString::fromStdString(oddsText(first, sign));
    }
    // The comment is the last cell, so a match without one leaves the string ending in a bar.
    cells << QString::fromStdString(first.comment);
    return cells.join(QLatin1Char('|'));
}

const QString kShown = QStringLiteral("Omgång 4970|Spelstopp lördag 12 september 15:59|"
                                      "Omsättning 1\u00A0424\u00A0395 kr|Sunderland – Arsenal|"
                                      "24|19|57|7,50|4,40|1,50|");

// Two draws open at once, as the list gives them; each its number and close of play.
QByteArray twoDraws(const QByteArray& firstClose, const QByteArray& secondClose)
{
    const QByteArray draw = testData(QStringLiteral("operator/draw-4970.json"));
    // Searching from index 1 skips the outer brace and finds the draw object's own. The cut below
    // ends just before the last brace of the file, which leaves the object without its wrapper.
    const qsizetype open = draw.indexOf('{', 1);
    const QByteArray body = draw.mid(open, draw.lastIndexOf('}') - open);
    // Both values go in as raw JSON, so a close of play brings its own quotes and a bare null can
    // be passed too.
    auto withClose = [&body](const QByteArray& number, const QByteArray& close) {
        // Works on a copy, as replace changes the array it is called on and `body` serves both
        // draws.
        return QByteArray(body)
            .replace("\"drawNumber\": 4970", "\"drawNumber\": " + number)
            .replace("\"regCloseTime\": \"2026-09-12T15:59:00+02:00\"",
                     "\"regCloseTime\": " + close);
    };
    // 4971 stands first in the list, so the number shown tells whether the choice followed the
    // time or the list order.
    return "{\"draws\": [" + withClose("4971", firstClose) + ",\n" +
           withClose("4970", secondClose) + "]}";
}

QByteArray halfTime4900()
{
    return testData(QStringLiteral("operator/draw-4900-at-half-time.json"));
}

// Draw 4900 at half time with some text replaced; each text must be there.
QByteArray editedHalfTime(const QByteArray& from, const QByteArray& to)
{
    QByteArray json = halfTime4900();
    if (!json.contains(from)) {
        qFatal("the example has no %s", from.constData());
    }
    return json.replace(from, to);
}

// The draw's state, its "Ställning" column and its counts, or why it is refused.
QString play(const QByteArray& json)
{
    const auto raw = DrawJson::readDraw(json);
    if (!raw) {
        return QStringLiteral("not read");
    }
    // The number asked for is fixed, so an example for this helper must be of draw 4900.
    const DrawCheck check = checkDraw(*raw, 4900);
    if (!check.draw) {
        return QString::fromStdString(drawFaultReason(check, 4900));
    }
    QStringList cells{QString::fromStdString(check.draw->drawState)};
    for (const DrawMatch& match : check.draw->matches) {
        cells << QString::fromStdString(scoreText(match));
    }
    const LiveCounts counts = liveCounts(*check.draw);
    // Started before ended: "6/4" stands for six matches started, four of them over.
    cells << QStringLiteral("%1/%2").arg(counts.started).arg(counts.ended);
    return cells.join(QLatin1Char('|'));
}

} // namespace

// Qt Test finds the tests through the meta-object, so each test must be a private slot here. Since
// the class is declared in a .cpp file, its moc output has to be included below it.
class DrawJsonTest : public QObject {
    Q_OBJECT

private slots:
    void readsBothShapesOfTheSharedAnswer();
    void readsFieldByField_data();
    void readsFieldByField();
    void takesTheDrawThatClosesFirst_data();
    void takesTheDrawThatClosesFirst();
    void readsNoDrawFrom_data();
    void readsNoDrawFrom();
    void readsTheStateOfPlay_data();
    void readsTheStateOfPlay();
};

void DrawJsonTest::readsBothShapesOfTheSharedAnswer()
{
    // The list and the single draw must show the same, whether the draw is asked for by number or
    // not.
    QCOMPARE(seen(draws4970(), 4970), kShown);
    QCOMPARE(seen(testData(QStringLiteral("operator/draw-4970.json")), 4970), kShown);
    QCOMPARE(seen(draws4970(), std::nullopt), kShown);
    // A draw that reads well is still refused when its number is not the one asked for; the reason
    // names both.
    QCOMPARE(seen(draws4970(), 4971), QStringLiteral("svaret gäller omgång 4970, inte 4971"));

    const auto list = DrawJson::readDraw(draws4970());
    const auto one = DrawJson::readDraw(testData(QStringLiteral("operator/draw-4970.json")));
    // QVERIFY leaves the slot on failure, so the optionals are not dereferenced below when empty.
    QVERIFY(list && one);
    const auto draw = checkDraw(*list, 4970).draw;
    QVERIFY(draw);
    // Compares the draws as a whole, since the text from seen covers only the first match.
    QVERIFY(checkDraw(*one, 4970).draw == draw);
    // The full names, not the description's nine letters.
    QCOMPARE(QString::fromStdString(draw->matches[11].home), QStringLiteral("Southampton"));
    QCOMPARE(QString::fromStdString(draw->matches[11].away), QStringLiteral("Bristol City"));
    // Index 3 is match 4, and the odds are in hundredths, so 122 is 1.22. The extra parentheses
    // keep the commas of the array type and its values from splitting the macro's argument.
    QVERIFY(draw->matches[3].oddsHundredths == (std::array<int, 3>{122, 700, 1300}));
    QVERIFY(draw->matches[12].publicPercent == (std::array<int, 3>{43, 30, 27}));
    QCOMPARE(QString::fromStdString(draw->regOpenTime),
             QStringLiteral("2026-09-07T08:00:00+02:00"));
    QCOMPARE(QString::fromStdString(draw->drawState), QStringLiteral("Open"));
}

void DrawJsonTest::readsFieldByField_data()
{
    // The column names and types must agree with the QFETCH lines in the slot that reads them.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("shown");

    // The unknown field holds an object with a list and a null, so nested content has to be
    // skipped as well.
    QTest::newRow("unknownFieldsIgnored")
        << edited("\"productId\": 1,", "\"productId\": 1, \"newField\": {\"a\": [1, null]},")
        << kShown;
    // The comma before the name goes too, which keeps the JSON valid. The name then comes from the
    // description, cut to nine letters: "Sunderlan".
    QTest::newRow("namesFromTheDescription")
        << edited("\"type\": \"home\",\n        \"name\": \"Sunderland\"", "\"type\": \"home\"")
        << QStringLiteral("Omgång 4970|Spelstopp lördag 12 september 15:59|"
                          "Omsättning 1\u00A0424\u00A0395 kr|Sunderlan – Arsenal|"
                          "24|19|57|7,50|4,40|1,50|");
    // Two of a side: neither participant nor the description tells which team plays.
    QTest::newRow("twoHomesTheLastNamingTheTeam")
        << edited("\"type\": \"home\",\n        \"name\": \"Sunderland\"",
                  "\"type\": \"home\"\n       },\n       {\n        \"type\": \"home\",\n"
                  "        \"name\": \"Sunderland\"")
        << QStringLiteral("match 1 saknar lag");
    // Both away teams have names here, yet neither the first nor the last is picked; the match is
    // refused.
    QTest::newRow("twoAwaysBothNamed")
        << edited("\"type\": \"away\",\n        \"name\": \"Arsenal\"",
                  "\"type\": \"away\",\n        \"name\": \"Arsenal\"\n       },\n       {\n"
                  "        \"type\": \"away\",\n        \"name\": \"Chelsea\"")
        << QStringLiteral("match 1 saknar lag");
    // With the current odds null, the start odds are shown in their place: 6,40, 3,90 and 1,53.
    QTest::newRow("startOddsOnceStarted")
        << edited("\"odds\": {\n      \"one\": \"7,50\",\n      \"x\": \"4,40\",\n      \"two\": "
                  "\"1,50\"\n     }",
                  "\"odds\": null")
        << QStringLiteral("Omgång 4970|Spelstopp lördag 12 september 15:59|"
                          "Omsättning 1\u00A0424\u00A0395 kr|Sunderland – Arsenal|"
                          "24|19|57|6,40|3,90|1,53|");
    // Renaming the key hides the shares while the JSON stays valid. The shares show as dashes and
    // the odds are untouched, so missing shares do not refuse the draw.
    QTest::newRow("noPublicShares")
        << edited("\"svenskaFolket\": {\n      \"one\": \"24\"",
                  "\"svenskaFolketEarlier\": {\n      \"one\": \"24\"")
        << QStringLiteral("Omgång 4970|Spelstopp lördag 12 september 15:59|"
                          "Omsättning 1\u00A0424\u00A0395 kr|Sunderland – Arsenal|"
                          "–|–|–|7,50|4,40|1,50|");
    // A missing turnover is accepted as well; "no turnover" is the filler from seen, not a text of
    // the program.
    QTest::newRow("noTurnover") << edited("\"currentNetSale\": \"1424395,00\"",
                                          "\"currentNetSale\": null")
                                << QStringLiteral("Omgång 4970|Spelstopp lördag 12 september "
                                                  "15:59|no turnover|Sunderland – Arsenal|"
                                                  "24|19|57|7,50|4,40|1,50|");
    // The comment shows in two places: a star after the match's names and the text itself in the
    // last cell.
    QTest::newRow("eventComment") << edited("\"eventComment\": \"\"",
                                            "\"eventComment\": \"Matchen lottad till en 1:a\"")
                                  << QStringLiteral(
                                         "Omgång 4970|Spelstopp lördag 12 september 15:59|"
                                         "Omsättning 1\u00A0424\u00A0395 kr|Sunderland – Arsenal *|"
                                         "24|19|57|7,50|4,40|1,50|Matchen lottad till en 1:a");
    // Odds are expected as text with a decimal comma. A JSON number is not converted but makes the
    // match's odds invalid, and the shares in the next row behave alike.
    QTest::newRow("oddsAsANumber") << edited("\"one\": \"7,50\"", "\"one\": 7.5")
                                   << QStringLiteral("match 1 har ogiltiga odds");
    QTest::newRow("publicAsANumber") << edited("\"one\": \"24\"", "\"one\": 24")
                                     << QStringLiteral("match 1 har ogiltiga streck");
    // The other way round: the draw number must be a JSON number, and the same digits as text
    // count as no number at all.
    QTest::newRow("drawNumberAsText") << edited("\"drawNumber\": 4970", "\"drawNumber\": \"4970\"")
                                      << QStringLiteral("svaret anger ingen omgång");
    // 1.5 must not be cut to 1, which would let the draw pass. The comma in the search text keeps
    // it from matching the event numbers 10 to 13.
    QTest::newRow("eventNumberFractional")
        << edited("\"eventNumber\": 1,", "\"eventNumber\": 1.5,")
        << QStringLiteral("svaret har inte matcherna 1 till 13, var och en en gång");
    // Without an offset the local time does not fix a moment, so the close of play is refused.
    QTest::newRow("closeOfPlayWithoutOffset")
        << edited("\"regCloseTime\": \"2026-09-12T15:59:00+02:00\"",
                  "\"regCloseTime\": \"2026-09-12T15:59:00\"")
        << QStringLiteral("svaret anger inget giltigt spelstopp");
}

void DrawJsonTest::readsFieldByField()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, shown);
    QCOMPARE(seen(json, 4970), shown);
}

void DrawJsonTest::takesTheDrawThatClosesFirst_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("shown");

    // Only the start of the text, enough to tell which of the two draws was taken.
    const QString draw4971 = QStringLiteral("Omgång 4971|");
    QTest::newRow("secondClosesFirst")
        << twoDraws("\"2026-09-19T15:59:00+02:00\"", "\"2026-09-12T15:59:00+02:00\"") << kShown;
    QTest::newRow("firstClosesFirst")
        << twoDraws("\"2026-09-12T12:00:00+02:00\"", "\"2026-09-12T15:59:00+02:00\"") << draw4971;
    // 13:59 UTC comes before 14:30 UTC, though its text sorts after.
    QTest::newRow("byTheMomentNotTheText")
        << twoDraws("\"2026-09-12T14:30:00Z\"", "\"2026-09-12T15:59:00+02:00\"") << kShown;
    // A close that does not read neither wins nor spoils the answer; the other draw is taken
    // although it stands second.
    QTest::newRow("unreadableCloseLeftOut")
        << twoDraws("\"soon\"", "\"2026-09-12T15:59:00+02:00\"") << kShown;
    QTest::newRow("noneReadableTakesTheFirst")
        << twoDraws("\"soon\"", "null") << QStringLiteral("filen anger inget giltigt spelstopp");
}

void DrawJsonTest::takesTheDrawThatClosesFirst()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, shown);
    // No number is asked for, so the choice rests on the closing times alone.
    const QString drawSeen = seen(json, std::nullopt);
    QVERIFY2(drawSeen.startsWith(shown), qPrintable(drawSeen));
    // Only the row where no close reads expects a text with this ending; the other rows end in a
    // bar.
    if (shown.endsWith(QLatin1String("spelstopp"))) {
        // The refused draw is the first of the list.
        const auto raw = DrawJson::readDraw(json);
        QVERIFY(raw);
        QVERIFY(raw->drawNumber == 4971);
    }
}

void DrawJsonTest::readsNoDrawFrom_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("shown");

    // Broken JSON, or a top level that is not an object, is not read at all. The objects without a
    // draw below are read, and checkDraw is what refuses them.
    QTest::newRow("notJson") << QByteArray("{\"draw\": ") << QStringLiteral("not read");
    QTest::newRow("arrayAtTheTop") << QByteArray("[]") << QStringLiteral("not read");
    QTest::newRow("drawNull") << QByteArray("{\"draw\": null}")
                              << QStringLiteral("filen har ingen omgång");
    QTest::newRow("noDrawsOpen") << QByteArray("{\"draws\": []}")
                                 << QStringLiteral("filen har ingen omgång");
    QTest::newRow("neitherKey") << QByteArray("{\"error\": null}")
                                << QStringLiteral("filen har ingen omgång");
    // Pads the answer to exactly kMaxBytes with spaces, which JSON allows after the value. That
    // size still reads; one more space in the last row goes over the limit.
    QByteArray full = draws4970();
    full.append(QByteArray(DrawJson::kMaxBytes - full.size(), ' '));
    QTest::newRow("exactlyOneMiB") << full << kShown;
    QTest::newRow("overOneMiB") << full + ' ' << QStringLiteral("not read");
}

void DrawJsonTest::readsNoDrawFrom()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, shown);
    // With no number asked for, the reasons speak of "filen" where the rows for an asked draw have
    // "svaret".
    QCOMPARE(seen(json, std::nullopt), shown);
}

QTEST_MAIN(DrawJsonTest)
#include "DrawJsonTest.moc"

void DrawJsonTest::readsTheStateOfPlay_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("shown");

    // Matches 2 to 5 are over and 7 and 8 stand at half time, which gives 6/4; a match not started
    // shows a dash.
    QTest::newRow("atHalfTime") << halfTime4900()
                                << QStringLiteral("Closed|–|1–3  Slut|0–0  Slut|0–1  Slut|0–2  "
                                                  "Slut|–|1–0  Halvtid|1–0  Halvtid|–|–|–|–|–|6/4");
    QTest::newRow("settled") << testData(QStringLiteral("operator/draw-4900-finalized.json"))
                             << QStringLiteral(
                                    "Finalized|0–1  Slut|1–3  Slut|0–0  Slut|0–1  "
                                    "Slut|0–2  Slut|0–1  Slut|1–1  Slut|2–0  Slut|1–1  "
                                    "Slut|4–0  Slut|0–1  Slut|2–0  Slut|1–1  Slut|13/13");
    // The postponed match shows a word in place of a score and does not count as started. The 2–2
    // has no label but does count, so four ended, two at half time and this one make 7/4.
    QTest::newRow("postponedAndUnderWay")
        << testData(QStringLiteral("operator/draw-4900-postponed-and-under-way.json"))
        << QStringLiteral("Closed|Uppskjuten|1–3  Slut|0–0  Slut|0–1  Slut|0–2  Slut|–|1–0  "
                          "Halvtid|1–0  Halvtid|2–2|–|–|–|–|7/4");
    // The first entry of the list is the score as it stands, whatever follows it.
    QTest::newRow("currentAfterHalftime")
        << editedHalfTime("\"sportEventResultType\": \"Current\",\n       \"description\": "
                          "\"Current\",\n       \"home\": \"1\",\n       \"away\": \"3\"",
                          "\"sportEventResultType\": \"Halftime\",\n       \"home\": \"1\",\n "
                          "      \"away\": \"1\"}, {\"sportEventResultType\": \"Current\",\n "
                          "      \"home\": \"2\",\n       \"away\": \"3\"")
        << QStringLiteral("Closed|–|2–3  Slut|0–0  Slut|0–1  Slut|0–2  Slut|–|1–0  Halvtid|1–0  "
                          "Halvtid|–|–|–|–|–|6/4");
    // Goals must be text, like the odds; one number in their place refuses the whole draw, with
    // the match named.
    QTest::newRow("goalsAsANumber") << editedHalfTime("\"home\": \"1\",\n       \"away\": \"3\"",
                                                      "\"home\": 1,\n       \"away\": \"3\"")
                                    << QStringLiteral("match 2 har ett ogiltigt resultat");
    // Unlike a bad goal, a result of the wrong type counts as none: the matches concerned keep
    // their dash and the outcome equals the unedited answer's.
    QTest::newRow("resultNotAList")
        << editedHalfTime("\"result\": []", "\"result\": {\"home\": \"1\"}")
        << QStringLiteral("Closed|–|1–3  Slut|0–0  Slut|0–1  Slut|0–2  Slut|–|1–0  Halvtid|1–0  "
                          "Halvtid|–|–|–|–|–|6/4");
}

void DrawJsonTest::readsTheStateOfPlay()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, shown);
    QCOMPARE(play(json), shown);
}
