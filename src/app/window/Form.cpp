// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Form.h"

#include "app/grading/ResultRowColumn.h"
#include "app/signentry/SignEntryColumn.h"
#include "app/system/CouponBoard.h"
#include "app/widgets/FormNames.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/WrappingButton.h"
#include "core/grading/RowSummary.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace trivane;

namespace {

// Builds the main form's labels and buttons, places them in layout units and fills the form from a
// Week. The constructor sets the background, font and size, then makes the labels, the sign and
// result columns, the coupon board and the buttons. The tab order is linked last, because it needs
// the columns' sliders and the buttons to exist. Later render() passes the week's signs, results,
// coupons and grading on to those parts, and shows or hides the results view depending on whether
// the week has a system.
const QColor kGrey(192, 192, 192);

const QString kInstructions = QStringLiteral(
    "Du ska välja 4 st säkra matcher deras tecken med möjlighet att även gardera samt välja 9 st "
    "matcher deras U-tecken. Sedan klickar du på OK så skapas 24 st system utifrån en färdig "
    "mall. Systemen skapas även till en textfil Trivane-<datum>.txt där också en garantitabell "
    "visar vinstchanserna. Garantitabell ser du även till höger efter klick på Klar dock visar "
    "garantitabellen dess Vinstrader om de 4 st säkra matcherna har ett singelstreck dvs är de "
    "säkra matcherna matematiskt garderade så finns möjlighet till ytterligare fler vinstrader "
    "än vad garantitabellen visar ");

const QString kExportCaption = QStringLiteral(
    "Skapa Egna rader till Svenska Spel för inlämning. Kuponger med singelrader skapas i filen "
    "Trivane-SvSpE-<datum>.txt och matematiska kuponger i filen Trivane-SvSpM-<datum>.txt. Dvs "
    "om enbart matematiska kuponger så skapas enbart filen Trivane-SvSpM-<datum>.txt  ");

// Gives a new button the settings all the form's buttons share and returns the same pointer, so
// creation and setup fit in one expression. The parent given at construction owns the button, not
// this function.
QPushButton* makeButton(QPushButton* button, const QString& name, qreal points,
                        const QString& accessibleName)
{
    button->setObjectName(name);
    LayoutUnits::setFont(button, points);
    button->setAccessibleName(accessibleName);
    // Inside a dialog an auto-default button would react to Enter while another control has the
    // focus; this rules that out.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("form"));
    LayoutUnits::setBackground(this, kGrey);
    // Controls without a font of their own take the layout's small default.
    LayoutUnits::setFont(this, 8);
    // At 100 % zoom, 15 units to a pixel, this is 953 by 498 pixels. The positions below are
    // absolute, so a control moved past these bounds would be cut off.
    LayoutUnits::fixSize(this, 14295, 7470);

    buildPermanentControls();
    m_signEntry = new SignEntryColumn(this);
    m_resultRow = new ResultRowColumn(this);
    m_board = new CouponBoard(this);
    buildButtons();
    chainTabOrder();
}

// Makes the title, the instructions and the row info, all children of the form and deleted with
// it. Only the row info is kept in a member, since render() rewrites its text.
void Form::buildPermanentControls()
{
    // Like the caption, a fixed text of the program: it does not follow the build's version.
    auto* title = new QLabel(QStringLiteral("Stryktips Trivane ver 1.5"), this);
    title->setObjectName(FormNames::title());
    LayoutUnits::setFont(title, 18);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFrameShape(QFrame::Box);
    title->setLineWidth(1);
    LayoutUnits::setBackground(title, QColor(64, 64, 64));
    // Copied after setBackground() so that the copy already holds the dark fill; a palette copied
    // earlier would put the old background back when it is set below.
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(titlePalette);
    title->setAccessibleDescription(QStringLiteral("Programtitel"));
    // At 100 % zoom: 8 pixels from the left and top, 289 wide and 33 high.
    LayoutUnits::place(title, 120, 120, 4335, 495);

    auto* instructions = new QLabel(kInstructions, this);
    instructions->setObjectName(FormNames::instructions());
    LayoutUnits::setFont(instructions, 9.75);
    // Without wrapping the text would run on as one line and be cut off at the label's 737 pixels.
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LayoutUnits::setBackground(instructions, kGrey);
    QPalette instructionsPalette = instructions->palette();
    instructionsPalette.setColor(QPalette::WindowText, Qt::black);
    instructions->setPalette(instructionsPalette);
    instructions->setAccessibleDescription(QStringLiteral("Instruktioner"));
    LayoutUnits::place(instructions, 120, 720, 11055, 1215);

    // What the system costs and, once graded, what it won: part of the results view.
    m_rowInfo = new QLabel(this);
    m_rowInfo->setObjectName(FormNames::rowInfo());
    LayoutUnits::setFont(m_rowInfo, 9.75);
    m_rowInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LayoutUnits::setBackground(m_rowInfo, kGrey);
    m_rowInfo->setAccessibleDescription(QStringLiteral("Rader och vinstrader"));
    // Level with the title and as high; the title ends at 120 + 4335 = 4455, which leaves a gap of
    // 120 units.
    LayoutUnits::place(m_rowInfo, 4575, 120, 6705, 495);
    // A child hidden explicitly stays hidden when its parent is shown, so this lasts until
    // render() has a system.
    m_rowInfo->hide();
}

// Makes all four buttons at once, but "Rätta" and the export button start hidden, as they belong
// to the results view. No click is connected here.
void Form::buildButtons()
{
    m_klarButton = makeButton(new QPushButton(QStringLiteral("Klar"), this),
                              FormNames::klarButton(), 12, QStringLiteral("Klar"));
    LayoutUnits::place(m_klarButton, 120, 5880, 1455, 615);

    m_quitButton = makeButton(new QPushButton(QStringLiteral("Avsluta"), this),
                              FormNames::quitButton(), 12, QStringLiteral("Avsluta"));
    LayoutUnits::place(m_quitButton, 120, 6600, 1455, 615);

    m_rattaButton = makeButton(new QPushButton(QStringLiteral("Rätta"), this),
                               FormNames::rattaButton(), 12, QStringLiteral("Rätta"));
    LayoutUnits::place(m_rattaButton, 2640, 6000, 1095, 975);
    m_rattaButton->hide();

    m_exportButton = makeButton(new WrappingButton(kExportCaption, this), FormNames::exportButton(),
                                9.75, QStringLiteral("Skapa filer till Svenska Spel"));
    // The name stays short; a screen reader gets the whole caption as the description.
    m_exportButton->setAccessibleDescription(kExportCaption);
    // Starts 105 units right of "Rätta" (2640 + 1095 = 3735) and ends level with "Avsluta": 6000 +
    // 1215 = 6600 + 615 = 7215.
    LayoutUnits::place(m_exportButton, 3840, 6000, 7455, 1215);
    m_exportButton->hide();
}

void Form::chainTabOrder()
{
    // Sign sliders, "Klar", "Avsluta", result sliders, "Rätta", export; hidden ones are skipped.
    QList<QWidget*> order;
    // Matches count from 1, so the last one is included.
    for (int match = 1; match <= kMatchCount; ++match) {
        order << m_signEntry->slider(match);
    }
    order << m_klarButton << m_quitButton;
    for (int match = 1; match <= kMatchCount; ++match) {
        order << m_resultRow->slider(match);
    }
    order << m_rattaButton << m_exportButton;
    // Links each control to the one before it, starting at index 1 so that order[i - 1] exists. A
    // control added to the form takes its place by its position in `order`.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// Brings the whole form in line with `week`, whatever it showed before; nothing is compared with
// the previous state. Missing `names` are passed on as nullopt, for the sign column to handle.
void Form::render(const Week& week, const std::optional<Week::MatchNames>& names)
{
    m_signEntry->showSignCodes(week.signCodes());
    m_signEntry->showMatchNames(names);
    m_resultRow->showResultRow(week.resultRow(), week.unplayed());

    const auto& system = week.system();
    const auto& grading = week.grading();
    // The explicit optional gives both branches of each choice one type, and the board receives
    // nullopt for a part the week lacks. The coupons are copied into the argument.
    m_board->show(system ? std::optional<CouponMatrix>(system->coupons) : std::nullopt,
                  grading ? std::optional<CorrectCounts>(grading->counts) : std::nullopt);
    // The system alone decides visibility; a grading only adds to what is shown. "Klar" and
    // "Avsluta" are not touched and stay available.
    const bool shown = system.has_value();
    m_rattaButton->setVisible(shown);
    m_exportButton->setVisible(shown);
    m_resultRow->setLegendVisible(shown);
    m_resultRow->setRowVisible(shown);
    m_rowInfo->setVisible(shown);
    if (shown) {
        // Inside this branch because `system` may be dereferenced only when it has a value.
        // Without a system the label keeps its old text, but it is hidden.
        std::string info = rowsAndCostLine(totalRowCount(system->coupons));
        if (grading) {
            // Appended in two steps: GCC 12 misreads "\n" + string at -O3 (-Wrestrict).
            info += '\n';
            info += winningRowsLine(grading->winningRows);
        }
        // One line before grading and two after; the whole text is replaced, so an earlier week's
        // winnings do not linger.
        m_rowInfo->setText(QString::fromStdString(info));
    }
}
