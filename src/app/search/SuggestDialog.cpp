// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search/SuggestDialog.h"

#include "app/search/SearchRunner.h"
#include "app/search/SuggestTable.h"
#include "core/forecast/ForecastTexts.h"
#include "core/forecast/SearchTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>

using namespace trivane;

namespace {

// Lets the player choose a stake, a goal and the matches to keep, has SearchRunner search for them
// and shows the suggestion beside the worth of the current signs. The slots change the state, that
// is the result, the progress last seen and the runner's run, and then call render, which sets the
// widgets from it. The choices are locked while a search runs, so a result that arrives belongs to
// what is on screen. ask runs the dialog modally and hands back codes only if it was accepted with
// a result.
constexpr int kProgressSteps = 1000;

// A static inside the function, so it is built at first use; setTestHook and ask share it, and an
// empty function means that no hook is set.
std::function<void(SuggestDialog&)>& testHook()
{
    static std::function<void(SuggestDialog&)> hook;
    return hook;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QLabel* plainLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Searches on at least one thread, since hardware_concurrency may answer 0. The widgets are made
// before anything can call render, which uses nearly all of them without testing for null.
SuggestDialog::SuggestDialog(const ForecastInputs& inputs, const SignCodeRow& current,
                             QWidget* parent)
    : QDialog(parent)
    , m_inputs(inputs)
    , m_current(current)
    , m_threads(static_cast<int>(std::max(1U, std::thread::hardware_concurrency())))
    , m_runner(new SearchRunner(this))
{
    setObjectName(QStringLiteral("suggestDialog"));
    setWindowTitle(QStringLiteral("Föreslå tecken"));
    if (parent != nullptr) {
        setFont(parent->window()->font());
    }
    // Worked out once: neither the inputs nor the player's signs change while the dialog lives.
    m_currentWorth = expectedPayout(current, inputs).forecast;

    m_stakes = new QComboBox(this);
    m_stakes->setObjectName(QStringLiteral("stakeList"));
    for (const Stake& stake : stakes()) {
        m_stakes->addItem(text(stakeText(stake)));
    }
    // The signs' own stake to begin with; the cheapest when they are no system.
    const auto own = stakeOf(current);
    // The box lists the stakes in the order of stakes(), so the position found here is also the
    // box's index, and request turns the index back into a stake the same way.
    const auto at = std::find(stakes().begin(), stakes().end(), own.value_or(Stake{}));
    m_stakes->setCurrentIndex(static_cast<int>(at - stakes().begin()));
    m_goals = new QComboBox(this);
    m_goals->setObjectName(QStringLiteral("goalList"));
    // request reads index 0 as AllClasses and any other as TenToTwelve, so the order of these two
    // items must stay.
    m_goals->addItem(text(searchGoalText(SearchGoal::AllClasses)));
    m_goals->addItem(text(searchGoalText(SearchGoal::TenToTwelve)));
    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Insats:"), m_stakes);
    choices->addRow(QStringLiteral("Sök &efter:"), m_goals);

    m_table = new SuggestTable(inputs.draw, current, this);
    connect(m_table, &SuggestTable::keptChanged, this, &SuggestDialog::onRequestChanged);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("searchProgress"));
    m_progress->setRange(0, kProgressSteps);
    m_line = plainLabel("searchLine", this);
    m_line->setWordWrap(true);
    m_yours = plainLabel("yourWorth", this);
    m_suggested = plainLabel("suggestedWorth", this);
    auto* worths = new QHBoxLayout;
    worths->addWidget(m_yours, 1);
    worths->addWidget(m_suggested, 1);

    m_search = new QPushButton(QStringLiteral("&Sök"), this);
    m_search->setObjectName(QStringLiteral("searchButton"));
    m_search->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_cancel->setObjectName(QStringLiteral("cancelSearchButton"));
    m_use = new QPushButton(QStringLiteral("&Använd förslaget"), this);
    m_use->setObjectName(QStringLiteral("useSuggestionButton"));
    m_close = new QPushButton(QStringLiteral("S&täng"), this);
    m_close->setObjectName(QStringLiteral("closeSuggestionButton"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_search, m_cancel, m_use}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    // Connected only now: filling the boxes and choosing the stake above change their index, and
    // onRequestChanged would then have run render while some widgets were still null.
    connect(m_stakes, &QComboBox::currentIndexChanged, this, &SuggestDialog::onRequestChanged);
    connect(m_goals, &QComboBox::currentIndexChanged, this, &SuggestDialog::onRequestChanged);
    connect(m_search, &QPushButton::clicked, this, &SuggestDialog::onSearchClicked);
    connect(m_cancel, &QPushButton::clicked, this, &SuggestDialog::onCancelClicked);
    connect(m_use, &QPushButton::clicked, this, &SuggestDialog::onUseClicked);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_runner, &SearchRunner::progressed, this, &SuggestDialog::onProgressed);
    connect(m_runner, &SearchRunner::finished, this, &SuggestDialog::onFinished);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_table);
    layout->addWidget(m_progress);
    layout->addWidget(m_line);
    layout->addLayout(worths);
    layout->addLayout(buttons);
    render();
}

SuggestDialog::~SuggestDialog() = default;

std::optional<SignCodeRow> SuggestDialog::ask(QWidget* parent, const ForecastInputs& inputs,
                                              const SignCodeRow& current)
{
    SuggestDialog dialog(inputs, current, parent);
    if (testHook()) {
        // The timer fires once exec runs its event loop. With the dialog as its context, the call
        // is dropped if the dialog is gone first.
        QTimer::singleShot(0, &dialog, [&dialog] { testHook()(dialog); });
    }
    if (dialog.exec() != QDialog::Accepted || !dialog.result()) {
        return std::nullopt;
    }
    return dialog.result()->codes;
}

void SuggestDialog::setTestHook(std::function<void(SuggestDialog&)> onOpen)
{
    testHook() = std::move(onOpen);
}

bool SuggestDialog::isSearching() const
{
    return m_runner->isRunning();
}

QCheckBox* SuggestDialog::keepBox(int match) const
{
    return m_table->keepBox(match);
}

// QDialog's accept and reject both end here, so one cancel covers each way out. It does not wait
// for the thread; the runner's destructor does that. The result is left alone, since ask reads it
// after exec returns.
void SuggestDialog::done(int result)
{
    // Closed mid-search, by "Stäng", Escape or the window's frame: the search stops now.
    m_runner->cancel();
    QDialog::done(result);
}

// Built from the widgets as they stand. render calls it too, to learn whether the chosen stake is
// possible, so it must stay free of side effects.
SearchRequest SuggestDialog::request() const
{
    SearchRequest out;
    out.inputs = m_inputs;
    out.stake = stakes().at(static_cast<std::size_t>(m_stakes->currentIndex()));
    out.goal = m_goals->currentIndex() == 0 ? SearchGoal::AllClasses : SearchGoal::TenToTwelve;
    out.current = m_current;
    out.kept = m_table->kept();
    return out;
}

void SuggestDialog::onSearchClicked()
{
    // A default progress replaces the last one seen, so the bar does not begin where an earlier
    // search left it. The runner starts before render, which asks it whether a search is under
    // way.
    m_progressSeen = SearchProgress{};
    m_runner->start(request(), m_threads);
    render();
}

void SuggestDialog::onCancelClicked()
{
    // An earlier suggestion is kept and can be used again after this: its choices were locked
    // during the search, so it still fits them.
    m_runner->cancel();
    m_progressSeen.reset();
    render();
}

void SuggestDialog::onUseClicked()
{
    accept();
}

void SuggestDialog::onRequestChanged()
{
    // A suggestion belongs to the stake, the goal and the kept matches it was searched for.
    m_result.reset();
    render();
}

void SuggestDialog::onProgressed(const SearchProgress& progress)
{
    m_progressSeen = progress;
    render();
}

void SuggestDialog::onFinished(const std::optional<SearchResult>& result)
{
    m_progressSeen.reset();
    // A search that could not be made leaves an earlier suggestion standing. The runner has
    // already marked itself as stopped when this is called, so render unlocks the choices.
    if (result) {
        m_result = result;
    }
    render();
}

QString SuggestDialog::worthBlock(const char* whose, const SignCodeRow& codes,
                                  const std::optional<PayoutForecast>& forecast) const
{
    const WorthLines worth = worthLines(whose, forecast);
    QStringList lines{text(worth.summary)};
    for (const std::string& line : worth.classes) {
        lines << text(line);
    }
    // The chances come from the codes and not from the forecast, so they are added even when the
    // forecast is nullopt.
    const ChanceLines chance = chanceLines(codes, m_inputs.draw, m_inputs.ownPercent);
    lines << text(chance.heading);
    for (const std::string& line : chance.lines) {
        lines << text(line);
    }
    return lines.join(QLatin1Char('\n'));
}

void SuggestDialog::render()
{
    const SearchRequest wanted = request();
    const bool possible = stakePossible(wanted);
    const bool searching = isSearching();
    m_stakes->setEnabled(!searching);
    m_goals->setEnabled(!searching);
    m_table->setKeepEnabled(!searching);
    m_search->setEnabled(possible && !searching);
    m_cancel->setEnabled(searching);
    // A search may end with the very signs the player has; that counts as a result, but there is
    // nothing to use.
    const bool better = m_result && m_result->codes != m_current;
    m_use->setEnabled(better && !searching);
    m_progress->setVisible(searching);
    if (searching && m_progressSeen) {
        // The fraction is cut to a whole step: 0.4567 gives 456 of 1000.
        m_progress->setValue(static_cast<int>(m_progressSeen->fraction * kProgressSteps));
    }
    // One label serves three messages and the first that applies wins; otherwise it is cleared, so
    // that no text outlives the state it spoke of.
    if (!possible) {
        m_line->setText(text(impossibleStakeText(wanted.stake)));
    } else if (searching && m_progressSeen && m_progressSeen->bestSoFar) {
        m_line->setText(text(bestSoFarText(*m_progressSeen->bestSoFar)));
    } else if (!searching && m_result && !better) {
        m_line->setText(text(nothingBetterText(wanted.stake)));
    } else {
        m_line->clear();
    }
    // An earlier suggestion stays in view while a new search for the same choices runs, and an
    // empty result clears the column.
    m_table->showSuggestion(m_result ? std::optional(m_result->codes) : std::nullopt);
    m_yours->setVisible(m_result.has_value());
    m_suggested->setVisible(m_result.has_value());
    if (m_result) {
        m_yours->setText(worthBlock("Dina tecken", m_current, m_currentWorth));
        m_suggested->setText(worthBlock("Förslaget", m_result->codes, m_result->forecast));
    }
}
