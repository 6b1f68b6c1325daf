#include "app/files/FileSaver.h"

#include <QDir>
#include <QSaveFile>

namespace FileSaver {

SaveResult save(const QString& name, const std::function<std::string()>& contents)
{
    SaveResult result{name, QDir::current().absoluteFilePath(name), false, {}};
    QSaveFile file(name);
    // Unbuffered, so the write itself fails on a full disk and its short count is seen here:
    // Qt 6.4's buffered QSaveFile can lose that failure and commit a truncated file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const std::string bytes = contents();
        result.saved = file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.error() == QFileDevice::NoError && file.commit();
    }
    if (!result.saved) {
        result.reason = file.errorString();
        file.cancelWriting();
    }
    return result;
}

} // namespace FileSaver
