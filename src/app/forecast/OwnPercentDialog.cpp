// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forecast/OwnPercentDialog.h"

#include "core/forecast/OwnPercentTexts.h"
#include "core/operator/DrawTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace trivane;

namespace {

// Edits a draw's percentages in a modal grid, where the check box of a row decides whether its
// fields count. Typing checks the box silently, while unchecking it goes through onOwnToggled,
// which writes the odds back. accept() parses the checked rows and either stores the whole result
// in m_accepted or marks the wrong rows and stays open. ask() covers the dialog's whole life and
// hands back the accepted rows or nullopt.
const std::array<QString, 3> kSignNames = {QStringLiteral("1"), QStringLiteral("X"),
                                           QStringLiteral("2")};
// The ground of a row whose figures "OK" refused.
const QColor kWrong(0xFF, 0xC0, 0xC0);

// setTestHook() assigns through this reference and ask() reads it. The hook stays set for later
// dialogs until an empty function replaces it.
std::function<void(OwnPercentDialog&)>& testHook()
{
    static std::function<void(OwnPercentDialog&)> hook;
    return hook;
}

// Matches count from 1 and the arrays from 0, so match 13 gives 12. Match 0 would wrap to a huge
// value: at() in field() and ownBox() throws on it, plain [] does not check.
std::size_t index(int match)
{
    return static_cast<std::size_t>(match - 1);
}

} // namespace

OwnPercentDialog::OwnPercentDialog(const Draw& draw, const OwnPercentRow& own, QWidget* parent)
    : QDialog(parent)
    , m_draw(draw)
{
    setObjectName(QStringLiteral("ownPercentDialog"));
    setWindowTitle(QStringLiteral("Egna procent"));
    if (parent != nullptr) {
        setFont(parent->window()->font());
    }
    // Row 0 holds the headings, so a match's number is also its grid row. Column 0 is the name, 1
    // to 3 the signs, 4 the box.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Match"), this), 0, 0);
    for (int s = 0; s < 3; ++s) {
        auto* heading = new QLabel(kSignNames[static_cast<std::size_t>(s)], this);
        heading->setAlignment(Qt::AlignHCenter);
        grid->addWidget(heading, 0, 1 + s);
    }
    for (int match = 1; match <= kMatchCount; ++match) {
        const std::size_t i = index(match);
        auto* name = new QLabel(QStringLiteral("%1  %2").arg(match).arg(
                                    QString::fromStdString(matchNames(draw.matches[i]))),
                                this);
        // Without this QLabel guesses the format, and a name that looks like markup would be
        // rendered as such.
        name->setTextFormat(Qt::PlainText);
        grid->addWidget(name, match, 0);
        for (int s = 0; s < 3; ++s) {
            auto* field = new QLineEdit(this);
            const QString sign = kSignNames[static_cast<std::size_t>(s)];
            field->setObjectName(QStringLiteral("ownPercent%1_%2").arg(match).arg(sign));
            field->setAccessibleName(QStringLiteral("Match %1: %2").arg(match).arg(sign));
            field->setAlignment(Qt::AlignRight);
            field->setMaxLength(5);
            field->setMaximumWidth(
                field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
            // textEdited comes only from the player's typing, unlike textChanged, so the setText
            // calls here and in showOdds() do not check the box.
            connect(field, &QLineEdit::textEdited, this, [this, match] { onFieldEdited(match); });
            m_fields[i][static_cast<std::size_t>(s)] = field;
            grid->addWidget(field, match, 1 + s);
        }
        auto* box = new QCheckBox(QStringLiteral("Egna"), this);
        box->setObjectName(QStringLiteral("ownPercent%1_own").arg(match));
        box->setAccessibleName(QStringLiteral("Match %1: Egna").arg(match));
        connect(box, &QCheckBox::toggled, this,
                [this, match](bool checked) { onOwnToggled(match, checked); });
        m_own[i] = box;
        grid->addWidget(box, match, 4);
        if (const auto& kept = own[i]) {
            for (std::size_t s = 0; s < 3; ++s) {
                m_fields[i][s]->setText(QString::number((*kept)[s]));
            }
            // The slot is already connected; the starting state is no choice of the player's and
            // is not reported as one.
            const QSignalBlocker blocker(box);
            box->setChecked(true);
        } else {
            showOdds(match);
        }
    }
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("ownPercentFault"));
    m_fault->setTextFormat(Qt::PlainText);
    m_fault->setWordWrap(true);
    m_fault->hide();

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Avbryt"));
    QPushButton* reset = buttons->button(QDialogButtonBox::RestoreDefaults);
    reset->setText(QStringLiteral("Återställ oddsen"));
    reset->setObjectName(QStringLiteral("resetOddsButton"));
    // This button has the reset role, which triggers neither accepted nor rejected, so it needs a
    // connection of its own.
    connect(reset, &QPushButton::clicked, this, &OwnPercentDialog::onResetOddsClicked);
    // Leads to the override below, which may refuse; "OK" therefore does not always close the
    // dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnPercentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Dina egna chanser för matchernas tecken, i hela procent:"), this));
    layout->addLayout(grid);
    layout->addWidget(m_fault);
    layout->addWidget(buttons);
}

std::optional<OwnPercentRow> OwnPercentDialog::ask(QWidget* parent, const Draw& draw,
                                                   const OwnPercentRow& own, int focusMatch)
{
    OwnPercentDialog dialog(draw, own, parent);
    // 0 or less means match 1; a number above kMatchCount makes field() throw.
    dialog.field(focusMatch > 0 ? focusMatch : 1, 0)->setFocus();
    if (testHook()) {
        // The zero timer fires once exec() runs its event loop, so the hook meets an open dialog.
        // With the dialog as context, the call is dropped if the dialog goes first.
        QTimer::singleShot(0, &dialog, [&dialog] { testHook()(dialog); });
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.ownPercent();
}

void OwnPercentDialog::setTestHook(std::function<void(OwnPercentDialog&)> onOpen)
{
    testHook() = std::move(onOpen);
}

QLineEdit* OwnPercentDialog::field(int match, int sign) const
{
    return m_fields.at(index(match)).at(static_cast<std::size_t>(sign));
}

QCheckBox* OwnPercentDialog::ownBox(int match) const
{
    return m_own.at(index(match));
}

void OwnPercentDialog::accept()
{
    // Rows start empty, and an unchecked one stays so: the odds shown in it are not returned as
    // the player's own.
    OwnPercentRow rows{};
    std::optional<int> firstWrong;
    // Goes through every match even after a fault, so a row corrected since the last "OK" loses
    // its mark. With matches 3 and 7 wrong, both are marked, but the text and the focus go to 3.
    for (int match = 1; match <= kMatchCount; ++match) {
        const std::size_t i = index(match);
        bool wrong = false;
        if (m_own[i]->isChecked()) {
            const auto& f = m_fields[i];
            rows[i] = parseOwnPercent(f[0]->text().toStdString(), f[1]->text().toStdString(),
                                      f[2]->text().toStdString());
            wrong = !rows[i];
        }
        markRow(match, wrong);
        if (wrong && !firstWrong) {
            firstWrong = match;
        }
    }
    if (firstWrong) {
        m_fault->setText(QString::fromStdString(ownPercentFault(*firstWrong)));
        m_fault->show();
        field(*firstWrong, 0)->setFocus();
        return;
    }
    // Reached only when no checked row is wrong, so a refused "OK" leaves m_accepted untouched.
    m_accepted = rows;
    QDialog::accept();
}

void OwnPercentDialog::onResetOddsClicked()
{
    for (int match = 1; match <= kMatchCount; ++match) {
        // Emits toggled only if the box was checked, and onOwnToggled then does the two steps
        // below. They are repeated here for rows that were unchecked already; doing them twice
        // changes nothing.
        m_own[index(match)]->setChecked(false);
        showOdds(match);
        markRow(match, false);
    }
    m_fault->hide();
}

// Clearing a field counts as an edit too, so an emptied row becomes the player's own and is parsed
// at "OK".
void OwnPercentDialog::onFieldEdited(int match)
{
    QCheckBox* box = m_own[index(match)];
    const QSignalBlocker blocker(box);
    box->setChecked(true);
}

void OwnPercentDialog::onOwnToggled(int match, bool own)
{
    // Checking the box by hand keeps the figures that stand there, so the odds serve as a start
    // for the player's own.
    if (!own) {
        showOdds(match);
        markRow(match, false);
    }
}

void OwnPercentDialog::showOdds(int match)
{
    const auto odds = oddsPercent(m_draw.matches[index(match)]);
    for (std::size_t s = 0; s < 3; ++s) {
        // A match without odds gets empty fields, which also clears figures left from before.
        m_fields[index(match)][s]->setText(odds ? QString::number((*odds)[s]) : QString());
    }
}

void OwnPercentDialog::markRow(int match, bool wrong)
{
    for (QLineEdit* field : m_fields[index(match)]) {
        QPalette palette = field->palette();
        // The normal ground comes from the dialog, since the field's own palette may still hold
        // kWrong.
        palette.setColor(QPalette::Base, wrong ? kWrong : this->palette().color(QPalette::Base));
        field->setPalette(palette);
        // A screen reader says what is wrong with the row, as the line under it does.
        field->setAccessibleDescription(wrong ? QString::fromStdString(ownPercentFault(match))
                                              : QString());
    }
}
