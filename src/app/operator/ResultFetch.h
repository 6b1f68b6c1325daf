// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/operator/OperatorClient.h"
#include "core/operator/DrawResult.h"
#include "core/text/LocalDateTime.h"

#include <QString>

#include <optional>

class QWidget;

// What a draw's result, from the operator or from a file, turned out to be.
struct ResultAnswer {
    enum class Kind { Accepted, NotSettled, Refused };
    Kind kind = Kind::Refused;
    std::optional<trivane::DrawResult> result; // when accepted
    QString message;                           // the box for a result not settled or refused
    QString reason;                            // why refused, without the box around it
};

// Fetches a draw's result as the player asks for it: the draw-number dialog, prefilled with
// the week's own draw or the draw of the week, then the request behind a modal "Hämtar
// resultat…" with "Avbryt". A result the operator does not have is asked about again as a
// draw, to tell a draw not settled yet from one that does not exist. A number the player typed
// is offered again at the next fetch for the same week.
class ResultFetch {
public:
    ResultFetch(QWidget* parent, OperatorClient& client);

    // The answer for the draw the player chose; nullopt when the player cancelled. The dialog
    // holds `weekDraw` at once when the week has its draw, else the draw the look-up finds.
    std::optional<ResultAnswer> run(const trivane::LocalDateTime& weekMoment,
                                    std::optional<int> weekDraw);

    // Whether an answer is a settled result is decided here alone, for the network and files.
    // For a result not found, `drawAnswer` is the operator's answer for the draw itself.
    static ResultAnswer classify(const OperatorClient::Answer& answer, int askedDraw,
                                 const std::optional<OperatorClient::Answer>& drawAnswer);
    // `askedDraw` nullopt: a file, which names its own draw.
    static ResultAnswer classify(const QByteArray& json, std::optional<int> askedDraw);
    // A result saved from the operator, read from a file; a file refused gets the box for a file
    // ("Filen … kunde inte läsas: …"), not the network's.
    static ResultAnswer readFile(const QString& path);

private:
    struct TypedDraw {
        trivane::LocalDateTime week;
        int draw = 0;
    };

    std::optional<ResultAnswer> fetch(int draw);

    QWidget* m_parent = nullptr;
    OperatorClient& m_client;
    std::optional<TypedDraw> m_typed;
};
