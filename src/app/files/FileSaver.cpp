#include "files/FileSaver.h"

#include "window/MessageBox.h"

#include <QSaveFile>

namespace FileSaver {

bool save(QWidget* parent, const QString& name, const std::function<std::string()>& contents)
{
    QSaveFile file(name);
    // Unbuffered, so a full disk fails the write itself: a failed flush inside commit() can
    // otherwise go unnoticed and an empty file replace the old one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written) {
        const std::string bytes = contents();
        written = file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                      static_cast<qint64>(bytes.size()) &&
                  file.flush() && file.error() == QFileDevice::NoError && file.commit();
    }
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        MessageBox::show(parent,
                         QStringLiteral("Filen %1 kunde inte sparas: %2").arg(name, reason));
    }
    return written;
}

} // namespace FileSaver
