// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "app/export/SubmissionExport.h"
#include "app/files/FileSaver.h"
#include "app/files/SmallFileReader.h"
#include "app/grading/FetchResultDialog.h"
#include "app/grading/OperatorClient.h"
#include "app/grading/OperatorJson.h"
#include "app/grading/ResultRowColumn.h"
#include "app/signentry/SignEntryColumn.h"
#include "app/system/CouponBoard.h"
#include "app/system/ReportFile.h"
#include "app/window/ElidedLabel.h"
#include "app/window/LayoutUnits.h"
#include "app/window/MessageBox.h"
#include "app/window/WrappingButton.h"
#include "core/grading/DrawResult.h"
#include "core/grading/Payout.h"
#include "core/grading/RowSummary.h"
#include "core/system/ReportReader.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

using namespace trivane;

namespace {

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

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/trivane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPushButton* makeButton(QPushButton* button, const char* name, qreal points,
                        const QString& accessibleName)
{
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(LayoutUnits::msSansSerif(points));
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<Clock> clock, QWidget* parent)
    : QMainWindow(parent)
    , m_clock(clock ? std::move(clock) : std::make_unique<SystemClock>())
    , m_operator(new OperatorClient(this))
{
    setObjectName(QStringLiteral("Trivane"));
    // The caption is the program's own fixed text, version and all; it does not follow the
    // build's version number.
    setWindowTitle(QStringLiteral("Trivane ver 1.5 Made by Tolvark februari 2016"));
    setWindowIcon(programIcon());
    // One font for the frame, the form and the boxes and dialogs the window opens.
    setFont(LayoutUnits::msSansSerif(8));
    setAcceptDrops(true);

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("form"));
    LayoutUnits::setBackground(m_form, kGrey);
    // Controls without a font of their own take the layout's small default.
    m_form->setFont(LayoutUnits::msSansSerif(8));
    m_form->setFixedSize(LayoutUnits::toPixels(14295), LayoutUnits::toPixels(7470));
    setCentralWidget(m_form);

    buildPermanentControls();
    m_signEntry = new SignEntryColumn(m_form);
    m_resultRow = new ResultRowColumn(m_form);
    m_board = new CouponBoard(m_form);
    buildButtons();
    chainTabOrder();
    buildMenus();
    buildStatusBar();
    // The form never changes size, so neither does the window around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_signEntry, &SignEntryColumn::signCodeChosen, this, &MainWindow::onSignCodeChosen);
    connect(m_resultRow, &ResultRowColumn::resultSignChosen, this, &MainWindow::onResultSignChosen);
    showWeek();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arkiv"));
    QAction* open = file->addAction(QStringLiteral("&Öppna rapport…"));
    open->setObjectName(QStringLiteral("openReportAction"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &MainWindow::onOpenReportChosen);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Avsluta"));
    quit->setObjectName(QStringLiteral("quitAction"));
    // Not every platform theme binds QKeySequence::Quit; the desktops that do bind it to this.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &MainWindow::onQuitClicked);

    m_drawMenu = menuBar()->addMenu(QStringLiteral("O&mgång"));
    m_drawMenu->setObjectName(QStringLiteral("drawMenu"));
    m_fetchResultAction = m_drawMenu->addAction(QStringLiteral("&Hämta resultat…"));
    m_fetchResultAction->setObjectName(QStringLiteral("fetchResultAction"));
    m_fetchResultAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_fetchResultAction, &QAction::triggered, this, &MainWindow::onFetchResultChosen);
    m_openResultFileAction = m_drawMenu->addAction(QStringLiteral("Öppna &resultatfil…"));
    m_openResultFileAction->setObjectName(QStringLiteral("openResultFileAction"));
    connect(m_openResultFileAction, &QAction::triggered, this, &MainWindow::onOpenResultFileChosen);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjälp"));
    QAction* about = help->addAction(QStringLiteral("&Om Trivane"));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &MainWindow::onAboutChosen);
}

void MainWindow::buildStatusBar()
{
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setAccessibleName(QStringLiteral("Status"));
    m_status = new ElidedLabel(statusBar());
    m_status->setObjectName(QStringLiteral("status"));
    // No name of its own, so a screen reader reads its text, and reads it as it changes.
    m_status->setAccessibleName(QString());
    m_status->setAccessibleDescription(QStringLiteral("Status"));
    statusBar()->addWidget(m_status, 1);
}

void MainWindow::setStatus(const QString& text)
{
    m_status->setFullText(text);
    m_payoutShown = false;
}

void MainWindow::dropPayoutStatus()
{
    // A payout belongs to the result row and the week it was fetched for.
    if (m_payoutShown) {
        setStatus(QString());
    }
}

void MainWindow::weekChanged()
{
    ++m_weekVersion;
    dropPayoutStatus();
    m_signEntry->showMatchNames(std::nullopt);
}

void MainWindow::updateDrawMenu()
{
    // The actions too: a disabled menu still lets their shortcuts through.
    const bool coupons = m_week.system().has_value();
    m_drawMenu->setEnabled(coupons);
    m_fetchResultAction->setEnabled(coupons);
    m_openResultFileAction->setEnabled(coupons);
}

void MainWindow::setNetworkTimeout(std::chrono::milliseconds timeout)
{
    m_operator->setTimeout(timeout);
}

void MainWindow::buildPermanentControls()
{
    // Like the caption, a fixed text of the program: it does not follow the build's version.
    auto* title = new QLabel(QStringLiteral("Stryktips Trivane ver 1.5"), m_form);
    title->setObjectName(QStringLiteral("Label2"));
    title->setFont(LayoutUnits::msSansSerif(18));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFrameShape(QFrame::Box);
    title->setLineWidth(1);
    LayoutUnits::setBackground(title, QColor(64, 64, 64));
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(titlePalette);
    title->setAccessibleDescription(QStringLiteral("Programtitel"));
    LayoutUnits::place(title, 120, 120, 4335, 495);

    auto* instructions = new QLabel(kInstructions, m_form);
    instructions->setObjectName(QStringLiteral("Label1"));
    instructions->setFont(LayoutUnits::msSansSerif(9.75));
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LayoutUnits::setBackground(instructions, kGrey);
    QPalette instructionsPalette = instructions->palette();
    instructionsPalette.setColor(QPalette::WindowText, Qt::black);
    instructions->setPalette(instructionsPalette);
    instructions->setAccessibleDescription(QStringLiteral("Instruktioner"));
    LayoutUnits::place(instructions, 120, 720, 11055, 1215);

    // What the system costs and, once graded, what it won: part of the results view.
    m_rowInfo = new QLabel(m_form);
    m_rowInfo->setObjectName(QStringLiteral("radinfo"));
    m_rowInfo->setFont(LayoutUnits::msSansSerif(9.75));
    m_rowInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LayoutUnits::setBackground(m_rowInfo, kGrey);
    m_rowInfo->setAccessibleDescription(QStringLiteral("Rader och vinstrader"));
    LayoutUnits::place(m_rowInfo, 4575, 120, 6705, 495);
    m_rowInfo->hide();
}

void MainWindow::buildButtons()
{
    m_klarButton = makeButton(new QPushButton(QStringLiteral("Klar"), m_form), "Command2", 12,
                              QStringLiteral("Klar"));
    LayoutUnits::place(m_klarButton, 120, 5880, 1455, 615);
    connect(m_klarButton, &QPushButton::clicked, this, &MainWindow::onKlarClicked);

    m_quitButton = makeButton(new QPushButton(QStringLiteral("Avsluta"), m_form), "Command1", 12,
                              QStringLiteral("Avsluta"));
    LayoutUnits::place(m_quitButton, 120, 6600, 1455, 615);
    connect(m_quitButton, &QPushButton::clicked, this, &MainWindow::onQuitClicked);

    m_rattaButton = makeButton(new QPushButton(QStringLiteral("Rätta"), m_form), "Command3", 12,
                               QStringLiteral("Rätta"));
    LayoutUnits::place(m_rattaButton, 2640, 6000, 1095, 975);
    m_rattaButton->hide();
    connect(m_rattaButton, &QPushButton::clicked, this, &MainWindow::onRattaClicked);

    m_exportButton = makeButton(new WrappingButton(kExportCaption, m_form), "Command4", 9.75,
                                QStringLiteral("Skapa filer till Svenska Spel"));
    // The name stays short; a screen reader gets the whole caption as the description.
    m_exportButton->setAccessibleDescription(kExportCaption);
    LayoutUnits::place(m_exportButton, 3840, 6000, 7455, 1215);
    connect(m_exportButton, &QPushButton::clicked, this, &MainWindow::onExportClicked);
}

void MainWindow::chainTabOrder()
{
    // Sign sliders, "Klar", "Avsluta", result sliders, "Rätta", export; hidden ones are skipped.
    QList<QWidget*> order;
    for (int match = 1; match <= kMatchCount; ++match) {
        order << m_signEntry->slider(match);
    }
    order << m_klarButton << m_quitButton;
    for (int match = 1; match <= kMatchCount; ++match) {
        order << m_resultRow->slider(match);
    }
    order << m_rattaButton << m_exportButton;
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::showWeek()
{
    m_signEntry->showSignCodes(m_week.signCodes());
    m_resultRow->showResultRow(m_week.resultRow());
    clearResultsView();
    if (m_week.system()) {
        showSystem();
        showGrading();
    }
}

void MainWindow::clearResultsView()
{
    m_board->setGuaranteeListVisible(false);
    m_rattaButton->hide();
    m_exportButton->hide();
    m_resultRow->setLegendVisible(false);
    m_board->hideCounts();
    m_resultRow->setRowVisible(false);
    m_board->hideCoupons();
    m_rowInfo->hide();
    updateDrawMenu();
}

void MainWindow::showSystem()
{
    m_rattaButton->show();
    m_exportButton->show();
    m_resultRow->setLegendVisible(true);
    m_resultRow->setRowVisible(true);
    m_board->showCoupons(m_week.system()->coupons);
    m_rowInfo->setText(
        QString::fromStdString(rowsAndCostLine(totalRowCount(m_week.system()->coupons))));
    m_rowInfo->show();
    m_board->setGuaranteeListVisible(true);
    updateDrawMenu();
}

void MainWindow::showGrading()
{
    const auto& grading = m_week.grading();
    if (!grading) {
        return;
    }
    m_board->showCounts(grading->counts);
    m_rowInfo->setText(
        QString::fromStdString(rowsAndCostLine(totalRowCount(m_week.system()->coupons)) + "\n" +
                               winningRowsLine(grading->winningRows)));
}

void MainWindow::reportSaveFailure(const SaveResult& result)
{
    MessageBox::show(
        this, QStringLiteral("Filen %1 kunde inte sparas: %2").arg(result.fileName, result.reason));
}

void MainWindow::onSignCodeChosen(int match, const SignCode& code)
{
    m_week.setSignCode(match, code);
    weekChanged();
    clearResultsView();
    m_signEntry->showSignCodes(m_week.signCodes());
}

void MainWindow::onResultSignChosen(int match, Sign sign)
{
    m_week.setResultSign(match, sign);
    ++m_weekVersion;
    dropPayoutStatus();
    m_resultRow->showResultRow(m_week.resultRow());
    showGrading();
}

void MainWindow::onKlarClicked()
{
    const Validation validation = m_week.accept();
    weekChanged();
    clearResultsView();
    if (validation != Validation::Accepted) {
        MessageBox::show(this, QString::fromStdString(validationMessage(validation)));
        return;
    }
    const ReportFile::Outcome report = ReportFile::write(*m_clock, *m_week.system());
    if (!report.file.saved) {
        m_week.withdraw();
        // The menu followed the accepted week a moment ago; with no coupons it is off again.
        updateDrawMenu();
        setStatus(QString());
        reportSaveFailure(report.file);
        return;
    }
    m_week.recordReport(report.moment);
    showSystem();
    setStatus(QStringLiteral("Sparat: ") + report.file.absolutePath);
}

void MainWindow::onRattaClicked()
{
    m_week.grade();
    showGrading();
}

void MainWindow::onExportClicked()
{
    const SubmissionExport::Outcome outcome =
        SubmissionExport::run(this, *m_clock, m_week.system()->coupons);
    if (!outcome.mFile.saved) {
        setStatus(QString());
        reportSaveFailure(outcome.mFile);
        return;
    }
    QString status = QStringLiteral("Sparat: ") + outcome.mFile.absolutePath;
    if (outcome.eFile && outcome.eFile->saved) {
        status += QStringLiteral(", ") + outcome.eFile->fileName;
    }
    if (outcome.staleEFile && outcome.staleEFile->removed) {
        status += QStringLiteral("; borttagen: ") + outcome.staleEFile->fileName;
    }
    setStatus(status);
    if (outcome.eFile && !outcome.eFile->saved) {
        reportSaveFailure(*outcome.eFile);
    }
    if (outcome.staleEFile && !outcome.staleEFile->removed) {
        MessageBox::show(this, QStringLiteral("Filen %1 kunde inte tas bort: %2")
                                   .arg(outcome.staleEFile->fileName, outcome.staleEFile->reason));
    }
}

void MainWindow::onQuitClicked()
{
    close();
}

std::optional<QString> MainWindow::chooseFileToOpen(const QString& name, const QString& title,
                                                    const QString& filters)
{
    QFileDialog dialog(this, title, QDir::currentPath(), filters);
    dialog.setObjectName(name);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, where the desktop has none, takes the window's font.
    dialog.setFont(font());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

void MainWindow::onOpenReportChosen()
{
    if (const auto path =
            chooseFileToOpen(QStringLiteral("openReportDialog"), QStringLiteral("Öppna rapport"),
                             QStringLiteral("Rapporter (Trivane-??????.txt);;Alla filer (*)"))) {
        openReport(*path);
    }
}

void MainWindow::onAboutChosen()
{
    MessageBox::show(this, QStringLiteral("Trivane %1\n\n"
                                          "U 9-0-80-systemet för Stryktipset: 24 kuponger kring "
                                          "dina tecken, med garantitabell, rättning och filer "
                                          "till Svenska Spel.\n\n"
                                          "Licens: GPL-3.0-or-later")
                               .arg(QStringLiteral(TRIVANE_VERSION)));
}

namespace {

// Why a file is not opened, in the player's words.
QString refusalReason(const SmallFileReader::Result& read, const QString& limit)
{
    switch (read.refusal) {
    case SmallFileReader::Refusal::NotRegularFile:
        return QStringLiteral("det är ingen vanlig fil");
    case SmallFileReader::Refusal::TooLarge:
        return QStringLiteral("filen är större än %1").arg(limit);
    case SmallFileReader::Refusal::CannotRead:
        return read.systemReason;
    case SmallFileReader::Refusal::None:
        break;
    }
    return {};
}

QString refusalReason(const ReportReading& reading)
{
    switch (reading.refusal) {
    case ReportRefusal::NotWindows1252CrLf:
        return QStringLiteral("det är ingen Windows-1252-text med CR LF");
    case ReportRefusal::WrongLineCount:
        return QStringLiteral("den har %1 %2, en rapport har %3")
            .arg(reading.lineCount)
            .arg(reading.lineCount == 1 ? QStringLiteral("rad") : QStringLiteral("rader"))
            .arg(kReportLineCount);
    case ReportRefusal::LineDiffers:
        break;
    }
    return QStringLiteral("rad %1 stämmer inte med vad systemet ger för dessa tecken")
        .arg(reading.line);
}

constexpr qint64 kMaxReportBytes = 64 * 1024;

} // namespace

bool MainWindow::openReport(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto refuse = [this, &absolute](const QString& reason) {
        setStatus(QString());
        MessageBox::show(this,
                         QStringLiteral("Filen %1 kunde inte öppnas: %2").arg(absolute, reason));
        return false;
    };
    const SmallFileReader::Result read = SmallFileReader::read(absolute, kMaxReportBytes);
    if (!read.bytes) {
        return refuse(refusalReason(read, QStringLiteral("64 KiB")));
    }
    const ReportReading reading = readSystemReport(
        std::string_view(read.bytes->constData(), static_cast<std::size_t>(read.bytes->size())));
    if (!reading.week) {
        return refuse(refusalReason(reading));
    }
    m_week.restore(reading.week->codes, reading.week->moment);
    weekChanged();
    showWeek();
    setStatus(QStringLiteral("Öppnad: ") + absolute);
    return true;
}

void MainWindow::openReportOnceShown(const QString& path)
{
    QTimer::singleShot(0, this, [this, path] { openReport(path); });
}

namespace {

// The one local file a drag carries, if it carries exactly one.
std::optional<QString> singleLocalFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    return data->urls().front().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (singleLocalFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (const auto path = singleLocalFile(event->mimeData())) {
        event->acceptProposedAction();
        openReport(*path);
    }
}

namespace {

QString drawRefusalReason(DrawRefusal refusal, const RawDrawResult& raw, std::optional<int> asked)
{
    switch (refusal) {
    case DrawRefusal::Cancelled:
        return QStringLiteral("omgången är inställd");
    case DrawRefusal::NoDrawNumber:
        return QStringLiteral("svaret anger ingen omgång");
    case DrawRefusal::WrongDraw:
        return QStringLiteral("svaret gäller omgång %1, inte %2")
            .arg(raw.drawNumber.value_or(0))
            .arg(asked.value_or(0));
    case DrawRefusal::BadEvents:
        return QStringLiteral("svaret har inte matcherna 1 till 13, var och en en gång");
    case DrawRefusal::BadOutcome:
        return QStringLiteral("ett utfall är inte 1, X eller 2");
    case DrawRefusal::BadClasses:
        return QStringLiteral(
            "svaret har inte de fyra vinstgrupperna 13, 12, 11 och 10 rätt, var och en en gång");
    case DrawRefusal::BadAmount:
        return QStringLiteral("ett belopp eller ett antal vinnare går inte att läsa");
    case DrawRefusal::NotSettled:
    case DrawRefusal::None:
        break;
    }
    return {};
}

void showNotSettled(QWidget* parent, int draw)
{
    MessageBox::show(parent, draw > 0 ? QStringLiteral("Omgång %1 är inte avgjord än").arg(draw)
                                      : QStringLiteral("Omgången är inte avgjord än"));
}

void showFetchFailure(QWidget* parent, const QString& reason)
{
    MessageBox::show(parent, QStringLiteral("Resultatet kunde inte hämtas: %1").arg(reason));
}

} // namespace

bool MainWindow::applyDrawAnswer(const QByteArray& json, std::optional<int> askedDraw)
{
    if (!m_week.system()) {
        return false;
    }
    const auto raw = OperatorJson::readDrawResult(json);
    if (!raw) {
        showFetchFailure(this, QStringLiteral("svaret är ingen giltig JSON"));
        return false;
    }
    const DrawReading reading = checkDrawResult(*raw, askedDraw);
    if (reading.refusal == DrawRefusal::NotSettled) {
        showNotSettled(this, reading.drawNumber);
        return false;
    }
    if (!reading.result) {
        showFetchFailure(this, drawRefusalReason(reading.refusal, *raw, askedDraw));
        return false;
    }
    const DrawResult& result = *reading.result;
    m_week.setResultRowAndGrade(result.outcomes);
    ++m_weekVersion;
    m_resultRow->showResultRow(m_week.resultRow());
    showGrading();
    m_signEntry->showMatchNames(result.descriptions);
    const Payout won =
        payout(result, m_week.grading()->winningRows, totalRowCount(m_week.system()->coupons));
    setStatus(QString::fromStdString(payoutStatusText(won)));
    m_payoutShown = true;
    MessageBox::show(this, QString::fromStdString(payoutBoxText(won)));
    return true;
}

void MainWindow::lookUpWeekDraw(QObject* context, const std::function<void(int)>& found)
{
    // The result calendar of the week's month and the next, and the draw list; the choice is
    // made once all three have answered, whatever they said.
    struct LookUp {
        int waiting = 3;
        std::vector<DrawClose> calendar;
        std::vector<DrawClose> draws;
    };
    auto state = std::make_shared<LookUp>();
    const LocalDateTime moment = *m_week.moment();
    const auto decide = [state, moment, found] {
        if (--state->waiting == 0) {
            if (const auto draw = drawOfTheWeek(moment, state->calendar, state->draws)) {
                found(*draw);
            }
        }
    };
    const QDate month(moment.year, moment.month, 1);
    for (const QDate& when : {month, month.addMonths(1)}) {
        m_operator->get(QStringLiteral("/draw/1/results/datepicker/"
                                       "?product=stryktipset&year=%1&month=%2")
                            .arg(when.year())
                            .arg(when.month()),
                        context, [state, decide](const OperatorClient::Answer& answer) {
                            const auto closes = OperatorJson::readCalendar(answer.body);
                            state->calendar.insert(state->calendar.end(), closes.begin(),
                                                   closes.end());
                            decide();
                        });
    }
    m_operator->get(QStringLiteral("/draw/1/stryktipset/draws"), context,
                    [state, decide](const OperatorClient::Answer& answer) {
                        state->draws = OperatorJson::readDrawList(answer.body);
                        decide();
                    });
}

void MainWindow::onFetchResultChosen()
{
    if (!m_week.system() || !m_week.moment()) {
        return;
    }
    const quint64 week = m_weekVersion;
    FetchResultDialog dialog(this);
    lookUpWeekDraw(&dialog, [&dialog](int draw) { dialog.suggestDraw(draw); });
    if (dialog.exec() != QDialog::Accepted || !dialog.drawNumber()) {
        return;
    }
    const int draw = *dialog.drawNumber();

    QProgressDialog progress(QStringLiteral("Hämtar resultat…"), QStringLiteral("Avbryt"), 0, 0,
                             this);
    progress.setObjectName(QStringLiteral("fetchProgress"));
    progress.setWindowTitle(QStringLiteral("Trivane"));
    progress.setFont(font());
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    std::optional<OperatorClient::Answer> answer;
    {
        // Gone with the block: after "Avbryt" the request is abandoned.
        QObject request;
        m_operator->get(QStringLiteral("/draw/1/stryktipset/draws/%1/result").arg(draw), &request,
                        [&answer, &progress](const OperatorClient::Answer& a) {
                            answer = a;
                            progress.accept();
                        });
        progress.exec();
    }
    // Cancelled, or the week on screen is no longer the one asked for.
    if (!answer || week != m_weekVersion) {
        return;
    }
    switch (answer->kind) {
    case OperatorClient::Answer::Kind::NotFound:
        showNotSettled(this, draw);
        return;
    case OperatorClient::Answer::Kind::Failed:
        showFetchFailure(this, answer->reason);
        return;
    case OperatorClient::Answer::Kind::Body:
        applyDrawAnswer(answer->body, draw);
        return;
    }
}

void MainWindow::onOpenResultFileChosen()
{
    if (const auto path = chooseFileToOpen(
            QStringLiteral("openResultFileDialog"), QStringLiteral("Öppna resultatfil"),
            QStringLiteral("Resultatfiler (*.json);;Alla filer (*)"))) {
        openResultFile(*path);
    }
}

bool MainWindow::openResultFile(const QString& path)
{
    if (!m_week.system()) {
        return false;
    }
    const SmallFileReader::Result read =
        SmallFileReader::read(QFileInfo(path).absoluteFilePath(), OperatorClient::kMaxAnswerBytes);
    if (!read.bytes) {
        showFetchFailure(this, refusalReason(read, QStringLiteral("1 MiB")));
        return false;
    }
    return applyDrawAnswer(*read.bytes, std::nullopt);
}
