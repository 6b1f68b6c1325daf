// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/operator/OperatorClient.h"
#include "core/operator/Draw.h"
#include "core/text/LocalDateTime.h"

#include <QString>

#include <optional>

class QWidget;

// What a week's draw, from the operator or from a file, turned out to be: the checked draw, or
// the box that says why not.
struct DrawAnswer {
    std::optional<trivane::Draw> draw;
    QString message; // when refused
    QString reason;  // why refused, without the box around it
};

// Fetches a week's draw, its matches, the public's play and the odds, as the player asks for
// it: the draw-number dialog, prefilled with the draw of the week, then the request behind a
// modal "Hämtar matcher…" with "Avbryt". A number the player typed is offered again at the
// next fetch for the same week.
class DrawFetch {
public:
    DrawFetch(QWidget* parent, OperatorClient& client);

    // The answer for the draw the player chose; nullopt when the player cancelled. The week is
    // the one whose report was written at `reportMoment` (nullopt: not yet), looked up at
    // `weekMoment`; a number the player typed is offered again for the same week.
    std::optional<DrawAnswer> run(const std::optional<trivane::LocalDateTime>& reportMoment,
                                  const trivane::LocalDateTime& weekMoment);

    // Whether an answer is a draw that holds is decided here alone, for the network and files.
    static DrawAnswer classify(const OperatorClient::Answer& answer, int askedDraw);
    // `askedDraw` nullopt: a file, which names its own draw.
    static DrawAnswer classify(const QByteArray& json, std::optional<int> askedDraw);
    // A draw, or the draws open for play, saved from the operator, read from a file; a file
    // refused gets the box for a file ("Filen … kunde inte läsas: …"), not the network's.
    static DrawAnswer readFile(const QString& path);

private:
    struct TypedDraw {
        std::optional<trivane::LocalDateTime> week;
        int draw = 0;
    };

    QWidget* m_parent = nullptr;
    OperatorClient& m_client;
    std::optional<TypedDraw> m_typed;
};
