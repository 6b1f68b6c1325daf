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
};

// Fetches a week's draw, its matches, the public's play and the odds, as the player asks for
// it: the draw-number dialog, prefilled with the draw of the week, then the request behind a
// modal "Hämtar matcher…" with "Avbryt".
class DrawFetch {
public:
    DrawFetch(QWidget* parent, OperatorClient& client);

    // The answer for the draw the player chose; nullopt when the player cancelled.
    std::optional<DrawAnswer> run(const trivane::LocalDateTime& weekMoment);

    // Whether an answer is a draw that holds is decided here alone, for the network and files.
    static DrawAnswer classify(const OperatorClient::Answer& answer, int askedDraw);
    // `askedDraw` nullopt: a file, which names its own draw.
    static DrawAnswer classify(const QByteArray& json, std::optional<int> askedDraw);
    // A draw, or the draws open for play, saved from the operator, read from a file.
    static DrawAnswer readFile(const QString& path);

private:
    QWidget* m_parent = nullptr;
    OperatorClient& m_client;
};
