// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class OperatorClient;
class SeasonStore;
struct ResultAnswer;

// "Hämta saknade resultat": asks the operator for the result of each draw a kept week waits
// for, one request at a time, and settles the weeks of each result that holds. A draw not
// settled yet leaves its weeks as they are; an answer that does not hold changes nothing and is
// named in the summary.
class MissingResults : public QObject {
    Q_OBJECT

public:
    MissingResults(OperatorClient& client, SeasonStore& store, QObject* parent = nullptr);

    // The draws of the weeks awaiting their result at `now`, each once, oldest first.
    static QList<int> drawsToAsk(const std::vector<trivane::SeasonWeek>& weeks,
                                 const QDateTime& now);

    void start(const QList<int>& draws);
    // Stops after nothing more: the answer under way is dropped, the weeks settled so far stay.
    void cancel();
    bool isRunning() const { return m_next < m_draws.size() || m_request; }

signals:
    // `done` of `total` draws answered.
    void progressed(int done, int total);
    // A line a draw: settled, not settled yet, or why its answer did not hold.
    void finished(const QString& summary);
    // A result was written into the store.
    void settled();

private:
    void askNext();
    void answered(int draw, const ResultAnswer& answer);

    OperatorClient& m_client;
    SeasonStore& m_store;
    QList<int> m_draws;
    qsizetype m_next = 0;
    QStringList m_lines;
    // The context of the request under way: deleting it abandons the request.
    QPointer<QObject> m_request;
};
