// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/MissingResults.h"

#include "app/operator/OperatorClient.h"
#include "app/operator/ResultFetch.h"
#include "app/season/SeasonStore.h"
#include "core/season/SeasonSums.h"

using namespace trivane;

// Works through a list of draws one at a time. start() takes the list, askNext() sends the request
// for one draw, and answered() stores the outcome, adds a line to the summary and calls askNext()
// again until the list is used up. m_next is the index of the draw being asked, and m_request is
// the context shared by both requests a draw may need.
MissingResults::MissingResults(OperatorClient& client, SeasonStore& store, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_store(store)
{}

QList<int> MissingResults::drawsToAsk(const std::vector<SeasonWeek>& weeks, const QDateTime& now)
{
    QList<int> draws;
    for (const SeasonWeek& week : weeksAwaitingResult(weeks, now.toSecsSinceEpoch())) {
        // Two weeks waiting for the same draw give one request, placed where the draw was first
        // met.
        if (!draws.contains(*week.drawNumber)) {
            draws.append(*week.drawNumber);
        }
    }
    return draws;
}

void MissingResults::start(const QList<int>& draws)
{
    cancel();
    m_draws = draws;
    m_next = 0;
    m_lines.clear();
    emit progressed(0, static_cast<int>(m_draws.size()));
    askNext();
}

void MissingResults::cancel()
{
    // Deleted at once, not with deleteLater(): start() comes through here, and an answer to the
    // old list must not advance the new one. With no request under way the pointer is null and the
    // delete does nothing.
    delete m_request;
    m_draws.clear();
    m_next = 0;
}

void MissingResults::askNext()
{
    // An empty list comes straight here from start(), so finished is emitted with an empty summary
    // before start() returns.
    if (m_next >= m_draws.size()) {
        emit finished(m_lines.join(QLatin1Char('\n')));
        return;
    }
    const int draw = m_draws[m_next];
    m_request = new QObject(this);
    m_client.get(QStringLiteral("/draw/1/stryktipset/draws/%1/result").arg(draw), m_request,
                 [this, draw](const OperatorClient::Answer& answer) {
                     if (answer.kind != OperatorClient::Answer::Kind::NotFound) {
                         answered(draw, ResultFetch::classify(answer, draw, std::nullopt));
                         return;
                     }
                     // A result not found: a draw not settled yet, or no draw at all.
                     m_client.get(QStringLiteral("/draw/1/stryktipset/draws/%1").arg(draw),
                                  m_request, [this, draw, answer](const auto& known) {
                                      answered(draw, ResultFetch::classify(answer, draw, known));
                                  });
                 });
}

void MissingResults::answered(int draw, const ResultAnswer& answer)
{
    // This runs inside a callback whose context is m_request, so the object must outlive the call.
    // Clearing the pointer by hand lets isRunning() turn false after the last draw, before
    // finished is emitted.
    m_request->deleteLater();
    m_request = nullptr;
    const QString name = QStringLiteral("Omgång %1: ").arg(draw);
    switch (answer.kind) {
    case ResultAnswer::Kind::Accepted: {
        const SeasonStore::Written written = m_store.settle(*answer.result);
        m_lines.append(name + (written.done ? QStringLiteral("avgjord.")
                                            : QStringLiteral("kunde inte sparas i Mina veckor: ") +
                                                  written.reason));
        if (written.done) {
            emit settled();
        }
        break;
    }
    case ResultAnswer::Kind::NotSettled:
        m_lines.append(name + QStringLiteral("inte avgjord än."));
        break;
    case ResultAnswer::Kind::Refused:
        m_lines.append(name + (answer.reason.isEmpty() ? answer.message : answer.reason));
        break;
    }
    // Counted whatever the outcome, so a refused answer or a failed write does not hold up the
    // remaining draws.
    ++m_next;
    emit progressed(static_cast<int>(m_next), static_cast<int>(m_draws.size()));
    askNext();
}
