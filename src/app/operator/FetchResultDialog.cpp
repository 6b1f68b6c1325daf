// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/FetchResultDialog.h"

#include "core/model/Limits.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {
// Keeps a draw-number field that two sources may fill: the look-up and the player. m_edited
// decides between them: once it is set, by typing or by setTypedDraw(), a suggestion no longer
// changes the number. The placeholder tells why an empty field is empty, and the Hämta button is
// enabled only when there is a number to fetch. Since setText() does not emit textEdited, the
// methods that fill the field themselves must enable the button too.
const QString kWriteTheNumber = QStringLiteral("Skriv omgångens nummer");
const QString kLookingUp = QStringLiteral("Letar upp veckans omgång…");

// As wide as the line edit needs to show the longer of its placeholders whole.
int placeholderWidth(const QLineEdit& field)
{
    const QFontMetrics metrics = field.fontMetrics();
    // Both texts are measured because the placeholder changes while the dialog is open, and the
    // field must not cut off either.
    const int text =
        std::max(metrics.horizontalAdvance(kWriteTheNumber), metrics.horizontalAdvance(kLookingUp));
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    // The line edit keeps 2 px of its own either side of its text.
    const QSize contents(text + 2 * 2, field.sizeHint().height());
    // The style adds its own frame and margins around the contents, so the width fits whichever
    // style is in use.
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}
} // namespace

FetchResultDialog::FetchResultDialog(QWidget* parent, Asking asking)
    : QDialog(parent)
{
    const bool result = asking == Asking::Result;
    setObjectName(result ? QStringLiteral("fetchResultDialog") : QStringLiteral("fetchDrawDialog"));
    setWindowTitle(result ? QStringLiteral("Hämta resultat") : QStringLiteral("Hämta matcher"));
    if (parent != nullptr) {
        // Set before the field is made, so that its minimum width is measured in the font it will
        // show.
        setFont(parent->window()->font());
    }
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("drawNumber"));
    m_number->setValidator(
        new QIntValidator(1, static_cast<int>(trivane::kMaxDrawNumber), m_number));
    m_number->setAccessibleName(QStringLiteral("Omgång"));
    m_number->setPlaceholderText(kWriteTheNumber);
    m_number->setMinimumWidth(placeholderWidth(*m_number));
    // textEdited, not textChanged: it comes from the player's typing alone, so a suggested number
    // is not taken for a typed one.
    connect(m_number, &QLineEdit::textEdited, this, &FetchResultDialog::onNumberEdited);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Omgång:"), m_number);
    m_lookUpReason = new QLabel(this);
    m_lookUpReason->setObjectName(QStringLiteral("lookUpReason"));
    // Plain text, so that characters that look like markup in a reason show as they are.
    m_lookUpReason->setTextFormat(Qt::PlainText);
    m_lookUpReason->setWordWrap(true);
    // Hidden, it takes no room in the layout until lookUpFailed() shows it.
    m_lookUpReason->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("&Hämta"));
    m_ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(result ? QStringLiteral("Vilken omgångs resultat ska hämtas?")
                                        : QStringLiteral("Vilken omgångs matcher ska hämtas?"),
                                 this));
    layout->addLayout(form);
    layout->addWidget(m_lookUpReason);
    layout->addWidget(buttons);
    // Sized to its texts, the reason beneath the field included once it shows: a wrapped text
    // gets the height it needs for the width, and the player cannot squeeze it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FetchResultDialog::lookingUp()
{
    m_number->setPlaceholderText(kLookingUp);
}

void FetchResultDialog::lookUpFailed(const QString& reason)
{
    m_number->setPlaceholderText(kWriteTheNumber);
    m_lookUpReason->setText(reason);
    m_lookUpReason->show();
}

void FetchResultDialog::suggestDraw(int drawNumber)
{
    // Done looking: should the player clear the field, the number is theirs to write.
    m_number->setPlaceholderText(kWriteTheNumber);
    // Holds also when the player has typed and then cleared the field: it stays empty.
    if (m_edited) {
        return;
    }
    m_number->setText(QString::number(drawNumber));
    m_ok->setEnabled(true);
}

std::optional<int> FetchResultDialog::drawNumber() const
{
    bool ok = false;
    const int number = m_number->text().toInt(&ok);
    // An empty field fails toInt() and "0" fails the range test, so both give nullopt.
    return ok && number > 0 ? std::optional<int>(number) : std::nullopt;
}

void FetchResultDialog::setTypedDraw(int drawNumber)
{
    m_number->setText(QString::number(drawNumber));
    // Set by hand, as setText() does not reach onNumberEdited(). Without it the look-up would
    // replace the number, and typedDraw() would not return it.
    m_edited = true;
    m_ok->setEnabled(true);
}

std::optional<int> FetchResultDialog::typedDraw() const
{
    // A suggested number that was accepted untouched gives nullopt, and so does a field the player
    // has cleared.
    return m_edited ? drawNumber() : std::nullopt;
}

void FetchResultDialog::onNumberEdited()
{
    m_edited = true;
    // Runs at each edit, so clearing the field disables the button again.
    m_ok->setEnabled(drawNumber().has_value());
}
