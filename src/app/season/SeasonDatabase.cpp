// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonDatabase.h"

#include "app/files/WriteFailure.h"
#include "app/messages/Reasons.h"
#include "app/messages/SeasonReasons.h"
#include "app/season/SeasonBackup.h"
#include "app/season/SeasonSchema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

// Long enough for another program's write to end; a write takes milliseconds.
constexpr int kBusyMilliseconds = 10000;

// SQLite's own codes for a file that is no database at all or a damaged one.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int sqliteCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}

constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// Runs `statement`, trying again while another connection holds the lock: SQLite waits by
// itself for most statements, but answers "database is locked" at once where waiting could
// deadlock, such as a change of the journal mode or a commit while another reads.
bool execWaiting(QSqlQuery& query, const QString& statement)
{
    QDeadlineTimer deadline(kBusyMilliseconds);
    while (!query.exec(statement)) {
        const int code = sqliteCode(query.lastError());
        if ((code != kSqliteBusy && code != kSqliteLocked) || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

std::optional<qint64> pragma(QSqlDatabase& db, const QString& name, QSqlError* error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ") + name) || !query.next()) {
        *error = query.lastError();
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

} // namespace

SeasonDatabase::SeasonDatabase(const QString& path)
    : m_path(path)
    , m_namePrefix(QStringLiteral("trivane-season-%1-").arg(quintptr(this), 0, 16))
{}

SeasonDatabase::~SeasonDatabase()
{
    closeForThisThread();
}

QString SeasonDatabase::connectionName() const
{
    return m_namePrefix + QString::number(quintptr(QThread::currentThread()), 16);
}

void SeasonDatabase::closeForThisThread()
{
    const QString name = connectionName();
    if (!QSqlDatabase::contains(name)) {
        return;
    }
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

std::optional<QString> SeasonDatabase::takeSetAsideMessage()
{
    return std::exchange(m_setAsideMessage, std::nullopt);
}

QString SeasonDatabase::failure(const QSqlError& error) const
{
    const QFileInfo file(m_path);
    const QString folder = file.absolutePath();
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
        return SeasonReasons::fileInPlaceOfFolder(QDir::toNativeSeparators(folder));
    }
    return Reasons::writeFailure(diagnoseWriteFailure(m_path, false, 0),
                                 QDir::toNativeSeparators(folder), error.databaseText());
}

std::optional<QSqlDatabase> SeasonDatabase::openConnection(QString* reason)
{
    const QString name = connectionName();
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) {
            return db;
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *reason = failure(QSqlError());
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyMilliseconds));
    if (!db.open()) {
        *reason = failure(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return std::nullopt;
    }
    return db;
}

std::optional<QSqlDatabase> SeasonDatabase::connection(QString* reason)
{
    // A file set aside is tried once more as a new one; a second failure is no file's fault.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<QSqlDatabase> db = openConnection(reason);
        if (!db) {
            return std::nullopt;
        }
        if (m_checked) {
            return db;
        }
        switch (check(*db, reason)) {
        case Check::Ours:
            if (!migrate(*db, reason)) {
                db.reset();
                closeForThisThread();
                return std::nullopt;
            }
            m_checked = true;
            return db;
        case Check::SetAside:
            db.reset();
            closeForThisThread();
            if (!setAside(*reason, reason)) {
                return std::nullopt;
            }
            continue;
        case Check::Failed:
            db.reset();
            closeForThisThread();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

SeasonDatabase::Check SeasonDatabase::check(QSqlDatabase& db, QString* reason)
{
    // In one read transaction, so that another program beginning the file at this moment is
    // seen before or after, never half way, when its table is made but not yet stamped.
    QSqlQuery begin(db);
    if (!execWaiting(begin, QStringLiteral("BEGIN"))) {
        *reason = failure(begin.lastError());
        return Check::Failed;
    }
    const Check found = inspect(db, reason);
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    if (found != Check::Ours) {
        return found;
    }
    // The log is the file's once set, so most runs find it and need no lock to set it.
    QSqlQuery journal(db);
    if (!execWaiting(journal, QStringLiteral("PRAGMA journal_mode")) || !journal.next()) {
        *reason = failure(journal.lastError());
        return Check::Failed;
    }
    const bool logged = journal.value(0).toString() == QLatin1String("wal");
    journal.finish();
    if (!logged && !execWaiting(journal, QStringLiteral("PRAGMA journal_mode=WAL"))) {
        *reason = failure(journal.lastError());
        return Check::Failed;
    }
    return Check::Ours;
}

SeasonDatabase::Check SeasonDatabase::inspect(QSqlDatabase& db, QString* reason)
{
    QSqlError error;
    const auto failed = [&] {
        const int code = sqliteCode(error);
        if (code == kSqliteNotADatabase || code == kSqliteCorrupt) {
            *reason =
                code == kSqliteCorrupt ? SeasonReasons::damaged() : SeasonReasons::notADatabase();
            return Check::SetAside;
        }
        *reason = failure(error);
        return Check::Failed;
    };
    const auto application = pragma(db, QStringLiteral("application_id"), &error);
    const auto version =
        application ? pragma(db, QStringLiteral("user_version"), &error) : std::nullopt;
    if (!version) {
        return failed();
    }
    // Reads every page: a file cut short or damaged anywhere shows here, not in a later week.
    QSqlQuery quick(db);
    if (!quick.exec(QStringLiteral("PRAGMA quick_check")) || !quick.next()) {
        error = quick.lastError();
        return failed();
    }
    const bool whole = quick.value(0).toString() == QLatin1String("ok");
    quick.finish();
    if (!whole) {
        *reason = SeasonReasons::damaged();
        return Check::SetAside;
    }
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name NOT LIKE 'sqlite_%'"))) {
        error = tables.lastError();
        return failed();
    }
    QStringList names;
    while (tables.next()) {
        names.append(tables.value(0).toString());
    }
    tables.finish();
    const bool begun = *application == 0 && *version == 0 && names.isEmpty();
    if (!begun && *application != SeasonSchema::kApplicationId) {
        *reason = SeasonReasons::anotherProgram();
        return Check::SetAside;
    }
    if (*version > SeasonSchema::version()) {
        *reason = SeasonReasons::laterVersion();
        return Check::SetAside;
    }
    if (*version > 0 && !names.contains(QLatin1String("weeks"))) {
        *reason = SeasonReasons::damaged();
        return Check::SetAside;
    }
    return Check::Ours;
}

bool SeasonDatabase::migrate(QSqlDatabase& db, QString* reason)
{
    return transaction(SeasonSchema::bringUpToDate, &db, reason);
}

bool SeasonDatabase::write(const std::function<bool(QSqlDatabase&, QSqlError*)>& body,
                           QString* reason)
{
    std::optional<QSqlDatabase> db = connection(reason);
    return db && transaction(body, &*db, reason);
}

bool SeasonDatabase::transaction(const std::function<bool(QSqlDatabase&, QSqlError*)>& body,
                                 QSqlDatabase* db, QString* reason)
{
    // IMMEDIATE takes the write lock at once, so the busy time-out waits for another program
    // rather than failing half way when a read turns into a write.
    QSqlQuery begin(*db);
    if (!execWaiting(begin, QStringLiteral("BEGIN IMMEDIATE"))) {
        *reason = failure(begin.lastError());
        return false;
    }
    QSqlError error;
    QSqlQuery end(*db);
    if (body(*db, &error) && execWaiting(end, QStringLiteral("COMMIT"))) {
        return true;
    }
    *reason = failure(error.isValid() ? error : end.lastError());
    QSqlQuery(*db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool SeasonDatabase::setAside(const QString& why, QString* reason)
{
    const auto backup = SeasonBackup::setAside(m_path);
    if (!backup) {
        *reason = failure(QSqlError());
        return false;
    }
    m_setAsideMessage = SeasonReasons::setAside(why, QFileInfo(*backup).fileName());
    return true;
}
