// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

// The season's SQLite file itself: its connections, its checks and its schema. A connection is
// opened per thread, named for the database and the thread. On first use in a run the file
// is checked: one that is no database, is damaged, is another program's or a later Trivane's
// is renamed aside to "<name>.bak" (or "<name>.2.bak" …, never over an earlier copy) and a
// new file is begun; the schema is then brought to this version one step at a time.
class SeasonDatabase {
public:
    explicit SeasonDatabase(const QString& path);
    ~SeasonDatabase();
    SeasonDatabase(const SeasonDatabase&) = delete;
    SeasonDatabase& operator=(const SeasonDatabase&) = delete;

    const QString& path() const { return m_path; }

    // This thread's connection, open and checked; nullopt with `reason` (Swedish) when the
    // folder or the file cannot be written or read.
    std::optional<QSqlDatabase> connection(QString* reason);
    // Closes this thread's connection; a thread other than the one that destroys the database
    // calls it before it ends.
    void closeForThisThread();

    // Runs `body` as one write transaction, waiting for another program's to end; false with
    // `reason` when it could not be done, and nothing of it is kept.
    bool write(const std::function<bool(QSqlDatabase&, QSqlError*)>& body, QString* reason);

    // The message of a file set aside, once.
    std::optional<QString> takeSetAsideMessage();

    // Why a query failed, in the player's words.
    QString failure(const QSqlError& error) const;

private:
    enum class Check { Ours, SetAside, Failed };
    QString connectionName() const;
    std::optional<QSqlDatabase> openConnection(QString* reason);
    Check check(QSqlDatabase& db, QString* reason);
    Check inspect(QSqlDatabase& db, QString* reason);
    bool migrate(QSqlDatabase& db, QString* reason);
    bool transaction(const std::function<bool(QSqlDatabase&, QSqlError*)>& body, QSqlDatabase* db,
                     QString* reason);
    bool setAside(const QString& why, QString* reason);

    QString m_path;
    QString m_namePrefix;
    bool m_checked = false;
    std::optional<QString> m_setAsideMessage;
};
